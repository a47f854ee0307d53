// The donkey as a usable object: offered below and right of it with its skeleton glowing, and
// left usable, since its action is the placing scene's.
#include "DeviceFixture.h"
#include "sources/characters/donkey/Donkey.h"
#include "sources/other/interactive_item.h"

using namespace device_test;

namespace {

struct DonkeyItem : DeviceFixture {};

TEST_F(DonkeyItem, TheDonkeyIsOfferedAtItsOffsetsAndStaysUsable) {
  auto donkey = tiptoe::Donkey::create(world, 200, 100, 0.32f);
  level->addObject(donkey);
  auto item = donkey->iparent();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->actionType, tiptoe::ActionType::USE);
  EXPECT_EQ(item->skeletonAvatar, donkey->skeletonAvatar) << "the hint glow lights the skeleton";
  standAt(200, 100);
  EXPECT_FALSE(offered()) << "not at the donkey itself";
  standAt(230, 165);
  ASSERT_EQ(offered(), donkey);
  press();
  frame();
  EXPECT_FALSE(item->disabled);
  EXPECT_EQ(offered(), donkey);
}

}  // namespace
