// Time per physics step through the bridge: 300 dynamic boxes and a chain of 40 pinned links
// settling on platforms (the world of PhysicsScene.h).
#include <benchmark/benchmark.h>

#include "PhysicsScene.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
  bench::BridgeWorld scene{bench::PhysicsPlan()};
  scene.engine.advanceFrames(static_cast<int>(state.range(0)));  // let the pile form first
  for (auto _ : state) scene.step();
  state.SetLabel("300 boxes, 40 links");
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
