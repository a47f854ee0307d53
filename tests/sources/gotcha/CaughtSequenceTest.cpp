// The caught sequence on the real start-up, with a stand-in hero: the timeline, the skip, the
// pause panel holding it, a hero that left the display, and the restart that runs once and
// lands in a fresh scene with a new hero and the failure counted.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "audio/Audio.h"
#include "core/Log.h"
#include "files/Files.h"
#include "input/Input.h"
#include "render/Factories.h"
#include "render/Renderer.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/base/customTimer.h"
#include "physics/Physics.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/profesor.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/other/RateManager.h"
#include "sources/other/gotcha/gotcha.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/gotcha_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/ProfEnter/Panel.h"
#include "sources/ui/SpriteButton/Button.h"

using namespace tiptoe;

namespace {

constexpr const char* kLevel = "tests/sneaking";

struct Floor : eng::Rect, OneWayPlatform {
  using eng::Rect::Rect;
};

// A sneaking level scene: a floor, and a new hero at every entry, as the level scenes make it.
struct SneakingLevel : CustomScene {
  static constexpr float kFloorTop = 250, kHeroX = 120;
  std::shared_ptr<Gnome> hero;
  std::shared_ptr<Floor> floor;
  std::string entryPosition;
  void onCreate(eng::SceneEvent&) override {
    switching = false;
    floor = eng::make<Floor>(mainView, 2000.0f, 20.0f);
    floor->x = 240;
    floor->y = kFloorTop + 10;
    floor->pObjectID = sharedData().getObjectID();
    addBodyToScene(eng::physics().addBody(*floor, eng::BodyType::Static, {eng::FixtureDef::objectBox().withFriction(1)}));
  }
  void willShow(eng::SceneEvent& e) override {
    entryPosition = e.get<std::string>("position");
    hero = Gnome::create();
    mainView->insert(hero);
    hero->x = kHeroX;
    hero->y = kFloorTop - 1 - Gnome::kFeet;
    sharedData().gnome = hero;
  }
  void update(const FrameEvent& frame) override {
    if (hero) hero->update(frame);
  }
};

class Caught : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("gotcha"); }

  void SetUp() override {
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    // The splash goes on to the main menu by itself; let it, so it cannot leave the level later.
    for (int i = 0; i < 60 * 20 && manager.currentName() != "sources/scenes/menu"; ++i) game.step();
    ASSERT_EQ(manager.currentName(), "sources/scenes/menu");
    // The professor of the game's files when the build made them, else the test skeleton.
    if (!eng::files().exists("images/profesor/quillmere-profesor.json"))
      profesorModule().useFolder(std::string(TIPTOE_TEST_DATA) + "/data/profesor/");
    manager.registerScene(kLevel, [this] {
      auto s = customScene().create<SneakingLevel>();
      built.push_back(s);
      return s;
    });
    controls().init();
    sharedData().createNewRateContext();
    manager.gotoScene(kLevel, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(200);
    level = latest();
    ASSERT_TRUE(level && level->hero);
    hero = level->hero;
    ms(500);  // the hero lands on the floor
    ASSERT_TRUE(hero->onGround());
  }
  void TearDown() override {
    eng::removeLogSink(sink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }

  void ms(double t) { game.engine().advanceMs(t); }
  // Steps until the clock reads `t` ms after the catch.
  void until(double t) { ms(t - (game.engine().now() - caughtAt)); }
  // Every restart builds the level once more.
  int builds() const { return static_cast<int>(built.size()); }
  std::shared_ptr<SneakingLevel> latest() { return built.empty() ? nullptr : built.back().lock(); }
  std::shared_ptr<CaughtSequence> catchHero() {
    caughtAt = game.engine().now();
    return gotcha(*level, hero, kLevel, {kLevel});
  }
  void tap(const eng::DisplayObject& o) {
    eng::Vec2 p = o.localToContent({0, 0});
    eng::input().injectTouch("began", 7, p.x, p.y);
    game.step();
    eng::input().injectTouch("ended", 7, p.x, p.y);
    game.step();
  }
  int failures() { return sharedData().rateContext->failCoutner; }
  int logged(const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  bool controlsShown() { return actionButtons().group->isVisible; }
  bool inventoryShown() { return sharedInventory()->isVisible; }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  std::vector<std::weak_ptr<SneakingLevel>> built;
  std::shared_ptr<SneakingLevel> level;
  std::shared_ptr<Gnome> hero;
  double caughtAt = 0;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(Caught, TheTimelineEndsInAFreshSceneWithANewHeroAndTheFailureCounted) {
  hero->push(Direction::Right);
  ASSERT_TRUE(hero->pushing());
  const eng::Vec2 standing = hero->localToContent({0, 0});
  auto run = catchHero();

  // At once: frozen.
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(inventoryShown());
  EXPECT_EQ(failures(), 1);
  EXPECT_FALSE(hero->pushing()) << "the push ends at once";
  EXPECT_TRUE(hero->busy());
  EXPECT_FALSE(hero->keysEnabled());
  EXPECT_EQ(hero->direction(), Direction::None);
  EXPECT_TRUE(level->switching);
  EXPECT_TRUE(NoiseMeter::fromShared()->hidden);
  ms(300);
  EXPECT_NEAR(hero->localToContent({0, 0}).x, standing.x, 1) << "the hero freezes in place";

  until(980);
  EXPECT_FALSE(run->overlay());
  until(1000);
  auto overlay = run->overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parent(), level->view.get());
  ASSERT_TRUE(overlay->profesor);
  EXPECT_TRUE(hero->gotchaEffect());
  EXPECT_EQ(hero->body().type(), eng::BodyType::Static);
  // Carried into the overlay with its views, in front of the curtain, where it stood on screen.
  EXPECT_EQ(hero->parent(), overlay.get());
  auto side = hero->skeletonGroup();
  ASSERT_TRUE(side);
  EXPECT_EQ(side->parent(), overlay.get());
  EXPECT_GT(side->index(), overlay->black->index());
  const eng::Vec2 carried = hero->localToContent({0, 0});
  EXPECT_NEAR(carried.x, standing.x, 3);
  EXPECT_NEAR(carried.y, standing.y, 3);
  const eng::Vec2 unzoomed = side->localToContent({hero->x, hero->y});
  const eng::Vec2 viewOffset{unzoomed.x - carried.x, unzoomed.y - carried.y};

  until(2000);  // the zoom has ended
  // To be looked at: TIPTOE_SCREENSHOT_DIR=<folder> writes the caught frame as caught.png.
  if (const char* dir = std::getenv("TIPTOE_SCREENSHOT_DIR")) {
    eng::renderer().renderNow();
    eng::renderer().screenshot(std::string(dir) + "/caught.png");
  }
  EXPECT_FLOAT_EQ(hero->x, CaughtSequence::kZoomX);
  EXPECT_FLOAT_EQ(hero->y, CaughtSequence::kZoomY);
  EXPECT_FLOAT_EQ(side->xScale, 1.5f);
  EXPECT_FLOAT_EQ(side->yScale, 1.5f);
  // Enlarged about the hero: its point in the views' space still lands where it did unzoomed.
  const eng::Vec2 drawn = side->localToContent({hero->x, hero->y});
  const eng::Vec2 body = hero->localToContent({0, 0});
  EXPECT_NEAR(drawn.x - body.x, viewOffset.x, 0.01);
  EXPECT_NEAR(drawn.y - body.y, viewOffset.y, 0.01);

  until(5980);
  EXPECT_EQ(manager.currentName(), kLevel);
  EXPECT_FALSE(hero->removed());
  until(6000);
  EXPECT_TRUE(hero->removed());
  EXPECT_EQ(manager.currentName(), scenes::gotcha_scene::kName);
  EXPECT_TRUE(controlsShown());
  EXPECT_TRUE(inventoryShown());
  EXPECT_EQ(trackedTimers().size(), 0u);

  ms(500);  // the restart scene's first build, then its 5 ms to the start scene
  EXPECT_EQ(manager.currentName(), kLevel);
  auto fresh = latest();
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, level) << "the scene was built afresh";
  EXPECT_TRUE(level->view->removed());
  EXPECT_EQ(fresh->entryPosition, "left");
  ASSERT_TRUE(fresh->hero);
  EXPECT_NE(fresh->hero, hero);
  EXPECT_EQ(sharedData().gnome, fresh->hero);
  EXPECT_FALSE(fresh->hero->busy());
  EXPECT_FALSE(fresh->switching);
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(builds(), 2);
}

TEST_F(Caught, TheRestartRunsOnceWhateverAsksForItAgain) {
  struct Case {
    const char* name;
    double skipAt;   // ms after the catch
    bool tapTwice;
    bool soundStarted;
  } cases[] = {
      {"skip at 1.5 s, then the 6 s timer", 1500, false, false},
      {"skip at 3 s", 3000, false, true},
      {"a second tap reaching the skip button", 1500, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int buildsBefore = builds();
    const int failuresBefore = failures();
    auto run = catchHero();
    until(c.skipAt - 40);
    auto overlay = run->overlay();
    ASSERT_TRUE(overlay);
    const int channel = run->soundChannel();
    if (eng::audio().available()) {
      EXPECT_EQ(channel > 0, c.soundStarted);
    }
    auto skip = overlay->skipButton;
    tap(*skip);
    EXPECT_TRUE(run->restarted());
    EXPECT_TRUE(hero->removed());
    EXPECT_EQ(sharedData().gnome, nullptr);
    EXPECT_EQ(run->soundChannel(), 0);
    if (channel > 0) {
      EXPECT_FALSE(eng::audio().isChannelActive(channel)) << "the sound stops with the restart";
    }
    // The old scene is hidden by now, so a real second tap cannot reach the button; its
    // handler is called the way that tap would call it.
    if (c.tapTwice && skip->onClick) skip->onClick(*skip);
    // Past the 6 s of the catch: nothing asks again.
    until(6500);
    EXPECT_EQ(builds(), buildsBefore + 1);
    EXPECT_EQ(manager.currentName(), kLevel);
    EXPECT_EQ(run->soundChannel(), 0) << "the sound never starts after a skip";
    EXPECT_EQ(failures(), failuresBefore + 1);
    // The next round is caught in the fresh scene, by its new hero.
    level = latest();
    ASSERT_TRUE(level && level->hero);
    EXPECT_NE(level->hero, hero);
    EXPECT_EQ(sharedData().gnome, level->hero);
    hero = level->hero;
  }
  // Caught three times in one run: the failures add up.
  EXPECT_EQ(failures(), 3);
}

TEST_F(Caught, ThePausePanelHoldsEverythingAndItGoesOnAfterwards) {
  auto run = catchHero();
  until(500);
  eng::runtime().dispatch("pause");
  ms(10000);
  EXPECT_FALSE(run->overlay());
  eng::runtime().dispatch("resume");
  const double resumedAt = game.engine().now();
  ms(480);
  EXPECT_FALSE(run->overlay());
  ms(40);
  ASSERT_TRUE(run->overlay()) << "the overlay comes 500 ms after the panel closed";
  // A pause while the overlay shows: it notes it, and the zoom holds.
  ms(200);
  eng::runtime().dispatch("pause");
  const float zoomX = hero->x;
  ms(1000);
  EXPECT_FLOAT_EQ(hero->x, zoomX);
  eng::runtime().dispatch("resume");
  EXPECT_EQ(logged("pause - skipbutton"), 1);
  EXPECT_EQ(logged("resume - skipbutton"), 1);
  ms(5500 + 1000 - (game.engine().now() - resumedAt) - 20);
  EXPECT_FALSE(run->restarted());
  ms(40);
  EXPECT_TRUE(run->restarted()) << "the restart 5.5 s after the panel closed, plus the second pause";
  EXPECT_EQ(manager.currentName(), scenes::gotcha_scene::kName);
}

TEST_F(Caught, AHeroThatLeftTheDisplayIsNeverTouchedAgain) {
  auto run = catchHero();
  hero->removeSelf();
  until(1100);
  auto overlay = run->overlay();
  EXPECT_TRUE(overlay) << "the overlay still comes";
  EXPECT_FALSE(hero->gotchaEffect());
  EXPECT_EQ(hero->parent(), nullptr);
  EXPECT_NE(hero->skeletonGroup()->parent(), overlay.get());
  until(6100);
  EXPECT_TRUE(run->restarted());
  ms(500);
  EXPECT_EQ(manager.currentName(), kLevel);
  EXPECT_EQ(builds(), 2);
  EXPECT_TRUE(latest()->hero && !latest()->hero->removed());
}

TEST_F(Caught, AClimbEndsWhereTheHeroIsWithNoSpeed) {
  hero->climb(hero->x, hero->y - 100, 2000, [] {});
  ms(500);
  ASSERT_TRUE(hero->climbing());
  const float y = hero->y;
  catchHero();
  EXPECT_EQ(logged("endCLimb"), 1);
  EXPECT_FALSE(hero->climbing());
  EXPECT_TRUE(hero->busy());
  const eng::Vec2 v = hero->body().linearVelocity();
  EXPECT_NEAR(v.x, 0, 1e-3);
  EXPECT_NEAR(v.y, 0, 1e-3);
  EXPECT_NEAR(hero->y, y, 1);
}

TEST_F(Caught, AGripLetsGo) {
  hero->grip();
  ASSERT_TRUE(hero->gripping());
  catchHero();
  EXPECT_EQ(logged("endGrip"), 1);
  EXPECT_FALSE(hero->gripping());
  EXPECT_TRUE(hero->busy());
}
