// The shared burst and the shared list of its emitters, which outlives the scenes.
#include <gtest/gtest.h>

#include "core/Event.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/effects/explosionBurst.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

using namespace tiptoe;

namespace {

// Checks what a burst looks and sounds like for each style, and which bursts are stopped when a
// scene goes. A new emitter goes both into the group it is given and to the end of the shared
// vents list, and destroyVents later clears that list for a view. The fixture writes the explosion
// and noise events into heard, and registers two empty scenes so that removal runs through the
// composer with real views.
class Room : public CustomScene {
 public:
  void onCreate(eng::SceneEvent&) override {}
};

struct Bursts : game_test::EngineFixture {
  Bursts() : EngineFixture("bursts") {}
  std::vector<std::string> heard;
  void SetUp() override {
    EngineFixture::SetUp();
    for (const char* name : {"explosion", "noise"})
      eng::runtime().add(name, [this](eng::Event& e) {
        // The volume is added after a space if the event carries one, so a noise at volume 1 is
        // written as "noise 1.000000".
        heard.push_back(e.name + (e.has("volume") ? " " + std::to_string(e.get<double>("volume")) : ""));
        return false;
      });
    for (const char* name : {"sources/scenes/roomA", "sources/scenes/roomB"})
      eng::composer().registerScene(name, [] { return customScene().create<Room>(); });
  }
  void enter(const std::string& name) {
    eng::composer().gotoScene(name, {.params = {{"doNotLoad", true}}});
    ms(800);
  }
  // The pointer is borrowed from the scene, which must exist already: the result of getScene is
  // used unchecked.
  eng::Group* view(const std::string& name) { return eng::composer().getScene(name)->view.get(); }
};

TEST_F(Bursts, EachObjectSetsItsOwnPuffAndOnlyTheTubeMakesNoise) {
  struct Case {
    const char* what;
    BurstStyle style;
    float scale;
    int perEmission;
    std::vector<std::string> events;
  } cases[] = {
      {"tube", BurstStyle::testTube({{1, 1, 0, 1}}), 0.6f, 1, {"explosion", "noise 1.000000"}},
      {"printer", BurstStyle::printer(), 2, 2, {"explosion"}},
      {"television", BurstStyle::television(), 1.5f, 2, {"explosion"}},
      {"jar", BurstStyle::jar(), 0.6f, 1, {"explosion"}},
      {"star bag", BurstStyle::starBag(), 0.6f, 1, {}},
  };
  auto group = eng::newGroup(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each style is judged by its own events, so those of the case before must go.
    heard.clear();
    auto e = explosionBurst(10, 20, group.get(), c.style);
    EXPECT_EQ(heard, c.events);
    EXPECT_EQ(e->config().title, "explosion");
    EXPECT_FLOAT_EQ(e->config().particleScale, c.scale);
    EXPECT_EQ(e->config().particlesPerEmission, c.perEmission);
    EXPECT_EQ(e->parent(), group.get());
    EXPECT_EQ(sharedData().vents.back(), e);
  }
  EXPECT_EQ(sharedData().vents.size(), 5u) << "emitters wait in the list for their scene's end";
  // The front entry is the tube's burst, the first in the table, with one particle per emission;
  // that is why seven emissions make seven particles.
  auto& e = *sharedData().vents.front();
  engine->advanceMs(200);
  EXPECT_EQ(e.emittedCount(), 7) << "seven emissions of one particle";
  EXPECT_GT(e.liveCount(), 0);
}

TEST_F(Bursts, DestroyingAHiddenSceneLeavesTheShowingScenesPuffs) {
  enter("sources/scenes/roomA");
  // Holding the view keeps it alive after its scene is removed, so the later destroyVents call
  // still has a valid pointer to pass.
  eng::GroupPtr viewA = eng::composer().getScene("sources/scenes/roomA")->view;
  auto mine = explosionBurst(0, 0, viewA.get(), BurstStyle::jar());
  enter("sources/scenes/roomB");  // A stays, hidden
  auto theirs = explosionBurst(0, 0, view("sources/scenes/roomB"), BurstStyle::jar());
  auto stray = explosionBurst(0, 0, nullptr, BurstStyle::jar());  // in no scene: nothing else stops it
  eng::composer().removeScene("sources/scenes/roomA");
  ms(50);
  EXPECT_TRUE(mine->removed());
  EXPECT_TRUE(stray->removed());
  EXPECT_FALSE(theirs->removed());
  // Of the three bursts, the one in A's view and the one without a parent have left the list; B's
  // remains.
  EXPECT_EQ(sharedData().vents, std::vector<eng::EmitterPtr>{theirs});
  destroyVents(viewA.get(), false);  // again: nothing more
  destroyVents(nullptr, false);
  EXPECT_FALSE(theirs->removed());
  EXPECT_EQ(sharedData().vents.size(), 1u);
  // With true the whole list is emptied. With false, as above, a burst in another scene's view is
  // spared.
  destroyVents(view("sources/scenes/roomB"), true);  // the showing scene takes everything
  EXPECT_TRUE(theirs->removed());
  EXPECT_TRUE(sharedData().vents.empty());
  destroyVents(view("sources/scenes/roomB"), true);
  EXPECT_TRUE(sharedData().vents.empty());
}

}  // namespace
