#pragma once
// A headless engine on the fixed-step clock with the game's resources and a private documents
// folder, plus synthetic taps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "files/Files.h"
#include "input/Input.h"

namespace hints_test {

struct HintsFixture : ::testing::Test {
  std::filesystem::path docs;
  std::unique_ptr<eng::Engine> engine;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    docs = std::filesystem::temp_directory_path() /
           ("tiptoe-hints-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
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
  // A tap on the point, with a frame between began and ended.
  void tap(eng::Vec2 p, int64_t id = 0) {
    eng::input().injectTouch("began", id, p.x, p.y);
    engine->step();
    eng::input().injectTouch("ended", id, p.x, p.y);
    engine->step();
  }
};

}  // namespace hints_test
