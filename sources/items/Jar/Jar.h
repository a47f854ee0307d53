#pragma once
// A glass jar standing up high with the golden key inside. Only the lizard companion can knock
// it down; the hero must be under it to catch the key, else it shatters on the floor with the
// full noise of the meter.
//
//   auto jar = Jar::create(shelfLayer, x, y, s, scene);   // placed, then offered to the lizard
//   jar->collectCallback = [](Jar&) { ... };               // the hero has caught it
//
// The jar is placed and inserted before its item is made, so the item's hint sparkle stands
// where the jar is, in the jar's group, and goes with the scene.
#include <functional>
#include <memory>

#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Jar : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene6/prob_na_szaf/prob1z.png";
  static constexpr const char* kEmptyPicture = "images/new_scene6/prob_na_szaf/prob1.png";
  static constexpr const char* kKeyItem = "GoldenKey";
  static constexpr const char* kKeyPicture = "images/UI/INV/kluczyk.png";
  static constexpr const char* kUser = "lizard";
  static constexpr float kRadius = 50;
  static constexpr float kDensity = 0.1f, kFriction = 1, kBounce = 0;
  static constexpr double kNoise = 1;
  static constexpr double kTumbleMs = 1000;
  static constexpr float kTumbleBelowCentre = 150, kTumbleTurn = 600;

  static std::shared_ptr<Jar> create(eng::ParentRef parent, float x, float y, float scale, CustomScene& scene);
  void init(CustomScene& scene) override;
  // Knocks the jar off its shelf; used once.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  // falls: a sensor body drops through whatever lies below until the hero catches it or it
  // hits the floor; otherwise a tumble down to 150 below the content centre ends in a burst.
  void fallDown(bool falls);
  void explode();

  bool falling() const { return falling_; }
  std::function<void(Jar&)> collectCallback, explodeCallback;
  eng::ImagePtr picture, emptyPicture;
  eng::Body body;

 private:
  bool collision(eng::CollisionEvent& e);
  void collect();
  void shatter();
  std::weak_ptr<CustomScene> scene_;
  bool falling_ = false;
};

}  // namespace tiptoe
