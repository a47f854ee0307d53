// The mini-game contract (through the combination lock) and the lock's drums and check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/CombinationLock/Combination.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"
#include "sources/ui/minigames/CombinationLock/LockDrum.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;

namespace {

// Opens locks with counting hooks and turns their drums with simulated drags. The counters and the
// log lines run on over all the locks one test opens.
class Lock : public game_test::EngineFixture {
 protected:
  Lock() : EngineFixture("minigames") {}
  void SetUp() override {
    EngineFixture::SetUp();
    // The sink captures this fixture, so it has to be removed in TearDown before the fixture is
    // destroyed.
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    eng::removeLogSink(sink);
    EngineFixture::TearDown();
  }

  std::shared_ptr<CombinationLock> open() {
    const auto& m = eng::display();
    auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY(), "images/new_scene5/case/case.png");
    lock->holdHero(hero);
    lock->successCallback = [this](MiniGame&) { ++successes; };
    lock->closeCallback = [this] { ++closes; };
    // show() returns false while another mini-game is open, so a test that opens several locks
    // must close or remove each one first.
    EXPECT_TRUE(lock->show());
    ms(900);  // faded in, close button and drums popped in
    return lock;
  }

  static eng::Vec2 at(const eng::DisplayObject& o) { return o.localToContent({0, 0}); }

  // A drag on the drum by `digits` digits (up raises the digit), held until the drum has
  // caught up, then let go and left to settle.
  void turn(LockDrum& drum, float digits, int64_t id = 0) {
    eng::Vec2 p = at(drum);
    touch("began", p.x, p.y, id);
    // A frame passes between touching and moving, so the two events are not handled in one go.
    engine->step();
    // Screen y grows downwards, so subtracting raises the digit. Dividing by the gain turns the
    // wanted drum travel into the finger distance that produces it.
    touch("moved", p.x, p.y - digits * LockDrum::kDigitTravel / LockDrum::kDragGain, id);
    // The wait matters, since a release settles on the digit drawn at that moment. Letting go
    // early would leave the drum short of the digit wanted.
    ms(1000);
    // The finger is released back at its starting point, and the drum still keeps its turn: only
    // moves count, not the place of the release.
    touch("ended", p.x, p.y, id);
    ms(1000);
  }
  void dial(CombinationLock& lock, std::array<int, 3> want) {
    LockDrum* drums[] = {lock.num1.get(), lock.num2.get(), lock.num3.get()};
    for (int i = 0; i < 3; ++i) {
      // The number of steps upwards, wrapping: from 9 to 1 it is (1 - 9 + 9) % 9 = 1, from 1 to 9
      // it is 8. Drums are never turned down here.
      int up = (want[i] - drums[i]->getNumber() + 9) % 9;
      // A drum already on its digit is left alone, because even a touch without movement would run
      // the lock's check.
      if (up) turn(*drums[i], static_cast<float>(up));
    }
  }
  // Counts only lines equal to the text, not lines that contain it.
  int logged(const std::string& text) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  int successes = 0, closes = 0;
  std::vector<std::string> lines;
  int sink = 0;
};

std::array<int, 3> wrongBy(std::array<int, 3> c, int i) {
  // The next digit up, with 9 going to 1. The result stays within 1..9 and always differs from the
  // digit it replaces.
  c[i] = c[i] % 9 + 1;
  return c;
}

}  // namespace

// ------------------------------------------------------------------ the contract

TEST_F(Lock, ShowHoldsTheHeroFadesInAndPopsThePartsIn) {
  const auto& m = eng::display();
  auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  lock->holdHero(hero);
  EXPECT_EQ(lock->parent(), eng::stage().root().get()) << "above everything made before it";
  EXPECT_FLOAT_EQ(lock->alpha, 0);
  // The view starts at almost no size and is scaled up by the pop-in, so this value doubles as a
  // sign that the pop-in has not run.
  EXPECT_FLOAT_EQ(lock->mainView->xScale, 0.001f);
  EXPECT_FLOAT_EQ(lock->bg->fill.a, 0.8f);
  EXPECT_FLOAT_EQ(lock->bg->w, m.actualContentWidth);
  EXPECT_FALSE(lock->closeBtn->touchEnabled);

  EXPECT_TRUE(lock->show());
  EXPECT_EQ(hero->calls, std::vector<std::string>{"doSthFE"});
  ms(300);
  EXPECT_NEAR(lock->alpha, 1, 1e-4);
  // 820 ms after show() the pop-in is over as well. The view's full size is a scale of 0.25, not
  // 1.
  ms(520);
  EXPECT_NEAR(lock->mainView->xScale, 0.25f, 1e-4);
  EXPECT_NEAR(lock->mainView->alpha, 1, 1e-4);
  EXPECT_TRUE(lock->closeBtn->touchEnabled);
}

