// The outline of a picture's opaque pixels, band by band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/PictureOutline.h"

namespace {

// A picture from rows of '#' (opaque) and '.' (clear).
std::vector<unsigned char> picture(const std::vector<std::string>& rows) {
  // Four bytes per pixel, all white; only the alpha tells opaque from clear.
  std::vector<unsigned char> px;
  for (const std::string& r : rows)
    for (char c : r) px.insert(px.end(), {255, 255, 255, static_cast<unsigned char>(c == '#' ? 255 : 0)});
  return px;
}

// Turns the outline into plain pairs, which gtest can compare and print.
std::vector<std::pair<float, float>> points(const std::vector<eng::Vec2>& v) {
  std::vector<std::pair<float, float>> out;
  for (const auto& p : v) out.emplace_back(p.x, p.y);
  return out;
}

TEST(PictureOutline, TracesTheOpaquePixelsBandByBand) {
  using P = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    // The number of rows merged into one band, and also the largest sideways step cut across. In
    // the third case the right edge moves from 2 to 4, a step of 2, so the line runs straight from
    // (4, 4) to (2, 0).
    int coarseness;
    P expect;
  } cases[] = {
      {"a block, clear margins", {"......", ".###..", ".###..", "......"}, 1, P{{1, 1}, {1, 3}, {4, 3}, {4, 1}}},
      {"a step: wider below", {"##......", "##......", "########", "########"}, 2,
       P{{0, 0}, {0, 4}, {8, 4}, {8, 2}, {2, 2}, {2, 0}}},
      {"a step within the coarseness is cut across", {"##..", "##..", "####", "####"}, 2,
       P{{0, 0}, {0, 4}, {4, 4}, {2, 0}}},
      {"a band takes its widest row", {".#..", "###.", "....", "...."}, 2, P{{0, 0}, {0, 2}, {3, 2}, {3, 0}}},
      {"nothing opaque", {"....", "...."}, 2, P{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto px = picture(c.rows);
    // The width comes from the first row, so a case needs at least one row and all its rows
    // equally long.
    const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
    EXPECT_EQ(points(eng::pixelOutline(px.data(), w, h, c.coarseness)), c.expect);
  }
}

TEST(PictureOutline, AMissingPictureGivesNothing) {
  // The size given is not zero, so it is the null pointer alone that must yield an empty outline.
  EXPECT_TRUE(eng::pixelOutline(nullptr, 4, 4).empty());
  EXPECT_TRUE(eng::pictureOutline("../outside.png").empty());
}

}  // namespace
