#pragma once
// One tile of the sliding puzzle: its square of the picture, a shading overlay and a frame.
// It knows its present cell and its home cell. A tap slides the line between it and the gap
// one cell toward the gap (when it shares a row or column with the gap); a swipe slides from
// it in the swipe's direction. Pressed, it shrinks a little.
#include <memory>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "sources/ui/TouchController/Controller.h"

namespace tiptoe {

class SlideGame;

class SlideTile : public eng::Group, public TouchController {
 public:
  // The tile whose home is (column, row), with its part of `picture`, in the game's view.
  static std::shared_ptr<SlideTile> create(SlideGame& game, const std::string& picture, int column, int row);

  int posX = 0, posY = 0;          // present column and row
  int correctX = 0, correctY = 0;  // home column and row
  bool moved = false;              // a swipe of the present touch has moved it
  std::weak_ptr<SlideGame> game;
  eng::MeshPtr picturePart;
  eng::ImagePtr shading, frame;

  bool correct() const { return posX == correctX && posY == correctY; }
  // Stops taking touches.
  void disableTouches() { touch = nullptr; }
  // Slides its place to (x, y) over `ms`; a slide still running is replaced.
  void slideTo(float x, float y, double ms);

 private:
  void pressed();
  void swiped(float x, float y);
  void ended(eng::TouchEvent& ev);
  void scaleTo(float scale);
  eng::Tween press_, slide_;
};

}  // namespace tiptoe
