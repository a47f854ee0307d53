/*
 * Checks file access through two folders, a resource folder that is only read and a documents
 * folder that is written, both made fresh for a test. Files are planted and inspected directly on
 * disk, so what the service claims is compared with what is really there. The tests cover
 * whole-file replacement by temporary file and rename, refused paths, size and type limits,
 * numbered copies, and the JSON and XML helpers on top. Tests that set the beforeRename hook clear
 * it before a later write that must run to its end.
 */
#include "files/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "files/Json.h"
#include "files/Xml.h"

namespace fs = std::filesystem;
using eng::Folder;

namespace {
struct FilesFixture : ::testing::Test {
  // Both folders stand before the engine because its initialiser reads their paths. Members are
  // destroyed in reverse, so the engine is gone before its folders are deleted.
  TempFolder res{"res"}, docs{"docs"};
  eng::Engine engine{[this] {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = res.str();
    c.documentsDir = docs.str();
    return c;
  }()};
  eng::Files& files = engine.service<eng::Files>();

  // Goes straight to disk, which also lets tests fill the resource folder that the service refuses
  // to write.
  void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // A file that cannot be opened also gives "", so an empty result alone does not prove that the
  // file exists.
  std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Names beginning with a dot are listed too, so a forgotten temporary file would show up. The
  // order is unspecified; callers compare with a single entry.
  std::vector<fs::path> entries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
  }
};
}  // namespace

TEST_F(FilesFixture, WriteThenReadKeepsEveryByte) {
  // The length is given because a string built from the bare literal would end at the zero byte,
  // after "a".
  std::string bytes("a\0b\r\n\xff\x80z", 8);
  ASSERT_TRUE(files.write("gamesave.json", bytes));
  EXPECT_EQ(files.read("gamesave.json", Folder::Documents), bytes);
  EXPECT_EQ(slurp(docs.dir / "gamesave.json"), bytes);
  EXPECT_TRUE(files.exists("gamesave.json", Folder::Documents));
  EXPECT_FALSE(files.exists("gamesave.json", Folder::Resource));
  // Overwriting replaces the whole file, also with a shorter one; no temp file is left.
  ASSERT_TRUE(files.write("gamesave.json", "x"));
  EXPECT_EQ(files.read("gamesave.json", Folder::Documents), "x");
  EXPECT_EQ(entries(docs.dir), std::vector<fs::path>{"gamesave.json"});
  ASSERT_TRUE(files.write("empty", ""));
  // An empty file gives an empty string, which differs from the failed result of a missing one.
  EXPECT_EQ(files.read("empty", Folder::Documents), "");
}

TEST_F(FilesFixture, CrashBeforeRenameLeavesTheOldSaveIntact) {
  ASSERT_TRUE(files.write("settings.json", "old contents"));
  std::string seenTmp;
  // Returning false stops the write between the finished temporary file and the rename, which is
  // the state a crash would leave.
  files.beforeRename = [&](const std::string& tmp) {
    seenTmp = tmp;
    // The new bytes are complete on disk before the rename.
    EXPECT_EQ(slurp(tmp), "new contents, longer than before");
    return false;
  };
  EXPECT_FALSE(files.write("settings.json", "new contents, longer than before"));
  EXPECT_EQ(files.read("settings.json", Folder::Documents), "old contents");
  EXPECT_EQ(fs::path(seenTmp).parent_path(), docs.dir);  // same folder: rename stays atomic
  // With the hook still set, the next write would be stopped as well.
  files.beforeRename = nullptr;
  ASSERT_TRUE(files.write("settings.json", "after restart"));
  EXPECT_EQ(files.read("settings.json", Folder::Documents), "after restart");
}

