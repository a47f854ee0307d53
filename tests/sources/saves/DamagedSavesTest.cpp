// Save files that exist but cannot be used as they are: each is kept (aside, or in place and
// never saved over) and named in one log line, and the game plays on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "SavesFixture.h"
#include "sources/Game.h"
#include "sources/other/GameManager.h"
#include "sources/other/game_state.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/menu.h"
#include "sources/sharedData.h"
#include "scene/SceneManager.h"

namespace saves_test {
namespace {

using nlohmann::json;
using tiptoe::game_state;
using tiptoe::GameManager;
using tiptoe::SaveModule;

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, which
// then fails the comparison with the expected content.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Counts lines that contain the text, which lets the tests tell "reported once" from "reported at
// each load".
int logCount(const std::vector<std::string>& logs, const std::string& part) {
  return static_cast<int>(std::count_if(logs.begin(), logs.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Runs `fn` as a player without the right to read a mode-000 file (root reads everything).
template <class F>
void asPlainUser(F fn) {
  // Only the effective user is changed. The real one stays root, which is what allows the switch
  // back at the end.
  const bool root = ::geteuid() == 0;
  if (root) {
    // A failed assertion returns from this helper, so fn does not run with the wrong rights.
    ASSERT_EQ(::seteuid(65534), 0);
  }
  fn();
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
}

struct DamagedSaves : SavesFixture {
  // Returns plain JSON with levels 1 to finishedLevels done at 3 points each, so progressText(2)
  // finishes levels 1 and 2. It is not encoded; callers encode it before writing it as a save.
  std::string progressText(int finishedLevels) {
    GameManager gm;
    for (int id = 1; id <= finishedLevels; ++id) {
      gm.level(id).finished = true;
      gm.level(id).points = 3;
    }
    return gm.serialize().dump();
  }
};

}  // namespace

TEST_F(DamagedSaves, AnUnreadableSaveIsNeverSavedOver) {
  const std::string progress = SaveModule::encode(progressText(2));
  writeRaw("gamesave.json", progress);
  writeRaw("settings.json", SaveModule::encode(R"({"music":false})"));
  // The rights are taken away after writing. The loads then run as a plain user, because root
  // would read the files regardless.
  ASSERT_EQ(::chmod((docs / "gamesave.json").c_str(), 0), 0);
  ASSERT_EQ(::chmod((docs / "settings.json").c_str(), 0), 0);

  GameManager gm;
  tiptoe::Settings settings;
  asPlainUser([&] {
    gm.loadState();
    settings = gm.loadSettings();
  });
  EXPECT_FALSE(gm.saveLoaded());
  EXPECT_EQ(logCount(logs, "Save file \"gamesave.json\" cannot be read (Permission denied); playing on without saving over it"), 1);
  EXPECT_EQ(logCount(logs, "Save file \"settings.json\" cannot be read"), 1);
  EXPECT_FALSE(logged("load failed")) << "an unreadable file is not a missing one";

  // The launch's save and a settings change leave both files as they were.
  EXPECT_FALSE(gm.saveState());
  // Saves replace a file by renaming a temporary one over it, and the mode of the old file does
  // not prevent that. The refusal therefore has to come from remembering the failed read.
  settings.music = true;
  EXPECT_FALSE(gm.saveSettings(settings));
  ::chmod((docs / "gamesave.json").c_str(), 0644);
  EXPECT_EQ(readBytes(docs / "gamesave.json"), progress);
  // The original stays in place, so there is no need for a copy aside.
  EXPECT_FALSE(fileExists("gamesave.json.bad"));
  // Read again (each main menu does), it is not reported again.
  gm.loadState();
  EXPECT_EQ(logCount(logs, "Save file \"gamesave.json\" cannot be read"), 1);
}

TEST_F(DamagedSaves, OnlyRegularFilesAreOpened) {
  // A pipe would block the launch for ever; a device link would be read without end.
  ASSERT_EQ(::mkfifo((docs / "gamesave.json").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", docs / "settings.json");
  GameManager gm;
  // The loads run on another thread so that a blocked read shows up as a timeout instead of
  // hanging the whole test run.
  auto load = std::async(std::launch::async, [&] {
    gm.loadState();
    gm.loadSettings();
  });
  if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked reader go before failing.
    int fd = ::open((docs / "gamesave.json").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    // The thread uses gm by reference, so it has to finish before this scope is left.
    load.wait();
    FAIL() << "reading a pipe blocked";
  }
  // Passes on an exception thrown by the loads, which waiting alone would not show.
  load.get();
  EXPECT_TRUE(logged("Save file \"gamesave.json\" cannot be read (not a regular file)"));
  EXPECT_TRUE(logged("Save file \"settings.json\" cannot be read (not a regular file)"));
  EXPECT_FALSE(gm.saveState());
  // symlink_status looks at the entry itself without following a link, so these lines prove that
  // neither the pipe nor the link was replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(docs / "gamesave.json")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs / "settings.json")));
}

TEST_F(DamagedSaves, EachDamagedFileGetsItsOwnCopyNeverOverAnEarlierOne) {
  const std::string first = "\x01first", second = "\x02second", third = "\x03third";
  // Takes the first free name in advance, so the three damaged files have to move on to .bad.2,
  // .bad.3 and .bad.4.
  writeRaw("gamesave.json.bad", "kept by the player");
  for (const auto& bytes : {first, second, third}) {
    writeRaw("gamesave.json", bytes);
    // A new manager for each round, as in a new launch, so the numbering has to come from the
    // files on disk.
    GameManager gm;
    gm.loadState();
    EXPECT_FALSE(gm.saveLoaded());
  }
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad"), "kept by the player");
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad.2"), first);
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad.3"), second);
  EXPECT_EQ(readBytes(docs / "gamesave.json.bad.4"), third);
  EXPECT_TRUE(logged("kept as \"gamesave.json.bad.4\""));
}

TEST_F(DamagedSaves, RecordsThatFailTheChecksAreCopiedAsideOnce) {
  struct Case {
    const char* file;
    const char* text;
    // The two files have different loaders, so each case brings its own call. A new GameManager is
    // made each time, so the second load cannot rely on state kept in the first.
    std::function<void()> load;
  };
  const Case cases[] = {
      {"gamesave.json", R"({"levels":[{"id":1,"points":-1,"finished":true,"puzzles":[]},
                                      {"id":2,"points":4,"finished":true,"puzzles":[]},
                                      {"id":"3","points":1,"finished":true,"puzzles":[]},
                                      [1,2],
                                      {"id":4,"points":2,"finished":true,"puzzles":[]}],"introShown":false})",
       [] { GameManager().loadState(); }},
      {"settings.json", R"({"music":"off","soundFx":false})", [] { GameManager().loadSettings(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    writeSave(c.file, c.text);
    // Read back from disk, so the comparison covers the stored form of the save and not the text
    // given above.
    const std::string bytes = readBytes(docs / c.file);
    c.load();
    c.load();  // read again later in the run: one copy is enough
    ASSERT_TRUE(fileExists(std::string(c.file) + ".bad"));
    EXPECT_EQ(readBytes(docs / (std::string(c.file) + ".bad")), bytes);
    EXPECT_FALSE(fileExists(std::string(c.file) + ".bad.2"));
    EXPECT_EQ(logCount(logs, "Save file \"" + std::string(c.file) + "\" holds"), 1);
    EXPECT_EQ(readBytes(docs / c.file), bytes) << "the file itself stays until the next save";
  }
  // What passed the checks was used.
  GameManager gm;
  // The save is still in place and still has its bad entries. Level 4 is taken from it, while
  // level 1, with its -1 points, is left unfinished.
  gm.loadState();
  EXPECT_TRUE(gm.level(4).finished);
  EXPECT_FALSE(gm.level(1).finished);
}

TEST_F(DamagedSaves, StoryFilesThatFailTheChecksAreCopiedAside) {
  // Mixes a usable level number with entries of other kinds. The nested list must be reported and
  // skipped without losing level 1.
  writeSave(game_state::kFinishedFile, R"([1, 99, "2", [[[[3]]]]])");
  writeSave(game_state::kInventoryFile, R"([{"name":"Tube","filename":"images/a.png"}, {"name":"x"}])");
  // This call loads the story files, so both have to be written before it.
  tiptoe::gameState();
  EXPECT_TRUE(fileExists(std::string(game_state::kFinishedFile) + ".bad"));
  EXPECT_TRUE(fileExists(std::string(game_state::kInventoryFile) + ".bad"));
  EXPECT_TRUE(logged("finishedLevels.json: skipped a list, not a story level"));
  EXPECT_TRUE(tiptoe::gameState().isLevelFinished(1));
}

TEST_F(DamagedSaves, DeepNestingIsSetAsideWithoutRecursing) {
  // Parses as JSON, but nests far deeper than any save (and than a stack can walk).
  constexpr int kDepth = 100000;
  // With the outer pair the nesting is 100001 deep, and the brackets balance, so the text is valid
  // JSON and depth is the reason to refuse it.
  std::string text = "[" + std::string(kDepth, '[') + std::string(kDepth, ']') + "]";
  writeSave(game_state::kFinishedFile, text);
  ASSERT_NO_FATAL_FAILURE(tiptoe::gameState());
  // Unlike a file with some bad records, which stays where it is, one that cannot be decoded is
  // moved away.
  EXPECT_FALSE(fileExists(game_state::kFinishedFile));
  EXPECT_TRUE(fileExists(std::string(game_state::kFinishedFile) + ".bad"));
  EXPECT_TRUE(logged("could not be decoded; kept as \"finishedLevels.json.bad\""));
}

TEST_F(DamagedSaves, ASaveFarLargerThanAnyTheGameWritesIsNotReadWhole) {
  // Valid progress, padded past the limit.
  std::string text = progressText(3);
  // Inserting before the last character puts the extra field inside the closing brace and keeps
  // the JSON valid. The padding alone is kMaxSaveBytes long, so the whole text is certain to
  // exceed it.
  text.insert(text.size() - 1, ",\"pad\":\"" + std::string(SaveModule::kMaxSaveBytes, 'x') + "\"");
  writeRaw("gamesave.json", SaveModule::encode(text));
  GameManager gm;
  gm.loadState();
  EXPECT_FALSE(gm.saveLoaded());
  EXPECT_TRUE(logged("kept as \"gamesave.json.bad\""));
  EXPECT_TRUE(gm.saveState()) << "the file was moved aside, so saving is safe";
}

TEST_F(DamagedSaves, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
  // The names to be removed have a leading dot, the save's name, ".tmp-" and six characters.
  // ".hidden" lacks the suffix and "notes.tmp-123456" lacks the dot, so both must stay.
  writeRaw(".gamesave.json.tmp-Ab3xYz", "half");
  writeRaw(".settings.json.tmp-000000", "half");
  writeRaw("gamesave.json", SaveModule::encode(progressText(1)));
  writeRaw(".hidden", "not ours");
  writeRaw("notes.tmp-123456", "not ours either");
  SaveModule::removeStaleTemporaries();
  EXPECT_FALSE(fileExists(".gamesave.json.tmp-Ab3xYz"));
  EXPECT_FALSE(fileExists(".settings.json.tmp-000000"));
  EXPECT_TRUE(fileExists("gamesave.json"));
  EXPECT_TRUE(fileExists(".hidden"));
  EXPECT_TRUE(fileExists("notes.tmp-123456"));
  // The number in the log matches the two removed files; the kept ones are not counted.
  EXPECT_TRUE(logged("removed 2 temporary files left by an interrupted save"));
}

// In the running game: a launch whose saves do not go through.
TEST(SavesInGame, StaleTemporariesGoAtLaunchAndAFailedLaunchSaveStillOffersTheIntro) {
  auto config = eng::EngineConfig::forTests();
  fs::path docs = fs::temp_directory_path() / ("tiptoe-saves-launch-" + std::to_string(::getpid()));
  // Clears anything left under the same name, so the launch below sees just the files made here.
  fs::remove_all(docs);
  config.documentsDir = docs.string();
  {
    // An earlier launch saw the intro and saved that.
    eng::Engine engine(config);
    // The inner block ends this engine before the game starts its own on the same folder. What
    // passes from one launch to the next is on disk.
    GameManager gm;
    gm.introShown = true;
    ASSERT_TRUE(gm.saveState());
    std::ofstream(docs / ".gamesave.json.tmp-q1w2e3") << "cut";
  }
  {
    tiptoe::Game game(config);
    // A full or read-only folder: no write goes through from now on.
    eng::files().beforeRename = [](const std::string& tmp) {
      ::unlink(tmp.c_str());
      // Returning false makes the save fail before it replaces the old file. The temporary file
      // was unlinked first, so failed saves leave none behind.
      return false;
    };
    // Steps until the menu is reached. The limit of 600 steps turns a launch that never gets there
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && eng::composer().currentName() != tiptoe::scenes::names::kMenu; ++i) game.step();
    game.engine().advanceMs(500);
    ASSERT_EQ(eng::composer().currentName(), tiptoe::scenes::names::kMenu);
    EXPECT_FALSE(fs::exists(docs / ".gamesave.json.tmp-q1w2e3"));
    // The file on disk still says that the intro was shown, because the launch's own save failed.
    // The start target must not depend on that save having gone through.
    EXPECT_STREQ(tiptoe::scenes::menu::startTarget(), tiptoe::scenes::names::kIntro)
        << "the first Start of a launch plays the intro";
  }
  fs::remove_all(docs);
}

}  // namespace saves_test
