// Level 2's house front played in the real game: the walk-in and the bird talk, the chain
// that holds the bird and falls free when the bird's joint is taken out (its free end offered
// where link 0 hangs), the hop onto the porch, the knockers and the door talks, the falling
// pot, the way out through the window, and the scene's "dialog" listener and door timers going
// with the scene.
#include "fixtures/GameLaunchConfig.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/characters/bluebird/BlueBird.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/controls.h"
#include "sources/other/GameManager.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/RateManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/house/FallingPot.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene3.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"

using namespace tiptoe;
using scenes::scene3;

namespace {

constexpr double kFrame = 1000.0 / 60;

class HouseFront : public ::testing::Test {
 protected:
  static eng::EngineConfig config() { return game_test::gameLaunchConfig("scene3"); }
  void SetUp() override {
    ms(Game::kLaunchDelayMs + 50);
    ASSERT_TRUE(game.launched());
    for (int i = 0; i < 60 * 20 && manager.currentName() != scenes::names::kMenu; ++i) game.step();
    controls().init();
    sharedData().createNewRateContext();
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
    manager.gotoScene(scenes::names::kScene3, {.params = {{"position", std::string("left")}}, .time = 0});
    ms(150);
    ASSERT_EQ(manager.currentName(), scenes::names::kScene3);
    ASSERT_TRUE(scene());
  }
  void TearDown() override {
    eng::removeLogSink(logSink);
    std::filesystem::remove_all(game.engine().config().documentsDir);
  }

  void ms(double t) { game.engine().advanceMs(t); }
  std::shared_ptr<scene3> scene() { return std::dynamic_pointer_cast<scene3>(manager.getScene(scenes::names::kScene3)); }
  std::shared_ptr<Gnome> hero() { return sharedData().gnome; }
  bool logged(const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
  }
  template <class F>
  bool until(F done, double limitMs) {
    for (double t = 0; t < limitMs; t += kFrame) {
      if (done()) return true;
      ms(kFrame);
    }
    return done();
  }
  void skipTalk(double limitMs = 3000) {
    ASSERT_TRUE(until([&] { return scene()->conversation() != nullptr; }, limitMs));
    scene()->conversation()->skipConfirmed();
    ms(100);
  }
  // The hero uses an object as the frame loop would have him.
  void use(const std::shared_ptr<UseSpot>& object) {
    auto item = object->iparent();
    ASSERT_TRUE(item);
    item->user = "gnome";
    item->userObj = hero();
    item->use();
  }
  // Puts the hero standing at (x, feet on `top`).
  void standAt(float x, float top) {
    hero()->setPosition(x, top - Gnome::kFeet - 1);
    ms(500);
  }
  void pastBirdTalk() {
    skipTalk(6000);
    ms(100);
  }

  Game game{config()};
  eng::SceneManager& manager = eng::composer();
  int logSink = 0;
  std::vector<std::string> logLines;
};

float dist(const eng::DisplayObject& a, const eng::DisplayObject& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TEST_F(HouseFront, TheBirdTalkStartsDuringTheWalkInOnceAndItsEndOpensTheWay) {
  auto s = scene();
  const float cx = eng::display().centerX();
  EXPECT_FALSE(s->birdDialog);
  ASSERT_TRUE(until([&] { return s->birdDialog; }, 4000));
  EXPECT_GT(hero()->x, house::kStrainFromX);
  EXPECT_LT(hero()->x, cx + scene3::kWalkInDx);
  EXPECT_TRUE(s->lookAtBird);
  EXPECT_TRUE(s->tree->iparent()->disabled);
  skipTalk();
  EXPECT_TRUE(logged("talk: l2_d2_i1 (7 rows)"));
  EXPECT_TRUE(s->birdDialogEnded);
  EXPECT_FALSE(s->lookAtBird);
  EXPECT_TRUE(hero()->keysEnabled());
  EXPECT_FALSE(s->tree->iparent()->disabled);
  EXPECT_FALSE(s->klamkal->iparent()->disabled);
  EXPECT_TRUE(s->birdItem->iparent()->disabled) << "usable only 1500 ms after the talk";
  ms(scene3::kBirdUsableMs);
  EXPECT_FALSE(s->birdItem->iparent()->disabled);
  // Walking back and forth through the band never opens the talk again.
  const size_t talks = std::count_if(logLines.begin(), logLines.end(), [](auto& l) { return l.find("l2_d2_i1") != std::string::npos; });
  hero()->setPosition(100, hero()->y);
  ms(300);
  hero()->setPosition(300, hero()->y);
  ms(1500);
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(), [](auto& l) { return l.find("l2_d2_i1") != std::string::npos; }), talks);
  EXPECT_FALSE(s->conversation());
}

