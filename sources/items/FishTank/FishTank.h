#pragma once
// A fish tank with a planet ball ("mars") on its bottom and a goldfish pacing between 6 and 10
// units either side of its centre. Used with the net selected, the net is used up, the fish
// darts about faster from then on, and once the hero's work is done the ball leaves the tank
// for the inventory. One use.
//
//   auto tank = FishTank::create(layer, x, y);
//   scene.addObject(tank);
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class FishTank : public WorldObject {
 public:
  static constexpr const char* kCastle = "images/scene21/zamek_w_akwarium.png";
  static constexpr const char* kBall = "images/scene21/bila_w_akwarium.png";
  static constexpr const char* kFish = "images/scene21/rybka.png";
  static constexpr const char* kTank = "images/scene21/akwarium.png";
  static constexpr float kScale = 0.28f;
  static constexpr float kRadius = 50;
  static constexpr double kSlowLegMs = 1700, kFastLegMs = 700;
  static constexpr double kWorkMs = 2000;
  static constexpr const char* kNet = "net";
  static constexpr const char* kItemName = "mars";
  static constexpr const char* kItemIcon = "images/UI/INV/bila.png";

  // The tank at (x, y), inserted into parent when one is given; its fish starts to the right.
  static std::shared_ptr<FishTank> create(eng::ParentRef parent, float x, float y);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr castle, ball, fish, tank;
  double fishTime = kSlowLegMs;  // ms a leg of the fish takes

  // One leg of the fish toward side d (1 right, -1 left); at its end the fish turns about and
  // swims back.
  void swim(int d);

 private:
  void ballOut();
};

}  // namespace tiptoe
