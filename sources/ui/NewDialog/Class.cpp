/*
 * Builds a ready-to-run conversation: the rows are validated first, then the view is built, the
 * buttons and cleanup are wired, and the talk is placed and shown before the caller gets it. The
 * caller sets closeCallback on the returned object afterwards, which works because the first line
 * and the closing both come later.
 */
#include "sources/ui/NewDialog/Class.h"

#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/base/customAudio.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

std::shared_ptr<NewDialog> NewDialog::create(eng::ParentRef parent, float x, float y,
                                             std::shared_ptr<ConversationRows> rows) {
  if (!rows || rows->empty()) throw ConversationRowError("conversation: no rows");
  // Every row is checked before anything is created, so a bad row throws with nothing left on the
  // display.
  for (const auto& row : *rows) ConversationTables::check(row);

  auto d = eng::make<NewDialog>(parent.group);
  d->name = "NewDialog";
  NewDialogView::build(*d);

  // Controller.
  d->rows = std::move(rows);
  d->currentMessage = 1;
  d->lock = kLock;
  d->playSound = [](const eng::AudioHandle& sound) { gameAudio().playSfx(sound); };
  d->implement(d);
  // A raw pointer is enough because the talk owns its buttons; a shared one here would make the
  // talk keep itself alive.
  d->nextBtn->onClick = [raw = d.get()](BaseButton&) { raw->onNextTap(); };
  d->skipBtn->onClick = [raw = d.get()](BaseButton&) { raw->onSkipTap(); };
  // A question left open would answer into a talk that is gone.
  d->addFinalizeListener([](eng::DisplayObject& self) {
    auto& dialog = static_cast<NewDialog&>(self);
    if (dialog.alertBox) {
      auto alert = std::move(dialog.alertBox);
      dialog.alertBox.reset();
      alert->callback = nullptr;
      if (!alert->removed()) alert->removeSelf();
    }
    dialog.pending_.cancel();
  });

  d->x = x;
  d->y = y;
  d->show();
  return d;
}

std::shared_ptr<NewDialog> NewDialog::create(eng::ParentRef parent, float x, float y, ConversationRows rows) {
  return create(parent, x, y, std::make_shared<ConversationRows>(std::move(rows)));
}

}  // namespace tiptoe
