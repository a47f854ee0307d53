#pragma once
// A small headless level for the companion animals, as the hero's: a world layer with the floor
// (top at y 300), platforms, and the animals updated every frame like the scene's loop does
// (the elephant updates itself).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "physics/Physics.h"
#include "render/Factories.h"
#include "render/Shapes.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/characters/animal.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "tests/fixtures/EngineFixture.h"

namespace animal_test {

struct TestPlatform : eng::Rect, tiptoe::OneWayPlatform {
  using eng::Rect::Rect;
};

struct AnimalFixture : game_test::EngineFixture {
  static constexpr float kFloorTop = 300;

  AnimalFixture() : EngineFixture("animals") {}

  eng::GroupPtr world;
  std::shared_ptr<TestPlatform> floor;
  std::vector<std::shared_ptr<tiptoe::Animal>> animals;  // updated by the fixture's "scene loop"

  void SetUp() override {
    EngineFixture::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
    world = eng::newGroup(nullptr);
    world->name = "world";
    engine->addFrameHook(eng::Phase::EnterFrame, [this] {
      for (auto& a : animals)
        if (a && !a->removed() && !a->doNotUpdate()) a->update(tiptoe::FrameEvent{1.0 / 60, 0});
    });
    floor = platform(0, kFloorTop, 4000, 20);
  }

  std::shared_ptr<TestPlatform> platform(float x, float top, float w, float h = 10, bool withId = true) {
    auto p = eng::make<TestPlatform>(world, w, h);
    p->x = x;
    p->y = top + h / 2;
    if (withId) p->pObjectID = tiptoe::sharedData().getObjectID();
    eng::physics().addBody(*p, eng::BodyType::Static,
                           {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0)});
    return p;
  }

  // Puts the animal into the world with its origin at (x, y) and hands it to the loop.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> a, float x, float y) {
    world->insert(a);
    a->x = x;
    a->y = y;
    animals.push_back(a);
    return a;
  }

  void frames(int n) { engine->advanceFrames(n); }
  void key2(const std::string& phase, const std::string& name) {
    eng::Event e;
    e.name = "key2";
    e.phase = phase;
    e.keyName = name;
    eng::runtime().dispatch(e);
  }
};

}  // namespace animal_test
