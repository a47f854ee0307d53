#pragma once
// The physics benchmarks' world: 300 dynamic boxes falling onto a floor and four platforms,
// and a chain of 40 damped links pinned between two fixed docks. Written once as a plan, then
// built through our bridge or straight on a raw b2World, with the same bodies, shapes,
// materials and joints in the same order.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "physics/Physics.h"

namespace bench {

struct PhysicsPlan {
  struct BodyPlan {
    float x, y, w, h;  // content units, centre and size
    bool dynamic;
    float damping;
  };
  struct PivotPlan {
    int a, b;     // a turns against b
    float x, y;   // anchor, content units
  };
  static constexpr float kFriction = 0.6f, kDensity = 1, kGravity = 30;
  std::vector<BodyPlan> bodies;
  std::vector<PivotPlan> pivots;

  PhysicsPlan() {
    auto add = [&](float x, float y, float w, float h, bool dynamic, float damping = 0) {
      bodies.push_back({x, y, w, h, dynamic, damping});
      return static_cast<int>(bodies.size()) - 1;
    };
    add(240, 330, 1200, 20, false);
    for (int i = 0; i < 4; ++i) add(-200 + i * 300.f, 200 - i * 30.f, 200, 8, false);
    for (int i = 0; i < 300; ++i) add(-250 + (i % 30) * 30.f, -400 + (i / 30) * 24.f, 14, 14, true);
    int prev = add(-300, -100, 10, 10, false);
    for (int i = 0; i < 40; ++i) {
      int link = add(-295 + 5.f * i, -100, 6, 3, true, 2);
      pivots.push_back({link, prev, bodies[prev].x + 5 * (i > 0), bodies[prev].y});
      prev = link;
    }
    int right = add(-295 + 5.f * 40, -100, 10, 10, false);
    pivots.push_back({right, prev, bodies[prev].x + 5, bodies[prev].y});
  }
};

// Through the bridge: display objects with bodies, as the game makes them.
struct BridgeWorld {
  struct Box : eng::DisplayObject {
    float w, h;
    Box(float w_, float h_) : w(w_), h(h_) {}
    eng::Bounds localBounds() const override {
      return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
    }
  };
  eng::Engine engine{eng::EngineConfig::forTests()};
  eng::Physics& physics = eng::physics();
  std::vector<std::shared_ptr<Box>> objects;

  explicit BridgeWorld(const PhysicsPlan& plan) {
    physics.setGravity(0, PhysicsPlan::kGravity);
    physics.start();
    for (const auto& p : plan.bodies) {
      auto b = eng::make<Box>(nullptr, p.w, p.h);
      b->x = p.x;
      b->y = p.y;
      physics.addBody(*b, p.dynamic ? eng::BodyType::Dynamic : eng::BodyType::Static,
                      {eng::FixtureDef::objectBox().withFriction(PhysicsPlan::kFriction).withDensity(PhysicsPlan::kDensity)});
      if (p.damping > 0) physics.body(*b).setLinearDamping(p.damping);
      objects.push_back(b);
    }
    for (const auto& j : plan.pivots) physics.pivot(*objects[j.a], objects[j.b].get(), {j.x, j.y});
  }
  void step() { physics.step(); }
};

// Straight on Box2D, as a game without the bridge would: metres are content units / 30.
struct RawWorld {
  static constexpr float kUnits = eng::Physics::kUnitsPerMetre;
  b2World world{b2Vec2(0, PhysicsPlan::kGravity)};

  explicit RawWorld(const PhysicsPlan& plan) {
    world.SetContinuousPhysics(true);
    world.SetAllowSleeping(true);
    b2BodyDef groundDef;
    world.CreateBody(&groundDef);  // the bridge keeps one for world pins too
    std::vector<b2Body*> bodies;
    for (const auto& p : plan.bodies) {
      b2BodyDef def;
      def.type = p.dynamic ? b2_dynamicBody : b2_staticBody;
      def.position.Set(p.x / kUnits, p.y / kUnits);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(p.w / 2 / kUnits, p.h / 2 / kUnits, b2Vec2(0, 0), 0);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = PhysicsPlan::kDensity;
      fd.friction = PhysicsPlan::kFriction;
      body->CreateFixture(&fd);
      if (p.damping > 0) body->SetLinearDamping(p.damping);
      bodies.push_back(body);
    }
    for (const auto& j : plan.pivots) {
      b2RevoluteJointDef d;
      d.Initialize(bodies[j.b], bodies[j.a], b2Vec2(j.x / kUnits, j.y / kUnits));
      world.CreateJoint(&d);
    }
  }
  void step() { world.Step(eng::Physics::kStep, 8, 3); }
};

}  // namespace bench
