/*
 * Checks how saves are scrambled, written, read back and repaired. Text passes through
 * SaveModule::encode on its way to disk and through decode on its way back; GameManager builds on
 * this for progress in "gamesave.json" and options in "settings.json". The tests plant a file
 * through the fixture, load it into a fresh GameManager, then compare the model, the log and the
 * files left in the documents folder. Undecodable saves, decodable ones with bad parts, and
 * missing or mistyped settings each have their own table of cases.
 */
#include "sources/other/SaveModule.h"

#include <fstream>
#include <map>
#include <sstream>

#include "SavesFixture.h"
#include "device/Device.h"
#include "files/Random.h"
#include "sources/other/GameManager.h"

namespace saves_test {
namespace {

using nlohmann::json;
using tiptoe::GameManager;
using tiptoe::SaveModule;

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SaveModuleTest : SavesFixture {};

TEST_F(SaveModuleTest, ScrambleRoundTripsAnyBytes) {
  std::string everyByte;
  // Covers all 256 byte values, including zero and those above 127, so the scrambling can't depend
  // on the text being printable or zero-terminated.
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string texts[] = {"", "{}", "{\"introShown\":true}", "Zażółć gęślą jaźń", everyByte,
                               std::string(5000, '\xff'), std::string(5000, '\0')};
  for (const auto& text : texts) {
    auto scrambled = SaveModule::encode(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(SaveModule::decode(scrambled), text);
    // A very short text could come out unchanged by chance, and the empty one always does, so a
    // difference is demanded just above 16 bytes.
    if (text.size() > 16) {
      EXPECT_NE(scrambled, text);
    }
  }
}

TEST_F(SaveModuleTest, ScrambledBytesArePinnedForTheFixedSeed) {
  // Saves written by earlier builds must stay readable: the seed, the generator and the
  // byte rule together give exactly these bytes.
  auto scrambled = SaveModule::encode("{\"introShown\":true}");
  // One number for each of the 19 characters of the text. A change to the seed, the generator or
  // the byte rule shows up here, and would make existing save files unreadable.
  const std::vector<int> expected = {161, 184, 115, 65, 133, 60, 110, 124, 67, 0,
                                     84, 93, 183, 111, 16, 114, 213, 114, 174};
  std::vector<int> got;
  // Where plain char is signed, the byte 161 would turn into -95; going through unsigned char
  // keeps the values in 0 to 255.
  for (char c : scrambled) got.push_back(static_cast<unsigned char>(c));
  EXPECT_EQ(got, expected);
}

// Records the first four draws that follow the scramble seed, lets encode run, then draws four
// more from the same shared generator. Equal sequences would mean that encode had left the
// generator restarted at its own seed.
TEST_F(SaveModuleTest, ScramblingLeavesTheSharedGeneratorOffTheScrambleSeed) {
  auto& rng = eng::random();
  rng.seed(SaveModule::kScrambleSeed);
  std::vector<uint32_t> seedSequence;
  for (int i = 0; i < 4; ++i) seedSequence.push_back(rng.nextU32());

  SaveModule::encode("x");
  std::vector<uint32_t> after;
  for (int i = 0; i < 4; ++i) after.push_back(rng.nextU32());
  EXPECT_NE(after, seedSequence) << "the game's random draws must not repeat after every save";
}

TEST_F(SaveModuleTest, TableRoundTripIsScrambledOnDisk) {
  json value = {{"levels", json::array({{{"id", 1}, {"points", 2}}})}, {"introShown", true}};
  ASSERT_TRUE(SaveModule::saveTable(value, "table.json"));
  auto onDisk = readBytes(docs / "table.json");
  EXPECT_EQ(onDisk.find("introShown"), std::string::npos);
  // Scrambling keeps the length, so the file is exactly as long as the compact JSON dump, with no
  // header or padding.
  EXPECT_EQ(onDisk.size(), value.dump().size());
  EXPECT_EQ(SaveModule::loadTable("table.json"), value);
}

TEST_F(SaveModuleTest, MissingFileLogsLoadFailed) {
  // A missing file is an ordinary result, an empty optional and a log line, not an exception.
  EXPECT_EQ(SaveModule::loadTable("gamesave.json"), std::nullopt);
  EXPECT_TRUE(logged("load failed"));
}

TEST_F(SaveModuleTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(SaveModule::saveTable(json{{"v", 1}}, "settings.json"));
  // The hook returning false makes the write fail before the new content takes the old file's
  // place. It is cleared again before the load, so the failure stays limited to this one save.
  eng::files().beforeRename = [](const std::string&) { return false; };
  EXPECT_FALSE(SaveModule::saveTable(json{{"v", 2}}, "settings.json"));
  eng::files().beforeRename = nullptr;
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(SaveModule::loadTable("settings.json"), (json{{"v", 1}}));
}

// --- "gamesave.json" that cannot be decoded ---

struct DamagedCase {
  const char* name;
  std::string bytes;
  bool scramble = false;  // scramble the bytes first, as a save would be
  // With scramble set, the bytes decode cleanly and the fault lies in the JSON itself; without it,
  // the file on disk holds the bytes as given.
  std::string fileBytes() const { return scramble ? SaveModule::encode(bytes) : bytes; }
};

struct DamagedSaveTest : SavesFixture, ::testing::WithParamInterface<DamagedCase> {};

// Loads a save that can't be decoded and follows its bytes. They must be in "gamesave.json.bad" as
// soon as loadState returns, because the next saveState replaces "gamesave.json" and the original
// content would be gone.
TEST_P(DamagedSaveTest, IsKeptAsideBeforeTheFirstSave) {
  const std::string bytes = GetParam().fileBytes();
  writeRaw("gamesave.json", bytes);
  GameManager gm;
  // A non-default value set before loading shows whether a failed load touches the model: 2 must
  // still be there afterwards.
  gm.level(1).points = 2;
  gm.loadState();
  EXPECT_FALSE(gm.saveLoaded());
  EXPECT_EQ(gm.level(1).points, 2) << "nothing was read";
  ASSERT_TRUE(fileExists("gamesave.json.bad"));
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad"), bytes);
  EXPECT_TRUE(logged("gamesave.json.bad"));

  // The start-up saves right after loading: the damaged file survives it.
  gm.introShown = false;
  ASSERT_TRUE(gm.saveState());
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad"), bytes);
  // The save made after the failed load is a normal one, so another GameManager reads it without
  // trouble.
  GameManager reread;
  reread.loadState();
  EXPECT_TRUE(reread.saveLoaded());
}

// PlainUnscrambledJson is valid JSON, but decoding turns it into noise, so it counts as damaged.
// CutShort decodes to readable text that stops in the middle of a record. An empty file is damaged
// too, not treated as missing: a copy of zero bytes is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(DamagedCase{"Garbage", "\x01\x02garbage\xff"},
                      DamagedCase{"PlainUnscrambledJson", "{\"levels\":[],\"introShown\":true}"},
                      DamagedCase{"CutShort", "{\"levels\":[{\"id\":1,\"po", true},
                      DamagedCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- "gamesave.json" that is JSON of the wrong shape, or partly so ---

struct ShapeCase {
  const char* name;
  const char* text;
  std::map<int, std::pair<int, bool>> levels;  // id -> (points, finished); others stay default
  bool introShown;
  bool failsChecks = false;  // something was dropped: a copy is kept aside
};

struct GameSaveShapeTest : SavesFixture, ::testing::WithParamInterface<ShapeCase> {};

// Loads a decodable save and checks all 15 levels, not just those in the file: an id absent from
// the case's map must still have 0 points and be unfinished. The save itself stays in place, and a
// copy appears beside it exactly when something had to be dropped.
TEST_P(GameSaveShapeTest, KeepsWhatIsValid) {
  const auto& c = GetParam();
  writeSave("gamesave.json", c.text);
  GameManager gm;
  ASSERT_NO_THROW(gm.loadState());
  ASSERT_EQ(gm.levels.size(), 15u);
  for (int id = 1; id <= 15; ++id) {
    auto it = c.levels.find(id);
    auto want = it == c.levels.end() ? std::make_pair(0, false) : it->second;
    EXPECT_EQ(gm.level(id).id, id);
    EXPECT_EQ(gm.level(id).points, want.first) << "level " << id;
    EXPECT_EQ(gm.level(id).finished, want.second) << "level " << id;
  }
  EXPECT_EQ(gm.introShown, c.introShown);
  EXPECT_TRUE(fileExists("gamesave.json")) << "decodable files are not moved";
  EXPECT_EQ(fileExists("gamesave.json.bad"), c.failsChecks);
  if (c.failsChecks) {
    EXPECT_EQ(readBytes(docs / "gamesave.json.bad"), readBytes(docs / "gamesave.json")) << "an exact copy";
    EXPECT_TRUE(logged("kept a copy as \"gamesave.json.bad\""));
  }
}

// Levels are matched by id, not by position, and a missing introShown reads as false without
// counting as a fault. In BadRecordsSkipped, id "3" is text, 9 points and id 99 are out of range,
// level 5 lacks "finished" and 1.5 isn't whole, so those records go. Levels 2 and 8 keep their
// points although their puzzle data is partly wrong, and "yes" isn't accepted as a flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSaveShapeTest,
    ::testing::Values(
        ShapeCase{"FirstThreeOnly",
                  R"({"levels":[{"id":1,"points":3,"finished":true,"puzzles":[]},
                                {"id":2,"points":2,"finished":true,"puzzles":[]},
                                {"id":3,"points":1,"finished":true,"puzzles":[]}],"introShown":true})",
                  {{1, {3, true}}, {2, {2, true}}, {3, {1, true}}},
                  true},
        ShapeCase{"OtherOrderAndNoIntroFlag",
                  R"({"levels":[{"id":9,"points":1,"finished":true,"puzzles":[]},
                                {"id":4,"points":2,"finished":false,"puzzles":[]}]})",
                  {{9, {1, true}}, {4, {2, false}}},
                  false},
        ShapeCase{"NotAnObject", "[1,2,3]", {}, false, true},
        ShapeCase{"JustANumber", "42", {}, false, true},
        ShapeCase{"LevelsNotAList", R"({"levels":{"id":1},"introShown":true})", {}, true, true},
        ShapeCase{"BadRecordsSkipped",
                  R"({"levels":[7, null, "x",
                                {"id":"3","points":1,"finished":true},
                                {"id":4,"points":9,"finished":true},
                                {"id":5,"points":2},
                                {"id":6,"points":1.5,"finished":true},
                                {"id":99,"points":3,"finished":true},
                                {"id":2,"points":3,"finished":true,"puzzles":"none"},
                                {"id":8,"points":1,"finished":true,"puzzles":[5,{"name":"a","finished":true}]}],
                      "introShown":"yes"})",
                  {{2, {3, true}}, {8, {1, true}}},
                  false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The number 5 in the puzzle list is dropped while its neighbour "a" stays, so one bad puzzle
