/*
 * Runs the program frame by frame: step() moves the clock, then walks the phases in order and
 * calls the hooks registered for each through the error boundary. run(), advanceFrames() and
 * advanceMs() are loops round step() that stop once quit() has been called. Constructing an engine
 * makes it the current one and destroying it restores the one before, so nested engines must be
 * destroyed in reverse order of creation.
 */
#include "core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <stdexcept>
#include <thread>

namespace eng {
namespace {
Engine* g_current = nullptr;

// A steady clock has no meaningful zero, so use only differences between two readings.
double wallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// A false result makes run() rethrow, which is what happens when no handler is installed. Null
// texts become empty ones because a std::string must not be built from a null pointer.
bool ErrorBoundary::offer(const char* where, const char* what) {
  if (!handler_) return false;
  return handler_(where ? where : "", what ? what : "");
}

Stage& stage() { return Engine::current().stage(); }

ContentMetrics ContentMetrics::letterBox(float cw, float ch, int pw, int ph) {
  ContentMetrics m;
  m.contentWidth = cw;
  m.contentHeight = ch;
  // At least one pixel each way keeps the scale above zero for a positive content size, so the
  // divisions below hold.
  m.pixelWidth = std::max(1, pw);
  m.pixelHeight = std::max(1, ph);
  // The smaller ratio lets the whole content area fit. For 480x320 content in a 1280x640 window
  // the ratios are 2.67 and 2, so the scale is 2, the visible width is 640 units and screenOriginX
  // is (480 - 640) / 2 = -80.
  m.scale = std::min(m.pixelWidth / cw, m.pixelHeight / ch);
  m.actualContentWidth = m.pixelWidth / m.scale;
  m.actualContentHeight = m.pixelHeight / m.scale;
  m.screenOriginX = (cw - m.actualContentWidth) / 2;
  m.screenOriginY = (ch - m.actualContentHeight) / 2;
  return m;
}

namespace {
std::filesystem::path testRoot() {
  // The static initialiser runs once per process, so the exit handler is registered once too.
  static const std::filesystem::path root = [] {
    auto p = std::filesystem::temp_directory_path() / ("tiptoe-test-" + std::to_string(getpid()));
    // Registered before root has finished construction, so it runs after root is destroyed; it
    // therefore builds the path again instead of using root.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                      ("tiptoe-test-" + std::to_string(getpid())),
                                  ec);
    });
    return p;
  }();
  return root;
}
}  // namespace

EngineConfig EngineConfig::forTests() {
  static std::atomic<int> counter{0};
  EngineConfig c;
  c.headless = true;
  c.fixedStep = true;
  // Each call takes the next number, so two configs made here get different folders, while copies
  // of one keep the same folder.
  c.documentsDir = (testRoot() / std::to_string(counter++)).string();
  return c;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = g_current;
  // Set before the stage is made, so code run by the stage's construction can already reach
  // Engine::current().
  g_current = this;
  stage_ = std::make_unique<Stage>();
  metrics_ = ContentMetrics::letterBox(config_.contentWidth, config_.contentHeight,
                                       config_.windowWidth, config_.windowHeight);
  realStart_ = wallMs();
}

Engine::~Engine() {
  // Services go first (newest first), while the engine is still current and every older
  // service is still reachable.
  while (!order_.empty()) {
    auto [key, svc] = std::move(order_.back());
    order_.pop_back();
    // The entry leaves both containers before the service is destroyed, so svc holds the engine's
    // last reference and a lookup from the destructor does not find the dying service.
    services_.erase(key);
    svc.reset();
  }
  // Cleared after the services, whose destructors may still call removeFrameHook().
  hooks_.clear();
  stage_.reset();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine running");
  return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::setPixelSize(int w, int h) {
  metrics_ = ContentMetrics::letterBox(config_.contentWidth, config_.contentHeight, w, h);
}

Engine::HookId Engine::addFrameHook(Phase phase, std::function<void()> fn, int order) {
  // Ids count up from 1 and are not reused, so removing a stale id does nothing.
  HookId id = nextHook_++;
  Hook h{id, phase, order, std::make_shared<std::function<void()>>(std::move(fn))};
  // Sorted by phase, then order; stable, so hooks of one order run in the order they were added.
  auto key = std::make_pair(phase, order);
  // upper_bound gives the place after all equal keys: with orders 0, 0, 1 in a phase, a new 0 goes
  // in third.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), key, [](const std::pair<Phase, int>& k, const Hook& x) {
    return k < std::make_pair(x.phase, x.order);
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void Engine::removeFrameHook(HookId id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

// A quit() during a step does not cut it short; the loops look at the flag between steps.
void Engine::step() {
  double prev = nowMs_;
  // Computed from the frame count and not by adding intervals, so rounding errors do not pile up:
  // at 60 fps the third step lands on 50 ms.
  if (config_.fixedStep) nowMs_ = (frames_ + 1) * frameInterval();
  else nowMs_ = wallMs() - realStart_;
  frameMs_ = nowMs_ - prev;
  ++frames_;
  // Hooks may add or remove hooks while they run. The copy keeps the iteration valid, shares
  // ownership of each callable, and leaves hooks added now until the next step.
  auto snapshot = hooks_;
  for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
    if (p == static_cast<int>(Phase::EnterFrame)) {
      Event e;
      e.name = "enterFrame";
      e.time = nowMs_;
      runtime_.dispatch(e);
    }
    for (auto& h : snapshot) {
      if (static_cast<int>(h.phase) != p) continue;
      // A hook removed earlier in this same step is still in the snapshot and must not run.
      bool live = std::any_of(hooks_.begin(), hooks_.end(), [&](const Hook& x) { return x.id == h.id; });
      if (live) errors_.run("frame", [&] { (*h.fn)(); });
    }
  }
}

void Engine::advanceFrames(int n) {
  for (int i = 0; i < n && !quit_; ++i) step();
}

void Engine::advanceMs(double ms) {
  // The small slack absorbs rounding, so 50 ms at 60 fps takes three fixed steps and not a fourth.
  double until = nowMs_ + ms - 1e-6;
  while (nowMs_ < until && !quit_) step();
}

void Engine::run() {
  const double interval = frameInterval();
  double next = wallMs();
  while (!quit_) {
    step();
    // The deadline moves by whole intervals from the last deadline, so a sleep that runs long is
    // made up on the next frame. When up to 250 ms late, steps follow each other without sleeping
    // until they catch up.
    next += interval;
    double wait = next - wallMs();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    else if (wait < -250) next = wallMs();  // far behind (debugger, minimised): resync
  }
}

}  // namespace eng
