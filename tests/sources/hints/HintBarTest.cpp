/*
 * Checks the tutorial hint bar from outside: steps go in through showTutorial, sendTutEvent
 * reports the player's actions, and the tests read back the words, the slide position and the
 * listener count. Once a step's listed actions are struck off, the bar slides down and comes up
 * with the next step; after the last one it stays down. The slides take engine time, so most
 * checks follow a settle. The last tests cover translated keys and the markup parser, whose runs
 * become the texts and icons of a hint line.
 */
#include <string>
#include <vector>

#include "HintsFixture.h"
#include "render/Text.h"
#include "sources/base/Translator/Class.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/HintDialog/Controller.h"
#include "sources/ui/HintDialog/View.h"

using namespace tiptoe;
using hints_test::HintsFixture;

namespace {

using Runs = std::vector<HintRun>;
HintRun text(const std::string& s) { return {HintRun::Kind::Text, s}; }
HintRun icon(const std::string& s) { return {HintRun::Kind::Icon, s}; }

TutorialStep step(const std::string& hint, std::vector<std::string> events) {
  return {.key = std::nullopt, .text = hint, .events = std::move(events)};
}

struct HintBar : HintsFixture {
  std::shared_ptr<HintDialog> bar;
  void SetUp() override {
    HintsFixture::SetUp();
    bar = HintDialog::getInstance();
  }
  // The words of the hint line showing, or "" with none.
  std::string line() const {
    if (!bar->message) return "";
    std::string s;
    // Only Text children count, so an icon leaves no trace in the result.
    for (const auto& c : bar->message->children())
      if (auto* t = dynamic_cast<eng::Text*>(c.get())) s += t->text();
    return s;
  }
  // The flag and the exact resting position must both agree, so part way through a slide neither
  // up nor down is true.
  bool up() const { return !bar->hidden && bar->y == bar->baseY; }
  bool down() const { return bar->hidden && bar->y == bar->downY(); }
  // Long enough for a slide down and the slide up that follows it, which is why one settle after a
  // completed step is enough to read the next.
  void settle() { ms(300); }
};

}  // namespace

TEST_F(HintBar, TheOneBarSitsAboveTheScenesAtTheBottomEdgeAndStartsDown) {
  EXPECT_EQ(HintDialog::getInstance(), bar);
  EXPECT_EQ(HintDialog::instance(), bar);
  const auto& m = eng::display();
  EXPECT_FLOAT_EQ(bar->x, m.centerX());
  // The y axis points down: the bar rests on the screen's bottom edge, its picture anchored there
  // by its lower side, and downY is a larger value beyond that edge.
  EXPECT_FLOAT_EQ(bar->baseY, m.screenOriginY + m.actualContentHeight);
  EXPECT_FLOAT_EQ(bar->xScale, 0.25f);
  EXPECT_FLOAT_EQ(bar->bar->anchorY, 1);
  auto& stage = eng::stage();
  EXPECT_EQ(bar->parent(), stage.root().get());
  // Later children of the same parent are drawn over earlier ones, so the higher index keeps the
  // bar in front of the scenes.
  EXPECT_GT(bar->index(), stage.sceneLayer()->index());
  EXPECT_TRUE(down());
  EXPECT_GT(bar->downY(), bar->baseY);
}