// costs neither the level nor the rest of its list.
TEST_F(SaveModuleTest, PuzzleRecordsSurviveAndBadOnesAreSkipped) {
  writeSave("gamesave.json",
            R"({"levels":[{"id":8,"points":1,"finished":true,"puzzles":[5,{"name":"a","finished":true}]}]})");
  GameManager gm;
  gm.loadState();
  ASSERT_EQ(gm.level(8).puzzles.size(), 1u);
  EXPECT_EQ(gm.level(8).puzzles[0].name, "a");
  EXPECT_NE(gm.level(8).findPuzzle("a"), nullptr);
}

TEST_F(SaveModuleTest, ProgressRoundTripsAndResetSavesZeroStars) {
  GameManager gm;
  gm.level(2).points = 3;
  gm.level(2).finished = true;
  gm.introShown = true;
  ASSERT_TRUE(gm.saveState());
  GameManager reread;
  reread.loadState();
  // Comparing the serialized forms covers every field that is written, not just those set above.
  EXPECT_EQ(reread.serialize(), gm.serialize());

  // The reset has to reach the disk: the third GameManager sees zero points and an unshown intro
  // although the file held 3 points and a shown intro before.
  reread.initLevels();
  reread.saveState();
  GameManager afterReset;
  afterReset.loadState();
  for (const auto& l : afterReset.levels) {
    EXPECT_EQ(l.points, 0);
    EXPECT_FALSE(l.finished);
  }
  EXPECT_FALSE(afterReset.introShown);
}

