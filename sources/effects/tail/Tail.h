#pragma once
// A trail of fading stamps laid along a moving point's path, one every 20 units.
//
//   auto trail = Tail::create(x, y);   // the caller inserts it
//   trail->setPosition(px, py);        // as the point moves
//   trail->update();                   // once a frame: stamps fade and flatten, then go
#include <memory>
#include <vector>

#include "core/Display.h"

namespace tiptoe {

class Tail : public eng::Group {
 public:
  static constexpr const char* kStamp = "images/tail.png";
  static constexpr float kSpacing = 20, kStampDx = -95, kStampAlpha = 0.5f;
  static constexpr double kFade = 0.0025, kGone = 0.01;
  static constexpr float kSquash = 0.985f;

  static std::shared_ptr<Tail> create(float x, float y);
  void setPosition(float x, float y);
  void update();
  void clear();

  float lastX = 0, lastY = 0;  // where the last stamp was laid

 private:
  // Each stamp's fade is counted in doubles: it goes on its 196th update, not a float's 197th.
  struct Stamp {
    eng::DisplayPtr picture;
    double alpha;
  };
  std::vector<Stamp> stamps_;  // oldest first
};

}  // namespace tiptoe
