/*
 * Drives the developer panels through the debug fixture: drop-in menus, the settings panel and its
 * stack, the frame-rate counter, the countdown, the display metrics and the drag tool. Most tests
 * open a panel with opened(), tap its controls, let engine time pass and then read labels, flags
 * and positions. Time moves only when a test advances it, so each wait is chosen to fall during or
 * after a particular animation. Results that should be saved are read back through the game
 * manager rather than from the panel.
 */
#include <string>
#include <vector>

#include "DebugFixture.h"
#include "anim/Tween.h"
#include "audio/Audio.h"
#include "core/Log.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customAudio.h"
#include "sources/ui/CheatMenu/Panel.h"
#include "sources/ui/Display/Display.h"
#include "sources/ui/DragFunction/Controller.h"
#include "sources/ui/FpsCounter/FpsCounter.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/SettingsPanel/Panel.h"
#include "sources/ui/TestMenu/Panel.h"
#include "sources/ui/Timer/Timer.h"

using namespace tiptoe;
using debug_test::DebugFixture;

namespace {

struct DevPanels : DebugFixture {
  float cx() const { return eng::display().centerX(); }
  float cy() const { return eng::display().centerY(); }
  // Shown and settled.
  template <class M>
  std::shared_ptr<M> opened(std::shared_ptr<M> m) {
    // Panels built on PanelController take an argument to show() and the other menus take none.
    // The choice is made at compile time because a plain if would have to compile both calls for
    // each M.
    if constexpr (std::is_base_of_v<PanelController, M>) m->show({});
    else m->show();
    // The wait has to outlast the show animation, since callers tap buttons at their resting
    // places straight afterwards.
    ms(350);
    return m;
  }
};

}  // namespace

TEST_F(DevPanels, AMenuDropsInAndCoversTheScreenThenRemovesItselfOnClose) {
  int below = 0;
  // Half of 480 by 320 is 240 by 160, so the later tap at +200, +140 lands inside this rectangle.
  // It would raise the count if the backdrop let the touch through.
  auto under = eng::newRect(nullptr, cx(), cy(), 480, 320);
  under->touch = [&](eng::TouchEvent&) { return ++below, true; };
  auto menu = CheatMenu::create(nullptr, cx(), cy());
  EXPECT_FLOAT_EQ(menu->menu->y, -DropInMenu::kDropHeight);
  EXPECT_FLOAT_EQ(menu->bg->alpha, 0);
  opened(menu);
  EXPECT_FLOAT_EQ(menu->menu->y, 0);
  EXPECT_FLOAT_EQ(menu->bg->alpha, 1);
  tap(cx() + 200, cy() + 140);  // on the backdrop, away from the box
  EXPECT_EQ(below, 0);
  tapAt(*menu->closeButton);
  ms(320);
  EXPECT_TRUE(menu->removed());
}

// A close while the drop is still under way slides the menu out from where it got to.
TEST_F(DevPanels, CloseDuringTheDropFliesOutFromWhereTheMenuIs) {
  auto menu = CheatMenu::create(nullptr, cx(), cy());
  menu->show();
  ms(100);
  const float partWay = menu->menu->y;
  EXPECT_LT(partWay, 0);
  EXPECT_GT(partWay, -DropInMenu::kDropHeight);
  menu->hide();
  // One frame at 60 per second: enough to see which way the menu sets off, too short for it to
  // leave.
  ms(1000 / 60.0);
  EXPECT_LT(menu->menu->y, partWay);  // going up, not first down to its place
  ms(320);
  EXPECT_TRUE(menu->removed());
}

