// The caged red bird: perching as made, switching to flying in place and at the same depth,
// its fixed spot inside a group the scene moves, and the one-off hit on the glass.
#include <gtest/gtest.h>

#include "render/Factories.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/characters/bird/Bird.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// The bird's skeletons are level art; the test skeleton stands in for both, its "walk" as the
// perch loop and its "wave" as the flight and the hit.
struct RedBirdTest : game_test::EngineFixture {
  RedBirdTest() : EngineFixture("redbird") {}
  // Both views load the same hero files, loop "walk" and differ in scale alone (0.04 and 0.06), so
  // the tests tell them apart by their group pointers and not by the animation's name. "wave" is
  // kept for the wall hit: finding it on a track means fallDown() put it there.
  static BirdFiles files() {
    BirdFiles f;
    f.folder = std::string(TIPTOE_TEST_DATA) + "/data/skeletal/";
    f.idle = {"hero.atlas", "hero.json", "walk", 0.04f};
    f.flying = {"hero.atlas", "hero.json", "walk", 0.06f};
    f.wallAnimation = "wave";
    return f;
  }
  std::shared_ptr<Bird> make(bool moveDisabled = true) { return Bird::create(0.065f, moveDisabled, files()); }
  static eng::DisplayPtr groupOf(const SkeltaLoad& s) { return s.skeleton->group; }
  // An empty track 0 gives an empty name, so a comparison with an expected name fails cleanly
  // instead of reading through a null entry.
  static std::string playing(const SkeltaLoad& s) {
    auto e = s.state->current(0);
    return e ? e->name() : "";
  }
};

TEST_F(RedBirdTest, MadePerchingAsAnInvisibleSensorNamedBird) {
  auto bird = make();
  EXPECT_EQ(bird->objectName, "bird");
  EXPECT_EQ(bird->state, "idle");
  EXPECT_EQ(bird->alpha, 0);
  ASSERT_TRUE(bird->body().valid());
  EXPECT_TRUE(bird->body().isSensor());
  EXPECT_TRUE(bird->body().isFixedRotation());
  // group() is the group of whichever skeleton is showing. Comparing pointers proves which one
  // that is, and the two visibility checks make sure the other is not drawn as well.
  EXPECT_EQ(bird->group(), groupOf(bird->skeleton("idle")));
  EXPECT_TRUE(groupOf(bird->skeleton("idle"))->isVisible);
  EXPECT_FALSE(groupOf(bird->skeleton("flying"))->isVisible);
  EXPECT_FLOAT_EQ(bird->group()->y, Bird::kGroupY);
  EXPECT_TRUE(bird->animate);
  EXPECT_FALSE(bird->isFree);
}

TEST_F(RedBirdTest, FlyingSkeletonTakesThePerchingOnesPlaceAndDepth) {
  auto layer = eng::newGroup(nullptr);
  auto bird = make();
  layer->insert(bird);
  // This zero update moves the perch's group into the layer before the cage is made, so the cage
  // gets the higher index. Made the other way round, the bird would start in front and the depth
  // check below would mean nothing.
  bird->update(0);
  auto cage = eng::newRect(layer, 0, 0, 10, 10);  // drawn over the bird
  auto perch = bird->group();
  perch->x = 120;
  perch->y = 80;
  perch->rotation = 12;

  // start() swaps the skeletons: the flying group has to take over x 120, y 80 and the perch's
  // slot in the layer, not be added at the end, where it would cover the cage.
  bird->start();
  auto flight = bird->group();
  EXPECT_EQ(bird->state, "flying");
  EXPECT_EQ(flight, groupOf(bird->skeleton("flying")));
  EXPECT_FLOAT_EQ(flight->x, 120);
  EXPECT_FLOAT_EQ(flight->y, 80);
  EXPECT_TRUE(flight->isVisible);
  EXPECT_FALSE(perch->isVisible);
  EXPECT_EQ(flight->parent(), layer.get());
  EXPECT_LT(layer->indexOf(flight.get()), layer->indexOf(cage.get())) << "still behind the cage";
  EXPECT_EQ(playing(bird->skeleton("flying")), "walk");

  // There is no way back; an unknown state changes nothing, and idle only renames it.
  bird->setState("perching");
  EXPECT_EQ(bird->group(), flight);
  bird->idle();
  EXPECT_EQ(bird->state, "idle");
  EXPECT_EQ(bird->group(), flight);
  EXPECT_TRUE(flight->isVisible);
}

