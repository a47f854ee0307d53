#pragma once
// Where the cable panel's parts stand, in panel units from its centre (the pictures are drawn
// for scale 0.25, so 1 unit is 4 px of art). tools/art/make_cables.py reads these lines, so the
// cable pictures meet the outlets and the seated plugs.
#include <array>

namespace tiptoe::cables {

inline constexpr float kPictureScale = 0.25f;

// The outlets along the top and the sockets along the bottom, ids 1 to 4 from the left.
inline constexpr std::array<float, 4> kColumnX{-135, -45, 45, 135};
inline constexpr float kOutletY = -100;
inline constexpr float kSocketY = 100;
// A cable runs from the mouth of its outlet to the top of the plug seated in its socket.
inline constexpr float kCableTopY = -84;
inline constexpr float kCableBottomY = 58;
// A seated plug stands in its socket's mouth.
inline constexpr float kSeatedY = 72;

// The loose plugs hang just below their outlets on short leads, each at its own tilt.
struct LoosePlug {
  float x, y, rotation;
};
inline constexpr std::array<LoosePlug, 4> kLoosePlugs{{{-135, -40, 8}, {-45, -42, -6}, {45, -40, 5}, {135, -42, -9}}};

// The lights at the panel's right edge; the close button at its top right corner.
inline constexpr float kLightX = 188, kLightY = -20;
inline constexpr float kCloseX = 200, kCloseY = -128;

}  // namespace tiptoe::cables
