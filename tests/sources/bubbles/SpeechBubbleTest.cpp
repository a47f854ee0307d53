// Speech bubbles: life time with pause, closing once on a touch, following a character, the
// kinds' contents, and the typing bubble's squares and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Factories.h"
#include "render/Image.h"
#include "sources/ui/dialog.h"
#include "sources/ui/dialogue.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

using namespace tiptoe;

// Records each "dialog" runtime event in the order sent, with its phase, its dialogName, whether
// it carries a target, and the engine time, so tests can check both order and spacing.
struct Bubbles : game_test::EngineFixture {
  Bubbles() : EngineFixture("bubbles") {}
  struct Sent {
    std::string phase, name;
    bool hasTarget;
    double at;
  };
  std::vector<Sent> sent;
  void SetUp() override {
    EngineFixture::SetUp();
    eng::runtime().add("dialog", [this](eng::Event& e) {
      sent.push_back({e.phase, e.get<std::string>("dialogName"), e.data.count("target") != 0, engine->now()});
      return false;
    });
  }
};

// The life time is counted from the first frame and lies between the two checks at 1150 and 1250
// ms. closed() turns true when the fade starts, while closeEvent and the removal come only when
// the fade is over.
TEST_F(Bubbles, CharacterBubbleClosesAfterItsLifeTime) {
  auto b = CharacterBubble::create("images/item.png");
  int closed = 0;
  b->closeEvent = [&](SpeechBubble&) { ++closed; };
  EXPECT_FLOAT_EQ(b->alpha, 0);
  ms(250);
  EXPECT_FLOAT_EQ(b->alpha, 1);  // popped in
  EXPECT_FLOAT_EQ(b->xScale, 1);
  ms(900);  // 1150 ms since its first frame
  EXPECT_FALSE(b->closed());
  ms(100);
  EXPECT_TRUE(b->closed());
  EXPECT_EQ(closed, 0);
  ms(250);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(b->removed());
}

// 500 ms are shown before the pause and the 5000 ms of pause count for nothing. That leaves about
// 700 ms, so the bubble is still open 650 ms after the resume and closed at 750 ms.
TEST_F(Bubbles, APauseUsesUpTheTimeShownSoFar) {
  auto b = CharacterBubble::create("images/item.png");
  engine->step();  // its first frame
  ms(500);
  eng::runtime().dispatch("pause");
  ms(5000);
  EXPECT_FALSE(b->closed());
  eng::runtime().dispatch("resume");
  ms(650);
  EXPECT_FALSE(b->closed());
  ms(100);  // about 700 ms after the resume
  EXPECT_TRUE(b->closed());
}

TEST_F(Bubbles, ATouchClosesItOnceAndPassesOn) {
  auto below = eng::newRect(nullptr, 100, 100, 200, 200);
  int belowTouches = 0;
  below->touch = [&](eng::TouchEvent&) {
    ++belowTouches;
    return true;
  };
  // The 5000 ms life time is far longer than the test, so only the touch can be what closes the
  // bubble.
  auto b = TextBubble::create("hi", 5000);
  b->x = 100;
  b->y = 100;
  int closed = 0;
  b->closeEvent = [&](SpeechBubble&) { ++closed; };
  ms(250);
  tap(100, 100);
  EXPECT_TRUE(b->closed());
  // At least one, because the handler counts every touch event it gets, whatever its phase.
  EXPECT_GE(belowTouches, 1);
  tap(100, 100, 1);  // during the fade
  ms(300);
  // The second tap falls in the fade and must not start another closing or call closeEvent again.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(b->removed());
}

TEST_F(Bubbles, FollowsItsTargetInTheTargetsGroup) {
  auto layer = eng::newGroup(nullptr);
  auto hero = eng::newRect(layer, 50, 60, 10, 10);
  auto b = ItemBubble::create("images/item.png");
  // The offsets are added to the target's own position: 50 + 5 = 55 and 60 - 40 = 20. The bubble
  // also moves into the target's parent group, so both share one coordinate space.
  b->stickTo(hero, 5, -40);
  engine->step();
  EXPECT_EQ(b->parent(), layer.get());
  EXPECT_FLOAT_EQ(b->x, 55);
  EXPECT_FLOAT_EQ(b->y, 20);
  hero->x = 80;
  engine->step();
  EXPECT_FLOAT_EQ(b->x, 85);
  EXPECT_EQ(b->numChildren(), 2);  // bubble and item
  auto empty = ItemBubble::create();
  EXPECT_EQ(empty->numChildren(), 1);  // only the bubble picture
  EXPECT_DOUBLE_EQ(empty->lifeTime, 2000);
}

