// Crafting: the recipes, combining by a drop on the bar, and the crafting panel.
#include "InventoryFixture.h"
#include "anim/Tween.h"

namespace inventory_test {
namespace {

using tiptoe::Crafting;
using tiptoe::crafting;
using tiptoe::CraftingPanelItemPtr;

using CraftingTest = InventoryFixture;

// Each row goes straight to findRecipe, so no bar or engine is set up. The rows give one pair in
// both orders, repeat each ingredient, change one capital letter and leave one name empty; the
// last four rows must find nothing.
TEST(Recipes, AreFoundInEitherOrderAndByExactName) {
  struct Case {
    const char* a;
    const char* b;
    const char* result;  // null: no recipe
  };
  const Case cases[] = {
      {"Can", "tools", "food"},
      {"tools", "Can", "food"},
      {"white paint", "black paint", "grey paint"},
      {"Can", "Can", nullptr},
      {"tools", "tools", nullptr},
      {"can", "tools", nullptr},
      {"Can", "", nullptr},
  };
  for (const auto& c : cases) {
    const auto* r = tiptoe::findRecipe(c.a, c.b);
    // A row without a result ends here, so the lines below may dereference r.
    if (!c.result) {
      EXPECT_EQ(r, nullptr) << c.a << " + " << c.b;
      continue;
    }
    // ASSERT, because the next line dereferences r. A failure here ends the whole test and the
    // later rows are not tried.
    ASSERT_NE(r, nullptr) << c.a << " + " << c.b;
    EXPECT_EQ(r->result.itemName, c.result);
  }
  EXPECT_EQ(tiptoe::findRecipe("Can", "tools")->result.filename, "images/UI/INV/chrupki.png");
}

TEST_F(CraftingTest, DroppingOneIngredientOnTheOtherMakesTheResult) {
  auto can = give("Can", "images/UI/INV/puszka.png");
  auto tools = give("tools", "images/UI/INV/otwieracz.png");
  // The can landed first, so it is the selected item and a tap on it toggles the bar, which give
  // leaves closed. The half second lets the bar slide before onScreen reads the two drop points.
  tap(can);  // open the bar
  ms(500);
  drag(onScreen(tools), onScreen(can));

  // Both ingredients go at once, but getItems lists only landed items, so the bar looks empty
  // until the result has finished arriving.
  EXPECT_TRUE(can->removed());
  EXPECT_TRUE(tools->removed());
  EXPECT_TRUE(bar->getItems().empty()) << "the result is still popping in";
  // give adds its items silently, so the set-up leaves nothing in this list and a pickup sound
  // could only come from the result.
  EXPECT_EQ(sounds, (std::vector<std::string>{"upgrade"})) << "the upgrade sound, no pickup sound";
  EXPECT_EQ(tutEvents, (std::vector<std::string>{"crafting"}));
  // An added item lands between 1200 and 1400 ms after addItem, so 1500 ms is enough for the
  // result.
  ms(1500);
  EXPECT_EQ(names(), (std::vector<std::string>{"food"}));
  EXPECT_TRUE(bar->isSelected("food")) << "the result of the only two items becomes the selection";
  EXPECT_EQ(bar->getSelectedItem()->filename, "images/UI/INV/chrupki.png");
}

TEST_F(CraftingTest, ADropThatMatchesNothingGlidesBack) {
  auto key = give("key");
  auto stick = give("patyk", "images/UI/INV/kijek.png");
  tap(key);
  ms(500);
  // No recipe joins these two names, so the drop must leave the order, the selection and both
  // event records as they were.
  drag(onScreen(stick), onScreen(key));
  EXPECT_EQ(names(), (std::vector<std::string>{"key", "patyk"}));
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(tutEvents.empty());
  // The order is right straight after the drop, but the picture still has to travel, so its
  // position is compared only after the glide.
  ms(2000);
  EXPECT_NEAR(stick->x, tiptoe::inventory_layout::slotX(1), 0.5);
  EXPECT_TRUE(bar->isSelected("key"));
}

TEST_F(CraftingTest, ADropMustEndNearTheOtherItem) {
  struct Case {
    eng::Vec2 drop;  // where the finger lifts, in the item layer
    bool crafted;
  };
  // The can rests at about (0, 0) in the item layer, so each point is also its offset from the
  // can. The distances are 16, about 15.6, 14 and about 12.7: the limit lies between 14 and 15.6.
  // The second row has both offsets below 14 and still fails, so a check of x and y separately
  // would not do.
  const Case cases[] = {{{0, 16}, false}, {{-12, 10}, false}, {{0, 14}, true}, {{-9, 9}, true}};
  for (const auto& c : cases) {
    // A crafted result may still be arriving from the row before. clear takes arriving items too,
    // so it cannot land among the next row's ingredients.
    bar->clear();
    tutEvents.clear();
    auto can = give("Can", "images/UI/INV/puszka.png");
    auto tools = give("tools", "images/UI/INV/otwieracz.png");
    drag(onScreen(tools), bar->itemLayer->localToContent(c.drop));
    EXPECT_EQ(can->removed(), c.crafted) << c.drop.x << "," << c.drop.y;
    EXPECT_EQ(tutEvents.size(), c.crafted ? 1u : 0u);
  }
}

// Follows a touch that outlives the drag: the item lets go at the box edge and glides home, yet
// the later "ended" still tries a recipe. The touch is sent by hand because the drag helper would
// lift the finger straight away.
TEST_F(CraftingTest, ACutOffDragStillTriesARecipeWhereTheItemIsWhenTheFingerLifts) {
  auto can = give("Can", "images/UI/INV/puszka.png");
  auto tools = give("tools", "images/UI/INV/otwieracz.png");
  eng::Vec2 from = onScreen(tools);
  // 60 units from the can, far beyond the reach of a drop. The finger stays here until it lifts,
  // so a match can come only from where the item is.
  eng::Vec2 beyond = bar->itemLayer->localToContent({60, 0});
  touch("began", from);
  engine->step();
  touch("moved", beyond);
  engine->step();
  EXPECT_FALSE(tools->down) << "dragged past the box edge: let go";

  // Gliding back to slot 1 it passes slot 0; lift the finger while it is near.
  for (int i = 0; i < 120 && std::abs(tools->x) > 8; ++i) engine->step();
  ASSERT_LT(std::abs(tools->x), 8);
  touch("ended", beyond);
  EXPECT_TRUE(can->removed());
  EXPECT_EQ(tutEvents, (std::vector<std::string>{"crafting"}));
}

TEST_F(CraftingTest, WithOtherItemsTheResultLandsLast) {
  give("key");
  auto can = give("Can", "images/UI/INV/puszka.png");
  auto tools = give("tools", "images/UI/INV/otwieracz.png");
  // Calls craft2 directly, with the tools first, so neither a drag nor the order of the arguments
  // matters. The key keeps slot 0 and with it the selection, while the result joins at the end.
  EXPECT_TRUE(crafting().craft2(tools, can));
  EXPECT_EQ(names(), (std::vector<std::string>{"key"}));
  ms(1500);
  EXPECT_EQ(names(), (std::vector<std::string>{"key", "food"}));
  EXPECT_TRUE(bar->isSelected("key"));
}

TEST_F(CraftingTest, Craft2RefusesWhatCannotBeCombined) {
  auto can = give("Can", "images/UI/INV/puszka.png");
  auto can2 = give("Can", "images/UI/INV/puszka.png");
  // Added without waiting, so it has not landed when the cases run. Its name would make a recipe
  // with the can, which leaves its arrival as the reason for the refusal.
  auto arriving = bar->addItem("images/UI/INV/otwieracz.png", "tools", true);
  // In order: two items of one name, one item with itself, a valid pair with one part still
  // arriving, and null on either side. A refusal must change nothing, so the checks below cover
  // the bar, the sounds and the events together.
  const std::pair<InventoryItemPtr, InventoryItemPtr> cases[] = {
      {can, can2}, {can, can}, {can, arriving}, {can, nullptr}, {nullptr, can}};
  for (const auto& [a, b] : cases) EXPECT_FALSE(crafting().craft2(a, b));
  EXPECT_EQ(names(), (std::vector<std::string>{"Can", "Can"}));
  EXPECT_FALSE(arriving->removed());
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(tutEvents.empty());
}

// The crafting panel, opened over the bar.
struct CraftingPanelTest : InventoryFixture {
  std::vector<std::string> panelEvents;
  void SetUp() override {
    // The base set-up comes first because it creates the engine that the listener and the panel
    // work with. The listener is in place before init, so panelEvents misses no phase.
    InventoryFixture::SetUp();
    eng::runtime().add("crafting", [this](eng::Event& e) {
      panelEvents.push_back(e.phase);
      return false;
    });
    crafting().init();
  }
  // Cell centres are relative to the panel's group, while touches need screen points. Only the
  // group's offset is added, so this holds as long as the group is not scaled or rotated.
  eng::Vec2 cell(int gx, int gy) {
    auto c = Crafting::cellCentre(gx, gy);
    return {crafting().group->x + c.x, crafting().group->y + c.y};
  }
  std::pair<int, int> cellOf(const CraftingPanelItemPtr& item) { return {item->gridX, item->gridY}; }
};

TEST_F(CraftingPanelTest, ShowLaysTheItemsOutInRows) {
  for (const char* n : {"a", "b", "c", "d"}) give(n);
  crafting().show();
  ms(400);
  ASSERT_EQ(crafting().items.size(), 4u);
  // Rows of three, filled from the left: item i belongs in column i % 3 and row i / 3, so item 3
  // starts the second row at (0, 1).
  const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(cellOf(crafting().items[i]), cells[i]) << i;
    // A panel item is an object of its own that points to the bar's item through base; opening the
    // panel does not move the bar's items.
    EXPECT_EQ(crafting().items[i]->base, bar->getItems()[i]);
  }
  EXPECT_EQ(crafting().getItem(0, 1), crafting().items[3]);
  EXPECT_EQ(crafting().getItem(1, 1), nullptr);
  EXPECT_FLOAT_EQ(crafting().group->alpha, 1);
  EXPECT_EQ(panelEvents, (std::vector<std::string>{"shown"}));
}

TEST_F(CraftingPanelTest, DraggedItemsMoveToEmptyCellsAndReturnFromOccupiedOnes) {
  give("key");
  give("patyk");
  crafting().show();
  ms(400);
  auto key = crafting().items[0], stick = crafting().items[1];

  drag(cell(1, 0), cell(0, 0));  // onto the key: no recipe
  ms(200);
  EXPECT_EQ(cellOf(stick), std::make_pair(1, 0));
  EXPECT_NEAR(stick->x, Crafting::cellCentre(1, 0).x, 0.01);
  // -1 means that no touch holds the item, so a new drag can pick it up.
  EXPECT_EQ(stick->touchID, -1);

  // 30 units off the centre on both axes still counts as cell (2, 2), whereas 60 units to the
  // right of the last column, used further down, is already outside the grid.
  drag(cell(1, 0), {cell(2, 2).x + 30, cell(2, 2).y - 30});  // lands in the corner cell
  ms(200);
  EXPECT_EQ(cellOf(stick), std::make_pair(2, 2));
  EXPECT_NEAR(stick->y, Crafting::cellCentre(2, 2).y, 0.01);

  drag(cell(0, 0), {cell(2, 0).x + 60, cell(2, 0).y});  // outside the grid
  ms(200);
  EXPECT_EQ(cellOf(key), std::make_pair(0, 0));
  EXPECT_NEAR(key->x, Crafting::cellCentre(0, 0).x, 0.01);

  // A cancelled drag leaves the item where the finger was.
  eng::Vec2 there{cell(1, 1).x + 12, cell(1, 1).y + 7};
  touch("began", cell(0, 0));
  engine->step();
  touch("moved", there);
  engine->step();
  touch("cancelled", there);
  ms(200);
  // The picture and the cell part ways here: x stays under the finger, while gridX and gridY still
  // name the cell the drag began in.
  EXPECT_NEAR(key->x + crafting().group->x, there.x, 0.01);
  EXPECT_EQ(cellOf(key), std::make_pair(0, 0));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(CraftingPanelTest, ARecipeInThePanelPutsTheResultInTheTargetCell) {
  give("Can", "images/UI/INV/puszka.png");
  give("key");
  give("tools", "images/UI/INV/otwieracz.png");
  crafting().show();
  ms(400);
  drag(cell(2, 0), cell(0, 0));  // tools onto the can
  // Three items less two ingredients plus one result makes two. The panel shows the result at once
  // in the cell dropped on, while the bar lists it only after it has landed.
  ASSERT_EQ(crafting().items.size(), 2u);
  auto food = crafting().getItem(0, 0);
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->base->itemName, "food");
  EXPECT_EQ(crafting().getItem(2, 0), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"key"}));
  EXPECT_TRUE(sounds.empty()) << "the panel's combination plays nothing";
  EXPECT_TRUE(tutEvents.empty());
  ms(1500);
  EXPECT_EQ(names(), (std::vector<std::string>{"key", "food"}));
}

