// Every figure and device of the later rooms placed on the test scene and drawn headless on one
// sheet: each is drawn from its own built pictures (no picture falls back to the labelled
// placeholder) and shows something where it stands. With TIPTOE_SCREENSHOT_DIR set the sheet is
// written there as later_objects.png.
#include <cstdlib>
#include <functional>

#include "core/Log.h"
#include "render/Renderer.h"
#include "sources/controls/controls.h"
#include "sources/characters/Base/SkeletonStep.h"
#include "sources/characters/HorizontalSpider/HorizontalSpider.h"
#include "sources/characters/Scarecrow/Scarecrow.h"
#include "sources/characters/Sheep/Sheep.h"
#include "sources/characters/Squirrel/Squirrel.h"
#include "sources/characters/StaticRacoon/Racoon.h"
#include "sources/characters/VerticalSpider/VerticalSpider.h"
#include "sources/characters/mechMouse/MechMouse.h"
#include "sources/characters/mechMouse2/MechMouse2.h"
#include "sources/devices/Cabinet/Cabinet.h"
#include "sources/devices/Lamp/Lamp.h"
#include "sources/devices/MainFrame/MainFrame.h"
#include "sources/devices/Spools/Spools.h"
#include "sources/devices/Trash/Trash.h"
#include "sources/devices/Treadmill/Treadmill.h"
#include "sources/devices/computer/Computer.h"
#include "sources/devices/hamster_wheel/HamsterWheel.h"
#include "sources/devices/microwave/Microwave.h"
#include "sources/devices/mouseTrap/MouseTrap.h"
#include "tests/sources/later/LaterFixture.h"
#include "tests/sources/later/SheetShot.h"

using namespace tiptoe;

