// The openable window: its layout and bird layer, the sash's spot, the opening the hero does
// at it (walk, open, work, walk on), the swing and sway of the sash and the curtains.
#include <cmath>

#include "sources/devices/Window2/Class.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

constexpr float kX = 300, kY = 200, kScale = 0.32f;

struct Window2Test : DeviceFixture {
  std::shared_ptr<Window2> window;
  int callbacks = 0;
  bool openWhenCalled = false;

  void SetUp() override {
    DeviceFixture::SetUp();
    window = Window2::create(world, kX, kY, kScale);
    window->openCallback = [this](Window2& w) {
      ++callbacks;
      openWhenCalled = w.isOpen;
    };
    level->addObject(window);
  }
  void TearDown() override {
    window.reset();
    DeviceFixture::TearDown();
  }
  float corner(int index, int axis) const { return window->jamb->picture->corners[index][axis]; }
  // The hero at the sash's spot, the window opened from the action button.
  void useSash() {
    standAt(kX - 20, kY + 15);
    ASSERT_EQ(offered(), window->jamb);
    press();
  }
};

TEST_F(Window2Test, BirdLayerSharesTheCoordinatesOfTheLayerHoldingTheWindow) {
  auto marker = eng::newRect(window->birdGroup, 120, -40, 4, 4);
  const eng::Vec2 p = marker->localToContent({0, 0});
  EXPECT_NEAR(p.x, 120, 1e-3);
  EXPECT_NEAR(p.y, -40, 1e-3);
  EXPECT_NEAR(marker->worldTransform().a, 1, 1e-5);  // full size inside the scaled window
}

TEST_F(Window2Test, PartsSitBackToFrontWithTheSashBetweenBirdsAndLeftCurtain) {
  auto order = [this](const eng::DisplayPtr& p) { return window->indexOf(p.get()); };
  EXPECT_LT(order(window->sill), order(window->rightCurtain));
  EXPECT_LT(order(window->rightCurtain), order(window->birdGroup));
  EXPECT_LT(order(window->birdGroup), order(window->jamb));
  EXPECT_LT(order(window->jamb), order(window->leftCurtain));
  EXPECT_FLOAT_EQ(window->jamb->x, -150);
  EXPECT_FLOAT_EQ(window->jamb->y, -35);
  EXPECT_FLOAT_EQ(window->xScale, kScale);
}

// The sash's item takes its offsets as plain numbers: the spot is 20 left of the window's x,
// though the sash's picture lies 48 content units left of it.
TEST_F(Window2Test, SashIsOfferedAroundItsSpotLeftOfTheWindow) {
  struct Case {
    float dx;
    bool offered;
  } cases[] = {{-20, true}, {-20 + 75, true}, {-20 - 75, true}, {-20 + 85, false}, {-20 - 85, false}};
  for (auto c : cases) {
    standAt(kX + c.dx, kY + 15);
    EXPECT_EQ(offered() == window->jamb, c.offered) << "hero at window x " << c.dx;
  }
  standAt(kX - 20, kY + 15);
  EXPECT_EQ(buttonItem()->actionType, ActionType::USE);
}

TEST_F(Window2Test, HeroWalksToTheSashOpensItWorksThenStepsAside) {
  useSash();
  EXPECT_FALSE(window->isOpen) << "nothing opens before the hero is there";
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"keys off", "goTo 280"}));

  worker->arrive();
  EXPECT_TRUE(window->isOpen);
  EXPECT_EQ(noises, (std::vector<double>{Window2::kOpenNoise}));
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NE(sounds[0].find("OpenWoodenDoor.wav"), std::string::npos);
  EXPECT_EQ(worker->journal.back(), "doSth 500");

  ms(550);
  EXPECT_EQ(worker->journal.back(), "done") << "the next walk waits another 100 ms";
  ms(100);
  EXPECT_EQ(worker->journal.back(), "goTo 315");
  EXPECT_FALSE(worker->keys);
  worker->arrive();
  EXPECT_TRUE(worker->keys);

  // Used once: the sash is never offered again.
  standAt(kX - 20, kY + 15);
  EXPECT_NE(offered(), window->jamb);
}

TEST_F(Window2Test, SceneHearsOfTheOpeningAtItsStartWithTheWindowAlreadyOpen) {
  window->open();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(openWhenCalled);
  EXPECT_FALSE(window->jambAnim) << "the sash is still swinging";
  ms(1000);
  EXPECT_LT(corner(Window2::kLowerRight, 0), 0);
  EXPECT_GT(corner(Window2::kLowerRight, 0), Window2::kOpenCornerX);
}

TEST_F(Window2Test, OpeningTwiceDoesItOnce) {
  window->open();
  window->open();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(noises.size(), 1u);
}

TEST_F(Window2Test, OpensTheSameWithoutACallback) {
  window->openCallback = nullptr;
  window->open();
  ms(1600);
  EXPECT_TRUE(window->isOpen);
  EXPECT_TRUE(window->jambAnim);
}

TEST_F(Window2Test, OpenSashSwaysOnFromWhereTheOpeningEnded) {
  window->open();
  ms(1500);
  frame();  // the opening tween ends and hands over to the sway
  ASSERT_TRUE(window->jambAnim);
  // At phase 0 the sway starts at exactly the opened corners.
  EXPECT_NEAR(corner(Window2::kLowerRight, 0), Window2::kOpenCornerX, 0.5);
  EXPECT_NEAR(corner(Window2::kLowerRight, 1), Window2::kOpenLowerY, 0.5);
  EXPECT_NEAR(corner(Window2::kUpperRight, 0), Window2::kOpenCornerX, 0.5);
  EXPECT_NEAR(corner(Window2::kUpperRight, 1), Window2::kOpenUpperY, 0.5);
  // A quarter turn of the sway later (pi/2 over 1.5 per second): the widest point.
  ms(1000 * M_PI / 2 / Window2::kSwayRate);
  EXPECT_NEAR(corner(Window2::kLowerRight, 0), -42, 0.2);
  EXPECT_NEAR(corner(Window2::kLowerRight, 1), 13, 0.2);
  EXPECT_NEAR(corner(Window2::kUpperRight, 1), -18, 0.2);
  // The left-hand corners never move.
  EXPECT_FLOAT_EQ(corner(0, 0), 0);
  EXPECT_FLOAT_EQ(corner(1, 1), 0);
}

TEST_F(Window2Test, CurtainsSwayAtTheirOwnPhasesFromTheStart) {
  ms(1000);
  EXPECT_NEAR(window->time, 1.5, 0.05);
  EXPECT_NEAR(window->leftCurtain->rotation, std::sin(window->time + 2), 1e-4);
  EXPECT_NEAR(window->rightCurtain->rotation, std::sin(window->time + 1), 1e-4);
  // The shut sash stays still.
  EXPECT_FLOAT_EQ(corner(Window2::kLowerRight, 0), 0);
}

// A hero walking to the sash when the window goes (the scene is taken down) opens nothing
// and is still given its keys back at the end.
TEST_F(Window2Test, WindowGoneBeforeTheHeroArrivesOpensNothing) {
  useSash();
  window->removeSelf();
  worker->arrive();
  EXPECT_FALSE(window->isOpen);
  EXPECT_TRUE(noises.empty());
  ms(700);
  worker->arrive();
  EXPECT_TRUE(worker->keys);
}

}  // namespace
