#pragma once
// The caught sequence: when the noise meter fills in a sneaking scene, the play stops, the
// screen darkens, the professor walks in while the frightened hero is lifted above the dark
// layer and enlarged, a game-over sound plays, and after 6 s (or at once on the skip button)
// the scene restarts from scratch through the restart scene. The capture counts as a failure
// in the level's rating; failures add up over the restarts of one run.
//
// Timeline (the scene's own timers and tweens, so the pause panel holds all of it):
//   0       controls and inventory bar hidden, one failure counted, the hero brought to rest,
//           busy and deaf to keys, the scene `switching`, the noise meter sliding out;
//   1000 ms the professor overlay in the scene's view, the hero in the caught pose carried
//           into it where it stood on screen and zoomed for 900 ms;
//   2000 ms the game-over sound;
//   6000 ms or skip: the restart, which runs once: the zoom cancelled, the hero removed and
//           the shared hero cleared, the tracked timers flushed, the restart scene entered
//           (start scene with position "left", the listed scenes rebuilt, the inventory
//           emptied), controls and inventory bar shown again, the sound stopped.
//
// The hero and the scene are held weakly: a hero that left the display is neither moved nor
// zoomed nor removed again, and a scene already gone gets no overlay.
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "audio/Audio.h"
#include "core/Engine.h"
#include "scene/SceneManager.h"

namespace tiptoe {

class CatchableHero;
class CustomScene;
class ProfEnter;

class CaughtSequence : public std::enable_shared_from_this<CaughtSequence> {
 public:
  static constexpr double kOverlayMs = 1000, kSoundMs = 2000, kRestartMs = 6000;
  static constexpr double kZoomMs = 900;
  static constexpr float kZoomX = -100, kZoomY = 70, kZoomScale = 1.5f;
  static constexpr const char* kGameOverSound = "sounds/Cartoon_Crazy_Game_Over.mp3";

  CaughtSequence(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero, const std::string& startScene,
                 const std::vector<std::string>& scenesToRemove);

  void start();
  void showOverlay();
  void playSound();
  // Runs once; later calls (a second skip tap, the timer after a skip) do nothing.
  void restart();

  const eng::Params& restartParams() const { return params_; }
  std::shared_ptr<ProfEnter> overlay() const { return overlay_.lock(); }
  int soundChannel() const { return channel_; }
  bool restarted() const { return restarted_; }

 private:
  // The hero while it is on display, else null.
  std::shared_ptr<CatchableHero> shownHero() const;

  std::weak_ptr<CustomScene> scene_;
  std::weak_ptr<CatchableHero> hero_;
  eng::Params params_;
  std::weak_ptr<ProfEnter> overlay_;
  std::vector<eng::Tween> zoom_;
  int channel_ = 0;
  bool restarted_ = false;
};

// The game-over sound, loaded once when the sequence is first needed.
class GotchaSound {
 public:
  explicit GotchaSound(eng::Engine& engine);
  eng::AudioHandle sound;
};

// Loads what the sequence shows and plays (the game-over sound, the professor's atlas page)
// ahead of time; a sneaking scene calls it when it is built. gotcha calls it too.
void preloadGotcha();

// Starts the caught sequence in `scene` (a showing scene of the scene manager) and returns at
// once. Gives the running sequence (tests look at it; nobody needs to keep it).
std::shared_ptr<CaughtSequence> gotcha(CustomScene& scene, const std::shared_ptr<CatchableHero>& hero,
                                       const std::string& startScene, const std::vector<std::string>& scenesToRemove);

}  // namespace tiptoe
