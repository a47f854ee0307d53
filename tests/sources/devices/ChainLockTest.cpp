// The chain lock: the hero works at it, the lever shows pulled, a second later the jaw opens;
// it is used once, and a lock that goes in between opens nothing.
#include "sources/devices/ChainLock/ChainLock.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

struct ChainLockTest : DeviceFixture {
  std::shared_ptr<ChainLock> lock;
  std::vector<std::string> hooks;  // "lever" and "open", with the time in ms

  void SetUp() override {
    DeviceFixture::SetUp();
    lock = ChainLock::create(world, 200, 150, 0.5f);
    lock->leverCallback = [this](ChainLock&) { hooks.push_back("lever " + now()); };
    lock->openCallback = [this](ChainLock&) { hooks.push_back("open " + now()); };
    level->addObject(lock);
  }
  void TearDown() override {
    // The test's reference is dropped before the base fixture tears down the scene the lock
    // belongs to.
    lock.reset();
    DeviceFixture::TearDown();
  }
  // Time since the use, rounded to 100 ms.
  std::string now() const { return std::to_string(static_cast<int>((engine->now() - usedAt + 50) / 100) * 100); }
  // Engine time of the last use, which now() counts from. Adding 50 and cutting to whole hundreds
  // hides frame overshoot: 2016 ms becomes 2066, then 20, then "2000".
  double usedAt = 0;
  void use() {
    standAt(200, 150);
    ASSERT_EQ(offered(), lock);
    // Taken before the press, so that the hook times include the whole of the work.
    usedAt = engine->now();
    press();
  }
};

TEST_F(ChainLockTest, RegisteredWholeLockGlowing) {
  auto item = lock->iparent();
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(item->radius, ChainLock::kRadius);
  EXPECT_EQ(item->groupAvatar, lock);
  EXPECT_DOUBLE_EQ(item->shineIntensity.value_or(0), 0.7);
  EXPECT_TRUE(lock->wajcha->isVisible);
  EXPECT_FALSE(lock->wajcha2->isVisible);
  EXPECT_TRUE(lock->szczena->isVisible);
  EXPECT_FALSE(lock->szczena2->isVisible);
}

TEST_F(ChainLockTest, LeverAfterTheWorkAndTheJawASecondLater) {
  use();
  EXPECT_EQ(worker->journal, (std::vector<std::string>{"doSth 2000"}));
  // The waits straddle the 2000 ms of work: nothing at 1900, the lever by 2100, and the jaw, due
  // at 3000, by 3100.
  ms(1900);
  EXPECT_TRUE(hooks.empty());
  EXPECT_TRUE(lock->wajcha->isVisible);
  ms(200);
  EXPECT_EQ(hooks, (std::vector<std::string>{"lever 2000"}));
  EXPECT_TRUE(lock->wajcha2->isVisible);
  EXPECT_FALSE(lock->wajcha->isVisible);
  EXPECT_FALSE(lock->isOpen());
  ms(1000);
  EXPECT_EQ(hooks, (std::vector<std::string>{"lever 2000", "open 3000"}));
  EXPECT_TRUE(lock->szczena2->isVisible);
  EXPECT_FALSE(lock->szczena->isVisible);

  standAt(200, 150);
  EXPECT_NE(offered(), lock) << "used once";
}

TEST_F(ChainLockTest, SomeoneWhoCannotWorkChangesNothing) {
  // Unlike the fixture's WorkingHero, this plain character does not override worker(), so the
  // press finds nobody to do the work.
  auto plain = game_test::TestCharacter::make(world.get(), 200, 150);
  level->standIn = plain;
  frame();
  ASSERT_EQ(offered(), lock);
  press();
  // Longer than the work and the jaw's delay together, 2000 + 1000 ms, so a late hook would show.
  ms(3500);
  EXPECT_TRUE(hooks.empty());
  frame();
  EXPECT_EQ(offered(), lock) << "still on offer";
}

TEST_F(ChainLockTest, PullingTheLeverAgainOpensOnce) {
  lock->moveLever();
  lock->moveLever();
  ms(1100);
  // By now the delayed opening has happened, so this call must add nothing. The two hooks are one
  // lever and one open.
  lock->open();
  EXPECT_EQ(hooks.size(), 2u);
}

TEST_F(ChainLockTest, LockRemovedWhileWaitingOpensNothing) {
  // This replaces the recording lever hook, while the open hook from SetUp stays. An entry in
  // hooks could therefore only mean that the removed lock opened.
  lock->leverCallback = [](ChainLock& l) { l.removeSelf(); };
  lock->moveLever();
  ms(1100);
  EXPECT_TRUE(hooks.empty());
  EXPECT_FALSE(lock->isOpen());
}

}  // namespace
