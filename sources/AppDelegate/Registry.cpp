/*
 * Answers the two lookups behind loading a module: a set name gives an ordered list of keys and
 * paths, and a path gives the factory that builds the module. Only the path text joins the two, so
 * a path spelt differently on one side finds no factory. The catalogue fills itself on first use
 * and holds factories, not loaded modules.
 */
#include "sources/AppDelegate/Registry.h"

namespace tiptoe {

// The returned reference points into static storage, so callers may keep it. The map sorts the set
// names, but each vector keeps its written order, which is the load order.
const std::vector<ModuleEntry>& registrySet(const std::string& name) {
  static const std::map<std::string, std::vector<ModuleEntry>> sets = {
      {"DEFAULT",
       {
           {"SharedData", "sources/sharedData"},
           {"Vec2D", "sources/Vec2D/Class"},
           {"physics", kPhysicsPath},
           {"sceneManager", kSceneManagerPath},
           {"controls", "sources/controls/controls"},
           {"customTimer", "sources/base/timer"},
           {"customAudio", "sources/base/audio"},
           {"Inventory", "sources/ui/Inventory/Inventory"},
           {"SpriteButton", "sources/ui/SpriteButton/Button"},
           {"json", kJsonPath},
           {"Crafting", "sources/ui/crafting"},
           {"AnimalSelector", "sources/ui/AnimalSelector"},
           {"AnimalSwitch", "sources/ui/AnimalSwitch/Switch"},
           {"Level", "sources/other/level"},
           {"mathModule", "sources/other/math"},
           {"GameManager", "sources/other/GameManager"},
           {"AlertBox", "sources/ui/AlertBox/AlertBox"},
           {"StorageLevel", "sources/storage/Level"},
           {"StoragePuzzle", "sources/storage/Puzzle"},
           {"PausePanel", "sources/ui/PausePanel/Panel"},
           {"SettingsPanel", "sources/ui/SettingsPanel/Panel"},
           {"DragFunction", "sources/ui/DragFunction/Controller"},
           {"NoiseMeter", "sources/ui/NoiseMeter/Meter"},
           {"PanelController", "sources/ui/PanelController/Controller"},
           {"Dialog", "sources/ui/NewDialog/Class"},
           {"UpdateController", "sources/characters/Base/Updateable/Controller"},
           {"SlideController", "sources/base/MovableObject"},
           {"Translator", "sources/base/Translator/Class"},
           {"Parrot", "sources/characters/Parrot/Class"},
           {"SceneConfig", "sources/config/Scenes"},
           {"SkeltaAnimation", "sources/base/SkeltaAnimation"},
           {"BreakableObject", "sources/items/BreakableObject/Object"},
           {"HintDialog", "sources/ui/HintDialog/Class"},
           {"Constants", "sources/const/Const"},
           {"TranslationLoader", "sources/base/TranslationLoader/Class"},
       }},
      {"PROD", {{"ParseDebug", "sources/Debug/Parse"}}},
      {"DEV", {{"ParseDebug", "sources/Debug/Parse"}, {"FpsCounter", "sources/ui/FpsCounter/FpsCounter"}}},
      {"LATE", {{"CustomScene", "sources/scenes/custom_scene"}}},
  };
  static const std::vector<ModuleEntry> none;
  // An unknown name is no error: it gives the shared empty list, and a loop over that does
  // nothing. The list is static because the function returns a reference.
  auto it = sets.find(name);
  return it == sets.end() ? none : it->second;
}

ModuleCatalog& ModuleCatalog::instance() {
  static ModuleCatalog catalog;
  return catalog;
}

// Runs while the static in instance() is still being initialised. Code called from here must
// therefore use the reference it is passed, as calling instance() again would re-enter that
// initialisation.
ModuleCatalog::ModuleCatalog() { addGameModules(*this); }

// Assigning through operator[] replaces a factory already stored under the same path.
void ModuleCatalog::add(const std::string& path, ModuleFactory factory) { factories_[path] = std::move(factory); }

// Gives null for an unknown path, so test the result before calling through it. Map nodes do not
// move, so the pointer stays valid when other paths are added.
const ModuleFactory* ModuleCatalog::find(const std::string& path) const {
  auto it = factories_.find(path);
  return it == factories_.end() ? nullptr : &it->second;
}

// The key goes into the message and is also kept apart, so a handler can read it through key()
// without parsing the text.
ModuleNotFound::ModuleNotFound(const std::string& key)
    : std::logic_error("ERROR - AppDelegate: Module \"" + key + "\" not found!"), key_(key) {}

ModuleTypeMismatch::ModuleTypeMismatch(const std::string& key)
    : std::logic_error("ERROR - AppDelegate: Module \"" + key + "\" holds another type") {}

}  // namespace tiptoe