TEST_F(DevPanels, CheatMenuActivatesEveryLevelAndSwitchesToEnglish) {
  // Starts from another language so that the switch to EN is a real change.
  translator().setCurrentLanguage("PL");
  auto menu = opened(CheatMenu::create(nullptr, cx(), cy()));
  tapAt(*menu->englishButton);
  EXPECT_EQ(translator().getCurrentLanguage(), "EN");
  EXPECT_FALSE(menu->removed());  // stays up

  tapAt(*menu->activateButton);
  // A second manager loads the state afresh. Matching its points with the live ones shows that
  // they were stored and not just changed in memory.
  GameManager reread;
  reread.loadState();
  for (int id = 1; id <= GameManager::kLevelCount; ++id) {
    const Level& l = sharedData().gameManager->level(id);
    EXPECT_TRUE(l.finished) << id;
    EXPECT_GE(l.points, 1);
    EXPECT_LE(l.points, 3);
    EXPECT_EQ(reread.level(id).points, l.points) << "saved";
  }
  ms(320);
  EXPECT_TRUE(menu->removed());
}

TEST_F(DevPanels, SoundTestTogglesTheSongAndPlaysTheEffect) {
  std::vector<eng::AudioHandle> effects;
  gameAudio().sfxListener = [&](const eng::AudioHandle& h) { effects.push_back(h); };
  auto menu = opened(TestMenu::create(nullptr, cx(), cy()));
  auto& audio = eng::Engine::current().service<eng::Audio>();
  EXPECT_EQ(menu->songButton->label->text(), "Play Song");
  tapAt(*menu->songButton);
  EXPECT_EQ(menu->songButton->label->text(), "Pause Song");
  // The channel can only be asked when there is an audio device; the label is checked either way.
  if (audio.available()) {
    EXPECT_TRUE(audio.isChannelActive(1));
  }
  tapAt(*menu->songButton);
  EXPECT_EQ(menu->songButton->label->text(), "Play Song");
  if (audio.available()) {
    EXPECT_FALSE(audio.isChannelActive(1));
  }

  tapAt(*menu->soundButton);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0], eng::Engine::current().service<TestMenuSounds>().sound);
  // The listener refers to the local vector, so it must not outlive this test.
  gameAudio().sfxListener = nullptr;
}

// With the game's music playing, the first click of the toggle stops it.
TEST_F(DevPanels, SoundTestStartsPausableWhenTheMusicChannelPlays) {
  auto& audio = eng::Engine::current().service<eng::Audio>();
  if (!audio.available()) GTEST_SKIP() << "no audio device";
  eng::PlayOptions o;
  o.channel = 1;
  o.loops = -1;
  // The song goes on channel 1 before the menu is created, as the menu has to find it playing to
  // start with the pause label.
  audio.play(eng::Engine::current().service<TestMenuSounds>().song, o);
  auto menu = opened(TestMenu::create(nullptr, cx(), cy()));
  EXPECT_EQ(menu->songButton->label->text(), "Pause Song");
  tapAt(*menu->songButton);
  EXPECT_FALSE(audio.isChannelActive(1));
}

// Each row writes its flag into "settings.json" and applies it; the label toggles too.
TEST_F(DevPanels, SettingsRowsWriteTheirFlagsAndTheLabelTogglesLikeTheBox) {
  auto panel = opened(SettingsPanel::create(nullptr, cx(), cy()));
  EXPECT_EQ(openPanelCount(), 1);
  EXPECT_FALSE(panel->consoleRow->isVisible);
  struct Case {
    std::shared_ptr<PropertyRow> row;
    // A pointer to member lets one loop check a different flag of Settings for each row.
    bool Settings::*flag;
    bool viaLabel;
  };
  const Case cases[] = {{panel->soundRow, &Settings::soundFx, false},
                        {panel->musicRow, &Settings::music, true},
                        {panel->awakeRow, &Settings::keepScreenAwake, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row->name);
    // Settings are loaded anew before and after the tap, so the loop needs no knowledge of the
    // defaults and sees only what was saved.
    const bool before = sharedData().gameManager->loadSettings().*c.flag;
    if (c.viaLabel) {
      // The point is half a label width left of the label's own origin, converted because tap
      // takes content coordinates.
      eng::Vec2 p = c.row->label->localToContent({-c.row->label->width() / 2, 0});
      tap(p.x, p.y);
    } else {
      tapAt(*c.row->chkBox);
    }
    EXPECT_EQ(c.row->chkBox->isChecked, !before);
    EXPECT_EQ(sharedData().gameManager->loadSettings().*c.flag, !before);
  }
  // Unlike the loop, these two checks rely on sound and music having started on, so that one
  // toggle turned each off.
  EXPECT_FALSE(gameAudio().sfxOn());  // applied at once
  EXPECT_TRUE(gameAudio().musicMuted);

  tapAt(*panel->closeButton);
  // The panel leaves the count as soon as it is told to close, while the object itself goes only
  // after the slide out.
  EXPECT_EQ(openPanelCount(), 0);
  ms(320);
  EXPECT_TRUE(panel->removed());
}