TEST_F(HouseFront, TheChainHoldsTheBirdAndHangsFromTheDockOnceTheBirdsJointIsTakenOut) {
  auto s = scene();
  ASSERT_TRUE(s->bird);
  ASSERT_EQ(s->links.size(), static_cast<size_t>(scene3::kLinks));
  EXPECT_EQ(s->chain.joins().size(), static_cast<size_t>(scene3::kLinks - 1));
  ASSERT_TRUE(s->chain.firstPin().valid());
  ASSERT_TRUE(s->chain.lastPin().valid());
  pastBirdTalk();
  ms(scene3::kBirdUsableMs + 2000);
  // Chained: link 0 keeps to the bird, the last link to the dock, the links to each other.
  EXPECT_LT(dist(*s->links.front(), *s->bird), 15);
  EXPECT_LT(dist(*s->links.back(), *s->birdDock), 15);
  for (size_t i = 1; i < s->links.size(); ++i) EXPECT_LT(dist(*s->links[i], *s->links[i - 1]), 9) << i;

  // Freed from the branch: the hero works 2 s, then the joint goes.
  standAt(s->branch->x - 10, s->branch->platformTop(*s->branch));
  use(s->birdItem);
  EXPECT_TRUE(s->birdItem->iparent()->disabled) << "one-shot";
  ASSERT_TRUE(until([&] { return !s->chain.firstPin().valid(); }, 4000));
  EXPECT_TRUE(s->firstChainPart->iparent()->disabled);
  ms(scene3::kChainUsableMs + 50);
  EXPECT_FALSE(s->firstChainPart->iparent()->disabled);
  skipTalk();
  EXPECT_TRUE(logged("talk: l2_d3_i1 (2 rows)"));
  ms(4000);
  // Hanging straight down from the dock, its free end near the ledges; the chain end's item
  // keeps to link 0 wherever the chain swings.
  const auto& end = *s->links.front();
  EXPECT_NEAR(end.x, s->birdDock->x, 20);
  EXPECT_GT(end.y, s->birdDock->y + 150);
  // (It moves onto the link before the step, so it may trail the link by one frame.)
  EXPECT_NEAR(s->firstChainPart->x, end.x, 2);
  EXPECT_NEAR(s->firstChainPart->y, end.y, 2);
  EXPECT_GT(dist(*s->bird, *s->birdDock), 200) << "the bird flew off";
  // From the upper ledge the chain end is what is offered.
  standAt(s->upperLedge->x + 10, s->upperLedge->platformTop(*s->upperLedge));
  EXPECT_EQ(s->getClosestItem(), s->firstChainPart->iparent());
}

// Hanging from the top of the chain, the hero lets go by walking: to the left he drops to the
// ground and may climb again; to the right he lands on the left windowsill.
TEST_F(HouseFront, LettingGoOfTheChainLeftDropsTheHeroRightPutsHimOnTheSill) {
  auto s = scene();
  pastBirdTalk();
  s->chain.unpinFirst();
  s->firstChainPart->enable();
  ms(3000);
  const float cx = eng::display().centerX(), cy = eng::display().centerY();
  const float floorTop = sharedData().floor->y - sharedData().floor->height() / 2;
  for (Direction side : {Direction::Left, Direction::Right}) {
    SCOPED_TRACE(side == Direction::Left ? "left" : "right");
    standAt(s->upperLedge->x - 25, s->upperLedge->platformTop(*s->upperLedge));
    ASSERT_EQ(s->getClosestItem(), s->firstChainPart->iparent());
    use(s->firstChainPart);
    EXPECT_TRUE(hero()->climbing());
    EXPECT_FLOAT_EQ(hero()->x, cx + 65);
    ms(scene3::kChainClimbMs + 100);
    EXPECT_NEAR(hero()->y, cy - 140, 1);
    EXPECT_TRUE(hero()->hanging());
    hero()->go(side);
    ms(100);
    hero()->stop();
    ms(1500);
    EXPECT_FALSE(hero()->climbing());
    EXPECT_TRUE(hero()->onGround());
    if (side == Direction::Left) {
      EXPECT_NEAR(hero()->y + Gnome::kFeet, floorTop, 2) << "down on the ground";
      EXPECT_FALSE(s->firstChainPart->iparent()->disabled) << "the chain end stays usable";
    } else {
      EXPECT_NEAR(hero()->y + Gnome::kFeet, s->leftWindowsill->platformTop(*s->leftWindowsill), 2) << "on the sill";
      EXPECT_EQ(s->getClosestItem(), s->window->iparent());
    }
  }
}

