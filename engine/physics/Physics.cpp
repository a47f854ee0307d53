/*
 * Drives the physics world from the engine's frame hook and turns calls in content units and
 * degrees into Box2D bodies and joints. Adding and removing bodies goes through
 * PhysicsWorld::mutate(), with handles returned at once, so game code may call it from contact
 * callbacks. An ObjectRecord per display object ties together its current body and its listeners.
 * An optional stage layer draws the shapes and joints through drawOutlines().
 */
#include "physics/Physics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "physics/PhysicsWorld.h"

namespace eng {
namespace {

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
  }
  return b2_staticBody;
}

// Marks the entry dead as well as erasing it: entries are shared, so anyone still holding one can
// tell that it was dropped. The flag is set only on a match, which lets the caller stop searching.
void dropListener(ListenerList& list, Physics::ListenerId id, bool& found) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->id != id) continue;
    (*it)->alive = false;
    list.erase(it);
    found = true;
    return;
  }
}

}  // namespace

// The hybrid drawing: a leaf that emits the outlines as thin quads in content space.
class Physics::OutlineLayer : public DisplayObject {
 public:
  explicit OutlineLayer(const Physics* physics) : physics_(physics) { name = "physicsOutlines"; }
  const Physics* physics_;  // cleared when the physics goes first

  // The world transform is ignored because drawOutlines() already gives points in content space.
  // Applying it would move them twice.
  void draw(DrawContext& ctx, const Affine&, float alpha) const override {
    if (!physics_) return;
    std::vector<Vertex> v;
    physics_->drawOutlines([&](Vec2 a, Vec2 b, Color c) {
      float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      // A segment with no length has no normal, and the division below would fail.
      if (len <= 0) return;
      // Half a unit to each side of the segment.
      float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
      // Clamps, then rounds to nearest: 0.5 becomes 128.
      auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
      uint8_t r = byte(c.r), g = byte(c.g), bl = byte(c.b), al = byte(c.a * alpha);
      Vec2 q[4] = {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}};
      // Two triangles sharing the corners 0 and 2, so each segment adds six vertices.
      for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({q[i].x, q[i].y, 0, 0, r, g, bl, al});
    });
    // Triangle lists without indices; chunks keep each draw far below 16-bit limits.
    constexpr size_t kChunk = 6 * 4096;
    // A chunk is 24576 vertices, a multiple of six, so no quad is split between draws. 5000
    // segments give 30000 vertices, drawn as 24576 and then 5424.
    for (size_t at = 0; at < v.size(); at += kChunk) {
      int n = static_cast<int>(std::min(kChunk, v.size() - at));
      ctx.triangles(nullptr, v.data() + at, n, nullptr, 0, material);
    }
  }
};

Physics::Physics(Engine& engine) : engine_(engine), world_(std::make_unique<PhysicsWorld>(engine)) {
  hook_ = engine_.addFrameHook(
      Phase::Physics, [this] {
        if (running_) step();
        // Runs while paused too, so the outlines stay above objects added since the last frame. A
        // layer that something else took off the stage is let go here.
        if (outlineLayer_) {
          if (outlineLayer_->removed()) outlineLayer_.reset();
          else outlineLayer_->toFront();
        }
      },
      FrameOrder::kPhysicsStep);
}

Physics::~Physics() {
  // The hook captures this, so it goes before anything it uses.
  engine_.removeFrameHook(hook_);
  // The stage may keep the layer alive longer than the physics; with the pointer cleared it draws
  // nothing.
  if (outlineLayer_) outlineLayer_->physics_ = nullptr;
  world_.reset();
}

Physics::DrawMode Physics::drawMode() const {
  return outlineLayer_ && !outlineLayer_->removed() ? DrawMode::Hybrid : DrawMode::Normal;
}

void Physics::setDrawMode(DrawMode mode) {
  if (mode == DrawMode::Hybrid) {
    if (outlineLayer_ && !outlineLayer_->removed()) return;
    outlineLayer_ = std::make_shared<OutlineLayer>(this);
    stage().adopt(outlineLayer_);
    return;
  }
  if (!outlineLayer_) return;
  // Moved out first, so drawMode() already answers Normal while the layer is being removed.
  auto layer = std::move(outlineLayer_);
  if (!layer->removed()) layer->removeSelf();
}

