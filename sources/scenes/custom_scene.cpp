/*
 * Runs the life of a scene and its work in each frame. create makes the scaled main view and sets
 * a timer; buildNow then calls the scene's own hooks, and show events that came earlier are kept
 * and replayed there. While the scene is shown, a frame listener updates characters, scene and
 * objects, then picks the item to offer and moves the camera. pause and resume act on transitions,
 * physics and timers together. The hero, the walls and the showing scene are reached through the
 * shared data.
 */
#include "sources/scenes/custom_scene.h"

#include <algorithm>
#include <sstream>

#include "anim/Tween.h"
#include "config.h"
#include "core/Log.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "sources/camera/FollowCamera.h"
#include "sources/characters/Base/Character.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/effects/explosionBurst.h"
#include "sources/other/interactive_item.h"
#include "sources/other/math.h"
#include "sources/ui/ContextMenu/Menu.h"
#include "sources/const/Const.h"
#include "sources/other/game_state.h"
#include "sources/other/level.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

// ------------------------------------------------------------------ module

custom_scene::custom_scene(eng::Engine&) {
  if (AppDelegate* app = findAppDelegate(); app && app->hasModule("Constants"))
    finishSfx = app->getModule<Const>("Constants").Music.successSFX;
}

void custom_scene::announce() { eng::log("CustomScene::CREATE"); }

// Must run before the create event: create looks up the level through gm and leaves boundLevel
// null without it. The counter gives each scene's clock its own tag.
void custom_scene::prepare(CustomScene& scene) {
  scene.sceneID = sceneCounter++;
  scene.gm = &gameState();
  scene.clock().setTag("scene:" + std::to_string(scene.sceneID));
}

// ------------------------------------------------------------------ lifecycle

CustomScene::~CustomScene() {
  // The timer and the listeners capture a bare this, so they must go before the scene does, even
  // if destroy was not called.
  buildTimer_.cancel();
  stopFrameLoop();
  dropPauseListeners();
  if (overlay_) overlay_->removeSelf();
}

void CustomScene::create(eng::SceneEvent& e) {
  const double factor = config::contentScaleFactor();
  const auto& m = eng::display();
  mainView = eng::newGroup(view);
  mainView->name = "mainView";
  mainView->xScale = mainView->yScale = static_cast<float>(factor);
  // Keeps the content centre in place under the scaling. With a centre of 240 and a factor of 1.5,
  // x is -120, and a child at 240 lands at 240 * 1.5 - 120 = 240.
  mainView->x = static_cast<float>(m.centerX() * (1 - factor));
  mainView->y = static_cast<float>(m.centerY() * (1 - factor));
  std::ostringstream line;
  line << "contentScaleFactor " << factor;
  eng::log(line.str());

  paused = false;
  created = false;
  boundLevel = gm ? gm->getLevelForScene(eng::composer().currentName()) : nullptr;
  if (!e.get<bool>("doNotLoad", false)) showLoadingOverlay();

  // Copied, because the build runs after this call has returned and the caller's event may be
  // gone.
  eng::SceneEvent kept = e;
  // A plain engine timer: neither the pause nor a flush of the tracked timers may hold a build.
  buildTimer_ = eng::performWithDelay(kBuildDelayMs, [this, kept](eng::TimerEvent&) mutable { buildNow(kept); });
}

// Replays the kept events in their usual order: onCreate, willShow, didShow. created is set last,
// so the frame loop does no updates until the hooks have run, and the pause listeners are added
// only after that.
void CustomScene::buildNow(eng::SceneEvent& createEvent) {
  if (destroyed_) return;
  // The overlay goes even when a hook throws, so a failed build never leaves a black screen.
  struct OverlayGuard {
    CustomScene& s;
    ~OverlayGuard() {
      if (s.overlay_) s.overlay_->removeSelf();
      s.overlay_.reset();
    }
  } guard{*this};

  onCreate(createEvent);
  if (willShowFlag) {
    willShowFlag = false;
    willShow(willShowEvent);
    game_state::openExitIfDone(boundLevel, eng::composer().currentName(), [this] { openExit(); });
  }
  if (didShowFlag) {
    didShowFlag = false;
    didShow(didShowEvent);
    animalControlsAfterDidShow();
  }
  created = true;
  auto& bus = eng::runtime();
  pauseListeners_.push_back(bus.add("pause", [this](eng::Event&) {
    pause();
    return false;
  }));
  pauseListeners_.push_back(bus.add("resume", [this](eng::Event&) {
    resume();
    return false;
  }));
}

