#pragma once
// A headless engine on the fixed-step clock with the game's resource folder, an empty documents
// folder and helpers for synthetic touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "files/Files.h"
#include "input/Input.h"

namespace ui_test {

struct UiFixture : ::testing::Test {
  std::filesystem::path docs;
  std::unique_ptr<eng::Engine> engine;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    docs = std::filesystem::temp_directory_path() /
           ("tiptoe-ui-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = docs.string();
    engine = std::make_unique<eng::Engine>(c);
    eng::files().setDocumentsDir(docs.string());
    eng::files().setResourceDir(TIPTOE_RESOURCE_DIR);
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(docs);
  }

  void ms(double t) { engine->advanceMs(t); }
  bool touch(const char* phase, float x, float y, int64_t id = 0) { return eng::input().injectTouch(phase, id, x, y); }
  // A tap with a frame between began and ended, and one after.
  void tap(float x, float y, int64_t id = 0) {
    touch("began", x, y, id);
    engine->step();
    touch("ended", x, y, id);
    engine->step();
  }
};

}  // namespace ui_test
