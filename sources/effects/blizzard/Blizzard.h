#pragma once
// The fight cloud: the cartoon dust cloud in which the cat and the gecko scuffle. Two puffs turn
// opposite ways over the turning figures of both animals, and the whole cloud shakes about the
// place it was put. It never settles; its loops end when it is removed.
//
//   auto cloud = Blizzard::create(cx - 70, cy + 100, 0.3f);
//   room->insert(cloud);
//
// The shaking is measured in the units of the cloud's parent (±10 sideways, ±20 up and down),
// so a small cloud shakes as far as a large one.
#include <memory>

#include "render/Factories.h"

namespace tiptoe {

class Blizzard : public eng::Group {
 public:
  static constexpr const char* kCat = "images/Scene5/kot.png";
  static constexpr const char* kGecko = "images/Scene5/jaszczurka.png";
  static constexpr const char* kPuff = "images/Scene5/cloud1.png";
  static constexpr double kTurnMs = 1000;
  static constexpr double kShakeMs = 500;
  static constexpr float kShakeX = 20, kShakeY = 40;  // full spans
  static constexpr float kAlpha = 0.9f;

  // Made at (x, y) with no parent (the caller inserts it), fading in over 200 ms.
  static std::shared_ptr<Blizzard> create(float x = 0, float y = 0, float scale = 1);

  eng::GroupPtr fighters;
  eng::ImagePtr cat, gecko, puff1, puff2;
  // Where the shaking centres: the position the cloud had when it first shook.
  float baseX = 0, baseY = 0;

 private:
  void turn(const eng::DisplayPtr& part, double degrees);
  void shake();
  bool hasBase_ = false;
};

}  // namespace tiptoe
