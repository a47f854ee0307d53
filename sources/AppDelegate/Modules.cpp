// Every module the registry can load, by module path. A module of the registry sets that is not
// listed here is not built yet and is left out at start.
#include <memory>

#include "scene/SceneManager.h"
#include "sources/AppDelegate/Class.h"
#include "sources/AppDelegate/JsonCoder.h"
#include "sources/AppDelegate/Registry.h"
#include "sources/Debug/Parse.h"
#include "sources/Vec2D/Class.h"
#include "sources/base/UpdateController.h"
#include "sources/base/customTimer.h"
#include "sources/config/Scenes.h"
#include "sources/const/Const.h"
#include "sources/other/math.h"
#include "sources/sharedData.h"

namespace tiptoe {
namespace {

// A shared handle to an engine service, which the engine owns.
template <class T>
std::shared_ptr<T> unowned(T& service) {
  return std::shared_ptr<T>(std::shared_ptr<void>{}, &service);
}

template <class T>
std::any classModule() {
  return std::make_shared<ClassRef<T>>();
}

}  // namespace

void addGameModules(ModuleCatalog& c) {
  c.add("sources/sharedData", [](AppDelegate&) -> std::any { return unowned(sharedData()); });
  c.add("sources/Vec2D/Class", [](AppDelegate&) -> std::any { return classModule<Vec2D>(); });
  // TODO(physics): c.add(kPhysicsPath, ...) with the physics world once engine/physics is in.
  c.add(kSceneManagerPath, [](AppDelegate&) -> std::any { return unowned(eng::composer()); });
  c.add("sources/base/timer", [](AppDelegate&) -> std::any {
    trackedTimers();
    return LoadedMark{};
  });
  c.add(kJsonPath, [](AppDelegate&) -> std::any { return std::make_shared<JsonCoder>(); });
  c.add("sources/other/math", [](AppDelegate&) -> std::any { return std::make_shared<math::MathModule>(); });
  c.add("sources/characters/Base/Updateable/Controller",
        [](AppDelegate&) -> std::any { return classModule<UpdateController>(); });
  c.add("sources/config/Scenes", [](AppDelegate&) -> std::any { return std::make_shared<SceneConfig>(); });
  c.add("sources/const/Const", [](AppDelegate&) -> std::any { return std::make_shared<Const>(); });
  c.add("sources/Debug/Parse", [](AppDelegate&) -> std::any { return std::make_shared<ParseDebug>(); });
  // TODO(saves): "sources/base/audio", "sources/other/level", "sources/other/GameManager",
  // "sources/storage/Level", "sources/storage/Puzzle", "sources/base/Translator/Class",
  // "sources/base/TranslationLoader/Class" once those classes are in.
}

}  // namespace tiptoe
