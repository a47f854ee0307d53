// Translation files that are missing, unreadable, misordered or cut: one log line each, the
// other language's texts (or the key itself) stand in, and the main menu still has its buttons.
#include <unistd.h>

#include <fstream>

#include "SavesFixture.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/base/TranslationLoader/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/menu.h"
#include "sources/ui/TextButton2/Button.h"

namespace saves_test {
namespace {

using tiptoe::Translator;

std::string shipped(const char* file) {
  std::ifstream in(fs::path(TIPTOE_RESOURCE_DIR) / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A resource folder like the game's (links to its pictures and sounds) with translation files
// of the test's choosing.
struct ResourceCopy {
  fs::path dir;
  // The process id and tag name the folder, and a leftover of the same name is cleared first.
  // Top-level entries other than "sources" are symlinks into the real resources, so files passed
  // to put() belong under "sources", where writing touches just this copy.
  explicit ResourceCopy(const std::string& tag) {
    dir = fs::temp_directory_path() / ("tiptoe-res-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir / "sources" / "DialogTables");
    for (const auto& e : fs::directory_iterator(TIPTOE_RESOURCE_DIR))
      if (e.path().filename() != "sources") fs::create_symlink(e.path(), dir / e.path().filename());
  }
  ~ResourceCopy() {
    std::error_code ec;
    // Deleting the tree removes the symlinks themselves, not the resources they point to. The
    // error_code overload reports a filesystem error without throwing, which a destructor must not
    // do.
    fs::remove_all(dir, ec);
  }
  // Null text: the file is missing; "<folder>": a folder in its place.
  void put(const char* file, const char* text) {
    fs::path p = dir / file;
    // This test has to come before the comparison below, because building a std::string from a
    // null pointer is undefined.
    if (!text) return;
    if (std::string(text) == "<folder>") fs::create_directories(p);
    else std::ofstream(p, std::ios::binary) << text;
  }
};

struct Case {
  const char* name;
  const char* english;  // null: missing
  bool polishMissing;
  const char* logLine;
  const char* englishStart;  // what the English menu shows for "start"
};

struct DamagedTranslations : SavesFixture, ::testing::WithParamInterface<Case> {};

}  // namespace

// The case name serves as folder tag and as test name, so it must be unique and made of letters,
// digits or underscores.
TEST_P(DamagedTranslations, LogOneLineAndFallBack) {
  const Case& c = GetParam();
  ResourceCopy res(c.name);
  res.put(Translator::kEnglishFile, c.english);
  if (!c.polishMissing) res.put(Translator::kPolishFile, shipped(Translator::kPolishFile).c_str());
  // SetUp pointed the engine at the assets folder; this switch has to happen before the Translator
  // loads its files.
  eng::files().setResourceDir(res.dir.string());

  Translator t;
  ASSERT_NO_THROW(t.loadBaseTranslations());
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(c.logLine) != std::string::npos; }), 1)
      << c.logLine;
  t.setCurrentLanguage("EN");
  EXPECT_EQ(t.textFor("start"), c.englishStart);
  EXPECT_EQ(t.textFor("no_such_key"), "no_such_key");
  EXPECT_TRUE(logged("Translator: no text for \"no_such_key\" in any language; showing the key"));
}

// In EnglishMisordered the second "PL" stands where a text is due, so the whole file is rejected
// and "Start" comes from the Polish file. EnglishCut ends after the code for "settings": that
// entry is lost but "start" still reads "Begin", and the log tells that Polish texts fill the
// gaps.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTranslations,
    ::testing::Values(
        Case{"EnglishMissing", nullptr, false, "cannot open \"sources/DialogTables/EN.txt\"", "Start"},
        Case{"EnglishAFolder", "<folder>", false, "cannot open \"sources/DialogTables/EN.txt\"", "Start"},
        Case{"EnglishMisordered", "start\nPL\nPL\nStart\n", false, "Error loading translations from \"sources/DialogTables/EN.txt\"", "Start"},
        Case{"EnglishCut", "start\nPL\nBegin\nsettings\nPL\n", false, "EN texts missing; the PL ones stand in", "Begin"},
        Case{"EnglishEmpty", "", false, "EN texts missing; the PL ones stand in", "Start"},
        Case{"PolishMissing", "start\nPL\nBegin\n", true, "cannot open \"sources/DialogTables/PL_Dialogs\"", "Begin"}),
    [](const auto& info) { return std::string(info.param.name); });

// No fixture is used here, since Game brings its own engine, set up from the config.
TEST(DamagedTranslationsInGame, TheMainMenuKeepsItsButtonsWithoutTheEnglishFile) {
  ResourceCopy res("menu");
  res.put(Translator::kPolishFile, shipped(Translator::kPolishFile).c_str());
  // The English file loads but lacks "start" and "settings", so those button labels have to come
  // from elsewhere.
  res.put(Translator::kEnglishFile, "quit_alert\nPL\nQuit?\n");
  auto config = eng::EngineConfig::forTests();
  config.resourceDir = res.dir.string();
  {
    tiptoe::Game game(config);
    // Stops at the first step that shows the menu and gives up after 600. If the menu never
    // arrives, the cast below yields null and the assertion on it ends the test.
    for (int i = 0; i < 600 && eng::composer().currentName() != tiptoe::scenes::names::kMenu; ++i) game.step();
    game.engine().advanceMs(500);
    auto menu = std::dynamic_pointer_cast<tiptoe::scenes::menu>(eng::composer().currentScene());
    ASSERT_TRUE(menu);
    for (const auto& b : {menu->startButton, menu->settingsButton, menu->rateButton}) {
      ASSERT_TRUE(b);
      EXPECT_FALSE(b->removed());
    }
  }
}

}  // namespace saves_test
