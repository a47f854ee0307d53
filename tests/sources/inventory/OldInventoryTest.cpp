// The old inventory strip and the pull-out drawer, which no scene uses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "physics/Physics.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/crafting/Crafting.h"
#include "sources/ui/drawer.h"
#include "sources/ui/inventory.h"
#include "tests/fixtures/EngineFixture.h"

namespace {

using namespace tiptoe;

// Puts the strip at a fixed place and records its sounds, the names sent by "inventory" events and
// the phases of "drawer" events. Gnome is kept in sharedData, where the tests read and set whether
// it is busy.
struct OldInventoryTest : game_test::EngineFixture {
  OldInventoryTest() : EngineFixture("oldinv") {}
  std::shared_ptr<OldInventory> strip;
  std::vector<std::string> sounds, clicks, drawerEvents;
  void SetUp() override {
    EngineFixture::SetUp();
    strip = OldInventory::create();
    strip->x = 240;
    strip->y = 160;
    strip->show();
    strip->playSound = [this](const std::string& s) { sounds.push_back(s); };
    eng::runtime().add("inventory", [this](eng::Event& e) {
      clicks.push_back(e.get<std::string>("itemName"));
      return false;
    });
    eng::runtime().add("drawer", [this](eng::Event& e) {
      drawerEvents.push_back(e.phase);
      return false;
    });
    sharedData().gnome = Gnome::create();
  }
  void TearDown() override {
    // What was made on top of the engine is released before the base class tears down, in the
    // reverse order of its creation.
    sharedData().gnome.reset();
    strip.reset();
    EngineFixture::TearDown();
  }
  // Item positions are relative to the strip, so a touch point is the sum of both. This relies on
  // the strip having no scale or rotation.
  eng::Vec2 at(const OldInventoryItemPtr& item) const { return {strip->x + item->x, strip->y + item->y}; }
};

TEST_F(OldInventoryTest, QueriesAndTheSelection) {
  auto a = strip->addItem("images/UI/INV/klucz.png", "key");
  auto b = strip->addItem("images/item.png", "stick", true);
  auto c = strip->addItem("images/item.png", "key", true);
  // Three adds but one sound: the last argument silences the second and third.
  EXPECT_EQ(sounds, std::vector<std::string>{"sounds/GemImpact.wav"});
  EXPECT_EQ(strip->getSelectedItem(), a);  // the first item takes the marker
  EXPECT_TRUE(strip->isSelected("key"));
  EXPECT_TRUE(strip->contains("stick"));
  EXPECT_FLOAT_EQ(b->x - a->x, 32);
  // Two items are called "key". The later one goes, so the selected first one keeps the marker.
  strip->useItem("key");  // the match in the highest position
  EXPECT_TRUE(c->removed());
  EXPECT_FALSE(a->removed());
  auto records = strip->serialize();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].name, "stick");
  // Unlike the pocket bar, the strip does not pass the selection to the next item: "stick" remains
  // but is not selected, and the marker returns to its own group.
  strip->removeItem(a);  // the selected one: nothing is selected now
  EXPECT_EQ(strip->getSelectedItem(), nullptr);
  EXPECT_EQ(strip->marker()->parent(), strip->handGroup().get());
  auto d = strip->addItem("images/item.png", "rope", true);
  EXPECT_EQ(strip->getSelectedItem(), d);  // the next item added is selected
}

TEST_F(OldInventoryTest, TapsSelectAndADoubleTapOpensCrafting) {
  auto a = strip->addItem("images/item.png", "key", true);
  auto b = strip->addItem("images/item.png", "stick", true);
  tap(at(b));
  EXPECT_EQ(strip->getSelectedItem(), b);
  EXPECT_EQ(clicks, std::vector<std::string>{"stick"});
  EXPECT_FALSE(crafting().shown);
  // Longer than the 300 ms of a double tap, so the tap on the other item cannot count as the first
  // half of one. The two taps on a that follow are about 100 ms apart and do count.
  ms(400);
  tap(at(a));
  EXPECT_FALSE(crafting().shown);
  ms(100);
  tap(at(a));  // within 300 ms of the last
  EXPECT_TRUE(crafting().shown);
  EXPECT_TRUE(sharedData().gnome->busy());  // held while the panel shows
  crafting().hide();
  EXPECT_FALSE(sharedData().gnome->busy());
}

TEST_F(OldInventoryTest, ATapWhileTheHeroIsBusyIsNotTaken) {
  auto a = strip->addItem("images/item.png", "key", true);
  auto b = strip->addItem("images/item.png", "stick", true);
  sharedData().gnome->setBusy(true);
  // Sent as separate touches, because the tap helper would not show whether "ended" was taken. The
  // selection stays on the first item, which got it when it was added.
  touch("began", at(b).x, at(b).y);
  engine->step();
  EXPECT_FALSE(touch("ended", at(b).x, at(b).y));
  EXPECT_EQ(strip->getSelectedItem(), a);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(OldInventoryTest, DrawerShowsOpensAndHides) {
  auto drawer = Drawer::create();
  EXPECT_FLOAT_EQ(drawer->group()->alpha, 0);
  EXPECT_FLOAT_EQ(drawer->drawerGroup()->y, drawer->drawerClosedY());
  EXPECT_LT(drawer->drawerClosedY(), 0);
  drawer->show();
  EXPECT_EQ(drawerEvents, std::vector<std::string>{"shown"});
  EXPECT_TRUE(sharedData().gnome->busy());
  // The drawer works in two stages: the group fades in first, and only then does the drawer slide
  // from its closed y, above zero, down to 0. That is why the waits are 320 and then 220 ms.
  ms(320);
  EXPECT_FLOAT_EQ(drawer->group()->alpha, 1);
  ms(220);
  EXPECT_FLOAT_EQ(drawer->drawerGroup()->y, 0);  // opened once the fade ended
  // A picture that cannot be found throws. The id read below is 1 after this failed add and one
  // that succeeds.
  EXPECT_THROW(drawer->addItem("images/none.png"), std::logic_error);
  auto button = drawer->addItem("images/item.png", "key");
  EXPECT_EQ(drawer->itemId(), 1);
  drawer->hide();
  // The wait covers the fade-out; by its end "hidden" has been sent and Gnome is free again.
  ms(350);
  EXPECT_EQ(drawerEvents, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_FALSE(sharedData().gnome->busy());
  EXPECT_FLOAT_EQ(drawer->group()->alpha, 0);
  drawer->removeSelf();
}

}  // namespace
