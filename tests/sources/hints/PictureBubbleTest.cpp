/*
 * Drives picture bubbles on the fixed-step clock and checks when they advance, follow a target and
 * close. A tap, or the timer in an automatic bubble, fades to the next picture; after the last one
 * the bubble shrinks, calls closeEvent once and removes itself. The fixture records that call and
 * its flag, which is true when the pictures ran out and false when showNext or close(false) ended
 * the bubble early. Time checks mostly sit just before and just after the expected change, so a
 * new duration in the dialog means new waits here.
 */
#include <string>
#include <vector>

#include "HintsFixture.h"
#include "render/Factories.h"
#include "skeletal/Animation.h"
#include "skeletal/SkeletonData.h"
#include "sources/ui/Dialog/Dialog.h"

using namespace tiptoe;
using hints_test::HintsFixture;

namespace {

struct Closed {
  int calls = 0;
  bool last = false;
};

struct PictureBubble : HintsFixture {
  Closed closed;
  // The hook writes to the fixture's one record, so a test that watches a second bubble has to
  // reset closed first.
  void watch(Dialog& d) {
    d.closeEvent = [this](Dialog&, bool last) {
      ++closed.calls;
      closed.last = last;
    };
  }
  eng::Vec2 centre(const Dialog& d) const { return d.localToContent({0, 0}); }
  const std::vector<std::string> twoPictures{"images/UI/dialog/qm.png", "images/UI/painting/no.png"};
};

}  // namespace

TEST_F(PictureBubble, AnEmptyBubbleIsAQuestionMarkThatClosesByItselfWithTrue) {
  struct Case {
    bool autoAdvance;
    double seconds;
  };
  for (Case c : {Case{false, 2}, Case{true, 5}}) {
    SCOPED_TRACE(c.autoAdvance);
    closed = {};
    auto d = Dialog::create(nullptr, 0, 0, 0.224f, 2, {}, c.autoAdvance);
    watch(*d);
    ASSERT_EQ(d->imageCount(), 1);
    EXPECT_EQ(d->images[0].image->y, -20);
    EXPECT_TRUE(d->autoClose);
    ms(220);
    EXPECT_NEAR(d->xScale, 0.224, 1e-4) << "popped up";
    // With the 220 ms above this makes 1920 ms for the 2 s case and 4920 ms for the 5 s case, just
    // short of closing; the next 150 ms pass the mark.
    ms(c.seconds * 1000 - 300);
    EXPECT_FALSE(d->finalizing);
    ms(150);
    EXPECT_TRUE(d->finalizing) << "closing by itself";
    EXPECT_EQ(closed.calls, 0) << "closeEvent waits for the shrink";
    ms(250);
    EXPECT_EQ(closed.calls, 1);
    EXPECT_TRUE(closed.last);
    EXPECT_TRUE(d->removed());
  }
}

TEST_F(PictureBubble, AManualSequenceShowsTheCueThenTapsThroughAndClosesOnTheLastPicture) {
  auto d = Dialog::create(nullptr, 200, 150, 0.224f, 2, twoPictures);
  watch(*d);
  EXPECT_FLOAT_EQ(d->images[1].image->alpha, 0);
  EXPECT_FLOAT_EQ(d->images[0].image->anchorY, 0.6f);
  ms(1900);
  EXPECT_FALSE(d->isShown);
  ms(200);
  EXPECT_TRUE(d->isShown) << "close cue out after 2 s";
  ms(300);
  EXPECT_NEAR(d->closeBtn->xScale, 0.35, 1e-4);
  ms(5000);
  EXPECT_FALSE(d->finalizing) << "a manual bubble never closes by itself";

  tap(centre(*d));
  ms(450);
  // imageId counts from 1 while images is indexed from 0, so 2 means that images[1] is showing.
  EXPECT_EQ(d->imageId, 2);
  EXPECT_FLOAT_EQ(d->images[0].image->alpha, 0);
  EXPECT_FLOAT_EQ(d->images[1].image->alpha, 1);
  EXPECT_FALSE(d->isShown) << "cue hidden for the next picture";
  EXPECT_NEAR(d->closeBtn->xScale, 0.001, 1e-4);
  ms(1400);
  EXPECT_FALSE(d->isShown) << "the 2 s start again when the picture is in";
  ms(400);
  EXPECT_TRUE(d->isShown);

  tap(centre(*d));
  ms(300);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_TRUE(closed.last);
  EXPECT_TRUE(d->removed());
}

