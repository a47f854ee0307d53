// The caught sequence on the real start-up, with a stand-in hero: the timeline, the skip, the
// pause panel holding it, a hero that left the display, and the restart that runs once and
// lands in a fresh scene with a new hero and the failure counted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "audio/Audio.h"
#include "core/Log.h"
#include "input/Input.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/characters/profesor.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/other/RateManager.h"
#include "sources/other/gotcha/CatchableHero.h"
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

// A hero that notes what the sequence asks of it.
struct FakeHero : eng::Group, CatchableHero {
  std::vector<std::string> calls;
  bool isClimbing = false, isPushing = false, isGripping = false, busy = false, keys = true;
  eng::GroupPtr side;  // the side view's skeleton group

  static std::shared_ptr<FakeHero> create(eng::ParentRef parent, float x, float y) {
    auto hero = eng::make<FakeHero>(parent.group);
    hero->x = x;
    hero->y = y;
    hero->side = eng::newGroup(hero.get());
    return hero;
  }
  eng::DisplayPtr heroDisplay() override { return shared_from_this(); }
  bool climbing() const override { return isClimbing; }
  bool pushing() const override { return isPushing; }
  bool gripping() const override { return isGripping; }
  void endClimb(float vx, float vy) override {
    note("endClimb " + std::to_string(static_cast<int>(vx)) + " " + std::to_string(static_cast<int>(vy)));
    isClimbing = false;
  }
  void cancelPush() override {
    note("cancelPush");
    isPushing = false;
  }
  void endGrip() override {
    note("endGrip");
    isGripping = false;
  }
  void stop() override { note("stop"); }
  void setBusy(bool b) override { busy = b; }
  void disableKeyInput() override {
    note("disableKeyInput");
    keys = false;
  }
  void enableGotcha() override { note("enableGotcha"); }
  void makeBodyStatic() override { note("makeBodyStatic"); }
  void insertSkeleton() override { note("insertSkeleton"); }
  eng::DisplayPtr skeleton() override { return side; }
  void note(const std::string& what) { calls.push_back(what); }
  bool called(const std::string& what) const { return std::count(calls.begin(), calls.end(), what) > 0; }
};

// A sneaking level scene: makes a new hero at every entry, as the level scenes do. The shared
// record holds a real hero; the sequence is handed the stand-in that notes its calls.
struct SneakingLevel : CustomScene {
  std::shared_ptr<FakeHero> hero;
  std::shared_ptr<Gnome> gnome;
  std::string entryPosition;
  void onCreate(eng::SceneEvent&) override { switching = false; }
  void willShow(eng::SceneEvent& e) override {
    entryPosition = e.get<std::string>("position");
    hero = FakeHero::create(mainView, 120, 200);
    gnome = Gnome::create();
    mainView->insert(gnome);
    sharedData().gnome = gnome;
  }
};

std::filesystem::path docsFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tiptoe-gotcha-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class Caught : public ::testing::Test {
 protected:
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = docsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()).string();
    return c;
  }

  void SetUp() override {
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    // The splash goes on to the main menu by itself; let it, so it cannot leave the level later.
    for (int i = 0; i < 60 * 20 && manager.currentName() != "sources/scenes/menu"; ++i) game.step();
    ASSERT_EQ(manager.currentName(), "sources/scenes/menu");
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
  std::shared_ptr<FakeHero> hero;
  double caughtAt = 0;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(Caught, TheTimelineEndsInAFreshSceneWithANewHeroAndTheFailureCounted) {
  hero->isPushing = true;
  const eng::Vec2 standing = hero->localToContent({0, 0});
  auto run = catchHero();

  // At once: frozen.
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(inventoryShown());
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"cancelPush", "stop", "disableKeyInput"}));
  EXPECT_TRUE(hero->busy);
  EXPECT_TRUE(level->switching);
  EXPECT_TRUE(NoiseMeter::fromShared()->hidden);
  EXPECT_EQ(run->restartParams().count("scenesToRemove"), 1u);

  until(980);
  EXPECT_FALSE(run->overlay());
  until(1000);
  auto overlay = run->overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parent(), level->view.get());
  ASSERT_TRUE(overlay->profesor);
  EXPECT_TRUE(hero->called("enableGotcha"));
  EXPECT_TRUE(hero->called("makeBodyStatic"));
  EXPECT_TRUE(hero->called("insertSkeleton"));
  // Carried into the overlay, in front of the curtain, where it stood on screen.
  EXPECT_EQ(hero->parent(), overlay.get());
  EXPECT_GT(hero->index(), overlay->black->index());
  const eng::Vec2 carried = hero->localToContent({0, 0});
  EXPECT_NEAR(carried.x, standing.x, 3);
  EXPECT_NEAR(carried.y, standing.y, 3);

  until(2000);  // the zoom has ended
  EXPECT_FLOAT_EQ(hero->x, CaughtSequence::kZoomX);
  EXPECT_FLOAT_EQ(hero->y, CaughtSequence::kZoomY);
  EXPECT_FLOAT_EQ(hero->side->xScale, 1.5f);
  EXPECT_FLOAT_EQ(hero->side->yScale, 1.5f);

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
  EXPECT_EQ(sharedData().gnome, fresh->gnome);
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
    EXPECT_EQ(channel > 0 || !eng::audio().available(), c.soundStarted || !eng::audio().available());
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
    // The next round is caught in the fresh scene.
    level = latest();
    ASSERT_TRUE(level && level->hero);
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
  ASSERT_TRUE(run->overlay());
  // The overlay notes a pause of its own.
  eng::runtime().dispatch("pause");
  eng::runtime().dispatch("resume");
  EXPECT_EQ(logged("pause - skipbutton"), 1);
  EXPECT_EQ(logged("resume - skipbutton"), 1);
  ms(5500 - (game.engine().now() - resumedAt) - 20);
  EXPECT_FALSE(run->restarted());
  ms(40);
  EXPECT_TRUE(run->restarted());
  EXPECT_EQ(manager.currentName(), scenes::gotcha_scene::kName);
}

