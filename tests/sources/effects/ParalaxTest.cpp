/*
 * Builds a parallax set over a bare view and checks its layers, insertion and movement without
 * advancing the clock. Layers are numbered from one in the order they are made, and that number is
 * what insert and layer expect; move then shifts each layer by the distance times its rate.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "render/Factories.h"
#include "sources/effects/paralax.h"

using namespace tiptoe;

namespace {

// The order of the members matters: they are initialised from top to bottom, and the set is built
// on the view.
struct ParalaxFixture : ::testing::Test {
  eng::Engine engine;
  eng::GroupPtr view = eng::newGroup(nullptr);
  std::shared_ptr<Paralax> set = Paralax::create(view);
};

TEST_F(ParalaxFixture, LayersAreMadeBackToFrontAndCountedFromOne) {
  EXPECT_EQ(set->createLayer(0.05f), 1);
  EXPECT_EQ(set->createLayer(0), 2);
  EXPECT_EQ(set->createLayer(0.5f), 3);
  ASSERT_EQ(view->numChildren(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(view->child(i - 1), set->layer(i));
  EXPECT_FALSE(set->layer(0));
  EXPECT_FALSE(set->layer(4));
}

TEST_F(ParalaxFixture, InsertGoesOnTopOfTheLayerAndRefusesUnknownIndexes) {
  const int sky = set->createLayer(0.05f);
  auto a = eng::newGroup(nullptr), b = eng::newGroup(nullptr);
  EXPECT_TRUE(set->insert(sky, a));
  EXPECT_TRUE(set->insert(sky, b));
  EXPECT_EQ(set->layer(sky)->child(1), b);
  // One layer exists, so 0 and 2 lie just outside the valid range on either side.
  EXPECT_FALSE(set->insert(0, a));
  EXPECT_FALSE(set->insert(2, a));
  EXPECT_EQ(a->parent(), set->layer(sky).get());
}

TEST_F(ParalaxFixture, MoveShiftsEachLayerByItsRate) {
  struct Case {
    float rate, afterMove;
  };
  // For a move of -100, the rate 0.2 gives -20, and a rate of 0 keeps the layer still.
  const Case cases[] = {{0.05f, -5}, {0.2f, -20}, {0, 0}, {0.5f, -50}};
  for (const auto& c : cases) set->createLayer(c.rate);
  set->move(0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(set->layer(i)->x, 0);
  set->move(-100);  // the hero walked 100 units to the right
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(set->layer(i)->x, cases[i - 1].afterMove) << "layer " << i;
  set->move(100);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(set->layer(i)->x, 0, 1e-4) << "layer " << i;
}

}  // namespace
