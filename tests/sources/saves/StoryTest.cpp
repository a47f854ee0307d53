/*
 * Checks the story model: which scene belongs to which level, when finishing tasks opens a level's
 * exit, and what is saved and restored. The model is reached through gameState(), which reads the
 * finished levels and the inventory file on first use and hands the items to the inventory in
 * sharedData. Files and the inventory must therefore be in place before a test first calls it.
 * Further tables cover the picture paths accepted from a save and the stars given by RateManager.
 */
#include "sources/other/game_state.h"

#include "SavesFixture.h"
#include "sources/other/RateManager.h"
#include "sources/sharedData.h"

namespace saves_test {
namespace {

using nlohmann::json;
using tiptoe::game_state;
using tiptoe::InventoryRecord;
using tiptoe::SaveModule;

// Stands in for the on-screen inventory. Restored records are collected per call and not merged
// into items, so a test can tell "never called" from "called with an empty list".
struct FakeInventory : eng::Group, tiptoe::SavedInventory {
  std::vector<InventoryRecord> items;
  std::vector<std::vector<InventoryRecord>> restored;
  std::vector<InventoryRecord> serialize() const override { return items; }
  void deserialize(const std::vector<InventoryRecord>& records) override { restored.push_back(records); }
  void clear() override { items.clear(); }
};

struct StoryTest : SavesFixture {
  std::shared_ptr<FakeInventory> inventory;
  void SetUp() override {
    SavesFixture::SetUp();
    inventory = std::make_shared<FakeInventory>();
    // Has to be set before the first gameState() call, which is when saved items are handed over.
    tiptoe::sharedData().inventory = inventory;
  }
  static std::string scene(const char* shortName) { return std::string("sources/scenes/") + shortName; }
};

TEST_F(StoryTest, ScenesBelongToTheirStoryLevels) {
  auto& gs = tiptoe::gameState();
  const std::pair<const char*, int> cases[] = {
      {"scene1", 1}, {"scene2", 2}, {"scene3", 2}, {"scene4", 3}, {"scene5", 4},
      {"kitchen_scene", 7}, {"backyard_scene", 7}, {"scene16", 9}, {"menu2", 0}, {"scene24", 0},
  };
  // A 0 in the table stands for a scene outside the story, where the lookup must give null.
  for (auto [name, n] : cases)
    EXPECT_EQ(gs.getLevelForScene(scene(name)), n ? gs.storyLevel(n) : nullptr) << name;
  EXPECT_EQ(gs.getLevelForScene("scene1"), nullptr) << "the scene manager's names carry the folder";
}

// Level 2 spans scene2 and scene3, with the exit in the latter. Its task is finished in scene2, so
// the counter stays at 0 until openExitIfDone runs for scene3. Level 3 has its exit in scene4,
// where finishing the last task raises the counter to 2 directly.
TEST_F(StoryTest, TaskOpensTheExitOnlyInTheExitScene) {
  auto& gs = tiptoe::gameState();
  auto* level2 = gs.getLevelForScene(scene("scene2"));
  int opened = 0;
  auto openExit = [&] { ++opened; };

  game_state::finishTask(level2, "free_bird", scene("scene2"), openExit);
  EXPECT_TRUE(level2->isFinished());
  EXPECT_EQ(opened, 0) << "the first scene of the level has no exit to open";
  game_state::openExitIfDone(level2, scene("scene3"), openExit);
  EXPECT_EQ(opened, 1) << "showing the exit scene of a finished level opens it";
  EXPECT_FALSE(gs.isLevelFinished(3)) << "level 3 has a task of the same name, untouched";

  auto* level3 = gs.getLevelForScene(scene("scene4"));
  game_state::finishTask(level3, "free_cat", scene("scene4"), openExit);
  game_state::finishTask(nullptr, "free_bird", scene("scene4"), openExit);
  EXPECT_EQ(opened, 1) << "an unknown task or an unbound scene opens nothing";
  game_state::finishTask(level3, "free_bird", scene("scene4"), openExit);
  EXPECT_EQ(opened, 2) << "the last task in the exit scene opens it at once";
  // An empty hook must be tolerated, here with a task that is already finished.
  game_state::finishTask(level3, "free_bird", scene("scene4"), nullptr);  // a scene without the hook
}

// Level 1 is finished and a key is held beforehand; after newGame the files list just level 5,
// which has no tasks to do, and an empty inventory.
TEST_F(StoryTest, NewGameSavesOnlyTheTasklessLevelAndNoItems) {
  auto& gs = tiptoe::gameState();
  gs.storyLevel(1)->finish(false);
  inventory->items = {{"key", "images/UI/INV/klucz.png"}};
  gs.newGame();
  EXPECT_FALSE(gs.saveLoaded);
  EXPECT_EQ(SaveModule::loadTable(game_state::kFinishedFile), json::array({5}));
  EXPECT_EQ(SaveModule::loadTable(game_state::kInventoryFile), json::array());
}

TEST_F(StoryTest, SavedStateIsReadByTheNextRun) {
  {
    // The inner scope keeps this reference from being used after the engine is replaced below.
    auto& gs = tiptoe::gameState();
    gs.storyLevel(4)->finish();  // saves
  }
  inventory->items = {{"SampleTube", "images/UI/INV/probowka.png"}};
  // The items were set after the level was saved, so they need a save of their own.
  tiptoe::gameState().saveState();

  // A fresh run: a new engine reads both files when the model is first reached.
  auto config = engine->config();
  // The old engine is destroyed before the new one is built; assigning directly would have both
  // alive for a moment. The config was copied above, so it outlives the old engine.
  engine.reset();
  engine = std::make_unique<eng::Engine>(config);
  eng::files().setDocumentsDir(docs.string());
  auto next = std::make_shared<FakeInventory>();
  tiptoe::sharedData().inventory = next;
  auto& gs = tiptoe::gameState();
  EXPECT_TRUE(gs.saveLoaded);
  EXPECT_TRUE(gs.isLevelFinished(4));
  EXPECT_FALSE(gs.isLevelFinished(1));
  // One call with the saved record: the items are handed to the new inventory once, not again on
  // later access.
  ASSERT_EQ(next->restored.size(), 1u);
  EXPECT_EQ(next->restored[0], (std::vector<InventoryRecord>{{"SampleTube", "images/UI/INV/probowka.png"}}));
}

// The two log lines stand for the finished-levels file and the inventory file. With no file,
// deserialize isn't called at all.
TEST_F(StoryTest, MissingFilesLogLoadFailedForEach) {
  tiptoe::gameState();
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "load failed"), 2);
  EXPECT_TRUE(inventory->restored.empty());
}

