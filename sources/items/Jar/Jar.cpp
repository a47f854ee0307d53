/*
 * Lets a jar come down in one of two ways, as a physics body or as a plain tween, and ends it in
 * one of two ways, collected or shattered. A use takes the physics way, where the first contact
 * with the hero or the floor picks the ending; the tween can only end in shattering. Both endings
 * run their callback while the jar is still in place and then remove it.
 */
#include "sources/items/Jar/Jar.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "sources/base/Display.h"
#include "sources/base/ObjectName.h"
#include "sources/effects/BurstSounds.h"
#include "sources/items/ClinkingObstacle.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<Jar> Jar::create(eng::ParentRef parent, float x, float y, float scale, CustomScene& scene) {
  burstSounds();
  auto jar = std::make_shared<Jar>();
  jar->name = "jar";
  jar->picture = eng::newImage(jar.get(), kPicture);
  jar->avatar = jar->picture;
  jar->emptyPicture = eng::newImage(jar.get(), kEmptyPicture);
  jar->emptyPicture->isVisible = false;
  jar->actionType = ActionType::USE;
  assemble(jar, parent.group, x, y, scale);
  scene.addObject(jar);
  return jar;
}

void Jar::init(CustomScene& scene) {
  scene_ = scene.weak_from_this();
  // The offer is moved from the hero to the lizard, so the hero cannot use the jar himself.
  if (auto item = offer(scene, kRadius)) {
    item->removeUser(IItem::kHeroName);
    item->addUser(kUser);
  }
}

bool Jar::use(const std::string&, const std::shared_ptr<Character>&) {
  fallDown(true);
  return true;
}

void Jar::fallDown(bool falls) {
  if (falling_ || removed()) return;
  // Never cleared again, so a second knock adds neither another body nor another tween.
  falling_ = true;
  std::weak_ptr<Jar> weak = std::static_pointer_cast<Jar>(shared_from_this());
  if (falls) {
    eng::FixtureDef f = eng::FixtureDef::polygon({{-9, -14}, {9, -14}, {9, 18}, {-9, 18}})
                            .withDensity(kDensity)
                            .withFriction(kFriction)
                            .withBounce(kBounce)
                            .sensor();
    body = eng::physics().addBody(*this, eng::BodyType::Dynamic, {f});
    body.setSensor(true);  // drops through shelves and ledges
    if (auto scene = scene_.lock()) scene->addBodyToScene(body);
    eng::physics().addCollisionListener(*this, [weak](eng::CollisionEvent& e) {
      auto self = weak.lock();
      return self ? self->collision(e) : true;
    });
    return;
  }
  eng::TweenOptions tumble = eng::TweenOptions::over(kTumbleMs, eng::easing::inQuad);
  tumble.set(eng::TweenProp::y, getDisplayParams().centerY + kTumbleBelowCentre).set(eng::TweenProp::rotation, kTumbleTurn);
  tumble.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto self = weak.lock(); self && !self->removed()) self->shatter();
  };
  // Inside a scene the tumble runs on the scene's own clock; the global transitions serve a jar
  // whose scene is gone or was never set.
  if (auto scene = scene_.lock()) scene->clock().tween(shared_from_this(), tumble);
  else eng::transition().to(shared_from_this(), tumble);
}

bool Jar::collision(eng::CollisionEvent& e) {
  if (removed() || e.phase != "began") return true;
  // Either ending removes the jar, which could drop its last owner while this method is still
  // running.
  auto keep = shared_from_this();
  // Contacts with anything but the hero and the floor are ignored, and the fall goes on.
  if (objectNameOf(e.other) == IItem::kHeroName) collect();
  else if (const auto& floor = sharedData().floor; floor && e.other == floor.get()) shatter();
  return true;
}

void Jar::collect() {
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->addItem(kKeyPicture, kKeyItem);
  if (collectCallback) {
    // Called through a copy, so the hook may clear or replace collectCallback while it runs.
    auto hook = collectCallback;
    hook(*this);
  }
  eng::transition().cancel(this);
  if (!removed()) removeSelf();
}

void Jar::shatter() {
  explode();
  makeNoise(kNoise);
}

void Jar::explode() {
  if (removed()) return;
  auto keep = shared_from_this();
  // The burst needs the jar's position and parent, so it comes before the removal.
  burstWithSound(x, y, parent(), BurstStyle::jar(), burstSounds().glass);
  if (explodeCallback) {
    auto hook = explodeCallback;
    hook(*this);
  }
  if (!removed()) removeSelf();
}

}  // namespace tiptoe
