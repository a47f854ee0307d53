/*
 * Plays a scripted change from dusk to dark forest. The hero walks in, talks with the parrot, a
 * comet crosses, and a wipe uncovers the dark layers while it covers the dusk ones; then a second
 * talk ends with the parrot leaving. Each step starts the next from a completion callback or from
 * the action of a talk's last row, so a step that never reports its end would stop the story. Once
 * the forest is dark, willShow() skips the whole sequence and leaves both sides open.
 */
#include "sources/scenes/scene2.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "core/Log.h"
#include "render/Shapes.h"
#include "sources/base/customAudio.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

namespace {

constexpr float s = scene2::kArtScale;
constexpr float kDesignHalfHeight = 192;

ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

struct Edges {
  float left, right, top, bottom, cx, cy;
};

Edges edges() {
  const auto& m = eng::display();
  return {m.screenOriginX, m.screenOriginX + m.actualContentWidth, m.screenOriginY,
          m.screenOriginY + m.actualContentHeight, m.centerX(), m.centerY()};
}

}  // namespace

scene2::scene2() {
  ownName = names::kScene2;
  restartData = ResetData{names::kScene2, {names::kScene2, names::kScene3}};
}

void scene2::onCreate(eng::SceneEvent&) {
  // These flags are reset on creation, so a rebuilt scene plays its story from the start.
  setLevelFlag(kDarkFlag, false);
  duskRemoved = false;
  dialogShown = false;
  clearConversation();
  popSound_ = gameAudio().loadSfx(kPopSound);

  paralax = Paralax::create(mainView);
  for (float rate : kRates) paralax->createLayer(rate);
  buildForests();
  buildBirds();

  takeHero();
  previousX = 0;
  // Without a parrot the pointer stays null and the scene still runs; the methods that use it
  // check for that.
  try {
    parrot = Parrot::create(nullptr, 0, 0, Parrot::kDefaultScale);
  } catch (const std::exception& e) {
    eng::log(std::string("scene2: no parrot: ") + e.what());
  }
}

// A backdrop picture at art scale centred on the content centre (or standing on the ground
// line), and its mirror image directly to its right so the forest goes on seamlessly.
std::vector<eng::ImagePtr> scene2::backdrop(Layer layer, const char* path, bool onTheGround) {
  const Edges e = edges();
  return paralax->mirroredPair(layer, path, s, e.cx, e.cy,
                               onTheGround ? std::optional<float>(e.cy + kDesignHalfHeight) : std::nullopt);
}

void scene2::buildForests() {
  const Edges e = edges();
  // The two masks start at the same x and are later moved to the same end, which keeps the edge of
  // the dark forest in line with that of the dusk one. Each is handed to three layers.
  darkMask = std::make_shared<eng::Group::Mask>(eng::Group::Mask{kDarkMask, e.cx + kMaskStartDx, e.cy});
  duskMask = std::make_shared<eng::Group::Mask>(eng::Group::Mask{kDuskMask, e.cx + kMaskStartDx, e.cy});

  backdrop(backgroundAfter, "images/new_scene2/tlo_2.jpg", false);
  backdrop(frontTreesAfter, "images/new_scene2/dc.png", false);
  backdrop(bushesAfter, "images/scene1/krzaki-32502.png", true);
  for (Layer l : {backgroundAfter, frontTreesAfter, bushesAfter}) paralax->layer(l)->mask = darkMask;

  // The dusk backdrop and bushes are remembered so that removeDusk() can drop them after the wipe;
  // the front trees are not in that list.
  for (auto& p : backdrop(background, "images/new_scene2/tlo.jpg", false)) duskPictures.push_back(p);
  backdrop(frontTrees, "images/new_scene2/dz.png", false);
  for (auto& p : backdrop(bushes, "images/scene1/krzaki przod-85737.png", true)) duskPictures.push_back(p);

  comet = eng::newImage(nullptr, "images/scene1/kometa.png");
  // The comet waits 900 units left of the screen, out of sight until startComet() moves it.
  comet->x = e.left - 900;
  comet->y = e.top + 50;
  comet->rotation = 5;
  comet->xScale = comet->yScale = 3;
  paralax->insert(background, comet);

  for (Layer l : {background, frontTrees, bushes}) paralax->layer(l)->mask = duskMask;
}

