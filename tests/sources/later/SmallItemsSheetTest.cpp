// The small items of the later rooms on one headless sheet: the grain bowl full and empty, the
// grain throw in flight and landed, the star, the pouf bare, with its book and with the toy
// sheep, the broken shovel, the fishing rod and an emitter of grain dust from a description.
// Each is drawn from its own built pictures (no labelled placeholder) and shows something
// where it stands. With TIPTOE_SCREENSHOT_DIR set the sheet is written there as
// small_items.png.
#include <cstdlib>
#include <functional>

#include "core/Log.h"
#include "particles/ParticleEmitter.h"
#include "render/Renderer.h"
#include "sources/characters/Sheep/Sheep.h"
#include "sources/controls/controls.h"
#include "sources/effects/GrainThrow/Effect.h"
#include "sources/items/Grain/Class.h"
#include "sources/items/Star/Star.h"
#include "sources/items/bookStack.h"
#include "sources/items/brokenShovel.h"
#include "sources/items/fishingrod.h"
#include "tests/sources/later/LaterFixture.h"
#include "tests/sources/later/SheetShot.h"

using namespace tiptoe;

namespace {

struct SmallItemsSheetTest : later_test::LaterFixture {
  // The pouf, used by the worker with that item selected.
  std::shared_ptr<BookStack> pouf(float x, float y, const char* item) {
    auto p = BookStack::create(world, x, y, 0.32f);
    level->addObject(p);
    if (item) {
      give(item);
      p->use("gnome", worker);
      ms(1010);
    }
    return p;
  }
};

struct Placed {
  const char* name;
  float x, y;  // where something of it must show on the sheet
  std::function<void(float x, float y)> make;
};

TEST_F(SmallItemsSheetTest, EveryItemIsDrawnWithItsOwnArt) {
  eng::Renderer& r = eng::renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  std::vector<std::string> placeholders;
  int sink = eng::addLogSink([&](const std::string& line) {
    if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
  });
  std::vector<eng::DisplayPtr> kept;
  const Placed placed[] = {
      {"grain bowl", 60, 60, [&](float x, float y) { level->addObject(GrainBowl::create(world, x, y, 0.32f)); }},
      {"empty grain bowl", 150, 60, [&](float x, float y) {
         auto b = GrainBowl::create(world, x, y, 0.32f);
         b->grain->isVisible = false;
         b->bowl->isVisible = true;
         level->addObject(b);
       }},
      {"star", 240, 60, [&](float x, float y) { kept.push_back(Star::create(world, x, y, 0.3f)); }},
      {"grain throw, landed", 330, 72, [&](float x, float y) {
         kept.push_back(GrainThrow::create(world, x - 60, y, x, y, 0.32f, 30));
       }},
      {"grain dust", 420, 62, [&](float x, float y) {
         eng::EmitterConfig c;
         c.textureFileName = GrainThrow::kGrain;
         c.startSize = 6;
         c.speed = 12;
         c.angleVariance = 180;
         c.rotationEnd = 360;
         c.lifespan = 1.5f;
         c.emissionRate = 20;
         auto e = eng::make<eng::ParticleEmitter>(world.get(), c);
         e->x = x;
         e->y = y;
         e->start();
         kept.push_back(e);
       }},
      {"pouf", 60, 180, [&](float x, float y) { kept.push_back(pouf(x, y, nullptr)); }},
      {"pouf with a book", 150, 180, [&](float x, float y) { kept.push_back(pouf(x, y, BookStack::kBookItem)); }},
      {"pouf with the sheep", 240, 180, [&](float x, float y) { kept.push_back(pouf(x, y, BookStack::kSheepItem)); }},
      {"broken shovel", 330, 180, [&](float x, float y) {
         kept.push_back(BrokenShovel::create(world, x, y - 55, 0.15f));
       }},
      {"fishing rod", 420, 180, [&](float x, float y) { kept.push_back(FishingRod::create(world, x + 30, y + 30, 0.25f)); }},
  };
  for (const auto& p : placed) p.make(p.x, p.y);
  worker->isVisible = false;
  ms(1200);  // the throw has landed, the dust is out, the star bobs
  eng::removeLogSink(sink);
  EXPECT_TRUE(placeholders.empty()) << placeholders.front();

  sheet_test::shootSheet("small_items.png", placed);
}

}  // namespace
