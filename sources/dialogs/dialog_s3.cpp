/*
 * Steps through the door exchange with a timer and two line counters: knock() resets the counters
 * and opens the door later, and each dialogEnded() call picks the next line or closes the door.
 * init() has to come first, as empty callbacks are skipped silently.
 */
#include "sources/dialogs/dialog_s3.h"

#include <stdexcept>

#include "sources/scenes/SceneClock.h"

namespace tiptoe {

void dialog_s3::init(Callbacks callbacks) {
  if (!callbacks.openDoor) throw std::logic_error("invalid openDoor fuction");
  if (!callbacks.closeDoor) throw std::logic_error("invalid closeDoor fuction");
  if (!callbacks.goInside) throw std::logic_error("invalid goInside fuction");
  if (!callbacks.showGnomeDialog) throw std::logic_error("invalid showGnomeDialog fuction");
  if (!callbacks.showDocDialog) throw std::logic_error("invalid showDocDialog fuction");
  callbacks_ = std::move(callbacks);
}

void dialog_s3::knock() {
  docDialogId = gnomeDialogId = 1;
  dialogActive = false;
  timer_ = clock_.afterIgnoringPause(kKnockMs, [this] { openDoor(); });
}

void dialog_s3::openDoor() {
  if (callbacks_.openDoor) callbacks_.openDoor();
  timer_ = clock_.afterIgnoringPause(kOpenMs, [this] { docDialog(); });
}

void dialog_s3::docDialog() {
  // The callback gets the number before the increment: 1, then 2.
  if (callbacks_.showDocDialog) callbacks_.showDocDialog(docDialogId);
  ++docDialogId;
}

void dialog_s3::action(bool heroHidden) {
  if (heroHidden) {
    if (callbacks_.goInside) callbacks_.goInside();
  } else {
    dialogActive = true;
  }
}

void dialog_s3::dialogEnded() {
  if (!dialogActive) {
    if (callbacks_.closeDoor) callbacks_.closeDoor();
    return;
  }
  // With dialogActive set, successive calls see the ids (doctor, gnome) as (2, 1), (2, 2) and (3,
  // 2), giving showGnomeDialog(1), showDocDialog(2) and closeDoor.
  if (gnomeDialogId == 1) {
    if (callbacks_.showGnomeDialog) callbacks_.showGnomeDialog(1);
    gnomeDialogId = 2;
  } else if (docDialogId > 2) {
    if (callbacks_.closeDoor) callbacks_.closeDoor();
  } else if (gnomeDialogId > 1) {
    docDialog();
  }
}

}  // namespace tiptoe