TEST_F(RedBirdTest, FixedBirdKeepsItsSpotInTheGroupTheSceneMoves) {
  auto layer = eng::newGroup(nullptr);
  auto bird = make(true);
  layer->insert(bird);
  // A fixed bird ignores its body's place: with the body at 300, -80 the skeleton still sits at
  // kFixedX, kFixedY. The later update must not write the group's x either, or the 55 set from
  // outside would be lost.
  bird->x = 300;
  bird->y = -80;
  bird->update(0);
  auto& skeleton = *bird->skeleton("idle").skeleton;
  EXPECT_FLOAT_EQ(skeleton.x, Bird::kFixedX);
  EXPECT_FLOAT_EQ(skeleton.y, Bird::kFixedY);
  EXPECT_EQ(bird->group()->parent(), layer.get()) << "the first update brings it into the body's group";
  bird->group()->x = 55;  // the scene's doing
  bird->update(0.1);
  EXPECT_FLOAT_EQ(bird->group()->x, 55);
}

TEST_F(RedBirdTest, FollowingBirdSitsBesideItsBody) {
  auto layer = eng::newGroup(nullptr);
  auto bird = make(false);
  layer->insert(bird);
  bird->x = 300;
  bird->y = -80;
  bird->rotation = 20;
  bird->update(0);
  // The group is offset from the body by 10 to the right and 10 up: 300 + 10 = 310 and -80 - 10 =
  // -90. The rotation is taken over unchanged.
  EXPECT_FLOAT_EQ(bird->group()->x, 310);
  EXPECT_FLOAT_EQ(bird->group()->y, -90);
  EXPECT_FLOAT_EQ(bird->group()->rotation, 20);
}

TEST_F(RedBirdTest, ZeroFramePosesWithoutAdvancingAndStopDoesNotStop) {
  auto bird = make();
  auto& idle = bird->skeleton("idle");
  bird->update(0.1);
  // The time is read after one real step, so an update of 0 can be seen to leave it alone while
  // still giving the skeleton its world transform. After stop() a step of 0.5 still adds the full
  // 0.5.
  const float t = idle.state->current(0)->trackTime;
  bird->update(0);
  EXPECT_FLOAT_EQ(idle.state->current(0)->trackTime, t);
  EXPECT_TRUE(idle.skeleton->hasWorldTransform());
  bird->stop();
  bird->update(0.5);
  EXPECT_FLOAT_EQ(idle.state->current(0)->trackTime, t + 0.5f);
}

TEST_F(RedBirdTest, HitOnTheGlassPlaysOnceOnTheFlyingSkeleton) {
  auto bird = make();
  bird->start();
  bird->fallDown();
  auto& flying = bird->skeleton("flying");
  EXPECT_EQ(bird->group(), groupOf(flying));
  EXPECT_EQ(playing(flying), "wave");
  EXPECT_FALSE(flying.state->current(0)->loop);
  // The perching skeleton keeps its loop: the hit touches the flying skeleton's track alone.
  EXPECT_EQ(playing(bird->skeleton("idle")), "walk");
}

TEST_F(RedBirdTest, MissingSkeletonFilesThrow) {
  auto f = files();
  // The flying file alone is broken, so the throw shows that create() loads both skeletons up
  // front and does not wait for start().
  f.flying.skeleton = "none.json";
  EXPECT_THROW(Bird::create(0.065f, true, f), std::exception);
}

}  // namespace
