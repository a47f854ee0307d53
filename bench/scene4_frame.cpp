// One frame of level 3's bird-cage room on the real game, headless with a pixel read after each
// frame: the hero on the table, the cage swinging on its pulley with the chain pictures and the
// eight links following it, the window's curtains, the bird's skeleton, the noise meter, and a
// particle burst in the room (restarted every 45 frames, about as long as one puff lasts).
// Counters: draw_calls and sprites of the frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/Log.h"
#include "particles/ParticleEmitter.h"
#include "render/Renderer.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/controls/controls.h"
#include "sources/effects/explosionBurst.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"

namespace {

void scene4Frame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::setLogEcho(false);
  auto docs = std::filesystem::temp_directory_path() / ("tiptoe-bench-scene4-" + std::to_string(::getpid()));
  std::filesystem::create_directories(docs);
  auto cfg = eng::EngineConfig::forTests();
  cfg.resourceDir = TIPTOE_RESOURCE_DIR;
  cfg.documentsDir = docs.string();
  {
    tiptoe::Game game(cfg);
    auto& engine = game.engine();
    auto& scenes = eng::composer();
    for (int i = 0; i < 60 * 20 && scenes.currentName() != tiptoe::scenes::names::kMenu; ++i) game.step();
    tiptoe::controls().init();
    tiptoe::sharedData().createNewRateContext();
    scenes.gotoScene(tiptoe::scenes::names::kScene4, {.params = {{"position", std::string("left")}}, .time = 0});
    auto scene = std::dynamic_pointer_cast<tiptoe::scenes::scene4>(scenes.getScene(tiptoe::scenes::names::kScene4));
    for (int i = 0; i < 60 * 10 && !(scene && scene->conversation()); ++i) game.step();
    if (!scene || !scene->conversation()) {
      state.SkipWithError("the room's opening talk did not open");
      return;
    }
    scene->conversation()->skipConfirmed();
    engine.advanceMs(1000);
    auto burst = tiptoe::explosionBurst(scene->stage.cx, scene->stage.cy, scene->stage.objects.get(),
                                        tiptoe::BurstStyle::testTube({{1, 1, 0, 1}, {1, 0.5f, 0, 1}}));
    auto& r = eng::renderer();
    int frames = 0;
    auto frame = [&] {
      if (++frames % 45 == 0 && burst) burst->start();
      game.step();
      benchmark::DoNotOptimize(r.pixelAt(0, 0));
    };
    frame();
    if (const char* shot = std::getenv("TIPTOE_BENCH_SHOT")) r.screenshot(shot);
    for (auto _ : state) frame();
    state.counters["draw_calls"] = r.drawCalls();
    state.counters["sprites"] = r.spritesDrawn();
  }
  std::filesystem::remove_all(docs);
}
BENCHMARK(scene4Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
