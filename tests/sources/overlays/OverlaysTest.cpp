// The professor overlay, the professor figure, the picture close-up and the screen stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "fixtures/EngineFixture.h"
#include "files/Files.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/characters/profesor.h"
#include "sources/ui/Preview/Preview.h"
#include "sources/ui/ProfEnter/Panel.h"
#include "sources/ui/Screen/Class.h"
#include "sources/ui/SpriteButton/Button.h"

using namespace tiptoe;

namespace {

// Runs the professor overlay, the professor figure, the picture close-up and the screen stripes in
// a test engine and reads their public fields after set amounts of time. Most tests build one
// object, move time on with ms() or engine frames, and compare positions, scales and alpha. Where
// exact steps matter, enterFrame or update is called by hand with chosen times. SetUp points the
// professor module at the test skeleton and collects the log lines, which the pause test counts.
// Pause, resume and removal are checked through the runtime's events and its listener counts.
class Overlays : public game_test::EngineFixture {
 protected:
  Overlays() : EngineFixture("overlays") {}
  void SetUp() override {
    EngineFixture::SetUp();
    // The sink writes into this fixture through the captured this, so it must not outlive the
    // fixture; TearDown takes it out by the number kept here.
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    // Set again before each test, because one test points the module at a folder without files.
    profesorModule().useFolder(std::string(TIPTOE_TEST_DATA) + "/data/profesor/");
  }
  void TearDown() override {
    eng::removeLogSink(sink);
    EngineFixture::TearDown();
  }
  // Only whole lines that equal the text count. Returning the number rather than a yes or no lets
  // a test show that a message did not come a second time.
  int logged(const std::string& text) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }
  // Track 0 must have an animation, as the entry is used without a check.
  static float trackTime(const Profesor& p) { return p.state->current(0)->trackTime; }

  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

// ------------------------------------------------------------------ professor overlay

TEST_F(Overlays, TheProfessorOverlayLaysOutItsCurtainProfessorAndSkipButton) {
  const auto& m = eng::display();
  auto parent = eng::newGroup(nullptr);
  auto overlay = ProfEnter::create(parent, m.centerX(), m.centerY());
  EXPECT_EQ(overlay->parent(), parent.get());
  EXPECT_FLOAT_EQ(overlay->x, m.centerX());
  // Bottom to top: curtain, professor, skip group.
  ASSERT_TRUE(overlay->profesor);
  // A lower index is drawn first, so the curtain hides the scene but neither the professor nor the
  // skip button.
  EXPECT_LT(overlay->black->index(), overlay->profesor->index());
  EXPECT_LT(overlay->profesor->index(), overlay->skipGroup->index());
  EXPECT_FLOAT_EQ(overlay->black->w, m.actualContentWidth);
  EXPECT_FLOAT_EQ(overlay->black->h, m.actualContentHeight);
  EXPECT_FLOAT_EQ(overlay->black->alpha, 0);
  EXPECT_FLOAT_EQ(overlay->profesor->x, 450);
  EXPECT_FLOAT_EQ(overlay->profesor->y, 150);
  // The overlay sits at the centre, so this x counts from there: at a width of 480 it is 240 - 25
  // = 215, which is 455 on the screen.
  EXPECT_FLOAT_EQ(overlay->skipGroup->x, m.actualContentWidth / 2 - 25);
  EXPECT_FLOAT_EQ(overlay->skipGroup->xScale, 0.001f);
  EXPECT_EQ(overlay->skipButton->parent(), overlay->skipGroup.get());
  EXPECT_FALSE(overlay->black->touch) << "what lies below stays touchable";

  ms(100);
  EXPECT_FLOAT_EQ(overlay->profesor->x, 450) << "the walk starts after 100 ms";
  // 500 ms have now passed since the overlay was made, and both the curtain's fade and the skip
  // button's pop-in are over.
  ms(400);
  EXPECT_NEAR(overlay->black->alpha, 0.9f, 1e-4);
  EXPECT_NEAR(overlay->skipGroup->xScale, 1, 1e-4);
  EXPECT_NEAR(overlay->skipGroup->alpha, 1, 1e-4);
  // 950 ms in all: the professor has walked 400 units to the left, from 450 to 50.
  ms(450);
  EXPECT_NEAR(overlay->profesor->x, 50, 1e-3);
}

TEST_F(Overlays, TheProfessorEntersAndBlendsIntoIdle4OverAThirdOfASecond) {
  auto overlay = ProfEnter::create(nullptr, 240, 160);
  auto& state = *overlay->profesor->state;
  auto enter = state.current(0);
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->name(), "enter");
  EXPECT_FALSE(enter->loop);
  // "enter" lasts 0.6 s in the test skeleton; the figure steps at 0.025 s, about two frames of three.
  ms(1200);
  // At 0.025 s a step, the 0.6 s of "enter" take 24 steps, or about 36 frames at 60 a second. The
  // 1200 ms are twice that, so the change to the idle has happened by now.
  auto idle = state.current(0);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->name(), "idle4");
  EXPECT_FALSE(idle->loop);
  EXPECT_FLOAT_EQ(idle->mixDuration, 0.3f);
}