// Two copies of the game on one folder: the second one's start-up cleaning runs while the
// first is between writing its temporary file and renaming it. Only a crash's leftover goes;
// the save in progress lands whole.
TEST_F(FilesFixture, ASecondCopysCleaningLeavesAWriteInProgressAlone) {
  put(docs.dir / ".gamesave.json.tmp-a1b2c3", "cut short by a crash");
  eng::Files secondCopy(engine);
  // Stays -1 if the hook never runs, which 0 for "nothing removed" could not tell apart.
  int removedMidWrite = -1;
  files.beforeRename = [&](const std::string&) {
    removedMidWrite = secondCopy.removeStaleTemporaries();
    return true;
  };
  EXPECT_TRUE(files.write("gamesave.json", "the whole save"));
  files.beforeRename = nullptr;
  // Two temporary files exist at that moment. Only the planted one is counted; the one being
  // written is passed over.
  EXPECT_EQ(removedMidWrite, 1);
  EXPECT_EQ(files.read("gamesave.json", Folder::Documents), "the whole save");
  EXPECT_EQ(entries(docs.dir), std::vector<fs::path>{"gamesave.json"});
  // Once that write is over nothing holds its files, and the next leftover goes as before.
  put(docs.dir / ".settings.json.tmp-zz99aa", "cut");
  EXPECT_EQ(secondCopy.removeStaleTemporaries(), 1);
}

TEST_F(FilesFixture, ReadLinesStripsLineEndings) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // A final newline ends the last line and does not open another, so "one\ntwo\n" gives two lines,
  // while "\n\nx" keeps its two empty ones. A CR is dropped before LF or at the very end of the
  // text.
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"\n\nx", {"", "", "x"}},
      {"a\rb\n", {"a\rb"}},  // a lone CR is part of the line
      {"tail\r", {"tail"}},
  };
  for (const auto& c : cases) {
    put(res.dir / "lines.txt", c.text);
    auto lines = files.readLines("lines.txt");
    ASSERT_TRUE(lines) << c.text;
    // PrintToString escapes CR and LF, so a failure message shows which ending was used.
    EXPECT_EQ(*lines, c.lines) << testing::PrintToString(c.text);
  }
}

TEST_F(FilesFixture, MissingFilesGiveNothing) {
  EXPECT_FALSE(files.read("nope.json", Folder::Documents));
  EXPECT_FALSE(files.readLines("nope.txt"));
  EXPECT_FALSE(files.exists("nope.txt"));
  EXPECT_FALSE(files.remove("nope.json"));
  EXPECT_FALSE(files.rename("nope.json", "other.json"));
  fs::create_directories(res.dir / "folder");
  // The name exists here, but a folder has no contents to read.
  EXPECT_FALSE(files.read("folder"));
}

TEST_F(FilesFixture, PathsOutsideTheFoldersAreRefusedWithALogLine) {
  put(res.dir / "inside.txt", "in");
  // Sits beside both test folders, so "../outside-victim.txt" names a real file. A path that
  // slipped through would succeed instead of merely finding nothing.
  put(docs.dir.parent_path() / "outside-victim.txt", "keep");
  // "a/../../" climbs one level in total, and "sub/.." comes back to the folder itself. The last
  // entry is 10 + 1 + 4 = 15 bytes: a system call would stop at the zero byte and find the
  // existing inside.txt.
  const std::string bad[] = {"",
                             "/etc/passwd",
                             "../outside-victim.txt",
                             "a/../../outside-victim.txt",
                             "sub/..",
                             std::string("inside.txt\0.png", 15)};
  for (const auto& p : bad) {
    LogCapture logs;
    EXPECT_FALSE(files.read(p)) << p;
    EXPECT_FALSE(files.read(p, Folder::Documents)) << p;
    EXPECT_FALSE(files.readLines(p)) << p;
    EXPECT_FALSE(files.exists(p)) << p;
    EXPECT_EQ(files.path(p), "") << p;
    EXPECT_FALSE(files.write(p, "x")) << p;
    EXPECT_FALSE(files.remove(p)) << p;
    EXPECT_FALSE(files.rename(p, "moved.txt")) << p;
    EXPECT_FALSE(files.rename("moved.txt", p)) << p;
    // Nine calls stand above and each refusal logs one line. The capture is created anew for each
    // path, so counts do not add up across paths.
    EXPECT_EQ(logs.lines.size(), 9u) << p;
  }
  EXPECT_EQ(slurp(docs.dir.parent_path() / "outside-victim.txt"), "keep");
  // The file lies outside both temporary folders, so their destructors would leave it behind.
  fs::remove(docs.dir.parent_path() / "outside-victim.txt");
  // Names that merely contain dots are fine.
  EXPECT_TRUE(files.write("a..b/..c.json", "ok"));
  EXPECT_EQ(files.read("a..b/..c.json", Folder::Documents), "ok");
}

