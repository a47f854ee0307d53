#pragma once
// The lock-picking panel (the glass case): the inside of a pin-tumbler lock. Five pin stacks
// hang on springs above the cylinder, and a pick sits under one of them. Holding the up button
// pushes the current stack up at 10 units a second (at most 30 above its rest), letting go lets
// it sink back; the next and previous buttons move the pick along (wrapping round) and, on
// the way, lock a stack whose joint is on the shear line or drop one that is not. When every
// stack is on the line, 500 ms later the cylinder slides open, openCallback(panel) runs and the
// panel fades out.
//
// There is no close button and no failure: the backdrop swallows every touch until the lock is
// open, and the pause panel is the way out. The panel is kept, invisible, after it hides; the
// opener removes it. The delay before the cylinder slides is a game-clock timer: it pauses
// with the game and goes with the panel.
#include <array>
#include <memory>

#include "anim/Timers.h"
#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SpriteButton;

namespace picklock {

class PinStack;

// The pick: a group scaled 0.4 holding the pick picture by its tip (the top right corner).
class Pick : public eng::Group {
 public:
  int currentPlug = 1;
  bool isMoving = false;
  // Slides to (x, y) over 300 ms; it follows its stack again once there.
  void goTo(float x, float y);
  // The same, but it stays where it went (the lock is opening).
  void goTo2(float x, float y);

 private:
  void slide(float x, float y, bool staysThere);
};

// The cylinder: slides 20 units left once, and reports when it is there.
class Bolt : public eng::Group {
 public:
  float baseX = 0;
  bool isOpen = false;
};

class Game : public MiniGame {
 public:
  static constexpr const char* kFolder = "images/picklock/";
  static constexpr const char* kUpPicture = "images/new_scene21/zamek/up1.png";
  static constexpr const char* kPrevPicture = "images/new_scene21/zamek/left.png";
  static constexpr const char* kNextPicture = "images/new_scene21/zamek/right.png";

  // The panel at (x, y), inserted into parent when one is given (openers pass none),
  // invisible until show.
  static std::shared_ptr<Game> create(eng::ParentRef parent, float x, float y);

  std::array<std::shared_ptr<PinStack>, 5> plugs;  // stack n at n - 1
  std::shared_ptr<Pick> pick;
  std::shared_ptr<Bolt> bolt;
  eng::ImagePtr boltPicture, leftGear, rightGear, middleGear;
  std::shared_ptr<SpriteButton> upButton, prevButton, nextButton;
  bool isOpen = false;  // the lock is opening: every button is ignored

  PinStack& currentStack() const;
  // Every stack's joint is on the shear line.
  bool canOpen() const;

  // What the buttons do.
  void upPressed();
  void upReleased();
  void turn(int step);  // +1 next, -1 previous

  void update(double seconds) override;

 protected:
  void onShowing() override;

 private:
  void openBolt();
  eng::Timer openTimer_;
};

}  // namespace picklock
}  // namespace tiptoe
