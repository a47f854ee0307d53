#pragma once
// One card of the memory board: a covered side and a picture side (drawn mirrored) in an inner
// group whose horizontal scale is the cosine of the card's turn, so the card seems to turn
// about its vertical axis; the picture side reads correctly once the turn passes a quarter.
// Behind the picture three glows (blue: turned, green: a pair, red: no pair) pulse while shown.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe::memory {

class Tile : public eng::Group, public BaseButton {
 public:
  static constexpr const char* kFolder = "images/new_scene22/game/";
  static constexpr float kScale = 0.31f;
  static constexpr double kTurnRate = 3 * 3.14159265358979323846;  // radians a second

  // A covered card with that id (1 to 8) at (x, y).
  static std::shared_ptr<Tile> create(eng::ParentRef parent, float x, float y, int id);

  eng::GroupPtr view, frontSide, backSide;
  eng::ImagePtr blueBL, greenBL, redBL, picture;

  int id = 0;
  std::string side = "front";  // "front": covered, "back": picture up
  double currentRotation = 0, targetRotation = 0;
  double time = 0;

  // "front" turns the card to covered, anything else to picture up.
  void switchSide(const std::string& to);
  // "blue", "green" or "red" shows that glow alone; anything else none.
  void setBLColor(const std::string& colour);
  // Turns and pulses by the frame time in seconds.
  void update(double dt);
  bool pictureShown() const { return backSide->isVisible; }
};

}  // namespace tiptoe::memory
