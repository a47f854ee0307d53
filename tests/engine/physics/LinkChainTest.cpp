// The chain of links on pivots: held at both ends it sags between its pins; with one pin taken
// out while it runs (also from inside a contact callback, mid-step) it hangs from the other.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PhysicsFixture.h"
#include "physics/LinkChain.h"

using namespace eng;
using namespace phys_test;

namespace {

float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class LinkChainTest : public PhysicsTest {
 protected:
  static constexpr int kLinks = 20;
  static constexpr float kX0 = 100, kY0 = 100, kStep = 5;

  void SetUp() override {
    PhysicsTest::SetUp();
    holder = box(kX0 - 7, kY0 + 7, 10, 10, "holder");
    physics.addBody(*holder, BodyType::Static);
    dock = box(kX0 + kStep * kLinks, kY0, 30, 30, "dock");
    physics.addBody(*dock, BodyType::Static, {FixtureDef::objectBox().sensor()});
    std::vector<DisplayObject*> raw;
    for (int i = 0; i < kLinks; ++i) {
      links.push_back(box(kX0 + kStep * i, kY0, 6, 3));
      raw.push_back(links.back().get());
    }
    LinkChainSpec spec;
    spec.fixture = FixtureDef::objectBox().withFriction(1).sensor();
    spec.linearDamping = 2;
    spec.angularDamping = 1;
    spec.joinOffset = {kStep, 0};
    chain = LinkChain::build(physics, raw, spec);
    chain.pinFirst(holder.get(), {kX0 - 7, kY0 + 7});
    chain.pinLast(dock.get(), {links.back()->x + kStep, kY0});
  }

  void expectJoinsHold() {
    for (const auto& j : chain.joins()) EXPECT_LT(dist(j.anchorA(), j.anchorB()), 1.5f);
  }

  std::shared_ptr<Box> holder, dock;
  std::vector<std::shared_ptr<Box>> links;
  LinkChain chain;
};

}  // namespace

TEST_F(LinkChainTest, HeldAtBothEndsItSagsBetweenThePins) {
  EXPECT_EQ(chain.size(), static_cast<size_t>(kLinks));
  EXPECT_EQ(chain.joins().size(), static_cast<size_t>(kLinks - 1));
  EXPECT_EQ(physics.jointCount(), static_cast<size_t>(kLinks + 1));
  for (const auto& b : chain.bodies()) {
    EXPECT_EQ(b.type(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(b.linearDamping(), 2);
  }
  frames(180);
  expectJoinsHold();
  EXPECT_LT(dist(chain.firstPin().anchorA(), chain.firstPin().anchorB()), 1.0f);
  EXPECT_LT(dist(chain.lastPin().anchorA(), chain.lastPin().anchorB()), 1.0f);
  EXPECT_GT(links[kLinks / 2]->y, kY0 + 5) << "the middle sags";
  EXPECT_NEAR(links.front()->x, kX0, 8) << "the first link stays at its pin";
}

TEST_F(LinkChainTest, TakingTheFirstPinOutLetsTheChainHangFromTheLast) {
  frames(60);
  chain.unpinFirst();
  EXPECT_FALSE(chain.firstPin().valid());
  EXPECT_EQ(physics.jointCount(), static_cast<size_t>(kLinks));
  frames(240);
  expectJoinsHold();
  // Hanging straight down below the dock: the free end is about a chain's length lower.
  EXPECT_NEAR(links.front()->x, dock->x, 15);
  EXPECT_GT(links.front()->y, kY0 + kStep * kLinks * 0.8f);
  chain.unpinFirst();  // a second removal is harmless
  EXPECT_EQ(physics.jointCount(), static_cast<size_t>(kLinks));
}

// A contact callback takes the pin out while the world steps: the removal waits for the end
// of the step and the chain falls free all the same.
TEST_F(LinkChainTest, APinTakenOutMidStepIsRemovedAfterTheStep) {
  auto trigger = box(kX0, kY0 + 40, 20, 20, "trigger");
  physics.addBody(*trigger, BodyType::Static, {FixtureDef::objectBox().sensor()});
  auto ball = box(kX0, kY0 + 10, 6, 6, "ball");
  physics.addBody(*ball, BodyType::Dynamic, {FixtureDef::circle(3)});
  bool wasLocked = false;
  physics.addCollisionListener(*ball, [&](CollisionEvent& e) {
    if (e.phase == "began" && e.other == trigger.get()) {
      wasLocked = physics.locked();
      chain.unpinFirst();
    }
    return true;
  });
  for (int i = 0; i < 60 && chain.firstPin().valid(); ++i) frames(1);
  EXPECT_TRUE(wasLocked);
  EXPECT_FALSE(chain.firstPin().valid());
  EXPECT_EQ(physics.jointCount(), static_cast<size_t>(kLinks));
  frames(240);
  EXPECT_GT(links.front()->y, kY0 + kStep * kLinks * 0.8f);
}

TEST_F(LinkChainTest, RepinningReplacesThePinAndABadChainIsRefused) {
  chain.pinFirst(nullptr, {kX0 - 7, kY0 + 7});  // to the world instead of the holder
  EXPECT_EQ(physics.jointCount(), static_cast<size_t>(kLinks + 1));
  holder->removeSelf();
  EXPECT_TRUE(chain.firstPin().valid()) << "the new pin does not hang on the holder";

  LinkChain empty = LinkChain::build(physics, {}, {});
  EXPECT_FALSE(empty.pinFirst(nullptr, {0, 0}).valid());
  EXPECT_EQ(empty.link(0), nullptr);
  EXPECT_THROW(LinkChain::build(physics, {links[0].get(), nullptr}, {}), std::invalid_argument);
}
