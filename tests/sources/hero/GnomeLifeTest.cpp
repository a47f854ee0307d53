// The hero's views across heroes, its removal, climbing, the busy poses and the footsteps.
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/GnomeViewCache.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

using tiptoe::GnomeViewId;

// Puts a hero into a world group, calls it directly, lets frames or milliseconds pass and reads
// back its views, body and pose flags. The views outlive a single hero: removal parks them in the
// shared view cache and the next hero picks them up, so several tests compare skeleton pointers
// and parent groups across two heroes. Climbing, working and thinking each mark the hero busy and
// switch the shown view until a move, a timer or another call ends them. The footstep tests feed
// skeleton events by hand or let the walk animation send them, then look at the recorded sounds.
struct Life : HeroFixture {};

TEST_F(Life, ViewsFollowTheHeroIntoItsParentAndOnlyOneShows) {
  heroOnFloor(50);
  auto& side = hero->view(GnomeViewId::Side);
  EXPECT_EQ(side.group()->parent(), world.get());
  EXPECT_TRUE(side.group()->isVisible);
  // Starts at 1 because Side has the value 0 and is the view that shows.
  for (int i = 1; i < tiptoe::kGnomeViewCount; ++i)
    EXPECT_FALSE(hero->view(static_cast<GnomeViewId>(i)).group()->isVisible);
  EXPECT_EQ(side.skeleton()->x, hero->x);
  EXPECT_EQ(side.skeleton()->y, hero->y + Gnome::kViewRootOffset);
  EXPECT_EQ(side.group()->y, 45);
  EXPECT_TRUE(side.skeleton()->flipY()) << "y grows downward";
  // Checked only if the loaded skeleton has this bone, so a side view without it still passes.
  if (auto* head = side.skeleton()->data().findBone("glowa")) {
    EXPECT_EQ(head->rotation, 0);
  }
  hero->makeBlack();
  EXPECT_EQ(side.skeleton()->color, (eng::Color{0.3f, 0.3f, 0.3f, 1}));
  // Moved into another group, a zero step brings the views along at once.
  auto other = eng::newGroup(nullptr);
  other->insert(hero);
  const float t = side.state()->current(0)->trackTime;
  hero->update(tiptoe::FrameEvent{0, 0});
  for (int i = 0; i < tiptoe::kGnomeViewCount; ++i)
    EXPECT_EQ(hero->view(static_cast<GnomeViewId>(i)).group()->parent(), other.get());
  EXPECT_EQ(side.state()->current(0)->trackTime, t) << "no animation time passes";
  // No frame runs between this call and the checks: the pose switches the view at once.
  hero->think();
  EXPECT_EQ(hero->shownView(), GnomeViewId::Front);
  EXPECT_FALSE(side.group()->isVisible);
  EXPECT_TRUE(hero->view(GnomeViewId::Front).group()->isVisible);
}

TEST_F(Life, ARemovedHeroParksItsViewsForTheNextOneAndIgnoresEveryCall) {
  heroOnFloor(0);
  // Keeps the removed hero reachable, since makeHero() puts the new one into hero.
  auto first = hero;
  auto sideSkeleton = first->skeleton();
  first->removeSelf();
  auto& cache = tiptoe::gnomeViewCache();
  EXPECT_EQ(first->view(GnomeViewId::Side).group()->parent(), cache.parking.get());
  EXPECT_FALSE(first->body().valid());
  // Whoever still holds it reaches nothing.
  const float x = first->x;
  first->push(Direction::Right, 1);
  first->climb(10, 10, 100, [] { FAIL() << "no climb after removal"; });
  first->go(Direction::Left);
  first->jump();
  first->doSth([] { FAIL() << "no work after removal"; });
  first->update(tiptoe::FrameEvent{1.0 / 60, 0});
  first->endClimb(0, 0);
  first->cancelPush();
  // Far longer than the 100 ms climb asked for above, so a move started on the removed hero would
  // have reached its failing callback by now.
  ms(3000);
  EXPECT_FALSE(first->pushing());
  EXPECT_FALSE(first->climbing());
  EXPECT_FALSE(first->busy());
  EXPECT_EQ(first->x, x);
  // The next hero takes the parked views.
  makeHero(0, 200);
  // The same pointer means the parked views were reused and not loaded a second time.
  EXPECT_EQ(hero->skeleton(), sideSkeleton);
  frames(1);
  EXPECT_EQ(hero->view(GnomeViewId::Side).group()->parent(), world.get());
}