TEST_F(CraftingPanelTest, AnItemStillArrivingIsNoIngredient) {
  give("Can", "images/UI/INV/puszka.png");
  crafting().show();
  ms(400);
  // The panel gets this item by hand in cell (1, 0), so the same drag can be tried before and
  // after landing. The first try must send it back to its cell although the names match.
  auto arriving = bar->addItem("images/UI/INV/otwieracz.png", "tools", true);
  ASSERT_FALSE(arriving->inserted);
  auto tools = crafting().addItem(arriving, 1, 0);
  drag(cell(1, 0), cell(0, 0));  // onto the can before it has landed
  ms(200);
  EXPECT_EQ(crafting().getItem(0, 0)->base->itemName, "Can");
  EXPECT_EQ(cellOf(tools), std::make_pair(1, 0));
  // With the 200 ms above this passes the landing time, and the ASSERT makes sure of it before the
  // second try.
  ms(1500);
  ASSERT_TRUE(arriving->inserted);
  drag(cell(1, 0), cell(0, 0));  // landed: now it combines
  ASSERT_NE(crafting().getItem(0, 0), nullptr);
  EXPECT_EQ(crafting().getItem(0, 0)->base->itemName, "food");
}

TEST_F(CraftingPanelTest, HidingTwiceSendsHiddenOnceAndAQuickReopenKeepsItsCells) {
  give("key");
  crafting().hide();  // not shown: nothing
  EXPECT_TRUE(panelEvents.empty());
  crafting().show();
  ms(400);
  auto first = crafting().items.at(0);
  crafting().hide();
  crafting().hide();
  EXPECT_EQ(panelEvents, (std::vector<std::string>{"shown", "hidden"}));
  // hide empties the list at once, but the displayed cells stay until the fade-out ends. The list
  // and the display therefore differ for a while.
  EXPECT_TRUE(crafting().items.empty());
  EXPECT_FALSE(first->removed()) << "the cells go when the fade-out ends";

  ms(100);
  // Only 100 ms into the fade-out, so show has to remove the old cells itself before it lays out
  // new ones.
  crafting().show();  // before the fade-out ended
  EXPECT_TRUE(first->removed());
  // Long enough for the earlier fade-out to have run its course, had it been left going. It must
  // neither remove the new cell nor leave the group transparent.
  ms(500);
  ASSERT_EQ(crafting().items.size(), 1u);
  EXPECT_FALSE(crafting().items[0]->removed()) << "the old fade-out does not take the new cells";
  EXPECT_FLOAT_EQ(crafting().group->alpha, 1);

  crafting().show();  // shown again while open: no second set of cells
  EXPECT_EQ(crafting().itemGroup->numChildren(), 1);
}

TEST_F(CraftingPanelTest, TheBackdropClosesThePanelAndTheCardDoesNot) {
  give("key");
  crafting().show();
  ms(400);
  eng::Vec2 onCard{cell(1, 1).x + 100, cell(1, 1).y + 100};
  touch("began", onCard);
  touch("ended", onCard);
  EXPECT_TRUE(crafting().shown);
  const auto& m = eng::display();
  // A point 10 units in from the bottom left corner of the screen, since y grows downwards. The
  // panel closes on "began" alone, so no "ended" is sent.
  touch("began", {m.screenOriginX + 10, m.screenOriginY + m.actualContentHeight - 10});
  EXPECT_FALSE(crafting().shown);
  ms(400);
  EXPECT_FLOAT_EQ(crafting().group->alpha, 0);
  EXPECT_TRUE(crafting().items.empty());
  EXPECT_EQ(crafting().itemGroup->numChildren(), 0);
}

}  // namespace
}  // namespace inventory_test
