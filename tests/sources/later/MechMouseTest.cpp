// The two mechanical mice on the test scene: the patrol, the use that needs the cheese, the
// mutation, the attack and the walk home, and a mouse removed while it mutates.
#include <algorithm>
#include <cmath>
#include <functional>

#include "sources/characters/Base/SkeletonStep.h"
#include "core/Engine.h"
#include "skeletal/AnimationState.h"
#include "sources/characters/mechMouse/MechMouse.h"
#include "sources/characters/mechMouse2/MechMouse2.h"
#include "tests/sources/later/LaterFixture.h"

using namespace tiptoe;

namespace {

// Runs the same checks on both mechanical mice through their common base, with a table holding the
// figures in which they differ. Placing a mouse removes the previous one and routes its three
// callbacks into one list of hook names, so a test can tell which stage has finished and that it
// finished once. Positions and scales are then compared after simulated time; the patrol starts on
// placement, so time spent before a check moves the mouse. Tests of attack and flight cancel it
// first, to start from a known x.
constexpr float kX = 200, kY = 250, kScale = 0.5f;

struct Kind {
  const char* name;
  std::function<std::shared_ptr<MechMouseBase>(eng::Group*)> make;
  // Distance from kX to the right turning point, for a mouse of scale kScale.
  float leg;
  // Time for one leg: 150 units in 1500 ms for the first mouse, 100 in 1400 for the second.
  double legMs;
  // When set, the press leaves xScale at -kScale; otherwise the mouse keeps the facing it had.
  bool mirroredByUse;
  // Factor on both scales after the mutation: 0.5 becomes 0.85 for the first mouse and 2 for the
  // second.
  float growth;
};

const Kind kKinds[] = {
    {"mechMouse", [](eng::Group* g) { return MechMouse::create(g, kX, kY, kScale); }, 150, 1500, false, 1.7f},
    {"mechMouse2", [](eng::Group* g) { return MechMouse2::create(g, kX, kY, kScale); }, 100, 1400, true, 4},
};

struct MechMouseTest : later_test::LaterFixture {
  std::shared_ptr<MechMouseBase> mouse;
  std::vector<std::string> hooks;
  void place(const Kind& k) {
    if (mouse) mouse->removeSelf();
    // Cleared after the old mouse is removed, so nothing it reported can count for the new one.
    hooks.clear();
    worker->journal.clear();
    mouse = k.make(world.get());
    mouse->mutatedCallback = [this](MechMouseBase&) { hooks.push_back("mutated"); };
    mouse->attackCallback = [this](MechMouseBase&) { hooks.push_back("attack"); };
    mouse->goHomeCallback = [this](MechMouseBase&) { hooks.push_back("home"); };
    level->addObject(mouse);
  }
  void TearDown() override {
    // Lets go of the mouse before the base fixture takes the scene down.
    mouse.reset();
    LaterFixture::TearDown();
  }
  // With the cheese selected (given before the mouse is placed).
  void feed() {
    // Uses the mouse's present x, because it has been walking since it was placed.
    standAt(mouse->x, kY);
    ASSERT_EQ(offered(), mouse);
    press();
  }
};

TEST_F(MechMouseTest, PatrolsToAndFroTurningAtEachEnd) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    place(k);
    // Out to the right end, turning there, and back to the start, turning again.
    float furthest = kX;
    int frame = 0;
    // The sign of xScale is the facing, so the loop ends at the turn. The cap of 200 frames makes
    // a mouse that does not turn fail instead of hanging the test.
    for (; frame < 200 && mouse->xScale > 0; ++frame) {
      frames(1);
      furthest = std::max(furthest, mouse->x);
    }
    EXPECT_NEAR(furthest, kX + k.leg, 0.01f);
    // 90 frames give 1500 ms and 84 give 1400; the tolerance of 40 ms is a little over two frames.
    EXPECT_NEAR(frame / 60.0 * 1000, k.legMs, 40);
    float nearest = furthest;
    for (frame = 0; frame < 200 && mouse->xScale < 0; ++frame) {
      frames(1);
      nearest = std::min(nearest, mouse->x);
    }
    EXPECT_NEAR(nearest, kX, 0.01f);
    EXPECT_GT(mouse->xScale, 0);
  }
}