// The restart scene parks the old hero and the start scene makes a new one meanwhile: the old
// one's later removal leaves the views with the new one.
TEST_F(Life, AHeroRemovedAfterTheNextOneWasMadeLeavesItsViewsToIt) {
  heroOnFloor(0);
  auto old = hero;
  auto hold = eng::newGroup(nullptr);
  // Moves the old hero out of world, so that removing hold later takes it along without touching
  // the new hero's group.
  hold->insert(old);
  makeHero(50, 200);
  frames(1);
  auto& side = hero->view(GnomeViewId::Side);
  EXPECT_EQ(side.group()->parent(), world.get());
  hold->removeSelf();
  EXPECT_TRUE(old->removed());
  EXPECT_EQ(side.group()->parent(), world.get()) << "not parked away from the hero that draws with it";
  EXPECT_FALSE(side.group()->removed());
  // Now the hero that draws with the views goes, and this removal does park them.
  hero->removeSelf();
  EXPECT_EQ(side.group()->parent(), tiptoe::gnomeViewCache().parking.get());
}

TEST_F(Life, ViewsRemovedWithTheirSceneAreLoadedAgainForTheNextHero) {
  heroOnFloor(0);
  auto sideSkeleton = hero->skeleton();
  world->removeSelf();  // the scene goes, hero and views with it
  EXPECT_TRUE(hero->removed());
  // makeHero() places the hero in world, so a fresh group has to stand there first.
  world = eng::newGroup(nullptr);
  makeHero(0, 200);
  EXPECT_NE(hero->skeleton(), sideSkeleton);
  EXPECT_FALSE(hero->view(GnomeViewId::Side).group()->removed());
  frames(1);
  EXPECT_EQ(hero->view(GnomeViewId::Side).group()->parent(), world.get());
}

TEST_F(Life, ClimbingHoldsTheBodyStaticHangsAtTheTopAndLeapsOffOnADirection) {
  heroOnFloor(0);
  int done = 0;
  // Climbs at x 30 up to y 150 within 500 ms. The hero is put at x 30 inside the call, while y
  // gets to its target over time.
  hero->climb(30, 150, 500, [&] { ++done; });
  EXPECT_TRUE(hero->climbing());
  EXPECT_TRUE(hero->busy());
  EXPECT_EQ(hero->x, 30);
  EXPECT_EQ(hero->body().type(), eng::BodyType::Static);
  EXPECT_EQ(hero->shownView(), GnomeViewId::Back);
  EXPECT_FALSE(hero->onGround()) << "its contacts ended";
  // Half of the 500 ms: y shrinks on the way up, so a value above 150 means still below the top.
  ms(250);
  EXPECT_GT(hero->y, 150);
  EXPECT_EQ(done, 0);
  // 550 ms in total, 50 past the end of the move. The callback has run once, but the hero goes on
  // hanging and counts as climbing until a direction comes.
  ms(300);
  EXPECT_EQ(hero->y, 150);
  EXPECT_TRUE(hero->hanging());
  EXPECT_EQ(done, 1);
  // Velocity is read before another frame runs, so gravity and the ground drive have not yet
  // changed the leap. Left gives the negative kLeapVx.
  hero->go(Direction::Left);
  EXPECT_FALSE(hero->climbing());
  EXPECT_FALSE(hero->busy());
  EXPECT_EQ(hero->body().type(), eng::BodyType::Dynamic);
  EXPECT_NEAR(velocity().x, -Gnome::kLeapVx, 0.01);
  EXPECT_NEAR(velocity().y, Gnome::kLeapVy, 0.01);
  EXPECT_TRUE(hero->view(GnomeViewId::Side).facingLeft());
  EXPECT_EQ(hero->shownView(), GnomeViewId::Side);
  frames(120);
  EXPECT_TRUE(hero->onGround());
  EXPECT_NEAR(feet(), kFloorTop, 1);
}

TEST_F(Life, EndingAClimbHalfWayStopsTheMoveAndKeepsTheFacingOnAStillLeave) {
  heroOnFloor(0);
  // Turned left beforehand, because leaving with 0 and 0 gives no sideways direction to face and
  // must keep this one.
  hero->view(GnomeViewId::Side).setFacingLeft(true);
  int done = 0;
  hero->climb(0, 100, 1000, [&] { ++done; });
  ms(300);
  const float y = hero->y;
  hero->endClimb(0, 0);
  EXPECT_TRUE(hero->view(GnomeViewId::Side).facingLeft());
  // 1300 ms since the start, past the 1000 ms of the climb: a move still running would have called
  // back and left the hero at y 100.
  ms(1000);
  EXPECT_EQ(done, 0) << "the climb's move was cancelled";
  EXPECT_GT(hero->y, y) << "fell back down";
  EXPECT_TRUE(hero->onGround());
}

