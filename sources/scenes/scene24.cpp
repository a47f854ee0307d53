/*
 * Plays the last level as a chain of cut-scenes around one puzzle, each step started by the end of
 * the one before. Entering from the left starts a walk and the first talk, after which the player
 * is free to use the hatch and connect the cables. Success brings the mothership, the beam and the
 * second talk; then the characters walk off, the ship rises and liftedOff() saves the finished
 * levels and opens the ending. Characters that could not be created stay null, and the later steps
 * check for that.
 */
#include "sources/scenes/scene24.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "config.h"
#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "sources/animation/Alien.h"
#include "sources/camera/camera.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/profesor.h"
#include "sources/controls/controls.h"
#include "sources/other/GameManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/finale/Hatch.h"
#include "sources/sharedData.h"
#include "sources/ui/minigames/Cables/Game.h"

namespace tiptoe::scenes {

namespace {

constexpr float s = scene24::kArtScale;

// One letter a speaker: H hero, P parrot, D the professor, F the pilot; M the mother, S the
// small alien, T the father.
constexpr std::string_view kFirstTalk = "HPDHPH" "FDFDFDFD" "HDHDHDPDHD" "FFPDHFHDDHFH";
// Adjacent literals join into one string, so the pieces merely group the letters: 10 and 4 make 14
// rows here, and 36 in the first talk.
constexpr std::string_view kSecondTalk = "MSMTMTMTMS" "HDPT";

// The hero speaks from the left and everyone else from the right. The small alien's S has no case
// of its own and takes the default, as would an unknown letter. The last field, the row's action,
// stays empty for the caller to fill.
ConversationRow line(char who, const std::string& key) {
  switch (who) {
    case 'H': return {"left", "gnome", "gnome", key, {}};
    case 'P': return {"right", "parrot", "parrot", key, {}};
    case 'D': return {"right", "doctor", "doctor", key, {}};
    case 'F': return {"right", "ufo", "ufo_dad", key, {}};
    case 'M': return {"right", "ufo", "ufo_mom", key, {}};
    case 'T': return {"right", "ufo", "ufo_dad2", key, {}};
    default: return {"right", "ufo", "ufo", key, {}};
  }
}

ConversationRows talk(std::string_view speakers, const std::string& prefix) {
  ConversationRows rows;
  // The position of a letter gives its translation key, counted from 1: the third letter of the
  // first talk uses "l15_d1_i3". Inserting a letter therefore shifts the keys of all rows after
  // it.
  for (size_t i = 0; i < speakers.size(); ++i) rows.push_back(line(speakers[i], prefix + std::to_string(i + 1)));
  return rows;
}

float cx() { return eng::display().centerX(); }
float cy() { return eng::display().centerY(); }

void mirror(const eng::DisplayPtr& o, bool on) {
  // Works from the absolute value, so asking twice for the same side does not flip the figure
  // back: 0.32 becomes -0.32 and stays there until `on` is false. The size is kept.
  if (o) o->xScale = on ? -std::abs(o->xScale) : std::abs(o->xScale);
}

void loop(const std::shared_ptr<animation::Alien>& alien, const char* animationName) {
  if (alien && alien->state) alien->state->setAnimation(0, animationName, true);
}

}  // namespace

scene24::scene24() {
  ownName = names::kScene24;
  restartData = ResetData{names::kScene24, {names::kScene24, names::kEndScene}};
}

float scene24::halfWidth() const { return background ? background->width() * s / 2 : eng::display().contentWidth / 2; }

void scene24::onCreate(eng::SceneEvent&) {
  // Both flags guard steps that may happen once per playthrough, the arrival and the jump to the
  // ending, so they are cleared whenever the level is built.
  solved = false;
  leftForEnding_ = false;
  clearConversation();
  // Entered without the level menu (its tile is locked), so the controls may not be set up yet.
  controls().init();
  const auto& m = eng::display();
  const double factor = config::contentScaleFactor();
  // The visible size is divided by the content scale factor: 480 units at a factor of 2 give a
  // camera 240 wide.
  sceneCamera = ::tiptoe::camera::create(m.actualContentWidth / factor, m.actualContentHeight / factor);
  camera = sceneCamera;
  mainLayer = eng::newGroup(nullptr);
  mainLayer->name = "main layer";
  backLayer = eng::newGroup(nullptr);
  frontLayer = eng::newGroup(nullptr);

  background = eng::newImage(nullptr, kBackground);
  background->x = cx();
  background->y = cy();
  background->xScale = background->yScale = s;
  const float halfH = background->height() * s / 2;
  sceneCamera->setBoundaries(cx() - halfWidth(), cx() + halfWidth(), cy() - halfH, cy() + halfH);

  takeHero();

  // Hull and hatch share one group, so the tilt and the rise in pilotAtShip() move them together.
  ship = eng::newGroup(mainLayer);
  ship->name = "ship";
  ship->x = cx() + 300;
  ship->y = cy() + 10;
  auto hull = eng::newImage(ship, kShip);
  hull->xScale = hull->yScale = s;
  mothership = eng::newImage(mainLayer, kMothership);
  mothership->x = cx() - 1400;
  mothership->y = cy() - 130;
  mothership->xScale = mothership->yScale = s;
  hatch = Hatch::create(ship, 205 - cx(), 244.4f - cy(), s, ship->x, ship->y);
  hatch->onUse = [this] { openCables(); };
  addObject(hatch);

  auto alien = [this](animation::Alien::Kind kind, float x, float y) -> std::shared_ptr<animation::Alien> {
    // A failed load costs the character, not the level: the error is logged and the null result is
    // handled wherever the alien is used.
    try {
      return animation::Alien::create(kind, mainLayer, x, y, 1);
    } catch (const std::exception& e) {
      eng::log(std::string("scene24: no alien: ") + e.what());
      return nullptr;
    }
  };
  using Kind = animation::Alien::Kind;
  pilot = alien(Kind::pilot, cx() + 50, cy() + 140);
  smallAlien = alien(Kind::small, cx() + 100, cy() + 140);
  for (auto& a : {pilot, smallAlien})
    if (a) a->animate = true;
  try {
    // He starts left of the hero's entry point, already in his walking animation; willShow
    // supplies the actual movement.
    profesor = Profesor::create(cx() - 350, cy() + 145, kProfesorScale);
    mirror(profesor, true);
    profesor->state->setAnimation(0, "walk", true);
    mainLayer->insert(profesor);
  } catch (const std::exception& e) {
    eng::log(std::string("scene24: no professor: ") + e.what());
  }
  mother = alien(Kind::mother, cx() - 75, cy() - 20);
  father = alien(Kind::father, cx() - 15, cy() - 20);
  // The parents wait up in the beam's place, transparent and not animated, until beamDown() lowers
  // them. They are mirrored now and keep that side for their walk to the right.
  for (auto& a : {mother, father}) {
    if (!a) continue;
    a->animate = false;
    a->alpha = 0;
    mirror(a, true);
  }

  beam = eng::newImage(mainLayer, kBeam);
  // With the anchor on the top edge, a growing yScale stretches the beam downwards while its top
  // stays in place.
  beam->anchorY = 0;
  beam->x = cx() - 50;
  beam->y = cy() - 70;
  beam->xScale = s;
  beam->yScale = 0.001f;
  beam->isVisible = false;
  // Each toBack() goes behind the one before, so the order from the rear is mothership, father,
  // mother, beam. The list must keep this sequence.
  for (const eng::DisplayPtr& o : std::initializer_list<eng::DisplayPtr>{beam, mother, father, mothership})
    if (o) o->toBack();

  frame = eng::newImage(nullptr, kFrame);
  frame->x = cx();
  frame->y = cy();
  frame->xScale = frame->yScale = 1.5f * s;
  makeParrot(mainLayer, 0, 0);
}

void scene24::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  auto hero = takeHero();
  // Only an entry from the left starts the story. Otherwise the hero is placed near the right edge
  // and neither the professor's walk nor the talk begins.
  if (entryPosition(e) == "left") {
    hero->setPosition(cx() - 300, cy() + 127);
    takeControl();
    if (profesor) {
      // He covers the 200 units from -350 to -150 in 3000 ms and then changes to his idle
      // animation. The cast holds because this tween is started on the professor himself.
      auto walk = eng::TweenOptions::over(3000).set(eng::TweenProp::x, cx() - 150);
      walk.onComplete = [](const eng::DisplayPtr& target) {
        std::static_pointer_cast<Profesor>(target)->state->setAnimation(0, Profesor::kIdle, true);
      };
      clock().tween(profesor, walk);
    }
    // The talk waits for the hero's arrival, not for the professor's. Control was taken above and
    // returns at the end of that talk.
    hero->goTo(cx() - 150, [this] { firstTalk(); });
  } else {
    const ScreenEdges edge = screenEdges();
    hero->setPosition(edge.right - 30, hero->y);
  }
  if (parrot) {
    parrot->x = hero->x;
    parrot->y = hero->y - 120;
  }
  auto& world = sceneCamera->group;
  world->insert(background);
  world->insert(backLayer);
  world->insert(mainLayer);
  world->insert(frontLayer);
  mountHero(world);
  mainView->insert(world);
  mainView->insert(sceneCamera->group2);
  sceneCamera->group2->insert(frame);
  enableWall("left");
  enableWall("right");
  // The shared walls are moved to 10 units outside this background, replacing the positions a
  // previous scene may have set.
  if (shared.leftWall) shared.leftWall->x = cx() - halfWidth() - 10;
  if (shared.rightWall) shared.rightWall->x = cx() + halfWidth() + 10;
  if (shared.floor) shared.floor->y = cy() + 170;
  logEntry(e, hero->x);
}

