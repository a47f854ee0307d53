// The planets board, the memory board and the planet items drawn with their own art, none a
// labelled placeholder. With TIPTOE_SCREENSHOT_DIR set the frames are written there as
// planets.png, memory.png and planet-items.png to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/Files.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "sources/items/BaseBall/BaseBall.h"
#include "sources/items/FishTank/FishTank.h"
#include "sources/items/PlanetPanel/Panel.h"
#include "sources/items/Poker/Poker.h"
#include "sources/items/RodBall/RodBall.h"
#include "sources/ui/minigames/Memory/Memory.h"
#include "sources/ui/minigames/Memory/Tile/Tile.h"
#include "sources/ui/minigames/Planets/Game.h"
#include "tests/sources/items/ItemsFixture.h"

using namespace tiptoe;

namespace {

// Puts each board or set of items into a state worth looking at, writes the frame if a directory
// is given, then checks the pictures behind it. What is shown depends on waits: items have to land
// and tiles or balls have to settle before the frame is drawn.
struct Pictures : items_test::ItemsFixture {
  // Draws afresh first, so the file shows the state after the last wait and not an earlier frame.
  void shoot(const std::string& file) {
    auto& r = eng::renderer();
    r.renderNow();
    if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/" + file);
  }
  // Existence is checked apart from the placeholder, so a failure tells a picture that was never
  // built from one that did not load as itself.
  static void ownArt(const std::vector<std::string>& pictures) {
    for (const std::string& p : pictures) {
      EXPECT_TRUE(eng::files().exists(p)) << p << " is built";
      eng::textures().load(p);
      EXPECT_FALSE(eng::textures().isPlaceholder(p)) << p;
    }
  }
};

}  // namespace

TEST_F(Pictures, ThePlanetsBoard) {
  // All four share one icon, so they differ in the bar by name alone. They are added, and given
  // time to land, before the board is created.
  for (const char* n : {"slonce", "merkury", "mars", "jowisz"}) bar->addItem("images/UI/INV/pilka.png", n);
  ms(1500);
  const auto& m = eng::display();
  auto game = planets::Game::create(nullptr, m.centerX(), m.centerY());
  ASSERT_TRUE(game->show());
  ms(400);
  // Two planets in their holes, the others in the tray.
  for (auto [planet, hole] : {std::pair{0, 1}, std::pair{3, 3}}) {
    eng::Vec2 from = game->balls[planet]->localToContent({0, 0});
    // Snap points are given in the board's own coordinates, while touches need content
    // coordinates.
    eng::Vec2 to = game->localToContent({game->snapPoints[hole].x, game->snapPoints[hole].y});
    touch("began", from.x, from.y);
    // A step after each phase lets the drag be handled as separate moments: pressed, then moved,
    // then released.
    engine->step();
    touch("moved", to.x, to.y);
    engine->step();
    touch("ended", to.x, to.y);
    ms(600);
  }
  shoot("planets.png");
  std::vector<std::string> pictures = {planets::Game::kBoard, planets::Game::kKeyPicture,
                                       planets::Game::kPressedKeyPicture, planets::Game::kClosePicture};
  for (const auto& p : planets::kPlanets) pictures.push_back(std::string(planets::kFolder) + p.picture);
  ownArt(pictures);
}

TEST_F(Pictures, TheMemoryBoard) {
  const auto& m = eng::display();
  auto game = memory::Memory::create(nullptr, m.centerX(), m.centerY());
  ASSERT_TRUE(game->show());
  ms(900);
  // The first tile's id stands for whichever picture it was dealt, so the test does not depend on
  // the layout.
  const int id = game->tiles[0]->id;
  for (int p = 0; p < 16; ++p)
    if (game->tiles[p]->id == id) tap(game->tiles[p]->localToContent({0, 0}));
  // Turns over one tile with a different id and stops, so the frame shows the found tiles, a
  // single open one and the closed rest. The search can start at 1 because tile 0 has the first
  // id.
  for (int p = 1; p < 16; ++p)
    if (game->tiles[p]->id != id) {
      tap(game->tiles[p]->localToContent({0, 0}));
      break;
    }
  ms(400);
  shoot("memory.png");
  std::vector<std::string> pictures = {memory::Memory::kBoard, memory::Memory::kClosePicture};
  for (const char* part : {"zakryty_tlo", "klocek", "niebieski_bl", "zielone_bl", "czerwone_bl"})
    pictures.push_back(std::string(memory::Tile::kFolder) + part + ".png");
  for (int n = 1; n <= 8; ++n) pictures.push_back(std::string(memory::Tile::kFolder) + std::to_string(n) + ".png");
  ownArt(pictures);
}

TEST_F(Pictures, ThePlanetItems) {
  const auto& m = eng::display();
  // Made before the items in the same view, so that they are drawn over it.
  auto wall = eng::newRect(room->mainView, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  wall->setFillColor(0.86f, 0.82f, 0.74f);
  const float y = m.centerY();
  auto layer = room->mainView.get();
  auto panel = PlanetPanel::create(layer, m.centerX() - 160, y - 60);
  auto tank = FishTank::create(layer, m.centerX() - 60, y - 60);
  auto rod = RodBall::create(layer, m.centerX() + 40, y - 60);
  auto ball = BaseBall::create(layer, m.centerX() + 120, y - 60);
  auto poker = Poker::create(layer, m.centerX() + 180, y - 40);
  // The five icons stand 60 apart in a row below the items, from 150 left of the centre to 90
  // right of it.
  float x = m.centerX() - 150;
  for (const char* icon : {FishTank::kItemIcon, RodBall::kItemIcon, BaseBall::kItemIcon, "images/UI/INV/siatka.png",
                           "images/UI/INV/pogrzebacz.png"}) {
    auto i = eng::newImage(layer, icon);
    i->xScale = i->yScale = 0.3f;
    i->x = x;
    i->y = y + 70;
    x += 60;
  }
  ms(300);
  shoot("planet-items.png");
  // Covers the items' parts as well as their bar icons; these are the paths used above, and an
  // icon added there has to be added here too.
  ownArt({PlanetPanel::kPicture, FishTank::kCastle, FishTank::kBall, FishTank::kFish, FishTank::kTank,
          RodBall::kPicture, BaseBall::kPicture, Poker::kPicture, FishTank::kItemIcon, RodBall::kItemIcon,
          BaseBall::kItemIcon, "images/UI/INV/siatka.png", "images/UI/INV/pogrzebacz.png"});
}
