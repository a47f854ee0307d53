#pragma once
// The poker: a swinging tool picture, anchored at its handle, that follows a target (the hero
// it is poking for) and pokes once: a turn to -50 degrees and back.
//
//   auto poker = Poker::create(layer, hero->x, hero->y - 25);
//   poker->setTarget(hero, 0, -25);
//   scene.addObject(poker);          // the scene's frame runs the following
//   poker->pokeEnded = [] { ... };   // at the far end of the swing
//   poker->move();
//
// It follows its target every frame the scene runs; once the target is gone or off the display
// it stays where it last was.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Poker : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/scene21/pogrzebacz_do_ekwipunku.png";
  static constexpr float kScale = 0.35f;
  static constexpr float kPokeAngle = -50;
  static constexpr double kSwingMs = 600;

  // The poker at (x, y), inserted into parent when one is given.
  static std::shared_ptr<Poker> create(eng::ParentRef parent, float x, float y);

  void setTarget(const eng::DisplayPtr& target, float offX = 0, float offY = 0);
  // Puts the poker at its target's position plus the offset, while the target is there.
  void follow();
  void update(double seconds) override;
  // The poke: to -50 degrees in 600 ms, pokeEnded, back to 0 in 600 ms, moveEnded.
  void move();

  std::function<void()> pokeEnded, moveEnded;

  eng::ImagePtr poker;
  float targetOffX = 0, targetOffY = 0;
  eng::DisplayPtr target() const { return target_.lock(); }

 private:
  void swing(float to, bool out);
  eng::DisplayWeak target_;
};

}  // namespace tiptoe
