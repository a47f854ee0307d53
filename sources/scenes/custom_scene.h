#pragma once
// The scene base every scene but the splash is built on (registry key "CustomScene").
//
// It turns the scene manager's create, show, hide and destroy events into a fixed order of
// hook calls. The first build of a scene runs 100 ms after the create event, behind a loading
// overlay (unless the entry params say doNotLoad): onCreate, then the willShow and didShow that
// arrived meanwhile, in that order, in one step. A scene that was kept runs willShow at show
// "will" and didShow at show "did". While a scene shows, its physics bodies are on and its
// frame loop calls update with the frame time in seconds (paused time left out, 0 on the first
// frame); while it is hidden its bodies are off.
//
// Scenes derive from CustomScene, override the hooks they need and are made with
// customScene().create<T>() so that they get their scene id.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "anim/Timers.h"
#include "audio/Audio.h"
#include "physics/Body.h"
#include "scene/SceneManager.h"
#include "sources/ui/PausePanel/ResetData.h"

namespace tiptoe {

class game_state;
class level;

// What a scene's update and its extra characters get every frame.
struct FrameEvent {
  double delta = 0;  // seconds since the last frame the scene ran, paused time left out
  double time = 0;   // ms, the engine clock
};

// An extra character of a scene (a companion animal), advanced before the scene's update.
class SceneCharacter {
 public:
  virtual ~SceneCharacter() = default;
  virtual void update(const FrameEvent& frame) = 0;
};

class CustomScene : public eng::Scene, public ResetDataSource {
 public:
  CustomScene() = default;
  ~CustomScene() override;

  static constexpr double kBuildDelayMs = 100;
  static constexpr double kWallLogDelayMs = 1500;

  // --- hooks (each gets the scene manager's event where there is one) ---
  virtual void onCreate(eng::SceneEvent&) = 0;
  virtual void willShow(eng::SceneEvent&) {}
  virtual void didShow(eng::SceneEvent&) {}
  virtual void willHide(eng::SceneEvent&) {}
  virtual void didHide(eng::SceneEvent&) {}
  virtual void onDestroy(eng::SceneEvent&) {}
  virtual void update(const FrameEvent&) {}
  virtual void openExit() {}
  virtual std::vector<std::string> getAnimals() { return {}; }
  // getResetData (ResetDataSource): absent, so a restart from this scene goes to the level menu.

  // --- members ---
  void finishTask(const std::string& taskName);
  void addBodyToScene(const eng::Body& body);
  void removeBodyFromScene(const eng::Body& body);
  void addCharacter(const std::shared_ptr<SceneCharacter>& character);
  void removeCharacter(const std::shared_ptr<SceneCharacter>& character);
  // side: "left" or "right"; anything else is ignored.
  void enableWall(const std::string& side);
  void disableWall(const std::string& side);
  bool isWallEnabled(const std::string& side) const;
  void blockWalls();
  void restoreWalls();
  void pause();
  void resume();
  void finsh() { done = true; }
  bool isFinshed() const { return done; }

  // --- fields ---
  int sceneID = 0;
  std::vector<eng::Body> physicsBodies;
  std::vector<std::shared_ptr<SceneCharacter>> characters;
  game_state* gm = nullptr;
  level* boundLevel = nullptr;  // the story level whose scene list holds this scene
  bool created = false;
  bool done = false;
  bool willShowFlag = false, didShowFlag = false;
  eng::SceneEvent willShowEvent, didShowEvent;
  bool paused = false;
  eng::GroupPtr mainView;
  double shineTimer = 0;
  eng::DisplayPtr cameraTarget;
  bool switching = false;
  std::optional<bool> leftWallBlocked, rightWallBlocked;

  bool loadingShown() const { return overlay_ && !overlay_->removed(); }
  bool frameLoopRunning() const { return frameListener_ != 0; }

  // eng::Scene: the manager's events. Scenes use the hooks above instead.
  void create(eng::SceneEvent& e) final;
  void show(eng::SceneEvent& e) final;
  void hide(eng::SceneEvent& e) final;
  void destroy(eng::SceneEvent& e) final;

 private:
  void buildNow(eng::SceneEvent& createEvent);
  void showLoadingOverlay();
  void startFrameLoop();
  void stopFrameLoop();
  void enterFrame();
  void setBodiesEnabled(bool on);
  void dropPauseListeners();

  eng::GroupPtr overlay_;
  eng::Timer buildTimer_;
  uint64_t frameListener_ = 0;
  std::vector<uint64_t> pauseListeners_;
  std::optional<double> lastFrameTime_;
  bool destroyed_ = false;
};

// The scene base module: the scene counter and the level-complete sound.
class custom_scene {
 public:
  explicit custom_scene(eng::Engine& engine);

  static constexpr double kHintIntervalS = 10;

  // Logs "CustomScene::CREATE" and makes a scene with the next scene id.
  template <class T, class... Args>
  std::shared_ptr<T> create(Args&&... args) {
    announce();
    auto scene = std::make_shared<T>(std::forward<Args>(args)...);
    prepare(*scene);
    return scene;
  }

  int sceneCounter = 1;
  eng::AudioHandle finishSfx;

  // The walls' enabled flags (absent until a scene first switches that wall).
  std::optional<bool> leftWallEnabled, rightWallEnabled;

 private:
  void announce();
  void prepare(CustomScene& scene);
};

inline custom_scene& customScene() { return eng::Engine::current().service<custom_scene>(); }

}  // namespace tiptoe
