/*
 * Builds the layered forest once and then, frame by frame, turns the hero's steps into layer
 * movement and checks whether he has walked off either side. onCreate makes the layers and the
 * hero's group, willShow places and mounts the hero for the side he enters from, and update needs
 * both done. previousX links them: it holds the hero's x at the last frame.
 */
#include "sources/scenes/paralax_scene.h"

#include <algorithm>

#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestDark.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

namespace {

float leftEdge() { return eng::display().screenOriginX; }
float rightEdge() { return eng::display().screenOriginX + eng::display().actualContentWidth; }
float bottomEdge() { return eng::display().screenOriginY + eng::display().actualContentHeight; }

}  // namespace

paralax_scene::paralax_scene() { ownName = names::kParalaxScene; }

void paralax_scene::onCreate(eng::SceneEvent&) {
  // Entered without the level menu, so the controls may not be set up yet.
  controls().init();
  setForestDark(false);
  enableWall("left");
  auto hero = takeHero();

  const auto& m = eng::display();
  paralax = Paralax::create(view);
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (static_cast<int>(i) == kHeroAbove) heroLayer = eng::newGroup(view);
    const auto& art = kLayers[i];
    const int layer = paralax->createLayer(art.rate);
    // Each layer gets two copies side by side, the second mirrored, so the same picture edge meets
    // itself at the seam.
    for (int copy = 0; copy < 2; ++copy) {
      auto picture = eng::newImage(nullptr, art.picture);
      // Taken from the very first picture, before any scale is used, and shared by all the layers.
      // The larger ratio wins so that both directions are covered: a 1000 x 500 picture on a 1200
      // x 700 screen gives max(1.2, 1.4) = 1.4.
      if (i == 0 && copy == 0)
        k_ = std::max(m.actualContentWidth / std::max(1.0f, picture->width()),
                      m.actualContentHeight / std::max(1.0f, picture->height()));
      picture->xScale = copy == 0 ? k_ : -k_;
      picture->yScale = k_;
      picture->x = m.centerX() + copy * picture->width() * k_;
      picture->y = art.onTheGround ? bottomEdge() - kBushesAboveBottom : m.centerY();
      paralax->insert(layer, picture);
    }
  }
  hero->setPosition(leftEdge(), hero->y);
}

void paralax_scene::willShow(eng::SceneEvent& e) {
  resetLeaving();
  auto hero = takeHero();
  if (entryPosition(e) == "left") hero->setPosition(leftEdge(), hero->y);
  else hero->setPosition(rightEdge() - kRightStartInset, hero->y);
  if (forestIsDark()) disableWall("left");
  // Must come after the hero is placed, or the first frame would count his jump to the entry side
  // as a step and shift the layers.
  previousX = hero->x;
  if (auto& floor = sharedData().floor) floor->y = bottomEdge() - kFloorAboveBottom;
  mountHero(heroLayer);
  controls().show();
  logEntry(e, hero->x);
}

void paralax_scene::didShow(eng::SceneEvent&) { fadeInScene(kFadeMs); }

void paralax_scene::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  if (hero->x < leftEdge() - kLeftExitBeyond) exitTo(names::kScene1, "right");
  else if (hero->x > rightEdge() + kRightExitBeyond) exitTo(names::kScene3, "left");
  // Old minus new, so a step from 100 to 103 gives -3 and the layers move against the walk.
  const float dx = previousX - hero->x;
  previousX = hero->x;
  paralax->move(dx);
}

void paralax_scene::onDestroy(eng::SceneEvent&) { eng::log("destroy"); }

}  // namespace tiptoe::scenes
