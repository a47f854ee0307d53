/*
 * Fills a bubble with coloured squares one timer step at a time, then announces the end and later
 * closes it. create starts the repeating timer, whose steps call addSquare; the last square leads
 * to finishTyping, which starts the timer for closeNow. A touch takes the same path faster. The
 * flags typed_ and closing_ are set before their events go out, so neither event is sent twice.
 */
#include "sources/ui/dialog.h"

#include "core/Engine.h"
#include "input/Touch.h"
#include "render/Image.h"
#include "render/Shapes.h"

namespace tiptoe {

namespace {

void sendDialogEvent(const std::string& phase, const std::string& bubbleName, const eng::DisplayPtr& target) {
  eng::Event e;
  e.name = "dialog";
  e.phase = phase;
  e.set("dialogName", bubbleName);
  if (target) e.set("target", target);
  eng::runtime().dispatch(e);
}

}  // namespace

std::shared_ptr<TypingBubble> TypingBubble::create(std::vector<std::string> colours) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<TypingBubble> bubble(new TypingBubble());
  eng::stage().adopt(bubble);
  bubble->name = "dialog";
  bubble->alpha = 0.8f;
  auto back = eng::newImage(bubble.get(), kBubble);
  back->xScale = back->yScale = 0.32f;
  bubble->pending_ = std::move(colours);
  std::weak_ptr<TypingBubble> weak = bubble;
  // At least one step, so that an empty list still reaches finishTyping.
  const int steps = std::max<int>(1, static_cast<int>(bubble->pending_.size()));
  bubble->typeTimer_ = eng::timers().performWithDelay(
      bubble, kSquareMs,
      [weak](eng::TimerEvent&) {
        if (auto b = weak.lock()) b->addSquare();
      },
      steps);
  bubble->touch = [weak](eng::TouchEvent& e) {
    auto b = weak.lock();
    return b ? b->onTouch(e) : false;
  };
  bubble->addFinalizeListener([](eng::DisplayObject& obj) {
    auto& b = static_cast<TypingBubble&>(obj);
    b.typeTimer_.cancel();
    b.closeTimer_.cancel();
  });
  return bubble;
}

void TypingBubble::addSquare() {
  if (typed_ || removed()) return;
  if (!pending_.empty()) {
    const std::string colour = pending_.front();
    pending_.erase(pending_.begin());
    const int k = squares();
    // Column is k % 4 and row is k / 4: the sixth square, k = 5, goes to x = -30 + 20 = -10, y =
    // -20 + 20 = 0.
    auto square = eng::newRect(this, -30 + kPitch * static_cast<float>(k % 4), -20 + kPitch * static_cast<float>(k / 4),
                               kSquare, kSquare);
    if (colour == "red") eng::setFillColor(*square, 1, 0, 0);
    else if (colour == "green") eng::setFillColor(*square, 0, 1, 0);
    else if (colour == "blue") eng::setFillColor(*square, 0, 0, 1);
    squares_.push_back(square);
  }
  // Tested in the same step as the last square, so three colours finish on the third step, not on
  // a fourth.
  if (pending_.empty()) finishTyping();
}

void TypingBubble::finishTyping() {
  if (typed_) return;
  typed_ = true;
  typeTimer_.cancel();
  auto self = shared_from_this();
  sendDialogEvent("ended", bubbleName, self);
  std::weak_ptr<TypingBubble> weak = std::static_pointer_cast<TypingBubble>(self);
  closeTimer_ = eng::timers().performWithDelay(self, kCloseMs, [weak](eng::TimerEvent&) {
    if (auto b = weak.lock()) b->closeNow();
  });
}

void TypingBubble::closeNow() {
  if (closing_ || removed()) return;
  closing_ = true;
  closeTimer_.cancel();
  // Keeps the bubble alive should a listener of "closed" drop the last other reference.
  auto keep = shared_from_this();
  sendDialogEvent("closed", bubbleName, nullptr);
  removeSelf();
}

bool TypingBubble::onTouch(eng::TouchEvent& event) {
  if (event.phase != "began") return false;
  if (!typed_) {
    typeTimer_.cancel();
    while (!pending_.empty()) addSquare();
    // The last addSquare has usually finished the typing already, and this call then does nothing;
    // it matters when the list was empty.
    finishTyping();
  } else {
    closeNow();
  }
  return true;
}

}  // namespace tiptoe
