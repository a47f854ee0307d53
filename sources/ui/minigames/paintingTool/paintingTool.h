#pragma once
// The painting panel: a raccoon figure built from separate pictures, whose parts the player
// paints black by tapping them (a second tap wipes a part clean). The painting is right when
// the torso, the head and the tail are clean and every other paintable part is painted black.
//
// The confirm button closes the panel, uses up one "black paint" from the inventory (when there
// is one) and reports resultCallback(panel, right). The give-up button closes it, wipes the
// figure and reports nothing. The panel stays on the stage, invisible, and shows again with the
// paint it had (blank after a give-up); the opener removes it when done with it.
//
// The panel holds the hero from show to hide, as every mini-game does, and tells the app the
// same by the app-wide event "paintingTool" with phase "shown" and "hidden".
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/Factories.h"
#include "render/Shapes.h"
#include "sources/ui/BaseButton/Controller.h"
#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SpriteButton;

// One paintable part of the figure.
struct PaintedPart {
  eng::ImagePtr picture;
  bool bad = false;  // must stay unpainted
  bool painted = false;
  std::string color;  // the name of the paint on it, empty when clean
};

// An invisible rectangle that paints its part (or its whole arm) when tapped.
class PaintArea : public eng::Rect, public BaseButton {
 public:
  PaintArea(float w, float h) : eng::Rect(w, h) {}
  int item = 0;
};

class paintingTool : public MiniGame {
 public:
  static constexpr const char* kConfirmPicture = "images/UI/painting/yes.png";
  static constexpr const char* kGiveUpPicture = "images/UI/painting/no.png";
  static constexpr const char* kEvent = "paintingTool";
  static constexpr double kTintMs = 500;
  static constexpr float kButtonScale = 0.32f, kButtonRadius = 30;

  // The panel at the content centre, built and invisible.
  static std::shared_ptr<paintingTool> create();

  eng::GroupPtr contentGroup;
  std::array<PaintedPart, 17> items;  // items[n - 1] is part n of painting::Item
  std::vector<std::shared_ptr<PaintArea>> areas;
  std::shared_ptr<SpriteButton> confirmBtn, giveUpBtn;

  // The paint, set by show.
  std::array<float, 3> color{1, 1, 1};
  std::string colorName;
  std::string paintName;  // the inventory item that confirming uses up

  PaintedPart& part(int item) { return items.at(item - 1); }

  // The confirm button: closes, uses up the paint and reports the verdict.
  void confirm();
  // The give-up button: closes and wipes the figure; no paint used, nothing reported.
  void giveUp();

  bool correctPainting() const;
  void paintElement(PaintedPart& part, std::array<float, 3> rgb, const std::string& paint);
  void clearElement(PaintedPart& part);
  void clearAll();
  // What a tap on the part's area does: paints a clean part, wipes a painted one. Only while
  // the panel is open (the paint exists from the first show on).
  void toggle(int item);
  // A tap on an area: its part, or all three pieces of its arm.
  void tapArea(int item);

 protected:
  void onShowing() override;
  void onHiding() override;

 private:
  void tell(const char* phase);
};

}  // namespace tiptoe
