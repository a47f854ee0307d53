#pragma once
// Where the lock-picking panel's parts stand, in panel units from its centre (y down). Every
// picture is drawn for scale 0.4, so 1 unit is 2.5 px of art; tools/art/make_picklock.py draws
// the mechanism, the cylinder and the pins to these lines.
#include <array>

namespace tiptoe::picklock {

inline constexpr float kPictureScale = 0.4f;
inline constexpr int kStacks = 5;

// The five pin stacks, 1 to 5 from the left.
inline constexpr std::array<float, kStacks> kStackX{-52.6f, -27.2f, -1, 25.2f, 50.3f};
// The shear line every joint must reach, and the base line the pick rests on.
inline constexpr float kShearY = -20;
inline constexpr float kBaseY = 30;
// A stack rises at most this far above its rest.
inline constexpr float kTravel = 30;
// A joint this close to the shear line is on it.
inline constexpr float kOnLine = 2;
// The key pin's top and the driver pin's bottom overlap the joint by this many picture pixels.
inline constexpr float kPinOverlapPx = 4;
// The springs hang from this line down to their driver pins (which they overlap by 6 units).
inline constexpr float kSpringTopY = -140;
inline constexpr float kSpringOverlap = 6;

// The cylinder (the bolt), which slides left once every stack is on the line.
inline constexpr float kBoltX = 15, kBoltY = 18;
inline constexpr float kBoltSlide = 20;
inline constexpr double kOpenDelayMs = 500, kBoltMs = 500;

// The gears the cylinder turns as it slides: x, y and the radius their circuit is measured on.
struct Gear {
  float x, y, radius;
};
inline constexpr Gear kLeftGear{-25, 75, 18}, kRightGear{24, 75, 18}, kMiddleGear{0, 98, 16};

// The pick starts under stack 1 and withdraws to the left and down when the lock opens.
inline constexpr float kPickStartX = -50, kPickStartY = 30;
inline constexpr float kPickTipXPx = 6, kPickTipYPx = -4;
inline constexpr float kPickWithdrawX = 20, kPickWithdrawY = 25;
inline constexpr double kPickMoveMs = 300;

// The buttons: up at the lower left, previous and next side by side at the lower right.
inline constexpr float kButtonRadius = 30;
inline constexpr float kUpX = -170, kUpY = 100;
inline constexpr float kPrevX = 120, kNextX = 185, kTurnY = 100;

// Speeds in units a second: holding up, letting go, and a stack dropped by next or previous.
inline constexpr float kLiftSpeed = 10, kDropSpeed = 1000;

}  // namespace tiptoe::picklock