void scene24::didShow(eng::SceneEvent&) {
  playFictionMusic();
  setShown(sharedData().inventory, false);
  fadeInScene();
}

void scene24::update(const FrameEvent& frameEvent) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frameEvent);
  // Always on the hero's left, whichever way he faces.
  if (parrot) parrot->goTo(hero->x - 100, std::max(hero->y - 120, cy() - 130));
}

void scene24::firstTalk() {
  dialogShown = true;
  takeControl();
  auto rows = talk(kFirstTalk, "l15_d1_i");
  // The action on the last row is what ends the cut-scene: it clears the conversation first and
  // then hands control back to the player.
  rows.back().action = [this] {
    clearConversation();
    giveControl();
    eng::log("scene24: free to play");
  };
  playConversation(std::move(rows), 0);
}

void scene24::openCables() {
  if (solved) return;
  // A panel still on display is not opened twice. One that was hidden, removed or destroyed counts
  // as closed, and a new game is made.
  if (auto open = cablesPanel.lock(); open && !open->removed() && !open->hidden) return;
  auto panel = cables::Game::create(nullptr, cx(), cy());
  panel->resultCallback = [this](MiniGame&, bool ok) { cablesClosed(ok); };
  cablesPanel = panel;
  panel->show();
}

void scene24::cablesClosed(bool allConnected) {
  // A failed attempt changes nothing, so the hatch can be tried again. After a success later
  // results are ignored, which keeps the arrival from starting twice.
  if (!allConnected || solved) return;
  solved = true;
  eng::log("scene24: cables connected");
  if (auto item = hatch ? hatch->iparent() : nullptr) item->disable();
  arrival();
  takeControl();
  auto hero = gnome();
  if (!hero) return;
  // Left of the stopping point first, so that he ends there facing right.
  hero->goTo(cx() - 160, [this] {
    if (auto h = gnome()) h->goTo(cx() - 150);
  });
}