TEST_F(PictureBubble, AShowNextThatSaysNoClosesWithFalse) {
  auto d = Dialog::create(nullptr, 200, 150, 0.224f, 2, twoPictures);
  watch(*d);
  int asked = 0;
  // The hook is asked before the picture changes; a false answer closes the bubble instead, so
  // imageId stays at 1.
  d->showNext = [&](Dialog&) {
    ++asked;
    return false;
  };
  ms(300);
  tap(centre(*d));
  ms(300);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(closed.last);
  EXPECT_EQ(d->imageId, 1);
}

TEST_F(PictureBubble, AnAutomaticSequenceStaysFiveSecondsAPictureAndATapAdvancesAtOnce) {
  auto d = Dialog::create(nullptr, 200, 150, 0.224f, 2, twoPictures, true);
  watch(*d);
  ms(4900);
  EXPECT_EQ(d->imageId, 1);
  EXPECT_FALSE(d->isShown) << "automatic bubbles show no cue";
  ms(500);
  EXPECT_EQ(d->imageId, 2) << "advanced by itself after 5 s";
  // 10.1 s have now passed. Had the second wait begun at the 5 s mark, the bubble would already be
  // closing; it begins once the fade is over.
  ms(4700);
  EXPECT_FALSE(d->finalizing);
  ms(400);
  EXPECT_TRUE(d->finalizing) << "5 s after the last picture came in";
  ms(300);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_TRUE(closed.last);

  closed = {};
  auto e = Dialog::create(nullptr, 200, 150, 0.224f, 2, twoPictures, true);
  watch(*e);
  ms(300);
  tap(centre(*e));
  ms(250);
  EXPECT_EQ(e->imageId, 2);
  EXPECT_EQ(closed.calls, 0);
}

TEST_F(PictureBubble, TapsWhileAPictureFadesAndSecondClosesDoNothing) {
  // A third picture gives an unwanted second advance somewhere to go: it would show as imageId 3
  // below.
  std::vector<std::string> three = twoPictures;
  three.push_back("images/UI/dialog/qm.png");
  auto d = Dialog::create(nullptr, 200, 150, 0.224f, 2, three);
  watch(*d);
  ms(300);
  d->click();
  d->click();  // the first picture is still fading out
  ms(450);
  EXPECT_EQ(d->imageId, 2);
  EXPECT_FLOAT_EQ(d->images[2].image->alpha, 0);

  // The first close decides the flag; the second must neither change it to true nor cause another
  // call.
  d->close(false);
  d->close(true);
  ms(300);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(closed.last);
}

TEST_F(PictureBubble, PressingAClosingBubbleDoesNotStopItClosing) {
  auto d = Dialog::create(nullptr, 200, 150, 0.224f, 2, twoPictures);
  watch(*d);
  ms(300);
  eng::Vec2 p = centre(*d);
  eng::input().injectTouch("began", 0, p.x, p.y);
  ms(200);
  EXPECT_NEAR(d->xScale, 0.9 * 0.224, 1e-4) << "a press shrinks the bubble";
  d->close(false);
  // The finger lifts while the closing shrink is running, and the release must not cancel it or
  // bring a second closeEvent.
  eng::input().injectTouch("ended", 0, p.x, p.y);
  ms(300);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_TRUE(d->removed());
}

TEST_F(PictureBubble, AnItemBubbleFitsTheItemPulsesItsQuestionMarkAndClosesAfterTwoSeconds) {
  auto d = Dialog::newWithItem(nullptr, 0, 0, 0.224f, 2, "images/UI/INV/puszka.png");
  watch(*d);
  ASSERT_TRUE(d->qm);
  ASSERT_EQ(d->imageCount(), 1);
  auto& item = *d->images[0].image;
  EXPECT_EQ(item.x, -40);
  EXPECT_EQ(d->qm->x, 75);
  // The longer side is scaled to 120 units; a picture of 240 by 100 would get a scale of 0.5.
  const float fitted = std::max(item.width(), item.height()) * item.xScale;
  EXPECT_NEAR(fitted, 120, 1e-3);
  ms(800);
  EXPECT_NEAR(d->qm->xScale, 0.95, 1e-3) << "the question mark pulses toward 0.95 first";
  EXPECT_NEAR(item.xScale, d->images[0].baseScale * 1.05, 1e-3);
  ms(1300);
  EXPECT_TRUE(d->finalizing);
  ms(300);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_TRUE(closed.last);
}