TEST_F(Lock, TheCloseButtonTakesNoTapBeforeItsPopInEnds) {
  const auto& m = eng::display();
  auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  lock->holdHero(hero);
  lock->closeCallback = [this] { ++closes; };
  lock->show();
  ms(450);  // the fade-in is over, the button is still popping in
  tap(at(*lock->closeBtn));
  EXPECT_FALSE(lock->hidden);
  // 750 ms in, the button accepts touches and the same tap now closes the panel.
  ms(300);
  tap(at(*lock->closeBtn));
  EXPECT_TRUE(lock->hidden);
  ms(350);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(lock->removed());
}

TEST_F(Lock, ClosingFreesTheHeroAndReportsOnceEvenWhenAskedTwice) {
  auto lock = open();
  tap(at(*lock->closeBtn));
  // The hero is freed as soon as hiding starts, not when the fade-out ends.
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
  EXPECT_EQ(closes, 0) << "the close hook waits for the fade-out";
  // A second request during the fade must neither free the hero again nor add another close
  // report.
  lock->hide();
  ms(350);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(lock->removed());
  EXPECT_EQ(hero->calls.size(), 3u);
  EXPECT_FALSE(lock->show()) << "a closed panel does not come back";
}

TEST_F(Lock, AHideDuringTheFadeInPopsNothingIn) {
  const auto& m = eng::display();
  auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  lock->show();
  // Still within the fade-in, so the step that pops the parts in has not started.
  ms(100);
  lock->hide();
  // Long enough for the whole opening sequence. A pop-in that survived the hide would have changed
  // the scale by now.
  ms(1000);
  EXPECT_TRUE(lock->removed());
  EXPECT_FLOAT_EQ(lock->mainView->xScale, 0.001f);
}

TEST_F(Lock, OnlyOneMiniGameIsOpenAtATime) {
  auto first = open();
  const auto& m = eng::display();
  auto second = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  // Both panels share one hero, so a refused show() that still put him on hold would raise the
  // count checked below to 2.
  second->holdHero(hero);
  EXPECT_FALSE(second->show());
  EXPECT_EQ(MiniGame::openNow(), first);
  EXPECT_EQ(std::count(hero->calls.begin(), hero->calls.end(), "doSthFE"), 1);

  first->hide();
  // The place is given up when hiding starts, so the next panel can open during the first one's
  // fade-out.
  EXPECT_EQ(MiniGame::openNow(), nullptr) << "a hiding panel no longer counts as open";
  EXPECT_TRUE(second->show());
  EXPECT_EQ(MiniGame::openNow(), second);

  // A panel its scene removed does not block the next one either.
  second->removeSelf();
  auto third = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  EXPECT_TRUE(third->show());
}

TEST_F(Lock, WhilePausedTheDrumsStandStillAndGoOnWithoutAJump) {
  auto lock = open();
  // Rest positions are -30 + 70n. 320 is n = 5, which is digit 6, checked at the end.
  lock->num1->setTarget(320);
  eng::runtime().dispatch("pause");
  // No frame has run since the target was set, so the drum still stands near -30, about 350 units
  // short.
  float before = lock->num1->position;
  ms(500);
  EXPECT_FLOAT_EQ(lock->num1->position, before);
  eng::runtime().dispatch("resume");
  ms(1000.0 / 60);
  // If the half second of pause were counted as elapsed time, the first frame would cover most of
  // the way. The limit allows about 105 of the 350 units.
  EXPECT_LT(lock->num1->position - before, (320 - before) * 0.3f) << "one frame's easing, not half a second's";
  ms(2000);
  EXPECT_EQ(lock->num1->getNumber(), 6);
}

