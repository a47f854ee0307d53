#include <gtest/gtest.h>

#include "physics/Physics.h"
#include "sources/scenes/level/WallGate.h"
#include "tests/sources/hero/HeroFixture.h"

using namespace hero_test;

namespace {

class GateScene : public tiptoe::CustomScene {
 public:
  void onCreate(eng::SceneEvent&) override {}
};

struct WallGateTest : HeroFixture {
  std::shared_ptr<GateScene> scene;
  std::shared_ptr<TestPlatform> leftWall;
  tiptoe::WallGate gate;

  void SetUp() override {
    HeroFixture::SetUp();
    scene = tiptoe::customScene().create<GateScene>();
    // A scene's left wall: 20 wide, its right face at x 0, open to begin with.
    leftWall = wall(-10);
    tiptoe::sharedData().leftWall = leftWall;
    scene->disableWall("left");
  }
  bool solid() { return !eng::physics().body(*leftWall).isSensor(); }
};

// The hero enters at the screen's left edge, half inside the wall, and walks in: the wall must
// not go solid under him (it would push him out of the scene) but as soon as he is clear.
TEST_F(WallGateTest, WallAskedForWhileTheHeroStandsInItWaitsUntilHeIsClear) {
  heroOnFloor(0);
  gate.enable(*scene, "left");
  EXPECT_TRUE(gate.waiting("left"));
  EXPECT_FALSE(solid());
  frames(20);
  gate.update(*scene);
  EXPECT_FALSE(solid()) << "still overlapping";
  EXPECT_NEAR(hero->x, 0, 1) << "pushed by an open wall";

  hero->go(Direction::Right);
  for (int i = 0; i < 120 && gate.waiting("left"); ++i) {
    frames(1);
    gate.update(*scene);
  }
  EXPECT_FALSE(gate.waiting("left"));
  EXPECT_TRUE(solid());
  EXPECT_GE(hero->x - Gnome::kWidth / 2, -0.5f) << "went solid while he overlapped it";

  // From now on it holds him in.
  hero->go(Direction::Left);
  frames(120);
  EXPECT_GT(hero->x, Gnome::kWidth / 2 - 2);
}

TEST_F(WallGateTest, HeroClearOfTheWallGetsItAtOnceAndDisableDropsAWait) {
  heroOnFloor(100);
  gate.enable(*scene, "left");
  EXPECT_FALSE(gate.waiting("left"));
  EXPECT_TRUE(solid());

  gate.disable(*scene, "left");
  EXPECT_FALSE(solid());
  hero->setPosition(5, hero->y);
  gate.enable(*scene, "left");
  EXPECT_TRUE(gate.waiting("left"));
  gate.disable(*scene, "left");
  EXPECT_FALSE(gate.waiting("left"));
  hero->setPosition(100, hero->y);
  gate.update(*scene);
  EXPECT_FALSE(solid()) << "a dropped wait came back";

  gate.enable(*scene, "middle");  // not a wall: ignored
  EXPECT_FALSE(gate.waiting("middle"));
}

TEST(WallOverlap, ByHalfWidthsEitherSide) {
  eng::Engine engine;
  auto w = eng::make<eng::Rect>(nullptr, 20.0f, 100.0f);
  w->x = -10;
  struct Case {
    float x;
    bool overlaps;
  } cases[] = {{0, true}, {13.9f, true}, {14.1f, false}, {-33.9f, true}, {-34.1f, false}, {200, false}};
  for (auto c : cases) EXPECT_EQ(tiptoe::overlapsWall(*w, c.x, 14), c.overlaps) << c.x;
}

}  // namespace
