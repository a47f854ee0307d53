/*
 * Drives the on-screen buttons and the keyboard routing with injected touches and keys, and checks
 * the events that come out. A touch goes to the nearest button of its corner, which sends "key2"
 * events or uses the item on offer; a raw key is re-sent as "key2" or "actionButton". Listeners
 * added before each test write these events to a journal, and the tests compare it in exact order.
 * Touch tests first build the controls, which also empties the journal, whereas key routing works
 * without that step. The remaining tests cover hiding and showing, a finger held across both, and
 * the look of the buttons.
 */
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "input/Input.h"
#include "render/Factories.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/controls/direction_buttons.h"
#include "sources/sharedData.h"
#include "sources/ui/ContextMenu/Menu.h"

using namespace tiptoe;

namespace {

// "key2 down left", "actionButton up rightControl", ...
using Journal = std::vector<std::string>;

// Stands in for an object in a scene and counts the calls made on it. With `pushable` it reports a
// release, so it is held until the finger lifts; with `jumps` the jump button uses it too.
struct CountingItem : OfferedItem {
  int uses = 0, releases = 0;
  bool pushable, jumps;
  explicit CountingItem(bool pushable, bool jumps = false) : pushable(pushable), jumps(jumps) {}
  void use() override { ++uses; }
  bool hasRelease() const override { return pushable; }
  void release() override { ++releases; }
  bool jumpUse() const override { return jumps; }
};

class ControlsTest : public ::testing::Test {
 protected:
  // Static because it supplies the initial value of the engine member, while the fixture is still
  // being constructed. The process id in the folder name keeps test processes running side by side
  // out of each other's documents.
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    auto dir = std::filesystem::temp_directory_path() / ("tiptoe-controls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    c.documentsDir = dir.string();
    return c;
  }

  void SetUp() override {
    // Returning false only records the event and does not claim it, so the handled results checked
    // below come from the controls.
    for (const char* name : {"key2", "actionButton"}) {
      engine.runtime().add(name, [this](eng::Event& e) {
        journal.push_back(e.name + " " + e.phase + " " + e.keyName);
        return false;
      });
    }
  }

  void build() {
    controls().init();
    // Drops whatever building the controls may have sent, so that a journal starts with the test's
    // own input.
    journal.clear();
  }

