#pragma once
// What the scene's frame loop, the interactive items and the controls need of a walking
// character: the hero (sources/characters/gnome, class Gnome) or a companion animal.
// A character is the display group of its body; its position is the group's x and y.
#include <string>

#include "core/Display.h"

namespace tiptoe {

struct FrameEvent;
class ConversationHero;
class Thinker;
class Worker;

class Character : public eng::Group {
 public:
  // "gnome", "lizard", "rat", "racoon" or "elephant".
  virtual const std::string& objectName() const = 0;

  // Busy characters are offered no item and do not drive themselves.
  virtual bool busy() const = 0;
  // Standing on a platform: only then can the offered item be used.
  virtual bool onGround() const = 0;
  // Whether the routed keys reach this character.
  virtual bool keysEnabled() const = 0;
  virtual void enableKeyInput() = 0;
  virtual void disableKeyInput() = 0;

  // One frame step; the frame's delta is in seconds.
  virtual void update(const FrameEvent& frame) = 0;

  // A character the scene should not advance this frame (held by a script).
  bool doNotUpdate() const { return doNotUpdate_; }
  void setDoNotUpdate(bool on) { doNotUpdate_ = on; }

  // Puts the character's pictures back on top in its parent group (the hero's figures live
  // beside its body); nothing for characters whose pictures are their own children.
  virtual void insertSkeleton() {}

  // The character's thinking role, when it has one (the hero); items show it what is missing.
  virtual Thinker* thinker() { return nullptr; }
  // The character's working role, when it has one (the hero); devices walk it and set it to work.
  virtual Worker* worker() { return nullptr; }
  // The character's busy pose, when it has one (the hero): held still by a tool it works with
  // until it is freed.
  virtual ConversationHero* busyPose() { return nullptr; }

 private:
  bool doNotUpdate_ = false;
};

}  // namespace tiptoe
