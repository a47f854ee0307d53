// The mouse-trap panel, driven by touches: the hook, carrying the arm over, disarmed or snapped,
// the cheese, giving up, and the closing wait and fade (with the game paused, and with the
// panel removed under it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"
#include "sources/base/customTimer.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/mouseTrap/Layout.h"
#include "sources/ui/minigames/mouseTrap/mouseTrap.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;

namespace {

class MouseTrap : public game_test::EngineFixture {
 protected:
  MouseTrap() : EngineFixture("mousetrap") {}
  void SetUp() override {
    EngineFixture::SetUp();
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    trap = mouseTrap::create();
    trap->holdHero(hero);
    trap->successCallback = [this](MiniGame&) { results.push_back("success"); };
    trap->failureCallback = [this](MiniGame&) { results.push_back("failure"); };
  }
  void TearDown() override {
    eng::removeLogSink(sink);
    trap.reset();
    EngineFixture::TearDown();
  }

  void open() {
    ASSERT_TRUE(trap->show());
    ms(400);
  }
  static eng::Vec2 at(const eng::DisplayObject& o) { return o.localToContent({0, 0}); }
  // The content point 100 units from the arm's pivot in the screen direction `degrees`
  // (0 right, 90 down, -90 up, 180 left).
  eng::Vec2 around(double degrees) const {
    const double r = degrees * std::numbers::pi / 180;
    return trap->localToContent({mouse_trap::kPivot.x + 100 * static_cast<float>(std::cos(r)),
                                 mouse_trap::kPivot.y + 100 * static_cast<float>(std::sin(r))});
  }
  // A finger put on the clamp bar, moved through the directions and lifted at the last one.
  void drag(std::initializer_list<double> directions, bool lift = true) {
    const eng::Vec2 bar = at(*trap->clampBar);
    touch("began", bar.x, bar.y);
    engine->step();
    eng::Vec2 p = bar;
    for (double d : directions) {
      p = around(d);
      touch("moved", p.x, p.y);
      engine->step();
    }
    if (lift) {
      touch("ended", p.x, p.y);
      engine->step();
    }
  }
  // Pressed past the hook, carried over the top and let go at `last`.
  void carryOver(double last) { drag({170, -170, -135, -90, -45, last}); }

