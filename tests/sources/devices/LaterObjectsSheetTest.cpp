// Every object and figure of the later chapters placed in one shown scene and drawn: each with
// its own pictures and skeleton pages, none a labelled placeholder. With TIPTOE_SCREENSHOT_DIR
// set the frame is written there as later-objects.png to be looked at.
#include <cstdlib>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "files/Files.h"
#include "sources/base/Display.h"
#include "sources/controls/controls.h"
#include "sources/characters/bunny/Bunny.h"
#include "sources/characters/crow/Crow.h"
#include "sources/characters/donkey/Donkey.h"
#include "sources/characters/elephant/SeatedElephant.h"
#include "sources/characters/ltl_bird/LtlBird.h"
#include "sources/characters/woodpeker/Woodpecker.h"
#include "sources/characters/yellow_bird/YellowBird.h"
#include "sources/devices/printer/Printer.h"
#include "sources/devices/tv/Television.h"
#include "sources/effects/tail/Tail.h"
#include "sources/items/HangingObject/Class.h"
#include "sources/items/Jar/Jar.h"
#include "sources/items/LargePot/Class.h"
#include "sources/items/SwingObject/Class.h"

using namespace device_test;
using namespace tiptoe;

namespace {

struct Sheet : DeviceFixture {};

TEST_F(Sheet, EveryLaterObjectIsDrawnWithItsOwnArt) {
  // The world drawn at 0.6, so that the big television and the donkey fit beside the rest.
  const auto d = getDisplayParams();
  constexpr float k = 0.6f;
  tiptoe::controls().hide();
  world->xScale = world->yScale = k;
  world->x = d.originX;
  world->y = d.originY;
  const float w = d.width / k, h = d.height / k;
  auto wall = eng::newRect(world, w / 2, h / 2, w, h);
  wall->setFillColor(0.86f, 0.82f, 0.74f);
  wall->toBack();
  worker->x = -1000;
  auto col = [&](float i, float n) { return w * (i + 0.5f) / n; };

  // Top row: the pots, the printer, the jar, a trail.
  auto hanging = HangingObject::create(world, HangingObject::kPicture, col(0, 7), 70, 0.5f);
  auto large = LargePot::create(world, LargePot::kPicture, col(1, 7), 125, 0.5f, 1, 0.5f);
  auto swing = SwingObject::create(world, SwingObject::kPicture, col(2, 7) - 25, 60, 0.1f, 0.15f, 0.5f);
  auto printer = Printer::create(world, col(3, 7), 90, 0.5f);
  auto jar = Jar::create(world, col(4, 7), 90, 0.5f, *level);
  auto trail = Tail::create(col(5.5f, 7) - 60, 110);
  world->insert(trail);
  trail->setPosition(col(5.5f, 7) + 60, 70);
  trail->xScale = trail->yScale = 0.5f;
  for (const WorldObjectPtr& o : std::vector<WorldObjectPtr>{hanging, large, swing, printer}) level->addObject(o);

  // Middle row: the small figures and birds.
  auto bunny = Bunny::create(col(0, 7), 285, 0.12f);
  auto crow = Crow::create(col(1, 7), 270);
  auto woodpecker = Woodpecker::create(col(2, 7), 285, 0.1f);
  for (const eng::DisplayPtr& f : std::vector<eng::DisplayPtr>{bunny, crow, woodpecker}) world->insert(f);
  const char* colours[] = {"red", "yellow", "orange"};
  for (int i = 0; i < 3; ++i) world->insert(LtlBird::create(colours[i], col(3, 7) + 34 * (i - 1), 260));
  auto yellow = YellowBird::create();
  world->insert(yellow);
  yellow->x = col(4, 7);
  yellow->y = 250;

  // Bottom row: the television on its table (its pictures drawn for scale 1), the donkey with
  // its rig, the seated elephant.
  auto set = Television::create(world, col(0.55f, 4), h - 135, 1);
  level->addObject(set.cable);
  auto donkey = Donkey::create(world, col(1.9f, 4), h - 230, 0.4f);
  donkey->activate();
  auto elephant = SeatedElephant::create(world, col(3.2f, 4), h - 150, 0.3f);

  crow->peck();
  ms(600);
  yellow->update(0.6);
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/later-objects.png");

  const std::vector<std::string> pictures = {
      HangingObject::kPicture, LargePot::kPicture, SwingObject::kPicture, Printer::kPicture,
      Jar::kPicture, Jar::kEmptyPicture, Television::kScreenOff, Television::kScreenOn, Television::kCarrot,
      Television::kCablePlugged, Television::kCableLoose, Television::kTable, SeatedElephant::kChair,
      Tail::kStamp, LtlBird::sheetOf("red"), LtlBird::sheetOf("yellow"), LtlBird::sheetOf("orange"),
      // the skeletons' pages
      "images/bunny/quillmere-kroliczek.png", "images/kruki_export/kruki.png", "images/kruki_export/Kruki_M.png",
      "images/woodpeker/dzieciol.png", "images/osiol/osiolek.png", "images/elephant/slon-krzeslo.png",
      "images/elephant/slon-bokiem.png", "images/birds/bird.png"};
  for (const std::string& p : pictures) {
    EXPECT_TRUE(eng::files().exists(p)) << p << " is built";
    eng::textures().load(p);
    EXPECT_FALSE(eng::textures().isPlaceholder(p)) << p;
  }
  for (const eng::DisplayPtr& f : std::vector<eng::DisplayPtr>{bunny, crow, woodpecker, donkey, elephant})
    EXPECT_FALSE(f->contentBounds().empty()) << f->name << " is drawn";
}

}  // namespace
