/*
 * Gives companions their movement, ground contact, key handling and teardown. Keys or callers set
 * a direction through go and stop; update turns it into impulses, then lets the subclass draw. The
 * physics listeners maintain onGround_ and floorID_, which decide between full push, weak air push
 * and braking. attach must follow makeBody and the foot offset, and finalize ends it all when the
 * display object goes.
 */
#include "sources/characters/animal.h"

#include "physics/Contact.h"
#include "physics/Physics.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/controls/controls.h"
#include "sources/scenes/custom_scene.h"

namespace tiptoe {

// Covers an animal destroyed without finalize, which zeroes the ids; the engine may already be
// gone at shutdown.
Animal::~Animal() {
  if (!eng::Engine::exists()) return;
  if (keyListener_) eng::runtime().remove(keyListener_);
  if (frameListener_) eng::runtime().remove(frameListener_);
}

// Bit 32, the animals' own category, is clear in kMask, so two animals never collide. Friction is
// 0, which leaves slowing down to the damping set in update.
void Animal::makeBody(float halfW, float halfH, float cx, float cy) {
  body_ = eng::physics().addBody(
      *this, eng::BodyType::Dynamic,
      {eng::FixtureDef::box(halfW, halfH, cx, cy).withDensity(1).withFriction(0).withBounce(0).withFilter(kCategory,
                                                                                                      kMask)});
  body_.setSleepingAllowed(false);
  body_.setFixedRotation(true);
}

void Animal::attach(Updating updating, bool takeKeys) {
  hh_ = footOffset_;
  direction_ = Direction::None;
  onGround_ = false;
  floorID_ = -1;
  arrows_.clear();
  auto self = std::static_pointer_cast<Animal>(shared_from_this());
  // The listeners capture a weak pointer, so registering them does not keep the animal alive.
  std::weak_ptr<Animal> weak = self;
  auto& physics = eng::physics();
  physics.addPreCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto a = weak.lock();
    return a ? a->preCollision(e) : true;
  });
  physics.addCollisionListener(*this, [weak](eng::CollisionEvent& e) {
    auto a = weak.lock();
    return a ? a->collision(e) : false;
  });
  addFinalizeListener([weak](eng::DisplayObject&) {
    if (auto a = weak.lock()) a->finalize();
  });
  keyListener_ = eng::runtime().add(
      "key2",
      [weak](eng::Event& e) {
        if (auto a = weak.lock()) a->keyListener(e);
        return false;
      },
      self);
  if (updating == Updating::Auto) {
    frameListener_ = eng::runtime().add(
        "enterFrame",
        [weak](eng::Event& e) {
          if (auto a = weak.lock()) a->enterFrame(e.time);
          return false;
        },
        self);
    keysEnabled_ = false;
  } else {
    keysEnabled_ = takeKeys;
  }
}

void Animal::enterFrame(double nowMs) {
  FrameEvent frame;
  // The first frame has no predecessor and gets a delta of 0; afterwards 1000 ms to 1016 ms gives
  // 0.016 s.
  frame.delta = lastFrameTime_ ? (nowMs - *lastFrameTime_) / 1000.0 : 0;
  frame.time = nowMs;
  update(frame);
  lastFrameTime_ = nowMs;
}

void Animal::update(const FrameEvent& frame) {
  if (gone()) return;
  eng::Vec2 v = body_.linearVelocity();
  // The clamp acts before this frame's impulse, so the speed may overshoot for one frame.
  if (v.x > speed_) body_.setLinearVelocity(speed_, v.y);
  else if (v.x < -speed_) body_.setLinearVelocity(-speed_, v.y);
  const int sign = direction_ == Direction::Right ? 1 : direction_ == Direction::Left ? -1 : 0;
  const bool drives = sign != 0 && !busy_;
  // Damping is cleared before the choice below, or last frame's brake would also slow a walk or a
  // fall.
  body_.setLinearDamping(0);
  if (onGround_) {
    if (drives) body_.applyLinearImpulse(sign * impulse_, 0);
    else body_.setLinearDamping(kBrakeDamping);
  } else if (drives) {
    body_.applyLinearImpulse(sign * impulse_ * kAirImpulseShare, 0);  // never braked in the air
  }
  updatePictures(frame);
}

