#pragma once
// Shared set-up for the physics tests: an engine on the fixed-step clock with physics running
// under the game's gravity, and plain boxes as display objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "engine/TestBox.h"
#include "physics/Physics.h"

namespace phys_test {

using eng_test::Box;

// A box with the fields a game object would carry, to read back from contacts.
struct Platform : Box {
  using Box::Box;
  int pObjectID = -1;
};

class PhysicsTest : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineConfig::forTests()};
  eng::Physics& physics = eng::physics();

  void SetUp() override {
    physics.setGravity(0, 30);
    physics.start();
  }

  template <class T = Box>
  std::shared_ptr<T> box(float x, float y, float w, float h, const std::string& name = {}) {
    auto b = eng::make<T>(nullptr, w, h);
    b->x = x;
    b->y = y;
    b->name = name;
    return b;
  }

  // A static floor whose top is at `top`.
  std::shared_ptr<Platform> floor(float top = 300, float width = 2000) {
    auto f = box<Platform>(0, top + 10, width, 20, "floor");
    physics.addBody(*f, eng::BodyType::Static, {eng::FixtureDef::objectBox().withFriction(1)});
    return f;
  }

  void frames(int n) { engine.advanceFrames(n); }
};

}  // namespace phys_test
