/*
 * Checks the bluebird as two linked objects: an invisible sensor body that the tests move, and a
 * skeleton group that `update` brings into line with it. A test builds a bird with `make`, changes
 * the body or its parent, calls `update` with a delta in seconds, then reads the skeleton group's
 * place or the track time. The skeleton is read after that call because `update` is what carries
 * the body's changes over. Fixed and stopped birds cover the cases where `update` has to hold
 * something back.
 */
#include <gtest/gtest.h>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/characters/bluebird/BlueBird.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// The bird's own skeleton is level art; a test skeleton with a looping "walk" stands in.
struct BlueBirdTest : game_test::EngineFixture {
  BlueBirdTest() : EngineFixture("bluebird") {}
  static std::string folder() { return std::string(TIPTOE_TEST_DATA) + "/data/skeletal/"; }
  std::shared_ptr<BlueBird> make(bool moveDisabled = false) {
    return BlueBird::create(BlueBird::kDefaultScale, moveDisabled, {folder(), "hero.atlas", "hero.json", "walk"});
  }
  float trackTime(BlueBird& bird) { return bird.state()->current(0)->trackTime; }
};

TEST_F(BlueBirdTest, IsAnInvisibleSensorOfTheWalkersFilter) {
  auto bird = make();
  EXPECT_EQ(bird->objectName, "bird");
  EXPECT_EQ(bird->alpha, 0);
  EXPECT_EQ(bird->width(), BlueBird::kWidth);
  EXPECT_EQ(bird->height(), BlueBird::kHeight);
  ASSERT_TRUE(bird->body().valid());
  EXPECT_TRUE(bird->body().isSensor());
  EXPECT_TRUE(bird->body().isFixedRotation());
  EXPECT_TRUE(bird->skeletonGroup()->isVisible);
}

TEST_F(BlueBirdTest, TweenedBodyCarriesTheSkeletonAlongOnTheNextUpdate) {
  auto layer = eng::newGroup(nullptr);
  auto bird = make();
  layer->insert(bird);
  eng::transition().to(bird, eng::TweenOptions::over(100).set(eng::TweenProp::x, 200).set(eng::TweenProp::y, 50)
                                  .set(eng::TweenProp::rotation, 30));
  // At 60 frames a second ten frames take about 167 ms, so the 100 ms tween is over and the body
  // rests at (200, 50). The skeleton sits 10 to the right of it and 10 above, hence 210 and 40.
  engine->advanceFrames(10);
  bird->update(1.0 / 60);
  auto group = bird->skeletonGroup();
  EXPECT_FLOAT_EQ(group->x, 210);
  EXPECT_FLOAT_EQ(group->y, 40);
  EXPECT_FLOAT_EQ(group->rotation, 30);
  EXPECT_EQ(group->parent(), layer.get());
}

TEST_F(BlueBirdTest, SkeletonFollowsTheBodyIntoAnotherGroup) {
  auto first = eng::newGroup(nullptr), second = eng::newGroup(nullptr);
  auto bird = make();
  first->insert(bird);
  bird->update(0);
  second->insert(bird);
  // One more sibling in the group, so that being last in `second` says something about the
  // skeleton's order.
  auto above = eng::newGroup(second);
  bird->update(0);
  EXPECT_EQ(bird->skeletonGroup()->parent(), second.get());
  EXPECT_EQ(first->numChildren(), 0);
  // Already there: an owner's own order (skeleton above other objects) stays.
  second->insert(bird->skeletonGroup());
  bird->update(0);
  EXPECT_EQ(second->indexOf(bird->skeletonGroup().get()), second->numChildren() - 1);
  (void)above;
}

TEST_F(BlueBirdTest, FixedBirdStaysPutWhereverTheBodyGoes) {
  auto layer = eng::newGroup(nullptr);
  auto bird = make(true);
  layer->insert(bird);
  bird->x = 300;
  bird->y = -80;
  bird->update(0.1);
  EXPECT_FLOAT_EQ(bird->skeletonGroup()->x, BlueBird::kFixedX);
  EXPECT_FLOAT_EQ(bird->skeletonGroup()->y, BlueBird::kFixedY);
  EXPECT_EQ(bird->skeletonGroup()->parent(), layer.get());
}

TEST_F(BlueBirdTest, StoppedOrZeroDeltaFramesAdvanceNothing) {
  auto bird = make();
  bird->update(0.1);
  const float t = trackTime(*bird);
  bird->update(0);
  EXPECT_FLOAT_EQ(trackTime(*bird), t);
  bird->stop();
  bird->update(0.5);
  EXPECT_FLOAT_EQ(trackTime(*bird), t);
  bird->start();
  // Only this half second counts. The one passed while stopped is dropped, not saved up, so the
  // track ends at t + 0.5 and not at t + 1.
  bird->update(0.5);
  EXPECT_FLOAT_EQ(trackTime(*bird), t + 0.5f);
}

TEST_F(BlueBirdTest, MissingSkeletonFilesThrow) {
  EXPECT_THROW(BlueBird::create(0.16f, false, {folder(), "none.atlas", "none.json", "idle"}), std::exception);
}

}  // namespace
