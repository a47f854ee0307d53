#pragma once
// The module registry's data: the fixed registry sets (key and module path, in load order) and
// the catalogue that maps a module path to the code that loads it.
//
// A module that is not built yet has no factory; its key is left out at start with a log line.
// New modules add their factory in AppDelegate/Modules.cpp; the sets themselves never change.
#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tiptoe {

class AppDelegate;

struct ModuleEntry {
  std::string key;
  std::string path;
};

// "DEFAULT", "PROD", "DEV" and "LATE" (the scene base, loaded after the set-up).
const std::vector<ModuleEntry>& registrySet(const std::string& name);

// What loading a module path gives: a service or front record, usually a std::shared_ptr<T>;
// modules that only need to be loaded give kLoadedMark.
using ModuleFactory = std::function<std::any(AppDelegate&)>;
struct LoadedMark {};

// Platform facilities that sit in the registry under their own keys.
inline constexpr const char* kPhysicsPath = "platform/physics";
inline constexpr const char* kSceneManagerPath = "platform/sceneManager";
inline constexpr const char* kJsonPath = "platform/json";

class ModuleCatalog {
 public:
  static ModuleCatalog& instance();
  void add(const std::string& path, ModuleFactory factory);
  bool has(const std::string& path) const { return factories_.count(path) != 0; }
  const ModuleFactory* find(const std::string& path) const;

 private:
  ModuleCatalog();
  std::map<std::string, ModuleFactory> factories_;
};

// Fills the catalogue with every module the game has (Modules.cpp).
void addGameModules(ModuleCatalog& catalog);

// A registry key that holds nothing: a programming error, fatal during the start-up.
class ModuleNotFound : public std::logic_error {
 public:
  explicit ModuleNotFound(const std::string& key);
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// A key looked up as a type it does not hold.
class ModuleTypeMismatch : public std::logic_error {
 public:
  explicit ModuleTypeMismatch(const std::string& key);
};

}  // namespace tiptoe

namespace tiptoe {

// What a class module gives: the class itself, as a type tag.
template <class T>
struct ClassRef {
  using type = T;
};

}  // namespace tiptoe
