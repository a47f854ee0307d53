// The sprite frame twice, interleaved: 2,000 rotated, scaled 64 x 64 pixel sprites from 50
// textures (70 % normal, 20 % additive, 10 % multiply), drawn into a 960 x 640 offscreen
// window by our renderer and by SDL's own batched renderer (SDL_Renderer, GLES2 driver) with
// the same textures, positions, rotations, scales and blends in the same order, in a window of
// its own of the same size. Each frame ends with a pixel read, which waits for the GPU.
//   neighbours_share: the sprites come in runs of one texture and blend (mean length 10), as
//                     pictures of one sheet and layer tend to;
//   all_differ:       every sprite's texture or blend differs from the one before.
// Counters: ratio = our time / SDL's; draw_calls ours; sdl_batches_min = runs of equal
// texture and blend in drawing order, the fewest draw calls SDL's renderer can make (it never
// reorders).
#include <SDL.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "Twin.h"
#include "core/Engine.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"

namespace {

constexpr int kSprites = 2000, kTextures = 50, kTexturePx = 64;
constexpr int kWindowW = 960, kWindowH = 640;

struct SpriteDef {
  int texture;
  eng::BlendMode blend;
  float x, y, rotation, scale;  // content units (480 x 320), degrees clockwise
};

std::vector<uint8_t> texturePixels(int t) {
  std::vector<uint8_t> px(kTexturePx * kTexturePx * 4);
  for (int y = 0; y < kTexturePx; ++y)
    for (int x = 0; x < kTexturePx; ++x) {
      uint8_t* p = &px[(y * kTexturePx + x) * 4];
      float dx = x - 31.5f, dy = y - 31.5f;
      bool inside = dx * dx + dy * dy < 31.0f * 31.0f;
      p[0] = static_cast<uint8_t>(t * 5);
      p[1] = static_cast<uint8_t>(255 - t * 5);
      p[2] = static_cast<uint8_t>(x * 4);
      p[3] = inside ? 220 : 0;
    }
  return px;
}

std::vector<SpriteDef> layout(int meanRun) {
  std::mt19937 rng(7);
  std::vector<SpriteDef> out;
  int lastKey = -1;
  while (static_cast<int>(out.size()) < kSprites) {
    int texture = static_cast<int>(rng() % kTextures);
    int b = static_cast<int>(rng() % 10);
    eng::BlendMode blend = b < 7 ? eng::BlendMode::Normal : b < 9 ? eng::BlendMode::Add : eng::BlendMode::Multiply;
    int key = texture * 3 + static_cast<int>(blend);
    if (key == lastKey) continue;
    lastKey = key;
    int run = meanRun <= 1 ? 1 : 1 + static_cast<int>(rng() % (2 * meanRun - 1));
    for (int i = 0; i < run && static_cast<int>(out.size()) < kSprites; ++i)
      out.push_back({texture, blend, static_cast<float>(rng() % 480), static_cast<float>(rng() % 320),
                     static_cast<float>(rng() % 360), 0.5f + (rng() % 100) / 100.0f});
  }
  return out;
}

int runsOf(const std::vector<SpriteDef>& sprites) {
  int runs = 0;
  for (size_t i = 0; i < sprites.size(); ++i)
    if (i == 0 || sprites[i].texture != sprites[i - 1].texture || sprites[i].blend != sprites[i - 1].blend) ++runs;
  return runs;
}

// SDL's renderer in its own window.
struct SdlFrame {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
  const std::vector<SpriteDef>& sprites;

  explicit SdlFrame(const std::vector<SpriteDef>& s) : sprites(s) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window = SDL_CreateWindow("sdl twin", 0, 0, kWindowW, kWindowH, SDL_WINDOW_OPENGL);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return;
    for (int t = 0; t < kTextures; ++t) {
      std::vector<uint8_t> px = texturePixels(t);
      SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kTexturePx, kTexturePx);
      SDL_UpdateTexture(tex, nullptr, px.data(), kTexturePx * 4);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      textures.push_back(tex);
    }
  }
  ~SdlFrame() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  bool ok() const { return renderer != nullptr; }

  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const float pxPerUnit = kWindowW / 480.0f;
    for (const SpriteDef& s : sprites) {
      SDL_Texture* tex = textures[s.texture];
      SDL_SetTextureBlendMode(tex, s.blend == eng::BlendMode::Add        ? SDL_BLENDMODE_ADD
                                   : s.blend == eng::BlendMode::Multiply ? SDL_BLENDMODE_MUL
                                                                         : SDL_BLENDMODE_BLEND);
      float size = kTexturePx * s.scale;
      SDL_FRect dst{s.x * pxPerUnit - size / 2, s.y * pxPerUnit - size / 2, size, size};
      SDL_RenderCopyExF(renderer, tex, nullptr, &dst, s.rotation, nullptr, SDL_FLIP_NONE);
    }
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);  // waits for the GPU
    benchmark::DoNotOptimize(pixel);
    SDL_RenderPresent(renderer);
  }
};

void twinSprites(benchmark::State& state, int meanRun) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::setLogEcho(false);
  eng::EngineConfig cfg = eng::EngineConfig::forTests();
  cfg.windowWidth = kWindowW;
  cfg.windowHeight = kWindowH;
  eng::Engine engine(cfg);
  auto& r = eng::renderer();
  std::vector<SpriteDef> sprites = layout(meanRun);

  std::vector<eng::TexturePtr> textures;
  for (int t = 0; t < kTextures; ++t)
    textures.push_back(eng::textures().fromPixels(kTexturePx, kTexturePx, texturePixels(t), "twin " + std::to_string(t)));
  const float unitsPerTexture = kTexturePx * 480.0f / kWindowW;
  for (const SpriteDef& s : sprites) {
    auto img = eng::newImage(nullptr, textures[s.texture], unitsPerTexture, unitsPerTexture);
    img->x = s.x;
    img->y = s.y;
    img->rotation = s.rotation;
    img->xScale = img->yScale = s.scale;
    img->material.blend = s.blend;
  }

  SdlFrame sdl(sprites);
  if (!sdl.ok()) {
    state.SkipWithError((std::string("no SDL renderer: ") + SDL_GetError()).c_str());
    return;
  }
  auto ours = [&] {
    engine.step();
    benchmark::DoNotOptimize(r.pixelAt(0, 0));  // reading back waits for the GPU
  };
  ours();  // first frame uploads the textures
  sdl.draw();

  bench::Twin twin;
  for (auto _ : state) twin.round(state, ours, [&] { sdl.draw(); });
  twin.report(state, "ours/SDL");
  state.counters["draw_calls"] = r.drawCalls();
  state.counters["sdl_batches_min"] = runsOf(sprites);
  state.counters["sprites"] = r.spritesDrawn();
}

}  // namespace

BENCHMARK_CAPTURE(twinSprites, neighbours_share, 10)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(twinSprites, all_differ, 1)->Unit(benchmark::kMillisecond)->UseManualTime();
