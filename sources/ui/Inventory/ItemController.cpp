// An item's own behaviour: the pop-in and landing, the glide to its slot, and its touches (a
// tap selects or toggles, a drag may end on another item).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "anim/Tween.h"
#include "input/Input.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

namespace L = inventory_layout;

void InventoryItem::implementItem(const std::string& picturePath) {
  touchArea = eng::newRect(this, 0, 0, L::kTouchSize, L::kTouchSize);
  // Not drawn, but still found by touches because of isHitTestable.
  touchArea->isVisible = false;
  touchArea->isHitTestable = true;

  picture = eng::newImage(this, picturePath);
  float w = picture->width(), h = picture->height();
  // The smaller ratio fits both sides: for a fit size of 60, a 120 by 80 picture gets min(0.5,
  // 0.75) = 0.5. A picture without size keeps scale 1, which avoids dividing by zero.
  float fit = (w > 0 && h > 0) ? std::min(L::kFitSize / w, L::kFitSize / h) : 1.0f;
  picture->xScale = picture->yScale = fit;

  // Shown at its popping size from the start.
  float pop = 1 + std::min(disabled, L::kLandAt) / 0.035f + (posID == 0 ? 0.5f : 0.0f);
  xScale = yScale = pop;

  touchHandler = [this](eng::TouchEvent& ev) { return handleTouch(ev); };
  touch = [this](eng::TouchEvent& ev) { return touchHandler ? touchHandler(ev) : false; };

  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  eng::runtime().add(
      "enterFrame",
      [this, weak](eng::Event& e) {
        if (!weak.expired()) frameStep(e.time);
        return false;
      },
      shared_from_this());
}

void InventoryItem::frameStep(double nowMs) {
  if (lastFrameMs_ < 0) {
    lastFrameMs_ = nowMs;
    return;
  }
  float dt = static_cast<float>((nowMs - lastFrameMs_) / 1000.0);
  // Updated even while the item is held, so letting go does not produce one huge step.
  lastFrameMs_ = nowMs;
  if (down || removed()) return;

  float slotScale = posID == 0 ? L::kFirstSlotScale : 1.0f;
  if (disabled > 0) {
    disabled = std::max(0.0f, disabled - dt);
    // The size holds until kLandAt seconds remain, then shrinks evenly. With 0.07 s left, inside
    // that span, the scale is 3, or 3.5 in slot 0.
    float s = 1 + std::min(disabled, L::kLandAt) / 0.035f + (posID == 0 ? 0.5f : 0.0f);
    xScale = yScale = s;
    // The swing follows the time left: 20 degrees at 0.3 s, and upright at 0.
    rotation = 20.0f * std::sin(2 * std::numbers::pi_v<float> * disabled / 1.2f);
  } else {
    xScale = yScale = slotScale;
  }

  if (disabled < L::kLandAt) {
    if (!inserted) {
      auto bar = inventory.lock();
      if (!bar) return;
      auto keep = shared_from_this();
      bar->land(*this);
      // land may refuse an item, which must not glide in the old layer's coordinates.
      if (!inserted) return;
    }
    x += (slotTargetX() - x) * dt * L::kGlideRate;
    y += -y * dt * L::kGlideRate;
  }
}

bool InventoryItem::handleTouch(eng::TouchEvent& ev) {
  auto bar = inventory.lock();
  if (bar) bar->lastActivityTime = ev.time;
  // The touch has already counted as activity, but an item still popping in does not handle it.
  if (disabled > 0) return false;

  if (ev.phase == "began") {
    auto& guard = inventoryTouchGuard();
    if (guard.refuses(ev)) return false;
    guard.store(ev);
    // Focus sends this finger's later events here even when it leaves the item.
    eng::input().setFocus(this, ev.id);
    touchID = ev.id;
    clickable = true;
    if (!down) {
      eng::transition().cancel(this);
      down = true;
      if (bar) bar->lastActivityTime = ev.time;
    }
    return true;
  }
  if (!touchID || *touchID != ev.id) return false;

  if (ev.phase == "moved") {
    float dx = ev.x - ev.xStart, dy = ev.y - ev.yStart;
    // Stays false for the rest of the touch, so dragging back to the start does not turn into a
    // tap.
    if (std::sqrt(dx * dx + dy * dy) > L::kTapSlop) clickable = false;
    if (!clickable && down && parent()) {
      eng::Vec2 p = parent()->contentToLocal({ev.x, ev.y});
      x = p.x;
      y = p.y;
      // Dragged out of the box around the bar: let go, and glide back to the slot.
      if (p.x > L::kDragBox || p.y < -L::kDragBox || p.y > L::kDragBox) down = false;
    }
    return true;
  }

  if (ev.phase == "ended" || ev.phase == "cancelled") {
    eng::input().releaseFocus(this, ev.id);
    touchID.reset();
    bool tap = down && clickable;
    // Does not test down, so an item let go outside the drag box still reports the end of its
    // drag.
    bool drop = !clickable;
    down = false;
    // The hooks may remove this item.
    auto keep = shared_from_this();
    if (tap && onClick) {
      // Runs a copy, so the function stays alive even if the hook replaces onClick.
      auto hook = onClick;
      hook(*this);
    } else if (drop && onMoveEnded) {
      auto hook = onMoveEnded;
      hook(*this, ev);
    }
    return true;
  }
  return false;
}

}  // namespace tiptoe
