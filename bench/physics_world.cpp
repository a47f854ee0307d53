// Time per physics step: 300 dynamic boxes and a chain of 40 pinned links settling on platforms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "physics/Physics.h"

namespace {

struct Box : eng::DisplayObject {
  float w, h;
  Box(float w_, float h_) : w(w_), h(h_) {}
  eng::Bounds localBounds() const override {
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
  }
};

struct Scene {
  eng::Engine engine{eng::EngineConfig::forTests()};
  eng::Physics& physics = eng::physics();
  std::vector<std::shared_ptr<Box>> objects;

  std::shared_ptr<Box> add(float x, float y, float w, float h, eng::BodyType type) {
    auto b = eng::make<Box>(nullptr, w, h);
    b->x = x;
    b->y = y;
    physics.addBody(*b, type, {eng::FixtureDef::objectBox().withFriction(0.6f)});
    objects.push_back(b);
    return b;
  }

  Scene() {
    physics.setGravity(0, 30);
    physics.start();
    add(240, 330, 1200, 20, eng::BodyType::Static);
    for (int i = 0; i < 4; ++i) add(-200 + i * 300.f, 200 - i * 30.f, 200, 8, eng::BodyType::Static);
    for (int i = 0; i < 300; ++i) add(-250 + (i % 30) * 30.f, -400 + (i / 30) * 24.f, 14, 14, eng::BodyType::Dynamic);
    // A chain of links hanging between two fixed docks.
    auto left = add(-300, -100, 10, 10, eng::BodyType::Static);
    eng::DisplayObject* prev = left.get();
    for (int i = 0; i < 40; ++i) {
      auto link = add(-295 + 5.f * i, -100, 6, 3, eng::BodyType::Dynamic);
      physics.body(*link).setLinearDamping(2);
      physics.pivot(*link, prev, {prev->x + 5 * (i > 0), prev->y});
      prev = link.get();
    }
    auto right = add(-295 + 5.f * 40, -100, 10, 10, eng::BodyType::Static);
    physics.pivot(*right, prev, {prev->x + 5, prev->y});
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Scene scene;
  scene.engine.advanceFrames(static_cast<int>(state.range(0)));  // let the pile form first
  for (auto _ : state) scene.physics.step();
  state.SetLabel("300 boxes, 40 links");
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
