/*
 * Sets up the stage of the forest and takes it through the scene events. onCreate makes the
 * camera, the layers and the usable spots without a parent view; willShow then places the hero and
 * stacks the finished layers inside the camera's group. Using a thing runs its onUse handler,
 * which passes the work to an exchange method, and those methods come back here for new spots
 * through place() and for spoken lines through say(). The progress of the trades lives in members,
 * so onCreate resets the flags before it builds anything.
 */
#include "sources/scenes/scene23.h"

#include "config.h"
#include "core/Log.h"
#include "sources/camera/camera.h"
#include "sources/characters/Squirrel/Squirrel.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/base/UseSpot.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/SummaryPanel/Panel.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/dialogue.h"

namespace tiptoe::scenes {

scene23::scene23() { ownName = names::kScene23; }

float scene23::cx() const { return eng::display().centerX(); }
float scene23::cy() const { return eng::display().centerY(); }
// Half the drawn width of the background: a picture 3000 units wide gives 3000 * 0.32 / 2 = 480.
// Until the background exists the answer is half the content width.
float scene23::halfWidth() const {
  return background ? background->width() * s / 2 : eng::display().contentWidth / 2;
}

// Makes the picture spot in the objects group and registers it with addObject. dropPickUp uses it
// too, so things that appear in the middle of play are set up like those built at the start.
std::shared_ptr<UseSpot> scene23::place(const std::string& picture, float x, float y, float scale) {
  auto spot = UseSpot::withPicture(objects, picture, x, y, scale, kItemRadius);
  addObject(spot);
  if (auto item = spot->iparent()) {
    // The whole group glows, whatever the scene puts into it later.
    item->groupAvatar = spot;
  }
  return spot;
}

void scene23::onCreate(eng::SceneEvent&) {
  moleServed = foxTraded = false;
  moleBubble.reset();
  // Entered without the level menu, so the controls may not be set up yet.
  controls().init();
  const auto& m = eng::display();
  // This stage is not scaled by the content scale factor: its camera sees the whole visible
  // content and its layers go into the scene's own view.
  sceneCamera = ::tiptoe::camera::create(m.actualContentWidth, m.actualContentHeight);
  camera = sceneCamera;

  background = eng::newImage(nullptr, kBackground);
  background->x = cx();
  background->y = cy();
  background->xScale = background->yScale = s;
  // The camera bounds are the edges of the scaled picture, so the background must be loaded and
  // assigned before halfWidth() is asked, or the bounds would follow the content width.
  const float halfH = background->height() * s / 2;
  sceneCamera->setBoundaries(cx() - halfWidth(), cx() + halfWidth(), cy() - halfH, cy() + halfH);
  // The groups start without a parent; willShow puts them into the camera's group, and the order
  // there decides what covers what.
  behindObjects = eng::newGroup(nullptr);
  objects = eng::newGroup(nullptr);
  objects->name = "objects";
  inFront = eng::newGroup(nullptr);

  auto picture = [this](const char* path, float x, float y) {
    auto image = eng::newImage(objects, path);
    image->x = x;
    image->y = y;
    image->xScale = image->yScale = s;
    return image;
  };
  leftTreePicture = picture(kLeftTree, cx() - 290, cy() - 8.25f);
  rightTreePicture = picture(kRightTree, cx() + 77, cy() - 11);
  mound = picture(kMound, cx() - 95, cy() + 120);

  takeHero();
  summaryPanel = SummaryPanel::create(view, cx(), cy(), {names::kScene23}, names::kScene1);
  buildItems();

  frame = eng::newImage(nullptr, kFrame);
  frame->x = cx();
  frame->y = cy();
  frame->xScale = frame->yScale = 1.5f * s;
}

void scene23::buildItems() {
  // The two trees are used through an invisible spot at their foot; their pictures glow.
  auto treeSpot = [this](float x, const eng::ImagePtr& tree) {
    // The hero walks to the x of this spot and climbs there, so moving the spot moves the climb as
    // well, while the tree picture stays where it is.
    auto spot = UseSpot::create(objects, x, cy() + 100, kItemRadius);
    spot->isVisible = false;
    spot->avatar = tree;
    addObject(spot);
    if (auto item = spot->iparent()) item->shineIntensity = 0.75;
    return spot;
  };
  leftTree = treeSpot(cx() - 252, leftTreePicture);
  leftTree->onUse = [this](auto&, auto&) {
    useLeftTree();
    return false;
  };
  rightTree = treeSpot(cx() + 30, rightTreePicture);
  rightTree->onUse = [this](auto&, auto&) {
    useRightTree();
    return false;
  };

  umbrella = place(kUmbrella, cx() + 50, cy() + 15, s);
  umbrella->onUse = [this](auto&, auto&) {
    takeUmbrella();
    return true;
  };

  resin = place(kResin, cx() + 200, cy() + 100, s);
  // The resin is tied to the cracked glasses from the start. The mole gets its required item
  // later, when its question bubble closes.
  if (auto item = resin->iparent()) item->requiredItem = RequiredItem{kGlassesItem, kGlasses};
  resin->onUse = [this](auto&, auto&) {
    useResin();
    return false;
  };

  mole = place(kMole, cx() - 90, cy() + 100, s);
  if (auto item = mole->iparent()) item->shineIntensity = 1.3;
  // First handler of the mole: askMole() replaces it with the one that takes the umbrella.
  mole->onUse = [this](auto&, auto&) {
    askMole();
    return false;
  };

  fox = place(kFox, cx() + 330, cy() + 110, s);
  fox->onUse = [this](auto&, auto&) {
    useFox();
    // Read after useFox() has run, so the use that completes the trade already returns true, and
    // the uses before it return false.
    return foxTraded;
  };

  squirrel = Squirrel::create(objects, cx() - 300, cy() - 35, s);
  addObject(squirrel);
}

void scene23::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  auto hero = takeHero();
  // From the left he starts at a fixed offset from the centre. For other entries he stands 30
  // units inside the right screen edge and keeps the height he had.
  if (entryPosition(e) == "left") {
    hero->setPosition(cx() + kEntryDx, cy() + kEntryDy);
  } else {
    hero->setPosition(screenEdges().right - kRightEdgeInset, hero->y);
  }
  auto& world = sceneCamera->group;
  world->insert(background);
  world->insert(behindObjects);
  world->insert(objects);
  world->insert(inFront);
  mountHero(world);
  view->insert(world);
  view->insert(sceneCamera->group2);
  sceneCamera->group2->insert(frame);
  enableWall("left");
  enableWall("right");
  // The walls and the floor belong to the shared data, not to this scene, so they are positioned
  // again at each entry: the walls stand 10 units outside the background's edges.
  if (shared.leftWall) shared.leftWall->x = cx() - halfWidth() - kWallGap;
  if (shared.rightWall) shared.rightWall->x = cx() + halfWidth() + kWallGap;
  if (shared.floor) shared.floor->y = cy() + kFloorDy;
  logEntry(e, hero->x);
}

