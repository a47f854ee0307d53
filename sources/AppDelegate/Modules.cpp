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
#include "physics/Physics.h"
#include "sources/base/TranslationLoader/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/base/MovableObject.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/items/BreakableObject/Object.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"
#include "sources/other/SkeletonEffects/Controller.h"
#include "sources/other/GameManager.h"
#include "sources/other/level.h"
#include "sources/storage/Level.h"
#include "sources/storage/Puzzle.h"
#include "sources/config/Scenes.h"
#include "sources/const/Const.h"
#include "sources/other/math.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/controls/controls.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/crafting/Crafting.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/DragFunction/Controller.h"
#include "sources/ui/FpsCounter/FpsCounter.h"
#include "sources/ui/SettingsPanel/Panel.h"

namespace tiptoe {
namespace {

// A shared handle to an engine service, which the engine owns.
template <class T>
std::shared_ptr<T> unowned(T& service) {
  // The aliasing constructor with an empty owner gives a handle that points at the service but
  // counts no references: get() is non-null, use_count() is 0 and no deleter runs when the last
  // copy goes. The handle does not keep the service alive, so it must not be used after the
  // service is gone, and a weak_ptr taken from it is expired at once.
  return std::shared_ptr<T>(std::shared_ptr<void>{}, &service);
}

// Builds no T: the std::any holds a shared_ptr<ClassRef<T>>, an empty tag object. Since
// std::any_cast matches exact types, such an entry must be read back as that pointer and not as
// shared_ptr<T>.
template <class T>
std::any classModule() {
  return std::make_shared<ClassRef<T>>();
}

}  // namespace

// Only stores the lambdas; a module's code runs when its factory is called. The order of the add()
// calls does not matter, because the catalogue is a map and the load order is that of the lists in
// registrySet(). Each path must match its registry entry character for character, and adding a
// path twice keeps the later factory.
void addGameModules(ModuleCatalog& c) {
  // sharedData() is called when the factory runs and not while the catalogue is being filled. The
  // T of the handle is deduced from what the function returns, and that type is what a lookup has
  // to ask for.
  c.add("sources/sharedData", [](AppDelegate&) -> std::any { return unowned(sharedData()); });
  c.add("sources/Vec2D/Class", [](AppDelegate&) -> std::any { return classModule<Vec2D>(); });
  // This path, the scene manager's and the JSON coder's are constants because registrySet() uses
  // them too, so both sides change together.
  c.add(kPhysicsPath, [](AppDelegate&) -> std::any { return unowned(eng::physics()); });
  c.add(kSceneManagerPath, [](AppDelegate&) -> std::any { return unowned(eng::composer()); });
  // The module's value is only a LoadedMark, so the key can be checked for but gives no object to
  // work with; what counts is the call made here.
  c.add("sources/base/timer", [](AppDelegate&) -> std::any {
    trackedTimers();
    return LoadedMark{};
  });
  // Unlike the unowned() entries, this makes a new object, owned by its handle, each time the
  // factory runs.
  c.add(kJsonPath, [](AppDelegate&) -> std::any { return std::make_shared<JsonCoder>(); });
  c.add("sources/other/math", [](AppDelegate&) -> std::any { return std::make_shared<math::MathModule>(); });
  // The path is only a lookup name and need not follow the header's location: this class comes
  // from sources/base/UpdateController.h. The text has to stay equal to the "UpdateController"
  // entry of the DEFAULT set.
  c.add("sources/characters/Base/Updateable/Controller",
        [](AppDelegate&) -> std::any { return classModule<UpdateController>(); });
  c.add("sources/config/Scenes", [](AppDelegate&) -> std::any { return std::make_shared<SceneConfig>(); });
  c.add("sources/base/audio", [](AppDelegate&) -> std::any {
    gameAudio();
    return LoadedMark{};
  });
  // Two classes differ only by case. `level` is loaded here and sits under the registry key
  // "Level", while `Level` comes from sources/storage/Level and sits under "StorageLevel".
  // Swapping the two still compiles, because classModule accepts either type.
  c.add("sources/other/level", [](AppDelegate&) -> std::any { return classModule<level>(); });
  c.add("sources/other/GameManager", [](AppDelegate&) -> std::any { return classModule<GameManager>(); });
  c.add("sources/storage/Level", [](AppDelegate&) -> std::any { return classModule<Level>(); });
  c.add("sources/storage/Puzzle", [](AppDelegate&) -> std::any { return classModule<Puzzle>(); });
  // Game::launch() sets the language through this handle, so the change reaches the same object
  // that translator() returns.
  c.add("sources/base/Translator/Class", [](AppDelegate&) -> std::any { return unowned(translator()); });
  c.add("sources/base/TranslationLoader/Class",
        [](AppDelegate&) -> std::any { return std::make_shared<TranslationLoader>(); });
  // The one factory that uses the application object it is given, since it has to load another
  // module by path before it can finish.
  c.add("sources/const/Const", [](AppDelegate& app) -> std::any {
    // The sound table loads the audio service first.
    app.require("sources/base/audio");
    // The object is filled before it is returned, so whoever receives the handle finds Music
    // already set.
    auto constants = std::make_shared<Const>();
    constants->Music = SoundTable::load();
    return constants;
  });
  // An instance and not a class tag, because Game::launch() calls init() on it. Loading the module
  // installs no error handler; that waits for init().
  c.add("sources/Debug/Parse", [](AppDelegate&) -> std::any { return std::make_shared<ParseDebug>(); });
  // The kit's fronts: their classes make the elements (create).
  c.add("sources/controls/controls", [](AppDelegate&) -> std::any { return unowned(controls()); });
  c.add("sources/ui/NewDialog/Class", [](AppDelegate&) -> std::any { return classModule<NewDialog>(); });
  c.add("sources/ui/Inventory/Inventory", [](AppDelegate&) -> std::any { return classModule<Inventory>(); });
  // The shared crafting object itself and not a class tag, unlike the Inventory and NewDialog
  // entries beside it.
  c.add("sources/ui/crafting", [](AppDelegate&) -> std::any { return unowned(crafting()); });
  c.add("sources/ui/HintDialog/Class", [](AppDelegate&) -> std::any { return classModule<HintDialog>(); });
  c.add("sources/ui/NoiseMeter/Meter", [](AppDelegate&) -> std::any { return classModule<NoiseMeter>(); });
  c.add("sources/ui/SpriteButton/Button", [](AppDelegate&) -> std::any { return classModule<SpriteButton>(); });
  c.add("sources/ui/AlertBox/AlertBox", [](AppDelegate&) -> std::any { return classModule<AlertBox>(); });
  c.add("sources/ui/PausePanel/Panel", [](AppDelegate&) -> std::any { return classModule<PausePanel>(); });
  c.add("sources/ui/PanelController/Controller", [](AppDelegate&) -> std::any {
    panelStack();  // the one stack of open panels exists from here on
    return classModule<PanelController>();
  });
  // The pushable behaviour; its scrape sound loads with the module.
  c.add("sources/base/MovableObject", [](AppDelegate&) -> std::any {
    // Needs a current engine. The Game constructor creates one before it schedules the launch, so
    // start-up meets this condition. The service returned is dropped here, as the call is made for
    // its effect.
    eng::Engine::current().service<SlideSounds>();
    return classModule<MovableObject>();
  });
  c.add("sources/base/SkeltaAnimation", [](AppDelegate&) -> std::any { return unowned(skeltaAnimation()); });
  c.add("sources/other/SkeletonEffects/Controller",
        [](AppDelegate&) -> std::any { return classModule<SkeletonEffects>(); });
  c.add("sources/ui/AnimalSelector", [](AppDelegate&) -> std::any { return classModule<AnimalSelector>(); });
  c.add("sources/ui/AnimalSwitch/Switch", [](AppDelegate&) -> std::any { return classModule<AnimalSwitch>(); });
  c.add("sources/characters/Parrot/Class", [](AppDelegate&) -> std::any { return classModule<Parrot>(); });
  // The breakable object; its shatter sound loads with the module.
  c.add("sources/items/BreakableObject/Object", [](AppDelegate&) -> std::any {
    // Depends on a current engine in the same way as the MovableObject factory.
    eng::Engine::current().service<BreakableSounds>();
    return classModule<BreakableObject>();
  });
  // Developer tools: the settings panel and the drag tool only load; loading the frame-rate
  // counter (developer builds) makes the one counter.
  c.add("sources/ui/SettingsPanel/Panel", [](AppDelegate&) -> std::any { return classModule<SettingsPanel>(); });
  // Gives an instance, whereas the settings panel above gives only its class.
  c.add("sources/ui/DragFunction/Controller", [](AppDelegate&) -> std::any { return std::make_shared<DragFunction>(); });
  // The std::any holds exactly the type that create() returns. Of the registry sets, only DEV
  // names this path.
  c.add("sources/ui/FpsCounter/FpsCounter", [](AppDelegate&) -> std::any { return FpsCounter::create(); });
  // Only the LATE set names this path, so going through DEFAULT, PROD or DEV does not reach this
  // factory.
  c.add("sources/scenes/custom_scene", [](AppDelegate&) -> std::any { return unowned(customScene()); });
}

}  // namespace tiptoe
