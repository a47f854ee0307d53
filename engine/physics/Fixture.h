#pragma once
// What a body is made of: one or more fixtures, each a shape with its material and filter.
// Lengths are content units in the body's own frame (its display object's local x, y and
// rotation); the world works in metres at 30 content units per metre.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace eng {

enum class BodyType { Static, Dynamic, Kinematic };

// "static", "dynamic" or "kinematic"; anything else throws std::invalid_argument.
BodyType parseBodyType(std::string_view name);
const char* bodyTypeName(BodyType type);

// Two fixtures touch when each one's mask has a bit of the other's category.
struct CollisionFilter {
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
  int16_t groupIndex = 0;
};

struct FixtureDef {
  enum class Shape {
    ObjectBox,  // the display object's bounds (times its scale), at its anchor offset
    Box,        // half sizes, centre offset and angle
    Circle,     // radius and centre offset; radius 0 takes half the object's smaller side
    Polygon,    // convex, 3 to 8 points in either winding
    Outline,    // closed outline of any simple shape, split into convex pieces
    Chain,      // open or looped line of edges (ground lines; gives no mass)
  };
  Shape shape = Shape::ObjectBox;
  float halfWidth = 0, halfHeight = 0;
  Vec2 center;
  float angle = 0;  // degrees
  float radius = 0;
  std::vector<Vec2> points;
  bool loop = false;  // Chain only

  float density = 1, friction = 0.3f, bounce = 0;
  CollisionFilter filter;
  bool isSensor = false;

  static FixtureDef objectBox() { return {}; }
  static FixtureDef box(float halfW, float halfH, float cx = 0, float cy = 0, float angleDeg = 0);
  static FixtureDef circle(float radius, float cx = 0, float cy = 0);
  static FixtureDef polygon(std::vector<Vec2> pts);
  static FixtureDef outline(std::vector<Vec2> pts);
  static FixtureDef chain(std::vector<Vec2> pts, bool loop = false);

  FixtureDef& withDensity(float d) { density = d; return *this; }
  FixtureDef& withFriction(float f) { friction = f; return *this; }
  FixtureDef& withBounce(float b) { bounce = b; return *this; }
  FixtureDef& withFilter(uint16_t category, uint16_t mask) {
    filter.categoryBits = category;
    filter.maskBits = mask;
    return *this;
  }
  // Fixtures of the same positive group always touch, of the same negative group never,
  // whatever their categories and masks.
  FixtureDef& withGroup(int16_t group) {
    filter.groupIndex = group;
    return *this;
  }
  FixtureDef& sensor(bool on = true) { isSensor = on; return *this; }
};

// Splits a simple closed outline (either winding, no self-crossing) into convex pieces of at
// most 8 points each. Repeated and collinear points are dropped; an outline with no area gives
// nothing.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline);

}  // namespace eng