TEST_F(Lock, TheBackdropLetsTouchesThroughToWhatLiesBeneath) {
  int below = 0;
  auto under = eng::newRect(nullptr, 240, 160, 480, 320);
  under->touch = [&](eng::TouchEvent&) {
    ++below;
    return true;
  };
  // Made before the lock and sent to the back, so only touches the lock lets through can reach it.
  under->toBack();
  auto lock = open();
  tap(30, 300);
  // A tap sends a began and an ended event, and either may be counted, so the exact number is left
  // open.
  EXPECT_GE(below, 1);
  EXPECT_FALSE(lock->hidden);
}

namespace {

// A panel of the kind kept for its next use (the lock is removed instead).
struct KeptPanel : MiniGame {
  // With removeWhenHidden off, hiding only makes the panel invisible, so the same object can be
  // shown again.
  KeptPanel() { setStyle({.linearFades = true, .removeWhenHidden = false}); }
};

}  // namespace

TEST_F(Lock, APanelKeptForLaterIsInvisibleOnceHiddenTakesNoTouchesAndShowsAgain) {
  auto panel = eng::make<KeptPanel>(nullptr);
  panel->holdHero(hero);
  int touches = 0;
  auto pad = eng::newRect(panel.get(), 240, 160, 100, 100);
  pad->touch = [&](eng::TouchEvent&) {
    ++touches;
    return true;
  };
  panel->closeCallback = [this] { ++closes; };
  ASSERT_TRUE(panel->show());
  ms(400);
  tap(240, 160);
  EXPECT_EQ(touches, 2);  // began and ended
  panel->hide();
  // Half of the 300 ms fade. On a straight line alpha is then 0.5, and the tolerance of 0.05
  // stands for 15 ms, about one frame.
  ms(150);
  EXPECT_NEAR(panel->alpha, 0.5f, 0.05f) << "a linear fade";
  ms(200);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(panel->removed());
  EXPECT_FALSE(panel->isVisible);
  tap(240, 160);
  EXPECT_EQ(touches, 2) << "an invisible panel takes no touches";
  // The second show() holds the hero again without a new holdHero call, so the panel keeps him
  // over a hide.
  EXPECT_TRUE(panel->show());
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop", "doSthFE"}));
}

// ------------------------------------------------------------------ drums

TEST_F(Lock, ANewLockShowsOneOneOneAfterAShortRoll) {
  const auto& m = eng::display();
  auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  EXPECT_FLOAT_EQ(lock->num1->position, 0);
  // A new drum starts 30 units off its rest position, which is what makes it roll when the lock is
  // shown.
  EXPECT_FLOAT_EQ(lock->num1->target, -30);
  lock->show();
  ms(1000);
  for (auto* d : {lock->num1.get(), lock->num2.get(), lock->num3.get()}) {
    EXPECT_NEAR(d->position, -30, 0.01);
    // The strip has rolled back by 30 units' worth of its window.
    EXPECT_NEAR(d->scrolled(), -30.0f / 138 * 0.219f, 1e-4);
  }
  EXPECT_EQ(lock->digits(), (std::array<int, 3>{1, 1, 1}));
}

