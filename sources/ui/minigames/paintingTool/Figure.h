#pragma once
// The raccoon figure of the painting panel: its pictures in drawing order and the touch areas
// of its paintable parts. Positions are figure units (the pictures' pixels) from the figure's
// origin; tools/art/make_painting.py draws each part centred on its position here, and the
// touch areas lie on the parts they paint (tests/sources/minigames checks that).
#include <array>

namespace tiptoe::painting {

inline constexpr const char* kFolder = "images/scene10/szop/";
// The figure inside the content group, which is scaled as a whole and moved down.
inline constexpr float kOriginX = 130, kOriginY = -100;
inline constexpr float kContentScale = 0.37f, kContentY = 40;

inline constexpr int kPaintable = 17;
// Paintable parts by their place in the panel's `items`, counted from 1.
enum Item : int {
  kNone = 0,
  kLowerStripe = 1, kMiddleStripe, kUpperStripe, kTorso, kHead, kHeadStripe, kLeftEar, kRightEar,
  kLeftFoot, kRightFoot, kLeftUpperArm, kLeftForearm, kLeftHand, kRightUpperArm, kRightForearm,
  kRightHand, kTail,
};

struct Part {
  const char* file;
  float x, y;
  int item;          // kNone: drawn only
  bool mustStayClean;
  float grey = 1;    // a fixed tint of the picture
};

inline constexpr std::array<Part, 23> kParts{{
    {"ogon.png", 286, 35, kTail, true},
    {"pasek_dolny.png", 307.5f, 120, kLowerStripe, false},
    {"pasek_srodkowy.png", 336, -7.5f, kMiddleStripe, false},
    {"pasek_gorny.png", 362, -155, kUpperStripe, false},
    {"tulow.png", -77.5f, 136, kTorso, true},
    {"brzuch.png", -117, 170, kNone, false},
    {"lewa_stopa.png", -251, 356, kLeftFoot, false},
    {"prawa_stopa.png", 25, 362, kRightFoot, false},
    {"glowa.png", -124, -175, kHead, true},
    {"maska.png", -122, -173, kNone, false, 0.5f},
    {"pyszczek.png", -99, -77, kNone, false},
    {"pasek_na_glowie.png", -160, -274, kHeadStripe, false},
    {"lewe_ucho.png", -275.5f, -281.5f, kLeftEar, false},
    {"prawe_ucho.png", -17, -335, kRightEar, false},
    {"srodek_prawego_ucha.png", -13, -325, kNone, false},
    {"srodek_lewego_ucha.png", -272, -272, kNone, false},
    {"oczy.png", -118, -152, kNone, false},
    {"ramie_lewe.png", -297, -29, kLeftUpperArm, false},
    {"przedramie_lewe.png", -362, -97, kLeftForearm, false},
    {"dlon_lewa.png", -402.5f, -144.5f, kLeftHand, false},
    {"ramie_prawe.png", 99, -75, kRightUpperArm, false},
    {"przedramie_prawe.png", 137.5f, -163, kRightForearm, false},
    {"dlon_prawa.png", 167, -220, kRightHand, false},
}};

// One touch area: a rectangle centred (x, y) from the position of the part `item`, w by h.
// The areas of an arm stand on its hand and paint the whole arm.
struct Area {
  int item;
  float x, y, w, h;
};

// In the order of `items`: a later area lies above an earlier one.
inline constexpr std::array<Area, 53> kAreas{{
    // lower tail stripe: nine bands, tallest in the middle
    {kLowerStripe, -80, 0, 20, 40}, {kLowerStripe, -60, 0, 20, 58}, {kLowerStripe, -40, 0, 20, 70},
    {kLowerStripe, -20, 0, 20, 78}, {kLowerStripe, 0, 0, 20, 80}, {kLowerStripe, 20, 0, 20, 78},
    {kLowerStripe, 40, 0, 20, 70}, {kLowerStripe, 60, 0, 20, 58}, {kLowerStripe, 80, 0, 20, 40},
    // middle tail stripe
    {kMiddleStripe, -60, 0, 20, 50}, {kMiddleStripe, -30, 0, 40, 50}, {kMiddleStripe, 0, 0, 20, 50},
    {kMiddleStripe, 30, 0, 40, 50}, {kMiddleStripe, 60, 0, 20, 50},
    // upper tail stripe, narrowing towards the tip
    {kUpperStripe, 0, 30, 130, 30}, {kUpperStripe, 0, 0, 100, 30}, {kUpperStripe, 0, -30, 60, 30},
    // torso: upright strips, shorter towards the flanks
    {kTorso, 0, 0, 50, 450}, {kTorso, -45, 0, 40, 440}, {kTorso, 45, 0, 40, 430},
    {kTorso, -85, 5, 40, 410}, {kTorso, 85, 10, 40, 390}, {kTorso, -122, 20, 35, 350},
    {kTorso, 122, 30, 35, 320}, {kTorso, -155, 50, 30, 240}, {kTorso, 150, 95, 30, 75},
    // head: a square on its centre and a strip on either cheek
    {kHead, 0, 0, 300, 300}, {kHead, -175, 0, 50, 200}, {kHead, 175, 0, 50, 200},
    {kHeadStripe, 0, 10, 40, 100}, {kHeadStripe, 0, -38, 50, 50},
    {kLeftEar, 0, 0, 80, 80}, {kRightEar, 0, 0, 80, 80},
    {kLeftFoot, 0, 0, 180, 30}, {kRightFoot, 0, 0, 180, 30},
    // the left arm, from the hand down to the shoulder
    {kLeftHand, 0, 0, 50, 50}, {kLeftHand, 14.5f, 22.5f, 35, 35}, {kLeftHand, 27.5f, 44.5f, 40, 40},
    {kLeftHand, 40.5f, 64.5f, 35, 35}, {kLeftHand, 54.5f, 82.5f, 40, 40}, {kLeftHand, 80.5f, 99.5f, 35, 35},
    {kLeftHand, 105.5f, 115.5f, 40, 40}, {kLeftHand, 132.5f, 129.5f, 35, 35},
    // the right arm, the same way
    {kRightHand, 0, 0, 50, 50}, {kRightHand, -9, 27, 35, 35}, {kRightHand, -17, 48, 40, 40},
    {kRightHand, -25, 70, 35, 35}, {kRightHand, -33, 90, 40, 40}, {kRightHand, -44, 108, 35, 35},
    {kRightHand, -57, 128, 40, 40}, {kRightHand, -69, 146, 35, 35}, {kRightHand, -81, 164, 40, 40},
    {kRightHand, -93, 182, 35, 35},
}};

// The pieces an arm is painted as, upper arm first; empty for any other part.
inline constexpr std::array<int, 3> armOf(int item) {
  if (item >= kLeftUpperArm && item <= kLeftHand) return {kLeftUpperArm, kLeftForearm, kLeftHand};
  if (item >= kRightUpperArm && item <= kRightHand) return {kRightUpperArm, kRightForearm, kRightHand};
  return {kNone, kNone, kNone};
}

}  // namespace tiptoe::painting
