#pragma once
// Rigid-body physics for display objects.
//
// A body's pose is its display object's local x, y and rotation (degrees clockwise, y down),
// whatever group holds it: all bodies share one world and groups around them are ignored. Each
// frame (Phase::Physics, while running) the bridge
//   1. teleports every body whose object was moved since the bridge last wrote it (waking the
//      bodies jointed to it),
//   2. steps the world once by 1/60 s (8 velocity, 3 position iterations, continuous on),
//   3. carries out the world changes that callbacks asked for during the step, in order,
//   4. writes x, y and rotation of every moving body back to its object.
// Lengths are content units at 30 units per metre; gravity is metres per second squared.
//
// Contacts: per-object "collision" listeners hear phase "began" and "ended", "preCollision"
// listeners hear each step of a solid contact before it is solved. "ended" also fires at once
// when a body is switched off, changes type or is removed, with both objects still valid.
// Sensors hear "began" and "ended" only. Listeners run inside the error boundary; an exception
// that the boundary does not swallow is held until the world is unlocked and then rethrown.
//
// Typical use from game code:
//   Body b = physics().addBody(*hero, "dynamic",
//                              {FixtureDef::box(14, 35).withFriction(0).withFilter(32, 65525)});
//   b.setFixedRotation(true);
//   physics().addPreCollisionListener(*hero, [](CollisionEvent& e) {
//     if (auto* p = dynamic_cast<Platform*>(e.other)) ... e.contact->isEnabled = false;
//     return true;
//   });
//   physics().body(*hero).setLinearVelocity(140, 0);  // or keep `b`
//
// A body goes when its display object is removed. Listeners belong to the object, not the
// body: they survive a body being removed and added again, and go with the object.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "physics/Body.h"
#include "physics/Contact.h"
#include "physics/Fixture.h"
#include "physics/Joint.h"

namespace eng {

struct PhysicsWorld;

class Physics {
 public:
  static constexpr float kUnitsPerMetre = 30;
  static constexpr float kStep = 1.0f / 60.0f;

  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // --- running ---
  void start();  // steps once per frame from now on
  void pause();  // nothing steps and nothing accumulates; velocity and impulse calls still work
  // Removes every body and joint (handles turn inert, no "ended" is sent) and stops stepping.
  void stop();
  bool running() const { return running_; }
  void setGravity(float gx, float gy);  // metres per second squared; y grows downward
  Vec2 gravity() const;
  // One step now, as the frame hook does (tests and tools; runs even when not started).
  void step();

  // --- bodies ---
  // Makes a body for `obj` at its current pose. An object has at most one body: adding again
  // replaces the old one (whose contacts end). Bad fixtures (polygon of fewer than 3 or more
  // than 8 points, no area, negative sizes) throw std::invalid_argument.
  Body addBody(DisplayObject& obj, BodyType type, const std::vector<FixtureDef>& fixtures);
  Body addBody(DisplayObject& obj, std::string_view type, const std::vector<FixtureDef>& fixtures) {
    return addBody(obj, parseBodyType(type), fixtures);
  }
  Body addBody(DisplayObject& obj, BodyType type) { return addBody(obj, type, {FixtureDef::objectBox()}); }
  Body body(const DisplayObject& obj) const;  // empty handle when it has none
  bool hasBody(const DisplayObject& obj) const { return body(obj).valid(); }
  void removeBody(DisplayObject& obj);
  size_t bodyCount() const;

  // --- joints (null `b` in pivot and weld: pinned to the world) ---
  Joint pivot(DisplayObject& a, DisplayObject* b, Vec2 anchor, const PivotOptions& opt = {});
  Joint weld(DisplayObject& a, DisplayObject* b, Vec2 anchor, bool collideConnected = false);
  // Rope A runs from groundA to anchorA, rope B from groundB to anchorB; lengthA + ratio *
  // lengthB stays constant.
  Joint pulley(DisplayObject& a, DisplayObject& b, Vec2 groundA, Vec2 groundB, Vec2 anchorA,
               Vec2 anchorB, float ratio);
  // Holds the anchors at their distance at creation (a stiff rod unless given a spring).
  Joint distance(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB,
                 float frequencyHz = 0, float dampingRatio = 0);
  // Keeps the anchors no further apart than maxLength (0: the distance at creation).
  Joint rope(DisplayObject& a, DisplayObject& b, Vec2 anchorA, Vec2 anchorB, float maxLength = 0);
  // Lets b slide along `axis` relative to a, without turning.
  Joint piston(DisplayObject& a, DisplayObject& b, Vec2 anchor, Vec2 axis, const PistonOptions& opt = {});
  size_t jointCount() const;

  // --- contacts ---
  using ListenerId = uint64_t;
  ListenerId addCollisionListener(DisplayObject& obj, CollisionListener fn);
  ListenerId addPreCollisionListener(DisplayObject& obj, CollisionListener fn);
  // App-wide: hears the contacts that no local listener reported handled.
  ListenerId addGlobalCollisionListener(CollisionListener fn);
  ListenerId addGlobalPreCollisionListener(CollisionListener fn);
  void removeListener(ListenerId id);

  // --- developer tools ---
  // Emits the outline of every fixture and a line for every joint, in content coordinates
  // (the groups around each body applied).
  using SegmentFn = std::function<void(Vec2 a, Vec2 b, Color color)>;
  void drawOutlines(const SegmentFn& segment) const;
  // Normal: only the scene draws. Hybrid: a layer on top of the stage draws those outlines,
  // one content unit wide, over everything (kept in front every frame).
  enum class DrawMode { Normal, Hybrid };
  void setDrawMode(DrawMode mode);
  DrawMode drawMode() const;

  // True while the world steps (calls made now are queued).
  bool locked() const;

  PhysicsWorld& world() { return *world_; }

 private:
  Engine& engine_;
  std::unique_ptr<PhysicsWorld> world_;
  Engine::HookId hook_ = 0;
  bool running_ = false;
  class OutlineLayer;
  std::shared_ptr<OutlineLayer> outlineLayer_;
};

inline Physics& physics() { return Engine::current().service<Physics>(); }

}  // namespace eng