TEST_F(Overlays, TheSkipButtonAnswersOnlyOnceItsClickIsSet) {
  auto overlay = ProfEnter::create(nullptr, 240, 160);
  // The skip group starts at a scale of 0.001, so the tap needs some of the pop-in behind it to
  // have a button to hit.
  ms(400);
  int clicks = 0;
  const eng::Vec2 at = overlay->skipButton->localToContent({0, 0});
  tap(at);
  EXPECT_EQ(clicks, 0);
  overlay->skipButton->onClick = [&](BaseButton&) { ++clicks; };
  tap(at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Overlays, TheOverlayNotesThePauseAndDropsItsListenersWhenRemoved) {
  auto overlay = ProfEnter::create(nullptr, 240, 160);
  // Counted with the overlay already built, so its listeners are part of the number and the
  // removal below must lower it.
  const size_t pauseListeners = eng::runtime().count("pause");
  eng::runtime().dispatch("pause");
  eng::runtime().dispatch("resume");
  EXPECT_EQ(logged("pause - skipbutton"), 1);
  EXPECT_EQ(logged("resume - skipbutton"), 1);
  EXPECT_TRUE(!overlay->profesor->paused) << "the figure goes on at resume";
  overlay->removeSelf();
  // The overlay's and the figure's.
  EXPECT_EQ(eng::runtime().count("pause"), pauseListeners - 2);
  // The overlay object is still held here, so only the dropped listener keeps this second pause
  // from adding a line.
  eng::runtime().dispatch("pause");
  EXPECT_EQ(logged("pause - skipbutton"), 1);
}

TEST_F(Overlays, WithoutTheProfessorsFilesTheCurtainAndSkipStillCome) {
  profesorModule().useFolder("images/nobody-here/");
  auto overlay = ProfEnter::create(nullptr, 240, 160);
  // No figure is made when its files cannot be found, so code that uses the professor has to
  // expect a null pointer.
  EXPECT_FALSE(overlay->profesor);
  EXPECT_TRUE(overlay->skipButton);
  ms(600);
  EXPECT_NEAR(overlay->black->alpha, 0.9f, 1e-4);
}

// ------------------------------------------------------------------ professor figure

TEST_F(Overlays, TheFigureStepsAtAFixedQuarterOfATenthAtMostOnceAFrame) {
  // The test calls enterFrame itself with times in milliseconds. No engine frame runs in between,
  // so the gathered time is exactly what the numbers below add up to.
  auto figure = Profesor::create(0, 0, 0.25f);
  EXPECT_EQ(figure->state->current(0)->name(), "idle1");
  EXPECT_TRUE(figure->state->current(0)->loop);
  ASSERT_NE(figure->head, nullptr);
  EXPECT_EQ(figure->head->name(), "glowa");

  // A new figure starts at a phase of its own, not at zero, so the checks measure from here.
  const float start = trackTime(*figure);
  figure->enterFrame(1000);  // the first frame only takes the time
  EXPECT_FLOAT_EQ(figure->deltaToRender, 0);
  // 0.01 s gathered is less than the 0.025 s of a step, so the animation stays put and the time is
  // kept for the next frame.
  figure->enterFrame(1010);
  EXPECT_FLOAT_EQ(trackTime(*figure), start);
  figure->enterFrame(1030);  // 0.03 s gathered: one step
  EXPECT_NEAR(trackTime(*figure) - start, 0.025f, 1e-5);
  EXPECT_NEAR(figure->deltaToRender, 0.005f, 1e-5);
  // A gap of 0.1 s: still one step, the rest worked off one step a frame after.
  figure->enterFrame(1130);
  // The 0.005 s left over and the gap of 0.1 s make 0.105 s; one step takes 0.025 s and leaves
  // 0.08 s.
  EXPECT_NEAR(trackTime(*figure) - start, 0.05f, 1e-5);
  EXPECT_NEAR(figure->deltaToRender, 0.08f, 1e-5);
  // Only 1 ms later, yet a step is due: 0.08 + 0.001 s is still more than 0.025 s.
  figure->enterFrame(1131);
  EXPECT_NEAR(trackTime(*figure) - start, 0.075f, 1e-5);
}

TEST_F(Overlays, APausedFigureResumesWithoutCatchingUp) {
  auto figure = Profesor::create(0, 0, 0.25f);
  // The figure's first frame only records the time, so it is spent before the frames that count.
  engine->step();
  engine->advanceFrames(6);
  eng::runtime().dispatch("pause");
  const float paused = trackTime(*figure);
  ms(3000);
  EXPECT_FLOAT_EQ(trackTime(*figure), paused);
  eng::runtime().dispatch("resume");
  // Three frames last 50 ms, enough for two steps of 0.025 s. Had the 3 s of the pause been
  // gathered, each frame would take a step and the difference would be 0.075 s.
  engine->advanceFrames(3);
  EXPECT_LE(trackTime(*figure) - paused, 0.05f + 1e-5) << "no burst of steps after the pause";
}

TEST_F(Overlays, FiguresMadeTogetherAreOutOfStep) {
  auto a = Profesor::create(0, 0, 0.25f);
  auto b = Profesor::create(0, 0, 0.25f);
  // No frame has run yet, so these times are the start phases themselves.
  EXPECT_NE(trackTime(*a), trackTime(*b));
  for (auto* f : {a.get(), b.get()}) {
    EXPECT_GE(trackTime(*f), 0);
    EXPECT_LE(trackTime(*f), Profesor::kMaxStartPhase);
  }
}

TEST_F(Overlays, TheButtonPushCallsItsHookWhenItEnds) {
  auto figure = Profesor::create(0, 0, 0.25f);
  eng::newGroup(nullptr)->insert(figure);
  figure->button();  // no hook: plays and ends silently
  ms(600);
  // The hook is set only after the first push has ended, so the count of 1 belongs to the second
  // push alone.
  int pushes = 0;
  figure->pushComplete = [&] { ++pushes; };
  figure->button();
  ms(600);
  EXPECT_EQ(pushes, 1);
  const size_t frameListeners = eng::runtime().count("enterFrame");
  figure->removeSelf();
  EXPECT_EQ(eng::runtime().count("enterFrame"), frameListeners - 1);
}

// ------------------------------------------------------------------ picture close-up

namespace {

// Stands in for the hero and only writes down which calls arrive and in what order. The side view
// flag gets a text of its own, so a call with the wrong flag fails the comparison.
struct HeldHero : ConversationHero {
  std::vector<std::string> calls;
  void doSthFE(bool keepSideView) override { calls.push_back(keepSideView ? "doSthFE side" : "doSthFE"); }
  void stopDoinSth() override { calls.push_back("stopDoinSth"); }
  void stop() override { calls.push_back("stop"); }
};

}  // namespace

TEST_F(Overlays, TheCloseUpFadesInPopsItsPartsAndHoldsTheHero) {
  auto hero = std::make_shared<HeldHero>();
  auto preview = Preview::create(nullptr, 240, 160, "images/UI/INV/klucz.png", hero);
  EXPECT_FLOAT_EQ(preview->alpha, 0);
  EXPECT_FLOAT_EQ(preview->kartka->xScale, 0.001f);
  EXPECT_FLOAT_EQ(preview->closeBtn->x, 145);
  EXPECT_FLOAT_EQ(preview->closeBtn->y, -120);
  EXPECT_FLOAT_EQ(preview->bg->fill.a, 0.6f);
  // Without a touch handler the dimmed background lets taps through to the scene.
  EXPECT_FALSE(preview->bg->touch);
  preview->show();
  // The hero is held by show(), not by create(): the list has exactly one entry here.
  EXPECT_EQ(hero->calls, std::vector<std::string>{"doSthFE"});
  ms(300);
  EXPECT_NEAR(preview->alpha, 1, 1e-4);
  // The parts follow the fade: 820 ms after show() the card and the close button have reached
  // their full size, which for the card is 0.32 and not 1.
  ms(520);
  EXPECT_NEAR(preview->kartka->alpha, 1, 1e-4);
  EXPECT_NEAR(preview->kartka->xScale, 0.32f, 1e-4);
  EXPECT_NEAR(preview->closeBtn->xScale, 1, 1e-4);
}

TEST_F(Overlays, ASecondCloseDoesNothingAndTheCallbackRunsOnce) {
  auto hero = std::make_shared<HeldHero>();
  auto preview = Preview::create(nullptr, 240, 160, "images/UI/INV/klucz.png", hero);
  int closed = 0;
  preview->closeCallback = [&] { ++closed; };
  preview->show();
  // Past the 820 ms by which everything has popped in, so the close button is at full size for the
  // tap.
  ms(900);
  tap(preview->closeBtn->localToContent({0, 0}));
  EXPECT_TRUE(preview->hidden);
  preview->hide();  // a second close during the fade-out
  ms(400);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(preview->removed());
  // Comparing the whole list checks order and number together: a close that ran twice would add a
  // second pair of calls.
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
}

TEST_F(Overlays, AHideDuringTheFadeInPopsNothingIn) {
  auto preview = Preview::create(nullptr, 240, 160, "images/UI/INV/klucz.png");
  preview->show();
  ms(100);
  // At 100 ms the fade-in is still under way and the parts have not begun to grow.
  preview->hide();
  ms(400);
  EXPECT_TRUE(preview->removed());
  // Still the start value, so the pop-in was not set off after the hide. The shared pointer keeps
  // the removed close-up readable.
  EXPECT_FLOAT_EQ(preview->kartka->xScale, 0.001f);
}

TEST_F(Overlays, TheSceneBelowTheCloseUpStaysTouchable) {
  int below = 0;
  // Centred at 240, 160 with a size of 480 by 320, the rectangle spans 0 to 480 and 0 to 320, so
  // the tap at 60, 260 lies inside it.
  auto under = eng::newRect(nullptr, 240, 160, 480, 320);
  under->touch = [&](eng::TouchEvent&) {
    ++below;
    return true;
  };
  auto preview = Preview::create(nullptr, 240, 160, "images/UI/INV/klucz.png");
  preview->show();
  ms(900);
  tap(60, 260);
  // The handler counts touch events, not taps, and one tap may bring more than one.
  EXPECT_GE(below, 1);
}

// ------------------------------------------------------------------ screen stripes

TEST_F(Overlays, TheStripesRiseWrapAndStandStillInTheLastSecondOfThree) {
  auto screen = Screen::create(nullptr, 10, 20, 2);
  // An assertion that ends the test, because the later checks index the stripes up to 4.
  ASSERT_EQ(screen->paski.size(), 5u);
  EXPECT_FLOAT_EQ(screen->xScale, 2);
  EXPECT_GE(screen->time, 0);
  EXPECT_LE(screen->time, 3000);
  for (auto& s : screen->paski) {
    // Anchored at the left edge, a stripe changes its width towards the right only.
    EXPECT_FLOAT_EQ(s->anchorX, 0);
    EXPECT_GE(s->xScale, 0.75f);
    EXPECT_LT(s->xScale, 1.75f);
  }
  struct Case {
    const char* name;
    int64_t time;  // before the step
    double step;   // seconds
    bool moves;
  } cases[] = {
      {"at exactly 2000 it moves", 1990, 0.010, true},
      {"just past 2000 it stands", 2000, 0.001, false},
      {"late in the still second", 2900, 0.050, false},
      {"a new cycle moves again", 2990, 0.020, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& s : screen->paski) s->y = 5;  // a place no rule puts a stripe
    // The time is in milliseconds and the step in seconds: 1990 and 0.010 give 2000, which still
    // moves, while 2000 and 0.001 give 2001, which does not. 2990 and 0.020 pass 3000 and begin a
    // new cycle.
    screen->time = c.time;
    screen->update(c.step);
    EXPECT_EQ(screen->paski[0]->y != 5, c.moves);
  }
  // Stripe i is 200 ms (14 units) behind the one before.
  screen->time = 0;
  // The phases become 100, 300, 500, 700 and 900, and at 0.07 units per millisecond y is -7, -21,
  // -35, -49 and -63.
  screen->update(0.1);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(screen->paski[i]->y, -0.07 * ((100 + i * 200) % 1000), 1e-4);
}

TEST_F(Overlays, AStripeGetsANewWidthOnlyWhenItWraps) {
  auto screen = Screen::create(nullptr, 0, 0, 1);
  screen->time = 0;
  // A step of no length puts the stripes at phases 0 to 800 first, so that a wrap caused by
  // setting the time by hand is over before the widths are noted.
  screen->update(0);
  std::vector<float> widths;
  for (auto& s : screen->paski) widths.push_back(s->xScale);
  screen->update(0.1);  // phases 100 to 900: every stripe still rising
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(screen->paski[i]->xScale, widths[i]);
  screen->update(0.15);  // time 250: the last stripe went from phase 900 past 1000 to 50
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    if (i == 4) {
      // Phase 50 times -0.07 is -3.5. The other four are at 250, 450, 650 and 850, have not
      // wrapped and keep their widths.
      EXPECT_NEAR(screen->paski[i]->y, -3.5f, 1e-4);
      EXPECT_NE(screen->paski[i]->xScale, widths[i]);
      EXPECT_GE(screen->paski[i]->xScale, 0.75f);
      EXPECT_LT(screen->paski[i]->xScale, 1.75f);
    } else {
      EXPECT_FLOAT_EQ(screen->paski[i]->xScale, widths[i]);
    }
  }
}

