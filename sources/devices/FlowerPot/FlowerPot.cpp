/*
 * Runs a pot through its whole life: pushed along a track, toppled, shattered and replaced by
 * flying bits. Passing a track limit calls fallDown, whose tween ends in groundCollision, which
 * schedules debrisBurst and removes the pot. Since each step may outlive the pot or its scene, the
 * delayed callbacks hold weak pointers or plain copies. The scene's clock does the timing while
 * the scene exists, with the engine's transitions and the tracked timers as the fallback.
 */
#include "sources/devices/FlowerPot/FlowerPot.h"

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "files/Random.h"
#include "physics/Physics.h"
#include "sources/base/MovableObject.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {
namespace {

void sendNoise(double volume) {
  eng::Event e;
  e.name = "noise";
  e.set("volume", volume);
  eng::runtime().dispatch(e);
}

const eng::Color kSoil{0.54f, 0.22f, 0.06f, 1}, kLeaf{0.46f, 0.77f, 0.01f, 1};

}  // namespace

FlowerPotSounds::FlowerPotSounds(eng::Engine&) : shatter(gameAudio().loadSfx(FlowerPot::kShatterSound)) {}

std::shared_ptr<FlowerPot> FlowerPot::create(eng::ParentRef parent, float x, float y, float scale) {
  // Asking for the service here loads the shatter sound at creation, so the impact does not have
  // to wait for it.
  eng::Engine::current().service<FlowerPotSounds>();
  auto pot = std::make_shared<FlowerPot>();
  pot->name = "flowerPot";
  pot->picture = eng::newImage(pot.get(), kPicture);
  pot->x0_ = x;
  pot->y0_ = y;
  return assemble(pot, parent.group, x, y, scale);
}

void FlowerPot::init(CustomScene& scene) {
  scene_ = scene.weak_from_this();
  // Content units whatever the pot's scale: the body's frame ignores it.
  body = eng::physics().addBody(*this, eng::BodyType::Static,
                                {eng::FixtureDef::box(kHalfWidth, kHalfHeight, 0, -kBodyRaise).sensor()});
  addBody(scene, body);
  // The limits are measured from the starting x: a pot created at 200 may slide between 160 and
  // 315.
  MovableObject& slide = makePushable(kSpeed, x0_ - kLeftLimit, x0_ + kRightLimit, kLeftSnap, kRightSnap);
  std::weak_ptr<FlowerPot> weak = std::static_pointer_cast<FlowerPot>(shared_from_this());
  slide.limitCallback = [weak](const std::string& side) {
    if (auto pot = weak.lock()) pot->fallDown(side);
  };
  if (auto item = offer(scene, kRadius, 0, kOffsetY))
    item->groupAvatar = std::static_pointer_cast<eng::Group>(shared_from_this());
}

void FlowerPot::fallDown(const std::string& side) {
  // Both the slide's limit and the scene can call this, so the flag lets one fall start and no
  // more.
  if (falling_ || removed()) return;
  falling_ = true;
  auto keep = shared_from_this();
  release();  // a push still running would carry the pot sideways
  disable();
  std::weak_ptr<FlowerPot> weak = std::static_pointer_cast<FlowerPot>(keep);
  eng::TweenOptions fall = eng::TweenOptions::over(kFallMs, eng::easing::inQuad);
  // The drop counts from the starting height: a pot created at y 300 lands at 440. With inQuad it
  // gathers speed, covering only 35 of the 140 units in the first half of the time. x is not
  // tweened, so it falls straight down from where it was pushed.
  fall.set(eng::TweenProp::y, y0_ + kDrop).set(eng::TweenProp::rotation, side == "left" ? -kTurn : kTurn);
  fall.onComplete = [weak](const eng::DisplayPtr&) {
    if (auto pot = weak.lock()) pot->groundCollision();
  };
  if (auto scene = scene_.lock()) scene->clock().tween(keep, fall);
  else eng::transition().to(keep, fall);
}

void FlowerPot::groundCollision() {
  if (removed()) return;
  auto keep = shared_from_this();  // the hook may drop the scene's handle
  if (collisionCallback) collisionCallback();
  gameAudio().playSfx(eng::Engine::current().service<FlowerPotSounds>().shatter);
  sendNoise(kNoise);
  // The debris comes after the pot has gone: what it needs is copied now.
  std::weak_ptr<eng::Group> parentGroup;
  if (eng::Group* p = parent()) parentGroup = std::static_pointer_cast<eng::Group>(p->shared_from_this());
  const float px = x, py = y;
  auto spray = [parentGroup, px, py] { debrisBurst(parentGroup, px, py); };
  if (auto scene = scene_.lock()) scene->clock().after(kDebrisDelayMs, spray);
  else trackedTimers().createTimer(kDebrisDelayMs, spray);
  // The hook above may have removed the pot already.
  if (!removed()) removeSelf();
}

void FlowerPot::debrisBurst(const std::weak_ptr<eng::Group>& parentGroup, float px, float py) {
  auto parent = parentGroup.lock();
  // The debris arrives 100 ms after the impact, by which time the layer may have been freed or
  // removed.
  if (!parent || parent->removed()) return;
  auto& rnd = eng::random();
  for (int i = 0; i <= kDebrisBits - 1; ++i) {
    const int side = rnd.range(6, 9);
    const float dx = static_cast<float>(rnd.range(-500, 500)) / 70.0f;
    const float dy = static_cast<float>(rnd.range(-1000, 0)) / 70.0f;
    auto bit = eng::newRect(parent, px + dx, py + dy, static_cast<float>(side), static_cast<float>(side));
    bit->name = "potDebris";
    // Size decides colour: bits of side 8 and up are soil, smaller ones are leaf.
    const eng::Color c = side >= 8 ? kSoil : kLeaf;
    eng::setFillColor(*bit, c.r, c.g, c.b);
    eng::Body b = eng::physics().addBody(*bit, eng::BodyType::Dynamic,
                                         {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0)});
    // The velocity follows the bit's offset from the centre, so the spray opens outwards: an
    // offset of (7, -14) gives (140, -280). dy is never positive, so no bit starts off downwards.
    b.setLinearVelocity(20 * dx, 20 * dy);
    b.setAngularVelocity(static_cast<float>(rnd.range(-360, 360)));
    eng::TweenOptions fade = eng::TweenOptions::over(kDebrisFadeMs, eng::easing::inQuad);
    fade.set(eng::TweenProp::alpha, 0);
    // A faded bit would still be a dynamic body in the world, so it is removed once it is
    // invisible.
    fade.onComplete = [](const eng::DisplayPtr& t) {
      if (t && !t->removed()) t->removeSelf();
    };
    eng::transition().to(bit, fade);
  }
}

}  // namespace tiptoe
