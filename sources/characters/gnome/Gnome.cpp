/*
 * Builds the hero, tears it down and chooses which of its views is seen. build takes the views
 * from a shared cache, adds the physics body and then hooks up collisions, keys and removal. The
 * views are separate groups, so insertSkeleton does its work only once the hero has a parent to
 * place them in. finalize runs once and deals with the cached views only while this hero is still
 * their user.
 */
#include "sources/characters/gnome/Gnome.h"

#include <cstdio>
#include <ctime>

#include "core/Log.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/characters/gnome/GnomeViewCache.h"
#include "sources/sharedData.h"

namespace tiptoe {

std::shared_ptr<Gnome> Gnome::create() {
  eng::log("Gnome::Create");
  const std::clock_t started = std::clock();
  auto hero = std::shared_ptr<Gnome>(new Gnome());
  eng::stage().adopt(hero);
  // build calls shared_from_this, which works only once a shared_ptr owns the hero, so this cannot
  // move into the constructor.
  hero->build();
  char line[64];
  std::snprintf(line, sizeof line, "Gnome created in: %.5fs",
                static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
  eng::log(line);
  return hero;
}

void Gnome::build() {
  auto self = std::static_pointer_cast<Gnome>(shared_from_this());
  name = "gnome";
  auto box = eng::newRect(this, 0, 0, kWidth, kHeight);
  box->name = "gnome_body";

  GnomeViewCache& cache = gnomeViewCache();
  // Claims the cache for this hero: an older one that is removed later then sees it is no longer
  // the user and leaves the views alone.
  cache.setUser(this);
  bool cached = false;
  auto& side = views_[0] = cache.take(GnomeViewId::Side, cached);
  // A cached view may still carry the alpha and scale of its last use.
  side->group()->alpha = 1;
  side->group()->xScale = side->group()->yScale = 1;
  std::weak_ptr<Gnome> weak = self;
  side->state()->onEvent = [weak](eng::TrackEntry&, const eng::SkeletonEvent& e) {
    if (auto hero = weak.lock()) hero->skeltaEvent(e);
  };
  side->set("stand", true);
  for (int i = 1; i < kGnomeViewCount; ++i) {
    views_[i] = cache.take(static_cast<GnomeViewId>(i), cached);
    views_[i]->group()->isVisible = false;
  }
  if (eng::BoneData* head = side->skeleton()->data().findBone("glowa")) head->rotation = 0;
  showView(GnomeViewId::Side);

  // The box takes half sizes: 14 by 35 gives the 28 by 70 body. The mask 65525 is 65535 - 10, so
  // it leaves out category bits 2 and 8.
  body_ = eng::physics().addBody(
      *this, eng::BodyType::Dynamic,
      {eng::FixtureDef::box(kWidth / 2, kHeight / 2).withDensity(1).withFriction(0).withBounce(0).withFilter(kCategory,
                                                                                                          kMask)});
  body_.setSleepingAllowed(false);
  body_.setFixedRotation(true);
  alpha = 0;

  if (sharedData().lizardPet) showLizard();

  auto& physics = eng::physics();
  physics.addPreCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto hero = weak.lock();
    return hero ? hero->preCollision(e) : true;
  });
  physics.addCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto hero = weak.lock();
    return hero ? hero->collision(e) : false;
  });
  keyListener_ = eng::runtime().add("key2", [weak](eng::Event& e) {
    if (auto hero = weak.lock()) hero->onKey(e);
    return false;
  }, self);
  keysEnabled_ = true;
  addFinalizeListener([weak](eng::DisplayObject&) {
    if (auto hero = weak.lock()) hero->finalize();
  });
}

void Gnome::finalize() {
  if (finalized_) return;
  finalized_ = true;
  // Physics listeners go with the object; the key listener is bound to it too.
  if (keyListener_) eng::runtime().remove(keyListener_);
  keyListener_ = 0;
  keysEnabled_ = false;
  jumpTimer_.cancel();
  eng::log("Gnome::Finalize");
  GnomeViewCache& cache = gnomeViewCache();
  if (!cache.usedBy(this)) return;  // a newer hero draws with the views now
  // The side view stands for the whole set: the views are parked only if its group is still in the
  // display, otherwise the cache drops them.
  if (views_[0] && !views_[0]->group()->removed()) {
    cache.park();
  } else {
    cache.forget();
  }
}

void Gnome::showView(GnomeViewId id) {
  shown_ = id;
  for (int i = 0; i < kGnomeViewCount; ++i) {
    GnomeView& v = *views_[i];
    bool show = static_cast<int>(id) == i;
    if (show) v.poseOnly();  // its drawing is fresh before it is seen
    v.group()->isVisible = show;
  }
}

eng::DisplayPtr Gnome::skeletonGroup() {
  const auto& side = skeleton();
  return side ? side->group : nullptr;
}

void Gnome::makeBodyStatic() {
  if (gone() || !body_.valid()) return;
  body_.setType(eng::BodyType::Static);
}

void Gnome::insertSkeleton() {
  if (gone()) return;
  eng::Group* p = parent();
  if (!p) return;
  for (auto& v : views_) p->insert(v->group());
}

void Gnome::toFrontSkeleton() {
  if (gone()) return;
  for (auto& v : views_) v->group()->toFront();
}

void Gnome::face(Direction d) {
  if (d == Direction::None) return;
  const bool left = d == Direction::Left;
  // The view is not a child of the hero, so flipping the hero's xScale does not mirror it; both
  // have to be turned.
  view(GnomeViewId::Side).setFacingLeft(left);
  xScale = left ? -1.0f : 1.0f;
}

eng::TrackEntryPtr Gnome::setAnimationByName(const std::string& animationName, bool loop) {
  if (gone()) return nullptr;
  // Recorded before the lookup, so animation() gives the requested name even when the result is
  // null.
  animation_ = animationName;
  return view(GnomeViewId::Side).set(animationName, loop);
}

eng::TrackEntryPtr Gnome::addAnimationByName(const std::string& animationName, bool loop, float delay) {
  if (gone()) return nullptr;
  // This only queues the animation; animation() keeps the former name.
  return view(GnomeViewId::Side).add(animationName, loop, delay);
}

}  // namespace tiptoe