// Whole numbers from 1 to 9 count, so 1 and 4 are taken, the latter although bad entries come
// before it. Level 5 isn't in the file but is finished anyway, having no tasks. The last entry is
// too large for a 64-bit integer and must not wrap into a valid level.
TEST_F(StoryTest, FinishedLevelsKeepValidNumbersOnly) {
  writeSave(game_state::kFinishedFile, R"([1, 0, 10, -3, "2", 2.5, null, 4, 99999999999999999999])");
  auto& gs = tiptoe::gameState();
  EXPECT_TRUE(gs.saveLoaded);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(gs.isLevelFinished(n), n == 1 || n == 4 || n == 5) << n;
  EXPECT_TRUE(logged("skipped 10"));
}

// Both files hold objects where lists are due. Unlike a missing inventory file, one of the wrong
// shape still leads to a deserialize call, with no records.
TEST_F(StoryTest, FinishedLevelsOfTheWrongShapeAreIgnored) {
  writeSave(game_state::kFinishedFile, R"({"levels":[1,2]})");
  writeSave(game_state::kInventoryFile, R"({"name":"key"})");
  auto& gs = tiptoe::gameState();
  EXPECT_FALSE(gs.saveLoaded);
  EXPECT_FALSE(gs.isLevelFinished(1));
  ASSERT_EQ(inventory->restored.size(), 1u);
  EXPECT_TRUE(inventory->restored[0].empty());
}

