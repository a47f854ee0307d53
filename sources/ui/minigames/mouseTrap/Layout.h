#pragma once
// Where the trap's parts stand, in panel units from the panel's centre (the content centre).
// The pictures are drawn for scale 0.3 (1 unit is 10/3 px of art); tools/art/make_mousetrap.py
// draws them to meet at these points.
namespace tiptoe::mouse_trap {

inline constexpr float kPictureScale = 0.3f;

struct Spot {
  float x, y;
};

// The latch at the left end; its foot (the picture's bottom edge) sits in the board.
inline constexpr Spot kHook{-159, 66};
inline constexpr float kHookFreedRotation = -30;
inline constexpr Spot kCheeseStand{68, 44};
inline constexpr Spot kCheese{83, 21};
// The arm turns about its spring; its parts stand relative to that pivot.
inline constexpr Spot kPivot{2.5f, 50.5f};
inline constexpr Spot kBackSpring{2, 0};
inline constexpr Spot kClampBar{-80, 7.5f};
inline constexpr Spot kFrontSpring{0, 0};
inline constexpr Spot kBoard{0, 73};

// The give-up button stands at a third of the visible width right of the centre and a third of
// the visible height above it.
inline constexpr float kGiveUpScale = 0.32f;
inline constexpr float kGiveUpRadius = 30;

}  // namespace tiptoe::mouse_trap
