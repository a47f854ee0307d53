// The story intro in the running game: its caption chain and its skip.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "scene/SceneManager.h"
#include "skeletal/AnimationState.h"
#include "skeletal/SkeletonData.h"
#include "sources/Game.h"
#include "sources/base/customTimer.h"
#include "sources/scenes/Intro.h"
#include "sources/scenes/SceneNames.h"

using namespace tiptoe;

namespace {

// Runs the real game on a throwaway documents folder and collects its log lines, since the tests
// read the caption chain's progress from the log. They drive the intro in simulated time and look
// into its fields directly.
class IntroFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    docs = std::filesystem::temp_directory_path() / ("tiptoe-intro-" + std::to_string(::getpid()));
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    // Hooked up before the game is built, so lines logged during start-up are caught too.
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    auto c = eng::EngineConfig::forTests();
    c.documentsDir = docs.string();
    game = std::make_unique<Game>(c);
    game->engine().advanceMs(Game::kLaunchDelayMs + 50);
  }
  void TearDown() override {
    // The game goes first: the sink writes into this fixture and has to stay valid while the game
    // closes, and the folder is deleted once the game no longer uses it.
    game.reset();
    eng::removeLogSink(sink);
    std::filesystem::remove_all(docs);
  }
  bool logged(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // Held here, so that the test may look at it after the level menu removed it.
  std::shared_ptr<scenes::Intro> enterIntro() {
    eng::composer().gotoScene(scenes::names::kIntro, {.time = 0});
    game->engine().advanceMs(200);
    return std::dynamic_pointer_cast<scenes::Intro>(eng::composer().currentScene());
  }
  std::filesystem::path docs;
  std::vector<std::string> lines;
  int sink = 0;
  std::unique_ptr<Game> game;
};

}  // namespace

TEST_F(IntroFlow, GnomesWithoutTheTalkingAnimationLeaveTheCaptionsGoingWithALogLine) {
  auto intro = enterIntro();
  ASSERT_TRUE(intro);
  ASSERT_TRUE(intro->gnomes.state);
  // A skeleton that has none of the intro's animations.
  auto bare = std::make_shared<eng::SkeletonData>();
  bare->name = "bare.json";
  intro->gnomes.state = std::make_shared<eng::AnimationState>(std::make_shared<eng::AnimationStateData>(bare));
  // Eight seconds in total, enough for the chain to reach captions 2 and 3. The swapped-in state
  // cannot play the talking animation, so reaching step 3 shows that this failure did not stop the
  // chain.
  game->engine().advanceMs(4000 + 2500 + 1500);
  EXPECT_TRUE(logged("Intro caption intro_i2"));
  EXPECT_TRUE(logged("Intro caption intro_i3"));
  EXPECT_TRUE(logged("Intro: gnomes cannot play Skrzat_gada_test2"));
  EXPECT_EQ(intro->step, 3);
}

TEST_F(IntroFlow, ACaptionFadeEndingAfterTheSkipStartsNoTimer) {
  auto intro = enterIntro();
  ASSERT_TRUE(intro);
  // Caption 1's fade-out is under way: skip before it ends.
  intro->end();
  // A baseline taken before any further frame runs. A timer started by the late fade would push
  // the count above it, while timers that run out may lower it, hence the LE below.
  size_t afterSkip = trackedTimers().size();
  // An empty handle and a cancelled one both count as stopped.
  EXPECT_FALSE(intro->dialogTimer.valid() && !intro->dialogTimer.cancelled());
  game->engine().advanceMs(600);
  EXPECT_FALSE(logged("Intro caption intro_i1")) << "the fade that ended late filled no caption";
  EXPECT_LE(trackedTimers().size(), afterSkip);
  EXPECT_FALSE(intro->dialogTimer.valid() && !intro->dialogTimer.cancelled());
}
