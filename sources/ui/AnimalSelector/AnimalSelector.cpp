/*
 * Lays out a row of avatars, follows one touch at a time and turns a completed tap into a record
 * for the showing scene. touchListener() filters the touch phases and hands a finished tap to
 * tapEnded(), which either sends the animal home or looks for the avatar that was hit. The lock
 * decides between the two, so it must match whether an animal is out. Visibility is separate from
 * the lock: showing and hiding leave it alone.
 */
#include "sources/ui/AnimalSelector/AnimalSelector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "anim/Tween.h"
#include "files/Files.h"
#include "input/Input.h"
#include "sources/ui/AnimalSelector/AnimalTarget.h"

namespace tiptoe {

std::shared_ptr<AnimalSelector> AnimalSelector::create(float cellSize, int maxCount) {
  std::shared_ptr<AnimalSelector> selector(new AnimalSelector());
  eng::stage().adopt(selector);
  selector->name = "AnimalSelector";
  selector->cell_ = cellSize;
  selector->maxCount_ = maxCount;
  // The strip lies under the avatars, which run leftwards from the right edge.
  selector->background_ = eng::newImage(selector.get(), kBackground);
  // Centres the strip on the avatar row: with a cell of 40 and 5 places the row spans -200 to 0,
  // so x is -100.
  selector->background_->x = -cellSize * static_cast<float>(maxCount) / 2;
  selector->background_->y = 5;
  selector->background_->xScale = selector->background_->yScale = kBackgroundScale;
  selector->isVisible = false;
  selector->alpha = 0;
  AnimalSelector* raw = selector.get();
  selector->touch = [raw](eng::TouchEvent& e) { return raw->touchListener(e); };
  return selector;
}

// With a cell of 40, avatar 0 sits at x = -20 and avatar 1 at x = -60.
eng::Vec2 AnimalSelector::avatarPlace(int index) const { return {-cell_ * (static_cast<float>(index) + 0.5f), 0}; }

void AnimalSelector::addAnimal(const std::string& animalName) { addAnimal(avatarPicture(animalName), animalName); }

void AnimalSelector::addAnimal(const std::string& picturePath, const std::string& animalName) {
  if (picturePath.empty() || !eng::files().exists(picturePath)) throw std::logic_error(kImageNotFound);
  Avatar avatar;
  avatar.name = animalName;
  avatar.picture = eng::newImage(this, picturePath);
  avatar.picture->name = animalName;
  const float w = avatar.picture->width(), h = avatar.picture->height();
  // The smaller ratio makes the picture fit both ways. A 100 by 50 picture in a cell of 40 gets
  // min(0.32, 0.64) = 0.32 and shows as 32 by 16.
  avatar.firstScale = std::min(kAvatarFit * cell_ / w, kAvatarFit * cell_ / h);
  avatar.picture->xScale = avatar.picture->yScale = avatar.firstScale;
  // The count is taken before the avatar is appended, so it equals the new avatar's index.
  const eng::Vec2 at = avatarPlace(animalCount());
  avatar.picture->x = at.x;
  avatar.picture->y = at.y;
  avatars_.push_back(std::move(avatar));
}

void AnimalSelector::resetAnimals() {
  for (auto& a : avatars_) {
    // A pulse may still be running on the picture, so it is stopped before the picture goes.
    eng::transition().cancel(a.picture.get());
    a.picture->removeSelf();
  }
  avatars_.clear();
}

void AnimalSelector::show() {
  if (isVisible || avatars_.empty()) return;
  isVisible = true;
  alpha = 1;
}

void AnimalSelector::hide() {
  if (!isVisible) return;
  alpha = 0;
  isVisible = false;
}

void AnimalSelector::send(const std::string& animalName) {
  if (AnimalTarget* target = currentAnimalTarget()) {
    AnimalSelectorEvent event;
    event.animalName = animalName;
    target->animalSelector(event);
  }
}

void AnimalSelector::slideOut() {
  if (!locked_) return;
  send("gnome");
  unlock();
}

bool AnimalSelector::touchListener(eng::TouchEvent& event) {
  if (event.phase == "began") {
    // Only accepted starts set the time, so refused ones do not extend the wait: after a start at
    // 0, one at 60 is refused and one at 110 is accepted.
    if (touchTime_ && event.time - *touchTime_ < kDebounceMs) return false;
    touchID_ = event.id;
    touchStart_ = {event.x, event.y};
    touchTime_ = event.time;
    eng::input().setFocus(this, event.id);
    return true;
  }
  // Phases of any other finger are ignored while one touch is followed.
  if (!touchID_ || *touchID_ != event.id) return false;
  if (event.phase == "moved") return true;
  if (event.phase == "ended") {
    eng::input().releaseFocus(this, event.id);
    touchID_.reset();
    tapEnded(event);
    return true;
  }
  // Cancelled: not handled, and the touch is no longer followed.
  eng::input().releaseFocus(this, event.id);
  touchID_.reset();
  return false;
}

void AnimalSelector::tapEnded(const eng::TouchEvent& event) {
  // While locked, no avatar is hit-tested; where the tap landed does not matter.
  if (locked_) {
    slideOut();
    return;
  }
  const float half = cell_ / 2;
  for (auto& avatar : avatars_) {
    // Touches come in content coordinates, so the avatar's centre is converted before measuring.
    const eng::Vec2 centre = localToContent({avatar.picture->x, avatar.picture->y});
    const bool startNear = std::hypot(touchStart_.x - centre.x, touchStart_.y - centre.y) < half;
    const bool endNear = std::hypot(event.x - centre.x, event.y - centre.y) < half;
    if (!startNear || !endNear) continue;
    pulse(avatar);
    const std::string animalName = avatar.name;  // the scene may empty the selector
    send(animalName);
    // Locking comes after sending, so the selector ends up locked even if the scene unlocked it
    // while handling the record.
    lock();
    return;
  }
}

void AnimalSelector::pulse(Avatar& avatar) {
  auto& tweens = eng::transition();
  tweens.cancel(avatar.picture.get());
  // Scales from the stored resting scale, not the current one, so a pulse that interrupts another
  // cannot shrink the avatar for good: 0.32 goes to 0.256 and back. The number is copied into the
  // callback because the avatar entry may be gone by then.
  const float first = avatar.firstScale;
  eng::TweenOptions in = eng::TweenOptions::over(kPulseMs, eng::easing::inOutQuad);
  in.set(eng::TweenProp::xScale, first * kPulseScale).set(eng::TweenProp::yScale, first * kPulseScale);
  in.onComplete = [first](const eng::DisplayPtr& picture) {
    eng::TweenOptions out = eng::TweenOptions::over(kPulseMs, eng::easing::inOutQuad);
    out.set(eng::TweenProp::xScale, first).set(eng::TweenProp::yScale, first);
    eng::transition().to(picture, out);
  };
  tweens.to(avatar.picture, in);
}

}  // namespace tiptoe
