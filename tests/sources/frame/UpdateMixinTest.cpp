/*
 * Checks that an object with the update mixin is told the seconds passed on each frame, that a
 * pause adds no time, and that removing or finalizing it ends the updates. The probe records each
 * value it receives, so the tests step the engine and read the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sources/base/UpdateController.h"

namespace {

struct Probe : eng::Group, tiptoe::UpdateController {
  std::vector<double> frames;
  void update(double seconds) override { frames.push_back(seconds); }
};

class UpdateMixin : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineConfig::forTests()};
  std::shared_ptr<Probe> probe = eng::make<Probe>(nullptr);
  // The mixin takes the probe's own shared pointer, which exists only once make has returned.
  void SetUp() override { probe->implement(probe); }
  const double frame = 1.0 / 60;
};

}  // namespace

TEST_F(UpdateMixin, NoUpdateOnFirstFrameThenFrameTime) {
  engine.step();
  EXPECT_TRUE(probe->frames.empty());
  engine.advanceFrames(3);
  ASSERT_EQ(probe->frames.size(), 3u);
  for (double s : probe->frames) EXPECT_NEAR(s, frame, 1e-9);
}

TEST_F(UpdateMixin, NoTimeIsMadeUpAfterAPause) {
  engine.advanceFrames(2);
  probe->frames.clear();
  engine.runtime().dispatch("pause");
  engine.advanceMs(10000);
  EXPECT_TRUE(probe->frames.empty());
  engine.runtime().dispatch("resume");
  engine.step();
  // Ten seconds passed while paused, yet the first frame afterwards reports 1/60 s.
  ASSERT_EQ(probe->frames.size(), 1u);
  EXPECT_NEAR(probe->frames[0], frame, 1e-9);
}

TEST_F(UpdateMixin, RemovalDropsTheListeners) {
  size_t frameListeners = engine.runtime().count("enterFrame");
  engine.advanceFrames(2);
  probe->removeSelf();
  probe->frames.clear();
  engine.advanceFrames(3);
  EXPECT_TRUE(probe->frames.empty());
  // Just the probe's listener goes, and others on the same event stay.
  EXPECT_EQ(engine.runtime().count("enterFrame"), frameListeners - 1);
  EXPECT_EQ(engine.runtime().count("pause"), 0u);
  engine.runtime().dispatch("pause");
  EXPECT_FALSE(probe->paused());
}

TEST_F(UpdateMixin, FinalizeStopsUpdatesOfAnObjectStillShown) {
  engine.advanceFrames(2);
  probe->finalize();
  probe->frames.clear();
  engine.advanceFrames(3);
  EXPECT_TRUE(probe->frames.empty());
  EXPECT_EQ(engine.runtime().count("resume"), 0u);
}
