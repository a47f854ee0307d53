// The monitor lizard: its loose stepping, the pause, its two moods and its removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "skeletal/AnimationState.h"
#include "sources/characters/waran.h"

using namespace tiptoe;

namespace {

// Feeds the lizard frame times by hand and reads how far its animation has played. Time gathers
// until it passes 0.03 s and is then played in one step, while a pause uses it up without playing
// it. The mood and removal checks go through the animation's name and the runtime's listener
// counts.
struct WaranTest : game_test::EngineFixture {
  WaranTest() : EngineFixture("waran") {}
  std::shared_ptr<Waran> make() { return Waran::create(-155, 250, 0.42f, std::string(TIPTOE_TEST_DATA) + "/data/waran/"); }
  static float played(const Waran& w) { return w.state->current(0)->trackTime; }
};

}  // namespace

TEST_F(WaranTest, StepsByTheWholeGapOnceMoreThanThreeHundredthsHavePassed) {
  auto lizard = make();
  EXPECT_FLOAT_EQ(lizard->x, -155);
  EXPECT_EQ(lizard->state->current(0)->name(), "idle");
  EXPECT_TRUE(lizard->state->current(0)->loop);
  lizard->enterFrame(1000);  // the first frame only takes the time
  EXPECT_FLOAT_EQ(played(*lizard), 0);
  lizard->enterFrame(1020);
  lizard->enterFrame(1030);
  EXPECT_FLOAT_EQ(played(*lizard), 0) << "0.03 s is not more than 0.03 s";
  // 50 ms since the first frame, all played at once with nothing left over.
  lizard->enterFrame(1050);
  EXPECT_NEAR(played(*lizard), 0.05f, 1e-5);
  lizard->enterFrame(1150);
  EXPECT_NEAR(played(*lizard), 0.15f, 1e-5);
}

TEST_F(WaranTest, APauseTakesTheTimeWithoutMovingSoNothingIsMadeUp) {
  auto lizard = make();
  lizard->enterFrame(1000);
  eng::runtime().dispatch("pause");
  lizard->enterFrame(3000);
  EXPECT_FLOAT_EQ(played(*lizard), 0);
  eng::runtime().dispatch("resume");
  // Counted from the paused frame at 3000, the gap is 40 ms; counted from 1000 it would be 2.04 s.
  lizard->enterFrame(3040);
  EXPECT_NEAR(played(*lizard), 0.04f, 1e-5);
}

TEST_F(WaranTest, MoodsLoopAndRemovalDropsItsListeners) {
  auto lizard = make();
  eng::newGroup(nullptr)->insert(lizard);
  lizard->happy();
  EXPECT_EQ(lizard->state->current(0)->name(), "radosc");
  EXPECT_TRUE(lizard->state->current(0)->loop);
  lizard->fear();
  EXPECT_EQ(lizard->state->current(0)->name(), "panika");
  // Taken while the lizard still listens, so its removal must lower each count by one.
  const size_t frames = eng::runtime().count("enterFrame"), pauses = eng::runtime().count("pause");
  lizard->removeSelf();
  EXPECT_EQ(eng::runtime().count("enterFrame"), frames - 1);
  EXPECT_EQ(eng::runtime().count("pause"), pauses - 1);
}
