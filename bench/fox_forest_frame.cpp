// One frame of level 1's second scene on the real game, headless with a pixel read after each
// frame: the fox, the parrot, the fireflies and the birds running, in two moments: the entry
// talk open over the sleeping fox, and the fox awake with its talk open.
// Counters: draw_calls and sprites of the frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/Log.h"
#include "render/Renderer.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/controls/controls.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestProp.h"
#include "sources/scenes/foxForest.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"

namespace {

void foxForestFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::setLogEcho(false);
  auto docs = std::filesystem::temp_directory_path() / ("tiptoe-bench-fox-" + std::to_string(::getpid()));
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
    scenes.gotoScene(tiptoe::scenes::names::kFoxForest, {.params = {{"position", std::string("left")}}, .time = 0});
    auto scene = std::dynamic_pointer_cast<tiptoe::scenes::foxForest>(scenes.getScene(tiptoe::scenes::names::kFoxForest));
    for (int i = 0; i < 60 * 10 && !(scene && scene->conversation()); ++i) game.step();
    if (!scene || !scene->conversation()) {
      state.SkipWithError("the fox's talk did not open");
      return;
    }
    const bool awake = state.range(0) == 1;
    if (awake) {
      // Through the entry talk, then the stick on the branch (the scene's own item).
      while (scene->conversation()) {
        scene->conversation()->lock = -1;
        scene->conversation()->onNextTap();
        engine.advanceMs(300);
      }
      engine.advanceMs(600);
      scene->branch->use("gnome", nullptr);
      for (int i = 0; i < 60 * 8 && !scene->conversation(); ++i) game.step();
      engine.advanceMs(600);
    }
    auto& r = eng::renderer();
    auto frame = [&] {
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
BENCHMARK(foxForestFrame)->Arg(0)->Arg(1)->ArgName("fox_awake")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
