// 2,000 pictures from 50 textures with mixed blend modes, drawn headless each frame.
// Painter's order is kept, so batches are the natural runs of equal texture and blend: the
// scene is laid out the way game scenes are (neighbours often share a sheet), in runs of
// random length (the argument is the mean run length; 1 is the worst case, every neighbour
// differs). Time per iteration is the time per frame. Counters: draw calls and sprites per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "core/Engine.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"

namespace {

void BM_RenderSprites(benchmark::State& state) {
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
  const int runLength = static_cast<int>(state.range(0));
  int made = 0;
  while (made < 2000) {
    int tex = static_cast<int>(rng() % 50);
    auto mode = modes[rng() % 4];
    int run = runLength <= 1 ? 1 : 1 + static_cast<int>(rng() % (2 * runLength - 1));
    for (int i = 0; i < run && made < 2000; ++i, ++made) {
      auto img = eng::newImage(nullptr, textures[tex], 16, 16);
      img->x = static_cast<float>(rng() % 480);
      img->y = static_cast<float>(rng() % 320);
      img->rotation = static_cast<float>(rng() % 360);
      img->material.blend = mode;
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

BENCHMARK(BM_RenderSprites)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();
