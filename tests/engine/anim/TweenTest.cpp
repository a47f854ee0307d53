/*
 * Checks tweens, which carry properties of a display object from their present value to a given
 * one, or back from it, over a set time. A test fills a TweenOptions, hands it with a target to
 * transition(), then advances the engine by frames of 1000/60 ms; each frame of a running tween
 * moves the values and the last one calls onComplete. TweenFixture supplies the engine, one target
 * and a count of completions shared by the tweens made with counted(). Tweens can be stopped or
 * held by handle, target, tag or all together, and they end without onComplete when their target
 * or owner goes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "anim/Tween.h"

using namespace eng;

namespace {

// A target with a settable size and distortable corners, like a picture.
struct Quad : DisplayObject {
  float w = 10, h = 20;
  float corners[4][2] = {};
  // The address handed out here is what a tween of the width writes through; a target without such
  // a field, like a Group, has that property skipped.
  float* widthField() override { return &w; }
  float* heightField() override { return &h; }
  float* quadCorner(int i, int axis) override { return &corners[i][axis]; }
};

// Options for a single property. The default 500 ms is 30 frames.
TweenOptions opts(TweenProp p, double v, double time = 500) {
  TweenOptions o;
  o.time = time;
  o.set(p, v);
  return o;
}

struct TweenFixture : ::testing::Test {
  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // target and outlives it.
  Engine engine;
  GroupPtr obj = make<Group>(nullptr);
  int completed = 0;
  TweenOptions counted(TweenProp p, double v, double time = 500) {
    auto o = opts(p, v, time);
    // Captures the fixture, so completions of different tweens in one test add up in the same
    // counter.
    o.onComplete = [this](const DisplayPtr&) { ++completed; };
    return o;
  }
};

}  // namespace

TEST_F(TweenFixture, MovesAlongTheCurveAndEndsOnTime) {
  DisplayPtr seen;
  auto o = opts(TweenProp::x, 100);
  o.onComplete = [&](const DisplayPtr& t) { seen = t; ++completed; };
  transition().to(obj, o);
  engine.advanceFrames(15);  // 250 ms
  // No easing is set, which means linear: half of the 500 ms gives half of 100.
  EXPECT_NEAR(obj->x, 50, 1e-3);
  engine.advanceFrames(14);
  EXPECT_EQ(completed, 0);
  engine.advanceFrames(1);  // 500 ms
  EXPECT_FLOAT_EQ(obj->x, 100);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(seen, obj);
  engine.advanceFrames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(transition().active(), 0u);
}

TEST_F(TweenFixture, FinalValueIsTheCurvesOwnEnd) {
  // A curve that goes out and comes back: the tween ends where it started.
  auto o = opts(TweenProp::y, 100);
  o.easing = [](double t, double d, double b, double c) {
    double p = t / d;
    // The change c is 93, from 7 to 100. At p = 0.5 the factor 4 * 0.5 * 0.5 is 1 and y is 100; at
    // p = 1 it is 0, so y is back at 7.
    return b + c * 4 * p * (1 - p);
  };
  obj->y = 7;
  transition().to(obj, o);
  engine.advanceFrames(15);
  EXPECT_NEAR(obj->y, 100, 1e-3);
  engine.advanceFrames(15);
  EXPECT_FLOAT_EQ(obj->y, 7);
}

TEST_F(TweenFixture, ZeroTimeTweenLandsOnTheCurvesEndNextFrame) {
  auto o = counted(TweenProp::alpha, 0, 0);
  // With a time of 0 the quotient t / d would be 0 / 0; the tween has to give the curve's value at
  // its end, where sin(9 pi) is 0, and so leave alpha at 1, not at the target 0.
  o.easing = [](double t, double d, double b, double c) { return b + c * std::sin(9 * std::numbers::pi * t / d); };
  transition().to(obj, o);
  engine.step();
  EXPECT_NEAR(obj->alpha, 1, 1e-6);  // the curve ends at its start
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DeltaIsRelativeToTheValueWhenTheDelayEnds) {
  obj->x = 10;
  auto o = opts(TweenProp::x, 30, 300);
  o.delta = true;
  o.delay = 200;
  transition().to(obj, o);
  engine.advanceFrames(6);  // 100 ms: still waiting
  EXPECT_FLOAT_EQ(obj->x, 10);
  obj->x = 100;  // moved during the delay
  engine.advanceMs(500);
  // 100 plus 30. Had the start been read when the tween was made, it would end at 40.
  EXPECT_FLOAT_EQ(obj->x, 130);
}

TEST_F(TweenFixture, FromTweenJumpsToTheGivenValuesAndReturns) {
  obj->x = 100;
  obj->alpha = 0.5f;
  auto o = opts(TweenProp::x, 0);
  o.set(TweenProp::alpha, 0);
  transition().from(obj, o);
  // The jump happens in the call to from, before any frame has run.
  EXPECT_FLOAT_EQ(obj->x, 0);
  EXPECT_FLOAT_EQ(obj->alpha, 0);
  engine.advanceMs(500);
  EXPECT_FLOAT_EQ(obj->x, 100);
  EXPECT_FLOAT_EQ(obj->alpha, 0.5f);
}

TEST_F(TweenFixture, TweensEveryKindOfProperty) {
  auto q = make<Quad>(nullptr);
  TweenOptions o;
  o.time = 100;
  o.set(TweenProp::fillG, 0.25).set(TweenProp::width, 40).set(TweenProp::height, 5);
  // The first number of cornerProp picks the corner and the second the axis, so only corners[2][1]
  // may change.
  o.set(cornerProp(2, 1), -8).set(TweenProp::rotation, 90).set(TweenProp::xScale, 2);
  transition().to(q, o);
  // A group has no size: the property is skipped, the rest still runs.
  auto g = opts(TweenProp::width, 40, 100);
  g.set(TweenProp::yScale, 3);
  transition().to(obj, g);
  engine.advanceMs(100);
  EXPECT_FLOAT_EQ(q->fill.g, 0.25f);
  EXPECT_FLOAT_EQ(q->w, 40);
  EXPECT_FLOAT_EQ(q->h, 5);
  EXPECT_FLOAT_EQ(q->corners[2][1], -8);
  EXPECT_FLOAT_EQ(q->corners[2][0], 0);
  EXPECT_FLOAT_EQ(q->rotation, 90);
  EXPECT_FLOAT_EQ(q->xScale, 2);
  EXPECT_FLOAT_EQ(obj->yScale, 3);
}

// A flash: the brightness effect's amount up and back down, the effect left as chosen.
TEST_F(TweenFixture, TweensTheFillEffectsAmount) {
  auto q = make<Quad>(nullptr);
  q->material.effect = FillEffect::Brightness;
  transition().to(q, opts(TweenProp::effectAmount, 0.4, 200));
  engine.advanceMs(100);
  EXPECT_NEAR(q->material.effectAmount, 0.2f, 0.01f);
  engine.advanceMs(100);
  EXPECT_FLOAT_EQ(q->material.effectAmount, 0.4f);
  transition().to(q, opts(TweenProp::effectAmount, 0, 200));
  engine.advanceMs(250);
  EXPECT_FLOAT_EQ(q->material.effectAmount, 0);
  EXPECT_EQ(q->material.effect, FillEffect::Brightness);
  EXPECT_DOUBLE_EQ(TweenService::read(*q, TweenProp::effectAmount), 0);
}

TEST_F(TweenFixture, CancelledTweenStopsWhereItIsWithoutOnComplete) {
  struct Case {
    const char* how;
    // The handle arrives const, so the first case cancels through a copy: copies of a handle stand
    // for the same tween.
    std::function<void(const Tween&, const GroupPtr&)> cancel;
  };
  const Case cases[] = {
      {"handle", [](const Tween& t, const GroupPtr&) { Tween(t).cancel(); }},
      {"service handle", [](const Tween& t, const GroupPtr&) { transition().cancel(t); }},
      {"target", [](const Tween&, const GroupPtr& g) { transition().cancel(g); }},
      {"tag", [](const Tween&, const GroupPtr&) { transition().cancelTag("walk"); }},
      {"all", [](const Tween&, const GroupPtr&) { transition().cancelAll(); }},
  };
  for (const auto& c : cases) {
    completed = 0;
    obj->x = 0;
    auto o = counted(TweenProp::x, 100);
    o.tag = "walk";
    Tween t = transition().to(obj, o);
    engine.advanceFrames(15);
    c.cancel(t, obj);
    float at = obj->x;
    // Long past the 250 ms that were left, so a tween still alive would have reached 100 and
    // completed.
    engine.advanceMs(600);
    EXPECT_EQ(completed, 0) << c.how;
    EXPECT_FLOAT_EQ(obj->x, at) << c.how;
    EXPECT_TRUE(t.finished()) << c.how;
    EXPECT_EQ(transition().active(), 0u) << c.how;
  }
}

TEST_F(TweenFixture, CancelByTargetOrTagLeavesOtherTweensRunning) {
  auto other = make<Group>(nullptr);
  auto o = counted(TweenProp::x, 100);
  o.tag = "a";
  transition().to(obj, o);
  transition().to(other, counted(TweenProp::x, 100));
  // No tween has the tag b, so this stops nothing; the next line stops only the tween on other. Of
  // the two counted tweens one completes.
  transition().cancelTag("b");
  transition().cancel(other);
  engine.advanceMs(500);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(obj->x, 100);
}

TEST_F(TweenFixture, PauseFreezesAndResumeContinuesTheRemainingTime) {
  struct Case {
    const char* how;
    std::function<void(const Tween&, const GroupPtr&, bool)> set;
  };
  const Case cases[] = {
      {"handle", [](const Tween& t, const GroupPtr&, bool on) { on ? Tween(t).pause() : Tween(t).resume(); }},
      {"target", [](const Tween&, const GroupPtr& g, bool on) { on ? transition().pause(g) : transition().resume(g); }},
      {"tag", [](const Tween&, const GroupPtr&, bool on) { on ? transition().pauseTag("t") : transition().resumeTag("t"); }},
      {"all", [](const Tween&, const GroupPtr&, bool on) { on ? transition().pauseAll() : transition().resumeAll(); }},
  };
  for (const auto& c : cases) {
    completed = 0;
    obj->x = 0;
    auto o = counted(TweenProp::x, 100);
    o.tag = "t";
    Tween t = transition().to(obj, o);
    engine.advanceFrames(12);  // 200 ms: x 40
    c.set(t, obj, true);
    EXPECT_TRUE(t.paused()) << c.how;
    // Much longer than the whole tween, yet x stays at 40 and the 300 ms still to go are kept.
    engine.advanceMs(1000);
    EXPECT_NEAR(obj->x, 40, 1e-3) << c.how;
    c.set(t, obj, false);
    engine.advanceFrames(17);
    EXPECT_EQ(completed, 0) << c.how;
    engine.advanceFrames(1);  // 300 ms after resuming
    EXPECT_EQ(completed, 1) << c.how;
    EXPECT_FLOAT_EQ(obj->x, 100) << c.how;
  }
}

TEST_F(TweenFixture, PauseAllLeavesTweensStartedAfterwardsRunning) {
  auto panel = make<Group>(nullptr);
  transition().to(obj, counted(TweenProp::x, 100));
  engine.advanceFrames(6);
  // Pauses what is running now, at x 20 after 100 ms, and sets no lasting state: the tween made on
  // panel below runs and completes.
  transition().pauseAll();
  float frozen = obj->x;
  transition().to(panel, counted(TweenProp::alpha, 0, 200));
  engine.advanceMs(300);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(panel->alpha, 0);
  EXPECT_FLOAT_EQ(obj->x, frozen);
  transition().resumeAll();
  // 400 of its 500 ms were left at the pause, so this is enough to finish.
  engine.advanceMs(500);
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(obj->x, 100);
}

TEST_F(TweenFixture, TweenStopsByItselfWhenItsTargetGoes) {
  // Removed from the display.
  transition().to(obj, counted(TweenProp::x, 100));
  engine.advanceFrames(6);
  obj->removeSelf();
  float at = obj->x;
  engine.advanceMs(600);
  EXPECT_FLOAT_EQ(obj->x, at);
  // Freed: the tween held only a weak reference.
  auto loose = std::make_shared<Group>();
  std::weak_ptr<Group> watch = loose;
  transition().to(loose, counted(TweenProp::y, 100));
  engine.step();
  loose.reset();
  // A running tween does not keep its target alive: dropping the last outside pointer frees it.
  EXPECT_TRUE(watch.expired());
  engine.advanceMs(600);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(transition().active(), 0u);
  // A tween asked for a removed object never starts.
  EXPECT_TRUE(transition().to(obj, counted(TweenProp::x, 0)).finished());
}

TEST_F(TweenFixture, OnCompleteMayRemoveItsTargetOrChainAnotherTween) {
  auto chained = make<Group>(nullptr);
  auto first = opts(TweenProp::x, 100, 100);
  // The new tween is made inside the frame that ends the first; x must still be 100 after that
  // frame and reach 0 only 100 ms later.
  first.onComplete = [](const DisplayPtr& t) { transition().to(t, opts(TweenProp::x, 0, 100)); };
  transition().to(chained, first);

  auto doomed = opts(TweenProp::alpha, 0, 100);
  doomed.onComplete = [](const DisplayPtr& t) { t->removeSelf(); };
  transition().to(obj, doomed);
  // A second tween on the same object, due in the same frame, must not touch it afterwards.
  transition().to(obj, counted(TweenProp::y, 50, 100));

  engine.advanceMs(100);
  EXPECT_TRUE(obj->removed());
  // The tween started first ends first and removes obj, so the second neither brings y to 50 nor
  // completes.
  EXPECT_EQ(completed, 0);
  EXPECT_LT(obj->y, 50);
  EXPECT_FLOAT_EQ(chained->x, 100);
  engine.advanceMs(100);
  EXPECT_FLOAT_EQ(chained->x, 0);
  EXPECT_EQ(transition().active(), 0u);
}

TEST_F(TweenFixture, ThrowingOnCompleteEndsOnlyItselfWhenTheBoundaryHandlesIt) {
  std::string reported;
  engine.errors().setHandler([&](const std::string& where, const std::string& msg) {
    reported = where + ": " + msg;
    return true;
  });
  auto bad = opts(TweenProp::x, 10, 100);
  bad.onComplete = [](const DisplayPtr&) { throw std::runtime_error("oops"); };
  transition().to(obj, bad);
  transition().to(obj, counted(TweenProp::y, 10, 100));
  engine.advanceMs(100);
  EXPECT_EQ(reported, "tween: oops");
  // The throw did not cut the frame short: the second tween, due at the same time, still
  // completed.
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, HandlesCompareByIdentity) {
  Tween a = transition().to(obj, opts(TweenProp::x, 1));
  Tween b = transition().to(obj, opts(TweenProp::x, 1));
  Tween a2 = a;
  EXPECT_EQ(a, a2);
  EXPECT_NE(a, b);
  EXPECT_FALSE(Tween().valid());
}

TEST_F(TweenFixture, TweenWithAnOwnerStopsWithoutOnCompleteWhenTheOwnerGoes) {
  auto scene = make<Group>(nullptr);
  auto owned = counted(TweenProp::x, 100);
  // The owner need not be the target: removing scene stops this tween while obj stays on the
  // display.
  owned.owner = scene;
  Tween t = transition().to(obj, owned);
  transition().to(obj, counted(TweenProp::y, 100));
  engine.advanceFrames(6);
  scene->removeSelf();
  float at = obj->x;
  engine.advanceMs(600);
  EXPECT_TRUE(t.finished());
  EXPECT_FLOAT_EQ(obj->x, at) << "the target stays where the tween left it";
  EXPECT_EQ(completed, 1) << "only the tween without an owner completed";
  // An owner already gone: the tween never starts.
  auto late = counted(TweenProp::x, 0);
  late.owner = scene;
  EXPECT_TRUE(transition().to(obj, late).finished());
}

// A wipe slides a mask that several groups share; a group without a mask is left alone.
TEST_F(TweenFixture, MaskPositionMovesForEveryGroupSharingTheMask) {
  auto mask = std::make_shared<Group::Mask>();
  mask->path = "images/mask.png";
  mask->x = 1240;
  mask->y = 160;
  auto other = make<Group>(nullptr);
  obj->mask = mask;
  other->mask = mask;
  auto bare = make<Group>(nullptr);
  auto o = counted(TweenProp::maskX, -1600, 1500);
  o.set(TweenProp::maskY, 0);
  transition().to(obj, o);
  transition().to(bare, opts(TweenProp::maskX, 50, 100));
  engine.advanceFrames(45);  // 750 ms: half way
  // The middle between 1240 and -1600 is -180.
  EXPECT_NEAR(mask->x, -180, 30);
  EXPECT_NEAR(other->mask->x, mask->x, 0);
  engine.advanceFrames(60);
  EXPECT_FLOAT_EQ(mask->x, -1600);
  EXPECT_FLOAT_EQ(mask->y, 0);
  // Only the tween on obj is counted; the one on bare has no onComplete.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(bare->mask);
  // Reading the mask position of a group without a mask gives 0 rather than failing.
  EXPECT_EQ(TweenService::read(*bare, TweenProp::maskX), 0);
}
