#pragma once
// What every level scene shares: the patterns its script is written in. A level scene derives
// from LevelScene, builds its stage and objects in onCreate, and writes its talks, puzzles and
// checks with these members; the constants and values that differ by scene stay in the scene.
//
//   entry position   entryPosition(e): "left" (menu start, every restart, walking off the right
//                    edge of the previous scene), "right" (walking back), or another value
//   hero             takeHero() in onCreate (the shared one, else a new one), mountHero() in
//                    willShow: into the gameplay group, camera snapped on it, then smooth
//   talks            playConversation(rows, ms): one open talk at a time, opened by a scene
//                    timer; handBack() is what the last row of a talk that ends in play does
//   parrot           makeParrot(), parrotFollow(): the companion beside the hero; getOut, getIn
//   edges            exitAtEdge(): past a limit the scene goes on by name with a position
//   walls            a WallGate (level/WallGate.h) where the hero may start inside a wall: it
//                    goes solid once he is clear of it
//   level end        completeLevel(n, ms): stars from the run's rating, the stored record
//                    (points never go down), the happy face, the sound, then the summary panel
//   restart data     getResetData() from resetData(): the pause panel's retry
//
// The scene's flags (dialogShown) and objects live as long as the scene: a scene left by
// walking is only hidden, a restart removes it and builds it again.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sources/scenes/custom_scene.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/NewDialog/Row.h"

namespace tiptoe {

class GameManager;
class Gnome;
class NewDialog;
class Parrot;
class SummaryPanel;

// Stars from the failures of a run: none 3, one or two 2, three or more 1.
int starsForFailures(int failures);
// Raises level n's stored points to `stars` (never lowers them) and marks it finished. False
// for a level number the progress does not hold.
bool recordLevelResult(GameManager& progress, int levelNumber, int stars);

class LevelScene : public CustomScene {
 public:
  static constexpr double kTalkDelayMs = 500;
  static constexpr double kFadeInMs = 700;

  // --- the facts of the scene, set by the scene's constructor ---
  std::string ownName;                  // the scene's name, as the scene table knows it
  std::optional<ResetData> restartData;  // what the pause panel's retry rebuilds

  std::optional<ResetData> getResetData() override { return restartData; }

  // The entry parameter "position" ("" when absent).
  static std::string entryPosition(const eng::SceneEvent& e);
  // Logs "<scene> entered from <position> at x <x>" (whole units).
  void logEntry(const eng::SceneEvent& e, float heroX) const;

  // --- hero ---
  // The shared hero, else a new one stored as the shared one.
  std::shared_ptr<Gnome> takeHero();
  std::shared_ptr<Gnome> gnome() const;
  // Into `gameplay` with its views, the camera put on it and snapped, then smooth; the hero
  // updated once with no time passed.
  void mountHero(const eng::GroupPtr& gameplay);
  // Controls hidden and key input taken (a talk or a scripted walk).
  void takeControl();
  // Controls shown and key input given back.
  void giveControl();

  // --- talks ---
  // Opens the talk after `delayMs` on the scene's clock (0: at once). Replaces nothing: while
  // a talk is open a second one waits its turn by the scene's script.
  void playConversation(ConversationRows rows, double delayMs = kTalkDelayMs,
                        std::function<void()> closeCallback = {});
  // The last row's hand-back: talk reference cleared, controls and keys back, the parrot sent
  // off, and the tutorial, when there is one, on the hint bar.
  void handBack(std::optional<Tutorial> tutorial = std::nullopt);
  const std::shared_ptr<NewDialog>& conversation() const { return conversation_; }
  void clearConversation() { conversation_.reset(); }

  // --- companion ---
  // The parrot at (x, y) in `layer` (null, and a log line, when its files are bad).
  void makeParrot(const eng::GroupPtr& layer, float x, float y);
  // Beside the hero while it walks: 50 to the side it faces, 120 above it but never above
  // topLimit; no new target while the hero stands.
  void parrotFollow(float topLimit);
  // Off to (content centre x, -300) / back beside the hero.
  virtual void parrotGetOut();
  void parrotGetIn(float topLimit);
  std::shared_ptr<Parrot> parrot;

  // --- scene flow ---
  // Goes to `scene` with {position = position} (once: later calls in the same showing do nothing).
  void exitTo(const std::string& scene, const std::string& position);
  // The scene's view fades in from alpha 0.
  void fadeInScene(double ms = kFadeInMs);
  // The end of the level: rating, record, save, happy face, sound, and the summary after
  // `summaryDelayMs`. Runs once per building of the scene.
  void completeLevel(int levelNumber, double summaryDelayMs);
  // The end-of-level panel, made in onCreate of a level's last scene.
  std::shared_ptr<SummaryPanel> summaryPanel;
  int stars() const { return stars_; }

  // --- flags that live with the scene ---
  bool dialogShown = false;

 protected:
  // Hooks the base calls; level scenes call these from theirs.
  void levelDidHide();
  // The open talk and the summary panel go; `clearHero`: the shared hero is let go too.
  void levelDestroy(bool clearHero = true);
  void resetLeaving() { leaving_ = false; }

 private:
  std::shared_ptr<NewDialog> conversation_;
  bool leaving_ = false;
  bool completed_ = false;
  int stars_ = 0;
};

}  // namespace tiptoe