void scene23::didShow(eng::SceneEvent&) {
  playFictionMusic();
  // No menu brings the player here, so the controls and the pocket bar are put up here.
  controls().show();
  setShown(sharedData().inventory, true);
  if (auto hero = gnome(); hero && !hero->busy()) hero->enableKeyInput();
  fadeInScene();
}

void scene23::update(const FrameEvent& frameEvent) {
  if (auto hero = gnome()) hero->update(frameEvent);
}

std::shared_ptr<CharacterBubble> scene23::say(const std::string& key, float x, float y,
                                              std::function<void()> closed, bool tailRight) {
  auto bubble = CharacterBubble::create(kSpeechBubble, kLineMs, kLineBubbleScale);
  bubble->name = key;
  // Only the first child, the bubble's picture, is mirrored. The text is added afterwards and so
  // keeps its normal direction.
  if (tailRight && bubble->numChildren() > 0) {
    auto picture = bubble->children().front();
    picture->xScale = -picture->xScale;
  }
  eng::TextOptions o;
  o.text = text(key);
  o.font = NewDialog::kFont;
  o.fontSize = 10;
  o.width = 96;
  o.y = -4;
  o.align = eng::TextAlign::Center;
  auto line = eng::newText(bubble.get(), o);
  eng::setFillColor(*line, 0.16f, 0.12f, 0.2f);
  objects->insert(bubble);
  bubble->x = x;
  bubble->y = y;
  // Wrapping the callback in whileHere here lets callers pass a lambda with a plain `this`. An
  // empty callback is left out, because calling an empty std::function throws.
  if (closed) bubble->closeEvent = [closed = whileHere(std::move(closed))](SpeechBubble&) { closed(); };
  eng::log("scene23: says " + key);
  return bubble;
}

void scene23::onDestroy(eng::SceneEvent&) {
  // The question bubble may still be open when the scene goes, or already removed by its own
  // closing; the pointer is dropped in both cases, before the level's own teardown.
  if (moleBubble && !moleBubble->removed()) moleBubble->removeSelf();
  moleBubble.reset();
  levelDestroy();
  eng::log("destroy");
}

}  // namespace tiptoe::scenes