TEST_F(Overlays, TheScreenStopsWhileTheGameIsPaused) {
  auto screen = Screen::create(nullptr, 0, 0, 1);
  // Starting at 0 keeps the few frames of this test far from the end of the cycle at 3000, so
  // plain subtraction gives the time passed.
  screen->time = 0;
  engine->advanceFrames(2);
  eng::runtime().dispatch("pause");
  const int64_t at = screen->time;
  ms(500);
  EXPECT_EQ(screen->time, at);
  eng::runtime().dispatch("resume");
  engine->advanceFrames(2);
  // Two frames take about 33 ms; the 500 ms of the pause would go far beyond 40.
  EXPECT_LE(screen->time - at, 40);
}

// ------------------------------------------------------------------ on screen

// Draws the overlay over a bright scene. With TIPTOE_SCREENSHOT_DIR set, the frame is written
// there as profenter.png to be looked at. The professor comes from the game's files when the
// build made them, else from the test skeleton.
TEST_F(Overlays, TheOverlayDarkensTheSceneAndShowsTheProfessorAndSkip) {
  if (eng::files().exists("images/profesor/quillmere-profesor.json")) profesorModule().useFolder(ProfesorModule::kFolder);
  auto& r = eng::renderer();
  const auto& m = eng::display();
  auto scene = eng::newGroup(nullptr);
  auto sky = eng::newRect(scene, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  sky->setFillColor(0.55f, 0.8f, 0.95f);
  auto ground = eng::newRect(scene, m.centerX(), m.contentHeight - 40, m.actualContentWidth, 80);
  ground->setFillColor(0.45f, 0.7f, 0.3f);
  auto overlay = ProfEnter::create(scene, m.centerX(), m.centerY());
  // The tweens are over by 950 ms, so the picture is taken of the overlay at rest.
  ms(1500);
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/profenter.png");

  // The corner shows sky, not ground. At a curtain alpha of 0.9 a tenth of the sky's blue is left,
  // 0.95 * 0.1 = 0.095, which lies between the two bounds.
  const eng::Color corner = r.pixelAt(10, 10);
  EXPECT_LT(corner.b, 0.15f) << "the curtain covers the sky";
  EXPECT_GT(corner.b, 0.03f) << "the scene still shows through a little";
  // The skip button, 25 units inside the right edge at mid-height, is drawn above the curtain.
  const eng::Vec2 skip = overlay->skipButton->localToContent({0, 0});
  const eng::Color button = r.pixelAt(skip.x, skip.y);
  // Below the curtain even a white pixel would keep only about 0.1 in each channel, 0.3 in all, so
  // a sum above 1 shows that the button is drawn over it.
  EXPECT_GT(button.r + button.g + button.b, 1.0f);
  // The professor stands a little right of the centre.
  ASSERT_TRUE(overlay->profesor);
  const eng::Bounds figure = overlay->profesor->contentBounds();
  EXPECT_FALSE(figure.empty());
  EXPECT_GT(figure.xMax, m.centerX());
  // On a screen wider than the content screenOriginX is negative, so turning its sign adds the
  // margin at the right. One unit is left as tolerance.
  EXPECT_LT(figure.xMax, m.contentWidth + m.screenOriginX * -1 + 1);
}
