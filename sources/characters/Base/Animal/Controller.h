#pragma once
// The walking behaviour for an animal that updates itself through the update mixin (the
// elephant): the shared behaviour of sources/characters/animal.h, skipped by the scene's frame
// loop (doNotUpdate), advanced by the mixin with its seconds and frozen by the app-wide pause.
#include "sources/base/UpdateController.h"
#include "sources/characters/animal.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

class AnimalController : public Animal, public UpdateController {
 public:
  // The mixin's frame: one movement step, then the pictures.
  void update(double seconds) override {
    FrameEvent frame;
    frame.delta = seconds;
    frame.time = eng::Engine::current().now();
    Animal::update(frame);
  }
  using Animal::update;

 protected:
  // Attaches the mixin and the behaviour; with `noKeys` the animal does not take the keys now.
  void implementAnimal(bool noKeys) {
    setDoNotUpdate(true);
    implement(shared_from_this());
    attach(Updating::ByScene, !noKeys);
  }
};

}  // namespace tiptoe