void Physics::start() {
  // After pause() the world is still there and simply carries on.
  if (!world_->world) world_->makeWorld();
  running_ = true;
}

void Physics::pause() { running_ = false; }

void Physics::stop() {
  running_ = false;
  PhysicsWorld& w = *world_;
  // Teardown may have to wait for the end of the step, but running_ is already off. A new world is
  // made straight away, so bodies can be added before the next start().
  w.mutate([&w] {
    w.dropWorld();
    w.makeWorld();
  });
}

void Physics::setGravity(float gx, float gy) {
  world_->gravity = {gx, gy};
  if (world_->world) world_->world->SetGravity(world_->gravity);
  // Box2D does not wake bodies when gravity changes; without this a sleeping one would stay where
  // it rests.
  for (auto& s : world_->bodies)
    if (s->body) s->body->SetAwake(true);
}

Vec2 Physics::gravity() const { return {world_->gravity.x, world_->gravity.y}; }

void Physics::step() { world_->step(); }

bool Physics::locked() const { return world_->depth > 0; }

size_t Physics::bodyCount() const { return world_->bodies.size(); }
size_t Physics::jointCount() const { return world_->joints.size(); }

// ---------------------------------------------------------------- bodies

Body Physics::addBody(DisplayObject& obj, BodyType type, const std::vector<FixtureDef>& fixtures) {
  if (obj.removed()) return {};
  // Built now, from the object as it stands, so a queued creation does not pick up later changes
  // to its size. The shared pointer spares copying the shapes along with the closure.
  auto built = std::make_shared<std::vector<BuiltFixture>>(buildFixtures(obj, fixtures));
  PhysicsWorld& w = *world_;
  ObjectRecord& rec = w.ensure(obj);
  auto s = std::make_shared<BodyState>();
  s->world = &w;
  s->raw = &obj;
  s->owner = rec.owner;
  s->listeners = rec.listeners;
  // Lets the returned handle count as valid before the b2Body exists.
  s->pending = true;
  s->def.type = toB2(type);
  // The pose is taken at the call too: at 30 units per metre, (300, 60) becomes (10, 2).
  s->def.position = toMetres({obj.x, obj.y});
  s->def.angle = degToRad(obj.rotation);
  s->def.bullet = false;
  s->fixtureSensor.assign(fixtures.size(), false);
  // Kept in the order given, so Body::setSensor(false) can give each fixture its own flag back.
  for (size_t i = 0; i < fixtures.size(); ++i) s->fixtureSensor[i] = fixtures[i].isSensor;
  // The record switches to the new state at once, so body() finds the replacement even while the
  // change is queued. The old body is destroyed first inside the closure, and the two never
  // overlap in the world.
  std::shared_ptr<BodyState> old = std::move(rec.body);
  rec.body = s;
  w.mutate([&w, s, old, built] {
    if (old) w.destroyBody(old);
    w.createBody(s, *built);
  });
  return Body(s);
}

Body Physics::body(const DisplayObject& obj) const {
  ObjectRecord* r = world_->find(obj);
  return r ? Body(r->body) : Body();
}

void Physics::removeBody(DisplayObject& obj) {
  ObjectRecord* r = world_->find(obj);
  if (!r || !r->body) return;
  // Detached before the destruction is carried out, so body() answers an inert handle from here
  // on.
  std::shared_ptr<BodyState> s = std::move(r->body);
  r->body.reset();
  // Keeps the object alive until a queued destruction has run. It must be owned by a shared_ptr
  // for this.
  DisplayPtr keep = obj.shared_from_this();
  PhysicsWorld& w = *world_;
  w.mutate([&w, s, keep] { w.destroyBody(s); });
}

// ---------------------------------------------------------------- joints