TEST_F(Life, WorkEndsByItselfUnlessTheHeroIsCaught) {
  for (bool caught : {false, true}) {
    SCOPED_TRACE(caught ? "caught" : "free");
    heroOnFloor(0);
    int done = 0;
    hero->doSth([&] { ++done; }, 500);
    EXPECT_TRUE(hero->busy());
    EXPECT_EQ(hero->shownView(), GnomeViewId::Back);
    EXPECT_EQ(hero->view(GnomeViewId::Back).state()->current(0)->name(), "doing");
    ms(200);
    // Caught at 200 of 500 ms. The check at 600 ms finds the callback unused and the hero still
    // busy, whereas the free hero has finished and been released. Both show the side view: one is
    // back from work, the other plays "scared" on it.
    if (caught) hero->enableGotcha();
    ms(400);
    EXPECT_EQ(done, caught ? 0 : 1);
    EXPECT_EQ(hero->busy(), caught);
    EXPECT_EQ(hero->shownView(), GnomeViewId::Side);
    if (caught) {
      EXPECT_TRUE(hero->gotchaEffect());
      EXPECT_EQ(sideTrack(), "scared");
      EXPECT_EQ(hero->animation(), "stand") << "set on the state directly";
    }
    hero->removeSelf();
  }
}

TEST_F(Life, ThinkingLastsAsLongAsAskedAndAFlushCancelsIt) {
  heroOnFloor(0);
  hero->think(2000);
  EXPECT_TRUE(hero->busy());
  EXPECT_EQ(hero->shownView(), GnomeViewId::Front);
  // 1900 ms is just short of the 2000 asked for; the next 200 carry the clock to 2100 and end the
  // pose.
  ms(1900);
  EXPECT_TRUE(hero->busy());
  ms(200);
  EXPECT_FALSE(hero->busy());
  EXPECT_EQ(hero->shownView(), GnomeViewId::Side);
  hero->think(2000);
  tiptoe::trackedTimers().flushAllTimers();  // quit or restart
  ms(1000);
  EXPECT_TRUE(hero->busy()) << "a flushed pose never ends by itself";
}

TEST_F(Life, FootstepsOfTheWalkSoundOnlyOnTheGround) {
  heroOnFloor(0);
  eng::SkeletonEvent step;
  step.name = "footstep";
  // The number selects the sound: 2 gives kFootstep2.
  step.intValue = 2;
  hero->skeltaEvent(step);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], tiptoe::GnomeViewCache::kFootstep2);
  hero->jump();
  // 10 frames are 167 ms, enough to get past the 67 ms wind-up during which the hero is still on
  // the ground.
  frames(10);
  ASSERT_FALSE(hero->onGround());
  hero->skeltaEvent(step);
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(Life, TheSideViewsEventsReachTheHero) {
  heroOnFloor(0);
  auto& side = hero->view(GnomeViewId::Side);
  // Stops here if no handler is attached, since the test calls it below.
  ASSERT_TRUE(side.state()->onEvent);
  eng::TrackEntryPtr entry = side.state()->current(0);
  eng::SkeletonEvent step;
  // No name is set on this event; the number 1 is enough for a footstep.
  step.intValue = 1;
  side.state()->onEvent(*entry, step);
  EXPECT_EQ(footsteps(), 1);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(Life, TheWalkSoundsItsFootstepsAndTheAirSilencesThem) {
  heroOnFloor(0);
  // The steps counted below come from the walk animation's own events, which need the real art.
  if (hero->view(GnomeViewId::Side).placeholder()) GTEST_SKIP() << "no side view art";
  hero->go(Direction::Right);
  frames(90);
  int one = 0, two = 0;
  for (auto& s : sounds) {
    if (s == tiptoe::GnomeViewCache::kFootstep1) ++one;
    if (s == tiptoe::GnomeViewCache::kFootstep2) ++two;
  }
  EXPECT_GT(one, 0);
  EXPECT_GT(two, 0);
  // In the air the walk's steps fall silent until the landing.
  sounds.clear();
  hero->jump();
  frames(10);
  ASSERT_FALSE(hero->onGround());
  // Sent by hand, so the silence does not depend on whether the animation happens to send a step
  // in these frames.
  hero->skeltaEvent(eng::SkeletonEvent{"footstep", 1, 0, "", 0});
  EXPECT_EQ(footsteps(), 0);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(Life, LookingAtAPointRecordsItsAngleUnlessItIsBehindTheHero) {
  heroOnFloor(100);
  // The hero's own origin in content coordinates, so the offsets below are distances from the
  // hero.
  const eng::Vec2 c = hero->localToContent({0, 0});
  hero->lookAt(c.x + 50, c.y - 50);  // up and ahead
  // 50 ahead and 50 up is 45 degrees. Upward angles are positive although y grows downward, so the
  // point 50 below gives -45.
  EXPECT_NEAR(hero->targetHeadAngle(), 45, 0.01);
  hero->lookAt(c.x - 50, c.y - 50);  // 135 degrees: ignored
  EXPECT_NEAR(hero->targetHeadAngle(), 45, 0.01);
  hero->lookAt(c.x + 50, c.y + 50);
  EXPECT_NEAR(hero->targetHeadAngle(), -45, 0.01);
}

}  // namespace
}  // namespace hero_test