TEST_F(FilesFixture, ResourceFolderIsNeverWritten) {
  put(res.dir / "images/a.png", "png");
  // The folder is named in these three calls because changes go to the documents folder by
  // default, while reads default to the resource folder.
  EXPECT_FALSE(files.write("images/a.png", "x", Folder::Resource));
  EXPECT_FALSE(files.remove("images/a.png", Folder::Resource));
  EXPECT_FALSE(files.rename("images/a.png", "b.png", Folder::Resource));
  EXPECT_EQ(files.read("images/a.png"), "png");
  EXPECT_EQ(files.path("images/a.png"), (res.dir / "images/a.png").string());
}

TEST_F(FilesFixture, WriteMakesFoldersAndRemoveAndRenameWork) {
  ASSERT_TRUE(files.write("saves/slot1/inventory.json", "[]"));
  EXPECT_EQ(slurp(docs.dir / "saves/slot1/inventory.json"), "[]");
  ASSERT_TRUE(files.write("b.json", "old b"));
  ASSERT_TRUE(files.rename("saves/slot1/inventory.json", "b.json"));  // replaces b
  EXPECT_EQ(files.read("b.json", Folder::Documents), "[]");
  EXPECT_FALSE(files.exists("saves/slot1/inventory.json", Folder::Documents));
  ASSERT_TRUE(files.remove("b.json"));
  EXPECT_FALSE(files.exists("b.json", Folder::Documents));
  // The folder "saves" outlives the file that was moved out of it, and a write does not replace a
  // folder.
  EXPECT_FALSE(files.write("saves", "a folder is in the way"));
}

TEST(FilesFolders, DocumentsFolderDefaultsToTheUserDataFolder) {
  TempFolder home{"home"};
  // The values are copied into strings at once, since a later setenv may invalidate the pointer
  // getenv returned. Whether XDG_DATA_HOME was set is kept apart, because "" could mean either
  // unset or set to nothing.
  std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;

  // A configuration without a documents folder of its own, as the game's.
  auto cfg = eng::EngineConfig::forTests();
  // With no folder configured, the choice falls to the environment: XDG_DATA_HOME first, then
  // .local/share under HOME.
  cfg.documentsDir.clear();
  ::setenv("XDG_DATA_HOME", (home.dir / "xdg").c_str(), 1);
  {
    eng::Engine e(cfg);
    auto& f = e.service<eng::Files>();
    EXPECT_EQ(f.documentsDir(), (home.dir / "xdg/tiptoe").string());
    EXPECT_EQ(f.resourceDir(), TIPTOE_RESOURCE_DIR);
    ASSERT_TRUE(f.write("settings.json", "{}"));  // made on demand
    EXPECT_TRUE(fs::exists(home.dir / "xdg/tiptoe/settings.json"));
  }
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", home.str().c_str(), 1);
  {
    // A new engine is needed, as the first one had already picked its folder from the old
    // environment.
    eng::Engine e(cfg);
    EXPECT_EQ(e.service<eng::Files>().documentsDir(), (home.dir / ".local/share/tiptoe").string());
  }
  ::setenv("HOME", oldHome.c_str(), 1);
  // If it was not set before, it simply stays unset from the call above.
  if (hadXdg) ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
}

TEST_F(FilesFixture, JsonAndXmlHelpers) {
  EXPECT_EQ(eng::parseJson(R"({"a":[1,2]})")->at("a").size(), 2u);
  // In turn: no text, an unclosed object, a missing value, and text left over after a complete
  // document.
  for (const char* bad : {"", "{", "{\"a\":}", "[1,2]x"}) EXPECT_FALSE(eng::parseJson(bad)) << bad;
  put(res.dir / "levels.json", R"({"levels":[{"id":1}]})");
  EXPECT_EQ((*eng::readJson("levels.json"))["levels"][0]["id"], 1);
  EXPECT_FALSE(eng::readJson("missing.json"));
  // Invalid UTF-8 in a string does not throw when written out.
  EXPECT_NO_THROW(eng::toJsonText(eng::Json{{"name", std::string("\xff")}}));

  put(res.dir / "items.plist", "<plist><dict><key>a</key><integer>3</integer></dict></plist>");
  pugi::xml_document doc;
  ASSERT_TRUE(eng::readXml("items.plist", doc));
  EXPECT_STREQ(doc.child("plist").child("dict").child("integer").text().get(), "3");
  LogCapture logs;
  EXPECT_FALSE(eng::parseXml("<plist><dict></plist>", doc, "broken.plist"));
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].find("broken.plist"), std::string::npos);
  // The document still held items.plist from the read above; a failed parse leaves it empty
  // instead of keeping the old tree.
  EXPECT_FALSE(doc.first_child());
}