Joint Physics::pivot(DisplayObject& a, DisplayObject* b, Vec2 anchor, const PivotOptions& opt) {
  // Checked here rather than in the closure, so the exception reaches the caller and not the step
  // that would make the joint. Limits that are not enabled are not checked.
  if (opt.enableLimit && opt.lowerAngle > opt.upperAngle)
    throw std::invalid_argument("physics: pivot limits the wrong way round");
  // The anchor and options are captured by value, since the joint may be made after the caller's
  // own copies are gone.
  return world_->addJoint(Joint::Kind::Pivot, a, b, [this, anchor, opt](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2RevoluteJointDef d;
    d.Initialize(bb, ba, toMetres(anchor));  // angles and motor turn `a` against `b`
    d.enableLimit = opt.enableLimit;
    d.lowerAngle = degToRad(opt.lowerAngle);
    d.upperAngle = degToRad(opt.upperAngle);
    d.enableMotor = opt.enableMotor;
    d.motorSpeed = degToRad(opt.motorSpeed);
    d.maxMotorTorque = opt.maxMotorTorque;
    d.collideConnected = opt.collideConnected;
    return world_->world->CreateJoint(&d);
  });
}

Joint Physics::weld(DisplayObject& a, DisplayObject* b, Vec2 anchor, bool collideConnected) {
  return world_->addJoint(Joint::Kind::Weld, a, b, [this, anchor, collideConnected](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2WeldJointDef d;
    d.Initialize(bb, ba, toMetres(anchor));
    d.collideConnected = collideConnected;
    return world_->world->CreateJoint(&d);
  });
}

Joint Physics::pulley(DisplayObject& a, DisplayObject& b, Vec2 groundA, Vec2 groundB, Vec2 anchorA,
                      Vec2 anchorB, float ratio) {
  // Written as a negation so that NaN is refused as well. The pulley keeps lengthA + ratio *
  // lengthB constant: at ratio 2, shortening B's rope by 10 units lets A's grow by 20.
  if (!(ratio > 0.01f) || !std::isfinite(ratio)) throw std::invalid_argument("physics: pulley ratio must be positive");
  auto tooShort = [](Vec2 g, Vec2 p) { return std::hypot(g.x - p.x, g.y - p.y) < 0.5f; };
  if (tooShort(groundA, anchorA) || tooShort(groundB, anchorB))
    throw std::invalid_argument("physics: pulley rope with no length");
  return world_->addJoint(Joint::Kind::Pulley, a, &b, [=, this](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2PulleyJointDef d;
    // Box2D measures from the bodies' current poses, so each rope starts at its present length.
    d.Initialize(ba, bb, toMetres(groundA), toMetres(groundB), toMetres(anchorA), toMetres(anchorB), ratio);
    return world_->world->CreateJoint(&d);
  });
}

Joint Physics::distance(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB, float frequencyHz,
                        float dampingRatio) {
  return world_->addJoint(Joint::Kind::Distance, a, &b, [=, this](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2DistanceJointDef d;
    d.Initialize(ba, bb, toMetres(anchorA), toMetres(anchorB));
    if (frequencyHz > 0) {
      // Works from the masses of both bodies, so it has to run once they exist. The damping ratio
      // counts only when the frequency is above 0.
      b2LinearStiffness(d.stiffness, d.damping, frequencyHz, dampingRatio, ba, bb);
    } else {
      d.minLength = d.maxLength = d.length;
    }
    return world_->world->CreateJoint(&d);
  });
}

Joint Physics::rope(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB, float maxLength) {
  if (maxLength < 0) throw std::invalid_argument("physics: rope length must not be negative");
  return world_->addJoint(Joint::Kind::Rope, a, &b, [=, this](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2DistanceJointDef d;
    d.Initialize(ba, bb, toMetres(anchorA), toMetres(anchorB));
    // A maximum of 0 keeps the distance between the anchors that Initialize measured; 150 units
    // would give 5 metres.
    if (maxLength > 0) d.length = maxLength / kUnits;
    // With no minimum and no stiffness the bodies may come together freely, and the rope pulls
    // only at its full length.
    d.minLength = 0;
    d.maxLength = d.length;
    d.stiffness = 0;
    return world_->world->CreateJoint(&d);
  });
}