namespace {

// Puts the later rooms' objects side by side on the test scene, runs them for twenty frames and
// then judges the finished picture. A table pairs a name and position with a lambda that creates
// the object and registers it with the level. A log sink listens from before the first creation
// until the frames have run, so a picture that falls back to the placeholder is noticed. The same
// table then goes to shootSheet, which renders, saves the image and samples pixels around the
// listed positions, so a position must match where the figure really shows up.
struct LaterSheetTest : later_test::LaterFixture {};

struct Placed {
  const char* name;
  // The pixel check reads from x - 24 to x + 24 and from y - 30 to y + 10. Entries in a row lie 80
  // or so apart, so 40 + 24 = 64 stays clear of 120 - 24 = 96 and a neighbour is not counted by
  // mistake.
  float x, y;  // where it stands on the sheet
  // Gets the position as arguments so that it can shift the creation point while the check keeps
  // the listed one: the horizontal spider is created at 62 - 30 = 32 but looked for around 62.
  std::function<eng::DisplayPtr(eng::GroupPtr&, float x, float y)> make;
};

TEST_F(LaterSheetTest, EveryObjectIsDrawnWithItsOwnArt) {
  eng::Renderer& r = eng::renderer();
  // Leaves before the log sink is added, so nothing has to be undone.
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  std::vector<std::string> placeholders;
  // The lambda writes to the local vector by reference, so the sink must be removed before this
  // test returns.
  int sink = eng::addLogSink([&](const std::string& line) {
    if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
  });
  // Generic, so that addObject sees the concrete type; only the returned pointer is reduced to the
  // common one the table needs.
  auto add = [this](auto object) {
    level->addObject(object);
    return eng::DisplayPtr(object);
  };
  const Placed placed[] = {
      {"horizontal spider", 40, 62, [&](eng::GroupPtr& w, float x, float y) { return add(HorizontalSpider::create(w, x, y - 30, 1, -1e4f, 1e4f)); }},
      {"vertical spider", 120, 50, [&](eng::GroupPtr& w, float x, float y) { return add(VerticalSpider::create(w, x, y, 0.6f, -1e4f, 1e4f)); }},
      {"toy sheep", 200, 70, [&](eng::GroupPtr& w, float x, float y) { return add(Sheep::create(w, x, y, 1)); }},
      {"squirrel", 280, 45, [&](eng::GroupPtr& w, float x, float y) { return add(Squirrel::create(w, x, y, 0.3f)); }},
      {"scarecrow", 360, 75, [&](eng::GroupPtr& w, float x, float y) { return add(Scarecrow::create(w, x, y, 0.28f)); }},
      {"static racoon", 440, 75, [&](eng::GroupPtr& w, float x, float y) { return add(StaticRacoon::create(w, x, y, 0.38f)); }},
      {"mechanical mouse", 40, 130, [&](eng::GroupPtr& w, float x, float y) { return add(MechMouse::create(w, x - 20, y, 0.3f)); }},
      {"mechanical mouse, new look", 120, 130, [&](eng::GroupPtr& w, float x, float y) { return add(MechMouse::create(w, x - 20, y, 0.3f, true)); }},
      {"mechanical mouse 2", 200, 150, [&](eng::GroupPtr& w, float x, float y) { return add(MechMouse2::create(w, x - 20, y, 0.8f)); }},
      {"mutated mouse", 280, 150, [&](eng::GroupPtr& w, float x, float y) {
         auto m = MechMouse2::create(w, x, y, 1);
         // Stops the patrol, so this mouse stays at its spot. The walking mice start 20 to the
         // left instead, because they set off to the right.
         eng::transition().cancel(m);
         m->setAnimation("atak");
         return add(m);
       }},
      {"cabinet with pipe", 360, 140, [&](eng::GroupPtr& w, float x, float y) { return add(Cabinet::create(w, x, y, 0.12f, 1)); }},
      {"cabinet with figurine", 440, 140, [&](eng::GroupPtr& w, float x, float y) { return add(Cabinet::create(w, x, y, 0.12f, 2)); }},
      {"cabinet with lizard", 40, 215, [&](eng::GroupPtr& w, float x, float y) { return add(Cabinet::create(w, x, y, 0.12f, 3)); }},
      {"lamp", 120, 215, [&](eng::GroupPtr& w, float x, float y) {
         auto l = Lamp::create(w, x, y, 0.18f);
         // Shown directly, because in play the picture changes only when the hero's work ends; the
         // enabled flag is not touched here.
         l->onSprite->isVisible = true;
         return add(l);
       }},
      {"main frame", 200, 215, [&](eng::GroupPtr& w, float x, float y) {
         auto m = MainFrame::create(w, x, y, 0.17f);
         m->switchOn();
         return add(m);
       }},
      {"spools", 280, 215, [&](eng::GroupPtr& w, float x, float y) { return add(Spools::create(w, x, y, 0.18f)); }},
      {"bin", 360, 215, [&](eng::GroupPtr& w, float x, float y) { return add(Trash::create(w, x, y, 0.22f)); }},
      {"treadmill", 440, 196, [&](eng::GroupPtr& w, float x, float y) { return add(Treadmill::create(w, x, y, 0.09f)); }},
      {"computer", 45, 290, [&](eng::GroupPtr& w, float x, float y) { return add(Computer::create(w, x, y, 0.2f, "fixed", 1)); }},
      {"switched-on computer", 125, 290, [&](eng::GroupPtr& w, float x, float y) {
         auto c = Computer::create(w, x, y, 0.2f, "broken", 2);
         c->turnOn();
         return add(c);
       }},
      {"hamster wheel", 440, 262, [&](eng::GroupPtr& w, float x, float y) { return add(HamsterWheel::create(w, x, y, 0.2f)); }},
      {"microwave", 280, 275, [&](eng::GroupPtr& w, float x, float y) { return add(Microwave::create(w, x, y, 0.16f)); }},
      {"mouse trap", 360, 295, [&](eng::GroupPtr& w, float x, float y) { return add(MouseTrap::create(w, x, y, 0.25f)); }},
  };
  // Holds a reference to the objects until the sheet has been drawn and sampled.
  std::vector<eng::DisplayPtr> objects;
  for (const auto& p : placed) objects.push_back(p.make(world, p.x, p.y));
  // A third of a second at 60 frames a second. The sink is removed only afterwards, so pictures
  // first asked for while stepping are caught too.
  frames(20);
  eng::removeLogSink(sink);
  // The message is evaluated only on failure, when the vector has a first element to read.
  EXPECT_TRUE(placeholders.empty()) << placeholders.front();

  // Samples 11 rows of 13 points around an entry, 143 in all, and wants more than 6 of them to
  // differ from the backdrop.
  sheet_test::shootSheet("later_objects.png", placed);
}

}  // namespace
