#pragma once
// The older typing bubble (module "dialog"): the bubble picture filling itself with one
// coloured square every 150 ms, rows of four. When the last square is in it sends the app-wide
// event "dialog" with phase "ended" (dialogName, and the bubble as "target"), and 1000 ms later
// "closed" and removes itself. A touch that begins on it completes the typing at once, or,
// once typed, closes it at once. Its timers are plain engine timers: they run on during a pause
// and are not flushed with the game's; removing the bubble cancels them.
//
// The colour entries "red", "green" and "blue" paint their square in that colour; any other
// entry leaves the square in the default fill. The bubble keeps its own copy of the list.
#include <memory>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "core/Display.h"
#include "render/Factories.h"

namespace tiptoe {

class TypingBubble final : public eng::Group {
 public:
  static constexpr double kSquareMs = 150;
  static constexpr double kCloseMs = 1000;
  static constexpr float kSquare = 15, kPitch = 20;
  static constexpr const char* kBubble = "images/dymel.png";

  // The bubble without a parent; the caller sets `bubbleName`, places it and listens to "dialog".
  // An empty list types nothing and ends at the first step.
  static std::shared_ptr<TypingBubble> create(std::vector<std::string> colours);

  std::string bubbleName;  // names the bubble in its events

  int squares() const { return static_cast<int>(squares_.size()); }
  const std::vector<eng::RectPtr>& squareShapes() const { return squares_; }
  bool typed() const { return typed_; }

 private:
  TypingBubble() = default;
  void addSquare();
  void finishTyping();
  void closeNow();
  bool onTouch(eng::TouchEvent& event);

  std::vector<std::string> pending_;
  std::vector<eng::RectPtr> squares_;
  bool typed_ = false, closing_ = false;
  eng::Timer typeTimer_, closeTimer_;
};

}  // namespace tiptoe