void scene2::buildBirds() {
  struct Spot {
    const char* path;
    float dx, dy, xScale;
    double delayMs;
  };
  // A negative xScale mirrors the picture, while the height scale stays 0.4 for all three. The
  // last value staggers the pops in startWipe() at 0, 200 and 400 ms.
  static constexpr Spot kBirds[] = {{"images/scene1/1-5.png", -100, -90, -0.4f, 0},
                                    {"images/scene1/2-5.png", -40, -40, 0.4f, 200},
                                    {"images/scene1/3.png", 50, -55, 0.4f, 400}};
  const Edges e = edges();
  birdList.clear();
  for (const auto& spot : kBirds) {
    auto picture = eng::newImage(nullptr, spot.path);
    picture->x = e.cx + spot.dx;
    picture->y = e.cy + spot.dy;
    picture->xScale = spot.xScale;
    picture->yScale = 0.4f;
    paralax->insert(birds, picture);
    birdList.push_back({picture, spot.delayMs});
  }
}

void scene2::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  const Edges ed = edges();
  auto hero = takeHero();
  // The parrot joins the gameplay layer before mountHero() is called for it, and gets its position
  // afterwards, once the hero's own is known.
  if (parrot) paralax->insert(gameplay, parrot);
  if (entryPosition(e) == "left") {
    // He starts right on the left edge, so that wall must not be solid while he is placed there.
    walls.disable(*this, "left");
    hero->setPosition(ed.left, ed.bottom - kEntryAboveBottom);
  } else {
    walls.enable(*this, "left");
    hero->setPosition(ed.right - 30, hero->y);
  }
  mountHero(paralax->layer(gameplay));
  if (parrot) {
    parrot->x = hero->x;
    parrot->y = hero->y + kParrotDy;
  }
  walls.disable(*this, "right");
  if (shared.leftWall) shared.leftWall->x = ed.left - kWallOutside;
  if (shared.rightWall) shared.rightWall->x = ed.right + kWallOutside;
  if (shared.floor) shared.floor->y = ed.cy + kFloorDy;
  logEntry(e, hero->x);

  // A showing after the change: the dark layers are switched on directly and both walls are
  // opened. Returning here, before takeControl(), means that neither the walk-in nor the talk runs
  // again.
  if (forestDark()) {
    for (Layer l : {background, backTrees, frontTrees, bushes}) paralax->layer(l)->isVisible = false;
    for (Layer l : {backgroundAfter, backTreesAfter, frontTreesAfter, bushesAfter}) paralax->layer(l)->isVisible = true;
    removeDusk();
    walls.disable(*this, "left");
    walls.disable(*this, "right");
    return;
  }
  takeControl();
  hero->goTo(ed.cx + kWalkInDx, [this] { entryTalk(); });
  // The hero starts inside the left wall: it goes solid once he has walked clear of it.
  walls.enable(*this, "left");
  walls.enable(*this, "right");
}

void scene2::didShow(eng::SceneEvent&) { fadeInScene(); }

void scene2::entryTalk() {
  dialogShown = true;
  ConversationRows rows{row("left", "parrot", "l2_d1_i1"), row("right", "gnome", "l2_d1_i2")};
  // The action sits on the last row, so the comet starts when the talk is over. If rows are added,
  // this index must move with them, and it has to be set before the rows are moved away.
  rows[1].action = [this] {
    clearConversation();
    startComet();
  };
  playConversation(std::move(rows));
}

void scene2::startComet() {
  // With no comet to wait for, the wipe starts at once; otherwise its completion callback would
  // never come and the story would stop here.
  if (!comet || comet->removed()) return startWipe();
  const Edges e = edges();
  eng::log("scene2: comet");
  auto o = eng::TweenOptions::over(kCometMs).set(eng::TweenProp::x, e.right + 500).set(eng::TweenProp::y, e.top + 150);
  o.onComplete = [this](const eng::DisplayPtr& target) {
    target->isVisible = false;
    startWipe();
  };
  clock().tween(comet, o);
}

// Moves the masks of the dusk and dark layers over the same time to the same end, sets off the
// bird pops and gives the hero his keys back while the wipe is still running.
void scene2::startWipe() {
  eng::log("scene2: wipe");
  for (Layer l : {background, backgroundAfter, backTrees, backTreesAfter, frontTrees, frontTreesAfter, bushes,
                  bushesAfter}) {
    auto o = eng::TweenOptions::over(kWipeMs).set(eng::TweenProp::maskX, kMaskEndX);
    // Hooked to a single layer, so that afterWipe() runs once and not once for each of the eight
    // tweens.
    if (l == backgroundAfter) o.onComplete = [this](const eng::DisplayPtr&) { afterWipe(); };
    clock().tween(paralax->layer(l), o);
  }
  for (const auto& bird : birdList) {
    // The timer holds the picture weakly: if it is gone when the delay ends, the pop is skipped.
    std::weak_ptr<eng::Image> weak = bird.picture;
    const double delay = bird.popDelayMs;
    clock().after(delay, [this, weak, delay] {
      auto picture = weak.lock();
      if (picture && !picture->removed()) pop(Bird{picture, delay});
    });
  }
  if (auto hero = gnome()) {
    hero->enableKeyInput();
    hero->stopNotice();
  }
}

