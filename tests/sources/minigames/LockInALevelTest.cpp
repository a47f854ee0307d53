// The lock over a running level: it stands still with the game while the pause panel's "pause"
// is in force and goes on where it stood after "resume".
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "sources/play/PlayFixture.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"
#include "sources/ui/minigames/CombinationLock/LockDrum.h"

using namespace tiptoe;

namespace {

struct LockInALevel : play_test::PlayFixture {};

}  // namespace

TEST_F(LockInALevel, TheLockStandsStillWhileTheGameIsPaused) {
  const auto& m = eng::display();
  auto lock = CombinationLock::create(nullptr, m.centerX(), m.centerY());
  ASSERT_TRUE(lock->show());
  ms(150);  // half-way through the fade-in
  float alpha = lock->alpha;
  ASSERT_GT(alpha, 0.1f);
  ASSERT_LT(alpha, 0.95f);
  lock->num2->setTarget(110);
  float drum = lock->num2->position;

  eng::runtime().dispatch("pause");
  ms(2000);
  EXPECT_FLOAT_EQ(lock->alpha, alpha);
  EXPECT_FLOAT_EQ(lock->num2->position, drum);
  EXPECT_FALSE(lock->closeBtn->touchEnabled);

  eng::runtime().dispatch("resume");
  ms(1500);
  EXPECT_NEAR(lock->alpha, 1, 1e-4);
  EXPECT_NEAR(lock->mainView->xScale, CombinationLock::kViewScale, 1e-4);
  EXPECT_TRUE(lock->closeBtn->touchEnabled);
  EXPECT_EQ(lock->num2->getNumber(), 3);
}
