#pragma once
// Inside of the physics bridge (not for game code): the Box2D world, the per-object records,
// the queue of world changes and the contact dispatch.
#include <box2d/box2d.h>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "physics/Physics.h"

namespace eng {

constexpr float kUnits = Physics::kUnitsPerMetre;
inline b2Vec2 toMetres(Vec2 p) { return {p.x / kUnits, p.y / kUnits}; }
inline Vec2 toUnits(b2Vec2 p) { return {p.x * kUnits, p.y * kUnits}; }

// One shape ready for Box2D; an outline gives several with the same index.
struct BuiltFixture {
  std::shared_ptr<b2Shape> shape;
  b2FixtureDef params;  // shape pointer filled when the fixture is made
  int index = 0;
  bool isSensor = false;
};
std::vector<BuiltFixture> buildFixtures(const DisplayObject& obj, const std::vector<FixtureDef>& defs);

struct ListenerEntry {
  Physics::ListenerId id = 0;
  CollisionListener fn;
  bool alive = true;
};
using ListenerList = std::vector<std::shared_ptr<ListenerEntry>>;

// An object's contact listeners; its record and each of its bodies share them, so a contact
// reaches them without a look-up.
struct ObjectListeners {
  ListenerList collision, preCollision;
};

struct BodyState {
  PhysicsWorld* world = nullptr;  // null once inert for good
  b2Body* body = nullptr;         // null while its creation is queued, and once removed
  bool pending = false;
  bool removed = false;
  DisplayObject* raw = nullptr;
  DisplayWeak owner;
  b2BodyDef def;                  // answers the getters while queued
  std::vector<bool> fixtureSensor;
  bool wholeSensor = false;
  float lastX = 0, lastY = 0, lastRot = 0;  // the pose last written to or read from the object
  b2Vec2 stepStartVelocity{0, 0};
  std::shared_ptr<ObjectListeners> listeners;  // the owner's, shared with its record
};

struct JointState {
  PhysicsWorld* world = nullptr;
  b2Joint* joint = nullptr;
  Joint::Kind kind = Joint::Kind::None;
  bool pending = false;
  bool removed = false;
};

struct ObjectRecord {
  DisplayWeak owner;
  std::shared_ptr<BodyState> body;
  std::shared_ptr<ObjectListeners> listeners = std::make_shared<ObjectListeners>();
};

struct PhysicsWorld final : b2ContactListener, b2DestructionListener {
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Engine& engine;
  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
  b2Vec2 gravity{0, 9.8f};
  std::unordered_map<const DisplayObject*, ObjectRecord> records;
  std::vector<std::shared_ptr<BodyState>> bodies;  // creation order: deterministic passes
  std::vector<std::shared_ptr<JointState>> joints;
  ListenerList globalCollision, globalPreCollision;
  Physics::ListenerId nextListener = 1;
  std::shared_ptr<int> token = std::make_shared<int>(0);  // removal hooks check it

  // World changes: run at once, or queued while Box2D is busy (stepping, or inside a call
  // whose contact callbacks are running) and carried out in order once it is done.
  int depth = 0;
  std::deque<std::function<void()>> queue;
  std::exception_ptr pendingError;
  void mutate(std::function<void()> op);
  void flush();
  void rethrowPending();

  void makeWorld();
  void dropWorld();  // every body and joint goes without callbacks
  void step();

  ObjectRecord* find(const DisplayObject& obj);
  ObjectRecord& ensure(DisplayObject& obj);
  void objectRemoved(DisplayObject& obj);

  // Body life (called with depth > 0).
  void createBody(const std::shared_ptr<BodyState>& s, const std::vector<BuiltFixture>& fixtures);
  void destroyBody(const std::shared_ptr<BodyState>& s);
  void forget(const std::shared_ptr<BodyState>& s);
  void syncIn(BodyState& s);
  void teleport(BodyState& s, DisplayObject& o);
  void writeBack(BodyState& s, DisplayObject& o);

  Joint addJoint(Joint::Kind kind, DisplayObject& a, DisplayObject* b,
                 std::function<b2Joint*(b2Body*, b2Body*)> make);

  // Contact dispatch.
  void BeginContact(b2Contact* c) override;
  void EndContact(b2Contact* c) override;
  void PreSolve(b2Contact* c, const b2Manifold* oldManifold) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
  void dispatch(b2Contact* c, const char* name, const char* phase, bool began);
  bool anyListener(const BodyState& a, const BodyState& b, bool pre) const;
  bool invoke(const ListenerList& list, CollisionEvent& ev);
};

}  // namespace eng
