/*
 * Lays out the house front around the display's centre and carries the hero from the walk-in to
 * the upper left window. The builders run once in onCreate and leave the tree, the bird and the
 * chain disabled; the end of the bird's talk unlocks the first two, and freeing the bird unlocks
 * the chain. Each frame, update moves the hero first and then derives the bird's rest point from
 * the hero's new position, which also starts the talk. Walks, work and climbs continue in
 * callbacks, so each step looks the hero up again before using it.
 */
#include "sources/scenes/scene3.h"

#include <cmath>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "config.h"
#include "core/Log.h"
#include "physics/Physics.h"
#include "render/Shapes.h"
#include "skeletal/AnimationState.h"
#include "sources/base/customAudio.h"
#include "sources/camera/camera.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/bluebird/BlueBird.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/house/LitWindow.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/SummaryPanel/Panel.h"

namespace tiptoe::scenes {

namespace {

// Picture scale for most of the layout: 384 / 1200 = 0.32. Corner offsets are divided by it,
// because they are applied before the scale.
constexpr float s = scene3::kArtScale;

// The speaker's id fills both the second and the third field. The last field, the action, stays
// empty here; each talk sets it on its final row only.
ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

struct Centre {
  float x, y;
};
Centre centre() { return {eng::display().centerX(), eng::display().centerY()}; }
float leftEdge() { return eng::display().screenOriginX; }

}  // namespace

// The sequencer's callbacks capture this, and its third one finishes the level with the same call
// as the window does. The restart data starts from kScene2 because the level spans both rooms.
scene3::scene3() {
  ownName = names::kScene3;
  restartData = ResetData{names::kScene2, {names::kScene2, names::kScene3}};
  doorSequencer.init({[this] { openDoor(); }, [this] { closeDoor(); }, [this] { completeLevel(kLevel, kSummaryDelayMs); },
                      [](int) {}, [](int) {}});
}

// Removes the listener only when onDestroy has not already done so, since that sets the id to 0.
// The listener's lambda captures this, so it must not outlive the scene; the engine test covers a
// scene destroyed after the engine itself.
scene3::~scene3() {
  if (dialogListener_ && eng::Engine::exists()) eng::runtime().remove(dialogListener_);
}

eng::ImagePtr scene3::picture(eng::Group* parent, const char* path, float x, float y, float xs, float ys) {
  auto p = eng::newImage(parent, path);
  p->x = x;
  p->y = y;
  p->xScale = xs;
  p->yScale = ys;
  return p;
}

// The camera has to exist before buildStage, which puts everything into its group. The flags are
// cleared first so that a new visit starts with the bird silent and the door shut.
void scene3::onCreate(eng::SceneEvent&) {
  birdDialog = birdDialogEnded = lookAtBird = doorOpen = false;
  dialogShown = false;
  switching = false;
  clearConversation();
  const Centre c = centre();
  // The same point as the end of the bird's fly-in, so the first hover leg has a valid target even
  // before update has moved it.
  rest = {c.x, c.y};

  const auto& m = eng::display();
  const double factor = config::contentScaleFactor();
  cam = tiptoe::camera::create(m.actualContentWidth / factor, m.actualContentHeight / factor);
  camera = cam;
  buildStage();

  auto hero = takeHero();
  hero->x = leftEdge();
  knockSound_ = gameAudio().loadSfx(kKnockSound);
  summaryPanel = SummaryPanel::create(view, c.x, c.y, {names::kScene2, names::kScene3}, names::kScene4);
  // A parrot that cannot be created is logged and the room goes on without it; the pointer then
  // stays empty and willShow tests it.
  try {
    parrot = Parrot::create(nullptr, 0, 0, Parrot::kDefaultScale);
  } catch (const std::exception& e) {
    eng::log(std::string("scene3: no parrot: ") + e.what());
  }
  // The frame goes into group2, which willShow inserts after the main group, so it is drawn over
  // the whole stage.
  frame = picture(cam->group2.get(), "images/scene3/ramka.png", c.x, c.y, 1.5f * s, 1.5f * s);

  // The older typing bubble's event; it goes with the scene.
  dialogListener_ = eng::runtime().add("dialog", [this](eng::Event& e) { return dialogEvent(e); }, view);
}

// The order matters twice: later children are drawn over earlier ones, and buildItems and
// buildPlatforms use the spots, the chain group and the details group made by the builders before
// them.
void scene3::buildStage() {
  const Centre c = centre();
  auto* world = cam->group.get();
  background = picture(world, "images/scene3/tlo.jpg", c.x, c.y, s, s);
  // The width and height are taken before scaling, hence the factor. A picture 1200 wide gives W =
  // 384 and camera limits 192 to each side of the centre.
  const float W = background->width() * s, H = background->height() * s;
  cam->setBoundaries(c.x - W / 2, c.x + W / 2, c.y - H / 2, c.y + H / 2);
  buildHouseFront();
  buildBirdAndChain();
  tree = UseSpot::create(world, c.x - 120, c.y - 34);
  tree->addPicture("images/scene3/drzewo_do_wspinania.png", s);
  buildItems();
  buildPlatforms();
}

void scene3::buildHouseFront() {
  const Centre c = centre();
  auto* world = cam->group.get();
  rightWindow = LitWindow::create(world, clock(), c.x, c.y);
  // The window asks for the flag through a callback, so it sees the door's present state and not a
  // copy from creation.
  rightWindow->doorOpen = [this] { return doorOpen; };
  // This position is in fixed content coordinates, not relative to the centre, and so is
  // kWindowWalkX (370), where the hero stops to open the window. Move the two together.
  window = UseSpot::create(world, 366.56f, 51);
  window->addPicture("images/scene3/oknolewe.png", s);
  leftWindowPicture = window->picture;
  ivyPicture = picture(world, "images/scene3/bluszcz.png", c.x + 67, c.y - 77, s, s);
  details = eng::newGroup(world);
  details->name = "houseDetails";
  picture(details.get(), "images/scene3/parapet1.png", c.x + 127, c.y - 67, s, s);
  picture(details.get(), "images/scene3/parapet2.png", c.x + 233, c.y - 67, s, s);
  picture(details.get(), "images/scene3/balkon.png", c.x + 142, c.y - 167, s, s);
  windowsill = Platform::create(world, c.x + 246, c.y - 72, 80, 5);
  // Inserted before the two leaves, so the shut door covers the doctor and the swinging right leaf
  // uncovers him.
  doctor = picture(world, "images/doktor_bez _tla.png", c.x + 210, c.y + 42, s / 3.7f, s / 3.7f);
  // The negative x scale mirrors the one door picture for the left side. This leaf stays still;
  // swingDoor moves only the right one.
  leftLeaf = picture(world, "images/scene3/drzwi.png", c.x + 154.7f, c.y + 30, -1.02f * s, s);
  rightLeaf = picture(world, "images/scene3/drzwi.png", c.x + 218.3f, c.y + 30, 1.02f * s, s);
  klamkal = UseSpot::create(world, c.x + 160, c.y + 29);
  klamkal->addPicture("images/scene3/puk.png", s);
  klamkar = UseSpot::create(world, c.x + 213.5f, c.y + 29);
  klamkar->addPicture("images/scene3/puk.png", s);
  doc = UseSpot::create(world, c.x + 195, c.y + 20);
  middleLedge = Platform::create(world, c.x + 81, c.y + 80, 35, 5);
  ivy = UseSpot::create(world, c.x + 75, c.y - 50);
}

void scene3::buildBirdAndChain() {
  const Centre c = centre();
  auto* world = cam->group.get();
  // An invisible static sensor that anchors the far end of the chain. Its position also feeds the
  // bird's rest point in update.
  birdDock = eng::newRect(world, c.x + 60, c.y - 200, 30, 30);
  birdDock->isVisible = false;
  birdDock->name = "birdDock";
  addBodyToScene(eng::physics().addBody(*birdDock, eng::BodyType::Static, {eng::FixtureDef::objectBox().sensor()}));

  try {
    bird = BlueBird::create();
  } catch (const std::exception& e) {
    eng::log(std::string("scene3: no blue bird: ") + e.what());
  }
  if (bird) {
    world->insert(bird);
    bird->x = c.x - 140;
    bird->y = c.y - 200;
    addBodyToScene(bird->body());
  }

  chainGroup = eng::newGroup(world);
  chainGroup->name = "chain";
  std::vector<eng::DisplayObject*> raw;
  // The links are 5 units apart, from c.x - 135 to c.x - 135 + 5 * 39 = c.x + 60, which is exactly
  // the dock's x. A change to kLinks or to the spacing has to keep that end on the dock.
  for (int i = 0; i < kLinks; ++i) {
    links.push_back(picture(chainGroup.get(), "images/ogniwo.png", c.x - 135 + 5.0f * i, c.y - 200, 0.5f, 0.5f));
    raw.push_back(links.back().get());
  }
  eng::LinkChainSpec spec;
  // As sensors the links report overlaps but push nothing, so the hero can walk through the chain.
  spec.fixture = eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0).sensor();
  spec.linearDamping = 2;
  spec.angularDamping = 1;
  // Matches the 5-unit spacing of the links above.
  spec.joinOffset = {5, 0};
  chain = eng::LinkChain::build(eng::physics(), raw, spec);
  for (const auto& body : chain.bodies()) addBodyToScene(body);
  const auto& first = *links.front();
  const auto& last = *links.back();
  // Without a bird this end stays loose and the chain hangs from the dock alone.
  if (bird) chain.pinFirst(bird.get(), {first.x - 7, first.y + 7});
  chain.pinLast(birdDock.get(), {last.x + 5, last.y});

