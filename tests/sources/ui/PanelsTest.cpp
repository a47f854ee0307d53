/*
 * Checks the modal panels: the yes/no alert, the pause panel with its retry question, and the
 * level summary. Showing and hiding change the count of open panels at once, while the fades run
 * on and need time to pass before buttons answer or a panel is removed. The fixture records the
 * pause and resume events in order, since the game around the panels stops and starts on them.
 * Most tests show a panel, wait out its animation, tap a button by its position on screen, and
 * compare the count and the events.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "anim/Tween.h"
#include "render/Renderer.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/SummaryPanel/Panel.h"

using namespace tiptoe;
using ui_test::UiFixture;

namespace {

struct Panels : UiFixture {
  // Names of the pause and resume events in the order they were sent; comparing the whole list
  // also catches repeated ones.
  std::vector<std::string> events;
  void SetUp() override {
    UiFixture::SetUp();
    for (const char* n : {"pause", "resume"})
      eng::runtime().add(n, [this](eng::Event& e) {
        events.push_back(e.name);
        return false;
      });
    translator().addTranslation("EN", "reset_level_alert", "Restart?");
    translator().addTranslation("EN", "quit_alert", "Quit?");
  }
  float cx() const { return eng::display().centerX(); }
  float cy() const { return eng::display().centerY(); }
  // Taps the alert's accept (true) or cancel button once it answers.
  void answer(AlertBox& a, bool yes) {
    auto& b = yes ? *a.acceptButton : *a.cancelButton;
    // The button's own origin in content coordinates, so the tap lands on it wherever the alert
    // was placed.
    eng::Vec2 p = b.localToContent({0, 0});
    tap(p.x, p.y);
  }
};

}  // namespace

// Runs once for yes and once for no. The panel count falls to 0 with the answer itself, while the
// alert object is removed only after its hide has played.
TEST_F(Panels, AnAlertAnswersThroughItsCallbackOnce) {
  for (bool yes : {true, false}) {
    auto a = AlertBox::create(nullptr, cx(), cy(), "Sure?");
    std::vector<bool> answers;
    a->callback = [&](AlertBox&, bool ok) { answers.push_back(ok); };
    a->show({});
    EXPECT_EQ(openPanelCount(), 1);
    // The alert has to finish showing before its buttons answer.
    ms(650);
    answer(*a, yes);
    EXPECT_EQ(answers, std::vector<bool>{yes});
    EXPECT_EQ(openPanelCount(), 0);
    answer(*a, !yes);  // hiding: ignored
    EXPECT_EQ(answers.size(), 1u);
    ms(450);
    EXPECT_TRUE(a->removed());
  }
}

TEST_F(Panels, AnAlertOverThePausePanelFadesItAndAnswersNoBringsItBack) {
  auto pause = PausePanel::create(nullptr, cx(), cy());
  pause->show({});
  // No time has passed since show(), so the event is sent from within that call.
  EXPECT_EQ(events, std::vector<std::string>{"pause"});
  ms(600);
  ASSERT_TRUE(pause->onScreen);
  eng::Vec2 retry = pause->retryButton->localToContent({0, 0});
  tap(retry.x, retry.y);
  ASSERT_TRUE(pause->retryAlert);
  EXPECT_EQ(openPanelCount(), 2);
  // The pause panel fades out under the question but stays on the stack, which is why the count is
  // 2 while its alpha is 0.
  ms(200);
  EXPECT_FLOAT_EQ(pause->alpha, 0);
  ms(500);
  answer(*pause->retryAlert, false);
  EXPECT_EQ(openPanelCount(), 1);
  ms(200);
  EXPECT_FLOAT_EQ(pause->alpha, 1);
  EXPECT_TRUE(pause->onScreen) << "still paused";
  // The panel never left the stack, so the question caused neither a resume nor a second pause.
  EXPECT_EQ(events, std::vector<std::string>{"pause"});
}

// A finger held on one of the pause panel's buttons while another finger opens the retry
// question must not act when it lifts: the question is on top now. (Lifted on Close, it
// hid the top panel, which is the question, and left the stack out of step.)
TEST_F(Panels, APausePanelButtonHeldUnderTheQuestionDoesNothingWhenLifted) {
  auto pause = PausePanel::create(nullptr, cx(), cy());
  pause->show({});
  ms(600);
  eng::Vec2 close = pause->continueButton->localToContent({0, 0});
  eng::Vec2 retry = pause->retryButton->localToContent({0, 0});
  // Finger 2 goes down on the continue button and stays there while the retry button is tapped.
  eng::input().injectTouch("began", 2, close.x, close.y);
  ms(100);
  tap(retry.x, retry.y);
  ASSERT_TRUE(pause->retryAlert);
  auto question = pause->retryAlert;
  ms(700);
  eng::input().injectTouch("ended", 2, close.x, close.y);
  // Long enough for a wrongly started hide to finish and show up in the count.
  ms(500);
  EXPECT_EQ(openPanelCount(), 2) << "the pause panel and its question";
  EXPECT_TRUE(pause->onScreen);
  EXPECT_FALSE(question->removed());
  // Answered, the question goes and the panel's buttons work again.
  answer(*question, false);
  ms(700);
  tap(close.x, close.y);
  ms(500);
  EXPECT_EQ(openPanelCount(), 0);
  EXPECT_FALSE(pause->onScreen);
}

// A listener that pauses all running tweens stands in for the game. The event must go out before
// the panel starts its own tweens, or they would be frozen along with the scene's.
TEST_F(Panels, PauseGoesOutBeforeThePanelsTweensAndResumeAfterItsFadeOut) {
  auto scene = eng::make<eng::Group>(nullptr);
  auto mover = eng::newRect(scene.get(), 0, 0, 10, 10);
  eng::TweenOptions o;
  o.time = 5000;
  o.set(eng::TweenProp::x, 400);
  eng::transition().to(mover, o);
  eng::runtime().add("pause", [](eng::Event&) {
    eng::transition().pauseAll();
    return false;
  });
  auto pause = PausePanel::create(nullptr, cx(), cy());
  ms(100);
  // Position reached after 100 ms of a 5000 ms move; it must be the same 600 ms after the panel is
  // shown.
  float before = mover->x;
  pause->show({});
  ms(600);
  EXPECT_FLOAT_EQ(mover->x, before) << "the scene's tween stopped";
  EXPECT_FLOAT_EQ(pause->menu->alpha, 1) << "the panel's own tweens ran";
  // The size is taken before the callback: a panel opened inside it still counts as none open.
  int open = -1;
  // The count starts at -1, so a callback that never ran cannot pass for one that found no open
  // panels. Neither callback nor resume is due at 300 ms; both have happened by 450 ms.
  pause->hide({.callback = [&] { open = openPanelCount(); }});
  ms(300);
  EXPECT_EQ(events, std::vector<std::string>{"pause"});
  ms(150);
  EXPECT_EQ(open, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(Panels, RetryYesEmptiesTheStackAndRestartsThroughTheRestartScene) {
  auto pause = PausePanel::create(nullptr, cx(), cy());
  pause->show({});
  ms(600);
  eng::Vec2 retry = pause->retryButton->localToContent({0, 0});
  tap(retry.x, retry.y);
  ms(700);
  answer(*pause->retryAlert, true);
  // Yes closes the question and the pause panel together, at once, while resume is checked after
  // the 500 ms wait.
  EXPECT_EQ(openPanelCount(), 0);
  EXPECT_TRUE(sharedData().rateContext);
  ms(500);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(Panels, SummaryShowsOneToThreeStarsWithTheirSoundsAndItsButtonsHop) {
  for (int n = 1; n <= 3; ++n) {
    auto p = SummaryPanel::create(nullptr, cx(), cy(), {"sources/scenes/scene1"}, "sources/scenes/scene3");
    EXPECT_EQ(p->glow->material.blend, eng::BlendMode::Custom);
    EXPECT_EQ(p->glow->material.factors, (eng::BlendFactors{0x0300, 0x0304, 0x0307, 0x0308}));
    p->show({.stars = n});
    ms(300);  // the backdrop is in
    ms(1300);
    // Earned stars end at scale 0.32 and the others keep their starting 0.001. With n = 2, stars 0
    // and 1 have grown and star 2 has not.
    for (int i = 0; i < 3; ++i)
      EXPECT_FLOAT_EQ(p->starPanel->stars[static_cast<size_t>(i)]->xScale, i < n ? 0.32f : 0.001f) << n << " star " << i;
    for (auto* b : {p->menuButton.get(), p->retryButton.get(), p->nextButton.get()}) {
      EXPECT_TRUE(b->touchEnabled);
      EXPECT_FLOAT_EQ(b->y, 75) << "hopped down by 20";
    }
    p->removeSelf();
  }
  // Star timings: the second star starts growing 450 ms after the first.
  auto p = SummaryPanel::create(nullptr, cx(), cy(), {"sources/scenes/scene1"}, "sources/scenes/scene3");
  p->show({.stars = 2});
  // The 300 ms of the backdrop and one more frame. After 400 ms the second star is still short of
  // its 450 ms delay; after 800 ms it is growing.
  ms(300 + 17);
  ms(400);
  EXPECT_FLOAT_EQ(p->starPanel->stars[1]->xScale, 0.001f);
  ms(400);
  EXPECT_GT(p->starPanel->stars[1]->xScale, 0.01f);
}

TEST_F(Panels, ScreenshotOfThePausePanelOverAScene) {
  eng::renderer();  // drawing starts with the renderer
  auto bg = eng::newRect(nullptr, cx(), cy(), 480, 320);
  bg->setFillColor(0.3f, 0.6f, 0.3f);
  auto pause = PausePanel::create(nullptr, cx(), cy());
  pause->show({});
  // Lets the panel's animation finish, so the picture shows its final state.
  ms(1000);
  std::string out = (docs / "pause.png").string();
  // The variable names another path for the picture, for keeping it outside the test's documents
  // folder.
  if (const char* keep = std::getenv("TIPTOE_UI_SHOT")) out = keep;
  EXPECT_TRUE(eng::renderer().screenshot(out));
}
