/*
 * Injects touches, keys and window events and checks who receives them and in what order. A touch
 * is offered to the topmost object first, then to its parent and to objects below, until a handler
 * returns true; an object holding the focus for a touch id gets the later phases alone. What no
 * object handles goes on to the runtime's listeners. The Scene's handlers write to one shared log,
 * so a test compares a whole delivery at once.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "engine/TestBox.h"
#include "input/Input.h"

#include <SDL.h>

using namespace eng;

namespace {

using eng_test::Box;

// Two overlapping boxes in a group, all recording what reaches them.
struct Scene {
  // Declared first, so it exists before the constructor builds the objects and is destroyed after
  // the scene's own pointers to them.
  Engine engine;
  GroupPtr group;
  std::shared_ptr<Box> under, over;
  std::vector<std::string> log;
  // Read when a touch arrives, not when the handlers are made, so a test can set them after
  // building the scene.
  bool overHandles = false, underHandles = false, groupHandles = false;

  Scene() {
    group = make<Group>(nullptr);
    group->name = "group";
    under = make<Box>(group, 100.f, 100.f);
    under->name = "under";
    // Added to the group after "under", so it lies on top. Both cover the point (0, 0) that most
    // tests touch.
    over = make<Box>(group, 50.f, 50.f);
    over->name = "over";
    // The casts give three different pointer types the one type the list needs.
    for (auto* o : {static_cast<DisplayObject*>(group.get()), static_cast<DisplayObject*>(under.get()),
                    static_cast<DisplayObject*>(over.get())}) {
      // Captures the object as a raw pointer, so a handler does not keep its own object alive. It
      // also holds the address of the Scene, which therefore must not be copied or moved.
      o->touch = [this, o](TouchEvent& ev) {
        log.push_back(o->name + ":" + ev.phase);
        if (o == over.get()) return overHandles;
        if (o == under.get()) return underHandles;
        return groupHandles;
      };
    }
  }
  Input& in() { return engine.service<Input>(); }
};

}  // namespace

struct DeliveryCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  std::function<void(Scene&)> setup;
  std::vector<std::string> expected;
};

// GoogleTest finds this by its name and signature and prints the label; it would otherwise dump
// the bytes of the struct.
void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.label; }

class TouchDelivery : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(TouchDelivery, BeganReachesTheRightObjects) {
  Scene s;
  GetParam().setup(s);
  s.in().injectTouch("began", 1, 0, 0);
  EXPECT_EQ(s.log, GetParam().expected);
}

// In the first case nobody handles the touch: "over" refuses, its parent is asked next, then
// "under". The group is the parent of both but appears once, so it is not asked again after
// "under". Where "over" cannot be hit, "under" comes first and the group follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchDelivery,
    ::testing::Values(
        DeliveryCase{"topmost_first_then_bubbles", [](Scene&) {},
                     {"over:began", "group:began", "under:began"}},
        DeliveryCase{"handled_stops", [](Scene& s) { s.overHandles = true; }, {"over:began"}},
        DeliveryCase{"group_handles_before_lower_leaf", [](Scene& s) { s.groupHandles = true; },
                     {"over:began", "group:began"}},
        DeliveryCase{"invisible_skipped", [](Scene& s) { s.over->isVisible = false; },
                     {"under:began", "group:began"}},
        DeliveryCase{"alpha0_skipped", [](Scene& s) { s.over->alpha = 0; },
                     {"under:began", "group:began"}},
        DeliveryCase{"alpha0_hit_testable_gets_it",
                     [](Scene& s) {
                       s.over->alpha = 0;
                       s.over->isHitTestable = true;
                     },
                     {"over:began", "group:began", "under:began"}},
        DeliveryCase{"hidden_parent_hides_children", [](Scene& s) { s.group->isVisible = false; }, {}},
        DeliveryCase{"outside_bounds_missed", [](Scene& s) { s.over->x = 200; },
                     {"under:began", "group:began"}},
        DeliveryCase{"removed_gets_nothing", [](Scene& s) { s.over->removeSelf(); },
                     {"under:began", "group:began"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TouchFocus, FocusedObjectGetsTheRestAloneEvenWhenHidden) {
  Scene s;
  // Replaces the handler set by Scene, so the flags no longer apply to this object.
  s.under->touch = [&](TouchEvent& ev) {
    s.log.push_back("under:" + ev.phase);
    if (ev.phase == "began") s.in().setFocus(s.under.get(), ev.id);
    return true;
  };
  s.over->isVisible = false;
  s.in().injectTouch("began", 7, 0, 0);
  s.under->isVisible = false;
  // The object is hidden and the point lies outside its 100 by 100 box, so a normal search would
  // miss it twice over. The focus alone brings the event here.
  s.in().injectTouch("moved", 7, 300, 300);
  s.in().injectTouch("ended", 7, 300, 300);
  EXPECT_EQ(s.log, (std::vector<std::string>{"under:began", "under:moved", "under:ended"}));
}

TEST(TouchFocus, TakingFocusWithoutHandlingPassesTheBeganOn) {
  Scene s;
  s.over->touch = [&](TouchEvent& ev) {
    s.log.push_back("over:" + ev.phase);
    if (ev.phase == "began") s.in().setFocus(s.over.get(), ev.id);
    // Refusing lets "began" travel on to the group and "under", though the focus is already set.
    // The refused "ended" goes no further: a focused delivery does not bubble.
    return false;
  };
  s.in().injectTouch("began", 2, 0, 0);
  s.in().injectTouch("ended", 2, 0, 0);
  EXPECT_EQ(s.log, (std::vector<std::string>{"over:began", "group:began", "under:began", "over:ended"}));
}

TEST(TouchFocus, RemovalReleasesFocusAndOtherIdsAreUnaffected) {
  Scene s;
  s.over->touch = [&](TouchEvent& ev) {
    s.log.push_back("over:" + ev.phase + std::to_string(ev.id));
    if (ev.phase == "began") s.in().setFocus(s.over.get(), ev.id);
    return true;
  };
  s.in().injectTouch("began", 1, 0, 0);
  EXPECT_EQ(s.in().focusOf(1), s.over.get());
  // The test's own pointer keeps the object alive, so it is the removal and not destruction that
  // clears the focus.
  s.over->removeSelf();
  EXPECT_EQ(s.in().focusOf(1), nullptr);
  s.in().injectTouch("moved", 1, 0, 0);  // falls back to normal delivery: under, group
  EXPECT_EQ(s.log, (std::vector<std::string>{"over:began1", "under:moved", "group:moved"}));
}

TEST(TouchFocus, ReleaseAllIdsOfAnObject) {
  Scene s;
  s.in().injectTouch("began", 1, 0, 0);
  s.in().injectTouch("began", 2, 0, 0);
  // One object may hold the focus for several touches, and a single release has to drop them all.
  s.in().setFocus(s.over.get(), 1);
  s.in().setFocus(s.over.get(), 2);
  s.in().releaseFocus(s.over.get());
  EXPECT_EQ(s.in().focusOf(1), nullptr);
  EXPECT_EQ(s.in().focusOf(2), nullptr);
}

TEST(TouchRecord, SameIdAndTimeReachEveryReceiverWithStartPoint) {
  Scene s;
  std::vector<std::pair<int64_t, double>> seen;
  std::vector<Vec2> starts;
  auto rec = [&](TouchEvent& ev) {
    seen.push_back({ev.id, ev.time});
    starts.push_back({ev.xStart, ev.yStart});
    // Refusing lets both boxes see both events: 2 x 2 = 4 records, in the order over, under, over,
    // under.
    return false;
  };
  s.over->touch = rec;
  s.under->touch = rec;
  // Time moves on with engine steps. The one between the two touches is what makes the second
  // record later than the first.
  s.engine.step();
  s.in().injectTouch("began", 3, 5, 5);
  s.engine.step();
  s.in().injectTouch("moved", 3, 10, 12);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[2].first, 3);
  EXPECT_GT(seen[2].second, seen[0].second);
  // Index 3 is the move to (10, 12) as "under" saw it; the start is still the point of "began".
  EXPECT_FLOAT_EQ(starts[3].x, 5);
  EXPECT_FLOAT_EQ(starts[3].y, 5);
}

TEST(TouchRecord, UnhandledTouchesReachTheRuntime) {
  Scene s;
  std::vector<std::string> phases;
  s.engine.runtime().add("touch", [&](Event& e) { phases.push_back(e.phase); return true; });
  s.in().injectTouch("began", 1, 400, 400);  // nothing there
  s.in().injectTouch("ended", 1, 400, 400);
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
  // A move of a touch that never began is ignored.
  EXPECT_FALSE(s.in().injectTouch("moved", 9, 1, 1));
}

TEST(TouchRecord, HandlerReplacedDuringDeliveryIsUsedNextTime) {
  Scene s;
  int first = 0, second = 0;
  s.over->touch = [&](TouchEvent&) {
    ++first;
    // This overwrites the handler that is running at that moment; the call must still finish and
    // return its answer.
    s.over->touch = [&](TouchEvent&) { ++second; return true; };
    return true;
  };
  // A tap is a "began" followed by an "ended", hence one call for each of the two handlers.
  s.in().tap(0, 0, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);  // the "ended" went to the replacement
}

TEST(TouchRecord, CancelAllSendsCancelled) {
  Scene s;
  s.overHandles = true;
  // "over" handles the touch, so the later cancel goes to it alone and not to the group or
  // "under".
  s.in().injectTouch("began", 4, 0, 0);
  s.in().cancelAllTouches();
  EXPECT_EQ(s.log, (std::vector<std::string>{"over:began", "over:cancelled"}));
}

TEST(Keys, KeyEventsGoToTheRuntimeWithHandledAnswer) {
  Engine e;
  std::vector<std::string> got;
  // The listener's answer comes back as the result of injectKey: false for "left", true for
  // "back".
  e.runtime().add("key", [&](Event& ev) {
    got.push_back(ev.phase + ":" + ev.keyName);
    return ev.keyName == "back";
  });
  auto& in = e.service<Input>();
  EXPECT_FALSE(in.injectKey("down", "left"));
  EXPECT_TRUE(in.injectKey("up", "back"));
  EXPECT_EQ(got, (std::vector<std::string>{"down:left", "up:back"}));
}

TEST(Keys, Names) {
  EXPECT_EQ(Input::keyNameFor(SDLK_LEFT), "left");
  EXPECT_EQ(Input::keyNameFor(SDLK_SPACE), "space");
  EXPECT_EQ(Input::keyNameFor(SDLK_LCTRL), "leftControl");
  EXPECT_EQ(Input::keyNameFor(SDLK_RCTRL), "rightControl");
  EXPECT_EQ(Input::keyNameFor(SDLK_AC_BACK), "back");
  EXPECT_EQ(Input::keyNameFor(SDLK_a), "a");
}

TEST(System, StartIsSentOnTheFirstFrame) {
  Engine e;
  std::vector<std::string> got;
  e.runtime().add("system", [&](Event& ev) { got.push_back(ev.phase); return false; });
  e.service<Input>();
  // Three frames but one start: the event is not repeated. The listener was added before the first
  // frame, or it would have missed it.
  e.advanceFrames(3);
  EXPECT_EQ(got, (std::vector<std::string>{"applicationStart"}));
}

// Only a restore from minimised or the platform's foreground event is a return from the
// background; the focus coming and going on a desktop is not.
TEST(WindowEvents, FocusAloneNeverSuspendsOrResumes) {
  Engine engine;
  std::vector<std::string> got;
  // runtime() and input() take no engine and reach the one created above, so it has to be alive
  // while they are used.
  runtime().add("system", [&](Event& e) {
    got.push_back(e.phase);
    return false;
  });
  auto window = [](Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    return ev;
  };
  auto app = [](Uint32 type) {
    SDL_Event ev{};
    ev.type = type;
    return ev;
  };
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> want;
  };
  // Gaining the focus while minimised does not resume; the restore after it does. When background
  // and minimise come together they suspend once, and the restore after the foreground event adds
  // nothing. All cases share one engine, so each must end in the resumed state for the next to
  // start cleanly.
  const Case cases[] = {
      {"focus lost and gained", {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
      {"minimised and restored",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
        window(SDL_WINDOWEVENT_RESTORED)},
       {"applicationSuspend", "applicationResume"}},
      {"the platform's background and foreground",
       {app(SDL_APP_WILLENTERBACKGROUND), window(SDL_WINDOWEVENT_MINIMIZED), app(SDL_APP_DIDENTERFOREGROUND),
        window(SDL_WINDOWEVENT_RESTORED)},
       {"applicationSuspend", "applicationResume"}},
      {"a restore without a minimise", {window(SDL_WINDOWEVENT_RESTORED)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    got.clear();
    for (const auto& ev : c.events) input().handleSdlEvent(ev);
    EXPECT_EQ(got, c.want);
  }
}

// The driver's window events take the same road as the window's own: a lost focus lets go of
// the touch held down, a minimise and restore suspend and resume once, other names do nothing.
TEST(WindowEvents, InjectedOnesActAsTheWindowsOwn) {
  Scene s;
  s.overHandles = true;
  std::vector<std::string> got;
  runtime().add("system", [&](Event& e) {
    got.push_back(e.phase);
    return false;
  });
  s.in().injectTouch("began", 0, 10, 10);
  EXPECT_TRUE(s.in().injectWindow("focusLost"));
  EXPECT_EQ(s.log, (std::vector<std::string>{"over:began", "over:cancelled"}));
  // Step by step: the first restore has no minimise before it and sends nothing, the first
  // minimise suspends, the second is ignored, the focus changes nothing, the next restore resumes
  // and the last sends nothing. A known name returns true even when no event follows.
  for (const char* name : {"focusGained", "restored", "minimized", "minimized", "focusGained", "restored", "restored"})
    EXPECT_TRUE(s.in().injectWindow(name)) << name;
  EXPECT_EQ(got, (std::vector<std::string>{"applicationSuspend", "applicationResume"}));
  // An unknown or empty name returns false, and the count below shows that it sent nothing.
  EXPECT_FALSE(s.in().injectWindow("maximized"));
  EXPECT_FALSE(s.in().injectWindow(""));
  EXPECT_EQ(got.size(), 2u);
}