// Both flights are scheduled at once on the same x. The ship arrives at 7500 ms, rests, leaves at
// 11000 and is gone at 18500. The beam sequence starts on arrival and lasts 3500 ms, so the beam
// has just faded when the ship departs; changing one of these times means checking the others.
void scene24::arrival() {
  auto in = eng::TweenOptions::over(7500, eng::easing::outQuad).set(eng::TweenProp::x, cx() - 50);
  in.onComplete = [this](const eng::DisplayPtr&) { beamDown(); };
  clock().tween(mothership, in);
  auto away = eng::TweenOptions::over(7500, eng::easing::inQuad, 11000).set(eng::TweenProp::x, cx() + 1400);
  away.onComplete = [this](const eng::DisplayPtr&) {
    eng::log("scene24: mothership gone");
    if (sceneCamera) sceneCamera->shake(3);
  };
  clock().tween(mothership, away);
}

void scene24::beamDown() {
  eng::log("scene24: beam");
  beam->isVisible = true;
  clock().tween(beam, eng::TweenOptions::over(1500, eng::easing::outQuad).set(eng::TweenProp::yScale, s * 0.8));
  for (auto& a : {mother, father}) {
    if (!a) continue;
    a->animate = true;
    // The delay of 200 and the 1300 ms of descent add up to 1500, so the parents reach the ground
    // as the beam reaches its full length.
    clock().tween(a, eng::TweenOptions::over(1300, eng::easing::outQuad, 200)
                         .set(eng::TweenProp::y, cy() + 150)
                         .set(eng::TweenProp::alpha, 1));
  }
  clock().tween(beam, eng::TweenOptions::over(1500, eng::easing::outQuad, 2000)
                          .set(eng::TweenProp::alpha, 0)
                          .set(eng::TweenProp::yScale, 0.001));
  // The parents were placed behind the rest of the layer in onCreate; they come to the front
  // before they speak. The talk opens as the beam begins to fade.
  clock().after(2000, [this] {
    if (mother) mother->toFront();
    if (father) father->toFront();
    secondTalk();
  });
}

