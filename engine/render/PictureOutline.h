#pragma once
// The outline of a picture's opaque pixels, for bodies shaped like what is drawn:
//
//   auto pts = pictureOutline("images/pots/hanging.png", 2);   // picture pixels, y down
//   physics().addBody(obj, BodyType::Dynamic, {FixtureDef::outline(centred(pts))});
//
// The picture is cut into bands `coarseness` pixels high; each band with opaque pixels
// (alpha above half) gives its leftmost and rightmost opaque column, and the outline runs
// down the left ends and back up the right ends. That is exact for shapes whose every row
// is one run (pots, jars, bottles) and the covering shape of the others. Points that lie
// within half a coarseness step of the line between their neighbours are dropped. A
// picture that cannot be read (or has no opaque pixel) gives an empty outline.
#include <string>
#include <vector>

#include "core/Math.h"

namespace eng {

std::vector<Vec2> pictureOutline(const std::string& path, int coarseness = 2);

// The same from straight RGBA8 pixels (top row first); what the file version uses.
std::vector<Vec2> pixelOutline(const unsigned char* rgba, int w, int h, int coarseness = 2);

}  // namespace eng