  // Both spots follow moving things: this one the bird, the next one the chain's first link, which
  // drops once the bird is unpinned.
  birdItem = UseSpot::create(world, c.x - 140, c.y - 200);
  if (bird) birdItem->keepTo(bird);
  firstChainPart = UseSpot::create(world, first.x, first.y);
  firstChainPart->keepTo(links.front());
  // Inserted after the chain, so the bird's skeleton is drawn in front of the links.
  if (bird && bird->skeletonGroup()) world->insert(bird->skeletonGroup());

  // Flown in from the left, then hovering at its rest point for ever.
  if (bird) {
    auto in = eng::TweenOptions::over(kBirdFlyInMs, eng::easing::inOutQuad).set(eng::TweenProp::x, c.x).set(eng::TweenProp::y, c.y);
    in.onComplete = [this](const eng::DisplayPtr&) { hover(true); };
    clock().tween(bird, in);
  }
}

// Flies one leg to the current rest point and then starts the next, so a rest point moved by
// update is picked up when a leg ends. The 10-unit offset affects only the duration: a bird
// already at rest gets 20 * 10 = 200 ms, one 30 units to the side 20 * hypot(30, 10), about 632
// ms. The loop ends when the bird is removed or its tween is cancelled.
void scene3::hover(bool oddLeg) {
  if (!bird || bird->removed()) return;
  const house::Spot to = rest;
  const float fromY = to.y + (oddLeg ? -10.0f : 10.0f);
  const double ms = kBirdMsPerUnit * std::hypot(bird->x - to.x, bird->y - fromY);
  auto leg = eng::TweenOptions::over(ms, eng::easing::inOutQuad).set(eng::TweenProp::x, to.x).set(eng::TweenProp::y, to.y);
  leg.onComplete = [this, oddLeg](const eng::DisplayPtr&) { hover(!oddLeg); };
  clock().tween(bird, leg);
}

