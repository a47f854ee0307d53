/*
 * Runs the noise meter through simulated frames and checks how noise becomes a level, a drawn bar
 * and an alarm. Noise arrives through addNoise() or a "noise" event and changes the level at once,
 * while the bar catches up frame by frame. Filling the meter calls the target's fastNoiseEvent()
 * inside that same call, but noiseAlarm() waits until the drawn bar passes kAlarmWidth, and then
 * stays spent until reset(). A hidden meter ignores noise, so tests first enter a listed scene,
 * which shows the meter and becomes its alarm target. Pausing holds the bar, the quiet time and
 * the drain, but not the level.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "scene/SceneManager.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/NoiseMeter/Meter.h"

using namespace tiptoe;

namespace {

// The first two must be names that NoiseMeter::isNeeded() accepts and kQuiet one that it refuses,
// because the meter shows or hides by the scene's name.
constexpr const char* kSneaking = "sources/scenes/scene4";
constexpr const char* kOtherSneaking = "sources/scenes/scene5";
constexpr const char* kQuiet = "sources/scenes/menu2";

// A sneaking scene that counts the meter's calls.
class Sneaky : public CustomScene, public NoiseAlarmTarget {
 public:
  // The meter stays hidden while a listed scene is switching, so a newly built scene has to clear
  // the flag before the meter can show.
  void onCreate(eng::SceneEvent&) override { switching = false; }
  void noiseAlarm() override { ++alarms; }
  void fastNoiseEvent() override { ++fast; }
  int alarms = 0, fast = 0;
};

// A scene without the alarm hooks.
class Plain : public CustomScene {
 public:
  void onCreate(eng::SceneEvent&) override {}
};

// A bare alarm target that only has noiseAlarm.
struct AlarmOnly : NoiseAlarmTarget {
  // fastNoiseEvent() is not overridden, so this type can be created only because the base gives
  // that hook a default.
  void noiseAlarm() override { ++alarms; }
  int alarms = 0;
};

class NoiseMeterTest : public ::testing::Test {
 protected:
  // Static because it runs while the `engine` member is being initialised, before the fixture is
  // complete.
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    // The process id keeps test processes that run at the same time from sharing one documents
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("tiptoe-noise-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    c.documentsDir = dir.string();
    return c;
  }

  void SetUp() override {
    for (const char* name : {kSneaking, kOtherSneaking})
      scenes.registerScene(name, [] { return customScene().create<Sneaky>(); });
    scenes.registerScene(kQuiet, [] { return customScene().create<Plain>(); });
    const auto& m = eng::display();
    meter = NoiseMeter::create(nullptr, m.centerX(), m.screenOriginY);
    sharedData().noiseMeter = meter;
  }

  // Enters a scene the way the game does and lets the meter see it; the scene base's show
  // "did" call is made here, as the base will make it.
  std::shared_ptr<Sneaky> enter(const char* name) {
    eng::SceneOptions go;
    go.time = 0;
    go.params = {{"doNotLoad", true}};
    scenes.gotoScene(name, go);
    // Waits just past the scene's build delay, so the scene is built before the meter is told that
    // it has shown.
    engine.advanceMs(CustomScene::kBuildDelayMs + 20);
    auto scene = scenes.getScene(name);
    noiseMeterSceneDidShow(scene);
    // The cast gives null for a scene that is not Sneaky, so the result of enter(kQuiet) must not
    // be dereferenced.
    return std::dynamic_pointer_cast<Sneaky>(scene);
  }
  std::shared_ptr<Sneaky> enterSneaking() {
    auto s = enter(kSneaking);
    // Checked here because a hidden meter ignores noise, and every later step of a test would then
    // fail for an unrelated reason.
    EXPECT_FALSE(meter->hidden);
    return s;
  }

  // Frames until the scene's alarm comes, at most `limitMs`; returns the ms waited or -1.
  double msUntilAlarm(const Sneaky& s, double limitMs = 5000) {
    // Counts from the present number of alarms, so it also works for a second alarm; one that came
    // before the call is not seen. The result is precise to one frame, and a time-out gives -1,
    // which the callers' "greater than 0" checks reject.
    const int before = s.alarms;
    double waited = 0;
    while (s.alarms == before && waited < limitMs) {
      engine.step();
      waited += engine.frameInterval();
    }
    return s.alarms == before ? -1 : waited;
  }

  void sendNoise(std::any volume) {
    eng::Event e;
    e.name = "noise";
    // An empty `any` sends the event without a volume field at all, which is a different case from
    // a volume of 0.
    if (volume.has_value()) e.set("volume", std::move(volume));
    eng::runtime().dispatch(e);
  }
  void ms(double t) { engine.advanceMs(t); }

  // Declared first, so the engine exists before composer() is called and before a meter is made,
  // and is destroyed after the fixture's reference to the meter.
  eng::Engine engine{config()};
  eng::SceneManager& scenes = eng::composer();
  std::shared_ptr<NoiseMeter> meter;
};

}  // namespace

// ------------------------------------------------------------------ filling and the alarm

TEST_F(NoiseMeterTest, FillingCapsAtOneRunsFastEventAtOnceAndAlarmOnceTheBarCaughtUp) {
  auto s = enterSneaking();
  meter->addNoise(0.4);
  // Within the quiet time, so the level is still 0.4 when 0.7 is added: 1.1 is capped to exactly
  // 1.0.
  ms(1000);
  sendNoise(0.7);
  EXPECT_EQ(meter->noiseLevel, 1.0);
  EXPECT_EQ(s->fast, 1) << "fastNoiseEvent comes from inside addNoise";
  EXPECT_EQ(s->alarms, 0) << "the alarm waits for the drawn bar";
  EXPECT_LT(meter->pasek->widthFactor(), NoiseMeter::kAlarmWidth);

  const double waited = msUntilAlarm(*s);
  ASSERT_GT(waited, 0);
  EXPECT_GT(waited, 1000);
  EXPECT_LT(waited, 1600);
  EXPECT_GT(meter->pasek->widthFactor(), NoiseMeter::kAlarmWidth);
  EXPECT_FALSE(meter->_dispatchEvent);

  // Further noise changes nothing, and a full meter never drains nor alarms again.
  meter->addNoise(0.5);
  sendNoise(1.0);
  // Far longer than the 2.5 s quiet time plus the roughly 9 s a half-full meter needs to drain, so
  // a drain that was merely late would show here.
  ms(12000);
  EXPECT_EQ(meter->noiseLevel, 1.0);
  EXPECT_EQ(s->fast, 1);
  EXPECT_EQ(s->alarms, 1);
  EXPECT_EQ(meter->shownHead(), 3) << "a full bar shows face 3";
  EXPECT_NEAR(meter->indicator->x, 68.5f, 0.5f);
}

TEST_F(NoiseMeterTest, FromAnEmptyBarTheAlarmComesAboutOnePointFourFiveSecondsAfterTheFastEvent) {
  struct Case {
    double before;  // level already drawn before the filling noise
    double expectMs;
  };
  // Starting half full saves only 170 of the 1450 ms, so the wait does not shrink in proportion to
  // the distance left to draw.
  for (Case c : {Case{0, 1450}, Case{0.5, 1280}}) {
    SCOPED_TRACE(c.before);
    auto s = enterSneaking();
    meter->reset();
    if (c.before > 0) {
      meter->addNoise(c.before);
      ms(2000);  // drawn, still within the quiet time
    }
    meter->addNoise(1);
    ASSERT_EQ(s->fast, 1);
    EXPECT_NEAR(msUntilAlarm(*s), c.expectMs, 60);
    scenes.gotoScene(kQuiet, {.time = 0});
    engine.step();
    // Removing the scene makes the next round build a new one whose counters start at 0; otherwise
    // the check for exactly one fast event would fail on the second case.
    scenes.removeScene(kSneaking);
  }
}

TEST_F(NoiseMeterTest, ResetSnapsTheBarEmptyShowsFaceOneAndRearmsTheAlarm) {
  auto s = enterSneaking();
  meter->addNoise(1);
  ASSERT_GT(msUntilAlarm(*s), 0);

  meter->reset();
  EXPECT_EQ(meter->noiseLevel, 0);
  EXPECT_EQ(meter->cooldown, 0);
  EXPECT_EQ(meter->animLevel, 0);
  EXPECT_FLOAT_EQ(meter->pasek->widthFactor(), NoiseMeter::kEmptyWidth);
  // -73 is the indicator's place at an empty bar; a full bar puts it near 68.5.
  EXPECT_FLOAT_EQ(meter->indicator->x, -73);
  EXPECT_EQ(meter->shownHead(), 1);
  EXPECT_TRUE(meter->_dispatchEvent);

  meter->addNoise(1);
  // Two fast events over two fillings: reset() makes this hook ready again as well as the alarm.
  EXPECT_EQ(s->fast, 2);
  EXPECT_GT(msUntilAlarm(*s), 0) << "a second filling alarms again";
  EXPECT_EQ(s->alarms, 2);
}

TEST_F(NoiseMeterTest, FaceFollowsTheDrawnLevelInThirds) {
  struct Case {
    double drawn;
    int face;
  };
  // The cases sit on both sides of the thirds: 0.33 still gives face 1 and a hair over 1/3 gives
  // face 2, while 0.66 gives 2 and 0.67 gives 3. updateHead() is called directly, so no scene or
  // frames are needed.
  for (Case c : {Case{0, 1}, Case{0.33, 1}, Case{1.0 / 3 + 1e-9, 2}, Case{0.5, 2}, Case{0.66, 2},
                 Case{0.67, 3}, Case{0.99, 3}, Case{1, 3}}) {
    meter->updateHead(c.drawn);
    EXPECT_EQ(meter->shownHead(), c.face) << "drawn " << c.drawn;
    int showing = 0;
    for (auto& h : meter->heads) showing += h->isVisible;
    EXPECT_EQ(showing, 1) << "exactly one face shows";
  }
}

// ------------------------------------------------------------------ quiet and drain

TEST_F(NoiseMeterTest, LevelDrainsOnlyAfterTheQuietTimeAndNewNoiseHoldsItAgain) {
  enterSneaking();
  meter->addNoise(0.3);
  ms(2400);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.3) << "no drain within 2.5 s of the noise";
  // 2400 + 600 = 3000 ms, about half a second past the quiet time, so some level has drained but
  // not all of it.
  ms(600);
  const double draining = meter->noiseLevel;
  EXPECT_LT(draining, 0.3);
  EXPECT_NEAR(meter->drawnLevel(), draining, 1e-4) << "the bar follows a draining level exactly";

  meter->addNoise(0);  // even nothing restarts the quiet time
  ms(2400);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, draining);
  ms(600);
  EXPECT_LT(meter->noiseLevel, draining);

  sendNoise(std::any{});  // an event without volume adds nothing but restarts it too
  const double held = meter->noiseLevel;
  ms(2400);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, held);
}

TEST_F(NoiseMeterTest, DrainTimesFromAQuietLevel) {
  struct Case {
    double level, seconds;
  };
  for (Case c : {Case{0.5, 8.9}, Case{0.25, 4.2}}) {
    SCOPED_TRACE(c.level);
    enterSneaking();
    meter->reset();
    meter->addNoise(c.level);
    // Uses up the quiet time first, so `t` measures the drain alone.
    ms(2500);
    double t = 0;
    // The 20 s bound ends the loop if the level never reaches 0, and the checks below then fail
    // instead of the test hanging.
    while (meter->noiseLevel > 0 && t < 20) {
      engine.step();
      t += engine.frameInterval() / 1000;
    }
    EXPECT_EQ(meter->noiseLevel, 0) << "drains to exactly 0, never below";
    EXPECT_NEAR(t, c.seconds, 0.15);
  }
}

TEST_F(NoiseMeterTest, NoiseEventTakesAnyNumberTypeAndBrokenAmountsAddNothing) {
  enterSneaking();
  sendNoise(0.1);
  sendNoise(0.1f);
  sendNoise(std::string("loud"));
  // Two amounts of 0.1 count and the string adds nothing. The tolerance is there because 0.1f is
  // not exactly 0.1 once widened to double.
  EXPECT_NEAR(meter->noiseLevel, 0.2, 1e-6);
  // NaN must be refused before the sum: it would make the level NaN, and comparisons with NaN are
  // false, so the meter could no longer tell full from empty.
  meter->addNoise(std::numeric_limits<double>::quiet_NaN());
  meter->addNoise(std::numeric_limits<double>::infinity());
  EXPECT_NEAR(meter->noiseLevel, 0.2, 1e-6);
  meter->addNoise(-5);
  EXPECT_EQ(meter->noiseLevel, 0) << "the level never goes below 0";
}

// ------------------------------------------------------------------ pause

TEST_F(NoiseMeterTest, NoiseWhilePausedCountsAtOnceButBarAndAlarmWaitForResume) {
  auto s = enterSneaking();
  ms(1000);
  eng::runtime().dispatch("pause");
  const float widthBefore = meter->pasek->widthFactor();
  meter->addNoise(1);
  EXPECT_EQ(meter->noiseLevel, 1.0);
  EXPECT_EQ(s->fast, 1) << "fastNoiseEvent does not wait for the pause";
  ms(5000);
  EXPECT_EQ(s->alarms, 0);
  EXPECT_FLOAT_EQ(meter->pasek->widthFactor(), widthBefore) << "nothing is drawn while paused";

  eng::runtime().dispatch("resume");
  engine.step();
  // If the 5000 paused ms were handed to the first frame, the bar would jump to nearly full here.
  EXPECT_LT(meter->pasek->widthFactor(), 0.2f) << "no paused time is made up";
  // The whole 1450 ms counts from the resume, the same as for an empty bar that was never paused.
  EXPECT_NEAR(msUntilAlarm(*s), 1450, 60);
}

TEST_F(NoiseMeterTest, PauseHoldsTheQuietTimeAndTheDrain) {
  enterSneaking();
  meter->addNoise(0.3);
  ms(2000);
  eng::runtime().dispatch("pause");
  ms(10000);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.3);
  eng::runtime().dispatch("resume");
  // 2000 ms before the pause and 400 after it make 2400, still short of 2500; the next 300 take
  // the count to 2700 and the drain begins. The 10 s in between count for nothing.
  ms(400);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.3) << "the quiet time goes on where it stopped";
  ms(300);
  EXPECT_LT(meter->noiseLevel, 0.3);
}

// ------------------------------------------------------------------ showing and hiding

TEST_F(NoiseMeterTest, BuiltHiddenEmptyAndDisarmedAndDeafUntilAListedSceneShows) {
  EXPECT_TRUE(meter->hidden);
  EXPECT_FALSE(meter->_dispatchEvent);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);
  meter->addNoise(0.5);
  EXPECT_EQ(meter->noiseLevel, 0);

  enter(kQuiet);
  ms(1000);
  EXPECT_TRUE(meter->hidden) << "not a listed scene";
  sendNoise(0.5);
  EXPECT_EQ(meter->noiseLevel, 0);
}

TEST_F(NoiseMeterTest, ShowCountsAtOnceAndSlidesInAfterItsDelay) {
  eng::SceneOptions go;
  go.time = 0;
  go.params = {{"doNotLoad", true}};
  scenes.gotoScene(kSneaking, go);
  // enter() is not used here, because it waits for the scene to be built and would eat into the
  // slide's delay that this test measures.
  engine.step();
  ASSERT_FALSE(meter->hidden) << "shows within a frame of the listed scene showing";
  meter->addNoise(0.2);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.2) << "counts before the slide has begun";
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);
  // The slide has not begun after 450 ms and has finished by 850, which brackets its delay and its
  // length.
  ms(450);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);
  ms(400);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kShownY);
  EXPECT_FALSE(meter->transitionID.valid()) << "the slide is forgotten when it ends";
}

TEST_F(NoiseMeterTest, InAnUnlistedSceneTheMeterHidesWithinAFrameKeepsItsLevelAndIgnoresNoise) {
  enterSneaking();
  meter->addNoise(0.4);
  ms(1000);
  scenes.gotoScene(kQuiet, {.time = 0});
  engine.step();
  EXPECT_TRUE(meter->hidden);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY) << "hides at once, no slide";
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.4);
  meter->addNoise(0.3);
  sendNoise(0.3);
  EXPECT_DOUBLE_EQ(meter->noiseLevel, 0.4);
}

TEST_F(NoiseMeterTest, StaysHiddenWhileTheLastShownSceneIsSwitching) {
  auto s = enterSneaking();
  meter->addNoise(1);
  ASSERT_GT(msUntilAlarm(*s), 0);
  // What the caught sequence does: flag the scene and slide the meter out.
  s->switching = true;
  // hide2() takes the meter out with a slide, whereas hide() moves it at once; both must set
  // `hidden` immediately, so noise stops counting.
  meter->hide2();
  EXPECT_TRUE(meter->hidden) << "hidden at once, before the slide";
  EXPECT_EQ(meter->noiseLevel, 1.0) << "hiding keeps the level";
  ms(3000);
  EXPECT_TRUE(meter->hidden) << "the listed scene still shows, but it is switching";
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);

  // Rebuilt afresh, the scene clears the flag and resets the meter: it shows again and alarms.
  scenes.gotoScene(kQuiet, {.time = 0});
  // The old scene still has `switching` set. Removing it makes enter() build a new object, whose
  // onCreate clears the flag.
  scenes.removeScene(kSneaking);
  auto again = enter(kSneaking);
  // Hiding kept the level at 1 with the alarm already spent, so without this reset the new filling
  // below could not alarm.
  meter->reset();
  engine.step();
  EXPECT_FALSE(meter->hidden);
  meter->addNoise(1);
  EXPECT_GT(msUntilAlarm(*again), 0);
  EXPECT_EQ(again->alarms, 1);
}

TEST_F(NoiseMeterTest, ResetAndHideOfTheQuitRoadLeaveItEmptyAndHidden) {
  enterSneaking();
  meter->addNoise(0.7);
  ms(2000);
  meter->reset();
  meter->hide();
  EXPECT_TRUE(meter->hidden);
  EXPECT_EQ(meter->noiseLevel, 0);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);
  EXPECT_FALSE(meter->transitionID.valid());
}

TEST_F(NoiseMeterTest, ASlideFrozenByTheGamePauseGoesOnAfterResume) {
  eng::SceneOptions go;
  go.time = 0;
  go.params = {{"doNotLoad", true}};
  scenes.gotoScene(kSneaking, go);
  engine.step();
  // The slide's tween already exists during its delay, before the meter has moved, so the pause
  // below catches it waiting.
  ASSERT_TRUE(meter->transitionID.valid());
  // The scene's pause stops every tween there is, the slide included.
  eng::runtime().dispatch("pause");
  eng::transition().pauseAll();
  ms(1500);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kHiddenY);
  // The test resumes no tweens itself, so the meter has to set its own slide going again when this
  // event comes.
  eng::runtime().dispatch("resume");
  ms(1000);
  EXPECT_EQ(meter->meter->y, NoiseMeter::kShownY);
}

// ------------------------------------------------------------------ alarm target

TEST_F(NoiseMeterTest, OnlyScenesWithNoiseAlarmCanBeTheTarget) {
  enter(kQuiet);
  auto plain = scenes.getScene(kQuiet);
  // Caught by hand and not with EXPECT_THROW, because the message is checked as well as the type.
  try {
    meter->setAlarmTarget(plain);
    FAIL() << "a scene without noiseAlarm was taken";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Scene must have \"noiseAlarm\" method");
  }
  EXPECT_THROW(meter->setAlarmTarget(eng::ScenePtr{}), std::logic_error);
  // The scene base's own call offers only scenes that have the hook.
  noiseMeterSceneDidShow(plain);
  EXPECT_EQ(meter->alarmTarget(), nullptr);
}

TEST_F(NoiseMeterTest, AFullMeterWithoutTargetStaysArmedForTheNextTarget) {
  enterSneaking();
  meter->unsetAlarmTarget(scenes.getScene(kSneaking).get());
  ASSERT_EQ(meter->alarmTarget(), nullptr);
  meter->addNoise(1);
  ms(3000);
  // The bar has long passed the alarm width, but nobody received the alarm, so it must not count
  // as spent.
  EXPECT_TRUE(meter->_dispatchEvent);
  meter->sendEvent();
  EXPECT_TRUE(meter->_dispatchEvent) << "sendEvent without a target keeps the alarm";

  auto late = std::make_shared<AlarmOnly>();
  meter->setAlarmTarget(late);
  // One frame is enough, because the bar is already full when the target arrives.
  engine.step();
  EXPECT_EQ(late->alarms, 1);
  ms(1000);
  EXPECT_EQ(late->alarms, 1);
}

TEST_F(NoiseMeterTest, UnsetClearsOnlyTheCurrentTargetAndAGoneTargetIsNeverCalled) {
  auto s = enterSneaking();
  auto other = std::make_shared<AlarmOnly>();
  meter->unsetAlarmTarget(other.get());
  // Sneaky has two bases, so its alarm-target part may lie at another address than the scene
  // itself; the cast compares the right pointer.
  EXPECT_EQ(meter->alarmTarget(), static_cast<NoiseAlarmTarget*>(s.get())) << "another target leaves it";
  // Loads the scene without showing it, to have one that can report hiding while the sneaking
  // scene is still the target.
  ASSERT_TRUE(scenes.loadScene(kQuiet));
  noiseMeterSceneDidHide(*scenes.getScene(kQuiet));
  EXPECT_EQ(meter->alarmTarget(), static_cast<NoiseAlarmTarget*>(s.get()));
  noiseMeterSceneDidHide(*s);
  EXPECT_EQ(meter->alarmTarget(), nullptr);

  {
    auto brief = std::make_shared<AlarmOnly>();
    // The only owner of `brief` ends with this block, so the meter must hold its target weakly and
    // find it gone.
    meter->setAlarmTarget(brief);
  }
  meter->addNoise(1);  // would call a freed target if it were held strongly
  ms(2000);
  EXPECT_EQ(meter->alarmTarget(), nullptr);
  EXPECT_TRUE(meter->_dispatchEvent);
}

TEST_F(NoiseMeterTest, SceneListMatchesWholeNames) {
  struct Case {
    const char* name;
    bool needed;
  };
  // Names must match from end to end: "scene4" lacks the path, and "sources/scenes/scene40" merely
  // begins with a listed name.
  for (Case c : {Case{"sources/scenes/scene4", true}, Case{"sources/scenes/scene5", true},
                 Case{"sources/scenes/kitchen_scene", true}, Case{"sources/scenes/scene21", true},
                 Case{"scene4", false}, Case{"sources/scenes/scene1", false}, Case{"sources/scenes/scene40", false},
                 Case{"sources/scenes/menu2", false}, Case{"", false}}) {
    EXPECT_EQ(NoiseMeter::isNeeded(c.name), c.needed) << c.name;
  }
}

// ------------------------------------------------------------------ looks and listeners

TEST_F(NoiseMeterTest, AMeterAboveHalfPulsesAndTintsAndCalmsBelow) {
  enterSneaking();
  meter->addNoise(0.3);
  ms(1500);
  EXPECT_EQ(meter->meter->xScale, 1);
  EXPECT_EQ(meter->pasek->fill.g, 1);

  meter->addNoise(0.65);  // 0.95: loud but not full
  bool pulsed = false, tinted = false;
  // The pulse passes through its resting size again and again, so one reading could miss it; 90
  // frames are watched, and seeing each effect once is enough. The size keeps its proportions and
  // only green changes, alike on bar and indicator.
  for (int i = 0; i < 90; ++i) {
    engine.step();
    pulsed |= std::abs(meter->meter->xScale - 1) > 1e-4;
    tinted |= meter->pasek->fill.g < 0.99f;
    EXPECT_EQ(meter->meter->xScale, meter->meter->yScale);
    EXPECT_EQ(meter->pasek->fill.g, meter->indicator->fill.g);
    EXPECT_EQ(meter->pasek->fill.r, 1);
    EXPECT_EQ(meter->pasek->fill.b, 1);
  }
  EXPECT_TRUE(pulsed);
  EXPECT_TRUE(tinted);
}

TEST_F(NoiseMeterTest, RemovingTheMeterDropsAllItsListeners) {
  auto& bus = eng::runtime();
  std::vector<size_t> before;
  const std::vector<std::string> names = {"enterFrame", "noise", "pause", "resume"};
  // The bus may have other listeners for these events, so the counts are compared before and
  // after: exactly one fewer for each name.
  for (auto& n : names) before.push_back(bus.count(n));
  meter->removeSelf();
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(bus.count(names[i]), before[i] - 1) << names[i];
  sharedData().noiseMeter.reset();
  // The fixture still holds the removed meter, so this noise and the frames after it would reach
  // any listener left behind.
  sendNoise(1.0);
  ms(100);
}
