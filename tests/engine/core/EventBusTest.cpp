/*
 * Checks the engine core: event dispatch, error handling, the frame clock, phase order, letterbox
 * scaling and the order in which services are destroyed. Several handlers append to a local list
 * or string, so a test proves order by comparing the whole record. Frames advance when a test
 * calls step, advanceFrames or advanceMs, which makes the times repeatable.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"

using namespace eng;

TEST(EventBus, OrderReentrancyAndRemovalDuringDispatch) {
  Engine e;
  EventBus bus;
  std::vector<int> calls;
  // The first listener captures this by reference; the real id is filled in below, before the
  // dispatch.
  EventBus::Id second = 0;
  bus.add("ping", [&](Event&) {
    calls.push_back(1);
    bus.remove(second);  // removed before its turn: not called
    bus.add("ping", [&](Event&) { calls.push_back(9); return false; });  // not in this dispatch
    return false;
  });
  second = bus.add("ping", [&](Event&) { calls.push_back(2); return false; });
  bus.add("ping", [&](Event& ev) {
    calls.push_back(3);
    if (ev.get<int>("depth") == 0) {
      Event inner;
      inner.name = "ping";
      inner.set("depth", 1);
      bus.dispatch(inner);
    }
    // True does not end the round, since the late listener still runs after this one in the inner
    // dispatch; it is what dispatch returns.
    return true;
  });
  Event ev;
  ev.name = "ping";
  ev.set("depth", 0);
  EXPECT_TRUE(bus.dispatch(ev));
  // outer 1, outer 3 dispatches the inner round: 1, 3 and the listener added by outer 1
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 1, 3, 9}));
}

TEST(EventBus, OwnedListenerStopsWhenOwnerRemoved) {
  Engine e;
  EventBus bus;
  auto g = make<Group>(nullptr);
  int n = 0;
  bus.add("tick", [&](Event&) { ++n; return false; }, g);
  bus.dispatch("tick");
  g->removeSelf();
  bus.dispatch("tick");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(bus.count("tick"), 0u);
}

TEST(ErrorBoundary, HandlerEndsOnlyTheFailingCallback) {
  Engine e;
  int after = 0;
  e.runtime().add("x", [](Event&) -> bool { throw std::runtime_error("boom"); });
  e.runtime().add("x", [&](Event&) { ++after; return false; });
  // With no handler set the exception leaves dispatch and skips the second listener, so the final
  // count of 1 comes from the later dispatch.
  EXPECT_THROW(e.runtime().dispatch("x"), std::runtime_error);
  std::string seen;
  e.errors().setHandler([&](const std::string&, const std::string& msg) { seen = msg; return true; });
  e.runtime().dispatch("x");
  EXPECT_EQ(seen, "boom");
  EXPECT_EQ(after, 1);
}

TEST(Clock, FixedStepIsDeterministic) {
  Engine e;
  std::vector<double> stamps;
  e.runtime().add("enterFrame", [&](Event& ev) { stamps.push_back(ev.time); return false; });
  e.advanceFrames(3);
  ASSERT_EQ(stamps.size(), 3u);
  EXPECT_NEAR(stamps[0], 1000.0 / 60, 1e-9);
  EXPECT_NEAR(stamps[2], 3000.0 / 60, 1e-9);
  // At 1000 / 60 ms a frame, 100 ms takes 6 more steps, 9 in all.
  e.advanceMs(100);
  EXPECT_GE(e.now(), 3000.0 / 60 + 100 - 1e-6);
  EXPECT_EQ(e.frameCount(), 3 + 6);
}

TEST(Clock, PhaseOrder) {
  Engine e;
  std::string order;
  e.addFrameHook(Phase::Render, [&] { order += "R"; });
  e.addFrameHook(Phase::Timers, [&] { order += "T"; });
  e.addFrameHook(Phase::Input, [&] { order += "I"; });
  e.runtime().add("enterFrame", [&](Event&) { order += "F"; return false; });
  e.addFrameHook(Phase::Tweens, [&] { order += "W"; });
  e.step();
  EXPECT_EQ(order, "ITFWR");
}

// Within a phase the engine's steps keep their fixed order whichever service was made first.
TEST(Clock, StepsOfOnePhaseRunInTheirFixedOrder) {
  Engine e;
  std::string order;
  e.addFrameHook(Phase::Tweens, [&] { order += "s"; }, FrameOrder::kSceneTransition);
  e.addFrameHook(Phase::Tweens, [&] { order += "t"; }, FrameOrder::kTweens);
  e.addFrameHook(Phase::Tweens, [&] { order += "u"; }, FrameOrder::kTweens);
  e.addFrameHook(Phase::Timers, [&] { order += "a"; }, FrameOrder::kSocial);
  e.addFrameHook(Phase::Timers, [&] { order += "b"; }, FrameOrder::kTimers);
  e.step();
  // Timers come before tweens as phases; b and a then follow their order values, t and u tie and
  // keep the order added, and s has the later value.
  EXPECT_EQ(order, "batus") << "by order, then in the order added";
}

TEST(ContentMetrics, LetterBox) {
  // The smaller of 1920 / 480 = 4 and 1080 / 320 = 3.375 is the scale. The width then shows about
  // 568.9 units, so the origin lies near -44.4.
  auto m = ContentMetrics::letterBox(480, 320, 1920, 1080);
  EXPECT_FLOAT_EQ(m.scale, 1080.f / 320);
  EXPECT_NEAR(m.actualContentWidth, 1920 / (1080.f / 320), 1e-3);
  EXPECT_NEAR(m.screenOriginX, (480 - m.actualContentWidth) / 2, 1e-3);
  EXPECT_FLOAT_EQ(m.screenOriginY, 0);
  EXPECT_NEAR(m.pixelAspect(), 16.f / 9, 1e-4);
}

namespace {
struct Older {
  explicit Older(Engine&) {}
  int uses = 0;
};
struct Newer {
  Engine& e;
  // Asking for Older here makes it the earlier of the two, so it has to outlive this object.
  explicit Newer(Engine& en) : e(en) { e.service<Older>(); }
  ~Newer() { e.service<Older>().uses++; }  // must still find the older service alive
};
}  // namespace

TEST(Services, DestroyedNewestFirstWhileOlderOnesAreStillThere) {
  auto e = std::make_unique<Engine>();
  e->service<Newer>();
  Older* older = &e->service<Older>();
  e.reset();  // ASan would flag a use after free in ~Newer
  (void)older;
  SUCCEED();
}