TEST_F(PictureBubble, AStuckBubbleLagsBehindCatchesUpAndChangesGroupWithItsTarget) {
  auto world = eng::newGroup(nullptr);
  auto hero = eng::newRect(world, 100, 200, 10, 10);
  auto d = Dialog::create(nullptr, 0, 0, 0.224f, 2, {});
  d->timer = 1e9;  // keep it open
  d->stickTo(hero, 30, -55);
  EXPECT_EQ(d->parent(), world.get());
  // Sticking places the bubble at once, without easing: 100 + 30 and 200 - 55.
  EXPECT_FLOAT_EQ(d->x, 130);
  EXPECT_FLOAT_EQ(d->y, 145);

  engine->step();
  hero->x += 60;
  const float before = d->x;
  engine->step();
  const double dt = 1.0 / 60;
  // The gap to the new spot at 190 closes by 5/60 of itself in a frame: from 130 that is 60 / 12 =
  // 5 units, to 135.
  EXPECT_NEAR(d->x - before, (190 - before) * dt * 5, 1e-3) << "eases at 5 per second";
  ms(2000);
  EXPECT_NEAR(d->x, 190, 0.1);
  EXPECT_NEAR(d->y, 145, 0.1);

  auto other = eng::newGroup(nullptr);
  // Inserting the hero here takes it out of world, and the bubble has to change parent on the next
  // frame.
  other->insert(hero);
  engine->step();
  EXPECT_EQ(d->parent(), other.get()) << "stays drawn with its target";
}

TEST_F(PictureBubble, AStuckBubbleFollowsABoneOfASkeleton) {
  auto data = std::make_shared<eng::SkeletonData>();
  data->bones.push_back({.index = 0, .name = "root"});
  data->bones.push_back({.index = 1, .name = "head", .parent = 0});
  auto skeleton = std::make_shared<eng::Skeleton>(data);
  auto world = eng::newGroup(nullptr);
  auto figure = eng::newGroup(world);
  figure->x = 100;
  figure->y = 200;
  auto* head = skeleton->findBone("head");
  ASSERT_NE(head, nullptr);
  // The bone is placed by hand in the figure's space, so the bubble belongs at 100 + 10 + 5 = 115
  // and 200 - 40 - 5 = 155.
  head->worldX = 10;
  head->worldY = -40;

  auto d = Dialog::create(nullptr, 0, 0, 0.224f, 2, {});
  d->timer = 1e9;
  d->stickToSkeleton(figure, skeleton, "head", 5, -5);
  EXPECT_EQ(d->parent(), world.get());
  EXPECT_FLOAT_EQ(d->x, 115);
  EXPECT_FLOAT_EQ(d->y, 155);
  head->worldX = 50;
  ms(2000);
  EXPECT_NEAR(d->x, 155, 0.1);

  // A bone name the skeleton lacks is reported by an exception.
  EXPECT_THROW(d->stickToSkeleton(figure, skeleton, "tail"), DialogError);
}

TEST_F(PictureBubble, WhilePausedItNeitherCountsDownNorFollows) {
  auto world = eng::newGroup(nullptr);
  auto hero = eng::newRect(world, 100, 200, 10, 10);
  auto d = Dialog::create(nullptr, 0, 0, 0.224f, 2, {});
  watch(*d);
  d->stickTo(hero, 30, -55);
  ms(1000);
  eng::runtime().dispatch("pause");
  hero->x = 300;
  ms(5000);
  EXPECT_FALSE(d->finalizing);
  EXPECT_FLOAT_EQ(d->x, 130);
  eng::runtime().dispatch("resume");
  // Only running time counts: 1000 ms before the pause and 500 now make 1.5 s of the 2, and the
  // 600 ms below pass the limit.
  ms(500);
  EXPECT_GT(d->x, 130) << "follows again";
  EXPECT_FALSE(d->finalizing) << "no time made up for the pause";
  ms(600);
  EXPECT_TRUE(d->finalizing);
}
