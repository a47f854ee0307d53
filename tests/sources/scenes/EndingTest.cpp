// The closing screen and the ending in the running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "fixtures/GameLaunchConfig.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/scenes/Demo.h"
#include "sources/scenes/EndScene.h"
#include "sources/scenes/SceneNames.h"

using namespace tiptoe;
using scenes::Demo;
using scenes::EndScene;

TEST(DemoBadge, PulsesBetweenItsBoundsAboutEveryOnePointTwoSixSeconds) {
  double lo = 10, hi = 0;
  for (int i = 0; i <= 1260; ++i) {
    const double s = Demo::badgeScaleAt(i / 1000.0);
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  EXPECT_NEAR(lo, 1.0, 1e-4);
  EXPECT_NEAR(hi, 1.1, 1e-4);
  EXPECT_NEAR(Demo::badgeScaleAt(0.3), Demo::badgeScaleAt(0.3 + 2 * M_PI / 5), 1e-9);
}

TEST(DemoBadge, PictureFollowsTheLanguage) {
  struct Case {
    const char* language;
    const char* picture;
  };
  for (const Case& c : {Case{"PL", "images/google/PL.png"}, Case{"EN", "images/google/EN.png"},
                        Case{"", "images/google/EN.png"}, Case{"pl", "images/google/EN.png"}})
    EXPECT_EQ(Demo::badgePicture(c.language), c.picture) << c.language;
}

TEST(EndingZoom, CoversTheScreenAndStartsCloserWhenThePictureIsWide) {
  struct Case {
    float vw, vh, pw, ph, cover, start;
  };
  for (const Case& c : {
           Case{480, 320, 1800, 1200, 480.f / 1800, 320 / (0.7f * 1200)},  // same shape: the 70 % rule zooms in
           Case{720, 320, 1800, 1200, 720.f / 1800, 720.f / 1800},          // very wide: covering is enough
           Case{480, 320, 0, 1200, 1, 1},                                    // no picture: no zoom
       }) {
    auto z = EndScene::zoomFor(c.vw, c.vh, c.pw, c.ph);
    EXPECT_NEAR(z.cover, c.cover, 1e-5);
    EXPECT_NEAR(z.start, c.start, 1e-5);
    EXPECT_GE(z.start, z.cover);
  }
}

namespace {

class EndingFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    game = std::make_unique<Game>(game_test::gameLaunchConfig("ending"));
    // Past the splash, which would otherwise lead on to the main menu in the middle of a test.
    for (int i = 0; i < 600 && eng::composer().currentName() != scenes::names::kMenu; ++i) game->engine().advanceFrames(1);
  }
  void TearDown() override {
    game.reset();
    eng::removeLogSink(sink);
  }
  bool logged(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  template <class T>
  std::shared_ptr<T> enter(const char* name) {
    eng::composer().gotoScene(name, {.time = 0});
    game->engine().advanceMs(200);  // past the scene base's build delay
    return std::dynamic_pointer_cast<T>(eng::composer().currentScene());
  }
  std::vector<std::string> lines;
  int sink = 0;
  std::unique_ptr<Game> game;
};

}  // namespace

TEST_F(EndingFlow, ClosingScreenPulsesItsBadgeWithItsOwnClock) {
  auto demo = enter<Demo>(scenes::names::kDemo);
  ASSERT_TRUE(demo);
  game->engine().advanceMs(700);
  ASSERT_TRUE(demo->badgeGroup());
  EXPECT_GT(demo->buttonTime(), 0.5);
  EXPECT_NEAR(demo->badgeGroup()->xScale, Demo::badgeScaleAt(demo->buttonTime()), 1e-4);
}

TEST_F(EndingFlow, EndingZoomsOutFadesToBlackThenLeadsToTheLevelMenu) {
  auto end = enter<EndScene>(scenes::names::kEndScene);
  ASSERT_TRUE(end);
  const auto zoom = end->zoom();
  EXPECT_FLOAT_EQ(end->outerGroup()->xScale, zoom.start);

  // The fade-in, then the zoom-out's delay and its run.
  game->engine().advanceMs(EndScene::kFadeInMs + EndScene::kZoomDelayMs + EndScene::kZoomMs + 100);
  EXPECT_NEAR(end->outerGroup()->xScale, zoom.cover, 1e-4);
  EXPECT_NEAR(end->innerGroup()->y, 0, 1e-4);
  EXPECT_EQ(eng::composer().currentName(), scenes::names::kEndScene);
  EXPECT_LT(end->curtain()->alpha, 0.01f);

  // The curtain closes 8.5 s after the fade-in ended; the missing outro must not strand the
  // player on the black screen.
  game->engine().advanceMs(EndScene::kCurtainDelayMs + EndScene::kCurtainMs - EndScene::kZoomDelayMs -
                           EndScene::kZoomMs);
  game->engine().advanceMs(1500);
  EXPECT_TRUE(logged("no such scene: Outro"));
  EXPECT_EQ(eng::composer().currentName(), scenes::names::kLevelMenu);
}