void CustomScene::showLoadingOverlay() {
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  overlay_ = eng::newGroup(nullptr);  // above everything on screen, outside the scene's view
  overlay_->name = "loadingOverlay";
  auto black = eng::newRect(overlay_, cx, cy, m.actualContentWidth, m.actualContentHeight);
  black->setFillColor(0, 0, 0);
  auto raccoon = eng::newImage(overlay_, "images/UI/loading/szop.png");
  raccoon->x = cx;
  raccoon->y = cy - 50;
  raccoon->xScale = raccoon->yScale = 0.35f;
  auto label = eng::newImage(overlay_, "images/UI/loading/" + translator().getCurrentLanguage() + ".png");
  label->x = cx;
  label->y = cy + 40;
  label->xScale = label->yScale = 0.25f;
}

void CustomScene::show(eng::SceneEvent& e) {
  if (e.phase == "will") {
    // A finished level's exit opens after willShow has placed the walls; on the first build
    // willShow runs later, and the exit with it.
    if (created) {
      willShow(e);
      game_state::openExitIfDone(boundLevel, eng::composer().currentName(), [this] { openExit(); });
    } else {
      willShowFlag = true;
      willShowEvent = e;
    }
    // Started even before the build. enterFrame then only keeps the time, so the first real update
    // gets a normal delta instead of the whole build time.
    startFrameLoop();
    return;
  }
  if (e.phase != "did") return;
  // Set before the didShow hook, so code called from there already finds the new scene in the
  // shared data.
  sharedData().scene = eng::composer().getScene(sceneName());
  noiseMeterSceneDidShow(sharedData().scene);
  setBodiesEnabled(true);
  if (created) {
    didShow(e);
    animalControlsAfterDidShow();
  } else {
    didShowFlag = true;
    didShowEvent = e;
  }
  animalControlsDidShow();
}

void CustomScene::hide(eng::SceneEvent& e) {
  if (e.phase == "will") {
    // The physics world is shared between scenes, so the bodies of a hidden scene would go on
    // colliding in the next one.
    setBodiesEnabled(false);
    if (auto& selector = sharedData().ASelector) selector->hide();
    willHide(e);
    stopFrameLoop();
    return;
  }
  if (e.phase != "did") return;
  noiseMeterSceneDidHide(*this);
  didHide(e);
}

void CustomScene::destroy(eng::SceneEvent& e) {
  // Comes first, so that a build still under way to its turn finds the flag and returns.
  destroyed_ = true;
  buildTimer_.cancel();
  if (overlay_) overlay_->removeSelf();
  overlay_.reset();
  stopFrameLoop();
  characters.clear();
  animal.reset();
  items_.clear();
  CItem_.reset();
  cameraTarget.reset();
  if (auto& selector = sharedData().ASelector) selector->reset();
  // Characters and items are already dropped when the hook runs, while the world objects and the
  // clock are still there. A hook can call findObject but will find no items.
  onDestroy(e);
  objects_.clear();
  clock_.flush();
  // Destroyed, not only dropped: an emitter outside the scene's view would go on emitting.
  // A hidden scene takes only its own, so the showing scene keeps its puffs.
  destroyVents(view.get(), sharedData().scene.get() == this);
  dropPauseListeners();
  auto& shared = sharedData();
  // The next scene may already have put itself here, and then it must stay.
  if (shared.scene.get() == this) shared.scene.reset();
}

void CustomScene::dropPauseListeners() {
  // At shutdown the engine can be gone before the scene, and the event bus with it.
  if (!eng::Engine::exists()) return;
  for (auto id : pauseListeners_) eng::runtime().remove(id);
  pauseListeners_.clear();
}

// ------------------------------------------------------------------ frame loop

namespace {
// Null until the controls have been made, so callers check the result.
std::shared_ptr<ContextMenu> contextBubble() {
  auto* c = eng::Engine::current().findService<Controls>();
  return c ? c->contextMenu : nullptr;
}
}  // namespace

void CustomScene::startFrameLoop() {
  if (frameListener_) return;
  // Makes the first delta after a show 0, so the time the scene spent hidden is not played back.
  lastFrameTime_.reset();
  frameListener_ = eng::runtime().add("enterFrame", [this](eng::Event&) {
    enterFrame();
    return false;
  });
}

void CustomScene::stopFrameLoop() {
  if (!frameListener_) return;
  if (eng::Engine::exists()) eng::runtime().remove(frameListener_);
  frameListener_ = 0;
}

