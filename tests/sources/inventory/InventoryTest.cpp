// The pocket bar: landing, selection, taking items, taps, drags and the slide.
#include "InventoryFixture.h"

namespace inventory_test {
namespace {

using InventoryTest = InventoryFixture;

// Follows one item through its arrival: it exists from addItem on, but contains, getItems and
// inserted all change together when it lands, and touches are let in later still.
TEST_F(InventoryTest, AnAddedItemCountsOnlyOnceItHasLanded) {
  give("Can", "images/UI/INV/puszka.png");
  // Added directly, because give would wait until the item had long landed.
  auto tools = bar->addItem("images/UI/INV/otwieracz.png", "tools");
  EXPECT_TRUE(bar->contains("Can")) << "an older item is found at once";

  struct Step {
    double atMs;  // time since addItem
    bool landed;
  };
  // Times count from addItem, so the loop advances by the difference: 0, then 1200, then 200 ms.
  // The landing must fall between the last two rows.
  const Step steps[] = {{0, false}, {1200, false}, {1400, true}};
  double elapsed = 0;
  for (const auto& s : steps) {
    ms(s.atMs - elapsed);
    elapsed = s.atMs;
    EXPECT_EQ(bar->contains("tools"), s.landed) << "at " << s.atMs << " ms";
    EXPECT_EQ(bar->getItems().size(), s.landed ? 2u : 1u) << "at " << s.atMs << " ms";
    EXPECT_EQ(tools->inserted, s.landed);
  }
  EXPECT_GT(tools->disabled, 0) << "still popping just after it landed, so not touchable yet";
  ms(2000);
  EXPECT_EQ(tools->disabled, 0);
  EXPECT_FLOAT_EQ(tools->xScale, 1) << "slot 1 shows the fitted picture at size 1";
  EXPECT_NEAR(tools->x, tiptoe::inventory_layout::slotX(1), 0.5);
  EXPECT_NEAR(tools->rotation, 0, 1e-3) << "the wobble ends upright";
}

TEST_F(InventoryTest, ArrivingItemsAreNeitherSavedNorUsedButClearTakesThem) {
  give("key");
  auto arriving = bar->addItem("images/UI/INV/odwaznk.png", "weight");
  bar->useItem("weight");
  EXPECT_FALSE(arriving->removed()) << "useItem only takes landed items";
  // Only the landed key is written out; an item on its way is left out of the saved records.
  EXPECT_EQ(bar->serialize(), (std::vector<tiptoe::InventoryRecord>{{"key", "images/UI/INV/klucz.png"}}));
  EXPECT_FALSE(bar->isSelected("weight"));

  // clear differs from useItem in that it reaches the arriving item too. It also closes the bar
  // that addItem had opened.
  bar->clear();
  EXPECT_TRUE(arriving->removed());
  EXPECT_TRUE(bar->getItems().empty());
  EXPECT_EQ(bar->getSelectedItem(), nullptr);
  EXPECT_FALSE(bar->open);
  // Longer than an arrival takes, so a landing left pending by clear would show up here.
  ms(2000);
  EXPECT_TRUE(bar->getItems().empty()) << "a cleared arriving item never lands";
}

TEST_F(InventoryTest, TheFirstSlotIsTheSelection) {
  // An empty bar must answer every query and accept both kinds of taking without an item to act
  // on.
  EXPECT_EQ(bar->getSelectedItem(), nullptr);
  EXPECT_FALSE(bar->isSelected("key"));
  EXPECT_FALSE(bar->contains("key"));
  bar->useSelectedItem();  // nothing to take
  bar->useItem("key");

  auto first = give("key");
  EXPECT_EQ(bar->getSelectedItem(), first) << "the first item to land is selected";
  // The hand is a child of the selected item and moves with the selection, so its parent shows
  // which item is selected.
  EXPECT_EQ(bar->hand->parent(), first.get()) << "the hand sits in the selected item";
  // Slot 0 shows its item at one and a half times the size used in slot 1.
  EXPECT_FLOAT_EQ(first->xScale, 1.5f);
  auto second = give("patyk");
  EXPECT_TRUE(bar->isSelected("key"));

  bar->useSelectedItem();
  EXPECT_TRUE(first->removed());
  EXPECT_EQ(bar->getSelectedItem(), second) << "the next first item takes the selection";
  // The slots close up after a removal: the item from slot 1 now has posID 0, and slot 0 is the
  // selection.
  EXPECT_EQ(second->posID, 0);
  EXPECT_EQ(bar->hand->parent(), second.get());
  bar->useItem("patyk");
  EXPECT_EQ(bar->getSelectedItem(), nullptr) << "removing the last item leaves nothing selected";
  // With no item left to hold it, the hand goes back to its own group instead of staying in the
  // removed item.
  EXPECT_EQ(bar->hand->parent(), bar->handGroup.get());
}

TEST_F(InventoryTest, ItemsAreFoundByExactName) {
  give("Can");
  // The single item is also the selected one, so contains and isSelected must agree in each row.
  // The rows vary the case, add a trailing space and try an empty name.
  const std::pair<const char*, bool> cases[] = {{"Can", true}, {"can", false}, {"CAN", false}, {"Can ", false}, {"", false}};
  for (auto [name, found] : cases) {
    EXPECT_EQ(bar->contains(name), found) << name;
    EXPECT_EQ(bar->isSelected(name), found) << name;
  }
  bar->useItem("can");
  EXPECT_TRUE(bar->contains("Can"));
}

// The three tubes share a name, so their coloring field tells them apart. Slots 0 to 3 hold tube
// 2, the key, tube 3 and tube 4; useItem takes slot 3 and useSelectedItem then takes slot 0.
TEST_F(InventoryTest, UseItemTakesTheHighestSlotAndUseSelectedTheFirst) {
  auto tube2 = give("SampleTube", "images/UI/INV/probowka1.png");
  tube2->set("coloring", 2);
  give("key");
  auto tube3 = give("SampleTube", "images/UI/INV/probowka2.png");
  tube3->set("coloring", 3);
  auto tube4 = give("SampleTube", "images/UI/INV/probowka3.png");
  tube4->set("coloring", 4);

  bar->useItem("SampleTube");
  EXPECT_TRUE(tube4->removed()) << "the match in the highest slot goes";
  EXPECT_EQ(names(), (std::vector<std::string>{"SampleTube", "key", "SampleTube"}));
  EXPECT_EQ(bar->getSelectedItem()->get<int>("coloring"), 2) << "the caller's own field stays with the item";

  bar->useSelectedItem();
  EXPECT_TRUE(tube2->removed());
  EXPECT_EQ(names(), (std::vector<std::string>{"key", "SampleTube"}));
  auto items = bar->getItems();
  // posID must match the position in the list again after each removal, with no gaps.
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->posID, static_cast<int>(i));
  EXPECT_EQ(bar->getItems().back()->get<int>("coloring"), 3);
}

TEST_F(InventoryTest, TappingTheSelectedItemTogglesTheBar) {
  auto only = give("key");
  // Compares with the state before the tap, so the test does not depend on whether the bar starts
  // open or closed.
  bool before = bar->open;
  tap(only);
  EXPECT_NE(bar->open, before);
  tap(only);
  EXPECT_EQ(bar->open, before);
  EXPECT_EQ(bar->getSelectedItem(), only);
}

TEST_F(InventoryTest, TappingAnotherItemSelectsItAndSendsTheOldFirstToTheEnd) {
  give("A");
  give("B");
  auto c = give("C");
  give("D");
  // The tap on the first item toggles the bar. The ASSERT matters because the rest of the test is
  // about choosing an item in an open bar.
  tap(bar->getItems()[0]);  // open the bar (it closed while the items landed)
  ASSERT_TRUE(bar->open);
  tap(c);
  // From A, B, C, D the tapped C takes slot 0, the old first item A goes to the end, and B and D
  // keep their order between them.
  EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "D", "A"}));
  EXPECT_TRUE(bar->isSelected("C"));
  EXPECT_EQ(bar->hand->parent(), c.get());
  EXPECT_TRUE(bar->open) << "selecting does not close the bar";
  // The list changes at once, but the picture needs time to reach its new slot.
  ms(1500);
  EXPECT_NEAR(c->x, 0, 1) << "the chosen item glides to slot 0";
}

