// The first level's fox and background birds, and the parallax layers: wake-up, walk-off and
// removal of the fox, its stepping held by a pause; the birds' direction, hops and end once past
// the goal; the layers' rates.
#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "render/Factories.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/characters/bgBird/BgBird.h"
#include "sources/characters/fox/Fox.h"
#include "sources/effects/paralax.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// Plays the forest's moving parts through their life: the fox from sleep to walk-off, the birds
// from start to goal, and the parallax layers under a move. The characters are created into a
// shared world group and remove themselves when their way is done, so the tests hold their own
// pointer and ask removed(). The fixture also records log lines, through which the fox's final
// clean-up is seen.
struct Forest : game_test::EngineFixture {
  Forest() : EngineFixture("forest") {}
  void SetUp() override {
    EngineFixture::SetUp();
    world = eng::newGroup(nullptr);
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The sink writes into this fixture's lines, so it is taken out before the fixture goes.
    eng::removeLogSink(sink);
    EngineFixture::TearDown();
  }
  bool logged(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  eng::GroupPtr world;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(Forest, TheFoxSleepsWakesWalksOffAndGoesBeforeItsCallback) {
  auto fox = Fox::create(world, 100, 134, 0.3f);
  ASSERT_TRUE(fox->sleeper() && fox->runner()) << "the fox's skeletons are built with the game";
  EXPECT_EQ(fox->state(), Fox::State::idle);
  EXPECT_TRUE(fox->sleeper()->group->isVisible);
  EXPECT_FALSE(fox->runner()->group->isVisible);
  EXPECT_EQ(fox->sleeperAnimation(), "idle-sleep3");
  ms(200);

  fox->run();
  fox->run();  // again: "happy" restarts, nothing else changes
  EXPECT_EQ(fox->state(), Fox::State::run);
  EXPECT_FALSE(fox->sleeper()->group->isVisible);
  EXPECT_TRUE(fox->runner()->group->isVisible);
  EXPECT_EQ(fox->runnerAnimation(), "happy");

  bool removedFirst = false, called = false;
  fox->go([&] {
    called = true;
    // Read inside the callback, because afterwards the fox is gone in either order and the
    // sequence could no longer be told.
    removedFirst = fox->removed();
  });
  EXPECT_EQ(fox->runnerAnimation(), "walk");
  ms(2000);
  // Half the way after 2000 ms means the walk is even and takes about 4000 ms; the further 2100 ms
  // below carry it just past its end.
  EXPECT_NEAR(fox->x, 100 + (Fox::kLeaveX - 100) / 2, 15);
  EXPECT_FALSE(called);
  ms(2100);
  EXPECT_TRUE(called);
  EXPECT_TRUE(removedFirst);
  EXPECT_TRUE(logged("FOX::FINALIZE"));
}

TEST_F(Forest, APauseFreezesTheFoxsWalkAndItsSteps) {
  auto fox = Fox::create(world, 0, 0, 0.3f);
  fox->run();
  bool called = false;
  fox->go([&] { called = true; });
  ms(1000);
  const float at = fox->x;
  // The pause has two parts here: the event sent to the runtime, and the halt of the transitions.
  // Both are undone before the walk is expected to go on.
  eng::runtime().dispatch("pause");
  eng::transition().pauseAll();
  EXPECT_TRUE(fox->paused());
  ms(3000);
  EXPECT_FLOAT_EQ(fox->x, at);
  eng::transition().resumeAll();
  eng::runtime().dispatch("resume");
  EXPECT_FALSE(fox->paused());
  // The 3000 ms of the pause must not count: 1000 + 2900 is 3900 ms of walking, just short of
  // 4000, and the next 300 ms pass it.
  ms(2900);
  EXPECT_FALSE(called);
  ms(300);
  EXPECT_TRUE(called);
}

TEST_F(Forest, AFoxRemovedMidWalkNeverCallsBack) {
  auto fox = Fox::create(world, 0, 0, 0.3f);
  bool called = false;
  fox->go([&] { called = true; });
  ms(500);
  // The fox's parent is removed and not the fox itself, as happens when a whole scene goes. The
  // wait then outlasts a full walk, so a late callback would be caught.
  world->removeSelf();
  ms(5000);
  EXPECT_FALSE(called);
}

TEST_F(Forest, ABirdFacesItsWayHopsTowardItsGoalAndEndsOncePastIt) {
  struct Case {
    float x, targetX;
    const char* dir;
    float xScale;
  };
  // The same trip in both directions. The bird is mirrored by a negative xScale, so the size stays
  // the same and the sign carries the facing.
  const Case cases[] = {{0, 300, "right", 0.32f}, {0, -300, "left", -0.32f}};
  for (const auto& c : cases) {
    auto bird = BgBird::create(world, c.x, 0, 0.32f);
    EXPECT_GE(bird->speed, BgBird::kMinSpeed);
    EXPECT_LE(bird->speed, BgBird::kMaxSpeed);
    bird->fly(c.targetX, -50);
    EXPECT_EQ(bird->dir, c.dir);
    EXPECT_FLOAT_EQ(bird->xScale, c.xScale);
    EXPECT_EQ(bird->sprite->sequence(), "fly");
    // 300 units at 8 to 17 ms a unit, plus the last hop past the goal.
    float lastX = bird->x;
    bool onTheLine = true;
    // At the slowest pace, 300 units at 17 ms are 5100 ms, so nine seconds leave ample room for
    // the last hop.
    for (int i = 0; i < 9 && !bird->removed(); ++i) {
      ms(1000);
      if (bird->removed()) break;
      // Compares with the position a second earlier. To the right x must not fall; to the left it
      // must become smaller, so a bird standing still would fail there.
      if ((c.targetX > 0) != (bird->x >= lastX)) onTheLine = false;
      lastX = bird->x;
      // The way leads from height 0 to -50, and a bird may stray 20 units beyond either end; the 1
      // is slack.
      EXPECT_LE(bird->y, 20.0f + 1);
      EXPECT_GE(bird->y, -70.0f - 1);
    }
    EXPECT_TRUE(onTheLine) << c.dir;
    EXPECT_TRUE(bird->removed()) << c.dir;
    // lastX is the last position seen before removal, and it may lie beyond the goal by one hop at
    // most.
    EXPECT_TRUE(c.targetX > 0 ? lastX <= c.targetX + BgBird::kMaxHop : lastX >= c.targetX - BgBird::kMaxHop);
  }
}

TEST_F(Forest, ABirdSentStraightUpOrDownHasAHeightAndEndsAfterOneHop) {
  // Its goal's x is its start's: the progress along the way has no span to divide by.
  auto bird = BgBird::create(world, 40, 0, 0.32f);
  bird->fly(40, -80);
  // The goal is not to the right of the start, so an equal x counts as left.
  EXPECT_EQ(bird->dir, "left");
  bool finite = true;
  for (int i = 0; i < 4 && !bird->removed(); ++i) {
    ms(500);
    // A division by a span of zero would make the position infinite or not a number, and it would
    // show here.
    if (!std::isfinite(bird->y) || !std::isfinite(bird->x)) finite = false;
    if (!bird->removed()) {
      EXPECT_LE(std::fabs(bird->y - (-80)), 80 + BgBird::kJitter + 1);
    }
  }
  EXPECT_TRUE(finite);
  EXPECT_TRUE(bird->removed()) << "past its goal after the first hop";
}

TEST_F(Forest, ParallaxLayersMoveAtTheirOwnRates) {
  auto view = eng::newGroup(nullptr);
  auto set = Paralax::create(view);
  // The numbers handed out start at one, while layers() is a plain list from zero: the layer far
  // has number 2 and is found at index 1.
  const int still = set->createLayer(0), far = set->createLayer(0.05), near = set->createLayer(0.5);
  EXPECT_EQ((std::vector<int>{still, far, near}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(set->layers()[2]->index(), 2);  // made back to front
  auto hill = eng::newRect(nullptr, 0, 0, 10, 10);
  set->insert(far, hill);
  set->insert(9, eng::newRect(nullptr, 0, 0, 1, 1));  // no such layer: nothing
  EXPECT_EQ(hill->parent(), set->layers()[1].get());
  set->move(0);
  set->move(-100);
  EXPECT_FLOAT_EQ(set->layers()[0]->x, 0);
  EXPECT_FLOAT_EQ(set->layers()[1]->x, -5);
  EXPECT_FLOAT_EQ(set->layers()[2]->x, -50);
}