void scene3::buildItems() {
  // Sets the reach before registering the spot, then returns its interactive item. That pointer
  // can be null, so the callers test it.
  auto add = [this](const std::shared_ptr<UseSpot>& object, float radius, float ox, float oy) {
    object->radius = radius;
    object->offsetX = ox;
    object->offsetY = oy;
    addObject(object);
    return object->iparent();
  };
  window->avatar = leftWindowPicture;
  if (auto item = add(window, 50, 0, 0)) item->setPriority(3);
  window->onUse = [this](auto&, auto&) { return leaveByWindow(); };

  tree->actionType = ActionType::CLIMB;
  if (auto item = add(tree, 40, -45, 130)) {
    item->jumpUseFlag = true;
    item->menuOffsetX = -40;
    item->menuOffsetY = 100;
    item->shineIntensity = 1;
    // Stays off until the bird's talk has ended or the door has swung open, whichever comes first.
    item->disable();
  }
  tree->onUse = [this](auto&, auto&) { return climbTree(); };

  for (auto* knocker : {&klamkal, &klamkar}) {
    const bool left = knocker == &klamkal;
    (*knocker)->hideWhenDisabled = !left;
    if (auto item = add(*knocker, 40, 0, 30)) {
      item->setPriority(1);
      item->shineIntensity = 0.75;
    }
    (*knocker)->onUse = [this, left](auto&, auto&) { return knock(left); };
  }

  if (auto item = add(doc, 70, 0, 0)) item->disable();
  doc->onUse = [this](auto&, auto&) {
    doorSequencer.action(false);  // the hero carries no hidden flag in this edition
    return false;
  };

  ivy->avatar = ivyPicture;
  add(ivy, 70, 0, 0);
  ivy->onUse = [this](auto&, auto&) { return useIvy(); };

  if (auto item = add(birdItem, 30, 0, 0)) {
    item->setPriority(2);
    item->groupAvatar = chainGroup;
    item->disable();
  }
  birdItem->onUse = [this](auto&, auto&) { return freeBird(); };

  if (auto item = add(firstChainPart, 70, 0, -50)) {
    item->jumpUseFlag = true;
    item->groupAvatar = chainGroup;
    // Enabled by freeBird one second after the unpinning, when the loose end has had time to swing
    // down.
    item->disable();
  }
  firstChainPart->onUse = [this](auto&, auto&) { return climbChain(); };
}

