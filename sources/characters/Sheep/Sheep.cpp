/*
 * Builds a toy from one skeleton and plays its squeeze, horn and noise together on request. The
 * horn handle lives in an engine service shared by the sheep, and update only steps the skeleton.
 */
#include "sources/characters/Sheep/Sheep.h"

#include "sources/AppDelegate/Class.h"
#include "sources/base/customAudio.h"
#include "sources/const/Const.h"
#include "sources/characters/Base/NoiseEvent.h"
#include "sources/characters/Base/SkeletonStep.h"
#include "sources/other/SkeletonEffects/Controller.h"

namespace tiptoe {

namespace {

// The horn of the shared sound table when the constant tables are loaded, else our own copy.
struct SheepSounds {
  explicit SheepSounds(eng::Engine&) {
    if (AppDelegate* app = findAppDelegate(); app && app->hasModule("Constants"))
      horn = app->getModule<Const>("Constants").Music.Horn;
    // This covers both a missing constant table and a loaded table whose horn handle is empty.
    if (!horn) horn = gameAudio().loadSfx(Sheep::kHornSound);
  }
  eng::AudioHandle horn;
};

}  // namespace

std::shared_ptr<Sheep> Sheep::create(eng::ParentRef parent, float x, float y, float scale) {
  // Asking for the service here gets the horn ready before the first squeek.
  eng::Engine::current().service<SheepSounds>();
  SkeltaLoad load = skeltaAnimation().load(kAtlas, kSkeleton, 0, 0, kSkeletonScale, kSqueeze, kFolder);
  auto sheep = std::make_shared<Sheep>();
  sheep->name = "sheep";
  sheep->skeleton = load.skeleton;
  sheep->state = load.state;
  sheep->state->setAnimation(0, kSqueeze, false);
  sheep->insert(load.skeleton->group);
  SkeletonEffects::implement(*sheep->skeleton);
  return assemble(sheep, parent.group, x, y, scale);
}

void Sheep::squeek() {
  if (!isVisible) return;
  gameAudio().playSfx(eng::Engine::current().service<SheepSounds>().horn);
  // Setting the animation again restarts the squeeze from its beginning, even if the last one is
  // still playing.
  state->setAnimation(0, kSqueeze, false);
  sendNoise(1);
}

void Sheep::update(double seconds) { stepSkeleton(*skeleton, *state, static_cast<float>(seconds)); }

}  // namespace tiptoe
