// 2,000 pictures from 50 textures with mixed blend modes, drawn headless each frame.
// Scenes are laid out in runs of equal texture and blend (neighbours often share a sheet), of
// random length around a mean; the batcher may merge a draw into an earlier batch of the same
// texture and blend when nothing drawn in between overlaps it, so the layout matters:
//   runs of 40 / runs of 10: sprites anywhere on the 480 x 320 screen;
//   every neighbour differs, spread: run length 1, sprites anywhere on the screen;
//   every neighbour differs, overlapping: run length 1, all sprites in a 40 x 40 square.
// The 16 x 16 textures are small enough to share an atlas page, so batches part at blend
// changes. Time per iteration is the time per frame. Counters: draw calls and sprites per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "core/Engine.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"

namespace {

struct Layout {
  int meanRun;
  int areaW, areaH;  // sprites are placed at random in this square at the screen's top-left
};

void renderSprites(benchmark::State& state, Layout layout) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::setLogEcho(false);
  eng::Engine engine(eng::EngineConfig::forTests());
  auto& r = eng::renderer();
  std::vector<eng::TexturePtr> textures;
  for (int t = 0; t < 50; ++t) {
    std::vector<uint8_t> px(16 * 16 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = static_cast<uint8_t>(t * 5);
      px[i + 1] = static_cast<uint8_t>(255 - t * 5);
      px[i + 2] = static_cast<uint8_t>((i / 4) % 256);
      px[i + 3] = 200;
    }
    textures.push_back(eng::textures().fromPixels(16, 16, std::move(px), "bench " + std::to_string(t)));
  }
  const eng::BlendMode modes[] = {eng::BlendMode::Normal, eng::BlendMode::Add, eng::BlendMode::Multiply,
                                  eng::BlendMode::Screen};
  std::mt19937 rng(7);
  int made = 0, lastKey = -1;
  while (made < 2000) {
    int key = static_cast<int>(rng() % 200);
    if (key == lastKey) continue;  // a run ends where the texture or blend changes
    lastKey = key;
    int run = layout.meanRun <= 1 ? 1 : 1 + static_cast<int>(rng() % (2 * layout.meanRun - 1));
    for (int i = 0; i < run && made < 2000; ++i, ++made) {
      auto img = eng::newImage(nullptr, textures[key % 50], 16, 16);
      img->x = static_cast<float>(rng() % layout.areaW);
      img->y = static_cast<float>(rng() % layout.areaH);
      img->rotation = static_cast<float>(rng() % 360);
      img->material.blend = modes[key / 50];
    }
  }
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(r.pixelAt(0, 0));  // reading back waits for the GPU to finish
  }
  state.counters["draw_calls"] = r.drawCalls();
  state.counters["sprites"] = r.spritesDrawn();
}

}  // namespace

BENCHMARK_CAPTURE(renderSprites, runs_of_40, Layout{40, 480, 320})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(renderSprites, runs_of_10, Layout{10, 480, 320})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(renderSprites, all_differ_spread, Layout{1, 480, 320})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(renderSprites, all_differ_overlapping, Layout{1, 40, 40})->Unit(benchmark::kMillisecond)->UseRealTime();