// Grows a circle of radius 25 from nothing over the bird, then shrinks circle and bird together
// and plays the sound at the turning point.
void scene2::pop(const Bird& bird) {
  auto circle = eng::newCircle(nullptr, bird.picture->x, bird.picture->y, 25);
  circle->setFillColor(1, 0, 0.3f, 0.15f);
  circle->xScale = circle->yScale = 0;
  paralax->insert(birds, circle);
  std::weak_ptr<eng::Image> weakBird = bird.picture;
  auto grow = eng::TweenOptions::over(kGrowMs, eng::easing::inOutQuad).set(eng::TweenProp::xScale, 1).set(eng::TweenProp::yScale, 1);
  grow.onComplete = [this, weakBird](const eng::DisplayPtr& target) {
    // The sign keeps a mirrored bird mirrored: -0.4 shrinks to -0.0001. With a positive target it
    // would pass through zero and flip over on the way.
    auto shrink = [](double sign) {
      return eng::TweenOptions::over(kShrinkMs, eng::easing::inOutQuad)
          .set(eng::TweenProp::xScale, sign * 0.0001)
          .set(eng::TweenProp::yScale, 0.0001);
    };
    clock().tween(target, shrink(1));
    if (auto picture = weakBird.lock()) clock().tween(picture, shrink(picture->xScale < 0 ? -1 : 1));
    gameAudio().playSfx(popSound_);
  };
  clock().tween(circle, grow);
}

// The flag is set first, so the forest already counts as dark during the second talk. The right
// wall opens here, while the left one becomes solid.
void scene2::afterWipe() {
  setLevelFlag(kDarkFlag, true);
  eng::log("scene2: forest dark");
  walls.enable(*this, "left");
  walls.disable(*this, "right");
  removeDusk();
  darkTalk();
  clock().after(kTalkDelayMs, [this] {
    if (auto hero = gnome()) hero->enableKeyInput();
  });
}

void scene2::darkTalk() {
  ConversationRows rows{row("right", "parrot", "l2_d1_i3"), row("left", "gnome", "l2_d1_i4"),
                        row("right", "parrot", "l2_d1_i5"), row("left", "gnome", "l2_d1_i6"),
                        row("right", "parrot", "l2_d1_i7"), row("left", "gnome", "l2_d1_i8"),
                        row("right", "parrot", "l2_d1_i9"), row("left", "gnome", "l2_d1_i10")};
  // Index 7 is the last of the eight rows: closing it brings the controls back and sends the
  // parrot away.
  rows[7].action = [this] {
    clearConversation();
    controls().show();
    parrotGetOut();
  };
  playConversation(std::move(rows));
}

void scene2::removeDusk() {
  // Reached from both afterWipe() and a dark willShow(), so the flag makes a second call do
  // nothing.
  if (duskRemoved) return;
  duskRemoved = true;
  for (auto& p : duskPictures)
    if (p && !p->removed()) p->removeSelf();
  duskPictures.clear();
}

void scene2::parrotGetOut() {
  if (parrot && !parrot->removed()) parrot->getOut(edges().cx, -300);
}

// Gives the parrot a new target each frame, shifted from the hero by kParrotDx with the sign taken
// from his direction. While he has no direction, no new target is set.
void scene2::followHero() {
  auto hero = gnome();
  if (!parrot || parrot->removed() || !hero) return;
  switch (hero->direction()) {
    case Direction::Left: parrot->goTo(hero->x - kParrotDx, hero->y + kParrotDy); break;
    case Direction::Right: parrot->goTo(hero->x + kParrotDx, hero->y + kParrotDy); break;
    case Direction::None: break;
  }
}

void scene2::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  // The hero moves first, so the exit check, the parrot and the parallax step below all use his
  // position from this frame.
  hero->update(frame);
  walls.update(*this);
  if (hero->x > edges().right + kExitBeyond) exitTo(names::kScene3, "left");
  followHero();
  const float dx = previousX - hero->x;
  previousX = hero->x;
  paralax->move(dx);
}

void scene2::didHide(eng::SceneEvent&) { levelDidHide(); }

void scene2::onDestroy(eng::SceneEvent&) { levelDestroy(); }

}  // namespace tiptoe::scenes
