#pragma once
// The sliding-tile puzzle (the star bag): a picture cut into size x size tiles, one cell left
// empty, shuffled by legal moves. A tap on a tile that shares a row or a column with the gap
// slides the whole line between them one cell toward the gap; a swipe does the same in the
// swipe's direction. The 60-second clock starts with the first move that shifts a tile.
//
// Reports, each with hide: success 500 ms after the solving move; failure 500 ms after the
// clock runs out, or at once from the give-up button. hide frees the hero at once, waits
// 500 ms, fades out (linear, 300 ms) and removes the panel.
//
// The clock and the report delays run on the game clock: they stand still while the game is
// paused, and a panel removed by its opener (a scene change) stops its clock and reports
// nothing afterwards. Its backdrop takes no touches; made at its opener's set-up it lies
// invisible (taking no touches) until show.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class SlideTile;
class SpriteButton;

class SlideGame : public MiniGame {
 public:
  static constexpr const char* kFolder = "images/UI/minigames/slide/";
  static constexpr const char* kGiveUpPicture = "images/UI/painting/no.png";
  static constexpr const char* kClockFont = "images/UI/fonts/Titan_One/TitanOne-Regular.ttf";
  static constexpr float kWidth = 155;       // the whole picture's side
  static constexpr float kLift = 15;         // the board stands this far above the centre
  static constexpr double kSeconds = 60;
  static constexpr double kReportDelayMs = 500;
  static constexpr double kTileMoveMs = 150;
  static constexpr int kShuffleRounds = 20;  // attempts per cell

  // The game of size x size tiles at the content centre, shuffled, invisible until show;
  // `picture` 1..3, or 0 for one at random.
  static std::shared_ptr<SlideGame> create(int size = 3, int picture = 0);

  int size = 3;
  float width = kWidth;
  // tiles[row][column]; null is the gap.
  std::vector<std::vector<std::shared_ptr<SlideTile>>> tiles;
  double timeLeft = kSeconds;
  bool timerActive = false;
  eng::TextPtr timer;
  std::shared_ptr<SpriteButton> backButton;
  std::string picturePath;

  float cell() const { return width / static_cast<float>(size); }
  // Where the centre of cell (column, row) lies in the panel.
  eng::Vec2 getScreenPos(int column, int row) const;

  // A move from the tile at (column, row) toward "left", "right", "up" or "down": the tiles
  // from it up to the gap shift one cell. True when the way was open. A player's move (not
  // shuffling) animates, starts the clock and, when every tile is home, ends the game with
  // success.
  bool processMove(int column, int row, const std::string& direction, bool shuffling = false);
  // Where the gap lies from (column, row): "up", "down", "left", "right", or "none".
  std::string getDirToVoid(int column, int row) const;
  // Every tile is home.
  bool correct() const;
  // The first empty cell, rows top to bottom: {column, row}.
  std::array<int, 2> getEmptyPlace() const;
  std::vector<std::shared_ptr<SlideTile>> getTileList() const;

  // The give-up button's click.
  void giveUp();
  bool disabled() const { return disabled_; }
  // The clock's text for that many seconds left ("60s", "09s").
  static std::string clockText(double seconds);

  void update(double seconds) override;

 private:
  void buildBoard();
  void shuffle();
  void moveTile(SlideTile& tile, int column, int row, bool animate);
  void disable();
  void success();
  void failure(bool atOnce);
  void report(bool succeeded);
  void showClock();
  bool disabled_ = false;
  bool reported_ = false;
};

}  // namespace tiptoe
