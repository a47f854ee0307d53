#pragma once
// A headless engine on the fixed-step clock with the pocket bar made as the start-up makes it
// (at the left edge, 90 units below the top, in sharedData), a record of the sounds the bar and
// crafting play, and touch helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "files/Files.h"
#include "input/Input.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/crafting/Crafting.h"

namespace inventory_test {

using tiptoe::Inventory;
using tiptoe::InventoryItemPtr;

inline std::filesystem::path docsFolder(const std::string& tag) {
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name() + tag;
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         ("tiptoe-inventory-" + std::to_string(::getpid()) + "-" + name);
}

struct InventoryFixture : ::testing::Test {
  std::filesystem::path docs;
  std::unique_ptr<eng::Engine> engine;
  std::shared_ptr<Inventory> bar;
  std::vector<std::string> sounds;     // "pickup" and "upgrade" as they play
  std::vector<std::string> tutEvents;  // eType of every TutEvent

  void SetUp() override {
    docs = docsFolder("");
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    startEngine();
  }
  void TearDown() override {
    stopEngine();
    std::filesystem::remove_all(docs);
  }

  void startEngine() {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = docs.string();
    engine = std::make_unique<eng::Engine>(c);
    eng::files().setDocumentsDir(docs.string());
    eng::files().setResourceDir(TIPTOE_RESOURCE_DIR);
    const auto& m = eng::display();
    bar = Inventory::create(nullptr, m.screenOriginX, m.screenOriginY + 90, 1);
    bar->show();
    tiptoe::sharedData().inventory = bar;
    bar->playSound = [this](const eng::AudioHandle&) { sounds.push_back("pickup"); };
    tiptoe::crafting().playSound = [this](const eng::AudioHandle&) { sounds.push_back("upgrade"); };
    eng::runtime().add("TutEvent", [this](eng::Event& e) {
      tutEvents.push_back(e.get<std::string>("eType"));
      return false;
    });
    engine->step();  // the bar and the items measure frame time from here
  }
  void stopEngine() {
    bar.reset();
    engine.reset();
  }

  void ms(double t) { engine->advanceMs(t); }
  // Adds an item and lets it land and settle in its slot; the bar has closed and slid back in by then.
  InventoryItemPtr give(const std::string& name, const std::string& picture = "images/UI/INV/klucz.png") {
    auto item = bar->addItem(picture, name, true);
    ms(4000);
    return item;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& i : bar->getItems()) out.push_back(i->itemName);
    return out;
  }

  static eng::Vec2 onScreen(const InventoryItemPtr& item) { return item->localToContent({0, 0}); }

  bool touch(const char* phase, eng::Vec2 p, int64_t id = 1) { return eng::input().injectTouch(phase, id, p.x, p.y); }
  void tap(const InventoryItemPtr& item) {
    auto p = onScreen(item);
    touch("began", p);
    engine->step();
    touch("ended", p);
    engine->step();
  }
  // Presses at `from`, moves in a few steps to `to` and lifts there.
  void drag(eng::Vec2 from, eng::Vec2 to, int steps = 5) {
    touch("began", from);
    engine->step();
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      touch("moved", {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      engine->step();
    }
    touch("ended", to);
    engine->step();
  }
};

}  // namespace inventory_test
