#pragma once
// The door-conversation sequencer of the professor's house (sources/dialogs/dialog_s3): a small
// state machine for a knock-and-talk exchange at a door. Knock, the door opens 2 s later and
// the doctor's first line follows 0.8 s after; a hero who has acted by then gets the hero's
// line, the doctor's second line and then the door closing, one per ended line; otherwise the
// door closes after the doctor's first line.
//
// One sequencer belongs to one scene, which gives it its clock: the delays are plain timers
// (no pause reaches them) that still go when the scene goes, so no step of the exchange runs
// into a removed scene.
//
//   dialog_s3 door{scene.clock()};
//   door.init({open, close, goInside, showDoc, showGnome});  // throws on a missing callback
#include <functional>
#include <memory>

#include "anim/Timers.h"

namespace tiptoe {

class Character;
class SceneClock;

class dialog_s3 {
 public:
  static constexpr double kKnockMs = 2000, kOpenMs = 800;

  struct Callbacks {
    std::function<void()> openDoor, closeDoor, goInside;
    std::function<void(int)> showDocDialog, showGnomeDialog;  // with the line counter
  };

  explicit dialog_s3(SceneClock& clock) : clock_(clock) {}

  // Stores the callbacks; a missing one is a programming error (std::logic_error "invalid
  // <name> fuction", checked openDoor, closeDoor, goInside, showGnomeDialog, showDocDialog).
  void init(Callbacks callbacks);
  void knock();
  void openDoor();
  void docDialog();
  // The hero acts at the door: inside when he is hidden, else the exchange goes on.
  void action(bool heroHidden);
  void dialogEnded();

  int docDialogId = 1, gnomeDialogId = 1;
  bool dialogActive = false;
  const eng::Timer& timer() const { return timer_; }

 private:
  SceneClock& clock_;
  Callbacks callbacks_;
  eng::Timer timer_;
};

}  // namespace tiptoe
