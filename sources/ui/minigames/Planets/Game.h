#pragma once
// The planets board: four round holes of four sizes and a tray of up to four planets. Only the
// planets the hero carries take part: each show takes every carried planet out of the
// inventory into the tray. The player drags planets into holes, where they snap, and presses
// the key once to submit: with every planet in the hole of its own size the panel hides at once
// and reports successCallback; otherwise the planets in too large holes fall in, and a second
// later the panel hides and reports failureCallback.
//
// The panel is kept for the next show (its opener shows the same game again), invisible and
// taking no touches while hidden. A wrong submission does not end the game: the next show puts
// the fallen planets back in the tray and arms the key again, so the board can still be solved.
// Its backdrop swallows every touch; the close button hides it without a report.
#include <array>
#include <memory>

#include "anim/Timers.h"
#include "sources/ui/minigames/MiniGame.h"
#include "sources/ui/minigames/Planets/KeyButton.h"
#include "sources/ui/minigames/Planets/Layout.h"
#include "sources/ui/minigames/Planets/PlanetBall.h"

namespace tiptoe {

class BaseButton;
class SpriteButton;

namespace planets {

struct SnapPoint {
  float x = 0, y = 0;
  int size = 0;
  bool ocupied = false;
};

class Game : public MiniGame {
 public:
  static constexpr const char* kBoard = "images/planety/panel.png";
  static constexpr const char* kKeyPicture = "images/planety/button_off.png";
  static constexpr const char* kPressedKeyPicture = "images/planety/button_on.png";
  static constexpr const char* kClosePicture = "images/UI/painting/no.png";
  static constexpr float kSnapDistance = 30;
  static constexpr double kSnapMsPerUnit = 10;
  static constexpr double kReturnMsPerRootUnit = 30;
  static constexpr double kFallMs = 300;
  static constexpr double kFailureDelayMs = 1000;
  static constexpr float kFlashAmount = 0.4f;

  // The panel at (x, y), inserted into parent when one is given; invisible until show.
  static std::shared_ptr<Game> create(eng::ParentRef parent, float x, float y);

  eng::ImagePtr panel;
  std::array<std::shared_ptr<PlanetBall>, 4> balls;  // in the order of kPlanets
  std::array<SnapPoint, 4> snapPoints;               // in the order of kHoles
  std::shared_ptr<KeyButton> klucz;
  eng::ImagePtr klucz2;  // the pressed key
  std::shared_ptr<SpriteButton> closeButton;

  // Every carried planet not yet on the board joins the tray (and leaves the inventory).
  void enableBalls();
  // Where a dropped planet goes: into the nearest free hole within reach, else back to the tray.
  void moveEnded(PlanetBall& ball);
  // The nearest hole to the ball's centre (the earlier one on a tie), or none when that hole
  // is taken.
  std::optional<int> findClosesSnap(const PlanetBall& ball) const;
  // Every planet on the board, each in the hole of its own size (no side effects).
  bool check2() const;
  // The submission: false when a planet is missing, outside the holes or in a hole of another
  // size; planets in too large holes fall in.
  bool check();
  // The key's click.
  void submit();
  // The key's brightness flashing twice (the arrangement is right).
  void flashKey();

  bool keyDisabled() const;

 protected:
  void onShowing() override;

 private:
  void grab(PlanetBall& ball);
  void follow(PlanetBall& ball, const eng::TouchEvent& ev);
  void drop(PlanetBall& ball);
  void tweenBall(PlanetBall& ball, float tx, float ty, double ms);
  void fallIn(PlanetBall& ball);
  void rearm();
  void reportFailure();
  eng::Timer failureTimer_;
  bool failureReported_ = false;
};

}  // namespace planets
}  // namespace tiptoe
