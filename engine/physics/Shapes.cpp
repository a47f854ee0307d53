// Fixture definitions to Box2D shapes, and the split of outlines into convex pieces.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "physics/PhysicsWorld.h"

namespace eng {
namespace {

// Box2D welds points closer than half a linear slop; ours must stay apart by more.
constexpr float kWeldUnits = 0.1f;
// A square of 0.1 by 0.1 units has just this area. Boxes, polygons, whole outlines and single
// pieces of an outline are all measured against it.
constexpr float kMinAreaUnits = 0.01f;

// Twice the signed area of triangle o, a, b: positive when b lies to the left of the way from o to
// a in the maths sense, zero when the three are in line. The hull, the ear clipping and the
// convexity test all depend on this sign.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// Squared distance, so limits must be squared as well before comparing, as with kWeldUnits *
// kWeldUnits.
float dist2(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The square
// (0,0), (10,0), (10,10), (0,10) gives 100, and its reverse -100.
float signedArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    // Far from the origin these products are large and nearly cancel, so they are summed in double
    // to keep small areas exact enough for the kMinAreaUnits test.
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a / 2);
}

// Convex hull (monotone chain), counter-clockwise in the maths sense, without collinear points.
std::vector<Vec2> hull(std::vector<Vec2> p) {
  // Ties in x are ordered by y, so the sweep meets points on a vertical edge in order and the
  // collinear ones can be popped. The list must not be empty, because the second sweep starts from
  // p.size() - 1.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The way back builds the other side of the hull. t keeps it from popping points of the first
  // sweep, and the last point, already in h, is skipped by the decrement in the condition.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The way back ends on the starting point again, so that repeat is cut off.
  h.resize(k > 1 ? k - 1 : k);
  return h;
}

// Drops repeated and collinear neighbours of a closed outline.
std::vector<Vec2> clean(const std::vector<Vec2>& in) {
  std::vector<Vec2> p;
  for (const Vec2& v : in)
    if (p.empty() || dist2(p.back(), v) > kWeldUnits * kWeldUnits) p.push_back(v);
  while (p.size() > 1 && dist2(p.front(), p.back()) <= kWeldUnits * kWeldUnits) p.pop_back();
  bool changed = true;
  // An erase moves the next point into slot i, which the loop then steps over, and it gives the
  // neighbours a new angle. Passes therefore repeat until one removes nothing.
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vec2& a = p[(i + p.size() - 1) % p.size()];
      const Vec2& c = p[(i + 1) % p.size()];
      float len = std::sqrt(dist2(a, c));
      // cross divided by len is how far the point lies from the line through its neighbours, so
      // beyond a length of 1 the limit is 1e-4 units. A spike that folds back on itself has a
      // cross of zero and goes too.
      if (std::fabs(cross(a, p[i], c)) <= 1e-4f * std::max(len, 1.0f)) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

// Needs a counter-clockwise triangle. A point on an edge counts as inside, so an ear that touches
// another corner is not cut.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Tests each turn of a counter-clockwise outline. The small negative limit lets nearly straight
// corners through despite rounding.
bool convex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-5f) return false;
  return true;
}

// Ear clipping of a counter-clockwise simple polygon into index triangles.
std::vector<std::vector<int>> triangulate(const std::vector<Vec2>& p) {
  std::vector<int> idx(p.size());
  for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
  std::vector<std::vector<int>> tris;
  size_t guard = 0;
  // Each pass cuts one ear or ends the loop, so n points give at most n - 2 triangles. After a cut
  // the search starts again from the first corner that is left.
  while (idx.size() > 3 && guard < p.size() * p.size()) {
    ++guard;
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      if (cross(p[ia], p[ib], p[ic]) <= 0) continue;  // reflex corner
      bool inside = false;
      for (int j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        if (pointInTriangle(p[j], p[ia], p[ib], p[ic])) { inside = true; break; }
      }
      if (inside) continue;
      tris.push_back({ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // crossing outline: give what was found
  }
  // When no ear was found, more than three corners remain and they are left out of the result.
  if (idx.size() == 3) tris.push_back(idx);
  return tris;
}

// Greedy merge of neighbouring pieces while the result stays convex and small enough.
void mergePieces(const std::vector<Vec2>& p, std::vector<std::vector<int>>& polys) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < polys.size() && !merged; ++i) {
      for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
        auto& A = polys[i];
        auto& B = polys[j];
        for (size_t ea = 0; ea < A.size() && !merged; ++ea) {
          int a0 = A[ea], a1 = A[(ea + 1) % A.size()];
          auto it = std::find(B.begin(), B.end(), a1);
          // All pieces run counter-clockwise, so two neighbours hold their common edge in opposite
          // directions: a0 to a1 in A, a1 to a0 in B.
          if (it == B.end()) continue;
          size_t eb = static_cast<size_t>(it - B.begin());
          if (B[(eb + 1) % B.size()] != a0) continue;
          // A without edge a0->a1, then B's path from a0 round to a1.
          std::vector<int> m;
          // A square cut into A = {3,0,1} and B = {1,2,3} shares the edge 1-3. A gives 3, 0, 1 and
          // B adds 2, so m is {3,0,1,2}; the shared corners are not repeated and the direction is
          // kept.
          for (size_t k = 0; k < A.size(); ++k) m.push_back(A[(ea + 1 + k) % A.size()]);  // a1 ... a0
          for (size_t k = 2; k < B.size(); ++k) m.push_back(B[(eb + k) % B.size()]);
          if (m.size() > static_cast<size_t>(b2_maxPolygonVertices)) continue;
          std::vector<Vec2> pts;
          for (int q : m) pts.push_back(p[q]);
          if (!convex(pts)) continue;
          // A has the lower index and stays in place while B is erased. The erase invalidates B
          // and shifts later pieces, so merged ends all the loops and the search begins afresh.
          A = std::move(m);
          polys.erase(polys.begin() + static_cast<long>(j));
          merged = true;
        }
      }
    }
  }
}

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument("physics: " + what); }