void scene24::secondTalk() {
  takeControl();
  auto rows = talk(kSecondTalk, "l15_d2_i");
  // Control is not given back here: the last row leads straight into the walk-off.
  rows.back().action = [this] {
    clearConversation();
    walkOff();
  };
  playConversation(std::move(rows), 0);
}

void scene24::walkOff() {
  eng::log("scene24: walk-off");
  auto walkTo = [this](const std::shared_ptr<animation::Alien>& a, float x, double ms,
                       std::function<void()> then = {}) {
    // For a missing alien `then` is not called either, so a step that the story depends on needs
    // its own way forward, as the pilot has at the end of this method.
    if (!a) return;
    loop(a, animation::Alien::kWalk);
    auto o = eng::TweenOptions::over(ms).set(eng::TweenProp::x, x);
    o.onComplete = [then = std::move(then)](const eng::DisplayPtr&) {
      if (then) then();
    };
    clock().tween(a, o);
  };
  auto stopAt = [](const std::shared_ptr<animation::Alien>& a) {
    // The weak pointer keeps a pending tween callback from holding the alien alive.
    return [weak = std::weak_ptr<animation::Alien>(a)] {
      if (auto alien = weak.lock()) alien->animate = false;
    };
  };
  mirror(smallAlien, true);
  walkTo(smallAlien, cx() + 600, 10000, stopAt(smallAlien));
  walkTo(father, cx() + 490, 10000, stopAt(father));
  walkTo(mother, cx() + 430, 10000, stopAt(mother));
  mirror(pilot, false);
  // The pilot first goes left for 5000 ms and pauses for 1500. His turn and the delayed tween to
  // the right use the same 1500, so he starts to walk as he turns. With the last 15000 ms he
  // reaches the ship after 21500, well after the others have finished at 10000.
  walkTo(pilot, cx() - 100, 5000, [this] {
    loop(pilot, animation::Alien::kIdle);
    clock().after(1500, [this] {
      mirror(pilot, true);
      loop(pilot, animation::Alien::kWalk);
    });
    if (!pilot) return;
    auto on = eng::TweenOptions::over(15000, {}, 1500).set(eng::TweenProp::x, cx() + 500);
    on.onComplete = [this](const eng::DisplayPtr&) { pilotAtShip(); };
    clock().tween(pilot, on);
  });
  // Without a pilot no walk would ever lead to the lift-off, so it starts at once.
  if (!pilot) pilotAtShip();
}

void scene24::pilotAtShip() {
  eng::log("scene24: lift-off");
  if (pilot) pilot->animate = false;
  if (sceneCamera) sceneCamera->shake2(3, 1500);
  clock().tween(ship, eng::TweenOptions::over(500).set(eng::TweenProp::rotation, -10));
  // The rise is relative, 500 units up from where the ship stands. It starts 1000 ms after the
  // call, when the 500 ms tilt is over, and ends at 6000.
  auto rise = eng::TweenOptions::over(5000, eng::easing::inQuad, 1000).set(eng::TweenProp::y, -500);
  rise.delta = true;
  rise.onComplete = [this](const eng::DisplayPtr&) { liftedOff(); };
  clock().tween(ship, rise);
}

void scene24::liftedOff() {
  auto& shared = sharedData();
  if (shared.gameManager) {
    for (int n : kLastLevels) {
      // Levels are numbered from 1, so a number equal to the count is still valid. With 14
      // records, level 15 would be skipped and the others still saved.
      if (n > static_cast<int>(shared.gameManager->levels.size())) continue;
      Level& record = shared.gameManager->level(n);
      record.points = 3;
      record.finished = true;
    }
    shared.gameManager->saveState();
  }
  eng::log("scene24: levels 14 and 15 finished");
  // Progress is saved before this test, so it is stored even on a repeated call, while the change
  // of scene is requested once.
  if (leftForEnding_) return;
  leftForEnding_ = true;
  eng::composer().gotoScene(names::kEndScene);
}

void scene24::didHide(eng::SceneEvent&) { levelDidHide(); }

void scene24::onDestroy(eng::SceneEvent&) {
  // The panel was created without a parent, outside this scene's view, so it has to be removed by
  // hand.
  if (auto panel = cablesPanel.lock(); panel && !panel->removed()) panel->removeSelf();
  levelDestroy();
}

}  // namespace tiptoe::scenes
