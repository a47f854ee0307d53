/*
 * Gives each test a running engine, a private documents folder and a record of the log. SetUp
 * creates the folder and the engine, then starts collecting log lines; TearDown undoes this in
 * reverse. Tests plant files with writeSave or writeRaw, run the code, then look at the folder and
 * at the collected lines. A derived fixture with its own SetUp must call this one first.
 */
#pragma once
// A headless engine with its own empty documents folder, the game's resource folder and a log
// capture, for the save, progress, audio and translation tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "files/Files.h"
#include "sources/other/SaveModule.h"

namespace saves_test {

namespace fs = std::filesystem;

inline fs::path assetsDir() { return fs::path(TIPTOE_TEST_DATA) / ".." / "assets"; }

struct SavesFixture : ::testing::Test {
  fs::path docs;
  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> logs;
  int sink = 0;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized tests have a slash in their names, which would otherwise create nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    docs = fs::temp_directory_path() / ("tiptoe-saves-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(docs);
    fs::create_directories(docs);
    auto config = eng::EngineConfig::forTests();
    config.documentsDir = docs.string();
    config.resourceDir = assetsDir().string();
    engine = std::make_unique<eng::Engine>(config);
    eng::files().setDocumentsDir(docs.string());
    eng::files().setResourceDir(assetsDir().string());
    // Added after the engine is built, so lines from its construction aren't in logs. The lambda
    // holds this, which is why TearDown must remove it.
    sink = eng::addLogSink([this](const std::string& line) { logs.push_back(line); });
  }

  void TearDown() override {
    // The sink goes first, so lines logged while the engine shuts down no longer reach logs; the
    // folder goes last, once the engine is gone.
    eng::removeLogSink(sink);
    engine.reset();
    fs::remove_all(docs);
  }

  bool logged(const std::string& part) const {
    return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  // Writes `text` scrambled, as the game would.
  void writeSave(const std::string& name, const std::string& text) {
    // A failed ASSERT leaves just this helper: the test is marked as failed, but its body runs on.
    ASSERT_TRUE(eng::files().write(name, tiptoe::SaveModule::encode(text), eng::Folder::Documents));
  }
  void writeRaw(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(eng::files().write(name, bytes, eng::Folder::Documents));
  }
  bool fileExists(const std::string& name) const { return fs::exists(docs / name); }
};

}  // namespace saves_test
