#pragma once
// The conversation screen: a dimmed layer over the whole screen on which the lines of a
// scripted talk appear one under the other, each a frame tinted in the speaker's colour with
// the speaker's portrait on the speaker's side. A next button brings in each further line (at
// most four stand on screen; the oldest is pushed out), a skip button ends the talk after a
// yes-or-no question.
//
// Every row's action runs exactly once in a talk that ends by the next button or by skip:
// when its line leaves the screen, or, for rows not yet shown, when skip is confirmed (those
// first, in row order, then the lines on screen, oldest first). Removing the conversation
// outright (a scene being destroyed) runs no action and no closeCallback.
//
//   auto talk = NewDialog::create(nullptr, cx, cy, rows);   // shows itself at once
//   talk->closeCallback = [] { ... };                      // after the fade-out
#include <functional>
#include <memory>
#include <string>

#include "anim/Timers.h"
#include "audio/Audio.h"
#include "render/Factories.h"
#include "sources/base/UpdateController.h"
#include "sources/ui/NewDialog/Row.h"

namespace tiptoe {

class AlertBox;
class SpriteButton;

// One line on screen: frame, text and portrait, scaled as a whole by 8/27.
class DialogLine : public eng::Group {
 public:
  eng::ImagePtr frame, portrait;
  eng::TextPtr text;
  std::function<void()> callback;  // the row's action
  bool hidden = false;             // set when it starts hiding
  bool actionRun = false;

  // Fades in from alpha 0 over 150 ms.
  void show();
  // Runs the action (once), fades out over 100 ms, then calls `done` and leaves its group.
  // A line already hiding keeps fading; `done` is then called when that fade ends.
  void hide(std::function<void()> done = {});
  // Runs the action if it has not run yet.
  void runAction();

 private:
  std::vector<std::function<void()>> done_;
};
using DialogLinePtr = std::shared_ptr<DialogLine>;

class NewDialog : public eng::Group, public UpdateController {
 public:
  static constexpr const char* kNextPicture = "images/UI/WDialog/dalej.png";
  static constexpr const char* kSkipPicture = "images/UI/WDialog/przewin.png";
  static constexpr const char* kFramePicture = "images/UI/WDialog/ramka.png";
  static constexpr const char* kFont = "images/UI/WDialog/font/constani.ttf";
  static constexpr float kButtonScale = 0.25f;
  static constexpr float kLineScale = 8.0f / 27.0f;
  static constexpr float kEntryY = 160;
  static constexpr int kMaxLines = 4;
  static constexpr double kLock = 0.25;  // seconds between accepted next taps

  // The rows are held, not copied: the talk reads them by index as it goes. Throws
  // ConversationRowError for an empty list or a row whose keys the tables lack.
  static std::shared_ptr<NewDialog> create(eng::ParentRef parent, float x, float y,
                                           std::shared_ptr<ConversationRows> rows);
  static std::shared_ptr<NewDialog> create(eng::ParentRef parent, float x, float y, ConversationRows rows);

  // Parts (View).
  eng::GroupPtr mainView;
  eng::RectPtr backdrop;
  eng::GroupPtr messageGroup;  // lines on screen, oldest first (fading ones included)
  std::shared_ptr<SpriteButton> nextBtn, skipBtn;

  // State (Controller).
  std::shared_ptr<ConversationRows> rows;
  int currentMessage = 1;  // 1-based: the last row whose line was asked for
  double lock = kLock;     // a next tap is accepted only while this is below zero
  bool hidden = false;     // closing
  std::shared_ptr<AlertBox> alertBox;
  std::function<void()> closeCallback;
  // How the two button sounds are played; tests replace it.
  std::function<void(const eng::AudioHandle&)> playSound;

  void show();
  void hide();
  void update(double dt) override;
  void nextMessage();

  DialogLinePtr addMessage(const std::string& side, const std::string& speaker, const std::string& portrait,
                           const std::string& text, std::function<void()> action);
  DialogLinePtr addMessageObj(const ConversationRow& row);
  DialogLinePtr createPrefab(const ConversationRow& row) const;
  DialogLinePtr addMessagePrefab(const DialogLinePtr& line);

  // The button handlers.
  void onNextTap();
  void onSkipTap();
  void skipConfirmed();

  // The lines in messageGroup, oldest first.
  std::vector<DialogLinePtr> lines() const;
  // The row whose line waits on a timer to be added, 0 when none.
  int pendingRow() const { return pendingRow_; }

 private:
  void addRowLater(int row, double delayMs);
  void cancelPending();
  void hideAllLines();

  eng::Timer pending_;
  int pendingRow_ = 0;
};

namespace NewDialogView {
// Backdrop, empty message group and both buttons; mainView at alpha 0.
void build(NewDialog& dialog);
// A line for the side ("left", else right), not yet inserted anywhere.
DialogLinePtr createMessageWidget(const std::string& side, const std::string& speaker, const std::string& portrait,
                                  const std::string& text);
DialogLinePtr createLeftMSW(const std::string& speaker, const std::string& portrait, const std::string& text);
DialogLinePtr createRightMSW(const std::string& speaker, const std::string& portrait, const std::string& text);
}  // namespace NewDialogView

}  // namespace tiptoe
