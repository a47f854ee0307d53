#pragma once
// The engine object: configuration, frame clock, the per-frame phase order, the stage, the
// app-wide event bus and lazily made services.
//
// Frame order (one step): Input, Timers, EnterFrame ("enterFrame" on the runtime bus),
// Tweens, Physics, Render. Within a phase the engine's own steps run in the fixed order of
// FrameOrder, whichever of their services was made first; hooks of one order run in the
// order they were added. Fixed-step mode advances the clock by exactly 1000/60 ms a step,
// so runs are deterministic; real mode measures wall time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Display.h"
#include "core/ErrorBoundary.h"
#include "core/Event.h"
#include "core/Log.h"

namespace eng {

enum class Phase { Input = 0, Timers, EnterFrame, Tweens, Physics, Render, Count };

// The place of a step within its phase (lower first).
namespace FrameOrder {
inline constexpr int kDefault = 0;
// Timers: due timers fire, then finished sounds report, then the social plug-in answers.
inline constexpr int kTimers = 0, kAudioDone = 1, kSocial = 2;
// EnterFrame (after the "enterFrame" event): sprite sheets, then particle emitters.
inline constexpr int kSprites = 0, kParticles = 1;
// Tweens: tweens step, then the scene transition reads the frame's values.
inline constexpr int kTweens = 0, kSceneTransition = 1;
// Physics: the world steps, then native alerts come to the front before drawing.
inline constexpr int kPhysicsStep = 0, kAlertsToFront = 1;
}  // namespace FrameOrder

// Content-coordinate metrics under letter-box scaling.
struct ContentMetrics {
  float contentWidth = 480, contentHeight = 320;  // the declared content area, landscape
  int pixelWidth = 960, pixelHeight = 640;        // window drawable size
  float scale = 2;                                // pixels per content unit
  float screenOriginX = 0, screenOriginY = 0;     // content coords of the window's top-left
  float actualContentWidth = 480, actualContentHeight = 320;
  float centerX() const { return contentWidth / 2; }
  float centerY() const { return contentHeight / 2; }
  // Longer side over shorter side of the window in pixels.
  float pixelAspect() const {
    float w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    return w > h ? w / h : h / w;
  }
  static ContentMetrics letterBox(float contentW, float contentH, int pixelW, int pixelH);
};

struct EngineConfig {
  bool headless = false;   // offscreen video, dummy audio, URLs logged and not opened
  bool fixedStep = false;  // virtual clock
  std::string title = "Tiptoe";
  std::string resourceDir;   // where pictures, sounds and fonts are read
  std::string documentsDir;  // where saves are kept
  int windowWidth = 960, windowHeight = 640;
  float contentWidth = 480, contentHeight = 320;
  int fps = 60;
  // Headless, fixed-step configuration used by tests, with a fresh private documents folder
  // (never the player's saves) under a per-process temporary folder removed at exit. Engines
  // made from one copy of the config share the folder, as a game restarted on one machine.
  static EngineConfig forTests();
};

class Engine {
 public:
  explicit Engine(EngineConfig config = EngineConfig::forTests());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  const EngineConfig& config() const { return config_; }
  EventBus& runtime() { return runtime_; }
  Stage& stage() { return *stage_; }
  ErrorBoundary& errors() { return errors_; }

  const ContentMetrics& metrics() const { return metrics_; }
  void setPixelSize(int w, int h);

  // Clock: the time stamp of the current frame in ms since start, and the frame's length.
  double now() const { return nowMs_; }
  double frameDelta() const { return frameMs_; }
  long frameCount() const { return frames_; }
  double frameInterval() const { return 1000.0 / config_.fps; }

  using HookId = int;
  HookId addFrameHook(Phase phase, std::function<void()> fn, int order = FrameOrder::kDefault);
  void removeFrameHook(HookId id);

  void step();                 // one frame
  void advanceFrames(int n);   // n steps
  void advanceMs(double ms);   // steps until at least `ms` of clock time has passed
  void run();                  // real loop until quit()
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Lazily made service of type T, constructed as T(Engine&); destroyed with the engine in
  // reverse order of creation, one at a time, so a destructor may still use the services made
  // before its own (one it asks for that is already gone is made afresh and destroyed next).
  template <class T>
  T& service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto s = std::make_shared<T>(*this);
    services_[key] = s;
    order_.push_back({key, s});
    return *s;
  }
  template <class T>
  T* findService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  EngineConfig config_;
  EventBus runtime_;
  std::unique_ptr<Stage> stage_;
  ErrorBoundary errors_;
  ContentMetrics metrics_;
  double nowMs_ = 0, frameMs_ = 0;
  long frames_ = 0;
  bool quit_ = false;
  double realStart_ = 0;
  struct Hook {
    HookId id;
    Phase phase;
    int order;
    std::shared_ptr<std::function<void()>> fn;
  };
  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> order_;
  Engine* previous_ = nullptr;
};

// Shorthands for the current engine.
inline EventBus& runtime() { return Engine::current().runtime(); }
inline ErrorBoundary& errorBoundary() { return Engine::current().errors(); }
inline const ContentMetrics& display() { return Engine::current().metrics(); }

}  // namespace eng
