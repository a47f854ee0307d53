// The carried items through the story model's save and load of "inventory.json".
#include "InventoryFixture.h"
#include "sources/other/game_state.h"

namespace inventory_test {
namespace {

using tiptoe::InventoryRecord;
using Records = std::vector<InventoryRecord>;

using InventorySaveTest = InventoryFixture;

// The bar keeps two lists apart: the records read back from the files, and the items it shows.
// After a reload the first must hold both landed items while the second stays empty.
TEST_F(InventorySaveTest, LandedItemsRoundTripAndNothingPopsInAtLoad) {
  give("key");
  auto tube = give("SampleTube", "images/UI/INV/probowka2.png");
  tube->set("coloring", 3);
  bar->addItem("images/UI/INV/kijek.png", "patyk", true);  // still arriving: not saved
  tiptoe::gameState().saveState();

  stopEngine();
  // Cleared between the two runs, so that the empty check at the end hears only what loading
  // plays.
  sounds.clear();
  startEngine();  // the same documents folder, as after a relaunch
  tiptoe::gameState();  // reads the files
  EXPECT_EQ(bar->savedRecords(),
            (Records{{"key", "images/UI/INV/klucz.png"}, {"SampleTube", "images/UI/INV/probowka2.png"}}));
  ms(2000);
  EXPECT_TRUE(bar->getItems().empty()) << "the saved items are not added again";
  EXPECT_TRUE(bar->arrivingItems().empty());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(InventorySaveTest, ANewGameEmptiesTheBarAndTheSavedList) {
  give("key");
  // One item has landed and one is still on its way, so the new game has to clear both lists.
  bar->addItem("images/UI/INV/kijek.png", "patyk", true);
  tiptoe::gameState().newGame();
  EXPECT_TRUE(bar->getItems().empty());
  EXPECT_TRUE(bar->arrivingItems().empty());

  // There is no saveState call before this restart, so the reload shows what newGame itself left
  // behind.
  stopEngine();
  startEngine();
  tiptoe::gameState();
  EXPECT_EQ(bar->savedRecords(), Records{});
}

TEST_F(InventorySaveTest, AnItemWithoutAPictureIsSavedWithTheOneItShows) {
  give("mystery", "");
  EXPECT_EQ(bar->serialize(), (Records{{"mystery", Inventory::kDefaultItemPicture}}));
  tiptoe::gameState().saveState();
  stopEngine();
  startEngine();
  tiptoe::gameState();
  EXPECT_EQ(bar->savedRecords(), (Records{{"mystery", Inventory::kDefaultItemPicture}}))
      << "a record with an empty path would be dropped as unsafe when read back";
}

}  // namespace
}  // namespace inventory_test