// Over an open panel the settings panel fades it and brings it back when it closes.
TEST_F(DevPanels, TheSettingsPanelSitsOnThePanelStack) {
  auto first = opened(SettingsPanel::create(nullptr, cx(), cy()));
  auto second = opened(SettingsPanel::create(nullptr, cx(), cy()));
  EXPECT_EQ(openPanelCount(), 2);
  EXPECT_FLOAT_EQ(first->alpha, 0);
  second->hide({});
  ms(320);
  EXPECT_FLOAT_EQ(first->alpha, 1);
  EXPECT_TRUE(second->removed());
  first->removeSelf();  // removal takes it off the stack
  EXPECT_EQ(openPanelCount(), 0);
}

TEST_F(DevPanels, FpsCounterReadsEveryHalfSecond) {
  auto counter = FpsCounter::createView();
  // Fixed sizes make the text predictable: 2 * 1024 * 1024 bytes read as 2.00 MB, and 3 * 1024 *
  // 1024 / 2 as 1.50 MB.
  counter->heapBytes = [] { return size_t{2} * 1024 * 1024; };
  counter->textureBytes = [] { return size_t{3} * 1024 * 1024 / 2; };
  EXPECT_EQ(counter->label->text(), "FPS: ");
  double t = 10000;  // long after the start
  // The counter's clock is set to the first frame's time; otherwise the large start value would
  // count as elapsed time.
  counter->time = t;
  std::vector<int> readings;  // frames at which a reading came
  for (int i = 0; i <= 90; ++i, t += 1000.0 / 60) {
    counter->onFrame(t);
    // A frame count back at 1 marks a reading, because counting restarts there. The first call is
    // left out, as no interval has passed yet.
    if (i > 0 && counter->frames == 1) readings.push_back(i);
  }
  ASSERT_GE(readings.size(), 2u);
  // Half a second at 60 frames per second is 30 frames; one more is allowed because the summed
  // frame times may fall just short of 500 ms. The same slack lets the text say 59 or 60.
  EXPECT_GE(readings[1] - readings[0], 30);
  EXPECT_LE(readings[1] - readings[0], 31);
  const std::string text = counter->label->text();
  EXPECT_TRUE(text.rfind("FPS: 60 ", 0) == 0 || text.rfind("FPS: 59 ", 0) == 0) << text;
  EXPECT_NE(text.find("MEM: 2.00 MB TEX: 1.50 MB"), std::string::npos) << text;
}

TEST_F(DevPanels, TheLoadedCounterListensToFramesUntilRemoved) {
  auto counter = FpsCounter::create();
  EXPECT_FLOAT_EQ(counter->x, eng::display().screenOriginX + 1);
  ms(600);
  EXPECT_NE(counter->label->text(), "FPS: ");
  counter->removeSelf();
  // The test's own pointer keeps the counter alive after removal, so a frame listener left behind
  // would show as a growing count.
  int frames = counter->frames;
  ms(100);
  EXPECT_EQ(counter->frames, frames);
}

