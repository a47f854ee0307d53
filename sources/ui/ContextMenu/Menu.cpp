/*
 * Floats one of five prebuilt action buttons over a target item and turns presses into use() and
 * release() on the offered item. show() picks the button and starts the pop-in, update() keeps the
 * bubble over the target and runs the icon, and hide() puts everything back to the shrunken,
 * transparent start. The target that is followed and the item that is used are separate weak
 * pointers, locked at each use.
 */
#include "sources/ui/ContextMenu/Menu.h"

#include "anim/Tween.h"
#include "config.h"
#include "sources/characters/Base/Character.h"
#include "sources/effects/easing/ui.h"
#include "sources/other/interactive_item.h"
#include "sources/ui/ContextMenu/ContextButton/Button.h"

namespace tiptoe {

std::shared_ptr<ContextMenu> ContextMenu::create(eng::ParentRef parent, float x, float y) {
  auto m = std::make_shared<ContextMenu>();
  m->name = "contextMenu";
  if (parent.group) parent.group->insert(m);
  else eng::stage().adopt(m);
  m->build();
  m->implement(m);
  m->init();
  m->x = x;
  m->y = y;
  return m;
}

void ContextMenu::build() {
  auto self = std::static_pointer_cast<eng::Group>(shared_from_this());
  const std::pair<ActionType, const char*> made[] = {{ActionType::USE, "Use"},
                                                     {ActionType::PUSH, "Push"},
                                                     {ActionType::PICK, "PickUp"},
                                                     {ActionType::CLIMB, "Climb"},
                                                     {ActionType::PREVIEW, "Preview"}};
  for (auto [kind, type] : made) {
    auto b = ContextButton::create(self, 0, 0, type);
    b->isVisible = false;
    // The slot comes from the kind's value, not from its place in the table above, and button()
    // reads it back the same way.
    buttons[static_cast<size_t>(kind) - 1] = b;
  }
  xScale = yScale = kHiddenScale;
  alpha = 0;
}

void ContextMenu::init() {
  ignoreTime = 0;
  for (auto& b : buttons) {
    b->pressCallback = [this] { pressed(); };
    b->releaseCallback = [this] { released(); };
  }
}

// Gives null for a kind outside 1 to 5; show() then matches no button and leaves them all hidden.
std::shared_ptr<ContextButton> ContextMenu::button(ActionType kind) const {
  const int i = static_cast<int>(kind) - 1;
  return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(i)] : nullptr;
}

// The origin of the target's object in content coordinates, or nothing once the item or its object
// is gone.
std::optional<eng::Vec2> ContextMenu::targetPoint() const {
  auto target = targetItem.lock();
  if (!target) return std::nullopt;
  auto obj = target->object();
  if (!obj) return std::nullopt;
  return obj->localToContent({0, 0});
}

void ContextMenu::show(ActionType kind) {
  if (auto p = targetPoint()) {
    auto target = targetItem.lock();
    const float factor = static_cast<float>(config::contentScaleFactor());
    float px = p->x, py = p->y;
    if (target->useOffset) {
      px += target->offsetX;
      py += target->offsetY;
    }
    if (target->menuOffsetY) py += *target->menuOffsetY * factor;
    if (target->menuOffsetX) px += *target->menuOffsetX * factor;
    x = px;
    y = py - kShowRise;
  }
  for (auto& b : buttons) b->isVisible = (b == button(kind));
  // Only the step from hidden to shown starts the tweens, so calling show() every frame does not
  // restart the pop.
  if (!showing) {
    showing = true;
    auto self = shared_from_this();
    auto pop = eng::TweenOptions::over(kPopMs, easing::ui);
    pop.set(eng::TweenProp::xScale, kShownScale).set(eng::TweenProp::yScale, kShownScale);
    eng::transition().to(self, pop);
    auto fade = eng::TweenOptions::over(kFadeMs, eng::easing::inOutQuad);
    fade.set(eng::TweenProp::alpha, 1);
    eng::transition().to(self, fade);
  }
  activeType = kind;
}

void ContextMenu::hide() {
  for (auto& b : buttons) b->isVisible = false;
  showing = false;
  // Cancelled before the values are reset, or a pop still running would grow the bubble again. A
  // held item stays in itemr, so lifting the finger can still release it.
  eng::transition().cancel(this);
  xScale = yScale = kHiddenScale;
  alpha = 0;
  activeType.reset();
}

void ContextMenu::follow() {
  auto target = targetItem.lock();
  if (auto p = targetPoint()) {
    x = p->x + target->menuOffsetX.value_or(0);
    y = p->y + target->menuOffsetY.value_or(0) - kFollowRise;
  } else {
    hide();
  }
}

void ContextMenu::update(double seconds) {
  ignoreTime -= seconds;
  // Runs first because it may hide the bubble; then no button is visible to animate and activeType
  // no longer asks for the push arrow.
  follow();
  auto target = targetItem.lock();
  for (auto& b : buttons)
    if (b->isVisible) b->update(seconds);
  auto hero = user.lock();
  if (hero && !hero->removed() && target && activeType == ActionType::PUSH) {
    if (auto obj = target->object()) button(ActionType::PUSH)->iconGroup->xScale = obj->x < hero->x ? -1.f : 1.f;
  }
}

void ContextMenu::pressed() {
  // A second press within 0.3 s of an accepted one is dropped: after a press at 0 s, one at 0.2 s
  // does nothing and one at 0.4 s counts.
  if (ignoreTime > 0) return;
  if (auto it = item.lock()) {
    // Remembered at press time, so the release goes to this item even if another is on offer by
    // then.
    if (it->hasRelease()) itemr = it;
    it->use();
  }
  ignoreTime = kTapGuardS;
}

void ContextMenu::released() {
  auto held = itemr.lock();
  // Cleared before release() is called, so one press leads to one release at most.
  itemr.reset();
  if (held && held->hasRelease()) held->release();
}

}  // namespace tiptoe