void scene3::buildPlatforms() {
  const Centre c = centre();
  auto* world = cam->group.get();
  lowerLedge = Platform::create(details, c.x + 81, c.y + 110, 35, 5);
  upperLedge = Platform::create(details, c.x + 81, c.y + 50, 35, 5);
  porch = Platform::create(details, c.x + 183, c.y + 122, 160, 10);
  branch = Platform::create(world, c.x - 120, c.y - 28, 40, 5);
  leftWindowsill = Platform::create(world, c.x + 126, c.y - 72, 80, 5);
  // The middle ledge and the right windowsill were created in buildHouseFront but get their set-up
  // here with the others. The left windowsill is left out because it needs its own filter.
  for (const auto& p : {lowerLedge, middleLedge, upperLedge, porch, branch, windowsill}) p->init(*this);
  eng::CollisionFilter onlyCharacters;
  onlyCharacters.categoryBits = 4096;
  // 65470 is 65535 - 65, so the mask leaves out category bits 1 and 64, and bodies of those
  // categories pass through this sill.
  onlyCharacters.maskBits = 65470;
  leftWindowsill->init(*this, onlyCharacters);
}

void scene3::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  const Centre c = centre();
  auto hero = takeHero();
  hero->x = leftEdge();
  if (parrot) cam->group->insert(parrot);
  // Entering from the left puts the hero 270 left of the centre and walks it 220 units to the
  // right without the player. Control comes back at the end of a talk.
  if (entryPosition(e) == "left") {
    hero->setPosition(c.x + kEntryDx, c.y + kEntryDy);
    if (parrot) {
      parrot->x = hero->x - 50;
      parrot->y = hero->y - 120;
    }
    takeControl();
    hero->goTo(c.x + kWalkInDx);
  }
  mountHero(cam->group);
  // Lets the hero's own update run once at its new place and in its new parent before the layers
  // go into the view.
  hero->update(FrameEvent{0.001, eng::Engine::current().now()});
  mainView->insert(cam->group);
  mainView->insert(cam->group2);
  enableWall("left");
  enableWall("right");
  // Walls and floor belong to the shared data, not to this room, so they are placed again on each
  // show: 317.2 to either side of the centre and 160 below it.
  if (shared.leftWall) shared.leftWall->x = c.x - kWallDx;
  if (shared.rightWall) shared.rightWall->x = c.x + kWallDx;
  if (shared.floor) shared.floor->y = c.y + kFloorDy;
  logEntry(e, hero->x);
}

