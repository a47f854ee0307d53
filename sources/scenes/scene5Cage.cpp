// The cat's cage: letting the cat out. With the gecko tamed the cat walks off, the story task
// is done and the closing talk follows; before that the cat goes for the gecko and the fight
// brings the professor.
#include "core/Log.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/cloakroom/CatCage.h"
#include "sources/scenes/cloakroom/Gecko.h"
#include "sources/scenes/scene5.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe::scenes {

void scene5::buildCage() {
  catCage = CatCage::create(stage.room, stage.cx, stage.cy, s);
  catCage->door->onUse = [this](auto&, auto&) {
    openCage();
    return true;
  };
  addObject(catCage->door);
  buildCat();
}

void scene5::openCage() {
  auto hero = gnome();
  if (!hero) return;
  hero->doSth(
      [this] {
        takeControl();
        if (catCage) catCage->open();
        playOpenSound();
        addNoise(kDoorNoise);
        catOut();
        eng::log(flags.lizardPet ? "scene5: cat freed" : "scene5: cat out too early");
        if (flags.lizardPet) catLeaves();
        else catFights();
      },
      kDoorWorkMs);
}

void scene5::catLeaves() {
  catWalk(stage.cx - 400, 4500, {});
  finishTask(kFreeCatTask);
  const auto* meter = NoiseMeter::fromShared();
  if (meter && meter->noiseLevel >= 1) return;
  clock().after(kClosingTalkDelayMs, [this] { closingTalk(); });
}

void scene5::catFights() {
  const float cx = stage.cx, cy = stage.cy;
  catWalk(cx - 50, 1500, [this, cx, cy] {
    catJump();
    stopGecko();
    for (const eng::DisplayPtr& fighter : {catFigure(), eng::DisplayPtr(gecko)})
      if (fighter) clock().tween(fighter, eng::TweenOptions::over(200).set(eng::TweenProp::alpha, 0));
    addNoise(1);
    fightCloud(0.3f, cx - 70, cy + 100);
  });
}

}  // namespace tiptoe::scenes