b2FixtureDef material(const FixtureDef& d) {
  if (d.density < 0 || d.friction < 0 || d.bounce < 0) bad("negative density, friction or bounce");
  b2FixtureDef f;
  f.density = d.density;
  f.friction = d.friction;
  f.restitution = d.bounce;
  f.isSensor = d.isSensor;
  f.filter.categoryBits = d.filter.categoryBits;
  f.filter.maskBits = d.filter.maskBits;
  f.filter.groupIndex = d.filter.groupIndex;
  return f;
}

// A convex polygon Box2D will take as given: 3 to 8 distinct points with area.
std::shared_ptr<b2Shape> polygonShape(const std::vector<Vec2>& pts) {
  // The hull makes the order and direction of the points irrelevant, and a dent in the input is
  // filled out.
  std::vector<Vec2> h = hull(pts);
  if (h.size() < 3 || std::fabs(signedArea(h)) < kMinAreaUnits) bad("polygon has no area");
  for (size_t i = 0; i < h.size(); ++i)
    if (dist2(h[i], h[(i + 1) % h.size()]) <= kWeldUnits * kWeldUnits) bad("polygon points too close together");
  // Must come before the copy below, since v has room for just b2_maxPolygonVertices corners.
  if (h.size() > static_cast<size_t>(b2_maxPolygonVertices)) bad("polygon with more than 8 corners");
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < h.size(); ++i) v[i] = toMetres(h[i]);
  auto s = std::make_shared<b2PolygonShape>();
  s->Set(v, static_cast<int32>(h.size()));
  return s;
}

}  // namespace

BodyType parseBodyType(std::string_view name) {
  if (name == "static") return BodyType::Static;
  if (name == "dynamic") return BodyType::Dynamic;
  if (name == "kinematic") return BodyType::Kinematic;
  throw std::invalid_argument("physics: unknown body type \"" + std::string(name) + "\"");
}

// Inverse of parseBodyType: each name returned here parses back to the same type.
const char* bodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::Static: return "static";
    case BodyType::Dynamic: return "dynamic";
    case BodyType::Kinematic: return "kinematic";
  }
  return "static";
}

// Takes half sizes and degrees, so box(20, 10) is 40 by 20 units. Like the other makers it just
// stores the values; buildFixtures checks them later.
FixtureDef FixtureDef::box(float halfW, float halfH, float cx, float cy, float angleDeg) {
  FixtureDef f;
  f.shape = Shape::Box;
  f.halfWidth = halfW;
  f.halfHeight = halfH;
  f.center = {cx, cy};
  f.angle = angleDeg;
  return f;
}

// A radius of 0 is allowed and makes buildFixtures take the size from the object.
FixtureDef FixtureDef::circle(float radius, float cx, float cy) {
  FixtureDef f;
  f.shape = Shape::Circle;
  f.radius = radius;
  f.center = {cx, cy};
  return f;
}

FixtureDef FixtureDef::polygon(std::vector<Vec2> pts) {
  FixtureDef f;
  f.shape = Shape::Polygon;
  f.points = std::move(pts);
  return f;
}

FixtureDef FixtureDef::outline(std::vector<Vec2> pts) {
  FixtureDef f;
  f.shape = Shape::Outline;
  f.points = std::move(pts);
  return f;
}

FixtureDef FixtureDef::chain(std::vector<Vec2> pts, bool loop) {
  FixtureDef f;
  f.shape = Shape::Chain;
  f.points = std::move(pts);
  f.loop = loop;
  return f;
}

// Gives an empty list, not an exception, for an outline without area; buildFixtures turns that
// into an error.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p = clean(outline);
  std::vector<std::vector<Vec2>> out;
  if (p.size() < 3 || std::fabs(signedArea(p)) < kMinAreaUnits) return out;
  // The corner test in triangulate and the edge matching in mergePieces both rely on a
  // counter-clockwise outline.
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  auto polys = triangulate(p);
  mergePieces(p, polys);
  for (auto& poly : polys) {
    std::vector<Vec2> pts;
    for (int q : poly) pts.push_back(p[q]);
    // A sliver is dropped here because polygonShape would throw on it and so reject the whole
    // outline.
    if (std::fabs(signedArea(pts)) >= kMinAreaUnits) out.push_back(std::move(pts));
  }
  return out;
}

