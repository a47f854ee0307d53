#pragma once
// The level menu (scene "sources/scenes/menu2"): fifteen level tiles with the stored stars, the
// back arrow to the main menu, and the start of a level with a fresh run. A tile is open when
// its level is offered in this edition and it is the first or the level before it is finished.
// The menu removes every hidden scene when shown and itself when hidden.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "render/Factories.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {
class LevelWidget;
class SpriteButton;
class ButtonContainer;
class GameManager;
}  // namespace tiptoe

namespace tiptoe::scenes {

struct TileState {
  int id = 0;
  int stars = 0;
  bool finished = false;
  bool locked = true;
  bool available = false;
};

class menu2 : public CustomScene {
 public:
  static constexpr int kTiles = 15;
  // The scene each tile opens, by tile number - 1.
  static const std::array<const char*, kTiles>& levelScenes();
  static const std::array<bool, kTiles>& levelAvailable();
  // The shown state of every tile from the progress records.
  static std::vector<TileState> tileStates(const GameManager& progress);
  // Starts tile n's level: a new story run, a new rating context, then its first scene. False
  // (and the menu stays) when that scene is not in the game.
  static bool startLevel(int n);

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;

  eng::ImagePtr bg1, bg2;
  std::vector<std::shared_ptr<LevelWidget>> tiles;
  std::shared_ptr<SpriteButton> backArrow;
  std::shared_ptr<ButtonContainer> buttons;
  bool toMenu = false;
};

}  // namespace tiptoe::scenes