// Each setting falls back by itself. In the row with "no" and 1, both values have the wrong type,
// so soundFx becomes true and keepScreenAwake false, and the idle timer is expected to be on. A
// file that is no object gives the same defaults as no file.
TEST_F(SaveModuleTest, SettingsTakeDefaultsForWhatIsMissingOrWrong) {
  struct Case {
    const char* text;  // null: no file
    bool soundFx, music, keepScreenAwake, showConsole;
  };
  const Case cases[] = {
      {nullptr, true, true, false, true},
      {R"({"music":false})", true, false, false, true},
      {R"({"soundFx":false,"music":true,"keepScreenAwake":true,"showConsole":false})", false, true, true, false},
      {R"({"soundFx":"no","keepScreenAwake":1})", true, true, false, true},
      {"[false,false]", true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    // Without this the previous row's file would still be there for a row that expects none.
    eng::files().remove("settings.json");
    if (c.text) writeSave("settings.json", c.text);
    auto s = GameManager().loadSettings();
    EXPECT_EQ(s.soundFx, c.soundFx);
    EXPECT_EQ(s.music, c.music);
    EXPECT_EQ(s.keepScreenAwake, c.keepScreenAwake);
    EXPECT_EQ(s.showConsole, c.showConsole);
    EXPECT_EQ(eng::device().idleTimer(), !c.keepScreenAwake) << "loading applies the settings";
  }
}

TEST_F(SaveModuleTest, SavedSettingsReadBack) {
  // Both changed fields differ from their defaults, so a load that merely returned defaults would
  // fail the comparison.
  tiptoe::Settings s;
  s.music = false;
  s.keepScreenAwake = true;
  GameManager gm;
  ASSERT_TRUE(gm.saveSettings(s));
  auto back = gm.loadSettings();
  EXPECT_EQ(back.serialize(), s.serialize());
}

}  // namespace
}  // namespace saves_test
