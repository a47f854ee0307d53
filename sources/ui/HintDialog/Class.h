#pragma once
// The hint bar: the parrot's tutorial strip at the bottom edge of the screen. A scene hands it a
// tutorial (a list of steps); the bar slides up with the first step's hint line and waits until
// every action the step lists has been reported once, through the app-wide "TutEvent" with
// `eType`, after the step appeared; then it slides down and comes back with the next step.
// After the last step it stays down.
//
// There is one bar per run, above the scenes: getInstance() makes it on first use.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/Factories.h"

namespace tiptoe {

class HintMessage;

struct TutorialStep {
  std::optional<std::string> key;   // translation key; wins over text
  std::string text;                 // the hint itself, used without a key
  std::vector<std::string> events;  // eType names that complete it; none: it waits for ever
};
using Tutorial = std::vector<TutorialStep>;

class HintDialog : public eng::Group {
 public:
  static constexpr const char* kBarPicture = "images/UI/WDialog/parot_dialog.png";

  // The single bar, made on the first call at the content centre on the screen's bottom edge,
  // scale 0.25, without a parent group.
  static std::shared_ptr<HintDialog> getInstance();
  // The bar made so far, or null.
  static std::shared_ptr<HintDialog> instance();
  // Builds a bar (hidden, below baseY). getInstance() is the way in; this is for the one bar.
  static std::shared_ptr<HintDialog> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr bar;
  float baseY = 0;
  bool hidden = true;
  std::optional<Tutorial> tutorial;
  int currentMessage = 1;  // 1-based index of the step to show next
  std::shared_ptr<HintMessage> message;

  // Replaces any running tutorial and starts at step 1.
  void showTutorial(Tutorial steps);
  // Hides the bar at once and drops the tutorial.
  void clear();

  void show(bool instant = false);
  void hide(bool instant = false, std::function<void()> done = {});
  void nextMessage();
  void showMessage(const TutorialStep& step);

  // Where the bar sits when it is down: just below the screen's bottom edge.
  float downY() const;

 private:
  void removeMessage();
  // Grows with every showTutorial and clear, so a slide that finishes late knows it is stale.
  unsigned generation_ = 0;
};

// Reports a player action to the tutorial ("TutEvent" with `eType`).
void sendTutEvent(const std::string& eType);

}  // namespace tiptoe
