#pragma once
// Scenes by name, their lifecycle events and the transitions between them.
//
// A scene is made by the factory registered under its name the first time it is entered or
// loaded. Its view group lives in the stage's scene layer, hidden while the scene is hidden.
// Events: create (once, with the entry params), show and hide (each "will" then "did", with the
// params of the go-to), destroy (on removal). Every event runs inside the error boundary.
//
// gotoScene order: current name set (the previous remembered), create when the scene is not
// loaded, old scene hide "will", new scene show "will", the transition, old scene hide "did",
// new scene show "did". A transition of time 0 (or without an effect) completes inside the call.
// Transitions are stepped on Phase::Tweens by the manager itself: the tween service's cancel
// and pause calls never touch them.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Engine.h"

namespace eng {

using Params = std::unordered_map<std::string, std::any>;

struct SceneEvent {
  std::string name;   // "create", "show", "hide", "destroy"
  std::string phase;  // "will" or "did" for show and hide; empty otherwise
  Params params;

  template <class T>
  T get(const std::string& key, T fallback = T{}) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (auto* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
  }
  bool has(const std::string& key) const { return params.count(key) != 0; }
};

class SceneManager;

class Scene {
 public:
  Scene() = default;
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GroupPtr view;  // made by the manager before create
  const std::string& sceneName() const { return name_; }

  virtual void create(SceneEvent&) {}
  virtual void show(SceneEvent&) {}
  virtual void hide(SceneEvent&) {}
  virtual void destroy(SceneEvent&) {}

 private:
  friend class SceneManager;
  std::string name_;
};

using ScenePtr = std::shared_ptr<Scene>;
using SceneFactory = std::function<ScenePtr()>;

struct SceneOptions {
  Params params{};
  // "fade", "crossFade", "slideLeft", "slideRight", "slideUp", "slideDown", "fromRight",
  // "fromLeft", "fromTop", "fromBottom", "zoomOutIn", "zoomOutInFade", "zoomInOut",
  // "zoomInOutFade", "zoomOutInRotate", "zoomOutInFadeRotate", "zoomInOutRotate",
  // "zoomInOutFadeRotate", "flip", "flipFadeOutIn". Empty: no transition. Unknown names act as
  // "crossFade" (with a log line).
  std::string effect{};
  double time = 500;  // ms; 0 completes at once
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void registerScene(const std::string& name, SceneFactory factory);
  bool hasFactory(const std::string& name) const;

  // False (with the log line "no such scene: <name>") when the name has no factory and no
  // loaded scene, and when the scene is already the one showing. A go-to asked from inside a
  // scene event runs once the running go-to has set up its transition; a go-to during a
  // transition first completes that transition.
  bool gotoScene(const std::string& name, SceneOptions opts = {});
  // Makes the scene and sends create, without showing it. False for an unknown name.
  bool loadScene(const std::string& name, Params params = {});
  // destroy event, then the view is removed (finalize for all its descendants). A scene that
  // takes part in a running transition is removed when that transition ends.
  void removeScene(const std::string& name);
  // Removes every loaded scene except the current one.
  void removeHidden();

  const std::string& currentName() const { return current_; }
  const std::string& previousName() const { return previous_; }
  ScenePtr getScene(const std::string& name) const;
  ScenePtr currentScene() const { return getScene(current_); }
  bool inTransition() const { return static_cast<bool>(transition_); }
  std::vector<std::string> loadedNames() const;

  struct Transition;

 private:
  ScenePtr make(const std::string& name, const Params& params);
  void send(const ScenePtr& s, const char* name, const char* phase, const Params& params);
  void startTransition(ScenePtr from, ScenePtr to, const SceneOptions& opts);
  void finishTransition();
  void step();
  void destroyNow(const std::string& name);
  void runQueued();

  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  std::map<std::string, ScenePtr> scenes_;
  std::string current_, previous_;
  std::unique_ptr<Transition> transition_;
  std::vector<std::string> pendingRemoval_;
  struct Queued {
    std::string name;
    SceneOptions opts;
  };
  std::vector<Queued> queued_;
  int depth_ = 0;
  // The two scenes of a go-to while its will events run, before its transition exists: a
  // removal asked for then waits, like one during the transition, until both did events.
  ScenePtr goingFrom_, goingTo_;
  Engine::HookId hook_;
};

inline SceneManager& composer() { return Engine::current().service<SceneManager>(); }

}  // namespace eng
