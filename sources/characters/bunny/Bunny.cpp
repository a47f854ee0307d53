/*
 * Loads one skeleton, hangs its group inside the bunny so that both move together, and leaves the
 * stepping to the listeners that listen sets up.
 */
#include "sources/characters/bunny/Bunny.h"

#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

std::shared_ptr<Bunny> Bunny::create(float x, float y, float scale) {
  auto bunny = std::shared_ptr<Bunny>(new Bunny());
  bunny->name = "bunny";
  bunny->skeleton = skeltaAnimation().load(kAtlas, kSkeleton, 0, 0, scale, kAnimation, kFolder);
  bunny->insert(bunny->skeleton.skeleton->group);
  bunny->listen(bunny, true);
  bunny->x = x;
  bunny->y = y;
  return bunny;
}

}  // namespace tiptoe