  eng::Vec2 at(const std::shared_ptr<ControlButton>& b) const { return {b->x(), b->y()}; }
  static eng::Vec2 mid(eng::Vec2 a, eng::Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
  void touch(const std::string& phase, int64_t id, eng::Vec2 p) { eng::input().injectTouch(phase, id, p.x, p.y); }

  DirectionButtons& dir() { return directionButtons(); }
  ActionButtons& act() { return actionButtons(); }

  eng::Engine engine{config()};
  Journal journal;
};

// `handled` is the result of injecting the key. "back" is claimed though nothing is re-sent, while
// the volume keys are neither claimed nor re-sent.
struct RouteCase {
  const char* keyName;
  bool handled;
  const char* routedAs;  // nullptr: nothing re-sent
};

TEST_F(ControlsTest, KeysAreRoutedByNameInAnyScene) {
  // No init: routing already works in the menus.
  controls();
  const RouteCase cases[] = {
      {"left", true, "key2"},          {"right", true, "key2"},           {"up", true, "key2"},
      {"space", true, "key2"},         {"down", true, "key2"},            {"f", true, "key2"},
      {"leftControl", true, "actionButton"}, {"rightControl", true, "actionButton"},
      {"back", true, nullptr},         {"volumeUp", false, nullptr},      {"volumeDown", false, nullptr},
  };
  for (const auto& c : cases) {
    for (const char* phase : {"down", "up"}) {
      SCOPED_TRACE(std::string(c.keyName) + " " + phase);
      journal.clear();
      EXPECT_EQ(eng::input().injectKey(phase, c.keyName), c.handled);
      // Stays empty for a key that is not re-sent, so the comparison also proves that no event
      // slipped out.
      Journal want;
      if (c.routedAs) want.push_back(std::string(c.routedAs) + " " + phase + " " + c.keyName);
      EXPECT_EQ(journal, want);
    }
  }
}

TEST_F(ControlsTest, ReSentKeyKeepsThePlatformFields) {
  controls();
  std::string seen;
  engine.runtime().add("key2", [&](eng::Event& e) {
    seen = e.get<std::string>("scanCode");
    return false;
  });
  // The event is built by hand because injectKey takes just a phase and a key name, and this test
  // needs an extra field to follow through the re-sending.
  eng::Event e;
  e.name = "key";
  e.phase = "down";
  e.keyName = "left";
  e.set("scanCode", std::string("80"));
  EXPECT_TRUE(engine.runtime().dispatch(e));
  EXPECT_EQ(seen, "80");
  EXPECT_EQ(e.name, "key");  // later "key" listeners still see a key event
}

TEST_F(ControlsTest, NearestButtonTakesTheTouchWithTiesToLeftAndJump) {
  build();
  struct Case {
    const char* what;
    eng::Vec2 point;
    Journal want;
  };
  // Pressing one button of the right-hand corner also releases the other, held or not. A touch on
  // the action button therefore gives "key2 down down" and then "key2 up space". The arrows send
  // nothing for the one not held.
  const Case cases[] = {
      {"on left arrow", at(dir().leftArrow), {"key2 down left"}},
      {"on right arrow", at(dir().rightArrow), {"key2 down right"}},
      {"midway between arrows", mid(at(dir().leftArrow), at(dir().rightArrow)), {"key2 down left"}},
      {"on jump", at(act().jumpButton),
       {"key2 down space", "key2 up down"}},  // the not-held action button still sends its key-up
      {"on action", at(act().actionButton), {"key2 down down", "key2 up space"}},
      {"midway between jump and action", mid(at(act().jumpButton), at(act().actionButton)),
       {"key2 down space", "key2 up down"}},
  };
  int64_t id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case is a new finger, so no state of an earlier touch can carry over through its id.
    ++id;
    journal.clear();
    touch("began", id, c.point);
    EXPECT_EQ(journal, c.want);
    journal.clear();
    touch("ended", id, c.point);
    EXPECT_EQ(journal.size(), 1u);  // the lift releases the one button held
  }
}

TEST_F(ControlsTest, SlidingBetweenArrowsPressesTheNewOneBeforeReleasingTheOld) {
  build();
  touch("began", 1, at(dir().leftArrow));
  touch("moved", 1, at(dir().rightArrow));
  touch("moved", 1, at(dir().rightArrow));  // no change while on the same arrow
  // Right goes down before left goes up, so at no moment of the slide is there no direction held.
  EXPECT_EQ(journal, (Journal{"key2 down left", "key2 down right", "key2 up left"}));
  journal.clear();
  touch("ended", 1, at(dir().rightArrow));
  EXPECT_EQ(journal, (Journal{"key2 up right"}));
  EXPECT_FALSE(dir().leftArrow->pressed);
  EXPECT_FALSE(dir().rightArrow->pressed);
}

TEST_F(ControlsTest, ActionButtonUsesTheItemOnOffer) {
  build();
  struct Case {
    const char* what;
    bool pushable;
    int releases;
    Journal want;
  };
  // An item on offer replaces the key-down of the action button, so neither journal contains "key2
  // down down". The "key2 up space" in both comes from the jump button beside it. On the lift the
  // plain item gives "key2 up down", while the pushable one gets release() and sends no key.
  const Case cases[] = {
      {"plain item: used once, lift sends the key-up", false, 0, {"key2 up space", "key2 up down"}},
      {"pushable: held while the finger stays, lift lets go", true, 1, {"key2 up space"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto item = std::make_shared<CountingItem>(c.pushable);
    act().actionButton->item = item;
    journal.clear();
    engine.step();  // a new touch, not the same one seen twice
    touch("began", 1, at(act().actionButton));
    EXPECT_EQ(item->uses, 1);
    EXPECT_EQ(item->releases, 0);
    touch("ended", 1, at(act().actionButton));
    EXPECT_EQ(item->uses, 1);
    EXPECT_EQ(item->releases, c.releases);
    EXPECT_EQ(journal, c.want);
  }
}

TEST_F(ControlsTest, SlidingOrTouchingTheJumpSideLetsAHeldObjectGo) {
  build();
  auto item = std::make_shared<CountingItem>(true);
  act().actionButton->item = item;

  touch("began", 1, at(act().actionButton));
  // The finger never lifts here: leaving the action button for the jump button is enough to let
  // the object go, and just once.
  touch("moved", 1, at(act().jumpButton));
  EXPECT_EQ(item->releases, 1);
  touch("ended", 1, at(act().jumpButton));

  // A second finger on the same corner takes the circle over.
  touch("began", 2, at(act().actionButton));
  EXPECT_EQ(item->uses, 2);
  // Finger 3 takes over while finger 2 is still down, so the held object is released at this point
  // and not at the lift of finger 2.
  touch("began", 3, at(act().jumpButton));
  EXPECT_EQ(item->releases, 2);
  EXPECT_TRUE(act().jumpButton->pressed);
  journal.clear();
  touch("ended", 2, at(act().actionButton));  // the first finger no longer counts
  EXPECT_TRUE(journal.empty());
  touch("ended", 3, at(act().jumpButton));
  EXPECT_EQ(journal, (Journal{"key2 up space"}));
}

TEST_F(ControlsTest, JumpUseItemIsUsedInsteadOfJumping) {
  build();
  auto item = std::make_shared<CountingItem>(true, true);
  act().actionButton->item = item;
  touch("began", 1, at(act().jumpButton));
  EXPECT_EQ(item->uses, 1);
  touch("ended", 1, at(act().jumpButton));
  EXPECT_EQ(item->releases, 0);  // the jump button never releases an item
  // There is no "key2 down space", because using the item took the place of the jump. The key-up
  // for space is still sent on the lift.
  EXPECT_EQ(journal, (Journal{"key2 up down", "key2 up space"}));
}

TEST_F(ControlsTest, ControlKeyPressesAndReleasesTheActionButtonOnce) {
  build();
  auto item = std::make_shared<CountingItem>(true);
  act().actionButton->item = item;
  // The key is re-sent as an "actionButton" event, which presses the button just as a touch would,
  // so the item is used and stays held until the key goes up.
  eng::input().injectKey("down", "leftControl");
  EXPECT_EQ(item->uses, 1);
  EXPECT_TRUE(act().actionButton->pressed);
  eng::input().injectKey("up", "leftControl");
  EXPECT_EQ(item->uses, 1);
  EXPECT_EQ(item->releases, 1);
  EXPECT_FALSE(act().actionButton->pressed);

  act().actionButton->item.reset();
  journal.clear();
  eng::input().injectKey("down", "rightControl");
  eng::input().injectKey("up", "rightControl");
  // Without an item the button falls back to its own key. Each routed event is recorded before the
  // "key2" event that its press or release causes.
  EXPECT_EQ(journal, (Journal{"actionButton down rightControl", "key2 down down", "actionButton up rightControl",
                              "key2 up down"}));
}

TEST_F(ControlsTest, HeldItemThatWentAwayIsNotReleased) {
  build();
  auto item = std::make_shared<CountingItem>(true);
  act().actionButton->item = item;
  touch("began", 1, at(act().actionButton));
  // This drops the last owner: the button must not keep the item alive. With nothing left to
  // release, the lift falls back to the plain key-up although the item was a pushable one.
  item.reset();  // its scene was destroyed while the finger stayed down
  journal.clear();
  touch("ended", 1, at(act().actionButton));
  EXPECT_EQ(journal, (Journal{"key2 up down"}));
}

TEST_F(ControlsTest, ShowResendsHeldArrowAndHideKeepsItUntilTheLift) {
  build();
  touch("began", 1, at(dir().leftArrow));
  journal.clear();

  controls().hide();
  EXPECT_FALSE(dir().group->isVisible);
  EXPECT_FALSE(act().group->isVisible);
  EXPECT_FALSE(controls().contextMenu->isVisible);
  EXPECT_TRUE(journal.empty());  // hiding releases nothing

  controls().show();
  // The finger never left the arrow, so showing the controls sends its key-down again without a
  // new touch.
  EXPECT_EQ(journal, (Journal{"key2 down left"}));
  EXPECT_TRUE(dir().leftArrow->pressed);

  // The circle lost the focus; the lift, far from the buttons, reaches it through the catcher.
  controls().hide();
  journal.clear();
  // The point lies nearer the right arrow, so even while hidden the held finger slides over: right
  // goes down, left goes up, and the lift then releases right.
  touch("moved", 1, {240, 100});
  touch("ended", 1, {240, 100});
  EXPECT_EQ(journal, (Journal{"key2 down right", "key2 up left", "key2 up right"}));
}

TEST_F(ControlsTest, HiddenControlsTakeNoNewTouches) {
  build();
  controls().hide();
  // Hiding shuts out new fingers only; a finger already down is still followed to its lift.
  touch("began", 1, at(dir().leftArrow));
  touch("began", 2, at(act().jumpButton));
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(dir().leftArrow->pressed);
  EXPECT_FALSE(act().jumpButton->pressed);
}

TEST_F(ControlsTest, CatcherPassesTouchesOnToWhatLiesBelow) {
  build();
  int got = 0;
  auto below = eng::newRect(engine.stage().sceneLayer(), 240, 160, 100, 100);
  // Claims the touch, so the two calls are the began and the ended phase, each passed on by the
  // catcher lying above.
  below->touch = [&](eng::TouchEvent&) { ++got; return true; };
  touch("began", 1, {240, 160});
  touch("ended", 1, {240, 160});
  EXPECT_EQ(got, 2);
}

TEST_F(ControlsTest, InitBuildsOnceAndShowBeforeInitIsHarmless) {
  controls().show();
  controls().hide();
  EXPECT_FALSE(controls().inited);
  controls().init();
  auto first = dir().group;
  int children = engine.stage().root()->numChildren();
  controls().init();
  EXPECT_EQ(dir().group, first);
  // An unchanged child count shows that the second init added no further groups or catcher to the
  // stage.
  EXPECT_EQ(engine.stage().root()->numChildren(), children);
}

TEST_F(ControlsTest, SelectorAndSwitchFollowTheControls) {
  build();
  // The selector sits in a group, and hiding the controls hides that whole group. The switch has
  // the stage itself as its parent, so it must be hidden on its own; hiding its parent would blank
  // the entire game.
  auto holder = eng::newGroup(nullptr);
  auto selector = tiptoe::AnimalSelector::create(40, 5);
  holder->insert(selector);
  auto onStage = tiptoe::AnimalSwitch::create(nullptr, 0, 0, 50);  // a switch made straight on the stage
  sharedData().ASelector = selector;
  sharedData().ASwitch = onStage;

  controls().hide();
  EXPECT_FALSE(holder->isVisible);
  EXPECT_FALSE(onStage->isVisible);
  EXPECT_TRUE(engine.stage().root()->isVisible);
  controls().show();
  EXPECT_TRUE(holder->isVisible);
  EXPECT_TRUE(onStage->isVisible);
}

TEST_F(ControlsTest, PulseStopsOnPressAndSurvivesAStrayRelease) {
  build();
  auto& action = *act().actionButton;
  EXPECT_TRUE(action.isShining);  // init starts it
  EXPECT_FLOAT_EQ(action.image->alpha, 1);

  // A jump touch releases the not-held action button: its pulse goes on.
  touch("began", 1, at(act().jumpButton));
  touch("ended", 1, at(act().jumpButton));
  EXPECT_TRUE(action.isShining);
  // Gives the pulse time to run on. The transition must still be active after it, not merely
  // flagged by isShining.
  engine.advanceMs(700);
  EXPECT_TRUE(action.shineTrans.valid() && !action.shineTrans.finished());

  touch("began", 1, at(act().actionButton));
  // A real press ends the pulse and takes the image from full alpha to its resting alpha at once,
  // while the scale needs the next 100 ms to arrive.
  EXPECT_FALSE(action.isShining);
  EXPECT_FLOAT_EQ(action.image->alpha, ControlButton::kRestAlpha);
  engine.advanceMs(100);
  EXPECT_NEAR(action.image->xScale, ControlButton::kPressedScale, 1e-4);
  touch("ended", 1, at(act().actionButton));
  engine.advanceMs(100);
  EXPECT_NEAR(action.image->xScale, ControlButton::kScale, 1e-4);
}

TEST_F(ControlsTest, MirroredButtonStaysMirroredWhenPressed) {
  build();
  auto& arrow = *dir().rightArrow;
  // A negative xScale mirrors the image. Pressing and releasing must change its size and keep the
  // sign, or the arrow would flip to point the other way; yScale stays positive throughout.
  arrow.image->xScale = -ControlButton::kScale;
  arrow.press();
  engine.advanceMs(100);
  EXPECT_NEAR(arrow.image->xScale, -ControlButton::kPressedScale, 1e-4);
  EXPECT_NEAR(arrow.image->yScale, ControlButton::kPressedScale, 1e-4);
  arrow.release();
  engine.advanceMs(100);
  EXPECT_NEAR(arrow.image->xScale, -ControlButton::kScale, 1e-4);
}

}  // namespace
