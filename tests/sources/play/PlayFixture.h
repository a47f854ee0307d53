#pragma once
// A level scene made from the scene base, shown and built, with the in-game controls made,
// a test hero standing in the scene's main view, and usable test objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "fixtures/TestCharacter.h"
#include "scene/SceneManager.h"
#include "sources/base/WorldObject.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/ContextMenu/Menu.h"

namespace play_test {

using Journal = std::vector<std::string>;

// A usable object: counts uses and releases, answers `usedUp` from use.
class Thing : public tiptoe::WorldObject {
 public:
  float radius = 50, offX = 0, offY = 0;
  bool usedUp = false, holds = false, offers = true;
  int uses = 0, releases = 0, updates = 0;
  std::string lastUser;
  Journal* journal = nullptr;
  std::string label = "thing";

  static std::shared_ptr<Thing> make(eng::Group* parent, float x, float y) {
    auto t = eng::make<Thing>(parent);
    t->x = x;
    t->y = y;
    return t;
  }
  void init(tiptoe::CustomScene& scene) override {
    if (offers) item = offer(scene, radius, offX, offY);
  }
  bool use(const std::string& who, const std::shared_ptr<tiptoe::Character>&) override {
    ++uses;
    lastUser = who;
    return usedUp;
  }
  bool hasRelease() const override { return holds; }
  void release() override { ++releases; }
  void update(double) override {
    ++updates;
    if (journal) journal->push_back(label);
  }
  std::shared_ptr<tiptoe::IItem> item;  // kept by the test for reading; the scene owns it
};

// A scene whose update notes itself in the journal.
class Level : public tiptoe::CustomScene {
 public:
  Journal* journal = nullptr;
  std::shared_ptr<tiptoe::Character> standIn;  // the hero of these tests
  void onCreate(eng::SceneEvent&) override {}
  std::shared_ptr<tiptoe::Character> hero() const override { return standIn; }
  void update(const tiptoe::FrameEvent&) override {
    if (journal) journal->push_back("scene");
  }
};

// Notes its updates in the journal.
class JournalCharacter : public game_test::TestCharacter {
 public:
  Journal* journal = nullptr;
  void update(const tiptoe::FrameEvent& f) override {
    TestCharacter::update(f);
    if (journal) journal->push_back(objectName());
  }
};

struct PlayFixture : game_test::EngineFixture {
  PlayFixture() : EngineFixture("play") {}

  std::shared_ptr<Level> level;
  std::shared_ptr<game_test::TestCharacter> hero;
  Journal journal;

  void SetUp() override {
    EngineFixture::SetUp();
    tiptoe::controls().init();
    eng::composer().registerScene("sources/scenes/testLevel", [this] {
      auto s = tiptoe::customScene().create<Level>();
      s->journal = &journal;
      level = s;
      return s;
    });
    eng::composer().gotoScene("sources/scenes/testLevel", {.params = {{"doNotLoad", true}}});
    ms(150);
    hero = game_test::TestCharacter::make(level->mainView.get(), 100, 200);
    level->standIn = hero;
  }
  void TearDown() override {
    level.reset();
    hero.reset();
    EngineFixture::TearDown();
  }

  std::shared_ptr<Thing> thing(float x, float y, float radius = 50) {
    auto t = Thing::make(level->mainView.get(), x, y);
    t->radius = radius;
    level->addObject(t);
    return t;
  }
  void frame() { engine->step(); }
  tiptoe::ActionButtons& buttons() { return tiptoe::actionButtons(); }
  tiptoe::ContextMenu& bubble() { return *tiptoe::controls().contextMenu; }
  std::shared_ptr<tiptoe::IItem> buttonItem() {
    return std::dynamic_pointer_cast<tiptoe::IItem>(buttons().actionButton->item.lock());
  }
};

}  // namespace play_test