TEST_F(MechMouseTest, WithoutTheCheeseTheHeroCannotUseIt) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    place(k);
    standAt(kX, kY);
    ASSERT_EQ(offered(), mouse);
    press();
    EXPECT_TRUE(worker->journal.empty());
    ms(500);
    EXPECT_GT(mouse->x, kX + 10) << "still patrolling";
  }
}

TEST_F(MechMouseTest, FedItStopsWhereItIsEatsTheCheeseAndMutatesOnce) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    // Given before the mouse is placed, because giving runs 1500 ms and the patrol would already
    // be under way.
    give(MechMouseBase::kCheese);
    place(k);
    // 1875 ms for the first mouse and 1750 for the second, both past the first turn.
    ms(k.legMs * 1.25);  // half way back, facing left
    const float facing = mouse->xScale;
    ASSERT_LT(facing, 0);
    feed();
    const float at = mouse->x;
    EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 2000"}));
    EXPECT_FALSE(bar->contains(MechMouseBase::kCheese));
    EXPECT_FLOAT_EQ(mouse->xScale, k.mirroredByUse ? -kScale : facing);
    auto item = mouse->iparent();
    ASSERT_TRUE(item);
    if (k.mirroredByUse) {
      EXPECT_EQ(item->actionType, ActionType::USE);
    }
    // Still inside the 2000 ms of work, so no hook may have run; the next wait brings the total to
    // 3100 ms, after the mutation.
    ms(1400);
    EXPECT_FLOAT_EQ(mouse->x, at) << "the patrol has stopped";
    EXPECT_TRUE(hooks.empty());
    ms(1700);
    EXPECT_EQ(hooks, (std::vector<std::string>{"mutated"}));
    // Growth keeps the sign, so a mouse facing left ends at -0.85 or -2.
    EXPECT_NEAR(mouse->xScale, k.growth * (k.mirroredByUse ? -kScale : facing), 0.01f);
    EXPECT_NEAR(std::abs(mouse->yScale), k.growth * kScale, 0.01f);
    EXPECT_NEAR(mouse->y, kY - 15, 0.01f);
    standAt(mouse->x, kY);
    EXPECT_NE(offered(), mouse) << "used once";
  }
}

TEST_F(MechMouseTest, TheFirstMouseTurnsRedTheSecondSwitchesSkeleton) {
  give(MechMouseBase::kCheese);
  place(kKinds[0]);
  feed();
  ms(3100);
  auto picture = std::static_pointer_cast<MechMouse>(mouse)->picture;
  EXPECT_NEAR(picture->fill.g, MechMouse::kRed, 0.01f);
  EXPECT_NEAR(picture->fill.b, MechMouse::kRed, 0.01f);
  EXPECT_FLOAT_EQ(picture->fill.r, 1);

  place(kKinds[1]);
  auto m2 = std::static_pointer_cast<MechMouse2>(mouse);
  EXPECT_TRUE(m2->skeletonData.walk.skeleton->group->isVisible);
  EXPECT_FALSE(m2->skeletonData.mutated.skeleton->group->isVisible);
  give(MechMouseBase::kCheese);
  feed();
  // The skeleton changes at the press, long before the mutated hook is called.
  EXPECT_EQ(m2->currentSkeleton, "mutated");
  EXPECT_FALSE(m2->skeletonData.walk.skeleton->group->isVisible);
  EXPECT_EQ(m2->skeletonData.mutated.state->current(0)->name(), "Turbomysz_atak");
  m2->setAnimation("idle");
  EXPECT_EQ(m2->skeletonData.mutated.state->current(0)->name(), "Turbomysz_Idle");
  // A name the mouse does not know leaves the current skeleton in place.
  m2->setAnimation("dance");
  EXPECT_EQ(m2->currentSkeleton, "mutated");
  m2->setAnimation("walk");
  EXPECT_TRUE(m2->skeletonData.walk.skeleton->group->isVisible);
}