TEST_F(HouseFront, AHeroWalkingAlongTheGroundInFrontOfTheDoorHopsOntoThePorch) {
  auto s = scene();
  pastBirdTalk();
  const float floorTop = sharedData().floor->y - sharedData().floor->height() / 2;
  standAt(house::kPorchFromX - 30, floorTop);
  ASSERT_GT(hero()->y, house::kPorchBelowY);
  hero()->go(Direction::Right);
  ASSERT_TRUE(until([&] { return hero()->x > house::kPorchFromX + 30; }, 3000));
  hero()->stop();
  ms(1000);
  EXPECT_LE(hero()->y, house::kPorchBelowY) << "up on the porch";
  EXPECT_TRUE(hero()->onGround());
}

TEST_F(HouseFront, EitherKnockerOpensTheDoorForTheDoctorsTalksAndTheRightOneVanishes) {
  struct Case {
    bool left;
    double openAfterMs;
  };
  for (const Case c : {Case{true, scene3::kKnockDelayMs}, Case{false, 0}}) {
    SCOPED_TRACE(c.left ? "left knocker" : "right knocker");
    if (!c.left) {
      manager.removeScene(scenes::names::kScene3);
      manager.gotoScene(scenes::names::kScene3, {.params = {{"position", std::string("left")}}, .time = 0});
      ms(150);
    }
    auto s = scene();
    ASSERT_TRUE(s);
    pastBirdTalk();
    use(c.left ? s->klamkal : s->klamkar);
    EXPECT_TRUE(s->klamkal->iparent()->disabled);
    EXPECT_TRUE(s->klamkar->iparent()->disabled);
    EXPECT_TRUE(s->klamkal->isVisible);
    EXPECT_FALSE(s->klamkar->isVisible);
    EXPECT_TRUE(s->klamkal->iparent()->hintDisabled && s->klamkar->iparent()->hintDisabled);
    ms(c.openAfterMs > 0 ? c.openAfterMs - 100 : 0);
    EXPECT_EQ(s->doorOpen, c.openAfterMs == 0);
    ms(200);
    EXPECT_TRUE(s->doorOpen);
    EXPECT_FALSE(hero()->keysEnabled());
    ms(scene3::kDoorMs);
    EXPECT_GT(s->rightLeaf->corners[0][0], 0) << "the leaf swung open";
    skipTalk();
    EXPECT_TRUE(logged("talk: l2_d4_i1 (9 rows)"));
    EXPECT_TRUE(s->doorOpen) << "open until the closing is over";
    ms(scene3::kDoorMs + 50);
    EXPECT_FALSE(s->doorOpen);
    EXPECT_FLOAT_EQ(s->rightLeaf->corners[0][0], 0);
    skipTalk();
    EXPECT_TRUE(logged("talk: l2_d4_i10 (5 rows)"));
    EXPECT_TRUE(hero()->keysEnabled());
    EXPECT_TRUE(s->doc->iparent()->disabled);
    logLines.clear();
  }
}

TEST_F(HouseFront, ThePotFallsOnAHeroWhoStaysPutCostsAStarAndDropsHimThroughTheLedge) {
  auto s = scene();
  pastBirdTalk();
  standAt(s->upperLedge->x, s->upperLedge->platformTop(*s->upperLedge));
  ASSERT_TRUE(hero()->onGround());
  const float onLedge = hero()->y;
  EXPECT_EQ(s->getClosestItem(), s->ivy->iparent());
  use(s->ivy);
  EXPECT_FALSE(s->ivy->isVisible);
  ASSERT_TRUE(until([&] { return logged("scene3: the pot hits the hero"); }, 3000));
  EXPECT_EQ(sharedData().rateContext->failCoutner, 1);
  EXPECT_TRUE(s->pot.expired() || s->pot.lock()->removed());
  ms(200);
  EXPECT_FALSE(s->upperLedge->body().isEnabled()) << "switched off for a second";
  ms(scene3::kLedgesOffForMs);
  EXPECT_TRUE(s->upperLedge->body().isEnabled());
  EXPECT_GT(hero()->y, onLedge + 40) << "dropped to the ground";
  EXPECT_TRUE(s->ivy->iparent()->disabled) << "the ivy gives one pot";
}