  std::shared_ptr<mouseTrap> trap;
  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  std::vector<std::string> results;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(MouseTrap, CarriedToItsRestTheTrapIsDisarmedAndGivesUpItsCheese) {
  open();
  carryOver(-5);
  EXPECT_FALSE(trap->hackLocked);
  EXPECT_TRUE(trap->disarmed);
  EXPECT_TRUE(results.empty()) << "disarming alone reports nothing";
  ms(200);
  EXPECT_FLOAT_EQ(trap->spring->rotation, 180) << "the arm settles at its rest";

  tap(at(*trap->cheese));
  EXPECT_EQ(results, std::vector<std::string>{"success"});
  EXPECT_TRUE(trap->cheese->removed());
  EXPECT_TRUE(trap->hidden);
  // The hook ran before the 500 ms wait and the 300 ms fade; the hero goes free at the end.
  ms(450);
  EXPECT_FLOAT_EQ(trap->alpha, 1) << "still waiting";
  ms(300);
  EXPECT_TRUE(hero->held());
  ms(100);
  EXPECT_FALSE(hero->held());
  EXPECT_FALSE(trap->isVisible) << "kept on the stage, invisible";
  EXPECT_FALSE(trap->removed());
  EXPECT_EQ(results, std::vector<std::string>{"success"});
}

// Where the arm is let go, after the hook was freed: within 20 degrees of the rest it is
// disarmed, further off it snaps.
TEST_F(MouseTrap, LetGoShortOfTheRestTheTrapSnaps) {
  struct Case {
    float rotation;
    bool snaps;
  };
  for (Case k : {Case{180, false}, Case{160, false}, Case{159, true}, Case{90, true}, Case{-2, true}}) {
    SCOPED_TRACE(k.rotation);
    results.clear();
    trap->removeSelf();
    trap = mouseTrap::create();
    trap->holdHero(hero);
    trap->failureCallback = [this](MiniGame&) { results.push_back("failure"); };
    open();
    drag({170}, false);  // frees the hook, the finger stays down
    ASSERT_FALSE(trap->hackLocked);
    trap->spring->rotation = k.rotation;
    const eng::Vec2 p = around(170);
    touch("ended", p.x, p.y);
    engine->step();
    EXPECT_EQ(trap->disarmed, !k.snaps);
    EXPECT_EQ(results, k.snaps ? std::vector<std::string>{"failure"} : std::vector<std::string>{});
    EXPECT_EQ(trap->hidden, k.snaps) << "a snapped trap closes";
    ms(200);
    EXPECT_FLOAT_EQ(trap->spring->rotation, 180) << "either way the arm springs to its rest";
  }
}

TEST_F(MouseTrap, ASnappedTrapClosesAfterItsWaitAndReportsOnce) {
  open();
  carryOver(-90);
  EXPECT_EQ(results, std::vector<std::string>{"failure"});
  tap(at(*trap->cheese));
  tap(at(*trap->giveUpBtn));
  trap->trigger();
  EXPECT_EQ(results, std::vector<std::string>{"failure"});
  EXPECT_FALSE(trap->disarmed) << "a cheese tap after the snap does not disarm it";
  ms(850);
  EXPECT_FALSE(hero->held());

  // Shown again, the snapped trap has nothing more to give.
  ASSERT_TRUE(trap->show());
  ms(400);
  tap(at(*trap->cheese));
  EXPECT_EQ(results, std::vector<std::string>{"failure"});
}

TEST_F(MouseTrap, TheHookHoldsTheArmDownUntilItIsPressedFurther) {
  open();
  // Anywhere above the left horizontal the hook keeps the arm at 0.
  drag({-170, -90, -30});
  EXPECT_TRUE(trap->hackLocked);
  EXPECT_FLOAT_EQ(trap->spring->rotation, 0);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(trap->hidden) << "letting go under the hook changes nothing";
  EXPECT_FLOAT_EQ(trap->hook->rotation, 0);

  // The arm takes another drag; below the left horizontal it frees the hook and is pressed to -2.
  drag({160}, false);
  EXPECT_FALSE(trap->hackLocked);
  EXPECT_FLOAT_EQ(trap->spring->rotation, -2);
  ms(250);
  EXPECT_FLOAT_EQ(trap->hook->rotation, mouse_trap::kHookFreedRotation);
  // Below the pivot on the right the finger counts as the right horizontal, too far to jump to.
  const eng::Vec2 p = around(60);
  touch("moved", p.x, p.y);
  EXPECT_FLOAT_EQ(trap->spring->rotation, -2);
}

TEST_F(MouseTrap, TheArmFollowsTheFingerOnlyWithinAQuarterTurn) {
  open();
  drag({175, -150}, false);
  EXPECT_NEAR(trap->spring->rotation, 30, 0.01);
  for (double d : {-10.0, 0.0}) {  // 140 and 150 degrees away from the arm
    const eng::Vec2 p = around(d);
    touch("moved", p.x, p.y);
    EXPECT_NEAR(trap->spring->rotation, 30, 0.01) << d;
  }
  const eng::Vec2 p = around(-75);
  touch("moved", p.x, p.y);
  EXPECT_NEAR(trap->spring->rotation, 105, 0.01);
}

// The give-up button lets the arm go where it is and closes at once.
TEST_F(MouseTrap, GivingUp) {
  struct Case {
    const char* what;
    std::vector<double> drag;  // the finger stays down on the arm
    std::vector<std::string> results;
  };
  const Case cases[] = {
      {"under the hook", {}, {}},
      {"the arm freed and half way over", {170, -150, -100}, {"failure"}},
      {"the arm carried close to its rest", {170, -150, -100, -50, -10}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    results.clear();
    hero->calls.clear();
    trap->removeSelf();
    trap = mouseTrap::create();
    trap->holdHero(hero);
    trap->failureCallback = [this](MiniGame&) { results.push_back("failure"); };
    trap->successCallback = [this](MiniGame&) { results.push_back("success"); };
    open();
    const eng::Vec2 bar = at(*trap->clampBar);
    touch("began", bar.x, bar.y, 1);
    for (double d : k.drag) {
      const eng::Vec2 p = around(d);
      touch("moved", p.x, p.y, 1);
    }
    tap(at(*trap->giveUpBtn));
    EXPECT_EQ(results, k.results);
    EXPECT_TRUE(trap->hidden);
    const eng::Vec2 p = around(-5);
    touch("moved", p.x, p.y, 1);
    touch("ended", p.x, p.y, 1);
    EXPECT_EQ(results, k.results) << "the arm takes no more touches";
    // A snap keeps its wait; otherwise the fade begins at once.
    ms(k.results.empty() ? 320 : 820);
    EXPECT_FALSE(hero->held());
    EXPECT_FALSE(trap->isVisible);
  }
}

TEST_F(MouseTrap, ACheeseTapUnderTheHookClosesWithoutAResult) {
  open();
  tap(at(*trap->cheese));
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(trap->hidden);
  EXPECT_FALSE(trap->cheese->removed());
  ms(850);
  EXPECT_FALSE(hero->held());
}

TEST_F(MouseTrap, TheClassOwnHooksOnlyLog) {
  auto own = mouseTrap::create();
  own->holdHero(hero);
  trap->removeSelf();
  ASSERT_TRUE(own->show());
  ms(400);
  const eng::Vec2 bar = own->clampBar->localToContent({0, 0});
  touch("began", bar.x, bar.y);
  for (double d : {170.0, -170.0, -120.0}) {
    const double r = d * std::numbers::pi / 180;
    eng::Vec2 p = own->localToContent(
        {mouse_trap::kPivot.x + 100 * static_cast<float>(std::cos(r)), mouse_trap::kPivot.y + 100 * static_cast<float>(std::sin(r))});
    touch("moved", p.x, p.y);
    if (d == -120.0) touch("ended", p.x, p.y);
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "failure"), lines.end());
}

// The closing wait and fade are the game's clock: they stand still while the game is paused
// (the scene pauses every tween on the app's "pause") and go with the panel.
TEST_F(MouseTrap, TheClosingWaitStopsWithThePauseAndGoesWithThePanel) {
  open();
  carryOver(-5);
  tap(at(*trap->cheese));
  ms(100);
  eng::transition().pauseAll();
  trackedTimers().pauseAllTimers();
  ms(3000);
  EXPECT_FLOAT_EQ(trap->alpha, 1);
  EXPECT_TRUE(hero->held());
  eng::transition().resumeAll();
  trackedTimers().resumeAllTimers();
  ms(500);
  EXPECT_TRUE(hero->held()) << "the wait and the fade go on where they stopped";
  ms(250);
  EXPECT_FALSE(hero->held());

  // An opener that removes the panel during its wait leaves no hero held.
  auto other = mouseTrap::create();
  auto held = std::make_shared<HeldHero>();
  other->holdHero(held);
  ASSERT_TRUE(other->show());
  ms(400);
  tap(at(*other->cheese));
  ms(100);
  ASSERT_TRUE(held->held());
  other->removeSelf();
  EXPECT_FALSE(held->held());
  ms(1000);
  EXPECT_EQ(held->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
}

TEST_F(MouseTrap, ItsBackdropKeepsTouchesFromTheLevelUntilItCloses) {
  const auto& m = eng::display();
  int below = 0;
  auto under = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  under->touch = [&](eng::TouchEvent& ev) {
    below += ev.phase == "began";
    return true;
  };
  under->toBack();
  const eng::Vec2 cheese = at(*trap->cheese);
  tap(cheese);
  EXPECT_EQ(below, 1) << "a panel not yet shown takes no touches";
  EXPECT_FALSE(trap->hidden);
  open();
  tap(m.screenOriginX + 20, m.screenOriginY + m.actualContentHeight - 20);
  EXPECT_EQ(below, 1);
  trap->giveUp();
  ms(400);
  tap(cheese);
  EXPECT_EQ(below, 2) << "the closed panel is invisible and lets touches through";
}

TEST_F(MouseTrap, EveryPictureIsOurOwnArt) {
  for (const char* file : {"hak.png", "podstawka_ser.png", "ser.png", "sprzezyna_tyl.png", "zacisk.png",
                           "sprzezyna_przod.png", "podstawka.png"}) {
    const std::string path = std::string(mouseTrap::kFolder) + file;
    eng::textures().load(path);
    EXPECT_FALSE(eng::textures().isPlaceholder(path)) << path;
  }
  eng::textures().load(mouseTrap::kGiveUpPicture);
  EXPECT_FALSE(eng::textures().isPlaceholder(mouseTrap::kGiveUpPicture));
}

// The panel over a bright level, cocked and then with the arm half way over. With
// TIPTOE_SCREENSHOT_DIR set, the frames are written there as mousetrap_cocked.png and
// mousetrap.png to be looked at.
TEST_F(MouseTrap, ThePanelOnScreen) {
  auto& r = eng::renderer();
  const auto& m = eng::display();
  auto level = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  level->setFillColor(0.55f, 0.8f, 0.95f);
  level->toBack();
  open();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/mousetrap_cocked.png");
  drag({170, -150, -120}, false);
  ms(300);
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/mousetrap.png");
  const eng::Color corner = r.pixelAt(m.screenOriginX + 5, m.screenOriginY + 5);
  EXPECT_LT(corner.b, 0.3f) << "the backdrop dims the level";
  const eng::Color cheese = r.pixelAt(at(*trap->cheese).x + 8, at(*trap->cheese).y + 4);
  EXPECT_GT(cheese.r, 0.6f);
  EXPECT_LT(cheese.b, 0.45f) << "the cheese is drawn, yellow";
}