void CustomScene::enterFrame() {
  const double now = eng::Engine::current().now();
  FrameEvent frame;
  frame.time = now;
  // Engine time is in milliseconds, delta in seconds: going from 1000 to 1016 gives 0.016.
  frame.delta = lastFrameTime_ ? (now - *lastFrameTime_) / 1000.0 : 0;
  lastFrameTime_ = now;  // also while paused, so no paused time is made up
  if (paused || willShowFlag || !created) return;
  shineTimer += frame.delta;
  if (shineTimer > kHintIntervalS) {
    shineTimer = 0;
    shineNextItem();
  }
  auto extras = characters;  // an update may add or remove characters
  for (auto& c : extras)
    if (c && !c->doNotUpdate()) c->update(frame);
  update(frame);
  auto world = objects_;  // an update may add or remove objects
  for (auto& o : world)
    if (o && !o->removed()) o->update(frame.delta);
  // Runs after all the updates, so that the choice and the camera use this frame's positions.
  chooseItem(now);
  moveCamera();
  if (auto bubble = contextBubble(); bubble && !bubble->targetItem.expired()) bubble->follow();
}

// With itemBacklight on, all items glow and none is chosen, so offerNothing runs and takes the
// item off the button.
void CustomScene::chooseItem(double nowMs) {
  // The controls are made by the menus; scenes before them offer nothing.
  auto* made = eng::Engine::current().findService<ActionButtons>();
  if (!made || !made->actionButton) return;
  auto who = activeCharacter();
  std::shared_ptr<IItem> item;
  if (itemBacklight) shineItems(nowMs / 1000.0);
  else if (who) item = getClosestItem(who);
  // An item is only ever found for a character, so who is not null here.
  if (item) offer(item, *who, nowMs);
  else offerNothing();
}

void CustomScene::offer(const std::shared_ptr<IItem>& item, Character& who, double nowMs) {
  auto& buttons = actionButtons();
  if (!buttons.actionButton->isShining) buttons.actionButton->shine();
  // The jump button glows only for items that are used by jumping, and must be switched off when
  // the choice moves on to another kind.
  if (item->jumpUse()) {
    if (!buttons.jumpButton->isShining) buttons.jumpButton->shine();
  } else if (buttons.jumpButton->isShining) {
    buttons.jumpButton->stopShine();
  }
  shineActiveItem(item);
  item->updateIntensity(kGlowRate * nowMs / 1000.0);

  // The object's own type wins over the item's, and PICK is used when neither has one. An item set
  // to USE on an object that says PICK shows PICK.
  ActionType kind = item->actionType.value_or(ActionType::PICK);
  if (auto obj = item->object())
    if (auto own = obj->getActionType()) kind = *own;
  auto bubble = contextBubble();
  // Read before CItem_ is overwritten below, or a change of item could not be noticed.
  auto previous = CItem_.lock();
  if (bubble) {
    bubble->targetItem = item;
    bubble->user = who.weak_from_this();
    bubble->show(kind);
    // A new item: the bubble pops in afresh over it next frame.
    if (previous && previous != item) bubble->hide();
  }
  CItem_ = item;
  // In the air the item still glows and the bubble still shows, but neither the button nor the
  // bubble is given the item until the character lands.
  if (who.onGround()) {
    buttons.actionButton->item = item;
    if (bubble) bubble->item = item;
  } else {
    buttons.actionButton->item.reset();
    if (bubble) bubble->item.reset();
  }
  item->user = who.objectName();
  item->userObj = std::static_pointer_cast<Character>(who.shared_from_this());
}

void CustomScene::offerNothing() {
  auto& buttons = actionButtons();
  if (buttons.actionButton->isShining) buttons.actionButton->stopShine();
  if (buttons.jumpButton && buttons.jumpButton->isShining) buttons.jumpButton->stopShine();
  auto bubble = contextBubble();
  // While the backlight is on, fading here would work against shineItems, which lights the same
  // items every frame.
  if (!itemBacklight) {
    if (!buttons.actionButton->item.expired()) fadeItems();
    if (!CItem_.expired()) {
      fadeItems();
      if (bubble) {
        bubble->hide();
        bubble->targetItem.reset();
      }
    }
  }
  CItem_.reset();
  buttons.actionButton->item.reset();
  if (bubble) bubble->item.reset();
}

void CustomScene::moveCamera() {
  if (!camera) return;
  eng::DisplayPtr target = cameraTarget;
  // A missing or removed target falls back to the hero. With neither, the camera keeps its target
  // position but is still updated.
  if (!target || target->removed()) target = hero();
  if (target && !target->removed()) camera->setPosition(target->x, target->y);
  camera->update();
}

std::shared_ptr<Character> CustomScene::activeCharacter() const {
  // The animal takes over only while its keys are enabled; otherwise the hero acts, even with an
  // animal in the scene.
  if (animal && !animal->removed() && animal->keysEnabled()) return animal;
  return hero();
}

