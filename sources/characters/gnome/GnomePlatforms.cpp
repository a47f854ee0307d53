// The one-way platform contract from the hero's side: landing from above, passing from below
// and from the sides, walking off an edge, and the footsteps of the walk.
#include "core/Engine.h"
#include "files/Random.h"
#include "sources/base/customAudio.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/gnome/GnomeViewCache.h"

namespace tiptoe {

namespace {

void sendNoise(double volume) {
  eng::Event e;
  e.name = "noise";
  e.set("volume", volume);
  eng::runtime().dispatch(e);
}

}  // namespace

bool Gnome::preCollision(eng::CollisionEvent& event) {
  if (gone() || !event.other) return true;
  const OneWayVerdict verdict =
      applyOneWayRule(event, floorID_, y + kFeet, body_.linearVelocity().y, dropThroughID_);
  if (verdict.landed) land(*event.other, verdict.id, verdict.platform->onLanding);
  return true;
}

void Gnome::land(eng::DisplayObject& platform, int platformId, std::function<void(eng::DisplayObject&)>& onLanding) {
  if (!onGround_) {
    GnomeViewCache& cache = gnomeViewCache();
    gameAudio().playSfx(cache.footsteps[static_cast<size_t>(eng::random().range(0, 1))]);
    sendNoise(kLandingNoise);
    if (onLanding) {
      auto keep = platform.shared_from_this();
      onLanding(platform);
    }
  }
  onGround_ = true;
  floorID_ = platformId;
  dropThroughID_ = -1;
}

bool Gnome::collision(eng::CollisionEvent& event) {
  if (gone() || event.phase != "ended" || !event.other) return false;
  auto* platform = dynamic_cast<OneWayPlatform*>(event.other);
  if (!platform || !platform->pObjectID) return false;
  if (*platform->pObjectID == dropThroughID_) dropThroughID_ = -1;  // clear of it
  if (!onGround_ || *platform->pObjectID != floorID_) return false;
  onGround_ = false;
  floorID_ = -1;
  if (!gotchaEffect_) {
    // Walking off an edge: the fall of a jump, and its landing is handled like a jump's.
    view(GnomeViewId::Side).set("jump2", false);
    animation_ = "jump1";
  }
  return false;
}

void Gnome::skeltaEvent(const eng::SkeletonEvent& event) {
  if (gone() || !onGround_) return;
  if (event.intValue != 1 && event.intValue != 2) return;
  gameAudio().playSfx(gnomeViewCache().footsteps[static_cast<size_t>(event.intValue - 1)]);
}

}  // namespace tiptoe