TEST_F(InventoryTest, TheBarSlidesOutOnAddAndClosesAfterThreeIdleSeconds) {
  bar->addItem("images/UI/INV/klucz.png", "key", true);
  bar->addItem("images/UI/INV/kijek.png", "patyk", true);
  EXPECT_TRUE(bar->open) << "addItem opens the bar";
  // 2900 and then 3200 ms after the adds lie on either side of the three-second limit. open
  // changes first and the layer slides back afterwards, hence the further second before its
  // position is checked.
  ms(2900);
  EXPECT_TRUE(bar->open);
  EXPECT_NEAR(bar->mainLayer->x, 40, 1) << "two items slide the bar 40 units out";
  ms(300);
  EXPECT_FALSE(bar->open);
  ms(1000);
  EXPECT_NEAR(bar->mainLayer->x, 0, 0.5);

  // A touch on the bar counts as activity.
  auto key = bar->getItems()[0];
  // This tap opens the bar again and starts a new three-second wait.
  tap(key);
  ASSERT_TRUE(bar->open);
  ms(2000);
  auto p = onScreen(key);
  // 10 units is more than the wobble still taken as a tap, which would have toggled the bar shut.
  // Over four seconds pass between the tap and the last check, so the bar is open only if this
  // drag restarted the wait.
  drag(p, {p.x + 10, p.y}, 2);  // a short drag onto nothing
  ms(2000);
  EXPECT_TRUE(bar->open) << "the drag restarted the three seconds";
  EXPECT_EQ(names(), (std::vector<std::string>{"key", "patyk"}));
}