void scene3::didShow(eng::SceneEvent&) {
  fadeInScene();
  if (doctor) {
    // He stands right behind the leaves, so he stays transparent until the fade-in is over and
    // cannot show through them. The weak pointer makes the timer harmless if the picture has gone
    // by then.
    doctor->alpha = 0;
    std::weak_ptr<eng::Image> weak = doctor;
    clock().after(kFadeInMs, [weak] {
      if (auto d = weak.lock()) d->alpha = 1;
    });
  }
}

void scene3::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  if (bird) bird->update(frame.delta);

  if (house::porchHop(hero->x, hero->y, hero->onGround(), hero->busy(), hero->jumping()))
    hero->jump(house::kPorchHopSpeed);

  const Centre c = centre();
  const house::Spot dock{birdDock->x, birdDock->y};
  const house::BirdRest r = house::birdRestPoint(dock, {hero->x, hero->y}, birdDialog, birdDialogEnded, {c.x, c.y});
  rest = r.point;
  // The flag is set in the same frame that starts the talk, so the next frame cannot start it
  // again.
  if (r.straining && !birdDialog) {
    lookAtBird = birdDialog = true;
    birdTalk();
  }
  if (lookAtBird && bird) {
    // Converted to content coordinates because the bird lives inside the camera's group, which can
    // be shifted.
    const eng::Vec2 at = bird->localToContent({0, 0});
    hero->lookAt(at.x, at.y);
  }
  if (rightWindow) rightWindow->update(hero->x);
  parrotFollow(c.y + kParrotTopDy);
}

void scene3::birdTalk() {
  eng::log("scene3: the bird strains on its chain");
  ConversationRows rows{row("right", "parrot", "l2_d2_i1"), row("right", "blueBird", "l2_d2_i2"),
                        row("right", "parrot", "l2_d2_i3"), row("right", "blueBird", "l2_d2_i4"),
                        row("right", "parrot", "l2_d2_i5"), row("right", "blueBird", "l2_d2_i6"),
                        row("left", "gnome", "l2_d2_i7")};
  // The only link from this talk to the rest of the route: it returns control and unlocks the
  // bird.
  rows.back().action = [this] { birdTalkEnded(); };
  playConversation(std::move(rows));
}

void scene3::birdTalkEnded() {
  clearConversation();
  giveControl();
  birdDialogEnded = true;
  lookAtBird = false;
  if (auto hero = gnome()) hero->setBusy(false);
  controls().refresh();
  for (const auto& object : {klamkal, klamkar, tree})
    if (object && !object->removed()) object->enable();
  // The bird can be used from 1500 ms, one second before it changes to its sitting animation at
  // 2500 ms.
  clock().after(kBirdUsableMs, [this] {
    if (birdItem) birdItem->enable();
  });
  clock().after(kBirdSitsMs, [this] {
    if (bird && bird->state()) bird->state()->setAnimation(0, "sit", true);
  });
  HintDialog::getInstance()->showTutorial(Tutorial{{"tut_i6", "", {"climb"}}});
  eng::log("scene3: bird talk over");
}

// Walks to the foot of the tree with the keys off, turns them on again, then climbs for 9 seconds
// to 42 units above the branch. endClimb then carries the hero towards the branch.
bool scene3::climbTree() {
  auto hero = gnome();
  if (!hero || hero->climbing()) return false;
  hero->stop();
  hero->disableKeyInput();
  sendTutEvent("climb");
  // The same 45 units to the left as the spot's offset in buildItems.
  const float footX = tree->x - 45;
  const float topY = centre().y - 70;
  hero->goTo(footX, [this, footX, topY] {
    auto hero = gnome();
    if (!hero) return;
    hero->enableKeyInput();
    eng::log("scene3: up the tree");
    hero->climb(footX, topY, kTreeClimbMs, [this] {
      if (auto h = gnome()) {
        h->endClimb(150, -20);
        h->stop();
      }
    });
  });
  return false;
}