TEST_F(Bubbles, RemovalDropsItsListeners) {
  // Counted before the bubble exists, since other enterFrame listeners may already be there.
  const size_t frames = eng::runtime().count("enterFrame");
  auto b = CharacterBubble::create("images/item.png");
  EXPECT_EQ(eng::runtime().count("enterFrame"), frames + 1);
  b->removeSelf();
  EXPECT_EQ(eng::runtime().count("enterFrame"), frames);
  ms(2000);  // nothing runs on the removed bubble
  EXPECT_FALSE(b->closed());
}

TEST_F(Bubbles, TypingBubbleFillsRowsOfFourThenEndsAndCloses) {
  // One square appears every 150 ms: one at 160 ms, five at 760 ms and all six at 910 ms. The
  // entry "x" takes up a square like the others.
  auto b = TypingBubble::create({"red", "green", "blue", "x", "red", "blue"});
  b->bubbleName = "talk";
  ms(160);
  EXPECT_EQ(b->squares(), 1);
  ms(150 * 4);
  EXPECT_EQ(b->squares(), 5);
  EXPECT_TRUE(sent.empty());
  ms(150);
  ASSERT_EQ(b->squares(), 6);
  const auto& sq = b->squareShapes();
  // Squares are 20 apart, so the fourth stands 3 x 20 = 60 to the right of the first.
  EXPECT_FLOAT_EQ(sq[3]->x - sq[0]->x, 60);  // four in the first row
  EXPECT_FLOAT_EQ(sq[4]->x, sq[0]->x);       // the fifth starts the second
  EXPECT_FLOAT_EQ(sq[4]->y - sq[0]->y, 20);
  EXPECT_FLOAT_EQ(sq[0]->fill.r, 1);
  EXPECT_FLOAT_EQ(sq[0]->fill.g, 0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].phase, "ended");
  EXPECT_EQ(sent[0].name, "talk");
  EXPECT_TRUE(sent[0].hasTarget);
  // "ended" was sent with the sixth square, near 900 ms. At 1860 ms its 1000 ms are not yet over;
  // at 1960 ms they are.
  ms(950);
  EXPECT_EQ(sent.size(), 1u);
  ms(100);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].phase, "closed");
  EXPECT_NEAR(sent[1].at - sent[0].at, 1000, 20);
  EXPECT_TRUE(b->removed());
}

// The first touch fills in the missing squares at once and sends "ended"; the second closes
// without waiting for the timer. Each phase must still be sent exactly once.
TEST_F(Bubbles, TouchingTheTypingBubbleCompletesThenCloses) {
  auto b = TypingBubble::create({"red", "green", "blue", "red", "green", "blue"});
  b->bubbleName = "talk";
  ms(320);
  ASSERT_EQ(b->squares(), 2);
  EXPECT_TRUE(touch("began", b->x, b->y));  // consumed
  EXPECT_EQ(b->squares(), 6);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].phase, "ended");
  touch("ended", b->x, b->y);
  ms(200);
  EXPECT_TRUE(touch("began", b->x, b->y, 1));  // a second touch before the 1000 ms
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].phase, "closed");
  EXPECT_TRUE(b->removed());
  // Longer than the 1000 ms closing delay, so a timer still alive would add a third event.
  ms(1200);
  EXPECT_EQ(sent.size(), 2u);  // the cancelled timer sends nothing more
}

TEST_F(Bubbles, TypingBubbleRemovedEarlySendsNothing) {
  auto b = TypingBubble::create({"red", "green"});
  ms(160);
  b->removeSelf();
  // Two colours would end at about 300 ms and close 1000 ms later, so this wait covers both
  // events.
  ms(2000);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