// The first bad definition throws and the list built so far is discarded, so a caller gets all the
// fixtures or none.
std::vector<BuiltFixture> buildFixtures(const DisplayObject& obj, const std::vector<FixtureDef>& defs) {
  std::vector<BuiltFixture> out;
  int index = 0;
  for (const FixtureDef& d : defs) {
    auto add = [&](std::shared_ptr<b2Shape> s) {
      BuiltFixture b;
      b.shape = std::move(s);
      b.params = material(d);
      // An outline of two pieces followed by a circle gives the indices 0, 0 and 1, so each piece
      // leads back to its definition.
      b.index = index;
      b.isSensor = d.isSensor;
      out.push_back(std::move(b));
    };
    switch (d.shape) {
      case FixtureDef::Shape::ObjectBox: {
        Bounds lb = obj.localBounds();
        // Mirroring makes a scale negative, but a half size must stay positive.
        float sx = std::fabs(obj.xScale), sy = std::fabs(obj.yScale);
        float hw = lb.width() * sx / 2, hh = lb.height() * sy / 2;
        if (lb.empty() || hw * hh * 4 < kMinAreaUnits) bad("object has no size for a box");
        // The centre keeps the sign of the scale, so a mirrored object has its box on the mirrored
        // side: bounds 0 to 40 at xScale -0.5 give a half width of 10 and a centre at x = -10.
        Vec2 c{(lb.xMin + lb.xMax) / 2 * obj.xScale, (lb.yMin + lb.yMax) / 2 * obj.yScale};
        auto s = std::make_shared<b2PolygonShape>();
        s->SetAsBox(hw / kUnits, hh / kUnits, toMetres(c), 0);
        add(s);
        break;
      }
      case FixtureDef::Shape::Box: {
        // Written as a negated test so that NaN is refused too; the same goes for the circle's
        // radius.
        if (!(d.halfWidth > 0 && d.halfHeight > 0) || d.halfWidth * d.halfHeight * 4 < kMinAreaUnits)
          bad("box needs positive half sizes");
        auto s = std::make_shared<b2PolygonShape>();
        s->SetAsBox(d.halfWidth / kUnits, d.halfHeight / kUnits, toMetres(d.center), degToRad(d.angle));
        add(s);
        break;
      }
      case FixtureDef::Shape::Circle: {
        float r = d.radius;
        if (r == 0) {
          Bounds lb = obj.localBounds();
          // The largest circle that fits the scaled bounds: 80 by 50 units at scale 1 give a
          // radius of 25.
          r = std::min(lb.width() * std::fabs(obj.xScale), lb.height() * std::fabs(obj.yScale)) / 2;
        }
        if (!(r > 0)) bad("circle needs a positive radius");
        auto s = std::make_shared<b2CircleShape>();
        s->m_radius = r / kUnits;
        s->m_p = toMetres(d.center);
        add(s);
        break;
      }
      case FixtureDef::Shape::Polygon:
        // Counts the points as passed in, before the hull removes repeated or inner ones.
        if (d.points.size() < 3 || d.points.size() > static_cast<size_t>(b2_maxPolygonVertices))
          bad("polygon needs 3 to 8 points");
        add(polygonShape(d.points));
        break;
      case FixtureDef::Shape::Outline: {
        auto pieces = convexPieces(d.points);
        if (pieces.empty()) bad("outline has no area");
        for (auto& piece : pieces) add(polygonShape(piece));
        break;
      }
      case FixtureDef::Shape::Chain: {
        // Repeated points go but collinear ones stay, and the order is kept, since a chain may
        // bend either way.
        std::vector<Vec2> p;
        for (const Vec2& v : d.points)
          if (p.empty() || dist2(p.back(), v) > kWeldUnits * kWeldUnits) p.push_back(v);
        // CreateLoop joins the last point to the first itself, so an outline that was closed by
        // hand loses its closing repeat.
        if (d.loop && p.size() > 1 && dist2(p.front(), p.back()) <= kWeldUnits * kWeldUnits) p.pop_back();
        if (p.size() < (d.loop ? 3u : 2u)) bad("chain needs distinct points");
        std::vector<b2Vec2> v;
        for (const Vec2& q : p) v.push_back(toMetres(q));
        auto s = std::make_shared<b2ChainShape>();
        // Box2D copies the points, so v may go out of scope. An open chain has no neighbours
        // beyond its ends and passes its own end points for them.
        if (d.loop) s->CreateLoop(v.data(), static_cast<int32>(v.size()));
        else s->CreateChain(v.data(), static_cast<int32>(v.size()), v.front(), v.back());
        add(s);
        break;
      }
    }
    ++index;
  }
  if (out.empty()) bad("a body needs at least one fixture");
  return out;
}

}  // namespace eng
