// The invisible platform and the trigger area.
#include "sources/other/Platform/Class.h"
#include "sources/other/trigger.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

struct EmptyScene : tiptoe::CustomScene {
  void onCreate(eng::SceneEvent&) override {}
};

struct PlatformsAndTriggers : HeroFixture {};

TEST_F(PlatformsAndTriggers, APlatformCarriesTheHeroOnlyOnceInitGaveItABody) {
  auto scene = tiptoe::customScene().create<EmptyScene>();
  // Its centre at y 205 and height of 10 put the ledge's top at 200, 100 above the floor, so the
  // height of the feet tells which of the two carries the hero.
  auto ledge = tiptoe::Platform::create(world, 0, 205, 120, 10);
  EXPECT_FALSE(ledge->isVisible);
  EXPECT_FALSE(ledge->body().valid());
  EXPECT_FALSE(ledge->pObjectID);
  makeHero(0, 150);
  frames(60);
  EXPECT_EQ(hero->floorID(), *floor->pObjectID) << "fell past the platform without a body";
  EXPECT_NEAR(feet(), kFloorTop, 1);

  auto second = tiptoe::Platform::create(world, 200, 205, 120, 10);
  EXPECT_EQ(&second->init(*scene), second.get());
  ASSERT_TRUE(second->body().valid());
  EXPECT_EQ(second->body().type(), eng::BodyType::Static);
  ASSERT_TRUE(second->pObjectID);
  EXPECT_EQ(scene->physicsBodies.size(), 1u);
  // Calling init again on the same platform must leave the scene's list at one body.
  second->init(*scene);
  EXPECT_EQ(scene->physicsBodies.size(), 1u) << "init once";
  hero->x = 200;
  // The feet go back to 150, as in the first drop, so the same fall now meets a body at 200 before
  // it can reach the floor.
  hero->y = 150 - Gnome::kFeet;
  frames(60);
  EXPECT_EQ(hero->floorID(), *second->pObjectID);
  EXPECT_NEAR(feet(), 200, 1);
}

TEST_F(PlatformsAndTriggers, ATriggerReportsBodiesEnteringAndLeaving) {
  auto t = tiptoe::Trigger::create(world, 100, kFloorTop - 20, 40, 40);
  EXPECT_TRUE(t->isVisible);
  std::vector<std::string> seen;
  heroOnFloor(0);
  hero->go(Direction::Right);
  frames(80);  // through it without hooks: nothing happens
  hero->stop();
  frames(10);
  ASSERT_GT(hero->x, 150);
  // The hooks are set only once the hero has stopped on the far side, so the list holds the walk
  // back alone: one enter, then one exit, with no repeats.
  t->onEnter = [&](eng::DisplayObject& o) { seen.push_back("enter:" + o.name); };
  t->onExit = [&](eng::DisplayObject& o) { seen.push_back("exit:" + o.name); };
  hero->go(Direction::Left);
  frames(80);
  ASSERT_LT(hero->x, 50);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter:gnome", "exit:gnome"}));
  EXPECT_TRUE(hero->onGround()) << "the sensor is no platform";
}

}  // namespace
}  // namespace hero_test
