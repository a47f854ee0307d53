#pragma once
// The memory board: sixteen covered cards, eight pairs of pictures. The player turns two cards
// at a time: a pair stays picture up (green), two different pictures glow red and turn back
// after a moment, and no card turns meanwhile. When all eight pairs are found the panel closes
// by itself and reports the id of the last pair found through hideCallback, after its fade-out;
// the close button closes it at once and reports the same way (no id before the first pair).
//
// Its backdrop takes no touches. The panel removes itself after its fade-out: the opener makes
// a new one at each use. Its delays are the game's tracked timers: they stop behind the pause
// panel and go with the panel.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "anim/Timers.h"
#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SpriteButton;

namespace memory {

class Tile;

class Memory : public MiniGame {
 public:
  static constexpr const char* kBoard = "images/new_scene22/game/memory.png";
  static constexpr const char* kClosePicture = "images/UI/pause/quit_icon.png";
  static constexpr float kBoardScale = 0.29f;
  static constexpr float kBackdropAlpha = 0.85f;
  static constexpr int kPairs = 8;
  static constexpr float kFirstX = -72, kFirstY = -78, kPitchX = 53, kPitchY = 51;
  static constexpr float kCloseX = 140, kCloseY = -125;
  static constexpr double kRedMs = 200, kTurnBackMs = 1500, kGlowOffMs = 1500, kFinishMs = 2500;
  static constexpr double kPopMs = 500;

  // The panel at (x, y), inserted into parent when one is given; the cards are dealt at random.
  static std::shared_ptr<Memory> create(eng::ParentRef parent, float x, float y);

  eng::GroupPtr mainView;
  std::shared_ptr<SpriteButton> closeBtn;
  std::array<std::shared_ptr<Tile>, 16> tiles;  // row by row
  int pairs = 0;
  std::optional<int> lastPair;

  // After the fade-out: the last pair's id, or none.
  std::function<void(std::optional<int>)> hideCallback;

  // A card's click: turns it when it is covered and fewer than two cards are open.
  bool tileClicked(Tile& tile);
  const std::vector<std::shared_ptr<Tile>>& openCards() const { return open_; }

  void update(double seconds) override;

 protected:
  void onShown() override;
  void onHiding() override;
  void onHidden() override;

 private:
  void pairTest();
  eng::Timer later(double ms, std::function<void(Memory&)> step);
  std::vector<std::shared_ptr<Tile>> open_;
};

}  // namespace memory
}  // namespace tiptoe
