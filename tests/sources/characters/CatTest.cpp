// Both cats: idle, walk and jump switching, the walk to a point, the fixed animation steps, and
// pause; the second cat's two skeletons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Files.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/characters/cat/Cat.h"
#include "sources/characters/cat2/Cat2.h"
#include "sources/other/SkeletonEffects/Controller.h"

using namespace tiptoe;

namespace {

// Loads the cats from the test data folder and keeps each log line in `lines`, so a test can count
// the messages a cat writes. The folder is set after the base SetUp and before a test creates its
// first cat.
class Cats : public game_test::EngineFixture {
 protected:
  Cats() : EngineFixture("cat") {}
  void SetUp() override {
    EngineFixture::SetUp();
    catFiles().folder = std::string(TIPTOE_TEST_DATA) + "/data/cat/";
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The sink's lambda holds `this`, so it has to go before the fixture does, or a later log line
    // would write into a dead vector.
    eng::removeLogSink(sink);
    EngineFixture::TearDown();
  }
  static std::string playing(const eng::AnimationState& s) { return s.current(0)->name(); }
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(Cats, TheCatIdlesAndSwitchesBetweenWalkAndJump) {
  auto parent = eng::newGroup(nullptr);
  auto cat = Cat::create(parent, 300, 200, 0.5f);
  EXPECT_EQ(cat->parent(), parent.get());
  EXPECT_EQ(cat->objectName, "cat");
  EXPECT_TRUE(SkeletonEffects::highlightOf(*cat->skeleton)) << "the cat can glow as a usable item";
  // The rows are one running sequence on the same cat, not separate cases: each call starts from
  // what the row before left. "start" matches no branch below, so its row checks the cat as
  // created.
  struct Step {
    const char* call;
    const char* plays;
    bool loops;
  } steps[] = {
      {"start", "idle", true}, {"run", "walk", true},      {"stop", "jump", false},
      {"stopAuto", "idle", true}, {"goTo", "walk", true}, {"stopAuto", "idle", true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.call);
    std::string call = s.call;
    if (call == "run") cat->run();
    if (call == "stop") cat->stop();
    if (call == "stopAuto") cat->stopAuto();
    // No frame is stepped inside the loop, so this walk never gets under way and its callback
    // stays silent. That is also why x is still 300 at the end.
    if (call == "goTo") cat->goTo(100, [] {});
    EXPECT_EQ(playing(*cat->state), s.plays);
    EXPECT_EQ(cat->state->current(0)->loop, s.loops);
  }
  EXPECT_FALSE(cat->autoMove) << "stopAuto drops the walk";
  EXPECT_FLOAT_EQ(cat->x, 300) << "run does not move the cat";
}

TEST_F(Cats, AWalkToAPointFacesTheWayAndCallsBackOnceOnArrival) {
  struct Case {
    const char* name;
    float to;
    float xScale;
  } cases[] = {{"to the left, unmirrored", 250, 1}, {"to the right, mirrored", 350, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cat = Cat::create(nullptr, 300, 200);
    int arrived = 0;
    cat->goTo(c.to, [&] { ++arrived; });
    EXPECT_FLOAT_EQ(cat->xScale, c.xScale);
    ms(400);  // 50 units at 100 a second take 0.5 s
    EXPECT_EQ(arrived, 0);
    // After 0.4 s of the 0.5 s walk the cat has covered four fifths of the way: 260 going left,
    // 340 going right. The slack of 2.5 allows for a frame more or less, as one frame's walk is
    // about 1.7 units.
    EXPECT_NEAR(cat->x, 300 + (c.to - 300) * 0.8f, 2.5f);
    ms(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(playing(*cat->state), "idle");
    // Takes the resting place as it is rather than the exact target; what counts is that another
    // half second neither moves the cat nor calls back again.
    float stoppedAt = cat->x;
    ms(500);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(cat->x, stoppedAt);
    cat->removeSelf();
  }
}

TEST_F(Cats, ACatSentWhereItStandsStopsOnTheNextFrame) {
  auto cat = Cat::create(nullptr, 300, 200);
  // Lets some frames run first, so the single step below is an ordinary frame and not the one that
  // only takes the time.
  ms(100);
  int arrived = 0;
  cat->goTo(300, [&] { ++arrived; });
  engine->step();
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(cat->x, 300, 2);
}

TEST_F(Cats, TheArrivalCallbackMaySendTheCatOnAgain) {
  auto cat = Cat::create(nullptr, 300, 200);
  std::vector<int> legs;
  // The second `goTo` is made from inside the first one's callback. A cat that cleared its
  // callback or `autoMove` after calling back, instead of before, would wipe out the new leg and
  // `legs` would stay at {1}. The legs are 10 and 20 units, about 0.3 s in all, so one second is
  // ample.
  cat->goTo(290, [&] {
    legs.push_back(1);
    cat->goTo(310, [&] { legs.push_back(2); });
  });
  ms(1000);
  EXPECT_EQ(legs, (std::vector<int>{1, 2}));
  EXPECT_FALSE(cat->autoMove);
}

TEST_F(Cats, TheSkeletonStepsAtMostOnceAFrameByAFixedStep) {
  auto cat = Cat::create(nullptr, 300, 200);
  engine->step();  // the first frame only takes the time
  float before = cat->state->current(0)->trackTime;
  for (int i = 0; i < 60; ++i) engine->step();  // one second at 60 frames
  float played = cat->state->current(0)->trackTime - before;
  // Steps of 25 ms, at most one a frame: 40 in a second at 60 frames.
  EXPECT_NEAR(played, 1.0f, 0.03f);
  // At 20 frames a second a frame holds two steps' time but runs one: the cat falls behind and
  // keeps the rest for later.
  float left = cat->deltaToRender;
  // Calls the frame handler directly with a time 50 ms after the last one, in place of a slow
  // frame. Each call brings 0.05 s and plays one 0.025 s step, so two calls play 0.05 s and leave
  // 0.05 s more in `deltaToRender`.
  cat->enterFrame(*cat->lastTime + 50);
  cat->enterFrame(*cat->lastTime + 50);
  EXPECT_NEAR(cat->state->current(0)->trackTime - before - played, 2 * Cat::kStep, 1e-4);
  EXPECT_NEAR(cat->deltaToRender, left + 0.05f, 1e-4);
}

TEST_F(Cats, WhilePausedTheCatNeitherAnimatesNorWalksAndGoesOnWithoutAJump) {
  auto cat = Cat::create(nullptr, 300, 200);
  // 300 units at 100 a second take 3 s, so the cat is still walking when the pause comes.
  cat->goTo(0, [] {});
  ms(100);
  eng::runtime().dispatch("pause");
  float x = cat->x, t = cat->state->current(0)->trackTime;
  ms(1000);
  EXPECT_FLOAT_EQ(cat->x, x);
  EXPECT_FLOAT_EQ(cat->state->current(0)->trackTime, t);
  eng::runtime().dispatch("resume");
  engine->step();
  // Had the paused second been made up, the cat would have jumped about 100 units here instead of
  // walking 1.67.
  EXPECT_NEAR(x - cat->x, 100.0f / 60, 0.1f) << "one frame's walk after the pause";
}

TEST_F(Cats, RemovingTheCatStopsItsListenersAndTweens) {
  auto parent = eng::newGroup(nullptr);
  auto cat = Cat::create(parent, 300, 200);
  int arrived = 0;
  cat->goTo(0, [&] { ++arrived; });
  auto tween = eng::transition().to(cat, eng::TweenOptions::over(1000).set(eng::TweenProp::y, 0));
  ms(100);
  // Removes the parent, not the cat, so the cat has to clean up when it goes along with its group.
  // The local pointer keeps the object alive, and a listener or tween left behind would still show
  // in x or in `finished`.
  parent->removeSelf();
  float x = cat->x;
  // Longer than both the 3 s walk and the 1 s tween, so either would have run to its end by now.
  ms(4000);
  EXPECT_FLOAT_EQ(cat->x, x);
  EXPECT_EQ(arrived, 0);
  EXPECT_TRUE(tween.finished());
}

TEST_F(Cats, VariantTwoSitsItsSkeletonAside) {
  // The last argument picks the variant; the one before it is the scale.
  auto one = Cat::create(nullptr, 0, 0, 1, 1);
  auto two = Cat::create(nullptr, 0, 0, 1, 2);
  EXPECT_FLOAT_EQ(one->skeleton->group->x, 0);
  EXPECT_FLOAT_EQ(two->skeleton->group->x, -31);
}

// ------------------------------------------------------------------ the second cat

TEST_F(Cats, TheSecondCatShowsOnlyTheSkeletonInUse) {
  auto cat = Cat2::create(nullptr, 300, 200, 0.5f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "catCreate"), 1);
  EXPECT_FLOAT_EQ(cat->skeleton->group->x, -31);
  EXPECT_FLOAT_EQ(cat->attackSkeleton->group->x, 5);
  EXPECT_FLOAT_EQ(cat->attackSkeleton->group->y, 10);
  EXPECT_TRUE(SkeletonEffects::highlightOf(*cat->skeleton));
  // Again one running sequence on a single cat. The hidden skeleton keeps the animation it was
  // last given: "sneakTo" leaves "walk" on the idle skeleton, and "stopAuto" leaves "Skok_K" on
  // the attack skeleton. Visibility therefore has to be checked apart from the animation names.
  struct Step {
    const char* call;
    bool attackShows;
    const char* idlePlays;
    const char* attackPlays;
  } steps[] = {
      {"start", false, "idle", "Skradanie_K"},
      {"run", false, "walk", "Skradanie_K"},
      {"sneakTo", true, "walk", "Skradanie_K"},
      {"stop", true, "walk", "Skok_K"},
      {"stopAuto", false, "idle", "Skok_K"},
      {"goTo", false, "walk", "Skok_K"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.call);
    std::string call = s.call;
    if (call == "run") cat->run();
    if (call == "sneakTo") cat->sneakTo(250, [] {});
    if (call == "stop") cat->stop();
    if (call == "stopAuto") cat->stopAuto();
    if (call == "goTo") cat->goTo(250, [] {});
    EXPECT_EQ(cat->attackSkeleton->group->isVisible, s.attackShows);
    EXPECT_EQ(cat->skeleton->group->isVisible, !s.attackShows);
    EXPECT_EQ(playing(*cat->state), s.idlePlays);
    EXPECT_EQ(playing(*cat->attackState), s.attackPlays);
  }
}

TEST_F(Cats, TheSecondCatSneaksAtHalfSpeedAndIdlesOnArrival) {
  auto cat = Cat2::create(nullptr, 300, 200);
  int arrived = 0;
  cat->sneakTo(250, [&] { ++arrived; });
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "cat:sneakY x = 250"), 1);
  float attackBefore = cat->attackState->current(0)->trackTime;
  float idleBefore = cat->state->current(0)->trackTime;
  ms(500);
  // Sneaking goes at 50 units a second, so half a second covers 25 of the 50 units. The 600 ms
  // further down bring the total to 1.1 s, just past the arrival at 1 s.
  EXPECT_NEAR(cat->x, 275, 2);
  EXPECT_GT(cat->attackState->current(0)->trackTime, attackBefore);
  EXPECT_FLOAT_EQ(cat->state->current(0)->trackTime, idleBefore) << "only the skeleton in use steps";
  ms(600);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(cat->animationState, "idle");
  EXPECT_TRUE(cat->skeleton->group->isVisible);
}

TEST_F(Cats, AskingTheSecondCatForWhatItPlaysChangesNothing) {
  auto cat = Cat2::create(nullptr, 300, 200);
  cat->run();
  ms(300);
  // Keeps the track entry itself, since setting "walk" again would make a new entry with the same
  // name. Comparing names could not tell a restart from a call that changed nothing.
  auto entry = cat->state->current(0);
  cat->run();
  EXPECT_EQ(cat->state->current(0), entry) << "the walk is not restarted";
  cat->stop();
  ms(100);
  auto pounce = cat->attackState->current(0);
  // The pounce blends in over half a second from what the attack skeleton played before.
  EXPECT_FLOAT_EQ(pounce->mixDuration, 0.5f);
  cat->stop();
  EXPECT_EQ(cat->attackState->current(0), pounce);
}

// Once the build makes the cats' skeletons, both cats load them and play every animation
// they ask for.
TEST_F(Cats, TheBuiltSkeletonsCarryEveryAnimationTheCatsPlay) {
  if (!eng::files().exists("images/cat/quillmere-kotek.json")) GTEST_SKIP() << "the cat's skeleton is not built yet";
  catFiles().folder = "images/cat/";
  const auto& m = eng::display();
  auto room = eng::newGroup(nullptr);
  auto wall = eng::newRect(room, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  wall->setFillColor(0.9f, 0.85f, 0.75f);
  auto cat = Cat::create(room, m.centerX(), m.centerY() + 40, 0.112f);
  ms(500);
  // With TIPTOE_SCREENSHOT_DIR set, the idling cat is written there as cat.png to be looked at.
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/cat.png");
  EXPECT_FALSE(cat->contentBounds().empty());
  EXPECT_LE(cat->contentBounds().yMax, cat->y + 8) << "the cat stands on its point";
  // Member pointers let one loop make the three calls; `get()` is there because a shared pointer
  // has no `->*` operator.
  for (auto call : {&Cat::run, &Cat::stop, &Cat::stopAuto}) EXPECT_NO_THROW((cat.get()->*call)());
  // A skip returns from the test body, so without the attack skeleton the second cat is never
  // created, while the first cat's checks have already run.
  if (!eng::files().exists("images/cat/Kot.json")) GTEST_SKIP() << "the attack skeleton is not built yet";
  auto cat2 = Cat2::create(nullptr, 0, 0, 0.112f);
  EXPECT_NO_THROW(cat2->sneakTo(-50, [] {}));
  EXPECT_NO_THROW(cat2->stop());
  ms(500);
  EXPECT_NO_THROW(cat2->stopAuto());
}