Joint Physics::piston(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis, const PistonOptions& opt) {
  float len = std::hypot(axis.x, axis.y);
  // Refuses NaN as well as a zero axis.
  if (!(len > 0)) throw std::invalid_argument("physics: piston needs an axis");
  return world_->addJoint(Joint::Kind::Piston, a, &b, [=, this](b2Body* ba, b2Body* bb) -> b2Joint* {
    b2PrismaticJointDef d;
    // Only the axis direction counts: (3, 4) becomes (0.6, 0.8). Here a is Box2D's body A, so a
    // positive translation moves b along the axis relative to a, whereas pivot() passes b first.
    d.Initialize(ba, bb, toMetres(anchor), b2Vec2(axis.x / len, axis.y / len));
    d.enableLimit = opt.enableLimit;
    d.lowerTranslation = opt.lowerTranslation / kUnits;
    d.upperTranslation = opt.upperTranslation / kUnits;
    d.enableMotor = opt.enableMotor;
    d.motorSpeed = opt.motorSpeed / kUnits;
    d.maxMotorForce = opt.maxMotorForce;
    d.collideConnected = opt.collideConnected;
    return world_->world->CreateJoint(&d);
  });
}

// ---------------------------------------------------------------- listeners

namespace {
Physics::ListenerId addTo(PhysicsWorld& w, ListenerList& list, CollisionListener fn) {
  auto e = std::make_shared<ListenerEntry>();
  // One counter serves every list, so an id alone is enough for removeListener() to find its
  // entry.
  e->id = w.nextListener++;
  e->fn = std::move(fn);
  list.push_back(e);
  return e->id;
}
}  // namespace

Physics::ListenerId Physics::addCollisionListener(DisplayObject& obj, CollisionListener fn) {
  // 0 means that nothing was added, and removeListener() ignores it.
  if (obj.removed() || !fn) return 0;
  // ensure() makes the record if needed, so listeners may come before the body. addBody() shares
  // the record's lists with the new state, so either order works.
  return addTo(*world_, world_->ensure(obj).listeners->collision, std::move(fn));
}

Physics::ListenerId Physics::addPreCollisionListener(DisplayObject& obj, CollisionListener fn) {
  if (obj.removed() || !fn) return 0;
  return addTo(*world_, world_->ensure(obj).listeners->preCollision, std::move(fn));
}

Physics::ListenerId Physics::addGlobalCollisionListener(CollisionListener fn) {
  return fn ? addTo(*world_, world_->globalCollision, std::move(fn)) : 0;
}

Physics::ListenerId Physics::addGlobalPreCollisionListener(CollisionListener fn) {
  return fn ? addTo(*world_, world_->globalPreCollision, std::move(fn)) : 0;
}

void Physics::removeListener(ListenerId id) {
  if (id == 0) return;
  bool found = false;
  dropListener(world_->globalCollision, id, found);
  if (!found) dropListener(world_->globalPreCollision, id, found);
  // An id sits in one list only, so the search ends at the first match.
  for (auto it = world_->records.begin(); !found && it != world_->records.end(); ++it) {
    dropListener(it->second.listeners->collision, id, found);
    if (!found) dropListener(it->second.listeners->preCollision, id, found);
  }
}

// ---------------------------------------------------------------- outlines

