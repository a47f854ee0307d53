/*
 * Drives the scene composer through scene changes, preloads and removals, and checks the order of
 * the events the scenes get, the poses of their views on the way and which scenes stay loaded. The
 * fixture registers three scenes that write their events into one shared journal, so the order
 * across scenes can be compared as a list. Tests first enter a starting scene, which clears the
 * journal, then act and advance the engine's clock by hand. Some register a scene name again with
 * a hook that acts from inside an event; this has to happen before that scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "scene/SceneManager.h"

using namespace eng;

namespace {

using Journal = std::vector<std::string>;

// Writes every event it gets as "<scene> <event>[ <phase>]"; hooks let a test act inside one.
struct Recorder : Scene {
  // A reference, so all recorders write into the same list and events of different scenes keep
  // their order.
  Journal& journal;
  std::string label;
  std::function<void(SceneEvent&)> onEvent;
  Recorder(Journal& j, std::string l) : journal(j), label(std::move(l)) {}
  void note(SceneEvent& e) {
    // Written before the hook runs, so an event stays in the journal even if its hook throws, and
    // whatever the hook sets off comes after it. Events without a phase give "b create", those
    // with one "a hide will".
    journal.push_back(label + " " + e.name + (e.phase.empty() ? "" : " " + e.phase));
    if (onEvent) onEvent(e);
  }
  void create(SceneEvent& e) override { note(e); }
  void show(SceneEvent& e) override { note(e); }
  void hide(SceneEvent& e) override { note(e); }
  void destroy(SceneEvent& e) override { note(e); }
};

// Gives each test its own engine, journal and captured log, with the scenes "a", "b" and "c"
// registered but not yet built.
struct SceneFixture : ::testing::Test {
  Engine engine;
  Journal journal;
  Journal logs;
  int sink = 0;
  SceneFixture() {
    for (const char* n : {"a", "b", "c"}) {
      std::string name = n;
      // The name is captured by value because the factory runs long after the loop, and again each
      // time a removed scene is entered anew.
      composer().registerScene(name, [this, name] { return std::make_shared<Recorder>(journal, name); });
    }
    sink = addLogSink([this](const std::string& line) { logs.push_back(line); });
    setLogEcho(false);
  }
  ~SceneFixture() override {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
    removeLogSink(sink);
    setLogEcho(true);
  }
  // Only for scenes that are loaded: getScene gives null for others, and the result is
  // dereferenced. The cast holds because the factories here all make a Recorder.
  Recorder& rec(const std::string& name) { return static_cast<Recorder&>(*composer().getScene(name)); }
  // Enters a scene at once and forgets the events it took.
  void enter(const std::string& name) {
    // With time 0 the whole sequence, "did" events included, ends inside the call, so the clear
    // leaves nothing to arrive later.
    composer().gotoScene(name, {.effect = "", .time = 0});
    journal.clear();
  }
};

}  // namespace

TEST_F(SceneFixture, InstantGoToRunsTheWholeSequenceInsideTheCall) {
  enter("a");
  std::string currentAtCreate;
  composer().registerScene("b", [&] {
    auto r = std::make_shared<Recorder>(journal, "b");
    r->onEvent = [&](SceneEvent& e) {
      // The current name has already moved to "b" when it is created, although the hide events of
      // "a" are still to come.
      if (e.name == "create") currentAtCreate = composer().currentName();
      if (e.name == "show") {
        // Runs for both phases of show, so the params have to reach "will" as well as "did".
        EXPECT_EQ(e.get<std::string>("position"), "left");
      }
    };
    return r;
  });
  EXPECT_TRUE(composer().gotoScene("b", {.params = {{"position", std::string("left")}}, .time = 0}));
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did"}));
  EXPECT_EQ(currentAtCreate, "b");
  EXPECT_EQ(composer().currentName(), "b");
  EXPECT_EQ(composer().previousName(), "a");
  // The old scene is only hidden; it stays loaded, or rec("a") could not find it.
  EXPECT_FALSE(rec("a").view->isVisible);
  EXPECT_TRUE(rec("b").view->isVisible);
  EXPECT_EQ(rec("b").view->parent(), engine.stage().sceneLayer().get());
}

TEST_F(SceneFixture, EffectGoToSendsTheDidEventsWhenTheTransitionEnds) {
  enter("a");
  composer().gotoScene("b", {.effect = "crossFade", .time = 400});
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will"}));
  EXPECT_TRUE(composer().inTransition());
  // Frames are 1/60 s, so 400 ms is 24 frames: 12 reach the middle, 23 are still short of the end,
  // and the 24th sends the "did" events.
  engine.advanceFrames(12);  // 200 ms
  EXPECT_TRUE(rec("a").view->isVisible);
  EXPECT_NEAR(rec("a").view->alpha, 0.5, 1e-3);
  EXPECT_NEAR(rec("b").view->alpha, 0.5, 1e-3);
  engine.advanceFrames(11);
  EXPECT_EQ(journal.size(), 3u);
  engine.advanceFrames(1);  // 400 ms
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did"}));
  EXPECT_FALSE(composer().inTransition());
  EXPECT_FALSE(rec("a").view->isVisible);
  EXPECT_FLOAT_EQ(rec("a").view->alpha, 1);  // a hidden view is left in its rest pose
  EXPECT_FLOAT_EQ(rec("b").view->alpha, 1);
}

TEST_F(SceneFixture, EffectsPoseBothViewsOnTheWay) {
  // Content 480 x 320; poses a quarter of the way through a 400 ms transition.
  struct Pose {
    // When false, the other fields are not compared, as a hidden view's pose does not matter.
    bool visible;
    float x, y, scale, alpha;
  };
  struct Case {
    const char* effect;
    Pose out, in;
  };
  // A quarter of the way, a slide over 480 has moved 120, which puts the old view at -120 and the
  // new one at 480 - 120 = 360; vertically it is 80 of 320. "fade" and the zooms finish the old
  // view in the first half, so it is halfway through its change while the new one is still hidden.
  // A zoom offsets by centre * (1 - scale): 240 * (1 - 0.5) = 120 and 240 * (1 - 1.5) = -120.
  const Case cases[] = {
      {"crossFade", {true, 0, 0, 1, 0.75f}, {true, 0, 0, 1, 0.25f}},
      {"fade", {true, 0, 0, 1, 0.5f}, {false, 0, 0, 1, 0}},
      {"slideLeft", {true, -120, 0, 1, 1}, {true, 360, 0, 1, 1}},
      {"slideRight", {true, 120, 0, 1, 1}, {true, -360, 0, 1, 1}},
      {"slideUp", {true, 0, -80, 1, 1}, {true, 0, 240, 1, 1}},
      {"slideDown", {true, 0, 80, 1, 1}, {true, 0, -240, 1, 1}},
      {"fromRight", {true, 0, 0, 1, 1}, {true, 360, 0, 1, 1}},
      {"fromLeft", {true, 0, 0, 1, 1}, {true, -360, 0, 1, 1}},
      // Zooms keep the content centre (240, 160) in place.
      {"zoomOutIn", {true, 120, 80, 0.5f, 1}, {false, 0, 0, 0, 1}},
      {"zoomInOutFade", {true, -120, -80, 1.5f, 0.5f}, {false, -240, -160, 2, 0}},
      {"no such effect", {true, 0, 0, 1, 0.75f}, {true, 0, 0, 1, 0.25f}},  // as crossFade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    // Each pass ends on "b", so this drops "a", which is then built afresh and entered. "b" is
    // reused, in the rest pose checked at the end of the previous pass.
    composer().removeHidden();
    enter(composer().currentName() == "a" ? "b" : "a");
    std::string from = composer().currentName(), to = from == "a" ? "b" : "a";
    composer().gotoScene(to, {.effect = c.effect, .time = 400});
    engine.advanceFrames(6);  // 100 ms
    for (auto [pose, view] : {std::pair{c.out, rec(from).view}, std::pair{c.in, rec(to).view}}) {
      EXPECT_EQ(view->isVisible, pose.visible);
      if (!pose.visible) continue;
      EXPECT_NEAR(view->x, pose.x, 1e-2);
      EXPECT_NEAR(view->y, pose.y, 1e-2);
      EXPECT_NEAR(view->xScale, pose.scale, 1e-4);
      EXPECT_NEAR(view->alpha, pose.alpha, 1e-4);
    }
    // More than the 300 ms left, so the transition is surely over and the new view must be back in
    // its rest pose.
    engine.advanceMs(400);
    EXPECT_FALSE(composer().inTransition());
    auto& v = *rec(to).view;
    EXPECT_TRUE(v.isVisible);
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, 0);
    EXPECT_FLOAT_EQ(v.xScale, 1);
    EXPECT_FLOAT_EQ(v.alpha, 1);
  }
  EXPECT_NE(std::find(logs.begin(), logs.end(), "unknown scene effect: no such effect, using crossFade"),
            logs.end());
}

// Scene transitions stay out of reach of the calls that act on all tweens; if either call caught
// this one, the "did" events would not come and the composer would stay in transition.
TEST_F(SceneFixture, TransitionIgnoresTweenWideCancelAndPause) {
  enter("a");
  composer().gotoScene("b", {.effect = "slideLeft", .time = 300});
  transition().pauseAll();
  transition().cancelAll();
  engine.advanceMs(300);
  EXPECT_FALSE(composer().inTransition());
  EXPECT_EQ(journal.back(), "b show did");
}

TEST_F(SceneFixture, RemoveSceneSendsDestroyThenFinalizesTheView) {
  enter("a");
  enter("b");
  auto child = make<Group>(rec("a").view);
  child->addFinalizeListener([&](DisplayObject&) { journal.push_back("a child finalize"); });
  // Keeps the view alive past the removal, since the scene can no longer be asked for it
  // afterwards.
  GroupPtr view = rec("a").view;
  composer().removeScene("a");
  // Destroy comes first, so its handler still finds the view and its children in place.
  EXPECT_EQ(journal, (Journal{"a destroy", "a child finalize"}));
  EXPECT_TRUE(view->removed());
  EXPECT_EQ(composer().getScene("a"), nullptr);
  composer().removeScene("a");  // already gone: nothing
  EXPECT_EQ(journal.size(), 2u);
  // Entering it again builds it afresh.
  composer().gotoScene("a", {.time = 0});
  // Entries 0 and 1 are from the removal above, so index 2 is the first event of the new entry.
  EXPECT_EQ(journal[2], "a create");
}

TEST_F(SceneFixture, SceneRemovedDuringItsTransitionIsDestroyedWhenItEnds) {
  enter("a");
  composer().gotoScene("b", {.effect = "fade", .time = 300});
  // Removal in mid-transition is put off: the scene can still be found, and 100 ms later no
  // destroy has been sent.
  composer().removeScene("a");
  EXPECT_NE(composer().getScene("a"), nullptr);
  engine.advanceFrames(6);
  EXPECT_EQ(journal.back(), "b show will");
  engine.advanceMs(300);
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did",
                              "a destroy"}));
  EXPECT_EQ(composer().getScene("a"), nullptr);
}

// A restart scene removes the level it replaces from its own show "will": the level still gets
// its hide "did" and only then its destroy, with or without a transition.
TEST_F(SceneFixture, SceneRemovedByTheNewScenesWillShowIsDestroyedAfterItsHideDid) {
  for (double time : {0.0, 200.0}) {
    composer().registerScene("b", [&] {
      auto r = std::make_shared<Recorder>(journal, "b");
      r->onEvent = [](SceneEvent& e) {
        if (e.name == "show" && e.phase == "will") composer().removeScene("a");
      };
      return r;
    });
    enter("a");
    composer().gotoScene("b", {.effect = time > 0 ? "fade" : "", .time = time});
    // The extra 20 ms is more than one frame, so rounding cannot leave the transition unfinished.
    engine.advanceMs(time + 20);
    EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did",
                                "a destroy"}))
        << "time " << time;
    EXPECT_EQ(composer().getScene("a"), nullptr);
    // Removes "b" too, so the second pass builds it again and its journal also starts with "b
    // create".
    composer().removeScene("b");
    journal.clear();
  }
}

TEST_F(SceneFixture, PreloadCreatesOnlyAndTheLaterGoToDoesNotCreateAgain) {
  enter("a");
  EXPECT_TRUE(composer().loadScene("b", {{"doNotLoad", true}}));
  // Preloading creates the scene but shows nothing and leaves the current scene as it was.
  ASSERT_EQ(journal, (Journal{"b create"}));
  EXPECT_FALSE(rec("b").view->isVisible);
  EXPECT_EQ(composer().currentName(), "a");
  EXPECT_TRUE(composer().loadScene("b"));  // already loaded: nothing
  composer().gotoScene("b", {.time = 0});
  // "b create" is the entry from the preload; the later change adds only the four hide and show
  // events.
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did"}));
}

TEST_F(SceneFixture, UnknownSceneNameIsLoggedAndChangesNothing) {
  enter("a");
  EXPECT_FALSE(composer().gotoScene("sources/scenes/nowhere", {.effect = "fade", .time = 300}));
  EXPECT_FALSE(composer().loadScene("sources/scenes/nowhere"));
  // One line from each of the two calls, and the failed change starts no transition.
  EXPECT_EQ(logs, (Journal{"no such scene: sources/scenes/nowhere", "no such scene: sources/scenes/nowhere"}));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(composer().currentName(), "a");
  EXPECT_FALSE(composer().inTransition());
  // Going to the scene already showing does nothing either.
  EXPECT_FALSE(composer().gotoScene("a", {.time = 0}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneFixture, RemoveHiddenKeepsOnlyTheCurrentScene) {
  enter("a");
  enter("b");
  composer().loadScene("c");
  journal.clear();
  composer().removeHidden();
  // Sorted because the order in which hidden scenes are removed is not part of what is checked.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (Journal{"a destroy", "c destroy"}));
  EXPECT_EQ(composer().loadedNames(), (std::vector<std::string>{"b"}));
}

TEST_F(SceneFixture, RemoveHiddenFromTheNewScenesDidShowRemovesTheOldOne) {
  enter("a");
  composer().registerScene("b", [&] {
    auto r = std::make_shared<Recorder>(journal, "b");
    r->onEvent = [](SceneEvent& e) {
      // By the "did" of show, the old scene has had its own hide "did", so it counts as hidden and
      // goes.
      if (e.name == "show" && e.phase == "did") composer().removeHidden();
    };
    return r;
  });
  composer().gotoScene("b", {.effect = "crossFade", .time = 200});
  engine.advanceMs(200);
  EXPECT_EQ(journal.back(), "a destroy");
  EXPECT_EQ(composer().getScene("a"), nullptr);
}

TEST_F(SceneFixture, GoToFromInsideAnEventRunsAfterTheCurrentOne) {
  enter("a");
  composer().registerScene("b", [&] {
    auto r = std::make_shared<Recorder>(journal, "b");
    r->onEvent = [](SceneEvent& e) {
      // Called while the change to "b" is still running, so it waits: "b" gets its "did" events
      // first, then the change to "c" runs in full, all before the outer call returns.
      if (e.name == "show" && e.phase == "will") composer().gotoScene("c", {.time = 0});
    };
    return r;
  });
  composer().gotoScene("b", {.time = 0});
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did",
                              "c create", "b hide will", "c show will", "b hide did", "c show did"}));
  EXPECT_EQ(composer().currentName(), "c");
  EXPECT_EQ(composer().previousName(), "b");
}

TEST_F(SceneFixture, GoToDuringATransitionCompletesItFirst) {
  enter("a");
  composer().gotoScene("b", {.effect = "slideLeft", .time = 500});
  // Only 50 of the 500 ms have passed, so both views are off their rest positions when the next
  // change comes.
  engine.advanceFrames(3);
  composer().gotoScene("c", {.effect = "crossFade", .time = 200});
  // The "did" events of the first change come before "c create", so no scene sees two changes
  // overlap.
  EXPECT_EQ(journal, (Journal{"b create", "a hide will", "b show will", "a hide did", "b show did",
                              "c create", "b hide will", "c show will"}));
  // The slide had moved "a" to the left; finishing early still puts it back at 0 and hides it.
  EXPECT_FLOAT_EQ(rec("a").view->x, 0);
  EXPECT_FALSE(rec("a").view->isVisible);
  engine.advanceMs(200);
  EXPECT_EQ(journal.back(), "c show did");
}

// The exception goes to the engine's error handler, reported under "scene", and the change carries
// on: the scene whose create failed is still shown and becomes the current one.
TEST_F(SceneFixture, ThrowingSceneEventEndsOnlyThatHandler) {
  std::vector<std::string> reported;
  engine.errors().setHandler([&](const std::string& where, const std::string& msg) {
    reported.push_back(where + ": " + msg);
    return true;
  });
  composer().registerScene("bad", [&] {
    auto r = std::make_shared<Recorder>(journal, "bad");
    r->onEvent = [](SceneEvent& e) {
      if (e.name == "create") throw std::runtime_error("broken create");
    };
    return r;
  });
  enter("a");
  composer().gotoScene("bad", {.time = 0});
  EXPECT_EQ(reported, (std::vector<std::string>{"scene: broken create"}));
  EXPECT_EQ(journal.back(), "bad show did");
  EXPECT_EQ(composer().currentName(), "bad");
}
