#pragma once
// The application object: the module registry, the one-time game set-up and the app-wide
// `system` and per-frame listeners. One per run (an engine service); reach it with
// appDelegate().
//
// Registry: keys are loaded from the fixed sets in Registry.cpp, in order. A module path is
// loaded once; loading a path again gives the same value. getModule on a key that holds
// nothing throws ModuleNotFound ("ERROR - AppDelegate: Module \"<key>\" not found!"): during
// the start-up nothing catches it and the program ends; later the error swallower ends only
// the handler that asked. Registering a key twice shows the non-blocking alert
// "AppDelegate WARNING" / "Module \"<key>\" overloaded!" and the later module wins.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "sources/AppDelegate/Registry.h"

namespace tiptoe {

class AppDelegate {
 public:
  explicit AppDelegate(eng::Engine& engine);  // loading the application object
  ~AppDelegate();
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  void init();
  // Drops the listeners and everything the registry holds (the game is closing).
  void shutdown();

  // --- registry ---
  const std::any& getModule(const std::string& key) const;
  // The value a key holds as T (a std::shared_ptr<T> stored by the module); throws
  // ModuleNotFound or ModuleTypeMismatch.
  template <class T>
  T& getModule(const std::string& key) const {
    const std::any& a = getModule(key);
    if (auto* p = std::any_cast<std::shared_ptr<T>>(&a); p && *p) return **p;
    throw ModuleTypeMismatch(key);
  }
  bool hasModule(const std::string& key) const { return modules_.count(key) != 0; }
  void loadModule(const std::string& key, const std::string& path);
  // Loads a module path (once) and gives its value; empty for a path without a factory.
  std::any require(const std::string& path);
  void registerModules(const std::string& setName);
  void registerModulesTable(const std::vector<ModuleEntry>& table);
  // Keys in the order they were stored (a key stored twice appears twice).
  const std::vector<std::string>& loadOrder() const { return loadOrder_; }
  // Keys of the sets whose modules are not built yet, in order.
  const std::vector<std::string>& missingKeys() const { return missing_; }

  // --- start-up steps ---
  void createBuildLabel();
  void gameSetup();
  void setupMainBodies();
  void setupButtons();
  void setupPanels();
  void loadBaseTranslations();
  void initFacebook();

  // --- listeners ---
  bool enterFrame(eng::Event& e);
  bool system(eng::Event& e);
  // The scene table's pause policy: no pause panel on return in the menus, the settings and
  // the restart scene.
  static bool isPauseNeeded(const std::string& sceneName);
  void onAppResume(eng::Event& e, const std::string& sceneName, int openPanels);

  const std::string& environment() const { return environment_; }
  eng::DisplayPtr buildLabel;
  eng::DisplayPtr pausePanel;
  std::string language;  // chosen at launch from the device ("PL" or "EN")

 private:
  eng::Engine& engine_;
  std::string environment_;
  std::map<std::string, std::any> modules_;
  std::map<std::string, std::any> loaded_;  // by module path
  std::vector<std::string> loadOrder_;
  std::vector<std::string> missing_;
  std::vector<eng::EventBus::Id> listeners_;
};

// The application object of the running engine, made on first use.
inline AppDelegate& appDelegate() { return eng::Engine::current().service<AppDelegate>(); }
inline AppDelegate* findAppDelegate() {
  return eng::Engine::exists() ? eng::Engine::current().findService<AppDelegate>() : nullptr;
}

// "PL" for a Polish user-interface language ("pl", also the older "po"), "EN" otherwise.
// Takes the first two characters of the device's preference, in lower case.
std::string chooseLanguage(const std::string& devicePreference);

}  // namespace tiptoe
