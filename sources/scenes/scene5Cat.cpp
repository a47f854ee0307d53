// The cat and the fight cloud of the cloakroom.
#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/characters/cat/Cat.h"
#include "sources/effects/blizzard/Blizzard.h"
#include "sources/scenes/cloakroom/CatCage.h"
#include "sources/scenes/scene5.h"

namespace tiptoe::scenes {

// Needs catCage, so buildCage() creates the cage first. A failed creation is only logged: cat
// stays null, the room still gets built, and the other cat methods here test for it.
void scene5::buildCat() {
  try {
    cat = Cat::create(catCage->catLayer, stage.cx + 145, stage.cy + 133, 0.35f * s);
  } catch (const std::exception& e) {
    eng::log(std::string("scene5: no cat: ") + e.what());
  }
}

eng::DisplayPtr scene5::catFigure() const { return cat; }

// Moves the cat from the cage's layer into the room. The two layers may have different origins, so
// its position goes through content coordinates and back, which keeps it in place on screen before
// the step 20 down.
void scene5::catOut() {
  if (!cat) return;
  const eng::Vec2 onScreen = cat->parent() ? cat->parent()->localToContent({cat->x, cat->y}) : eng::Vec2{cat->x, cat->y};
  stage.room->insert(cat);
  const eng::Vec2 here = stage.room->contentToLocal(onScreen);
  cat->x = here.x;
  cat->y = here.y + 20;
}

void scene5::catWalk(float x, double ms, std::function<void()> then) {
  if (!cat) {
    // Without a cat the callback still runs after the same delay, so catFights() reaches its noise
    // and its cloud.
    if (then) clock().after(ms, std::move(then));
    return;
  }
  cat->run();
  auto o = eng::TweenOptions::over(ms).set(eng::TweenProp::x, x);
  if (then) o.onComplete = [then = std::move(then)](const eng::DisplayPtr&) { then(); };
  o.owner = view;
  clock().tween(cat, o);
}

void scene5::catJump() {
  if (cat) cat->stop();
}

void scene5::stopCat() {
  if (cat) eng::transition().cancel(cat);
}

void scene5::fightCloud(float scale, float x, float y) {
  auto cloud = Blizzard::create(x, y, scale);
  stage.room->insert(cloud);
  eng::log("scene5: fight at " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
}

}  // namespace tiptoe::scenes
