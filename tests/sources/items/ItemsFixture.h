#pragma once
// A shown level scene with physics running under the game's gravity, the shared floor (a
// static box whose top is at kFloorTop), the pocket bar, and a stand-in hero with a body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "fixtures/EngineFixture.h"
#include "fixtures/TestCharacter.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace items_test {

class Room : public tiptoe::CustomScene {
 public:
  std::shared_ptr<tiptoe::Character> standIn;
  void onCreate(eng::SceneEvent&) override {}
  std::shared_ptr<tiptoe::Character> hero() const override { return standIn; }
};

struct ItemsFixture : game_test::EngineFixture {
  static constexpr float kFloorTop = 300;
  ItemsFixture() : EngineFixture("items") {}

  std::shared_ptr<Room> room;
  std::shared_ptr<game_test::TestCharacter> hero;
  std::shared_ptr<tiptoe::Inventory> bar;
  eng::RectPtr floor;
  std::vector<double> noise;
  int explosions = 0;

  void SetUp() override {
    EngineFixture::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
    eng::composer().registerScene("sources/scenes/itemsRoom", [this] {
      auto s = tiptoe::customScene().create<Room>();
      room = s;
      return s;
    });
    eng::composer().gotoScene("sources/scenes/itemsRoom", {.params = {{"doNotLoad", true}}});
    ms(150);
    floor = eng::newRect(room->mainView, 0, kFloorTop + 10, 4000, 20);
    eng::physics().addBody(*floor, eng::BodyType::Static, {eng::FixtureDef::objectBox().withFriction(1)});
    tiptoe::sharedData().floor = floor;
    bar = tiptoe::Inventory::create(nullptr, 0, 90, 1);
    tiptoe::sharedData().inventory = bar;
    hero = game_test::TestCharacter::make(room->mainView.get(), -500, kFloorTop - 35);
    room->standIn = hero;
    eng::runtime().add("noise", [this](eng::Event& e) {
      noise.push_back(e.get<double>("volume"));
      return false;
    });
    eng::runtime().add("explosion", [this](eng::Event&) {
      ++explosions;
      return false;
    });
  }
  void TearDown() override {
    tiptoe::sharedData().inventory.reset();
    tiptoe::sharedData().floor.reset();
    room.reset();
    hero.reset();
    bar.reset();
    floor.reset();
    EngineFixture::TearDown();
  }

  // A ledge (a static box) whose top is at `top`.
  eng::RectPtr ledge(float x, float top, float width, eng::CollisionFilter filter = {}) {
    auto l = eng::newRect(room->mainView, x, top + 2.5f, width, 5);
    eng::FixtureDef f = eng::FixtureDef::objectBox();
    f.filter = filter;
    eng::physics().addBody(*l, eng::BodyType::Static, {f});
    return l;
  }
  // Gives the stand-in hero a weightless body, so that things can bump into it.
  void heroBody() {
    eng::Body b = eng::physics().addBody(*hero, eng::BodyType::Dynamic, {eng::FixtureDef::box(14, 35).withFilter(32, 65525)});
    b.setGravityScale(0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step();
  }
};

}  // namespace items_test