void Physics::drawOutlines(const SegmentFn& segment) const {
  if (!segment || !world_->world) return;
  for (auto& s : world_->bodies) {
    DisplayPtr o = s->owner.lock();
    if (!o || !s->body) continue;
    // A body's pose is in its object's parent frame, so the parent's transform takes the points to
    // content space.
    Affine frame = o->parent() ? o->parent()->worldTransform() : Affine{};
    b2Body* b = s->body;
    const b2Transform& xf = b->GetTransform();
    auto at = [&](b2Vec2 local) { return frame.apply(toUnits(b2Mul(xf, local))); };
    // The first match wins: a disabled body shows the disabled colour whatever its type, and the
    // sleeping colour is for dynamic bodies only.
    Color c = !b->IsEnabled()                  ? Color{0.5f, 0.5f, 0.3f, 1}
              : b->GetType() == b2_staticBody  ? Color{0.5f, 0.9f, 0.5f, 1}
              : b->GetType() == b2_kinematicBody ? Color{0.5f, 0.5f, 0.9f, 1}
              : !b->IsAwake()                  ? Color{0.6f, 0.6f, 0.6f, 1}
                                               : Color{0.9f, 0.7f, 0.7f, 1};
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Color fc = f->IsSensor() ? Color{0.9f, 0.9f, 0.3f, 1} : c;
      b2Shape* shape = f->GetShape();
      switch (shape->GetType()) {
        case b2Shape::e_polygon: {
          auto* p = static_cast<b2PolygonShape*>(shape);
          // The modulo closes the outline: with four corners, the last edge runs from corner 3 to
          // corner 0.
          for (int i = 0; i < p->m_count; ++i)
            segment(at(p->m_vertices[i]), at(p->m_vertices[(i + 1) % p->m_count]), fc);
          break;
        }
        case b2Shape::e_circle: {
          auto* p = static_cast<b2CircleShape*>(shape);
          constexpr int kSides = 16;
          for (int i = 0; i < kSides; ++i) {
            float a0 = 2 * kPi * i / kSides, a1 = 2 * kPi * (i + 1) / kSides;
            segment(at(p->m_p + p->m_radius * b2Vec2(std::cos(a0), std::sin(a0))),
                    at(p->m_p + p->m_radius * b2Vec2(std::cos(a1), std::sin(a1))), fc);
          }
          // A spoke along the body's own x axis makes the circle's rotation visible.
          segment(at(p->m_p), at(p->m_p + b2Vec2(p->m_radius, 0)), fc);
          break;
        }
        case b2Shape::e_chain: {
          auto* p = static_cast<b2ChainShape*>(shape);
          // No wrap is needed: Box2D stores a loop with its first vertex repeated at the end.
          for (int i = 0; i + 1 < p->m_count; ++i) segment(at(p->m_vertices[i]), at(p->m_vertices[i + 1]), fc);
          break;
        }
        case b2Shape::e_edge: {
          auto* p = static_cast<b2EdgeShape*>(shape);
          segment(at(p->m_vertex1), at(p->m_vertex2), fc);
          break;
        }
        default: break;
      }
    }
  }
  const Color jc{0.5f, 0.8f, 0.8f, 1};
  for (auto& js : world_->joints) {
    b2Joint* j = js->joint;
    if (!j) continue;
    BodyState* owner = reinterpret_cast<BodyState*>(j->GetBodyA()->GetUserData().pointer);
    // A body without a state, such as one standing for the world, has no object to give a frame,
    // so the other body is tried.
    if (!owner) owner = reinterpret_cast<BodyState*>(j->GetBodyB()->GetUserData().pointer);
    DisplayPtr o = owner ? owner->owner.lock() : nullptr;
    // The whole joint is drawn in one body's frame, which fits only when both objects sit in
    // groups with the same origin.
    Affine frame = o && o->parent() ? o->parent()->worldTransform() : Affine{};
    auto pt = [&](b2Vec2 w) { return frame.apply(toUnits(w)); };
    // A pulley is drawn as its two ropes and a bar between the ground anchors; other joints as a
    // line from body to anchor to anchor to body.
    if (j->GetType() == e_pulleyJoint) {
      auto* p = static_cast<b2PulleyJoint*>(j);
      segment(pt(p->GetGroundAnchorA()), pt(p->GetAnchorA()), jc);
      segment(pt(p->GetGroundAnchorB()), pt(p->GetAnchorB()), jc);
      segment(pt(p->GetGroundAnchorA()), pt(p->GetGroundAnchorB()), jc);
    } else {
      segment(pt(j->GetBodyA()->GetPosition()), pt(j->GetAnchorA()), jc);
      segment(pt(j->GetAnchorA()), pt(j->GetAnchorB()), jc);
      segment(pt(j->GetAnchorB()), pt(j->GetBodyB()->GetPosition()), jc);
    }
  }
}

}  // namespace eng
