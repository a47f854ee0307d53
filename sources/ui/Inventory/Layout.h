#pragma once
// Where things sit in the pocket bar, in the bar's own units. Slot positions are in the item
// layer, which sits at x 20 inside the sliding layer.
#include <algorithm>

namespace tiptoe::inventory_layout {

inline constexpr float kItemLayerX = 20;
inline constexpr float kSlotPitch = 30;
inline constexpr float kFirstSlotGap = 8;  // slot 0 shows its item larger
inline constexpr float kFirstSlotScale = 1.5f;
inline constexpr float kFitSize = 25;   // pictures are fitted into this square
inline constexpr float kTouchSize = 30;  // each item's touch square
inline constexpr float kDragBox = 45;    // a drag leaving |x|, |y| <= 45 is cut off
inline constexpr float kTapSlop = 5;     // a finger moving more than this is a drag
inline constexpr float kDropRadius = 15;  // a drop this near another item tries a recipe
inline constexpr double kCloseAfterMs = 3000;
inline constexpr float kPopTime = 1.5f;   // seconds an added item pops before it is touchable
inline constexpr float kLandAt = 0.2f;    // pop time left when the item joins the bar
inline constexpr float kGlideRate = 4;    // items glide to their slot at this rate per second
inline constexpr float kSlideRate = 10;   // the bar slides open or closed at this rate

inline float slotX(int slot) { return slot <= 0 ? 0.0f : -kSlotPitch * static_cast<float>(slot) - kFirstSlotGap; }

// How far the sliding layer moves out with `landed` items: 30 for none or one, 40 for two,
// 70 for three, 30 further for each more.
inline float openOffset(int landed) {
  float x = kSlotPitch * static_cast<float>(std::max(1, landed - 1));
  return landed >= 2 ? x + 10 : x;
}

}  // namespace tiptoe::inventory_layout