TEST_F(MechMouseTest, TheFirstMouseRunsAtItsTargetStoppingShortOnTheLeft) {
  struct Case {
    float target, end, facing;
  };
  // From 200, a target of 50 on the left ends at 100, 50 short, while 320 on the right is reached
  // exactly.
  for (Case c : {Case{50, 100, -1}, Case{320, 320, 1}}) {
    SCOPED_TRACE(c.target);
    place(kKinds[0]);
    // Without this the patrol would go on moving x during the attack.
    eng::transition().cancel(mouse);
    mouse->attack(c.target);
    // An attack takes on the grown size at once, even though this mouse was not fed.
    EXPECT_FLOAT_EQ(mouse->xScale, c.facing * MechMouse::kGrowth * kScale);
    // The run takes 10 ms a unit: 1000 ms to the left and 1200 to the right, with 50 to spare.
    ms(std::abs(c.end - kX) * 10 + 50);
    EXPECT_NEAR(mouse->x, c.end, 0.01f);
    EXPECT_EQ(hooks, (std::vector<std::string>{"attack"}));
  }
  place(kKinds[1]);
  mouse->attack(50);
  EXPECT_EQ(hooks, (std::vector<std::string>{"attack"})) << "the second mouse answers at once";
}

TEST_F(MechMouseTest, HomeItWalksToTheHoleRisesShrinksAndFades) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    place(k);
    ms(300);
    mouse->goHome();
    EXPECT_FLOAT_EQ(mouse->xScale, kScale);
    const float homeX = eng::display().centerX() + MechMouseBase::kHomeOffsetX;
    // The walk home also takes 10 ms a unit; it must end without the hook, which belongs to the
    // rise that follows.
    ms(std::abs(homeX - mouse->x) * 10 + 20);
    EXPECT_NEAR(mouse->x, homeX, 0.01f);
    EXPECT_TRUE(hooks.empty());
    ms(720);
    EXPECT_EQ(hooks, (std::vector<std::string>{"home"}));
    EXPECT_NEAR(mouse->y, kY - 40, 0.5f);
    // 0.8 of 0.5, so 0.4 at the end of the rise.
    EXPECT_NEAR(mouse->xScale, 0.8f * kScale, 0.01f);
    // The first mouse fades its picture, the second the whole object.
    auto faded = std::string(k.name) == "mechMouse" ? eng::DisplayPtr(std::static_pointer_cast<MechMouse>(mouse)->picture)
                                                    : eng::DisplayPtr(mouse);
    EXPECT_NEAR(faded->alpha, 0, 0.01f);
  }
}

TEST_F(MechMouseTest, ItRunsAwayOffTheScene) {
  place(kKinds[0]);
  ms(200);
  eng::transition().cancel(mouse);
  const float x = mouse->x, facing = mouse->xScale;
  mouse->goLeft2();
  EXPECT_FLOAT_EQ(mouse->xScale, -facing);
  ms(760);
  EXPECT_NEAR(mouse->x, x - 75, 3);
  // 1500 further left than the 75 covered before, 1575 in all.
  ms(9100);
  EXPECT_NEAR(mouse->x, x - 1575, 0.5f);
}

TEST_F(MechMouseTest, AMouseRemovedWhileItMutatesCallsNoHook) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    give(MechMouseBase::kCheese);
    place(k);
    feed();
    ms(1000);
    mouse->removeSelf();
    // Runs to 4000 ms after the press, well past the 3100 by which a mouse left in place has
    // reported its mutation.
    ms(3000);
    EXPECT_TRUE(hooks.empty());
  }
}

}  // namespace
