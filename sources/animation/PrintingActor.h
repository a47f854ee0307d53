#pragma once
// A sheet that comes out of a machine (Paper: a printer; TypingMachine: a typewriter). The
// plain update runs only while `printing`: printAnim plays the sheet once from its start and
// the last pose holds; printEnd stops it and shows the animation's first pose, still.
#include <memory>
#include <string>

#include "sources/animation/SkeletalActor.h"

namespace tiptoe::animation {

class PrintingActor : public SkeletalActor {
 public:
  bool printing = false;

  void printAnim();
  void printEnd();

  void update(double seconds) override {
    if (printing) plainUpdate(seconds);
  }

 protected:
  struct Sheet {
    const char* animation;
    bool instantMix;  // the sheet animation starts with no cross-fade
  };
  explicit PrintingActor(Sheet sheet) : sheet_(sheet) {}

 private:
  Sheet sheet_;
};

class Paper : public PrintingActor {
 public:
  static constexpr const char* kSheet = "Drukarka animacja kartki";
  static const ActorFiles kFiles;
  Paper() : PrintingActor({kSheet, true}) {}
  // Starts still (printEnd).
  static std::shared_ptr<Paper> create(eng::ParentRef parent, float x, float y, float scale = 1);
};

class TypingMachine : public PrintingActor {
 public:
  static constexpr const char* kSheet = "Maszyna do pisania animacja kartki";
  static const ActorFiles kFiles;
  TypingMachine() : PrintingActor({kSheet, false}) {}
  // Starts playing (printAnim).
  static std::shared_ptr<TypingMachine> create(eng::ParentRef parent, float x, float y, float scale = 1);
};

}  // namespace tiptoe::animation
