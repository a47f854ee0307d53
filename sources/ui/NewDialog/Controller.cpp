// The conversation's behaviour: opening, the per-frame layout, next and skip taps, closing.
#include <algorithm>
#include <cmath>

#include "anim/Tween.h"
#include "core/ErrorBoundary.h"
#include "core/Log.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/const/Const.h"
#include "sources/characters/Base/Character.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/NewDialog/Hero.h"

namespace tiptoe {

namespace {

constexpr double kFadeMs = 200;
constexpr double kFirstLineMs = 250;
constexpr double kAfterFullMs = 100;
constexpr double kLineInMs = 150, kLineOutMs = 100;
// Seconds, counted down by update. Ten far outlasts the 200 ms fade-out, so next taps stay refused
// while the talk closes.
constexpr double kClosingLock = 10;

// The two button sounds: the shared sound table's when the constant tables are loaded, else
// our own copies.
struct DialogSounds {
  explicit DialogSounds(eng::Engine&) {
    if (AppDelegate* app = findAppDelegate(); app && app->hasModule("Constants")) {
      const auto& music = app->getModule<Const>("Constants").Music;
      next = music.CoinBamboo;
      skip = music.CoinBrass;
    }
    // Each sound falls back on its own, so a table that holds just one of the two still supplies
    // that one.
    if (!next) next = gameAudio().loadSfx("sounds/CoinBamboo.wav");
    if (!skip) skip = gameAudio().loadSfx("sounds/CoinBrass.wav");
  }
  eng::AudioHandle next, skip;
};
DialogSounds& sounds() { return eng::Engine::current().service<DialogSounds>(); }

// An empty function is skipped, so rows without an action and lines without a callback need no
// test at the call sites.
void runGuarded(const std::function<void()>& fn) {
  if (fn) eng::errorBoundary().run("conversation action", fn);
}

// The hero stops walking and ends in his side view, not busy.
void settleHero() {
  auto* shared = eng::Engine::current().findService<SharedData>();
  if (!shared || !shared->gnome) return;
  ConversationHero* hero = shared->gnome.get();
  hero->stop();
  hero->doSthFE(true);
  hero->stopDoinSth();
}

std::string lineText(const std::string& key) {
  auto& t = translator();
  if (t.hasTranslation(key)) return t.getTranslation(key);
  // Shown as its key, so the line (and the action it carries) still comes.
  eng::log("conversation: no text for \"" + key + "\"");
  return key;
}

}  // namespace

// --- a line ---

void DialogLine::show() {
  alpha = 0;
  eng::transition().to(shared_from_this(),
                       eng::TweenOptions::over(kLineInMs, eng::easing::outQuad).set(eng::TweenProp::alpha, 1));
}

void DialogLine::runAction() {
  if (actionRun) return;
  // Set before the call, so an action that leads back to hide() on this line cannot run a second
  // time.
  actionRun = true;
  runGuarded(callback);
}

void DialogLine::hide(std::function<void()> done) {
  if (done) done_.push_back(std::move(done));
  if (hidden) return;
  hidden = true;
  // The action may remove the conversation; keep this line alive through it.
  auto keep = shared_from_this();
  runAction();
  // The action took this line off the display, so no fade starts and the functions waiting in
  // done_ are not called.
  if (removed()) return;
  // A line hidden within its first 150 ms is still fading in; without this, two tweens would pull
  // alpha in opposite directions.
  eng::transition().cancel(this);
  auto o = eng::TweenOptions::over(kLineOutMs, eng::easing::inQuad).set(eng::TweenProp::alpha, 0);
  o.onComplete = [](const eng::DisplayPtr& target) {
    auto& line = static_cast<DialogLine&>(*target);
    // Moved into a local list first, so a callback that calls hide() again cannot change the list
    // being walked. The line is still in its group while they run and leaves just after.
    auto callbacks = std::move(line.done_);
    line.done_.clear();
    for (auto& cb : callbacks) runGuarded(cb);
    if (!line.removed()) line.removeSelf();
  };
  eng::transition().to(keep, o);
}

// --- the conversation ---

void NewDialog::show() {
  auto o = eng::TweenOptions::over(kFadeMs, eng::easing::inOutQuad).set(eng::TweenProp::alpha, 1);
  o.onComplete = [](const eng::DisplayPtr&) { settleHero(); };
  eng::transition().to(mainView, o);
  // The first line is due at 250 ms, shortly after the 200 ms fade-in of the view.
  addRowLater(1, kFirstLineMs);
}

void NewDialog::hide() {
  if (hidden || removed()) return;
  lock = kClosingLock;
  // A line still on its way would appear in a closing talk.
  cancelPending();
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  auto o = eng::TweenOptions::over(kFadeMs, eng::easing::inQuad).set(eng::TweenProp::alpha, 0);
  o.onComplete = [weak](const eng::DisplayPtr&) {
    auto self = std::static_pointer_cast<NewDialog>(weak.lock());
    if (!self || self->removed()) return;
    if (self->closeCallback) {
      // A copy is called, so the running function survives if it replaces closeCallback or removes
      // the talk.
      auto cb = self->closeCallback;
      runGuarded(cb);
    }
    if (!self->removed()) self->removeSelf();
  };
  // Closing may begin during the fade-in; its tween is dropped so that it cannot raise alpha again
  // or settle the hero afterwards.
  eng::transition().cancel(mainView);
  eng::transition().to(mainView, o);
  hidden = true;
}

std::vector<DialogLinePtr> NewDialog::lines() const {
  std::vector<DialogLinePtr> out;
  for (const auto& c : messageGroup->children()) out.push_back(std::static_pointer_cast<DialogLine>(c));
  return out;
}

void NewDialog::update(double dt) {
  auto all = lines();
  const int n = static_cast<int>(all.size());
  // Counts fading lines too. With five lines in the group the excess is 1, so the oldest is told
  // to hide; with four or fewer none is.
  const int excess = std::max(0, n - kMaxLines);
  for (int i = 1; i <= n; ++i) {
    auto& line = all[static_cast<size_t>(i - 1)];
    if (line->removed()) continue;
    if (i <= excess && !line->hidden) line->hide();
    if (removed()) return;  // an action closed the talk outright
    const float slot = -170.0f + 65.0f * static_cast<float>(i);
    const double step = (slot - line->y) * 8 * dt;
    // The step is 8 * dt of the remaining distance, about 13% at 60 frames a second. From dt =
    // 0.125 on it would reach or pass the slot, so a slow frame lands exactly on it instead of
    // overshooting.
    if (std::abs(step) >= std::abs(slot - line->y)) line->y = slot;
    else line->y += static_cast<float>(step);
  }
  lock -= dt;
}

DialogLinePtr NewDialog::createPrefab(const ConversationRow& row) const {
  // Checked here as well as in create, because addMessageObj and createPrefab also take rows that
  // never went through create.
  ConversationTables::check(row);
  auto line = NewDialogView::createMessageWidget(row.side, row.speaker, row.portrait, lineText(row.key));
  line->callback = row.action;
  return line;
}

DialogLinePtr NewDialog::addMessagePrefab(const DialogLinePtr& line) {
  if (!line || removed()) return line;
  messageGroup->insert(line);
  // Lines start below the fourth slot (160 against 90), and update then pulls them up into place.
  line->y = kEntryY;
  line->isVisible = true;
  line->show();
  return line;
}

DialogLinePtr NewDialog::addMessage(const std::string& side, const std::string& speaker, const std::string& portrait,
                                    const std::string& text, std::function<void()> action) {
  auto line = NewDialogView::createMessageWidget(side, speaker, portrait, text);
  line->callback = std::move(action);
  return addMessagePrefab(line);
}

DialogLinePtr NewDialog::addMessageObj(const ConversationRow& row) { return addMessagePrefab(createPrefab(row)); }

void NewDialog::addRowLater(int row, double delayMs) {
  // Just one row can be waiting at a time; asking for another drops the earlier timer.
  cancelPending();
  pendingRow_ = row;
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  pending_ = trackedTimers().createTimer(delayMs, [weak, row] {
    auto self = std::static_pointer_cast<NewDialog>(weak.lock());
    // The row number is compared so that a timer firing after its row was cancelled or replaced
    // adds nothing.
    if (!self || self->removed() || self->pendingRow_ != row) return;
    self->pendingRow_ = 0;
    self->pending_ = {};
    if (self->hidden || row < 1 || row > static_cast<int>(self->rows->size())) return;
    self->addMessageObj((*self->rows)[static_cast<size_t>(row - 1)]);
  });
}

void NewDialog::cancelPending() {
  if (pending_.valid()) {
    trackedTimers().destroyTimer(pending_);
    pending_.cancel();
  }
  pending_ = {};
  pendingRow_ = 0;
}

void NewDialog::nextMessage() {
  lock = kLock;
  // Needs a row after the current one, which onNextTap tests beforehand; the index below is not
  // checked. From 1 this goes to 2, which is element 1 of the list.
  ++currentMessage;
  auto all = lines();
  const int n = static_cast<int>(all.size());
  if (n < kMaxLines) {
    addMessageObj((*rows)[static_cast<size_t>(currentMessage - 1)]);
    return;
  }
  // The screen is full: the oldest goes first and the new line comes once it is gone.
  const int row = currentMessage;
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  pendingRow_ = row;  // reserved now, so a skip meanwhile counts it as unshown
  all.front()->hide([weak, row] {
    auto self = std::static_pointer_cast<NewDialog>(weak.lock());
    if (!self || self->removed() || self->hidden || self->pendingRow_ != row) return;
    // The fade-out (100 ms) and this wait (100 ms) add up to 200 ms, less than the 250 ms lock set
    // at the top.
    self->addRowLater(row, kAfterFullMs);
  });
  for (int i = 2; i <= n - 3; ++i) all[static_cast<size_t>(i - 1)]->hide();
}

void NewDialog::onNextTap() {
  if (alertBox) return;
  // Exactly zero still refuses. The lock starts at 0.25 and falls by dt each frame, so the first
  // tap also has to wait.
  if (lock >= 0) return;
  if (playSound) playSound(sounds().next);
  if (currentMessage < static_cast<int>(rows->size())) {
    nextMessage();
    return;
  }
  // Lines go first because hiding them runs their actions. If one of those removes the talk,
  // hide() sees it and returns at once.
  hideAllLines();
  hide();
}

void NewDialog::hideAllLines() {
  // A line still on its way counts as unshown; its action runs before those on screen.
  if (pendingRow_ > 0) {
    const int row = pendingRow_;
    // Cancelled before its action runs, so the timer cannot add a line for a row that is already
    // dealt with.
    cancelPending();
    if (row <= static_cast<int>(rows->size())) runGuarded((*rows)[static_cast<size_t>(row - 1)].action);
    if (removed()) return;
  }
  // lines() returns its own list of shared pointers, so actions that change messageGroup do not
  // disturb this loop.
  for (auto& line : lines()) {
    line->hide();
    if (removed()) return;
  }
}

void NewDialog::onSkipTap() {
  if (hidden || alertBox) return;
  auto& t = translator();
  const std::string question = t.hasTranslation("skip_alert") ? t.getTranslation("skip_alert") : "skip_alert";
  alertBox = AlertBox::create(nullptr, x, y, question);
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  alertBox->callback = [weak](AlertBox&, bool ok) {
    auto self = std::static_pointer_cast<NewDialog>(weak.lock());
    if (!self || self->removed()) return;
    // Cleared for either answer. After a no, this is what lets next and skip taps through again.
    self->alertBox.reset();
    if (ok) self->skipConfirmed();
  };
  alertBox->show({});
}

void NewDialog::skipConfirmed() {
  if (hidden) return;
  if (playSound) playSound(sounds().skip);
  // An action may release the last outside reference to the talk, and removed() is still asked
  // after each one.
  auto keep = shared_from_this();
  // The rows whose lines never appeared, in row order (a line on its way among them).
  const int last = static_cast<int>(rows->size());
  int first = currentMessage + 1;
  if (pendingRow_ > 0) {
    // A waiting row is already counted in currentMessage. With row 5 of 6 waiting, currentMessage
    // is 5 and first would be 6; the minimum brings it back to 5, so rows 5 and 6 both run.
    first = std::min(first, pendingRow_);
    // Also keeps hideAllLines from finding the row still waiting and running its action a second
    // time.
    cancelPending();
  }
  for (int r = first; r <= last; ++r) {
    runGuarded((*rows)[static_cast<size_t>(r - 1)].action);
    if (removed()) return;
  }
  hideAllLines();
  if (!removed()) hide();
}

}  // namespace tiptoe
