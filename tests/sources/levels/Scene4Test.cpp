// Level 3's bird-cage room on the real start-up: the entry on the sill, the walls and floor, the
// pulley rig (a soft landing with the weight hung, a hard one without, and what each costs in
// noise), the order the puzzle's steps open up in, and what a full meter restarts.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/camera/camera.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/RateManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/room/RoomProp.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/NoiseMeter/Meter.h"

using namespace tiptoe;
using scenes::scene4;

namespace {

class BirdCageRoom : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene4"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    controls().init();
    sharedData().createNewRateContext();
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    enter();
  }
  void TearDown() override {
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }
  void enter() {
    manager.gotoScene(scenes::names::kScene4, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene4);
    ASSERT_TRUE(scene());
  }

  void ms(double t) { game.engine().advanceMs(t); }
  std::shared_ptr<scene4> scene() { return std::dynamic_pointer_cast<scene4>(manager.getScene(scenes::names::kScene4)); }
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  NoiseMeter* meter() { return NoiseMeter::fromShared(); }
  bool solid(const eng::DisplayPtr& wall) { return !eng::physics().body(*wall).isSensor(); }
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  // Runs until a log line holds `text`, at most `limitMs`.
  bool waitLog(const std::string& text, double limitMs) {
    for (double t = 0; t < limitMs && !logged(text); t += 50) ms(50);
    return logged(text);
  }
  // The cage's fall after the nail: the fastest downward speed it reached before it landed.
  float fallOfTheCage(scene4& s) {
    float fastest = 0;
    s.rig.release();
    for (int i = 0; i < 60 * 8 && !s.rig.landed(); ++i) {
      fastest = std::max(fastest, eng::physics().body(*s.rig.cage).linearVelocity().y);
      ms(1000.0 / 60);
    }
    return fastest;
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(BirdCageRoom, HeroEntersOnTheSillInsideSolidWallsAndWalksOntoTheTable) {
  auto s = scene();
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  auto& shared = sharedData();
  EXPECT_EQ(shared.currentScene, s);
  EXPECT_NEAR(hero()->x, cx + scene4::kEntryDx, 3);
  EXPECT_FALSE(hero()->keysEnabled()) << "the entry walk is scripted";
  EXPECT_TRUE(solid(shared.leftWall));
  EXPECT_TRUE(solid(shared.rightWall));
  EXPECT_FLOAT_EQ(shared.leftWall->x, cx - 317.2f);
  EXPECT_FLOAT_EQ(shared.rightWall->x, cx + 317.2f);
  EXPECT_FLOAT_EQ(shared.floor->y, cy + 170);
  ms(5000);
  EXPECT_NEAR(hero()->x, cx + scene4::kWalkInDx, 4);
  EXPECT_LT(hero()->y, cy + 53) << "the hero stands on the table top, not on the floor";
}

TEST_F(BirdCageRoom, ChainIconFollowsTheSelectedItem) {
  struct Case {
    bool weightSelected;
    ActionType expected;
  };
  for (const Case& c : {Case{true, ActionType::USE}, Case{false, ActionType::CLIMB}})
    EXPECT_EQ(scenes::chainActionType(c.weightSelected), c.expected);

  auto s = scene();
  auto* bar = sharedInventory();
  ASSERT_TRUE(bar);
  EXPECT_EQ(s->rig.chainDock->getActionType(), ActionType::CLIMB);
  bar->addItem(scene4::kWeightIcon, scene4::kWeightItem);
  ms(2000);  // the item lands in its slot and is selected
  if (!bar->isSelected(scene4::kWeightItem)) {
    auto item = bar->getFirstItem();
    ASSERT_TRUE(item);
    bar->itemTapped(*item);
  }
  ASSERT_TRUE(bar->isSelected(scene4::kWeightItem));
  EXPECT_EQ(s->rig.chainDock->getActionType(), ActionType::USE);
}

TEST_F(BirdCageRoom, WithTheWeightHungTheCageSinksSlowlyAndLandsSoftlyOnTheTable) {
  auto s = scene();
  ms(6000);  // past the entry walk and its cup
  const double before = scene4::noiseLevel();
  s->rig.hangWeight(*s);
  const float fastest = fallOfTheCage(*s);
  ASSERT_TRUE(s->rig.landed());
  EXPECT_LE(fastest, kHardLanding);
  EXPECT_TRUE(logged("scene4: cage landed softly"));
  EXPECT_NEAR(s->rig.cage->y + 42, eng::display().centerY() + 50.5f, 6) << "the cage stands on the table top";
  auto cageItem = s->rig.cage->iparent();
  ASSERT_TRUE(cageItem);
  EXPECT_FALSE(cageItem->disabled) << "the cage can be opened now";
  EXPECT_TRUE(s->rig.chainDock->iparent()->disabled);
  EXPECT_NEAR(scene4::noiseLevel() - before, scene4::kSoftLandingNoise, 0.02);
  EXPECT_TRUE(s->cageSoundPlayed);
}

TEST_F(BirdCageRoom, WithoutTheWeightTheCageFallsHardShakesTheRoomAndTheProfessorComes) {
  auto s = scene();
  ms(6000);
  const int failures = sharedData().rateContext->failCoutner;
  const float fastest = fallOfTheCage(*s);
  ASSERT_TRUE(s->rig.landed());
  EXPECT_GT(fastest, kHardLanding);
  EXPECT_TRUE(logged("scene4: cage landed hard"));
  EXPECT_TRUE(s->rig.cage->iparent()->disabled) << "a hard landing leaves the cage shut for good";
  EXPECT_TRUE(s->camera->shaking());
  EXPECT_DOUBLE_EQ(scene4::noiseLevel(), 1);
  EXPECT_TRUE(waitLog("scene4: caught", 2000));
  EXPECT_TRUE(s->switching);

  // The room is built again from the window, the capture counted.
  for (int i = 0; i < 100 && (!scene() || scene() == s); ++i) ms(100);
  auto again = scene();
  ASSERT_TRUE(again);
  ASSERT_NE(again, s);
  ms(300);
  EXPECT_EQ(manager.currentName(), scenes::names::kScene4);
  EXPECT_EQ(sharedData().rateContext->failCoutner, failures + 1);
  EXPECT_FALSE(again->rig.released());
  const auto entries = std::count_if(logLines.begin(), logLines.end(), [](auto& l) {
    return l.find("scene4 entered from left at x 119") != std::string::npos;
  });
  EXPECT_EQ(entries, 2) << "back on the sill by the window";
  EXPECT_LT(scene4::noiseLevel(), 0.1) << "the meter starts empty again";
}

TEST_F(BirdCageRoom, AlarmIsIgnoredWhileLeavingOrWhenAnotherSceneIsCurrent) {
  auto s = scene();
  auto& shared = sharedData();
  s->switching = true;
  s->noiseAlarm();
  EXPECT_FALSE(logged("scene4: caught"));
  s->switching = false;
  auto current = shared.currentScene;
  shared.currentScene = manager.getScene(scenes::names::kMenu);
  s->noiseAlarm();
  EXPECT_FALSE(logged("scene4: caught"));
  shared.currentScene = current;
  s->noiseAlarm();
  EXPECT_TRUE(logged("scene4: caught"));
}

TEST_F(BirdCageRoom, ExplosionShakesTheRoomOnlyWhileItIsTheCurrentScene) {
  auto s = scene();
  auto& shared = sharedData();
  auto current = shared.currentScene;
  shared.currentScene = manager.getScene(scenes::names::kMenu);
  eng::runtime().dispatch("explosion");
  EXPECT_FALSE(s->camera->shaking());
  shared.currentScene = current;
  eng::runtime().dispatch("explosion");
  EXPECT_TRUE(s->camera->shaking());
}

TEST_F(BirdCageRoom, StepsOpenUpInOrder) {
  auto s = scene();
  ms(6000);
  auto cageItem = s->rig.cage->iparent();
  ASSERT_TRUE(cageItem);
  EXPECT_TRUE(cageItem->disabled) << "the cage hangs out of reach";
  EXPECT_FALSE(s->rig.chainDock->iparent()->disabled);
  s->rig.hangWeight(*s);
  // The nail is used once and ends the chain's use.
  EXPECT_TRUE(s->useNail(hero()));
  ms(2600);
  EXPECT_TRUE(s->rig.released());
  EXPECT_TRUE(s->rig.chainDock->iparent()->disabled);
  EXPECT_TRUE(logged("scene4: nail pulled"));
  // The cabinet opens once, with its noise.
  const double before = scene4::noiseLevel();
  EXPECT_TRUE(s->useCabinetDoor());
  EXPECT_TRUE(s->cabinetOpen);
  EXPECT_TRUE(s->useCabinetDoor());
  EXPECT_NEAR(scene4::noiseLevel() - before, scene4::kCabinetNoise, 0.02);
}