std::shared_ptr<Character> CustomScene::hero() const { return sharedData().gnome; }

// Finds the nearest item that has the character within its own radius. An item 30 away with radius
// 25 is passed over for one 40 away with radius 50. A busy character gets none, and on equal
// distance the item added first wins.
std::shared_ptr<IItem> CustomScene::getClosestItem(const std::shared_ptr<Character>& character) const {
  std::shared_ptr<Character> who = character ? character : hero();
  if (!who || who->busy()) return nullptr;
  const math::Point at{who->x, who->y};
  double best = kNoBound;
  std::shared_ptr<IItem> found;
  for (const auto& item : items_) {
    auto obj = item->object();
    if (!obj || item->disabled || !item->canUse(who->objectName())) continue;
    math::Point target{obj->x + item->offsetX, obj->y + item->offsetY};
    if (item->globalPos && who->parent()) {
      // The object may sit in another group, so its origin goes through content coordinates into
      // the space of the character's parent; only then can the two points be compared.
      eng::Vec2 p = who->parent()->contentToLocal(obj->localToContent({0, 0}));
      target = {p.x + item->offsetX, p.y + item->offsetY};
    }
    // Takes the height out of the distance: from (100, 0) to (130, 400) counts as 30.
    if (item->horizontalDistance) target.y = at.y;
    const double d = math::distance(at, target);
    if (d <= item->radius && d < best) {
      best = d;
      found = item;
    }
  }
  return found;
}

void CustomScene::shineActiveItem(const std::shared_ptr<IItem>& item) {
  item->shine();
  for (auto& other : items_)
    if (other != item && other->isShining) other->fade();
}

void CustomScene::fadeItems() {
  // Loops over a copy, so a change to the list during a fade cannot upset it.
  auto all = items_;
  for (auto& item : all) item->fade();
}

void CustomScene::shineItems(double seconds) {
  for (auto& item : items_) {
    item->shine();
    item->updateIntensity(seconds * kGlowRate);
  }
}

// Gives a hint on the usable item with the lowest priority number, the first one on a tie, however
// far away it is. hintDisabled matters only here: such an item can still be offered by
// getClosestItem.
void CustomScene::shineNextItem() {
  auto who = activeCharacter();
  if (!who) return;
  double bound = kNoPriority;
  std::shared_ptr<IItem> chosen;
  for (const auto& item : items_) {
    if (!item->object() || item->disabled || item->hintDisabled || !item->canUse(who->objectName())) continue;
    if (item->priority < bound) {
      bound = item->priority;
      chosen = item;
    }
  }
  if (chosen) chosen->shineEffect();
}

// ------------------------------------------------------------------ members

void CustomScene::finishTask(const std::string& taskName) {
  game_state::finishTask(boundLevel, taskName, eng::composer().currentName(), [this] { openExit(); });
}

bool CustomScene::levelFlag(const std::string& name) const {
  if (!boundLevel) return false;
  // Looked up with find, so asking for an unknown flag gives false without adding it to the level.
  auto it = boundLevel->flags.find(name);
  return it != boundLevel->flags.end() && it->second;
}

void CustomScene::setLevelFlag(const std::string& name, bool on) {
  // Ignored in a scene that belongs to no level.
  if (boundLevel) boundLevel->flags[name] = on;
}

void CustomScene::addBodyToScene(const eng::Body& body) { physicsBodies.push_back(body); }

void CustomScene::removeBodyFromScene(const eng::Body& body) {
  // Removes one entry at most, and a body that is not listed is ignored.
  auto it = std::find(physicsBodies.begin(), physicsBodies.end(), body);
  if (it != physicsBodies.end()) physicsBodies.erase(it);
}

void CustomScene::addCharacter(const std::shared_ptr<Character>& character) { characters.push_back(character); }

void CustomScene::removeCharacter(const std::shared_ptr<Character>& character) {
  auto it = std::find(characters.begin(), characters.end(), character);
  if (it != characters.end()) characters.erase(it);
}

void CustomScene::addObject(const WorldObjectPtr& object) {
  if (!object || object->removed()) return;
  // An object already listed is left alone, so its init is not run a second time.
  if (std::find(objects_.begin(), objects_.end(), object) != objects_.end()) return;
  objects_.push_back(object);
  // The listener holds the scene weakly, as the object may outlive it, and passes the raw pointer
  // only for comparison.
  std::weak_ptr<CustomScene> weakScene = weak_from_this();
  object->addFinalizeListener([weakScene, raw = object.get()](eng::DisplayObject&) {
    if (auto s = weakScene.lock()) s->removeObject(raw);
  });
  // Comes last, so that init can already find the object through findObject.
  object->init(*this);
}