TEST_F(Lock, DrumsTurnAndWrapRound) {
  // Each case starts from digit 1. Turning down ten steps gives -10, which wraps to 8 steps above
  // 1 and shows 9. Half a digit is 35 units: 0.45 of a digit is 31.5 and falls back, 0.55 is 38.5
  // and moves on.
  struct Case {
    const char* name;
    std::vector<float> drags;  // digits up, one drag each
    int shows;
  } cases[] = {
      {"up one", {1}, 2},
      {"down from 1 shows 9", {-1}, 9},
      {"up from 9 shows 1", {-1, 1}, 1},
      {"up eight", {8}, 9},
      {"up nine is back to 1", {9}, 1},
      {"down ten", {-10}, 9},
      {"just under half a digit stays", {0.45f}, 1},
      {"just over half a digit moves on", {0.55f}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lock = open();
    for (float d : c.drags) turn(*lock->num2, d);
    EXPECT_EQ(lock->num2->getNumber(), c.shows);
    EXPECT_EQ(lock->num1->getNumber(), 1) << "the other drums stay";
    // Rest positions are 70k - 30, so k must come out whole. It may be negative or above 8, since
    // turning past 9 need not bring the target back into one round.
    float k = (lock->num2->target + 30) / 70;
    EXPECT_FLOAT_EQ(k, std::round(k)) << "released on a rest position";
    // Without this the next open() would be refused, as this lock would still count as open.
    lock->removeSelf();
  }
}

TEST_F(Lock, AFlickSettlesOnTheDigitDrawnNotWhereTheTargetRan) {
  auto lock = open();
  auto& drum = *lock->num1;
  eng::Vec2 p = at(drum);
  touch("began", p.x, p.y);
  engine->step();
  touch("moved", p.x, p.y - 5 * LockDrum::kDigitTravel / LockDrum::kDragGain);  // five digits' worth
  // Just one frame follows the move, so the drum has only begun to chase its target when the
  // finger lifts.
  engine->step();
  float drawn = drum.position;
  touch("ended", p.x, p.y);
  engine->step();
  ms(1000);
  // 250 is the rest position of digit 5, while the target ran on to 320, digit 6.
  EXPECT_LT(drawn, 4 * 70 - 30) << "the flick has not caught up yet";
  // The nearest rest position to the place drawn decides. A drum at 100, for example, gives 130 /
  // 70 = 1.86, rounded to 2, which is digit 3.
  EXPECT_EQ(drum.getNumber(), static_cast<int>(std::lround((drawn + 30) / 70)) % 9 + 1);
  EXPECT_LT(drum.getNumber(), 6);
}

TEST_F(Lock, TwoFingersTurnTwoDrumsAtOnce) {
  auto lock = open();
  eng::Vec2 a = at(*lock->num1), b = at(*lock->num3);
  // Different touch ids keep the two drags apart, each bound to the drum it began on.
  touch("began", a.x, a.y, 1);
  touch("began", b.x, b.y, 2);
  engine->step();
  touch("moved", a.x, a.y - 2 * 70 / LockDrum::kDragGain, 1);
  touch("moved", b.x, b.y + 1 * 70 / LockDrum::kDragGain, 2);
  ms(1000);
  touch("ended", a.x, a.y, 1);
  touch("ended", b.x, b.y, 2);
  ms(1000);
  // Two up from 1 is 3, one down from 1 wraps to 9, and the untouched middle drum stays.
  EXPECT_EQ(lock->digits(), (std::array<int, 3>{3, 1, 9}));
}

TEST_F(Lock, ALongFrameDoesNotThrowADrumPastItsTarget) {
  auto lock = open();
  lock->num1->setTarget(110);
  // update is called directly with a step far longer than a normal frame. The easing must end on
  // the target and not overshoot in proportion to the time.
  lock->num1->update(0.5);  // a frame of half a second
  EXPECT_FLOAT_EQ(lock->num1->position, 110);
  lock->num1->update(0.5);
  EXPECT_FLOAT_EQ(lock->num1->position, 110);
}

// ------------------------------------------------------------------ the combination

TEST_F(Lock, TheCombinationIsThreeDigitsFromOneToNine) {
  // A drum shows only 1 to 9, so a combination with any other digit could not be dialled.
  for (int d : kCombination) {
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 9);
  }
}

TEST_F(Lock, TheRightNumberOpensTheLockOnce) {
  auto lock = open();
  dial(*lock, kCombination);
  EXPECT_EQ(lock->digits(), kCombination);
  // Every release runs the check, so the count also shows that the partly dialled numbers did not
  // open the lock.
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(lock->hidden);
  EXPECT_EQ(logged("success"), 1);
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
}

