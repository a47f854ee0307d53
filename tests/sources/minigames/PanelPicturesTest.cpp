// Every picture the lock-picking and sliding-tile panels load is built by our art tools (no
// labelled placeholder), and each panel drawn over a bright level looks right. With
// TIPTOE_SCREENSHOT_DIR set, the panels are written there as picklock.png and slide.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PanelPlayer.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "sources/items/GlassCase/GlassCase.h"
#include "sources/items/StarBag/StarBag.h"

using namespace tiptoe;
using namespace panel_test;

namespace {

// Loads the pictures of both panels and draws each panel in mid-game over a bright wall. The wall
// has to be made before the panel so that it lies behind it, and a frame has to be drawn by shot
// before any pixel is read.
class PanelPictures : public game_test::EngineFixture {
 protected:
  PanelPictures() : EngineFixture("panelart") {}
  // A bright room behind the panel, so the backdrop's dimming shows.
  void room() {
    const auto& m = eng::display();
    auto wall = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
    wall->setFillColor(0.85f, 0.75f, 0.55f);
  }
  // Draws the frame whether or not a file is wanted; the pixel checks that follow a call read this
  // frame.
  void shot(const std::string& file) {
    auto& r = eng::renderer();
    r.renderNow();
    if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/" + file);
  }
};

}  // namespace

TEST_F(PanelPictures, EveryPictureIsOurOwnArt) {
  std::vector<std::string> pictures = {
      "images/picklock/MECHANIZM.png", "images/picklock/ZAMEK.png", "images/picklock/KOLKO1.png",
      "images/picklock/KOLKO2.png", "images/picklock/KOLKO3.png", "images/picklock/WYTRYCH.png",
      "images/picklock/sprezyna.png", picklock::Game::kUpPicture, picklock::Game::kPrevPicture,
      picklock::Game::kNextPicture, "images/UI/minigames/slide/tlo.png", "images/UI/minigames/slide/gradnient.png",
      "images/UI/minigames/slide/bok.png", SlideGame::kGiveUpPicture, GlassCase::kClosedPicture,
      GlassCase::kOpenPicture, GlassCase::kSunPicture, StarBag::kPicture};
  // Each of the five numbers has two pictures, so this adds ten paths.
  for (int n = 1; n <= 5; ++n) {
    pictures.push_back("images/picklock/" + std::to_string(n) + "-1.png");
    pictures.push_back("images/picklock/" + std::to_string(n) + "-2.png");
  }
  for (int n = 1; n <= 3; ++n) pictures.push_back("images/UI/minigames/slide/" + std::to_string(n) + ".jpg");
  // The expectation is not fatal, so one run names all the placeholders.
  for (const auto& p : pictures) {
    SCOPED_TRACE(p);
    auto texture = eng::textures().load(p);
    EXPECT_FALSE(eng::textures().isPlaceholder(p));
  }
}

TEST_F(PanelPictures, TheLockPickingPanelHalfPicked) {
  room();
  const auto& m = eng::display();
  auto lock = picklock::Game::create(nullptr, m.centerX(), m.centerY());
  ASSERT_TRUE(lock->show());
  ms(400);
  raiseToLine(*lock);
  next(*lock);
  raiseToLine(*lock);
  next(*lock);
  // Two stacks are locked by now and the third is caught partway: at 10 units a second 600 ms
  // raise it by at most 6, and it sinks by about 1 in the 100 ms after.
  holdUp(*lock, 600);
  ms(100);
  shot("picklock.png");
  auto& r = eng::renderer();
  eng::Color corner = r.pixelAt(m.screenOriginX + 3, m.screenOriginY + 3);
  // The wall's red is 0.85, so a value under 0.3 in the corner can only come from something dark
  // drawn over it.
  EXPECT_LT(corner.r, 0.3f) << "the backdrop dims the level";
}

TEST_F(PanelPictures, TheSlidingPuzzleAfterAFewMoves) {
  room();
  auto game = SlideGame::create(3, 1);
  ASSERT_TRUE(game->show());
  ms(400);
  auto [gc, gr] = game->getEmptyPlace();
  // Picks a tile beside the gap in the same row: the left neighbour, or column 1 when the gap is
  // in column 0. With the gap at column 2 it taps column 1.
  tapCell(*game, gc == 0 ? 1 : gc - 1, gr);
  ms(2500);
  shot("slide.png");
  auto& r = eng::renderer();
  const eng::Vec2 centre = cellAt(*game, 1, 1);
  eng::Color c = r.pixelAt(centre.x, centre.y);
  EXPECT_GT(c.r + c.g + c.b, 0.3f) << "a tile shows its part of the picture";
}
