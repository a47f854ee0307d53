/*
 * Takes a NewDialog through its life with taps and stepped time: lines entering, the oldest being
 * pushed out, skipping after a question, pausing and closing. Row actions, the tap sound and the
 * closing callback write to one log, so many tests check the order of effects by comparing that
 * log. Two delays shape the waits: the first line comes about a quarter second after opening, and
 * a lock refuses taps that come too early or too close together. The last test draws a full screen
 * and reads pixels back from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Event.h"
#include "render/Renderer.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Hero.h"
#include "tests/sources/dialog/DialogFixture.h"

using dialog_test::DialogFixture;
using Strings = std::vector<std::string>;

namespace {
using Conversation = DialogFixture;
}

TEST_F(Conversation, OpensFadedOutAndBringsTheFirstLineAfterAQuarterSecond) {
  open(3);
  EXPECT_EQ(talk->mainView->alpha, 0);
  ms(200);
  // 200 ms is just short of the first line's delay and 300 ms just past it, which brackets the
  // quarter second.
  EXPECT_TRUE(talk->lines().empty());
  ms(100);
  EXPECT_EQ(texts(), Strings{"line 1"});
  EXPECT_NEAR(talk->mainView->alpha, 1, 1e-6);
  ms(1200);
  EXPECT_NEAR(talk->lines()[0]->y, -105, 0.5) << "glided up to the first slot";
  EXPECT_NEAR(talk->lines()[0]->alpha, 1, 1e-6);
}

TEST_F(Conversation, OneRowClosesOnTheFirstAcceptedTapActionFirstThenCallback) {
  open(1);
  ms(400);
  next();
  // Nothing waits between the tap and this check, so the action ran inside the tap's handling. The
  // closing callback comes only after the fade: the talk still exists 100 ms later and is gone
  // after 150 ms more.
  EXPECT_EQ(log, (Strings{"sound", "row1"})) << "the action runs as the last line hides, before the fade";
  EXPECT_TRUE(talk->hidden);
  ms(100);
  EXPECT_FALSE(talk->removed());
  ms(150);
  EXPECT_EQ(log, (Strings{"sound", "row1", "closed"}));
  EXPECT_TRUE(talk->removed());
}

// The first line comes by itself, and each accepted tap adds one line and one sound. So no
// accepted taps give 1 line and 0 sounds, one gives 2 and 1, and two give 3 and 2.
TEST_F(Conversation, TapsInsideTheLockAreIgnoredWithoutSound) {
  struct Case {
    const char* what;
    double firstWait, secondWait;  // ms before the first tap, then between the two taps
    int lines;                     // lines after both taps
    int sounds;
  };
  for (Case c : {Case{"first tap too early", 150, 20, 1, 0}, Case{"second tap too soon", 400, 100, 2, 1},
                 Case{"both taps accepted", 400, 300, 3, 2}}) {
    SCOPED_TRACE(c.what);
    // The log belongs to the fixture and outlives each talk, so every pass clears it first.
    log.clear();
    open(5);
    ms(c.firstWait);
    next();
    ms(c.secondWait);
    next();
    EXPECT_EQ(static_cast<int>(talk->lines().size()), c.lines);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound"), c.sounds);
    talk->removeSelf();
  }
}

TEST_F(Conversation, LinesComeInRowOrderWithTheirOwnSideLook) {
  auto list = rows(3);
  list[2].side = "middle";  // anything but "left" is a right line
  // The tint follows the speaker and the picture follows the portrait key, so the two may differ
  // within one row.
  list[1].speaker = "doctor2";  // a colour without a portrait of its own
  list[1].portrait = "doctor";
  talk = tiptoe::NewDialog::create(nullptr, 0, 0, list);
  ms(400);
  next();
  ms(300);
  next();
  ms(300);
  ASSERT_EQ(texts(), (Strings{"line 1", "line 2", "line 3"}));
  struct Look {
    float frameX, frameXScale, portraitX, fontSize;
    const char* portrait;
    float r;
  };
  // The right-hand look is the left one mirrored by a negative x scale, with its own portrait
  // offset and a font one size smaller. The third row, marked "middle", gets that look but keeps
  // the first row's tint and picture.
  const Look looks[] = {{-60, 1, -540, 36, "images/UI/WDialog/skrzat.png", 173 / 255.0f},
                        {60, -1, 510, 35, "images/UI/WDialog/doktor.png", 153 / 255.0f},
                        {60, -1, 510, 35, "images/UI/WDialog/skrzat.png", 173 / 255.0f}};
  auto lines = talk->lines();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto& l = *lines[i];
    EXPECT_EQ(l.frame->x, looks[i].frameX);
    EXPECT_EQ(l.frame->xScale, looks[i].frameXScale);
    EXPECT_EQ(l.portrait->x, looks[i].portraitX);
    EXPECT_EQ(l.text->fontSize(), looks[i].fontSize);
    EXPECT_EQ(l.portrait->name, looks[i].portrait);
    EXPECT_NEAR(l.frame->fill.r, looks[i].r, 1e-6);
    // Each line is drawn at 8/27, about 0.296, so a frame offset of 60 inside a line is about 17.8
    // in the talk's own units.
    EXPECT_NEAR(l.xScale, 8.0f / 27.0f, 1e-6);
  }
}

TEST_F(Conversation, AFullScreenPushesTheOldestOutRunningItsActionOnce) {
  open(6);
  ms(400);
  ms(400);
  // The first line came by itself and three taps add three more, which fills the four places. From
  // here a new line needs the oldest to leave.
  for (int i = 0; i < 3; ++i) nextAndSettle();
  ASSERT_EQ(texts(), (Strings{"line 1", "line 2", "line 3", "line 4"}));
  log.clear();

  next();
  EXPECT_EQ(log, (Strings{"sound", "row1"})) << "the oldest's action runs at the tap";
  EXPECT_TRUE(talk->lines()[0]->hidden);
  // The swap has two stages: by 110 ms the hidden line is gone, and by 220 ms the new one is in.
  // In between there are only three lines.
  ms(110);
  EXPECT_EQ(texts(), (Strings{"line 2", "line 3", "line 4"})) << "the oldest is gone, the new line not yet in";
  ms(110);
  ASSERT_EQ(texts(), (Strings{"line 2", "line 3", "line 4", "line 5"}));
  ms(1200);
  // The four resting places lie 65 apart. After the push every remaining line has moved up one
  // place and the new one takes the lowest.
  const float slots[] = {-105, -40, 25, 90};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(talk->lines()[i]->y, slots[i], 0.5) << i;

  nextAndSettle();
  EXPECT_EQ(texts(), (Strings{"line 3", "line 4", "line 5", "line 6"}));
  next();  // the last row's tap closes
  ms(300);
  // Lines pushed out run their actions one at a time, each after its tap's sound. The closing tap
  // has a single sound, then runs the actions of the four lines still on screen from oldest to
  // newest, with the callback last.
  EXPECT_EQ(log, (Strings{"sound", "row1", "sound", "row2", "sound", "row3", "row4", "row5", "row6", "closed"}));
}

TEST_F(Conversation, SkipAnsweredNoLeavesTheTalkAsItWas) {
  open(5);
  ms(400);
  nextAndSettle();
  skip(false);
  ms(600);
  EXPECT_FALSE(talk->alertBox);
  EXPECT_FALSE(talk->hidden);
  EXPECT_EQ(texts(), (Strings{"line 1", "line 2"}));
  // The one sound allowed here belongs to the tap made before the question; answering no adds
  // neither a sound nor a row action.
  EXPECT_TRUE(log.empty() || log == Strings{"sound"});
  log.clear();
  next();
  ms(300);
  EXPECT_EQ(texts(), (Strings{"line 1", "line 2", "line 3"})) << "goes on where it was";
}

TEST_F(Conversation, SkipAnsweredYesRunsUnshownRowsInOrderThenTheLinesOnScreen) {
  open(10);
  ms(400);
  nextAndSettle();
  nextAndSettle();
  // Three rows have been shown, so row 4 is the first that the skip must run unseen.
  ASSERT_EQ(talk->currentMessage, 3);
  log.clear();
  skip(true);
  // Skipping does not keep the overall row order: the unshown rows 4 to 10 run first, and the
  // visible rows 1 to 3 run as their lines are hidden.
  EXPECT_EQ(log, (Strings{"sound", "row4", "row5", "row6", "row7", "row8", "row9", "row10", "row1", "row2",
                          "row3"}));
  EXPECT_TRUE(talk->hidden);
  ms(300);
  EXPECT_EQ(log.back(), "closed");
  EXPECT_TRUE(talk->removed());
}

TEST_F(Conversation, SkipWhileALineIsOnItsWayRunsItsActionOnceAndNoLineAppearsLater) {
  open(6);
  ms(400);
  ms(400);
  for (int i = 0; i < 3; ++i) nextAndSettle();
  next();  // row 5 waits for the oldest to leave
  // Row 5 has been taken by the tap but has no line yet, so it counts neither as shown nor as
  // still to come. A skip at this moment must neither lose its action nor run it twice.
  ASSERT_EQ(talk->pendingRow(), 5);
  log.clear();
  talk->skipConfirmed();
  // Row 1 is missing because its action already ran at the tap, before the log was cleared.
  EXPECT_EQ(log, (Strings{"sound", "row5", "row6", "row2", "row3", "row4"}));
  // Well past the time the waiting line would have come in, so a late arrival would show up here.
  ms(500);
  EXPECT_EQ(std::count(log.begin(), log.end(), "row5"), 1);
  EXPECT_TRUE(talk->removed());
}

TEST_F(Conversation, NextAndSkipAreRefusedWhileAskingAndWhileClosing) {
  open(3);
  ms(400);
  tapOn(*talk->skipBtn);
  ASSERT_TRUE(talk->alertBox);
  ms(700);
  talk->onNextTap();  // the backdrop of the question covers the button; the handler refuses too
  EXPECT_TRUE(log.empty());
  tapOn(*talk->alertBox->cancelButton);
  ms(600);
  // The closing fade outlasts the 50 ms below, so both handlers are called while the talk still
  // exists but is already hidden.
  talk->hide();
  log.clear();
  ms(50);
  talk->onNextTap();
  talk->onSkipTap();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(talk->alertBox);
  ms(300);
  EXPECT_EQ(log, Strings{"closed"}) << "a plain hide runs no row action";
}

TEST_F(Conversation, PauseFreezesLayoutAndLockAndResumeGoesOn) {
  open(4);
  ms(400);
  next();  // line 2 enters at the bottom, the lock starts again
  // Stops while the new line is still gliding and the lock still running; had either finished,
  // holding still would prove nothing about the pause.
  ms(50);
  ASSERT_EQ(talk->lines().size(), 2u);
  const float y = talk->lines()[1]->y;
  const double lock = talk->lock;
  ASSERT_GT(lock, 0);
  // A pause takes three calls: the event, the tweens and the tracked timers. The resume below
  // undoes the same three.
  eng::runtime().dispatch("pause");
  eng::transition().pauseAll();
  tiptoe::trackedTimers().pauseAllTimers();
  log.clear();
  ms(1000);
  EXPECT_EQ(talk->lines()[1]->y, y);
  EXPECT_EQ(talk->lock, lock);
  talk->onNextTap();
  EXPECT_TRUE(log.empty()) << "the lock has not run down";
  eng::runtime().dispatch("resume");
  eng::transition().resumeAll();
  tiptoe::trackedTimers().resumeAllTimers();
  ms(300);
  // Lines travel towards smaller y, so a lower value means the glide has picked up again.
  EXPECT_LT(talk->lines()[1]->y, y);
  next();
  ms(300);
  EXPECT_EQ(texts(), (Strings{"line 1", "line 2", "line 3"}));
}

TEST_F(Conversation, RemovedByItsSceneRunsNoActionAndNoCallback) {
  struct Case {
    const char* what;
    double wait;
    bool asking;
  };
  for (Case c : {Case{"first line pending", 100, false}, Case{"talking", 400, false},
                 Case{"asking", 400, true}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    open(3);
    ms(c.wait);
    // A reference of its own keeps the question alive after the talk is gone, so it can still be
    // asked whether it was removed.
    std::shared_ptr<tiptoe::AlertBox> alert;
    if (c.asking) {
      tapOn(*talk->skipBtn);
      alert = talk->alertBox;
      ms(700);
    }
    // Removal differs from hide(): it leaves out the closing callback as well as the row actions.
    // In the first case it comes before the first line, so the wait below also shows that the
    // pending line stays away.
    talk->removeSelf();
    if (alert) {
      EXPECT_TRUE(alert->removed()) << "its question goes with it";
    }
    ms(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(talk->lines().empty() || talk->removed());
  }
}

TEST_F(Conversation, BadContentIsRefusedAtConstruction) {
  auto badSpeaker = rows(2);
  badSpeaker[1].speaker = "ufo_dad";  // a portrait key, not a speaker
  auto badPortrait = rows(2);
  badPortrait[0].portrait = "doctor2";  // a speaker key, not a portrait
  // An empty list is refused too, so a talk that exists has at least one row. The unknown speaker
  // sits in the second row, so rows beyond the first are checked before anything is shown.
  for (const auto& list : {tiptoe::ConversationRows{}, badSpeaker, badPortrait}) {
    EXPECT_THROW(tiptoe::NewDialog::create(nullptr, 0, 0, list), tiptoe::ConversationRowError);
  }
}

TEST_F(Conversation, ALineWithoutTextShowsItsKeyAndStillCarriesItsAction) {
  auto list = rows(1);
  list[0].key = "l9_missing";
  talk = tiptoe::NewDialog::create(nullptr, 0, 0, list);
  // Replaces the sound with one that logs nothing, which is why the log below holds only the row's
  // action.
  talk->playSound = [](const eng::AudioHandle&) {};
  ms(400);
  EXPECT_EQ(texts(), Strings{"l9_missing"});
  next();
  EXPECT_EQ(log, Strings{"row1"});
}

TEST_F(Conversation, TheTextsComeFromTheGamesTranslationFiles) {
  auto& t = tiptoe::translator();
  t.loadBaseTranslations();
  for (const char* key : {"l1_d1_i1", "l4_d2_i7", "l15_d2_i14", "skip_alert"}) EXPECT_TRUE(t.hasTranslation(key)) << key;
}

// The hero is still busy 150 ms after opening and settled by 250 ms. Settling ends the work and
// brings back the side view but leaves the heading at Right; only a stop made after that clears
// it.
TEST_F(Conversation, TheHeroSettlesNotBusyOnceTheScreenHasFadedIn) {
  auto hero = tiptoe::Gnome::create();
  tiptoe::sharedData().gnome = hero;
  hero->go(tiptoe::Direction::Right);
  hero->doSthFE();  // busy in the back view
  open(2);
  ms(150);
  EXPECT_TRUE(hero->busy());
  EXPECT_EQ(hero->shownView(), tiptoe::GnomeViewId::Back);
  ms(100);
  EXPECT_FALSE(hero->busy());
  EXPECT_EQ(hero->shownView(), tiptoe::GnomeViewId::Side);
  EXPECT_EQ(hero->direction(), tiptoe::Direction::Right);  // stop is refused while busy
  hero->stop();
  EXPECT_EQ(hero->direction(), tiptoe::Direction::None);
}

// ------------------------------------------------------------------ on screen

// A full screen of four speakers drawn with the game's pictures. With TIPTOE_SCREENSHOT_DIR set,
// the frame is written there as conversation.png to be looked at.
TEST_F(Conversation, AFullScreenShowsEachSpeakersTintedFramePortraitAndTheButtons) {
  auto& t = tiptoe::translator();
  t.addTranslation("EN", "t_long", "Shh... the fox is asleep under the branch. I will tiptoe past him.");
  const char* who[][3] = {{"left", "gnome", "gnome"}, {"right", "fox", "fox"}, {"right", "parrot", "parrot"}, {"right", "doctor", "doctor"}};
  tiptoe::ConversationRows list;
  // Each row is side, speaker, portrait, text key and an empty action. All four share one long
  // text.
  for (auto& w : who) list.push_back({w[0], w[1], w[2], "t_long", {}});
  const auto& m = eng::display();
  // Made before the talk so that it lies behind it, giving the frame a bright, plain ground.
  auto sky = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  sky->setFillColor(0.55f, 0.8f, 0.95f);
  talk = tiptoe::NewDialog::create(nullptr, m.centerX(), m.centerY(), list);
  talk->playSound = [](const eng::AudioHandle&) {};
  ms(400);
  for (int i = 0; i < 3; ++i) nextAndSettle();
  ms(1500);
  auto& r = eng::renderer();
  r.renderNow();
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) r.screenshot(std::string(dir) + "/conversation.png");

  auto lines = talk->lines();
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    auto& l = *lines[i];
    ASSERT_GT(l.frame->width(), 0) << "the frame picture was built";
    ASSERT_GT(l.portrait->width(), 0) << "the portrait picture was built";
    // the frame's body above the text shows the speaker's tint
    const eng::Vec2 above = l.localToContent({300, -65});
    // The point is given in the line's own coordinates and turned into content coordinates first,
    // so the check holds wherever the line settles.
    const eng::Color body = r.pixelAt(above.x, above.y);
    // The 0.06 margin, about 15 steps of 255, leaves room for shading in the frame picture.
    EXPECT_NEAR(body.r, l.frame->fill.r, 0.06);
    EXPECT_NEAR(body.g, l.frame->fill.g, 0.06);
    EXPECT_NEAR(body.b, l.frame->fill.b, 0.06);
    // the portrait is drawn opaque over the backdrop at its middle
    const eng::Vec2 face = l.portrait->localToContent({0, 0});
    const eng::Color c = r.pixelAt(face.x, face.y);
    // The three channels add up to at most 3, so 0.9 only rules out a very dark pixel, such as a
    // backdrop with no portrait over it.
    EXPECT_GT(c.r + c.g + c.b, 0.9f);
  }
  // the lines stay apart: a frame's body ends above the next line's
  EXPECT_LT(lines[0]->frame->contentBounds().yMax, lines[1]->frame->contentBounds().yMin + 10);
  // both buttons stand on the screen, bright over the backdrop
  for (auto* b : {talk->nextBtn.get(), talk->skipBtn.get()}) {
    const eng::Bounds box = b->contentBounds();
    EXPECT_GE(box.xMin, m.screenOriginX);
    EXPECT_LE(box.xMax, m.screenOriginX + m.actualContentWidth);
    const eng::Vec2 p = b->localToContent({0, 0});
    const eng::Color c = r.pixelAt(p.x, p.y);
    EXPECT_GT(c.r + c.g, 1.2f);
  }
  // The sky was made outside the talk, so the test has to remove it itself.
  sky->removeSelf();
}