// A path must start with the whole folder name "images", so "imagesX" fails, and must end in a
// file name. Dot segments are refused even where the result would stay inside, as in
// "images/UI/../a.png"; so are empty segments, backslashes, drive letters and control characters.
TEST(PicturePathTest, OnlyRelativePathsUnderImages) {
  const std::pair<const char*, bool> cases[] = {
      {"images/UI/INV/klucz.png", true},
      {"images/a.png", true},
      {"images/", false},
      {"images", false},
      {"", false},
      {"/etc/passwd", false},
      {"/images/a.png", false},
      {"images/../../secret.png", false},
      {"images/UI/../a.png", false},
      {"images/./a.png", false},
      {"images//a.png", false},
      {"images/UI/", false},
      {"sounds/a.wav", false},
      {"imagesX/a.png", false},
      {"images\\..\\a.png", false},
      {"C:/images/a.png", false},
      {"images/a\n.png", false},
      {"images/..", false},
  };
  for (auto [path, ok] : cases) EXPECT_EQ(game_state::isSafePicturePath(path), ok) << path;
}

// Records are judged one by one: two have paths outside "images", one a numeric name, one no name,
// and one is a bare string. The two good ones arrive in file order.
TEST_F(StoryTest, InventoryRecordsWithUnsafePicturesAreDropped) {
  writeSave(game_state::kInventoryFile, R"([
      {"name":"key","filename":"images/UI/INV/klucz.png"},
      {"name":"evil","filename":"../../../home/user/.ssh/id_rsa"},
      {"name":"abs","filename":"/tmp/x.png"},
      {"name":5,"filename":"images/a.png"},
      {"filename":"images/a.png"},
      "patyk",
      {"name":"patyk","filename":"images/UI/INV/kijek.png"}])");
  tiptoe::gameState();
  ASSERT_EQ(inventory->restored.size(), 1u);
  EXPECT_EQ(inventory->restored[0], (std::vector<InventoryRecord>{{"key", "images/UI/INV/klucz.png"},
                                                                  {"patyk", "images/UI/INV/kijek.png"}}));
  EXPECT_TRUE(logged("dropped item \"evil\""));
  EXPECT_TRUE(logged("dropped item \"abs\""));
}

// Without a mini-game, 0 failures give 3 stars, 1 or 2 give 2, and more give 1. A lost mini-game
// takes one star off, down to a minimum of 1: one failure plus a loss is 2 - 1 = 1, and three
// failures plus a loss stay at 1. A won one changes nothing.
TEST(RateManagerTest, StarTable) {
  struct Case {
    int failures;
    int miniGame;  // 0 not reported, 1 success, -1 failure
    int stars;
  };
  const Case cases[] = {
      {0, 0, 3}, {1, 0, 2}, {2, 0, 2}, {3, 0, 1}, {7, 0, 1},
      {0, 1, 3}, {2, 1, 2}, {3, 1, 1},
      {0, -1, 2}, {1, -1, 1}, {2, -1, 1}, {3, -1, 1},
  };
  // There is no fixture here, so the test holds an engine itself while the managers are created.
  eng::Engine engine;
  for (const auto& c : cases) {
    tiptoe::RateManager rate;
    for (int i = 0; i < c.failures; ++i) rate.fail();
    if (c.miniGame == 1) rate.mgSuccess();
    if (c.miniGame == -1) rate.mgFail();
    EXPECT_EQ(rate.rate(), c.stars) << c.failures << " failures, mini-game " << c.miniGame;
  }
}

TEST_F(StoryTest, RateManagerLogsItsCreation) {
  tiptoe::RateManager rate;
  EXPECT_TRUE(logged("RateManager created"));
  EXPECT_EQ(rate.failCoutner, 0);
  // No value means that the mini-game hasn't been reported, which is different from a reported
  // failure.
  EXPECT_FALSE(rate.mgameSuccess.has_value());
}

}  // namespace
}  // namespace saves_test
