/*
 * Checks how display objects are ordered, moved between groups, finalized, transformed and
 * hit-tested. Each test builds an Engine before making objects and then reads indexes, parents or
 * coordinates back. Index 0 is the back of a group, and a removed object's handle stays readable.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "engine/TestBox.h"

using namespace eng;

using eng_test::Box;

TEST(DisplayTree, InsertMovesAndReparents) {
  Engine e;
  auto a = make<Group>(nullptr);
  auto b = make<Group>(nullptr);
  auto x = make<Box>(a, 10.f, 10.f);
  auto y = make<Box>(a, 10.f, 10.f);
  EXPECT_EQ(x->index(), 0);
  // Inserting a child its group already holds moves it to the front, so x goes from 0 to 1 and y
  // drops to 0.
  a->insert(x);
  EXPECT_EQ(x->index(), 1);
  EXPECT_EQ(y->index(), 0);
  b->insert(x);
  EXPECT_EQ(x->parent(), b.get());
  EXPECT_EQ(a->numChildren(), 1);
  x->toBack();
  EXPECT_EQ(x->index(), 0);
}

TEST(DisplayTree, RemovalFinalizesSubtreeAndLeavesInertHandles) {
  Engine e;
  auto g = make<Group>(nullptr);
  auto inner = make<Group>(g);
  auto leaf = make<Box>(inner, 4.f, 4.f);
  auto sibling = make<Box>(g, 4.f, 4.f);
  std::vector<std::string> order;
  g->name = "g";
  inner->name = "inner";
  leaf->name = "leaf";
  for (auto* o : {static_cast<DisplayObject*>(g.get()), static_cast<DisplayObject*>(inner.get()),
                  static_cast<DisplayObject*>(leaf.get())})
    o->addFinalizeListener([&](DisplayObject& self) { order.push_back(self.name); });
  // A finalize handler may re-parent a sibling out of the dying subtree.
  auto other = make<Group>(nullptr);
  inner->addFinalizeListener([&](DisplayObject&) { other->insert(sibling); });
  g->removeSelf();
  // Parents are finalized before their children; the names are read from objects already being
  // removed.
  EXPECT_EQ(order, (std::vector<std::string>{"g", "inner", "leaf"}));
  EXPECT_TRUE(leaf->removed());
  EXPECT_FALSE(leaf->touchable());
  EXPECT_EQ(g->parent(), nullptr);
  g->removeSelf();  // twice is harmless
  EXPECT_EQ(order.size(), 3u);
  EXPECT_FLOAT_EQ(leaf->x, 0);  // fields still readable
}

TEST(DisplayTree, TransformsAndBounds) {
  Engine e;
  auto g = make<Group>(nullptr);
  g->x = 100;
  g->y = 50;
  g->xScale = 2;
  g->rotation = 90;
  auto b = make<Box>(g, 10.f, 20.f);
  b->x = 10;
  Vec2 c = b->localToContent({0, 0});
  EXPECT_NEAR(c.x, 100, 1e-4);
  EXPECT_NEAR(c.y, 70, 1e-4);  // rotated 90 clockwise: +x goes to +y, scaled by 2
  Vec2 back = b->contentToLocal(c);
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
  // The 10 wide side is doubled and turned upright, the 20 high side turned flat, so the bounds
  // are 20 by 20.
  Bounds cb = b->contentBounds();
  EXPECT_NEAR(cb.width(), 20, 1e-3);
  EXPECT_NEAR(cb.height(), 20, 1e-3);
}

TEST(DisplayTree, VisibilityRules) {
  Engine e;
  auto g = make<Group>(nullptr);
  auto b = make<Box>(g, 1.f, 1.f);
  EXPECT_TRUE(b->touchable());
  g->alpha = 0;
  EXPECT_FALSE(b->touchable());
  // The flag on the box wins over the group's zero alpha.
  b->isHitTestable = true;
  EXPECT_TRUE(b->touchable());
}

TEST(Stage, ParentlessObjectsStackAboveScenes) {
  Engine e;
  auto a = make<Group>(nullptr);
  auto b = make<Group>(nullptr);
  auto root = e.stage().root();
  // Scenes live at the very back of the root.
  EXPECT_EQ(root->indexOf(e.stage().sceneLayer().get()), 0);
  EXPECT_LT(a->index(), b->index());
}
