// The older, already open window: offered with its sign glowing, using it changes nothing, and
// its sash is drawn open and sways.
#include <cmath>

#include "sources/devices/Window/Class.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

struct WindowTest : DeviceFixture {
  std::shared_ptr<Window> window;
  void SetUp() override {
    DeviceFixture::SetUp();
    window = Window::create(world, 100, 100, 0.5f);
    level->addObject(window);
  }
  void TearDown() override {
    window.reset();
    DeviceFixture::TearDown();
  }
};

TEST_F(WindowTest, OfferedWithTheSignGlowingAndUsingItChangesNothing) {
  auto item = window->iparent();
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(item->radius, Window::kRadius);
  EXPECT_FLOAT_EQ(item->offsetX, Window::kOffsetX);
  EXPECT_FLOAT_EQ(item->offsetY, Window::kOffsetY);
  EXPECT_DOUBLE_EQ(item->shineIntensity.value_or(0), 1);
  EXPECT_EQ(window->avatar, window->sign);

  // The hero stands 150 right of and 80 below the window's own position, within reach of the
  // item's offset spot.
  standAt(250, 180);
  ASSERT_EQ(offered(), window);
  press();
  // A frame runs after the press, so the offer is checked again once the use has had time to take
  // effect.
  frame();
  EXPECT_EQ(offered(), window) << "still on offer after a use";
  EXPECT_TRUE(worker->journal.empty());
}

TEST_F(WindowTest, SashIsDrawnOpenAndSways) {
  // Before the first sway the sash has its drawn-open corners.
  auto fresh = Window::create(nullptr, 0, 0, 1);
  EXPECT_FLOAT_EQ(fresh->jamb->corners[2][0], -580);
  EXPECT_FLOAT_EQ(fresh->jamb->corners[1][1], -20);

  ms(1000);
  // Computed from the window's own time, about 1.5 after one second, so frame rounding cannot
  // upset the comparison. At exactly 1.5, v is sin(3.5), about -0.35: the corner's x is then near
  // -563.5 and the other corner's y near -16.5. The curtain uses the same time without the added
  // 2.
  const double v = std::sin(window->time + 2);
  EXPECT_NEAR(window->time, 1.5, 0.05);
  EXPECT_NEAR(window->jamb->corners[2][0], -560 + 10 * v, 1e-3);
  EXPECT_NEAR(window->jamb->corners[3][1], -20 - 10 * v, 1e-3);
  EXPECT_NEAR(window->leftCurtain->rotation, std::sin(window->time), 1e-4);
  EXPECT_FLOAT_EQ(window->jamb->corners[0][1], 10) << "the left-hand corners keep their offsets";
}

}  // namespace
