// Routed keys ("key2") into walking and jumping, taking the keys away and giving them back,
// and the automatic walk scenes lead the hero with.
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/ui/HintDialog/Class.h"

namespace tiptoe {

void Gnome::onKey(const eng::Event& event) {
  if (gone() || !keysEnabled_) return;
  const std::string& key = event.keyName;
  if (event.phase == "down") {
    if (key == "space" || key == "up") {
      if (!onGround_) return;
      jump();
      sendTutEvent("jump");  // also when the jump is refused
    } else if (key == "left" || key == "right") {
      const Direction d = key == "left" ? Direction::Left : Direction::Right;
      if (auto way = arrows_.press(d)) go(*way);
      sendTutEvent(key);
    }
    return;
  }
  if (key == "left" || key == "right") {
    const Direction way = arrows_.release(key == "left" ? Direction::Left : Direction::Right);
    if (way == Direction::None) stop();
    else go(way);
  }
}

void Gnome::disableKeyInput() {
  if (gone() || !keysEnabled_) return;
  stop();
  keysEnabled_ = false;
  arrows_.clear();
}

void Gnome::enableKeyInput() {
  if (gone() || keysEnabled_) return;
  arrows_.clear();
  keysEnabled_ = true;
  // Each on-screen arrow still held sends its key-down again, so the hero walks on at once.
  if (auto* c = eng::Engine::current().findService<Controls>()) c->refresh();
}

void Gnome::goTo(float targetX, std::function<void()> callback) {
  if (gone()) return;
  arrows_.clear();
  automatic_ = true;
  go(x < targetX ? Direction::Right : Direction::Left);
  autoCallback_ = std::move(callback);
  autoTargetX_ = targetX;
}

void Gnome::checkArrival() {
  if (!automatic_) return;
  const bool arrived = (direction_ == Direction::Right && x > autoTargetX_) ||
                       (direction_ == Direction::Left && x < autoTargetX_);
  if (!arrived) return;
  stop();
  automatic_ = false;
  body_.setLinearVelocity(0, body_.linearVelocity().y);
  auto callback = std::move(autoCallback_);
  autoCallback_ = nullptr;
  if (callback) callback();  // may start another walk
}

}  // namespace tiptoe
