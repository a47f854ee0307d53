#pragma once
// What the caught sequence needs of the hero (sources/characters/gnome implements it): bring
// it to rest whatever it was doing, take its keys away, put it in the caught pose with a body
// that no longer moves, and let it be carried into the professor overlay with its views.
//
// The sequence holds the hero weakly and touches it only while it is on display.
#include <memory>

#include "core/Display.h"

namespace tiptoe {

class CatchableHero {
 public:
  virtual ~CatchableHero() = default;

  // The hero's own display group: the one moved into the overlay and removed at the restart.
  virtual eng::DisplayPtr heroDisplay() = 0;

  virtual bool climbing() const = 0;
  virtual bool pushing() const = 0;
  virtual bool gripping() const = 0;
  // Ends a climb with that velocity (content units per second).
  virtual void endClimb(float vx, float vy) = 0;
  virtual void cancelPush() = 0;
  virtual void endGrip() = 0;
  virtual void stop() = 0;
  // The busy flag, set directly: a busy hero takes no action and is offered no item.
  virtual void setBusy(bool busy) = 0;
  virtual void disableKeyInput() = 0;
  // The caught pose: the side view plays "scared" once, facing right, and a running busy
  // action never ends by itself.
  virtual void enableGotcha() = 0;
  // The physics body becomes static where it is.
  virtual void makeBodyStatic() = 0;
  // Brings the hero's view groups into its current parent, on top.
  virtual void insertSkeleton() = 0;
  // The group of the main (side) view's skeleton.
  virtual eng::DisplayPtr skeletonGroup() = 0;
};

}  // namespace tiptoe
