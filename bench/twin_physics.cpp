// The physics world twice, interleaved: built once through our bridge and once straight on a
// raw b2World with the same bodies, shapes, materials and joints, then stepped in turns. Both
// step the same simulation, so they stay in the same state. The argument is the number of
// steps taken first (0: the pile still falling; 240: mostly settled).
// Counters: ratio = bridge time / raw time per step.
#include "PhysicsScene.h"
#include "Twin.h"

namespace {

void twinPhysics(benchmark::State& state) {
  eng::setLogEcho(false);
  bench::PhysicsPlan plan;
  bench::BridgeWorld bridge(plan);
  bench::RawWorld raw(plan);
  for (int i = 0; i < state.range(0); ++i) {
    bridge.step();
    raw.step();
  }
  bench::Twin twin;
  for (auto _ : state) twin.round(state, [&] { bridge.step(); }, [&] { raw.step(); });
  twin.report(state, "bridge/raw");
  state.counters["bodies"] = static_cast<double>(bridge.physics.bodyCount());
  state.counters["joints"] = static_cast<double>(bridge.physics.jointCount());
}
BENCHMARK(twinPhysics)->Arg(0)->Arg(240)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
