#pragma once
// The professor overlay of the caught sequence: a black curtain falls, the professor walks in
// from the right and a skip button pops in at the right edge. It has no show or hide: it all
// starts when it is built, and it goes when its scene is removed. It is no stack panel, sends
// no pause events, and its curtain does not swallow touches.
//
// Drawing order, bottom to top: curtain, professor, skip group. The skip button has no click
// until the caller sets skipButton->onClick; until then a tap only plays the press look.
#include <memory>

#include "render/Factories.h"

namespace tiptoe {

class Profesor;
class SpriteButton;

class ProfEnter : public eng::Group {
 public:
  static constexpr const char* kSkipPicture = "images/skip.png";
  static constexpr float kProfesorStartX = 450, kProfesorStartY = 150, kProfesorEndX = 50;
  static constexpr float kProfesorScale = 0.25f;
  static constexpr float kCurtainAlpha = 0.9f;
  static constexpr float kSkipInset = 25;

  // Builds the overlay at (x, y) in parent and starts it.
  static std::shared_ptr<ProfEnter> create(eng::ParentRef parent, float x, float y);

  eng::RectPtr black;                 // the curtain
  std::shared_ptr<Profesor> profesor;  // null when the figure's files could not be read
  eng::GroupPtr skipGroup;
  std::shared_ptr<SpriteButton> skipButton;

 private:
  void buildView();
  void startController();
  std::vector<uint64_t> listeners_;
};

}  // namespace tiptoe
