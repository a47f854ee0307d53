#pragma once
// The planets board, in panel units from its centre (y down). The pictures are drawn for scale
// 0.25 (1 unit is 4 px of art); tools/art/make_planets.py reads this file, so the holes drawn
// on the board stand where the game snaps the planets, and each planet fits its own hole.
#include <array>

namespace tiptoe::planets {

inline constexpr float kPictureScale = 0.25f;
inline constexpr const char* kFolder = "images/planety/";

struct PlanetSpec {
  const char* picture;  // under kFolder
  const char* name;     // the inventory item
  int size;             // 1 (smallest) to 4
  float baseX, baseY;   // its place in the tray
};
inline constexpr std::array<PlanetSpec, 4> kPlanets{{
    {"slonce.png", "slonce", 4, 200, -70},
    {"merkury.png", "merkury", 1, 200, -20},
    {"mars.png", "mars", 2, 200, 30},
    {"jowisz.png", "jowisz", 3, 200, 80},
}};

struct HoleSpec {
  float x, y;
  int size;
};
inline constexpr std::array<HoleSpec, 4> kHoles{{
    {24.3f, -56.3f, 2},
    {-87.7f, -86, 4},
    {-72.7f, -34, 1},
    {-33, 43.5f, 3},
}};

// The radius of a planet of each size (index size - 1); a hole is a little wider than its planet.
inline constexpr std::array<float, 4> kPlanetRadius{11, 16, 22, 28};
inline constexpr float kHoleRim = 3;

inline constexpr float kKeyX = -125, kKeyY = 20;
inline constexpr float kPressedKeyX = -124.3f, kPressedKeyY = 20;
inline constexpr float kCloseX = 212, kCloseY = -136;
inline constexpr float kCloseRadius = 30;

}  // namespace tiptoe::planets