bool scene3::freeBird() {
  auto hero = gnome();
  if (!hero) return true;
  hero->stop();
  takeControl();
  hero->goTo(centre().x - 110, [this] {
    auto hero = gnome();
    if (!hero) return;
    hero->doSth(
        [this] {
          // Only the bird's end is released; the last link stays pinned to the dock, so the chain
          // now hangs there as the way up.
          chain.unpinFirst();
          eng::log("scene3: bird freed");
          clock().after(kChainUsableMs, [this] {
            if (firstChainPart) firstChainPart->enable();
          });
          takeControl();
          clock().after(kTalkDelayMs, [this] { freedTalk(); });
        },
        kFreeWorkMs);
  });
  return true;
}

void scene3::freedTalk() {
  takeControl();
  ConversationRows rows{row("right", "blueBird", "l2_d3_i1"), row("left", "gnome", "l2_d3_i2")};
  rows.back().action = [this] {
    clearConversation();
    giveControl();
    if (bird) {
      // The hover loop must stop first, or its next leg would pull the bird back to the rest point
      // during the fly-off.
      eng::transition().cancel(bird);
      auto off = eng::TweenOptions::over(kBirdFlyOffMs, eng::easing::inQuad).set(eng::TweenProp::x, -200).set(eng::TweenProp::y, -200);
      // Makes the two -200 values offsets: a bird at (300, 160) ends at (100, -40).
      off.delta = true;
      clock().tween(bird, off);
      if (bird->state()) bird->state()->setAnimation(0, "idle", true);
    }
    finishTask(kFreeBirdTask);
  };
  playConversation(std::move(rows), 0);
}

bool scene3::climbChain() {
  auto hero = gnome();
  if (!hero || hero->climbing()) return false;
  const Centre c = centre();
  eng::log("scene3: up the chain");
  // The top lies 60 units below the dock's centre and 5 to its right, next to the chain's fixed
  // end.
  hero->climb(c.x + 65, c.y - 140, kChainClimbMs, [this] {
    if (auto h = gnome()) h->stop();
  });
  return false;
}

bool scene3::leaveByWindow() {
  auto hero = gnome();
  if (!hero) return false;
  hero->disableKeyInput();
  hero->goTo(kWindowWalkX, [this] {
    auto hero = gnome();
    if (!hero) return;
    eng::log("scene3: out through the window");
    // Pulls in the two right corners so the window seems to turn on its left edge. Dividing by s
    // cancels the picture's scale: -20 / 0.32 = -62.5 in its own units, 20 on the stage.
    auto open = eng::TweenOptions::over(kWindowMs, eng::easing::inOutQuad)
                    .set(eng::TweenProp::corner2X, -20 / s)
                    .set(eng::TweenProp::corner2Y, -15 / s)
                    .set(eng::TweenProp::corner3X, -20 / s)
                    .set(eng::TweenProp::corner3Y, 15 / s);
    clock().tween(leftWindowPicture, open);
    // Lasts as long as the window's tween, so the level is completed when the window stands open.
    hero->doSth(
        [this] {
          if (auto h = gnome()) h->disableKeyInput();
          completeLevel(kLevel, kSummaryDelayMs);
        },
        kWindowMs);
  });
  return false;
}

void scene3::didHide(eng::SceneEvent&) {
  if (rightWindow) rightWindow->disable();
  levelDidHide();
}

void scene3::onDestroy(eng::SceneEvent&) {
  if (dialogListener_) eng::runtime().remove(dialogListener_);
  // Zero marks the listener as removed, so the destructor does not remove it a second time.
  dialogListener_ = 0;
  levelDestroy(false);  // the shared hero stays: it went with this scene's display anyway
}

}  // namespace tiptoe::scenes
