#pragma once
// A headless engine with the renderer, and a temporary resource folder with small pictures
// written at start: "red.png" (8x8 opaque red), "green.png", "halves.png" (left half blue,
// right half yellow, 16x8), "disc.png" (32x32, opaque disc in a transparent square) and an
// asset list naming sizes for some missing pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "render/Textures.h"

namespace rendertest {

using Pixel = std::function<SDL_Color(int x, int y)>;

inline void writePng(const std::string& path, int w, int h, const Pixel& f) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SDL_Color c = f(x, y);
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tiptoe-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    writePng(res("red.png"), 8, 8, [](int, int) { return SDL_Color{255, 0, 0, 255}; });
    writePng(res("green.png"), 8, 8, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
    writePng(res("halves.png"), 16, 8, [](int x, int) {
      return x < 8 ? SDL_Color{0, 0, 255, 255} : SDL_Color{255, 255, 0, 255};
    });
    writePng(res("disc.png"), 32, 32, [](int x, int y) {
      float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
      return dx * dx + dy * dy <= 14 * 14 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 0, 0};
    });
    eng::EngineConfig cfg = eng::EngineConfig::forTests();
    cfg.resourceDir = dir_.string();
    engine_ = std::make_unique<eng::Engine>(cfg);
    eng::renderer();
    // What a game's asset list would answer for the placeholders of missing pictures.
    eng::textures().setPlaceholderSize([](const std::string& path) -> std::pair<int, int> {
      if (path == "gone/listed.png") return {120, 40};
      if (path == "gone/sheet.png") return {90, 20};
      return {0, 0};
    });
    logSink_ = eng::addLogSink([this](const std::string& l) { logs.push_back(l); });
    eng::setLogEcho(false);
  }
  void TearDown() override {
    eng::removeLogSink(logSink_);
    eng::setLogEcho(true);
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string res(const std::string& name) const { return (dir_ / name).string(); }
  eng::Renderer& r() { return eng::renderer(); }
  eng::Color at(float x, float y) { return r().pixelAt(x, y); }
  // A full-screen opaque backdrop of the given colour.
  eng::RectPtr backdrop(float cr, float cg, float cb) {
    auto b = eng::newRect(nullptr, 240, 160, 480, 320);
    b->setFillColor(cr, cg, cb);
    return b;
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<std::string> logs;
  int logSink_ = 0;
};

// Keeps every picture in a texture of its own (for tests of how the batcher merges different
// textures); pictures loaded while it lives stay unpacked.
struct PackingOff {
  PackingOff() { eng::Textures::setPacking(false); }
  ~PackingOff() { eng::Textures::setPacking(true); }
};

// Channel comparison with the 8-bit framebuffer's rounding in mind.
MATCHER_P4(Rgb, r, g, b, tol, "") {
  return std::abs(arg.r - r) <= tol && std::abs(arg.g - g) <= tol && std::abs(arg.b - b) <= tol;
}

}  // namespace rendertest