TEST_F(HouseFront, APotThatMissesTheHeroAndLandsOnThePorchCostsNothing) {
  auto s = scene();
  pastBirdTalk();
  // The hero stands on the ground left of the ledges; the pot comes down over the porch.
  const float floorTop = sharedData().floor->y - sharedData().floor->height() / 2;
  standAt(200, floorTop);
  auto pot = FallingPot::create(s->details, s->porch->x, 0);
  bool hit = false;
  pot->onImpact = [&](float, float, bool) { hit = true; };
  ms(3000);
  EXPECT_FALSE(hit);
  EXPECT_FALSE(pot->removed());
  EXPECT_NEAR(pot->y, s->porch->platformTop(*s->porch) - FallingPot::kHalfSide, 4) << "at rest on the porch";
  EXPECT_EQ(sharedData().rateContext->failCoutner, 0);
}

// The left sill carries only characters: a pot that misses the hero standing there falls
// through it and comes to rest on the porch below, costing nothing.
TEST_F(HouseFront, APotThatMissesAHeroOnTheLeftSillFallsThroughIt) {
  auto s = scene();
  pastBirdTalk();
  standAt(s->leftWindowsill->x - 30, s->leftWindowsill->platformTop(*s->leftWindowsill));
  ASSERT_TRUE(hero()->onGround());
  const float sillY = hero()->y;
  auto pot = FallingPot::create(s->details, s->leftWindowsill->x + 25, 0);
  bool broke = false;
  pot->onImpact = [&](float, float, bool) { broke = true; };
  ms(3000);
  EXPECT_FALSE(broke);
  EXPECT_NEAR(pot->y, s->porch->platformTop(*s->porch) - FallingPot::kHalfSide, 3) << "through the sill onto the porch";
  EXPECT_NEAR(hero()->y, sillY, 1) << "the hero still stands on the sill";
  EXPECT_EQ(sharedData().rateContext->failCoutner, 0);
}

TEST_F(HouseFront, TheLeftWindowCompletesLevelTwoWithTheStarsOfTheRun) {
  auto s = scene();
  pastBirdTalk();
  standAt(s->leftWindowsill->x - 20, s->leftWindowsill->platformTop(*s->leftWindowsill));
  ASSERT_TRUE(hero()->onGround()) << "the hero stands on the left sill";
  EXPECT_EQ(s->getClosestItem(), s->window->iparent());
  use(s->window);
  ASSERT_TRUE(until([&] { return logged("level 2 complete: 3 stars"); }, 3000));
  EXPECT_NEAR(hero()->x, scene3::kWindowWalkX, 3);
  EXPECT_LT(s->leftWindowPicture->corners[3][0], 0) << "the casement swung in";
  EXPECT_TRUE(hero()->busy());
  EXPECT_FALSE(hero()->keysEnabled());
  EXPECT_TRUE(sharedData().gameManager->level(2).finished);
  EXPECT_EQ(sharedData().gameManager->level(2).points, 3);
}

// The older typing bubble's "dialog" event is heard while the scene lives and never after; the
// door's pending steps go with the scene too.
TEST_F(HouseFront, TheDialogListenerAndTheDoorTimersGoWithTheScene) {
  auto& bus = eng::runtime();
  EXPECT_EQ(bus.count("dialog"), 1u);
  eng::Event closed;
  closed.name = "dialog";
  closed.set("phase", std::string("closed")).set("dialogName", std::string("birdDialog"));
  bus.dispatch(closed);
  EXPECT_TRUE(scene()->birdDialogEnded);
  EXPECT_TRUE(logged("\"dialogName\": \"birdDialog\""));

  scene()->doorSequencer.knock();
  manager.gotoScene(scenes::names::kLevelMenu, {.time = 0});
  ms(200);
  manager.removeScene(scenes::names::kScene3);
  ms(100);
  EXPECT_FALSE(manager.getScene(scenes::names::kScene3));
  EXPECT_EQ(bus.count("dialog"), 0u);
  logLines.clear();
  eng::Event other;
  other.name = "dialog";
  other.set("phase", std::string("closed")).set("dialogName", std::string("door"));
  bus.dispatch(other);
  ms(3000);  // the knock's 2 s and the door's 0.8 s
  EXPECT_FALSE(logged("scene3: door opens"));
}