TEST_F(Lock, TappingADrumDuringTheFadeAfterSuccessReportsNothingMore) {
  auto lock = open();
  lock->closeCallback = [this] { ++closes; };
  // Dial the first two, then set the third drum one short and let the last release open it.
  auto want = kCombination;
  auto almost = want;
  // One step down without going negative: 5 gives 12 % 9 + 1 = 4, and 1 gives 8 % 9 + 1 = 9.
  almost[2] = (want[2] + 7) % 9 + 1;  // one below, wrapping
  dial(*lock, almost);
  eng::Vec2 p = at(*lock->num3);
  touch("began", p.x, p.y);
  engine->step();
  // The last step is dragged by hand because turn() waits a second after the release, and the
  // fade-out would be over by then.
  touch("moved", p.x, p.y - 70 / LockDrum::kDragGain);
  ms(1000);
  touch("ended", p.x, p.y);
  engine->step();
  ASSERT_EQ(successes, 1);
  // The tap is itself a release on a drum showing the right number, so only the hidden state keeps
  // it from reporting success again.
  tap(p);  // during the fade-out
  ms(400);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(lock->removed());
}

TEST_F(Lock, WrongNumbersLeaveTheLockOpen) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto lock = open();
    // One position at a time is a digit too high while the other two are right, so a check that
    // skipped any drum would open the lock here.
    dial(*lock, wrongBy(kCombination, i));
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(lock->hidden);
    lock->removeSelf();
  }
  EXPECT_EQ(logged("success"), 0);
}

TEST_F(Lock, AReleaseWithoutMovingStillRunsTheCheck) {
  auto lock = open();
  // Without the hook the right number can be dialled and left standing, which sets up a release
  // that changes no digit.
  lock->successCallback = nullptr;
  dial(*lock, kCombination);
  EXPECT_FALSE(lock->hidden) << "with no success hook the lock stays open";
  lock->successCallback = [this](MiniGame&) { ++successes; };
  // A tap begins and ends on the same spot, so the drum does not turn and only the release can
  // trigger the check.
  tap(at(*lock->num1));
  EXPECT_EQ(successes, 1);
}

TEST_F(Lock, EveryNewLockStartsAtOneOneOne) {
  auto lock = open();
  // Leaves drums off their starting digits, so a number carried over to the next lock would be
  // seen.
  dial(*lock, wrongBy(kCombination, 0));
  tap(at(*lock->closeBtn));
  ms(400);
  auto again = open();
  EXPECT_EQ(again->digits(), (std::array<int, 3>{1, 1, 1}));
}

// ------------------------------------------------------------------ on screen

// The lock over a bright scene. With TIPTOE_SCREENSHOT_DIR set, the frame is written there as
// lock.png to be looked at.
TEST_F(Lock, TheLockDimsTheSceneAndShowsItsDrumsOverTheSuitcase) {
  const auto& m = eng::display();
  // Made before the lock so that it lies beneath it; the bright blue is what the dimming is
  // measured on.
  auto sky = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  sky->setFillColor(0.55f, 0.8f, 0.95f);
  auto lock = open();
  // 9 and 1 show the strip's seam from both sides.
  std::array<int, 3> shown{9, 1, 5};
  // Dialling the real combination would open the lock and fade it out before the picture is taken.
  // In that case only the third digit changes, from 5 to 6, and the seam digits stay.
  dial(*lock, shown == kCombination ? wrongBy(shown, 2) : shown);
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/lock.png");
  eng::Color corner = r.pixelAt(m.screenOriginX + 3, m.screenOriginY + 3);
  // The backdrop's alpha of 0.8 lets a fifth of the sky through, and 0.95 * 0.2 = 0.19 lies
  // between the two limits.
  EXPECT_LT(corner.b, 0.3f) << "the backdrop dims the scene";
  EXPECT_GT(corner.b, 0.05f) << "the scene still shows through";
  for (auto* drum : {lock->num1.get(), lock->num2.get(), lock->num3.get()}) {
    // The drum's face just beside its digit is the strip's light ground.
    eng::Vec2 p = drum->localToContent({-30, 0});
    eng::Color c = r.pixelAt(p.x, p.y);
    // The three channels add up to at most 3, so more than 2 means a light colour without fixing
    // its exact shade.
    EXPECT_GT(c.r + c.g + c.b, 2.0f);
  }
}
