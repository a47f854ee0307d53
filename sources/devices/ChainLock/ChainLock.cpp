/*
 * Builds a two-stage lock from two pairs of pictures and swaps which of each pair is visible. A
 * finished use leads to moveLever, whose timer leads to open. Both stages set their flag before
 * doing anything else, so a repeated call, even from inside a hook, returns at once.
 */
#include "sources/devices/ChainLock/ChainLock.h"

#include "sources/base/customTimer.h"
#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"
#include "sources/other/interactive_item.h"

namespace tiptoe {

namespace {

eng::ImagePtr part(eng::Group* parent, const char* file, float x, float y, bool shown) {
  auto picture = eng::newImage(parent, std::string(ChainLock::kFolder) + file);
  picture->x = x;
  picture->y = y;
  picture->isVisible = shown;
  return picture;
}

}  // namespace

std::shared_ptr<ChainLock> ChainLock::build() {
  auto lock = eng::make<ChainLock>(nullptr);
  lock->name = "chainLock";
  lock->wajcha = part(lock.get(), "wajcha.png", 35, -10, true);
  lock->wajcha2 = part(lock.get(), "wajcha2.png", 35, -10, false);
  lock->szczena = part(lock.get(), "szczena.png", 100, -25, true);
  lock->szczena2 = part(lock.get(), "szczena2.png", 95, -23, false);
  return lock;
}

std::shared_ptr<ChainLock> ChainLock::create(eng::ParentRef parent, float x, float y, float scale) {
  return assemble(build(), parent.group, x, y, scale);
}

void ChainLock::init(CustomScene& scene) {
  auto item = offer(scene, kRadius);
  item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
  item->shineIntensity = kShineIntensity;
}

bool ChainLock::use(const std::string&, const std::shared_ptr<Character>& user) {
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) return false;
  // The work outlasts this call, so it holds the lock weakly. A lock freed or removed meanwhile is
  // left alone.
  std::weak_ptr<ChainLock> weak = std::static_pointer_cast<ChainLock>(shared_from_this());
  worker->doSth(
      [weak] {
        if (auto lock = weak.lock(); lock && !lock->removed()) lock->moveLever();
      },
      kWorkMs);
  return true;
}

void ChainLock::moveLever() {
  if (leverPulled_) return;
  leverPulled_ = true;
  wajcha->isVisible = false;
  wajcha2->isVisible = true;
  std::weak_ptr<ChainLock> weak = std::static_pointer_cast<ChainLock>(shared_from_this());
  // The delay is already running when leverCallback is called below. If that hook removes the
  // lock, the check in the timer keeps the jaw shut.
  trackedTimers().createTimer(kOpenDelayMs, [weak] {
    if (auto lock = weak.lock(); lock && !lock->removed()) lock->open();
  });
  if (leverCallback) {
    auto callback = leverCallback;  // the hook may replace itself or remove the lock
    callback(*this);
  }
}

void ChainLock::open() {
  // The method is public, so the lock may be opened before its lever moves. The timer's later call
  // then ends here, and openCallback does not run twice.
  if (open_) return;
  open_ = true;
  szczena->isVisible = false;
  szczena2->isVisible = true;
  if (openCallback) {
    auto callback = openCallback;
    callback(*this);
  }
}

}  // namespace tiptoe
