#pragma once
// Engine configuration, fixed at build time: a portrait declaration of 320 x 480 content units
// shown in landscape (scenes see 480 x 320), letter-box scaling, 60 frames per second, and the
// content scale factor that widens scenes on screens longer than 16:9.
#include <string>

#include "core/Engine.h"

namespace tiptoe::config {

constexpr float kDeclaredWidth = 320, kDeclaredHeight = 480;  // portrait declaration
constexpr const char* kScaleMode = "letterBox";
constexpr int kFps = 60;
constexpr int kWindowWidth = 960, kWindowHeight = 640;
constexpr const char* kVersion = "0.11.0.3";
constexpr const char* kEnvironment = "PROD";
constexpr double kWideAspect = 1.7786;

// `aspect`: the screen's long side over its short side, in pixels.
inline double contentScaleFactorFor(double aspect) { return aspect > kWideAspect ? aspect / kWideAspect : 1.0; }

// For the window of the running engine.
inline double contentScaleFactor() { return contentScaleFactorFor(eng::display().pixelAspect()); }

inline eng::EngineConfig engineConfig(bool headless) {
  eng::EngineConfig c;
  c.headless = headless;
  c.title = "Tiptoe";
  c.windowWidth = kWindowWidth;
  c.windowHeight = kWindowHeight;
  c.contentWidth = kDeclaredHeight;  // landscape
  c.contentHeight = kDeclaredWidth;
  c.fps = kFps;
  return c;
}

}  // namespace tiptoe::config
