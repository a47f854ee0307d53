#pragma once
// One drum of the combination lock: a window on the repeating digit strip (1 at the top to 9
// at the bottom, each a ninth of the strip) that follows a vertical drag and eases to where it
// is heading. 70 units of travel scroll one digit; the rest positions are 70 k - 30, and a drum
// at rest position k shows digit (k mod 9) + 1, so 9 lies below 1 and 1 follows 9.
//
// A drum keeps the touch it began with until it ends, so a drag that leaves the drum still
// turns it; pressing it changes nothing in its look.
#include <functional>
#include <memory>
#include <string>

#include "sources/base/DynamicSprite/Sprite2.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class LockDrum : public Sprite2, public BaseButton {
 public:
  static constexpr const char* kStrip = "images/new_scene5/case/numerki.png";
  static constexpr float kWidth = 72, kHeight = 138;
  static constexpr float kWindowU = 0.457f, kWindowV = 0.219f;
  static constexpr float kXScale = 1.5f, kYScale = 1.391f;
  static constexpr float kDigitTravel = 70;
  static constexpr float kRestOffset = -30;  // where digit 1 rests
  static constexpr float kDragGain = 2.876f;
  static constexpr float kEaseRate = 15;  // share of the way covered a second

  using Sprite2::Sprite2;
  // A drum centred at (x, y) in parent, rolling from 0 to digit 1.
  static std::shared_ptr<LockDrum> create(eng::ParentRef parent, float x, float y);

  float position = 0;           // travel so far, in units
  float target = kRestOffset;   // where the drum is heading
  float lastTouchY = 0;
  std::function<void()> endCallback;  // after every release

  void moveTarget(float d) { target += d; }
  void setTarget(float t) { target = t; }
  // The digit at the rest position nearest to where the strip is drawn.
  int getNumber() const;
  // Eases toward the target by the frame time in seconds.
  void update(double dt);

 private:
  // The rest position nearest to `travel`, as its count k.
  static long restIndex(float travel);
};

}  // namespace tiptoe
