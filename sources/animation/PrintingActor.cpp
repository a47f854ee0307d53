/*
 * Plays or resets the one sheet animation of a printing machine; the `printing` flag set here
 * decides whether update() advances it. The two create() functions differ in how they finish:
 * Paper resets and TypingMachine plays.
 */
#include "sources/animation/PrintingActor.h"

#include "skeletal/AnimationState.h"

namespace tiptoe::animation {

void PrintingActor::printAnim() {
  printing = true;
  auto entry = state->setAnimation(0, sheet_.animation, false);
  // Paper asks for this; TypingMachine keeps the entry's own mix time.
  if (sheet_.instantMix) entry->mixDuration = 0;
}

void PrintingActor::printEnd() {
  printing = false;
  auto entry = state->setAnimation(0, sheet_.animation, false);
  if (sheet_.instantMix) entry->mixDuration = 0;
  // With `printing` off, update() does nothing, so the first pose has to be drawn here.
  draw();
  if (sheet_.instantMix) state->update(0.001f);
}

const ActorFiles Paper::kFiles{"Drukarka.atlas", "Drukarka.json", "images/animations/printer/", -207.8125f, 496.875f, 1,
                               kSheet};

std::shared_ptr<Paper> Paper::create(eng::ParentRef parent, float x, float y, float scale) {
  auto paper = std::make_shared<Paper>();
  paper->name = "Paper";
  paper->load(kFiles);
  paper->place(parent, x, y, scale);
  // Comes after load() and place(), because printEnd() already draws the figure.
  paper->printEnd();
  return paper;
}

const ActorFiles TypingMachine::kFiles{"skeleton.atlas", "skeleton.json", "images/animations/typingMachine/",
                                       215.625f, 506.25f, 1, kSheet};

std::shared_ptr<TypingMachine> TypingMachine::create(eng::ParentRef parent, float x, float y, float scale) {
  auto machine = std::make_shared<TypingMachine>();
  machine->name = "TypingMachine";
  machine->load(kFiles);
  machine->place(parent, x, y, scale);
  machine->printAnim();
  return machine;
}

}  // namespace tiptoe::animation