TEST_F(DevPanels, ACountdownStopsAtZeroAndCallsTimeIsUpOncePerRun) {
  // The last argument is the run in seconds: 500 ms after start() a run of 1 reads 0.50. The third
  // is the scale, as the next test shows with 2.
  auto timer = CountdownTimer::create(10, 10, 1, 1);
  int up = 0;
  timer->timeIsUp = [&](CountdownTimer&) { ++up; };
  EXPECT_EQ(timer->label->text(), "timer");
  ms(500);
  EXPECT_EQ(timer->label->text(), "timer");  // stopped: nothing counts
  timer->start();
  ms(500);
  EXPECT_EQ(timer->label->text(), "0.50");
  ms(600);
  EXPECT_EQ(timer->label->text(), "0.00");
  EXPECT_EQ(up, 1);
  EXPECT_FALSE(timer->working);
  ms(200);
  EXPECT_EQ(up, 1);
  // start() does not refill the time. The timer still stands at zero, so this run ends on its
  // first frame and calls timeIsUp again.
  timer->start();
  ms(1000 / 60.0);
  EXPECT_EQ(up, 2);
}

TEST_F(DevPanels, ARemovedCountdownStopsItsPulseAndSaysSo) {
  std::vector<std::string> log;
  int sink = eng::addLogSink([&](const std::string& l) { log.push_back(l); });
  auto timer = CountdownTimer::create(10, 10, 2, 5);
  EXPECT_FLOAT_EQ(timer->xScale, 2);
  // Each half of the pulse takes 200 ms: 1.5 at 200 ms, back to 1.0 at 400 ms, growing again at
  // 500 ms. The tolerance covers frames that miss those moments slightly.
  timer->pulse(1.5f, 200);
  ms(200);
  EXPECT_NEAR(timer->label->xScale, 1.5f, 0.02f);
  ms(200);
  EXPECT_NEAR(timer->label->xScale, 1.0f, 0.02f);
  ms(100);
  EXPECT_GT(timer->label->xScale, 1.0f);  // again
  timer->removeSelf();
  // The sink goes only after removeSelf(), whose log line it has to catch.
  eng::removeLogSink(sink);
  EXPECT_EQ(std::count(log.begin(), log.end(), "timer:finalize()"), 1);
  // The pulse repeats without end, so it would still be counted here if removal had not cancelled
  // it.
  EXPECT_EQ(eng::transition().active(), 0u);
}

TEST_F(DevPanels, DisplayMetricsOfTheContentArea) {
  devtools::DisplayParams p = devtools::getDisplayParams();
  EXPECT_FLOAT_EQ(p.width, 480);
  EXPECT_FLOAT_EQ(p.height, 320);
  // The expected 1.5 is the width to height ratio, 480 / 320, which the centre coordinates share:
  // 240 / 160.
  EXPECT_FLOAT_EQ(p.centerXY, 1.5f);
}

TEST_F(DevPanels, TheDragToolLeavesObjectsAloneAndItsInfoPanelNamesThem) {
  auto object = eng::newGroup(nullptr);
  int touches = 0;
  object->touch = [&](eng::TouchEvent&) { return ++touches, true; };
  DragFunction{}.implement(*object);
  eng::TouchEvent e;
  e.phase = "began";
  // The handler is called directly. One touch counted and no children added show that implement()
  // neither replaced the handler nor attached anything.
  object->touch(e);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(object->numChildren(), 0);

  auto info = DragFunction::createInfoPanel(*object);
  EXPECT_FALSE(info.infoPanel->isVisible);
  // The object's name goes in the rotation label, with UNNMD standing in when it has none. The
  // named case builds a new panel after the name is set.
  EXPECT_EQ(info.rotationLabel->text(), "UNNMD");
  EXPECT_EQ(info.cyPosLabel->text(), "cy: ");
  object->name = "flowerPot";
  EXPECT_EQ(DragFunction::createInfoPanel(*object).rotationLabel->text(), "flowerPot");
}
