/*
 * Builds one screen of forest in two versions, day and dark, and runs a short story in it.
 * onCreate() makes the parallax layers first, because the build methods put their art into them;
 * willShow() then makes one version visible, places the hero and sets the walls. From there
 * update() drives the story: the hero standing near the fox opens a bubble, its last picture
 * enables the trap, and using the trap ends in finishTask(). openExit() drops the right wall, so
 * that he can walk past the edge into the next scene. Ferns and fireflies keep moving by starting
 * new tweens when the old ones complete.
 */
#include "sources/scenes/scene1.h"

#include <cmath>
#include <iterator>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Random.h"
#include "input/Touch.h"
#include "sources/characters/bgBird/BgBird.h"
#include "sources/characters/bunny/Bunny.h"
#include "sources/characters/fox/Fox.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/characters/ltl_bird/LtlBird.h"
#include "sources/other/MeshSprite.h"
#include "sources/other/game_state.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestDark.h"
#include "sources/base/UseSpot.h"
#include "sources/sharedData.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/NewDialog/Class.h"

namespace tiptoe::scenes {

namespace {

// Half of the 384-unit design height that the art scale s is also worked out from. It puts the
// ground line at cy + 192.
constexpr float kDesignHalfHeight = 192;
constexpr float kFireflyScale = 0.42f;
constexpr float kFernScale = 0.32f, kFernDegrees = 15;
constexpr int kFernMinMs = 2500, kFernMaxMs = 3500;
constexpr int kDriftMinMs = 10000, kDriftMaxMs = 15000;

struct Edges {
  float left, right, top, bottom, cx, cy, width, height;
};

// Reads the display afresh on each call, so nothing here holds stale metrics. An origin of -20
// with a content width of 680 gives left = -20 and right = 660.
Edges edges() {
  const auto& m = eng::display();
  return {m.screenOriginX,
          m.screenOriginX + m.actualContentWidth,
          m.screenOriginY,
          m.screenOriginY + m.actualContentHeight,
          m.centerX(),
          m.centerY(),
          m.actualContentWidth,
          m.actualContentHeight};
}

float randomIn(int low, int high) { return static_cast<float>(eng::random().range(low, high)); }
float randomSide() { return eng::random().range(0, 1) == 0 ? -1.0f : 1.0f; }

// The placeholder exchange every showing opens: gnome, fox, gnome, ufo, gnome, fox, gnome.
ConversationRows placeholderTalk() {
  static constexpr const char* kSpeakers[] = {"gnome", "fox", "gnome", "ufo", "gnome", "fox", "gnome"};
  ConversationRows rows;
  // The side follows from the index, which keeps the gnome (0, 2, 4, 6) on the left. Text keys
  // count from 1: index 0 asks for scene1_d1_i1 and index 6 for scene1_d1_i7. The bound must match
  // the length of kSpeakers.
  for (int i = 0; i < 7; ++i) {
    const char* who = kSpeakers[i];
    rows.push_back({i % 2 == 0 ? "left" : "right", who, who, "scene1_d1_i" + std::to_string(i + 1), {}});
  }
  return rows;
}

}  // namespace

scene1::scene1() { ownName = names::kScene1; }

void scene1::onCreate(eng::SceneEvent&) {
  // Entered without the level menu, so the controls may not be set up yet.
  controls().init();
  const Edges e = edges();
  paralax = Paralax::create(view);
  // Layer numbers start at 1 and follow the order of these calls, so kRates and the Layer enum
  // must change together: the eighth rate, 0, belongs to gameplay = 8.
  for (float rate : kRates) paralax->createLayer(rate);

  buildDarkArt();
  buildDayArt();
  buildTrap();

  for (int i = 0; i < kFirstBirds; ++i) {
    // The side decides the target but not the start: d = 1 sends the bird from a random x on the
    // screen towards cx - 3000, d = -1 towards cx + 3000.
    const float d = randomSide();
    addBird(randomIn(static_cast<int>(e.left), static_cast<int>(e.right)), e.cy + randomIn(-150, 50),
            e.cx - d * 3000, e.cy + randomIn(-150, 50));
  }

  takeHero();
  foxInterrupt = false;
  trapOpened = false;
  // A newly created scene starts by day; the choice between the two sets of layers is made later,
  // in willShow().
  setForestDark(false);
  previousX = 0;
  deltaBird = 0;

  buildFireflies();
  buildFrame();
}

// A picture at art scale centred on the content centre (or standing on the ground line) and
// its mirror image one picture width to its right.
std::vector<eng::DisplayPtr> scene1::pair(Layer layer, const std::string& file, bool onTheGround) {
  const Edges e = edges();
  const auto pictures = paralax->mirroredPair(layer, kFolder + file, s, e.cx, e.cy,
                                              onTheGround ? std::optional<float>(e.cy + kDesignHalfHeight) : std::nullopt);
  return {pictures.begin(), pictures.end()};
}

// Loads the same mesh twice, the second copy mirrored by a negative xScale and moved right by one
// scaled width: a mesh 1000 wide lands 320 units right of the centre. A failed load is logged and
// ends the loop, so the result may hold fewer than two meshes or be empty.
std::vector<eng::DisplayPtr> scene1::meshPair(Layer layer, const std::string& sheet, const std::string& frameName) {
  const Edges e = edges();
  std::vector<eng::DisplayPtr> made;
  for (int copy = 0; copy < 2; ++copy) {
    eng::DisplayPtr mesh;
    try {
      mesh = MeshSprite::load(paralax->layer(layer).get(), kFolder, sheet, frameName, 0, 0);
    } catch (const std::exception& ex) {
      eng::log(std::string("scene1: no ") + sheet + ": " + ex.what());
      break;
    }
    mesh->xScale = copy == 0 ? s : -s;
    mesh->yScale = s;
    mesh->x = e.cx + copy * mesh->width() * s;
    mesh->y = e.cy;
    made.push_back(mesh);
  }
  return made;
}

void scene1::buildDarkArt() {
  pair(backgroundAfter, "tlo_2.jpg", false);
  pair(frontTreesAfter, "drzewa_przod.png", false);
  pair(bushesAfter, "krzaki-32502.png", true);
}

void scene1::buildDayArt() {
  const Edges e = edges();
  // Collects the pictures that willShow() removes once the forest is dark. Anything that is not an
  // eng::Image fails the cast and is left out.
  auto keep = [this](const std::vector<eng::DisplayPtr>& made) {
    for (const auto& p : made)
      if (auto image = std::dynamic_pointer_cast<eng::Image>(p)) dayPictures.push_back(image);
  };
  keep(pair(background, "tlo.jpg", false));

  // The scene can do without the bunny: after a failure the pointer stays null, which update()
  // checks before removing it.
  try {
    bunny = Bunny::create(e.cx + 80, e.cy + 85, 0.12f);
    paralax->insert(frontTrees, bunny);
  } catch (const std::exception& ex) {
    eng::log(std::string("scene1: no bunny: ") + ex.what());
  }
  meshPair(frontTrees, std::string(kFolder) + "llllas.plist", "drzewa_pierwszy_plan.png");

  // The first three perches, flagged true, are the ones the loop below seats its birds on, so
  // their order and flags must stay in step with kColours. The two flagged false start without a
  // bird.
  perches = Perches({{e.cx - 110, e.cy - 100, true},
                     {e.cx + 30, e.cy - 80, true},
                     {e.cx + 185, e.cy - 25, true},
                     {e.cx - 40, e.cy - 45, false},
                     {e.cx + 10, e.cy - 80, false}});
  static constexpr const char* kColours[] = {"red", "yellow", "orange"};
  for (int i = 0; i < 3; ++i) {
    const auto& perch = perches.all()[static_cast<size_t>(i)];
    auto entry = std::make_shared<PerchedBird>();
    entry->bird = LtlBird::create(kColours[i], perch.x, perch.y);
    paralax->insert(frontTrees, entry->bird);
    // The entry owns the bird and the bird owns this handler, so a strong pointer here would form
    // a cycle and keep both alive.
    std::weak_ptr<PerchedBird> weak = entry;
    entry->bird->touch = [this, weak](eng::TouchEvent& t) {
      auto bird = weak.lock();
      return bird && touchBird(bird, t);
    };
    birds.push_back(entry);
  }

  keep(pair(bushes, "krzaki przod-85737.png", true));
  for (float dx : {310.0f, 110.0f, -90.0f}) {
    auto fern = eng::newImage(nullptr, std::string(kFolder) + "paprotka.png");
    // The anchor at the bottom makes sway() turn the fern about its foot instead of its middle.
    fern->anchorY = 1;
    fern->xScale = fern->yScale = kFernScale;
    fern->x = e.cx + dx;
    fern->y = e.cy + 180;
    paralax->insert(bushes, fern);
    ferns.push_back(fern);
    sway(fern);
  }
}

// Puts the trap's lower part, the fox and the upper part into one layer in that order, so the fox
// sits between the two halves. Both halves share one position and scale and must be moved
// together.
void scene1::buildTrap() {
  const Edges e = edges();
  const float x = e.cx + kTrapDx, y = e.cy + kTrapDy;
  trapBottom = eng::newImage(nullptr, std::string(kFolder) + "trapBottom.png");
  trapBottom->xScale = trapBottom->yScale = kTrapScale;
  trapBottom->x = x;
  trapBottom->y = y;
  paralax->insert(fox, trapBottom);

  foxFigure = Fox::create(nullptr, e.cx - 20, e.cy + 130, 0.3f, &clock());
  paralax->insert(fox, foxFigure);

  trapTop = UseSpot::create(nullptr, x, y);
  trapTop->addPicture(std::string(kFolder) + "trapTop.png", kTrapScale);
  trapTop->radius = kTrapRadius;
  trapTop->offsetX = kTrapOffsetX;
  trapTop->actionType = ActionType::USE;
  trapTop->onUse = [this](auto&, auto&) { return openTrap(); };
  paralax->insert(fox, trapTop);
  addObject(trapTop);
  // The trap cannot be used at first; the fox's bubble enables it when its last picture closes.
  trapTop->disable();
}

void scene1::buildFireflies() {
  const Edges e = edges();
  struct Sheet {
    const char* sheet;
    const char* frame;
    int side;  // -1: left edge on the left screen edge, +1: right edge on the right one, 0: centred
  };
  static constexpr Sheet kSheets[] = {{"s_przod.plist", "swietliki_przod.png", 0},
                                      {"s_tyl_prawa.plist", "swietliki_tyl_prawa.png", 1},
                                      {"s_tyl_lewa.plist", "swietliki_tyl_lewa.png", -1}};
  for (const auto& f : kSheets) {
    eng::DisplayPtr glow;
    try {
      glow = MeshSprite::load(paralax->layer(frontTrees).get(), kFolder, std::string(kFolder) + f.sheet, f.frame, 0, 0);
    } catch (const std::exception& ex) {
      eng::log(std::string("scene1: fireflies without ") + f.sheet + ": " + ex.what());
      // A sheet that fails to load costs only its own glow; the others are still made.
      continue;
    }
    glow->xScale = glow->yScale = kFireflyScale;
    glow->material.blend = eng::BlendMode::Add;
    // Half the scaled width turns a screen edge into a centre position: a glow 1000 wide has a
    // half of 210, so with the right edge at 660 its x is 450.
    const float half = glow->width() * kFireflyScale / 2;
    glow->x = f.side > 0 ? e.right - half : f.side < 0 ? e.left + half : e.cx;
    glow->y = e.cy;
    fireflies.push_back(glow);
    drift(glow, glow->x);
  }
}

void scene1::buildFrame() {
  const Edges e = edges();
  try {
    auto mesh = MeshSprite::load(view, kFolder, std::string(kFolder) + "ramka.plist", "ramka.png", e.cx, e.cy);
    // Stretches the frame to one and a half times the content in each direction separately, so its
    // proportions follow the screen. The lower bound of 1 avoids a division by zero for an empty
    // mesh.
    mesh->xScale = 1.5f * e.width / std::max(1.0f, mesh->width());
    mesh->yScale = 1.5f * e.height / std::max(1.0f, mesh->height());
    frame = mesh;
  } catch (const std::exception& ex) {
    eng::log(std::string("scene1: no frame: ") + ex.what());
  }
}

void scene1::addBird(float x, float y, float targetX, float targetY) {
  auto bird = BgBird::create(paralax->layer(backTrees).get(), x, y, s, &clock());
  bird->fly(targetX, targetY);
}

// To -15 degrees and back to +15 about its foot, each way over its own 2.5 to 3.5 s, for ever.
void scene1::sway(const eng::DisplayPtr& fern) {
  // One time is drawn per cycle and used for both legs, the second delayed by the first: 3000
  // gives -15 degrees after 3 s and +15 after 6 s. The call from onComplete draws a new time, so
  // the ferns do not stay in step.
  const double t = randomIn(kFernMinMs, kFernMaxMs);
  auto there = eng::TweenOptions::over(t, eng::easing::inOutQuad).set(eng::TweenProp::rotation, -kFernDegrees);
  auto back = eng::TweenOptions::over(t, eng::easing::inOutQuad, t).set(eng::TweenProp::rotation, kFernDegrees);
  back.onComplete = [this](const eng::DisplayPtr& target) { sway(target); };
  clock().tween(fern, there);
  clock().tween(fern, back);
}

// Each leg picks a new point within 40 units of startX and 60 of the centre height. startX is
// handed on unchanged from leg to leg; measuring from the current x instead would let the glow
// wander off step by step.
void scene1::drift(const eng::DisplayPtr& glow, float startX) {
  const Edges e = edges();
  auto o = eng::TweenOptions::over(randomIn(kDriftMinMs, kDriftMaxMs), eng::easing::inOutQuad)
               .set(eng::TweenProp::x, startX + randomIn(-40, 40))
               .set(eng::TweenProp::y, e.cy + randomIn(-60, 60));
  o.onComplete = [this, startX](const eng::DisplayPtr& target) { drift(target, startX); };
  clock().tween(glow, o);
}

void scene1::willShow(eng::SceneEvent& ev) {
  resetLeaving();
  const Edges e = edges();
  auto hero = takeHero();
  if (entryPosition(ev) == "left") hero->setPosition(e.cx + kEntryDx, e.bottom - kEntryAboveBottom);
  else hero->setPosition(e.right - kRightStartInset, hero->y);
  mountHero(paralax->layer(gameplay));
  controls().show();

  const bool dark = forestIsDark();
  for (Layer l : {background, backTrees, frontTrees, bushes}) paralax->layer(l)->isVisible = !dark;
  for (Layer l : {backgroundAfter, backTreesAfter, frontTreesAfter, bushesAfter}) paralax->layer(l)->isVisible = dark;
  if (dark) {
    // The day pictures are taken out for good, not just hidden. Clearing the list makes a later
    // dark showing find nothing left to remove.
    for (auto& p : dayPictures)
      if (p && !p->removed()) p->removeSelf();
    dayPictures.clear();
  }

  auto& shared = sharedData();
  // The walls stand 10 units outside the content: with cx = 320 and a width of 640 they are at -10
  // and 650. The shared bodies may be missing, hence the checks.
  if (shared.leftWall) shared.leftWall->x = e.cx - e.width / 2 - kWallOutside;
  if (shared.rightWall) shared.rightWall->x = e.cx + e.width / 2 + kWallOutside;
  if (shared.floor) shared.floor->y = e.cy + kFloorDy;
  enableWall("left");
  enableWall("right");
  logEntry(ev, hero->x);
}

void scene1::didShow(eng::SceneEvent&) {
  view->alpha = 0;
  auto fade = eng::TweenOptions::over(kFadeMs).set(eng::TweenProp::alpha, 1);
  // The talk waits for the end of the fade, so it does not open over a half-visible scene.
  fade.onComplete = [this](const eng::DisplayPtr&) { placeTalk(); };
  clock().tween(view, fade);
}

// The hero keeps his keys through the talk, but the on-screen buttons step aside: they lie over
// the talk's own buttons.
void scene1::placeTalk() {
  controls().hide();
  playConversation(placeholderTalk(), 0, [this] {
    clearConversation();
    controls().show();
  });
}

// Walked off while the talk is open: it does not follow him into the next scene.
void scene1::willHide(eng::SceneEvent&) {
  if (conversation() && !conversation()->removed()) conversation()->removeSelf();
  clearConversation();
}

void scene1::openExit() {
  eng::log("scene1: right edge open");
  disableWall("right");
}

// Both bounds are exclusive: with cx = 320 the hero must be between 190 and 300. Without a hero
// the answer is false.
bool scene1::nearFox() const {
  auto hero = gnome();
  const float cx = edges().cx;
  return hero && hero->x > cx + kHintFrom && hero->x < cx + kHintTo;
}

void scene1::openHint() {
  // Raised before the bubble is built, so that update() does not open another one on the next
  // frame.
  foxInterrupt = true;
  eng::log("scene1: fox bubble");
  std::vector<std::string> pictures(std::begin(kHintPictures), std::end(kHintPictures));
  hint = Dialog::create(nullptr, 0, 0, 0.7f * s, 2, pictures);
  hint->stickTo(foxFigure, kHintDx, kHintDy);
  // Moves on only while the hero is still near. If he has left, lowering foxInterrupt lets
  // update() open a fresh bubble when he comes back.
  hint->showNext = [this](Dialog&) {
    if (nearFox()) return true;
    foxInterrupt = false;
    return false;
  };
  // Only closing on the last picture enables the trap. This path leaves foxInterrupt raised, so
  // seeing the bubble through does not make it open again.
  hint->closeEvent = [this](Dialog&, bool lastPicture) {
    if (!lastPicture) return;
    eng::log("scene1: fox bubble seen");
    if (trapTop && !trapTop->removed()) trapTop->enable();
  };
}

// Runs in steps chained by callbacks: walk to the trap, lift the lid while the hero acts, then
// free the fox and finish the task. It returns true even when there is no hero to do it.
bool scene1::openTrap() {
  auto hero = gnome();
  if (!hero) return true;
  eng::log("scene1: trap used");
  hero->stop();
  // Keys stay off during the walk, so the player cannot turn him away before the callback runs;
  // the callback switches them back on.
  hero->disableKeyInput();
  hero->goTo(edges().cx + kTrapWalkDx, [this] {
    // The walk ends some time later, so the hero is looked up again instead of being kept alive by
    // the callback.
    auto hero = gnome();
    if (!hero) return;
    hero->enableKeyInput();
    if (trapTop && trapTop->picture)
      clock().tween(trapTop->picture, eng::TweenOptions::over(kLidMs)
                                          .set(eng::TweenProp::corner0X, kLidX)
                                          .set(eng::TweenProp::corner0Y, kLidY));
    hero->doSth([this] {
      trapOpened = true;
      if (foxFigure) foxFigure->run();
      eng::log("scene1: fox free");
      finishTask(kTask);
    });
  });
  return true;
}

// Sends a resting bird off to a fly-off point and from there, through flyToPerch(), to a new
// perch. The perch is chosen before anything changes, so if there is none the bird stays put and
// the touch is not taken. busy stays set until the landing and blocks further touches.
bool scene1::touchBird(const std::shared_ptr<PerchedBird>& entry, const eng::TouchEvent& e) {
  if (e.phase != "began" || entry->busy || !entry->bird || entry->bird->removed()) return false;
  auto& bird = *entry->bird;
  auto perch = perches.move(bird.x, bird.y);
  if (!perch) return false;
  const eng::Vec2 off = Perches::flyOffPoint(bird.x);
  entry->busy = true;
  bird.xScale = off.x > bird.x ? -LtlBird::kScale : LtlBird::kScale;
  bird.fly();
  // A speed of 100 units a second: 300 across and 400 up is a distance of 500, so 5000 ms.
  const double ms = std::hypot(off.x - bird.x, off.y - bird.y) / 100 * 1000;
  clock().tween(entry->bird, eng::TweenOptions::over(ms, eng::easing::outInBounce).set(eng::TweenProp::y, off.y));
  // Height and x run as two tweens because their easing differs. Both last equally long, so the
  // completion of this one stands for both.
  auto across = eng::TweenOptions::over(ms).set(eng::TweenProp::x, off.x);
  std::weak_ptr<PerchedBird> weak = entry;
  const Perches::Perch to = *perch;
  across.onComplete = [this, weak, to](const eng::DisplayPtr&) {
    if (auto bird = weak.lock()) flyToPerch(bird, to);
  };
  clock().tween(entry->bird, across);
  return true;
}

void scene1::flyToPerch(const std::shared_ptr<PerchedBird>& entry, const Perches::Perch& perch) {
  if (!entry->bird || entry->bird->removed()) return;
  auto& bird = *entry->bird;
  bird.xScale = perch.x > bird.x ? -LtlBird::kScale : LtlBird::kScale;
  // The same speed as the flight off, 10 ms for each unit: 250 units take 2500 ms.
  const double ms = std::hypot(perch.x - bird.x, perch.y - bird.y) * 10;
  auto o = eng::TweenOptions::over(ms, eng::easing::inOutSine).set(eng::TweenProp::x, perch.x).set(eng::TweenProp::y, perch.y);
  std::weak_ptr<PerchedBird> weak = entry;
  o.onComplete = [weak](const eng::DisplayPtr&) {
    auto bird = weak.lock();
    if (!bird) return;
    bird->busy = false;
    if (bird->bird) bird->bird->stop();
  };
  clock().tween(entry->bird, o);
}

void scene1::update(const FrameEvent& frame) {
  const Edges e = edges();
  // Counted and spawned before the hero check, so birds go on crossing without him. The count
  // restarts from 0 after each bird, dropping any excess over 1.5.
  deltaBird += frame.delta;
  if (!forestIsDark() && deltaBird > kBirdEveryS) {
    const float d = randomSide();
    addBird(e.cx + d * 300, e.cy + randomIn(-150, 50), e.cx - d * 300, e.cy + randomIn(-150, 50));
    deltaBird = 0;
  }

  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);

  // The solid right wall stands 10 units outside the edge, short of the 25 needed here, so it must
  // be switched off before he can get this far.
  if (hero->x > e.right + kExitBeyond) {
    gameState().saveState();
    if (bunny && !bunny->removed()) bunny->removeSelf();
    exitTo(names::kScene2, "left");
  }

  if (nearFox() && hero->onGround() && !foxInterrupt) openHint();

  // Walking right gives a negative step: from 100 to 104 the layers are moved by -4, each at its
  // own rate. previousX must be updated every frame or the step would be counted again.
  const float dx = previousX - hero->x;
  previousX = hero->x;
  paralax->move(dx);
}

void scene1::onDestroy(eng::SceneEvent&) {
  levelDestroy();
  // The bubble was created with a null parent, not under this scene's view, so it is removed by
  // hand.
  if (hint && !hint->removed()) hint->removeSelf();
  hint.reset();
  // Releases the bird entries; flight callbacks still pending hold them weakly, find nothing and
  // do nothing.
  birds.clear();
  dayPictures.clear();
  fireflies.clear();
  ferns.clear();
  paralax.reset();
}

}  // namespace tiptoe::scenes
