// The lock's pictures against the lock: the hat close-up shows the number the lock opens on,
// and the drum strip holds 1 to 9 top down in nine equal cells, as the drums read it.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "sources/ui/minigames/CombinationLock/Combination.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"
#include "sources/ui/minigames/CombinationLock/LockDrum.h"

using namespace tiptoe;

namespace {

// Written by the art tool beside the resource folder: the digits each picture shows.
nlohmann::json drawn() {
  std::ifstream in(std::string(TIPTOE_RESOURCE_DIR) + "/../lock-drawn.json");
  EXPECT_TRUE(in) << "the build writes lock-drawn.json with the lock pictures";
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

class LockPictures : public game_test::EngineFixture {
 protected:
  LockPictures() : EngineFixture("lockart") {}

  // A coarse dark-or-light grid over one digit: `picture` drawn at `scale` centred on the
  // screen, shifted so the picture point (focusX, focusY) lies at the centre, read inside
  // `box` (picture pixels).
  static constexpr int kCols = 6, kRows = 9;
  using Glyph = std::array<bool, kCols * kRows>;
  Glyph read(const std::string& picture, float scale, float focusX, float focusY, const nlohmann::json& box) {
    const auto& m = eng::display();
    auto image = eng::newImage(nullptr, picture);
    image->xScale = image->yScale = scale;
    image->x = m.centerX() - (focusX - image->width() / 2) * scale;
    image->y = m.centerY() - (focusY - image->height() / 2) * scale;
    auto& r = eng::renderer();
    r.renderNow();
    Glyph g{};
    float l = box[0], t = box[1], rt = box[2], b = box[3];
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        float px = l + (col + 0.5f) * (rt - l) / kCols, py = t + (row + 0.5f) * (b - t) / kRows;
        eng::Vec2 at = image->localToContent({px - image->width() / 2, py - image->height() / 2});
        eng::Color c = r.pixelAt(at.x, at.y);
        g[row * kCols + col] = c.r + c.g + c.b < 1.2f;
      }
    }
    image->removeSelf();
    return g;
  }
  static int distance(const Glyph& a, const Glyph& b) {
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += a[i] != b[i];
    return d;
  }
};

}  // namespace

TEST_F(LockPictures, TheHatShowsTheNumberTheLockOpensOn) {
  auto d = drawn();
  ASSERT_TRUE(d.contains("numerek.png"));
  EXPECT_EQ(d["numerek.png"].get<std::vector<int>>(), std::vector<int>(kCombination.begin(), kCombination.end()));
}

TEST_F(LockPictures, TheStripHoldsOneToNineTopDownInEqualCells) {
  auto d = drawn();
  ASSERT_TRUE(d.contains("numerki.png"));
  EXPECT_EQ(d["numerki.png"].get<std::vector<int>>(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  auto strip = eng::textures().load(LockDrum::kStrip);
  ASSERT_FALSE(eng::textures().isPlaceholder(LockDrum::kStrip));
  EXPECT_EQ(strip->height, 9 * d["cell"].get<int>());
  // One digit of travel scrolls exactly one cell of the strip.
  EXPECT_NEAR(LockDrum::kDigitTravel / LockDrum::kHeight * LockDrum::kWindowV, 1.0 / 9, 1e-3);
}

TEST_F(LockPictures, EveryPictureOfTheLockIsBuilt) {
  std::vector<std::string> pictures = {"images/new_scene5/numerek.png", CombinationLock::kCase};
  for (int i = 1; i <= 3; ++i) pictures.push_back(std::string(CombinationLock::kFramePattern) + std::to_string(i) + ".png");
  for (const auto& p : pictures) {
    SCOPED_TRACE(p);
    eng::textures().load(p);
    EXPECT_FALSE(eng::textures().isPlaceholder(p));
  }
}

// The digits on the hat, read by their looks: each is matched against the strip's nine cells,
// and the closest cell must be the lock's digit.
TEST_F(LockPictures, ThePlayerCanReadTheLocksNumberOffTheHat) {
  auto d = drawn();
  ASSERT_TRUE(d.contains("numerek.png boxes") && d.contains("numerki.png boxes"));
  const auto& stripBoxes = d["numerki.png boxes"];
  ASSERT_EQ(stripBoxes.size(), 9u);
  std::vector<Glyph> cells;
  for (int i = 0; i < 9; ++i) {
    const auto& box = stripBoxes[i];
    float cx = (box[0].get<float>() + box[2].get<float>()) / 2, cy = (box[1].get<float>() + box[3].get<float>()) / 2;
    cells.push_back(read(LockDrum::kStrip, 1, cx, cy, box));
  }
  for (int i = 0; i < 9; ++i)
    for (int j = i + 1; j < 9; ++j) ASSERT_GT(distance(cells[i], cells[j]), 2) << "digits " << i + 1 << " and " << j + 1;

  const auto& hatBoxes = d["numerek.png boxes"];
  ASSERT_EQ(hatBoxes.size(), 3u);
  std::array<int, 3> read3{};
  for (int k = 0; k < 3; ++k) {
    const auto& box = hatBoxes[k];
    float cx = (box[0].get<float>() + box[2].get<float>()) / 2, cy = (box[1].get<float>() + box[3].get<float>()) / 2;
    Glyph g = read("images/new_scene5/numerek.png", 0.5f, cx, cy, box);
    int best = 0;
    for (int i = 1; i < 9; ++i)
      if (distance(g, cells[i]) < distance(g, cells[best])) best = i;
    read3[k] = best + 1;
  }
  EXPECT_EQ(read3, kCombination);
}