TEST_F(InventoryTest, SilentAndHiddenAddsStillPopAndLand) {
  struct Case {
    bool silent;
    bool hidden;
    std::vector<std::string> sounds;
  };
  // The silent flag alone decides the sound: a hidden bar still plays it, opens and lets the item
  // land.
  const Case cases[] = {{false, false, {"pickup"}}, {true, false, {}}, {false, true, {"pickup"}}};
  for (const auto& c : cases) {
    bar->clear();
    sounds.clear();
    if (c.hidden) bar->hide();
    else bar->show();
    auto item = bar->addItem("images/UI/INV/klucz.png", "key", c.silent);
    EXPECT_TRUE(bar->open);
    EXPECT_GT(item->xScale, 6) << "pops in large";
    ms(1500);
    EXPECT_TRUE(bar->contains("key")) << "silent " << c.silent << " hidden " << c.hidden;
    EXPECT_EQ(sounds, c.sounds) << "silent " << c.silent << " hidden " << c.hidden;
  }
}

TEST_F(InventoryTest, PoppingItemsLetTouchesThrough) {
  auto key = give("key");
  auto coming = bar->addItem("images/UI/INV/kijek.png", "patyk", true);
  // This must hit the short time when the item has landed but is still popping. The two ASSERTs
  // confirm that before the touch is tried.
  ms(1350);  // landed, still popping
  ASSERT_TRUE(coming->inserted);
  ASSERT_GT(coming->disabled, 0);
  eng::Vec2 p = onScreen(coming);
  EXPECT_FALSE(touch("began", p, 9)) << "nothing else lies under the popping item";
  EXPECT_FALSE(coming->down);
  touch("ended", p, 9);
  (void)key;
}

TEST_F(InventoryTest, ASmallWobbleIsStillATap) {
  auto key = give("key");
  auto p = onScreen(key);
  bool before = bar->open;
  // 4 across and 3 down is 5 units in a straight line, and the bar must toggle as it does for a
  // still finger.
  drag(p, {p.x + 4, p.y + 3});  // 5 units: still a tap
  EXPECT_NE(bar->open, before);
  EXPECT_EQ(names(), (std::vector<std::string>{"key"}));
}

TEST_F(InventoryTest, OneTouchPressesOneItemOnly) {
  auto key = give("key");
  auto p = onScreen(key);
  // Built by hand and passed to handleTouch directly, so the same event can be offered to two
  // items without the usual search for what lies under the finger.
  eng::TouchEvent began{"began", 3, engine->now(), p.x, p.y, p.x, p.y};
  EXPECT_TRUE(key->handleTouch(began));
  auto stick = give("patyk");
  // Cleared so that the refusal below does not hang on a target left from the first call. The id
  // and start time stay the same, so it is still the same touch.
  began.target = nullptr;
  EXPECT_FALSE(stick->handleTouch(began)) << "the same began, seen again by another item, is refused";
  EXPECT_FALSE(stick->down);
}

TEST_F(InventoryTest, RemovingFromTheBarLeavesOtherBarsAndStrangersAlone) {
  auto key = give("key");
  auto coming = bar->addItem("images/UI/INV/kijek.png", "patyk", true);
  // removeItem ignores what is not landed in the bar: an arriving item, null, and an item already
  // removed. The arriving one then lands as usual and, with the key gone, takes slot 0.
  bar->removeItem(coming);
  EXPECT_FALSE(coming->removed()) << "an arriving item is not removed as if it had landed";
  bar->removeItem(nullptr);
  bar->removeItem(key);
  bar->removeItem(key);  // twice
  EXPECT_TRUE(bar->getItems().empty());
  ms(1500);
  EXPECT_EQ(names(), (std::vector<std::string>{"patyk"}));
  EXPECT_EQ(bar->getSelectedItem()->posID, 0);
}

}  // namespace
}  // namespace inventory_test