TEST_F(Caught, AHeroThatLeftTheDisplayIsNeverTouchedAgain) {
  auto run = catchHero();
  hero->removeSelf();
  hero->calls.clear();
  until(1100);
  EXPECT_TRUE(run->overlay()) << "the overlay still comes";
  EXPECT_TRUE(hero->calls.empty());
  EXPECT_EQ(hero->x, 120);
  until(6100);
  EXPECT_TRUE(run->restarted());
  EXPECT_TRUE(hero->calls.empty());
  ms(500);
  EXPECT_EQ(builds(), 2);
  EXPECT_EQ(manager.currentName(), kLevel);
}

TEST_F(Caught, AClimbEndsWhereTheHeroIsAndAGripLetsGo) {
  hero->isClimbing = true;
  hero->isGripping = true;
  catchHero();
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"endClimb 0 0", "endGrip", "stop", "disableKeyInput"}));
  EXPECT_EQ(logged("endCLimb"), 1);
}

// The real hero caught in the middle of a climb: it lets go where it is, in the caught pose,
// with no keys and a body that stays put, is carried into the overlay with its views, and is
// gone for good once the restart removed it.
TEST_F(Caught, TheRealHeroCaughtWhileClimbingStopsWhereItIsAndGoesWithTheRestart) {
  auto gnome = level->gnome;
  ASSERT_TRUE(gnome);
  gnome->x = 160;
  gnome->y = 200;
  gnome->climb(160, 150, 1000, [] {});
  ms(300);
  ASSERT_TRUE(gnome->climbing());
  auto run = gotcha(*level, gnome, kLevel, {kLevel});
  caughtAt = game.engine().now();
  EXPECT_FALSE(gnome->climbing());
  EXPECT_TRUE(gnome->busy());
  EXPECT_FALSE(gnome->keysEnabled());
  const float y = gnome->y;
  until(1500);
  EXPECT_TRUE(gnome->gotchaEffect());
  EXPECT_EQ(gnome->shownView(), GnomeViewId::Side);
  EXPECT_EQ(gnome->view(GnomeViewId::Side).state()->current(0)->name(), "scared");
  EXPECT_EQ(gnome->body().type(), eng::BodyType::Static);
  EXPECT_EQ(gnome->view(GnomeViewId::Side).group()->parent(), gnome->parent()) << "its views came along";
  EXPECT_NE(gnome->y, y) << "carried to the zoom spot";
  until(6100);
  EXPECT_TRUE(run->restarted());
  EXPECT_TRUE(gnome->removed());
  // Whatever still holds the old hero reaches nothing.
  gnome->go(Direction::Right);
  gnome->endClimb(0, 0);
  gnome->update(FrameEvent{1.0 / 60, 0});
  EXPECT_FALSE(gnome->body().valid());
  ms(300);
  auto fresh = latest();
  ASSERT_TRUE(fresh && fresh->gnome);
  EXPECT_NE(fresh->gnome, gnome);
  EXPECT_EQ(sharedData().gnome, fresh->gnome);
}