TEST_F(HintBar, AStepCompletesOnceEachListedActionHappened) {
  struct Case {
    const char* what;
    std::vector<std::string> listed;
    std::vector<std::string> sent;
    bool completes;
  };
  // An action strikes out all entries of its type: {jump, jump} is empty after one jump, while
  // {push, pickup} after push, push still holds pickup. A list that is empty from the start does
  // not count as done.
  const std::vector<Case> cases = {
      {"the listed key", {"right"}, {"right"}, true},
      {"another key does nothing", {"right"}, {"left"}, false},
      {"an unlisted action then the listed one", {"right"}, {"left", "jump", "right"}, true},
      {"one event consumes both entries of its type", {"jump", "jump"}, {"jump"}, true},
      {"two actions need both", {"push", "pickup"}, {"push"}, false},
      {"two actions, in order", {"push", "pickup"}, {"push", "pickup"}, true},
      {"two actions, reversed", {"push", "pickup"}, {"pickup", "push"}, true},
      {"repeating the first is not the second", {"push", "pickup"}, {"push", "push"}, false},
      {"a step without events waits", {}, {"right", "jump"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No case sends "never", so the second step stays up once reached and the line shows whether
    // the first one completed.
    bar->showTutorial({step("first", c.listed), step("second", {"never"})});
    settle();
    ASSERT_EQ(line(), "first");
    for (const auto& e : c.sent) sendTutEvent(e);
    settle();
    EXPECT_EQ(line(), c.completes ? "second" : "first");
    EXPECT_TRUE(up());
    bar->clear();
  }
}

TEST_F(HintBar, AStruckActionStaysStruckAndTheStepWaitsForTheRest) {
  bar->showTutorial({step("two", {"push", "pickup"})});
  // No settle is needed here: with the bar down beforehand, the step is in place and listening
  // when showTutorial returns.
  sendTutEvent("push");
  ASSERT_TRUE(bar->message);
  EXPECT_EQ(bar->message->events, std::vector<std::string>{"pickup"});
  EXPECT_EQ(bar->message->eventCounter, 1);
}

TEST_F(HintBar, ActionsBeforeAStepAppearedDoNotCount) {
  sendTutEvent("right");
  bar->showTutorial({step("walk", {"right"}), step("jump", {"jump"}), step("end", {})});
  settle();
  EXPECT_EQ(line(), "walk");

  sendTutEvent("right");
  sendTutEvent("jump");  // the bar is still sliding down; the jump step is not up yet
  settle();
  EXPECT_EQ(line(), "jump");
  sendTutEvent("jump");
  settle();
  EXPECT_EQ(line(), "end");
}

TEST_F(HintBar, AfterTheLastStepTheBarStaysDown) {
  bar->showTutorial({step("walk", {"right"})});
  settle();
  ASSERT_TRUE(up());
  sendTutEvent("right");
  settle();
  EXPECT_TRUE(down());
  EXPECT_FALSE(bar->message);
  EXPECT_FALSE(bar->tutorial);
  sendTutEvent("right");
  sendTutEvent("jump");
  settle();
  EXPECT_TRUE(down());
  // The finished tutorial must take its listener with it, or later actions would still reach a
  // step that is gone.
  EXPECT_EQ(eng::runtime().count("TutEvent"), 0u);
}

TEST_F(HintBar, AnEmptyTutorialEndsAtOnceWithTheBarDown) {
  bar->showTutorial({});
  settle();
  EXPECT_TRUE(down());
  EXPECT_FALSE(bar->tutorial);
}

TEST_F(HintBar, ANewTutorialReplacesTheShowingStepAndItsListener) {
  bar->showTutorial({step("old", {"right"})});
  settle();
  // Holding the old message keeps it alive after the bar drops it, so removed() can still be asked
  // below.
  auto old = bar->message;
  bar->showTutorial({step("new", {"jump"}), step("next", {})});
  ms(50);
  EXPECT_TRUE(bar->hidden) << "slides down first";
  EXPECT_GT(bar->y, bar->baseY);
  settle();
  EXPECT_TRUE(up());
  EXPECT_EQ(line(), "new");
  EXPECT_TRUE(old->removed());
  // One listener means that the new step's replaced the old one's; the "right" sent next, which
  // the old step waited for, must change nothing.
  EXPECT_EQ(eng::runtime().count("TutEvent"), 1u);
  sendTutEvent("right");
  settle();
  EXPECT_EQ(line(), "new");
  sendTutEvent("jump");
  settle();
  EXPECT_EQ(line(), "next");
}

TEST_F(HintBar, ClearPutsTheBarDownAtOnceAndNoSlideBringsAStaleStepBack) {
  struct Case {
    const char* what;
    double before;  // ms after the tutorial or the step change
    bool completeFirst;
  };
  // The first case clears 50 ms into the first slide up. The second lets the step settle,
  // completes it and clears 50 ms into the slide down, when the jump step is still to come.
  for (Case c : {Case{"while sliding up", 50, false}, Case{"while sliding down between steps", 50, true}}) {
    SCOPED_TRACE(c.what);
    bar->showTutorial({step("walk", {"right"}), step("jump", {"jump"})});
    if (c.completeFirst) {
      settle();
      sendTutEvent("right");
    }
    ms(c.before);
    bar->clear();
    EXPECT_TRUE(down());
    EXPECT_FALSE(bar->message);
    EXPECT_FALSE(bar->tutorial);
    settle();
    EXPECT_TRUE(down()) << "the cancelled slide does not come back";
    EXPECT_FALSE(bar->message);
    EXPECT_EQ(eng::runtime().count("TutEvent"), 0u);
  }
}

TEST_F(HintBar, TheSameTutorialCanBeShownAgainAfterARestart) {
  // The same object is shown twice. Striking "right" off the first showing's message must not
  // touch this list, so that "right" can complete the walk step again.
  const Tutorial tutorial = {step("walk", {"right"}), step("end", {})};
  bar->showTutorial(tutorial);
  sendTutEvent("right");
  settle();
  ASSERT_EQ(line(), "end");
  bar->clear();
  bar->showTutorial(tutorial);
  settle();
  EXPECT_EQ(line(), "walk");
  sendTutEvent("right");
  settle();
  EXPECT_EQ(line(), "end") << "the step's actions were not used up by the first showing";
}

TEST_F(HintBar, AKeyIsTranslatedAndWinsOverTheText) {
  translator().addTranslation("EN", "tut_i1", "Walk right");
  translator().addTranslation("PL", "tut_i1", "Idz w prawo");
  translator().setCurrentLanguage("PL");
  bar->showTutorial({{.key = "tut_i1", .text = "ignored", .events = {}}});
  EXPECT_EQ(line(), "Idz w prawo");
  bar->showTutorial({{.key = "tut_missing", .text = "", .events = {}}});
  // Unlike the first hint, this one replaces a line already showing, which has to slide down
  // before the new words appear.
  settle();
  EXPECT_EQ(line(), "tut_missing") << "a key with no text shows itself rather than failing";
}

TEST(HintMarkup, TextsSplitIntoRuns) {
  struct Case {
    std::string in;
    Runs out;
  };
  // A bracket left open at the end is no error: the text before it is kept and the unfinished name
  // dropped. Empty brackets give an icon with an empty name, and an empty string gives no runs at
  // all.
  const std::vector<Case> cases = {
      {"Press <right> to walk", {text("Press "), icon("right"), text(" to walk")}},
      {"Walk <right", {text("Walk ")}},
      {"<jump><action>", {icon("jump"), icon("action")}},
      {"<>", {icon("")}},
      {"", {}},
      {"plain", {text("plain")}},
  };
  for (const auto& c : cases) EXPECT_EQ(HintDialogView::parseText(c.in), c.out) << c.in;
}

TEST(HintMarkup, BrokenBracketsFailWithTheAssertion) {
  // Two kinds of mistake: a closing bracket with none open, as in "a > b" and ">", and an opening
  // one inside another, as in "<a<b>>" and "text <a <b>".
  for (const char* bad : {"a > b", "<a<b>>", ">", "text <a <b>"}) {
    try {
      HintDialogView::parseText(bad);
      ADD_FAILURE() << bad;
    } catch (const HintTextError& e) {
      EXPECT_STREQ(e.what(), "error parsign tutorial string");
    }
  }
}

TEST_F(HintBar, AHintLineLaysRunsOutWithTheIconSizesOfTheirGroups) {
  struct Case {
    const char* name;
    float scale;
    float shift;  // drawn further left
  };
  for (Case c : {Case{"right", 0.4f, 0}, Case{"push", 0.58f, 4}, Case{"can", 0.1f, 4}}) {
    SCOPED_TRACE(c.name);
    auto msg = HintDialogView::createMessage(std::string("Go <") + c.name + "> now");
    ASSERT_EQ(msg->numChildren(), 3);
    auto* first = dynamic_cast<eng::Text*>(msg->child(0).get());
    auto* img = msg->child(1).get();
    auto* second = dynamic_cast<eng::Text*>(msg->child(2).get());
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->x, -470);
    EXPECT_FLOAT_EQ(first->y, -35);
    EXPECT_FLOAT_EQ(first->fontSize(), 45);
    EXPECT_EQ(first->font(), HintDialogView::kFont);
    // The pen moves past the first text plus a gap of 4. The shift moves only the icon, not what
    // follows: if the text is 100 wide the pen is at -366, a "push" icon is drawn at -370, and
    // with a picture width of 100 the next text starts at -366 + 58 = -308.
    const float pen = -470 + first->width() + 4;
    EXPECT_NEAR(img->x, pen - c.shift, 1e-3);
    EXPECT_FLOAT_EQ(img->y, -35);
    EXPECT_NEAR(img->xScale, c.scale, 1e-6);
    EXPECT_NEAR(second->x, pen + img->width() * c.scale, 1e-3);
  }
}

TEST_F(HintBar, ANameOutsideTheIconTableReadsAsWritten) {
  auto msg = HintDialogView::createMessage("Try <dance>");
  ASSERT_EQ(msg->numChildren(), 2);
  auto* t = dynamic_cast<eng::Text*>(msg->child(1).get());
  ASSERT_TRUE(t);
  // An unknown name gets its brackets back and becomes a text of its own, hence two children: "Try
  // " and "<dance>".
  EXPECT_EQ(t->text(), "<dance>");
}
