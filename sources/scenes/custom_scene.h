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
// The scene owns its world: the world objects added through addObject, in the order they were
// added, and the interactive items they offer. One frame of a running scene, in this order:
// the extra characters, the scene's update, the world objects, the choice of the item on
// offer (the nearest usable one, shown by the action button, the context bubble and the
// item's glow; every 10 s the hint sparkle), then the camera. Timers and tweens that belong to
// the scene come from clock(): they pause, resume and go with it.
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
#include "sources/base/WorldObject.h"
#include "sources/base/WorldObjectFactory.h"
#include "sources/scenes/SceneClock.h"
#include "sources/ui/AnimalSelector/AnimalTarget.h"
#include "sources/ui/PausePanel/ResetData.h"

namespace tiptoe {

class Character;
class FollowCamera;
class IItem;
class game_state;
class level;

// What a scene's update and its extra characters get every frame.
struct FrameEvent {
  double delta = 0;  // seconds since the last frame the scene ran, paused time left out
  double time = 0;   // ms, the engine clock
};

class CustomScene : public eng::Scene,
                    public ResetDataSource,
                    public AnimalTarget,
                    public std::enable_shared_from_this<CustomScene> {
 public:
  CustomScene() = default;
  ~CustomScene() override;

  static constexpr double kBuildDelayMs = 100;
  static constexpr double kWallLogDelayMs = 1500;
  static constexpr double kHintIntervalS = 10;
  static constexpr double kNoBound = 1000000000;   // the nearest-item search starts beyond this
  static constexpr double kNoPriority = 1000000;   // the hint's priority bound
  static constexpr double kGlowRate = 5;           // the glow pulses as |sin(5 t)|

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
  // After an animal came (with the animal) or went home (with the hero).
  virtual void animalSelector2(const AnimalSelectorEvent&, const std::shared_ptr<Character>&) {}
  // On every switch record acted on.
  virtual void onAnimalSwitch(const AnimalSwitchEvent&) {}

  // --- the companion animal (AnimalTarget: the selector's and the switch's taps) ---
  // Calls the named animal in at the hero (the elephant 100 units above him), or sends it home
  // ("gnome"). A name equal to the last one is ignored, and so is another animal while one is
  // out. Scenes where no animal may come replace it with one that does nothing.
  void animalSelector(const AnimalSelectorEvent& event) override;
  // Hands the keys and the camera to the character named ("gnome": the hero), unless it is the
  // one named last.
  void animalSwitch(const AnimalSwitchEvent& event) override;
  std::optional<std::string> lastAnimalName, lastSelectorAnimalName;

  // --- members ---
  void finishTask(const std::string& taskName);
  // A flag shared by the scenes of this scene's story level (false when unset, or for a scene
  // outside the story); setting one outside the story changes nothing.
  bool levelFlag(const std::string& name) const;
  void setLevelFlag(const std::string& name, bool on);
  void addBodyToScene(const eng::Body& body);
  void removeBodyFromScene(const eng::Body& body);
  // Extra characters (a companion animal), advanced before the scene's update.
  void addCharacter(const std::shared_ptr<Character>& character);
  void removeCharacter(const std::shared_ptr<Character>& character);

  // --- the world ---
  // Appends the object to the update order and runs its init (bodies, item). An object
  // removed from the display drops out of the list; adding one twice changes nothing.
  void addObject(const WorldObjectPtr& object);
  void removeObject(const WorldObject* object);
  // Makes each placement through the world-object factory, inserts it into `layer` and adds
  // it, in table order; unknown types are skipped (logged). Answers what was made.
  std::vector<WorldObjectPtr> place(const std::vector<Placement>& table, eng::Group* layer);
  // The object placed with that id, or null.
  WorldObjectPtr findObject(const std::string& id) const;
  const std::vector<WorldObjectPtr>& objects() const { return objects_; }

  // --- interactive items ---
  // Logs "ADDING ITEM TO SCENE ID: <id>", wraps the object and appends the item.
  std::shared_ptr<IItem> addInteractiveItem(const WorldObjectPtr& object, float radius, float offsetX = 0,
                                            float offsetY = 0);
  void removeInteractiveItem(const std::shared_ptr<IItem>& item);
  const std::vector<std::shared_ptr<IItem>>& interactiveItems() const { return items_; }
  // The nearest usable item of the character (default: the hero); none while it is busy.
  std::shared_ptr<IItem> getClosestItem(const std::shared_ptr<Character>& character = nullptr) const;
  void shineActiveItem(const std::shared_ptr<IItem>& item);
  void fadeItems();
  void shineItems(double seconds);
  void shineNextItem();
  // The scene's animal while it has the keys, else the hero (may be null: menus).
  std::shared_ptr<Character> activeCharacter() const;
  // The hero of this scene: the shared one. A test scene may supply a stand-in.
  virtual std::shared_ptr<Character> hero() const;
  // The item on offer in the last frame.
  std::shared_ptr<IItem> offeredItem() const { return CItem_.lock(); }

  // The scene's own timers and tweens.
  SceneClock& clock() { return clock_; }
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
  std::vector<std::shared_ptr<Character>> characters;
  std::shared_ptr<Character> animal;  // the companion animal that was called in
  std::shared_ptr<FollowCamera> camera;  // moved to cameraTarget (else the hero) every frame
  bool itemBacklight = false;  // every item glows and none is offered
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
  void chooseItem(double nowMs);
  void offer(const std::shared_ptr<IItem>& item, Character& who, double nowMs);
  void offerNothing();
  void moveCamera();
  void setBodiesEnabled(bool on);
  void dropPauseListeners();
  void animalControlsDidShow();
  void animalControlsAfterDidShow();
  void callAnimal(const std::string& animalName, const AnimalSelectorEvent& event);
  void sendAnimalHome(const AnimalSelectorEvent& event);

  eng::GroupPtr overlay_;
  eng::Timer buildTimer_;
  uint64_t frameListener_ = 0;
  std::vector<uint64_t> pauseListeners_;
  std::optional<double> lastFrameTime_;
  bool destroyed_ = false;
  std::vector<WorldObjectPtr> objects_;
  std::vector<std::shared_ptr<IItem>> items_;
  std::weak_ptr<IItem> CItem_;
  SceneClock clock_;
};

// The scene base module: the scene counter and the level-complete sound.
class custom_scene {
 public:
  explicit custom_scene(eng::Engine& engine);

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

  // The walls' enabled flags: the walls are built solid, and the flags start as they are, so
  // blocking and restoring them never leaves a solid wall open.
  bool leftWallEnabled = true, rightWallEnabled = true;

 private:
  void announce();
  void prepare(CustomScene& scene);
};

inline custom_scene& customScene() { return eng::Engine::current().service<custom_scene>(); }

}  // namespace tiptoe