void Animal::turn(Direction d, bool checkRemoved) {
  if (checkRemoved && gone()) return;
  if (!baseScale_) baseScale_ = xScale;
  if (busy_ || d == direction_) return;
  // The unmirrored picture faces left: with a base scale of 1, left gives 1 and right gives -1.
  // Stopping keeps the last facing.
  if (!automatic_ && d != Direction::None) xScale = d == Direction::Left ? *baseScale_ : -*baseScale_;
  direction_ = d;
}

void Animal::go(Direction d) { turn(d); }

void Animal::stop() {
  if (!busy_) direction_ = Direction::None;
}

void Animal::jump() { jumpAt(kJumpSpeed); }

void Animal::jumpAt(float upwardSpeed) {
  if (gone() || busy_) return;
  // Clearing the ground state first makes collision ignore the contact that ends as the animal
  // rises, so a jump does not call floorCollision.
  onGround_ = false;
  floorID_ = -1;
  body_.setLinearDamping(0);
  // y grows downward, so the upward speed is negated; the sideways speed carries into the jump.
  body_.setLinearVelocity(body_.linearVelocity().x, -upwardSpeed);
}

bool Animal::preCollision(eng::CollisionEvent& event) {
  if (gone()) return true;
  const OneWayVerdict verdict = applyOneWayRule(event, floorID_, y + hh_, body_.linearVelocity().y);
  if (verdict.landed) {
    onGround_ = true;
    floorID_ = verdict.id;
    if (!finalized_ && onGroundCallback) onGroundCallback();
  }
  return true;
}

bool Animal::collision(eng::CollisionEvent& event) {
  if (gone() || event.phase != "ended" || !event.other || !onGround_) return true;
  auto* platform = dynamic_cast<OneWayPlatform*>(event.other);
  // Only the platform stood on counts: after stepping from id 3 to id 4, the end of contact with 3
  // changes nothing.
  if (!platform || !platform->pObjectID || *platform->pObjectID != floorID_) return true;
  onGround_ = false;
  floorID_ = -1;
  if (floorCollision) floorCollision("ended");
  return true;
}

void Animal::keyListener(const eng::Event& event) {
  if (gone() || !keysEnabled_) return;
  const std::string& key = event.keyName;
  if (event.phase == "down") {
    if (key == "space") {
      if (onGround_) jump();
    } else if (key == "left" || key == "right") {
      if (auto way = arrows_.press(key == "left" ? Direction::Left : Direction::Right)) go(*way);
    }
    return;
  }
  if (key == "left" || key == "right") {
    const Direction way = arrows_.release(key == "left" ? Direction::Left : Direction::Right);
    if (way == Direction::None) stop();
    else go(way);
  }
}

void Animal::disableKeyInput() {
  if (!keysEnabled_) return;
  stop();
  keysEnabled_ = false;
  // Key releases are ignored while input is off, so an arrow remembered as held could stay held
  // for good.
  arrows_.clear();
}

void Animal::enableKeyInput() {
  if (gone() || keysEnabled_) return;
  arrows_.clear();
  keysEnabled_ = true;
  // Each on-screen arrow still held sends its key-down again, so the animal walks at once.
  if (auto* c = eng::Engine::current().findService<Controls>()) c->refresh();
}

void Animal::finalize() {
  if (finalized_) return;
  // Set before the clean-up, so gone() is already true for code run from it and a second call
  // returns at once.
  finalized_ = true;
  if (eng::Engine::exists()) {
    if (keyListener_) eng::runtime().remove(keyListener_);
    if (frameListener_) eng::runtime().remove(frameListener_);
  }
  keyListener_ = frameListener_ = 0;
  keysEnabled_ = false;
  onGroundCallback = nullptr;
  floorCollision = nullptr;
  finalizeAnimal();
}

}  // namespace tiptoe
