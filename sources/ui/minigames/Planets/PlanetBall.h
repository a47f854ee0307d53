#pragma once
// One planet of the planets board: its picture with the button behaviour, dragged by the
// finger. The game decides where it lands (Game::moveEnded); the ball only keeps what it is.
#include <memory>
#include <optional>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe::planets {

class PlanetBall : public eng::Group, public BaseButton {
 public:
  static constexpr float kPressedScale = 0.95f;
  static constexpr double kPressMs = 150;

  eng::ImagePtr picture;
  std::string itemName;  // the inventory item it comes from
  int size = 0;          // 1 to 4
  float baseX = 0, baseY = 0;
  std::optional<int> snap;  // the hole it sits in (index into the holes), if any
  bool taken = false;       // out of the inventory and on the board
  bool fallen = false;      // fell into a too large hole on a wrong submission
};

}  // namespace tiptoe::planets
