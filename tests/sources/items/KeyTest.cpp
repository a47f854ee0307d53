// The key: a sensor of its picture's size that its scene registers; taking it puts exactly one
// "key" into the inventory and removes it with its item.
#include "physics/Physics.h"
#include "sources/items/key/Key.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/Inventory/Inventory.h"
#include "tests/sources/devices/DeviceFixture.h"

using namespace tiptoe;
using namespace device_test;

namespace {

struct KeyTest : DeviceFixture {
  std::shared_ptr<Inventory> bar;
  std::shared_ptr<Key> key;
  std::shared_ptr<IItem> item;

  void SetUp() override {
    DeviceFixture::SetUp();
    bar = Inventory::create(nullptr, 0, 90, 1);
    sharedData().inventory = bar;
    key = Key::create(200, 100);
    world->insert(key);
    level->addObject(key);
    item = level->addInteractiveItem(key, 50);
  }
  void TearDown() override {
    item.reset();
    key.reset();
    sharedData().inventory.reset();
    bar.reset();
    DeviceFixture::TearDown();
  }
  int keysCarried() const {
    int n = 0;
    for (auto& i : bar->getItems()) n += i->itemName == "key";
    return n;
  }
};

TEST_F(KeyTest, IsAStaticSensorOfItsScaledPicture) {
  EXPECT_FLOAT_EQ(key->picture()->xScale, Key::kScale);
  ASSERT_TRUE(key->body().valid());
  EXPECT_TRUE(key->body().isSensor());
  EXPECT_EQ(key->body().type(), eng::BodyType::Static);
  EXPECT_FALSE(key->iparent() == nullptr);
}

TEST_F(KeyTest, TakingItGivesOneLowerCaseKeyAndTheKeyIsGone) {
  standAt(200, 100);
  ASSERT_EQ(offered(), key);
  press();
  EXPECT_TRUE(key->removed());
  EXPECT_TRUE(worker->journal.empty()) << "no walk, no work";
  ms(1500);
  EXPECT_EQ(keysCarried(), 1);
  EXPECT_TRUE(bar->contains("key"));
  EXPECT_FALSE(bar->contains("Key"));

  // Its item went with it: nothing is offered, and the old item does nothing.
  frame();
  EXPECT_FALSE(offered());
  const auto& items = level->interactiveItems();
  EXPECT_EQ(std::find(items.begin(), items.end(), item), items.end());
  item->use();
  ms(1500);
  EXPECT_EQ(keysCarried(), 1);
}

TEST_F(KeyTest, NotOfferedWhileTheSceneKeepsItDisabled) {
  key->disable();
  standAt(200, 100);
  EXPECT_FALSE(offered());
  key->enable();
  frame();
  EXPECT_EQ(offered(), key);
}

}  // namespace
