/*
 * Runs the window once it is built: placing, use by a hero, opening and sway. A use of the sash
 * walks the hero over, opens the window and then walks him aside. open() tweens the sash corners,
 * and openCompleted() hands them over to update(). The shared time drives the curtains from the
 * start, while jambAnim keeps update() off the sash until the tween is done.
 */
#include <cmath>

#include "anim/Easing.h"
#include "core/Engine.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"
#include "sources/devices/Window2/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

namespace {

// The opening sound, loaded once when the first window is made.
struct Window2Sounds {
  explicit Window2Sounds(eng::Engine&) : open(gameAudio().loadSfx(Window2::kOpenSound)) {}
  eng::AudioHandle open;
};

void sendNoise(double volume) {
  eng::Event e;
  e.name = "noise";
  e.set("volume", volume);
  eng::runtime().dispatch(e);
}

}  // namespace

std::shared_ptr<Window2> Window2::create(eng::ParentRef parent, float x, float y, float scale) {
  eng::Engine::current().service<Window2Sounds>();
  auto window = assemble(build(), parent.group, x, y, scale);
  // Undoes the window's scale for the bird layer: at scale 0.5 the layer gets 2, and the product
  // is 1. Scale 0 is skipped because it has no inverse.
  if (scale != 0) window->birdGroup->xScale = window->birdGroup->yScale = 1 / scale;
  return window;
}

void Window2::init(CustomScene& scene) {
  // The origin is converted with the window's position and scale at this moment, so the window
  // must be placed before init() runs.
  const eng::Vec2 origin = contentToLocal({0, 0});
  birdGroup->x = origin.x;
  birdGroup->y = origin.y;
  auto item = scene.addInteractiveItem(jamb, kSashRadius, x + kSashOffsetX, y + kSashOffsetY);
  item->actionType = ActionType::USE;
}

bool Sash::use(const std::string&, const std::shared_ptr<Character>& user) {
  auto w = window.lock();
  if (!w || w->removed()) return false;
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) {
    // Nobody to walk there: the window just opens.
    w->open();
    return true;
  }
  // Both spots are worked out before the walk, so the later steps do not need the window to exist.
  // A window at x 400 gives 380 for the work and 415 for leaving.
  const float workX = w->x + Window2::kWorkSpotDx, leaveX = w->x + Window2::kLeaveSpotDx;
  std::weak_ptr<Window2> weakWindow = w;
  std::weak_ptr<Character> weakUser = user;
  // The keys stay off through the walk, the work, the short delay and the second walk, and come
  // back in the last callback of the chain.
  user->disableKeyInput();
  worker->goTo(workX, [weakWindow, weakUser, leaveX] {
    auto who = weakUser.lock();
    // If the window has gone during the walk, the opening is skipped but the chain goes on, so
    // that the hero gets his keys back.
    if (auto window = weakWindow.lock(); window && !window->removed()) window->open();
    Worker* worker = who ? who->worker() : nullptr;
    if (!worker) return;
    worker->doSth(
        [weakUser, leaveX] {
          trackedTimers().createTimer(Window2::kLeaveDelayMs, [weakUser, leaveX] {
            auto who = weakUser.lock();
            Worker* worker = who ? who->worker() : nullptr;
            if (!worker) return;
            worker->goTo(leaveX, [weakUser] {
              if (auto who = weakUser.lock()) who->enableKeyInput();
            });
          });
        },
        Window2::kWorkMs);
  });
  return true;
}

void Window2::open() {
  if (isOpen) return;
  sendNoise(kOpenNoise);
  gameAudio().playSfx(eng::Engine::current().service<Window2Sounds>().open);
  // Set before the tween and the callback, so a call to open() from the callback, or during the
  // swing, returns at once.
  isOpen = true;
  eng::TweenOptions o = eng::TweenOptions::over(kOpenMs, eng::easing::inOutQuad);
  o.set(eng::cornerProp(kLowerRight, 0), kOpenCornerX).set(eng::cornerProp(kLowerRight, 1), kOpenLowerY);
  o.set(eng::cornerProp(kUpperRight, 0), kOpenCornerX).set(eng::cornerProp(kUpperRight, 1), kOpenUpperY);
  std::weak_ptr<Window2> weak = std::static_pointer_cast<Window2>(shared_from_this());
  o.owner = shared_from_this();
  o.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto w = weak.lock()) w->openCompleted();
  };
  eng::transition().to(jamb->picture, o);
  // The scene hears of it as the sash starts to move, not when it is open.
  if (openCallback) {
    auto callback = openCallback;  // the hook may replace itself
    callback(*this);
  }
}

void Window2::openCompleted() {
  jambAnim = true;
  // Cancels the phase gathered so far: the sine starts at 0, where the sway offsets equal the
  // tween's end values, and the sash does not jump.
  animDelta = -time;
}

void Window2::update(double seconds) {
  time += kSwayRate * seconds;
  leftCurtain->rotation = static_cast<float>(std::sin(time + 2));
  rightCurtain->rotation = static_cast<float>(std::sin(time + 1));
  // Until the opening is complete the tween owns the corners, and writing them here would fight
  // it.
  if (!jambAnim) return;
  const float v = static_cast<float>(std::sin(time + animDelta));
  auto& c = jamb->picture->corners;
  c[kLowerRight][0] = kOpenCornerX + kSwayX * v;
  c[kLowerRight][1] = kOpenLowerY - kSwayY * v;
  c[kUpperRight][0] = kOpenCornerX + kSwayX * v;
  c[kUpperRight][1] = kOpenUpperY + kSwayY * v;
}

}  // namespace tiptoe
