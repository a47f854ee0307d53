#pragma once
// A planet ball ("merkury") stuck by the curtain rod, out of reach. Used with the poker
// selected, the hero pokes it down: a poker appears at the hero and swings once; at the far end
// of the swing the ball drops and from then on it is a plain pick-up. The poker goes, used up,
// when the swing is back.
//
//   auto ball = RodBall::create(layer, x, y);
//   scene.addObject(ball);
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Poker;

class RodBall : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene21/kulka_przy_karniszu.png";
  static constexpr float kScale = 0.4f;
  static constexpr float kRadius = 20, kOffsetX = 50, kOffsetY = 67;
  static constexpr float kPickUpRadius = 40;
  static constexpr float kPokerAboveHero = 25;
  static constexpr float kFallHeight = 270, kFallTurn = 300;
  static constexpr double kFallMs = 1000;
  static constexpr const char* kPoker = "poker";
  static constexpr const char* kItemName = "merkury";
  static constexpr const char* kItemIcon = "images/UI/INV/kula2.png";

  // The ball at (x, y), inserted into parent when one is given.
  static std::shared_ptr<RodBall> create(eng::ParentRef parent, float x, float y);

  void init(CustomScene& scene) override;
  // Stuck: the poke (the ball stays usable); fallen: the pick-up.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  // The drop: 270 units down with a bounce, turning; the ball becomes a pick-up at once.
  void fallDown();

  bool fallen() const { return fallen_; }
  std::shared_ptr<Poker> poker() const { return poker_.lock(); }

  eng::ImagePtr ball;

 private:
  void poke(const std::shared_ptr<Character>& user);
  static void pokeDone(const std::weak_ptr<Poker>& poker, const std::weak_ptr<Character>& user);
  std::weak_ptr<CustomScene> scene_;
  std::weak_ptr<Poker> poker_;
  bool fallen_ = false;
};

}  // namespace tiptoe
