#pragma once
// The planet panel on the wall: a chart of the planets that shows the planets game its scene
// hands it. It can be used any number of times; each use shows the same game as it was left,
// with the planets the hero has picked up since added to its tray. The game is the scene's:
// it is not removed with the panel.
//
//   auto game = planets::Game::create(nullptr, cx, cy);
//   auto panel = PlanetPanel::create(layer, x, y);
//   panel->game = game;            // before the panel is added
//   scene.addObject(panel);
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

namespace planets {
class Game;
}

class PlanetPanel : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene21/plan.png";
  static constexpr float kScale = 0.32f;
  static constexpr float kRadius = 50;

  // The panel at (x, y), inserted into parent when one is given.
  static std::shared_ptr<PlanetPanel> create(eng::ParentRef parent, float x, float y);

  void init(CustomScene& scene) override;
  // Shows the game; never used up.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr picture;
  std::shared_ptr<planets::Game> game;
};

}  // namespace tiptoe