TEST_F(FilesFixture, ReadOpensOnlyRegularFilesAndStopsAtTheLimit) {
  using Status = eng::FileRead::Status;
  put(docs.dir / "save.json", "12345");
  fs::create_directories(docs.dir / "folder");
  // Opening a pipe that has no writer normally blocks the reader, and /dev/zero never ends. A
  // reader that did not check the file type would hang here or run up to its limit.
  ASSERT_EQ(::mkfifo((docs.dir / "pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", docs.dir / "zero");
  fs::create_symlink(docs.dir / "save.json", docs.dir / "link.json");
  // The limit is inclusive: five bytes pass with a limit of 5 and are TooLarge with 4. Links are
  // followed, and what they point to decides: link.json is Ok, zero is NotAFile.
  struct Case {
    const char* name;
    size_t limit;
    Status status;
  } cases[] = {
      {"save.json", 5, Status::Ok},     {"link.json", 5, Status::Ok},      {"save.json", 4, Status::TooLarge},
      {"missing", 5, Status::Missing},  {"folder", 5, Status::NotAFile},   {"pipe", 5, Status::NotAFile},
      {"zero", 5, Status::NotAFile},
  };
  for (const auto& c : cases) {
    auto r = files.readFile(c.name, Folder::Documents, c.limit);
    EXPECT_EQ(r.status, c.status) << c.name << " limit " << c.limit;
    // A refusal must bring an error text, except Missing, which may leave it empty.
    if (c.status == Status::Ok) EXPECT_EQ(r.bytes, "12345");
    else EXPECT_FALSE(r.error.empty() && c.status != Status::Missing) << c.name;
  }
  EXPECT_FALSE(files.read("pipe", Folder::Documents));
}

TEST_F(FilesFixture, KeptAsideFilesTakeTheFirstFreeNumberedName) {
  put(docs.dir / "a.json", "one");
  EXPECT_EQ(files.copyAside("a.json", ".bad"), "a.json.bad");
  EXPECT_EQ(files.copyAside("a.json", ".bad"), "a.json.bad.2");
  EXPECT_EQ(slurp(docs.dir / "a.json"), "one") << "a copy leaves the file";
  // Takes the next number in advance. The names .bad and .bad.2 are used already and .bad.3 now
  // belongs to someone else, so the move must land on .bad.4 without overwriting anything.
  put(docs.dir / "a.json.bad.3", "the player's own");
  EXPECT_EQ(files.moveAside("a.json", ".bad"), "a.json.bad.4");
  EXPECT_FALSE(fs::exists(docs.dir / "a.json"));
  EXPECT_EQ(slurp(docs.dir / "a.json.bad.3"), "the player's own");
  for (const char* n : {"a.json.bad", "a.json.bad.2", "a.json.bad.4"}) EXPECT_EQ(slurp(docs.dir / n), "one") << n;
  LogCapture logs;
  EXPECT_EQ(files.moveAside("a.json", ".bad"), "") << "nothing left to move";
  EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(FilesFixture, JsonNestedDeeperThanTheLimitIsRefusedUnparsed) {
  // A depth of 2 gives "[[]]".
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(eng::parseJson(nested(eng::kMaxJsonDepth)));
  EXPECT_FALSE(eng::parseJson(nested(eng::kMaxJsonDepth + 1)));
  EXPECT_FALSE(eng::parseJson(nested(200000)));
  // The object and two arrays make a depth of 3, one more than allowed.
  EXPECT_FALSE(eng::parseJson(R"({"a":[[1]]})", 2));
  // The escaped quote in "b" does not end its string, so the brackets after it are still text and
  // the depth stays 1.
  EXPECT_TRUE(eng::parseJson(R"({"a":"[[[[[[", "b":"\"[[["})", 1)) << "brackets in strings do not count";
}