std::vector<WorldObjectPtr> CustomScene::place(const std::vector<Placement>& table, eng::Group* layer) {
  std::vector<WorldObjectPtr> made;
  auto& factory = worldObjects();
  for (const auto& p : table) {
    WorldObjectPtr obj = factory.make(p);
    // Rows the factory cannot make are skipped, so the result may be shorter than the table and
    // its indexes need not match the rows.
    if (!obj) continue;
    // Inserted before addObject, so the object has its parent when init runs.
    if (layer) layer->insert(obj);
    addObject(obj);
    made.push_back(obj);
  }
  return made;
}

WorldObjectPtr CustomScene::findObject(const std::string& id) const {
  for (const auto& o : objects_)
    if (o->name == id) return o;
  return nullptr;
}

void CustomScene::removeObject(const WorldObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const WorldObjectPtr& o) { return o.get() == object; });
  if (it != objects_.end()) objects_.erase(it);
}

std::shared_ptr<IItem> CustomScene::addInteractiveItem(const WorldObjectPtr& object, float radius, float offsetX,
                                                       float offsetY) {
  eng::log("ADDING ITEM TO SCENE ID: " + std::to_string(sceneID));
  auto item = IItem::create(*this, object, radius, offsetX, offsetY);
  items_.push_back(item);
  return item;
}

void CustomScene::removeInteractiveItem(const std::shared_ptr<IItem>& item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it != items_.end()) items_.erase(it);
}

void CustomScene::setBodiesEnabled(bool on) {
  for (auto& b : physicsBodies)
    if (b.valid()) b.setEnabled(on);
}

namespace {

// The two halves of a wall: its display object in the shared data and its flag in the scene
// module. Both are null for an unknown side.
struct WallRef {
  eng::DisplayPtr* wall = nullptr;
  bool* enabled = nullptr;
};

WallRef wallFor(const std::string& side) {
  auto& shared = sharedData();
  auto& module = customScene();
  if (side == "left") return {&shared.leftWall, &module.leftWallEnabled};
  if (side == "right") return {&shared.rightWall, &module.rightWallEnabled};
  return {};
}

// An open wall stays where it is and becomes a sensor, which registers contacts but holds nothing
// back. The flag is set even when the wall has no body yet, and as it lives in the module, it is
// shared by all scenes.
void switchWall(const std::string& side, bool solid) {
  WallRef ref = wallFor(side);
  if (!ref.wall) return;
  *ref.enabled = solid;
  if (*ref.wall && !(*ref.wall)->removed()) {
    eng::Body body = eng::physics().body(**ref.wall);
    if (body.valid()) body.setSensor(!solid);
  }
  std::string line = (solid ? "Enable wall: " : "Disable wall: ") + side;
  // The text is captured by value, since the timer fires after this call has returned.
  trackedTimers().createTimer(CustomScene::kWallLogDelayMs, [line] { eng::log(line); });
}

}  // namespace

void CustomScene::enableWall(const std::string& side) { switchWall(side, true); }
void CustomScene::disableWall(const std::string& side) { switchWall(side, false); }

bool CustomScene::isWallEnabled(const std::string& side) const {
  WallRef ref = wallFor(side);
  return ref.enabled && *ref.enabled;
}

// Stores both states before closing the walls, for restoreWalls to read. With left open and right
// solid it stores false and true, so restoreWalls opens only the left again. A second call before
// the restore would store true for both.
void CustomScene::blockWalls() {
  leftWallBlocked = isWallEnabled("left");
  rightWallBlocked = isWallEnabled("right");
  enableWall("left");
  enableWall("right");
}

void CustomScene::restoreWalls() {
  // Without an earlier blockWalls the stored state is empty, counts as open, and the wall is
  // opened.
  if (!leftWallBlocked.value_or(false)) disableWall("left");
  if (!rightWallBlocked.value_or(false)) disableWall("right");
}

// The transitions, physics and tracked timers belong to the whole engine, so these calls reach
// beyond this scene; only clock_ and the paused flag are its own. resume must undo each of them.
void CustomScene::pause() {
  eng::log("pause");
  eng::transition().pauseAll();
  eng::physics().pause();
  trackedTimers().pauseAllTimers();
  clock_.pause();
  paused = true;
}

void CustomScene::resume() {
  eng::log("resume");
  eng::transition().resumeAll();
  eng::physics().start();
  trackedTimers().resumeAllTimers();
  clock_.resume();
  paused = false;
}

}  // namespace tiptoe
