#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"

using namespace eng;
using phys_test::PhysicsTest;

namespace {

// Records what a leaf draws.
struct Recorder : DrawContext {
  std::vector<Vertex> vertices;
  void triangles(const Texture*, const Vertex* v, int n, const uint16_t*, int, const Material&) override {
    vertices.insert(vertices.end(), v, v + n);
  }
};

DisplayObject* outlineLayer() {
  for (auto& c : stage().root()->children())
    if (c->name == "physicsOutlines" && !c->removed()) return c.get();
  return nullptr;
}

class DebugDraw : public PhysicsTest {};

}  // namespace

TEST_F(DebugDraw, HybridDrawsEachBodyOutlineOverEverythingAndNormalTakesItAway) {
  auto b = box(100, 60, 40, 20);
  physics.addBody(*b, BodyType::Static);
  EXPECT_EQ(physics.drawMode(), Physics::DrawMode::Normal);
  EXPECT_EQ(outlineLayer(), nullptr);

  physics.setDrawMode(Physics::DrawMode::Hybrid);
  physics.setDrawMode(Physics::DrawMode::Hybrid);  // once is enough
  int layers = 0;
  for (auto& c : stage().root()->children()) layers += c->name == "physicsOutlines";
  EXPECT_EQ(layers, 1);

  // Something made later still draws under the outlines after the next frame.
  auto later = box(0, 0, 5, 5);
  engine.step();
  ASSERT_NE(outlineLayer(), nullptr);
  EXPECT_EQ(stage().root()->children().back().get(), outlineLayer());

  Recorder r;
  outlineLayer()->draw(r, Affine{}, 1);
  ASSERT_EQ(r.vertices.size(), 4u * 6u);  // four edges, two triangles each
  auto [minX, maxX] = std::minmax_element(r.vertices.begin(), r.vertices.end(),
                                          [](const Vertex& a, const Vertex& c) { return a.x < c.x; });
  EXPECT_NEAR(minX->x, 80 - 0.5f, 0.01f);
  EXPECT_NEAR(maxX->x, 120 + 0.5f, 0.01f);
  EXPECT_GT(r.vertices[0].g, r.vertices[0].r);  // static bodies in green

  physics.setDrawMode(Physics::DrawMode::Normal);
  EXPECT_EQ(physics.drawMode(), Physics::DrawMode::Normal);
  EXPECT_EQ(outlineLayer(), nullptr);
}

// A scene change may clear the stage: the mode then reads Normal and can be switched on again.
TEST_F(DebugDraw, ALayerRemovedFromOutsideCountsAsNormal) {
  physics.setDrawMode(Physics::DrawMode::Hybrid);
  outlineLayer()->removeSelf();
  EXPECT_EQ(physics.drawMode(), Physics::DrawMode::Normal);
  engine.step();
  physics.setDrawMode(Physics::DrawMode::Hybrid);
  EXPECT_NE(outlineLayer(), nullptr);
}
