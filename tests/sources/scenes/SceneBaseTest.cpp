/*
 * Pins down the life cycle that CustomScene gives a scene: the deferred build behind a loading
 * overlay, hook order, updates, pausing, physics bodies, walls, level tasks and flags. Registered
 * factories make Probe scenes that write their hook calls into one journal; the tests switch
 * scenes through the manager, advance the engine's clock and compare the journal. A first visit
 * runs its hooks only after a delay of up to 100 ms, so tests that need a built scene typically
 * advance 120 ms after entering it. Walls and game state are shared data that outlives a single
 * scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Log.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/base/customTimer.h"
#include "sources/other/game_state.h"
#include "sources/other/level.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

using namespace tiptoe;

namespace {

// Records every hook call in one shared journal.
class Probe : public CustomScene {
 public:
  // The journal is borrowed, not owned, and several probes append to the same one.
  explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
  void onCreate(eng::SceneEvent&) override {
    note("onCreate");
    // Sampled inside the hook, because the overlay is already gone by the time a test can look.
    overlayAtCreate = loadingShown();
  }
  // The position becomes part of the entry, so a test can see that the parameters survived the
  // deferred build. Without one the entry ends in a bare colon.
  void willShow(eng::SceneEvent& e) override { note("willShow:" + e.get<std::string>("position")); }
  void didShow(eng::SceneEvent&) override { note("didShow"); }
  void willHide(eng::SceneEvent&) override { note("willHide"); }
  void didHide(eng::SceneEvent&) override { note("didHide"); }
  void onDestroy(eng::SceneEvent&) override { note("onDestroy"); }
  void update(const FrameEvent& f) override {
    ++updates;
    deltas.push_back(f.delta);
  }
  void openExit() override { note("openExit"); }

  int updates = 0;
  std::vector<double> deltas;
  bool overlayAtCreate = false;

 private:
  // The scene's name leads the entry, so the order of hooks across two scenes can be read from one
  // list.
  void note(const std::string& what) { journal_->push_back(sceneName() + " " + what); }
  std::vector<std::string>* journal_;
};

class SceneBase : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "sources/scenes/scene2", "sources/scenes/scene3"})
      scenes.registerScene(name, [this, name] {
        auto s = customScene().create<Probe>(&journal);
        // Kept as a weak pointer, so the fixture itself never keeps a removed scene alive. When a
        // scene is built again, the new probe replaces the old entry.
        made[name] = s;
        return s;
      });
    logSink = eng::addLogSink([this](const std::string& l) { logLines.push_back(l); });
  }
  void TearDown() override { eng::removeLogSink(logSink); }

  // Null once the scene is gone, and also for a name that was never entered.
  std::shared_ptr<Probe> scene(const std::string& name) { return made[name].lock(); }
  // Loading overlays lie directly on the stage root.
  int overlaysOnStage() {
    int n = 0;
    for (auto& c : eng::stage().root()->children())
      if (c->name == "loadingOverlay") ++n;
    return n;
  }
  bool logged(const std::string& text) {
    for (auto& l : logLines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Static because it runs inside a member initializer. It also empties the folder, so no test
  // starts from saved data of the one before.
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    auto dir = std::filesystem::temp_directory_path() / ("tiptoe-scene-base-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.documentsDir = dir.string();
    return c;
  }
  // Declared ahead of scenes, since members are built in order and the engine has to exist before
  // its composer is taken.
  eng::Engine engine{config()};
  eng::SceneManager& scenes = eng::composer();
  std::vector<std::string> journal;
  std::map<std::string, std::weak_ptr<Probe>> made;
  std::vector<std::string> logLines;
  int logSink = 0;
};

}  // namespace

TEST_F(SceneBase, FirstEntryBuildsBehindTheOverlayAndRunsTheHooksInOrderInOneStep) {
  ASSERT_TRUE(scenes.gotoScene("a", {.params = {{"position", std::string("left")}}}));
  auto a = scene("a");
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(a->loadingShown());
  EXPECT_EQ(overlaysOnStage(), 1);
  EXPECT_FALSE(a->created);

  // The build falls between 80 and 100 ms: nothing has run at the first check, and 20 ms later all
  // three hooks have.
  engine.advanceMs(80);
  EXPECT_TRUE(journal.empty()) << "hooks wait for the deferred build";
  EXPECT_EQ(a->updates, 0) << "update waits for the kept willShow";

  engine.advanceMs(20);
  EXPECT_EQ(journal, (std::vector<std::string>{"a onCreate", "a willShow:left", "a didShow"}));
  EXPECT_TRUE(a->overlayAtCreate) << "onCreate runs while the overlay still covers the scene";
  EXPECT_FALSE(a->loadingShown());
  EXPECT_EQ(overlaysOnStage(), 0);
  EXPECT_TRUE(a->created);
  EXPECT_TRUE(logged("CustomScene::CREATE"));
  EXPECT_TRUE(logged("contentScaleFactor"));
}

TEST_F(SceneBase, PreloadWithDoNotLoadShowsNoOverlayButStillDefersTheBuild) {
  ASSERT_TRUE(scenes.loadScene("a", {{"doNotLoad", true}}));
  auto a = scene("a");
  EXPECT_FALSE(a->loadingShown());
  EXPECT_EQ(overlaysOnStage(), 0);
  // At 50 ms the build is still pending, at 110 ms it is done. Only onCreate runs then, because
  // nobody has shown the scene.
  engine.advanceMs(50);
  EXPECT_TRUE(journal.empty());
  engine.advanceMs(60);
  EXPECT_EQ(journal, std::vector<std::string>{"a onCreate"});
  // Showing it later runs the show hooks at once.
  scenes.gotoScene("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a onCreate", "a willShow:", "a didShow"}));
}

TEST_F(SceneBase, AKeptSceneRunsItsShowHooksAtTheEventsAndHidesInOrder) {
  scenes.gotoScene("a");
  engine.advanceMs(120);
  scenes.gotoScene("b");
  engine.advanceMs(120);
  journal.clear();
  scenes.gotoScene("a", {.params = {{"position", std::string("right")}}});
  // No frame runs between the switch and this check, so the four hooks must fire within gotoScene
  // itself: the leaving scene's will before the entering one's, then their did calls in the same
  // order.
  EXPECT_EQ(journal, (std::vector<std::string>{"b willHide", "a willShow:right", "b didHide", "a didShow"}));
  EXPECT_EQ(overlaysOnStage(), 0) << "a kept scene shows no overlay";
  EXPECT_EQ(sharedData().scene, scenes.getScene("a"));

  journal.clear();
  scenes.removeScene("b");
  EXPECT_EQ(journal, std::vector<std::string>{"b onDestroy"});
}

TEST_F(SceneBase, UpdateRunsOnlyWhileShownWithDeltaZeroOnTheFirstFrame) {
  scenes.gotoScene("a");
  engine.advanceMs(120);
  auto a = scene("a");
  ASSERT_GT(a->updates, 0);
  // Deltas are in seconds, about 0.0167 for a frame.
  EXPECT_NEAR(a->deltas.back(), 1.0 / 60, 1e-6);

  scenes.gotoScene("b");
  int before = a->updates;
  engine.advanceFrames(10);
  EXPECT_EQ(a->updates, before) << "no update while hidden";

  // Back again: the hidden time is not counted, the first frame has delta 0.
  scenes.gotoScene("a");
  engine.advanceFrames(2);
  ASSERT_EQ(a->updates, before + 2);
  // The old count is the index of the first delta after the return: with 5 updates before hiding,
  // deltas[5] belongs to the sixth.
  EXPECT_EQ(a->deltas[before], 0.0);
  EXPECT_NEAR(a->deltas.back(), 1.0 / 60, 1e-6);

  // Paused time is left out of the next delta.
  eng::runtime().dispatch("pause");
  EXPECT_TRUE(a->paused);
  int paused = a->updates;
  // Thirty frames are half a second. Were they counted, the next delta would be near 0.5 instead
  // of 0.0167.
  engine.advanceFrames(30);
  EXPECT_EQ(a->updates, paused);
  eng::runtime().dispatch("resume");
  engine.advanceFrames(1);
  EXPECT_NEAR(a->deltas.back(), 1.0 / 60, 1e-6);
}

TEST_F(SceneBase, PauseHoldsTweensAndTrackedTimersUntilResume) {
  scenes.gotoScene("a");
  engine.advanceMs(120);
  auto box = eng::newRect(scene("a")->mainView, 0, 0, 10, 10);
  eng::TweenOptions move;
  move.time = 100;
  move.set(eng::TweenProp::x, 100);
  eng::transition().to(box, move);
  int fired = 0;
  trackedTimers().createTimer(100, [&] { ++fired; });
  // Two frames are about 33 ms of the 100, so both the tween and the timer are caught halfway. The
  // 500 ms of pause would finish either one if it were not held.
  engine.advanceFrames(2);
  eng::runtime().dispatch("pause");
  float xAtPause = box->x;
  engine.advanceMs(500);
  EXPECT_EQ(box->x, xAtPause);
  EXPECT_EQ(fired, 0);
  eng::runtime().dispatch("resume");
  // More than the roughly 67 ms left over, so both complete, and the timer must have fired exactly
  // once.
  engine.advanceMs(200);
  EXPECT_EQ(box->x, 100);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(logged("pause"));
  EXPECT_TRUE(logged("resume"));
}

TEST_F(SceneBase, ADestroyedSceneNoLongerHearsPause) {
  scenes.gotoScene("a");
  engine.advanceMs(120);
  scenes.gotoScene("b");
  engine.advanceMs(120);
  scenes.removeScene("a");
  EXPECT_EQ(scene("a"), nullptr) << "nothing keeps a removed scene alive";
  EXPECT_NO_THROW(eng::runtime().dispatch("pause"));
  EXPECT_TRUE(scene("b")->paused);
}

TEST_F(SceneBase, RemovingASceneWhileItBuildsCancelsTheBuildAndItsOverlay) {
  scenes.gotoScene("a");
  // No time passes between the two calls, so the build of "a" is still pending when it is removed.
  // The 200 ms that follow let "b" finish, which is why no overlay may remain.
  scenes.gotoScene("b");
  scenes.removeScene("a");
  engine.advanceMs(200);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a onCreate"), 0);
  EXPECT_EQ(overlaysOnStage(), 0);
}

TEST_F(SceneBase, BodiesAreOnWhileTheirSceneShowsAndOffWhileItIsHidden) {
  auto& physics = eng::physics();
  // Without a running simulation the crate would stay put in either state and the comparisons
  // below would prove nothing.
  physics.start();
  scenes.gotoScene("a");
  engine.advanceMs(120);
  auto a = scene("a");
  auto crate = eng::newRect(a->mainView, 100, 100, 20, 20);
  eng::Body body = physics.addBody(*crate, eng::BodyType::Dynamic);
  // Listing a body ties it to the scene: hiding switches it off and showing switches it on again.
  a->addBodyToScene(body);
  a->addBodyToScene(eng::Body{});  // an empty handle is skipped, not a crash

  scenes.gotoScene("b");
  EXPECT_FALSE(body.isEnabled());
  float y = crate->y;
  engine.advanceFrames(30);
  EXPECT_EQ(crate->y, y) << "a switched-off body does not fall";

  scenes.gotoScene("a");
  EXPECT_TRUE(body.isEnabled());
  engine.advanceFrames(30);
  EXPECT_GT(crate->y, y);

  a->removeBodyFromScene(body);
  a->removeBodyFromScene(body);  // not listed: nothing changes
  // Hiding would have switched a listed body off, so this shows that the removal took effect.
  scenes.gotoScene("b");
  EXPECT_TRUE(body.isEnabled()) << "an unlisted body is left alone";
}

TEST_F(SceneBase, WallsBlockAndRestoreToTheirEarlierState) {
  auto& physics = eng::physics();
  auto& shared = sharedData();
  // The walls belong to shared data and have no parent scene, so a change made through one scene
  // is still in force in the next.
  shared.leftWall = eng::newRect(nullptr, 0, 0, 20, 400);
  shared.rightWall = eng::newRect(nullptr, 400, 0, 20, 400);
  physics.addBody(*shared.leftWall, eng::BodyType::Static);
  physics.addBody(*shared.rightWall, eng::BodyType::Static);
  scenes.gotoScene("a");
  engine.advanceMs(120);
  auto a = scene("a");

  EXPECT_TRUE(a->isWallEnabled("left")) << "the record starts as the walls are: solid";
  EXPECT_TRUE(a->isWallEnabled("right"));
  a->enableWall("left");
  a->disableWall("right");
  // A disabled wall keeps its body but turns it into a sensor, which lets things pass; an enabled
  // one is solid.
  EXPECT_FALSE(physics.body(*shared.leftWall).isSensor());
  EXPECT_TRUE(physics.body(*shared.rightWall).isSensor());

  // Blocking remembers the present state, here left solid and right open, and closes both.
  // Restoring brings back that pair rather than opening everything.
  a->blockWalls();
  EXPECT_TRUE(a->isWallEnabled("left"));
  EXPECT_TRUE(a->isWallEnabled("right"));
  EXPECT_FALSE(physics.body(*shared.rightWall).isSensor());
  a->restoreWalls();
  EXPECT_TRUE(a->isWallEnabled("left"));
  EXPECT_FALSE(a->isWallEnabled("right"));
  EXPECT_TRUE(physics.body(*shared.rightWall).isSensor());

  // The clock has not moved since the wall calls, and the log line is still absent although the
  // sensor flags have already changed. It arrives within the next 1.6 seconds.
  EXPECT_FALSE(logged("Disable wall: right"));
  engine.advanceMs(1600);
  EXPECT_TRUE(logged("Disable wall: right"));
  EXPECT_TRUE(logged("Enable wall: left"));

  // A scene that never blocked lets both walls through on restore.
  scenes.gotoScene("b");
  engine.advanceMs(120);
  scene("b")->restoreWalls();
  // Read through "a" although "b" did the restoring: the record of the walls is common to the
  // scenes.
  EXPECT_FALSE(a->isWallEnabled("left"));
  EXPECT_FALSE(a->isWallEnabled("right"));
}

TEST_F(SceneBase, FreshWallsStaySolidThroughABlockAndRestore) {
  auto& physics = eng::physics();
  physics.start();
  auto& shared = sharedData();
  shared.leftWall = eng::newRect(nullptr, 0, 0, 20, 400);
  shared.rightWall = eng::newRect(nullptr, 400, 0, 20, 400);
  physics.addBody(*shared.leftWall, eng::BodyType::Static);
  physics.addBody(*shared.rightWall, eng::BodyType::Static);
  scenes.gotoScene("a");
  engine.advanceMs(120);
  auto a = scene("a");
  // Blocking must record the walls' real state even if no enableWall or disableWall call came
  // before; a record starting out as open would turn both into sensors on restore.
  a->blockWalls();  // an animal is called in before any scene switched a wall
  a->restoreWalls();
  EXPECT_TRUE(a->isWallEnabled("left"));
  EXPECT_TRUE(a->isWallEnabled("right"));
  EXPECT_FALSE(physics.body(*shared.leftWall).isSensor());
  EXPECT_FALSE(physics.body(*shared.rightWall).isSensor());
}

TEST_F(SceneBase, AFinishedLevelsExitOpensAfterTheFirstWillShowHasPlacedTheWalls) {
  scenes.gotoScene("sources/scenes/scene2");
  engine.advanceMs(120);
  // This is the single task of the story level that both scenes belong to, so the level is
  // finished before its exit scene has been built.
  scene("sources/scenes/scene2")->finishTask("free_bird");
  journal.clear();
  scenes.gotoScene("sources/scenes/scene3");  // built now, behind its loading picture
  engine.advanceMs(120);
  // Gives the entry's index, or the journal's size when it is missing.
  auto at = [&](const std::string& what) { return std::find(journal.begin(), journal.end(), what) - journal.begin(); };
  const auto willShow = at("sources/scenes/scene3 willShow:"), openExit = at("sources/scenes/scene3 openExit");
  // Both presence checks are needed: a missing openExit would get the size as its index and pass
  // the order check below.
  ASSERT_LT(willShow, static_cast<long>(journal.size()));
  ASSERT_LT(openExit, static_cast<long>(journal.size()));
  EXPECT_LT(willShow, openExit) << "a willShow that closes the walls must not undo the open exit";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "sources/scenes/scene3 openExit"), 1);
}

TEST_F(SceneBase, FinishingTheLastTaskOpensTheExitOnlyInTheExitScene) {
  // Story level 2 runs scene2 then scene3 and has the one task "free_bird".
  scenes.gotoScene("sources/scenes/scene2");
  engine.advanceMs(120);
  auto s2 = scene("sources/scenes/scene2");
  ASSERT_NE(s2->boundLevel, nullptr);
  journal.clear();
  s2->finishTask("free_bird");
  EXPECT_TRUE(journal.empty()) << "scene2 is not the exit scene";

  scenes.gotoScene("sources/scenes/scene3");
  engine.advanceMs(120);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "sources/scenes/scene3 openExit"), journal.end())
      << "the exit scene of a finished level opens its exit when shown";

  // A scene of no story level: finishing a task changes nothing.
  scenes.gotoScene("a");
  engine.advanceMs(120);
  EXPECT_EQ(scene("a")->boundLevel, nullptr);
  journal.clear();
  scene("a")->finishTask("free_bird");
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneBase, EverySceneGetsTheNextId) {
  scenes.gotoScene("a");
  scenes.gotoScene("b");
  // Ids are given when a scene is made, so no build time is needed. If "a" has 5, "b" has 6 and
  // the rebuilt "a" has 7.
  EXPECT_EQ(scene("b")->sceneID, scene("a")->sceneID + 1);
  scenes.removeScene("a");
  scenes.gotoScene("a");
  EXPECT_EQ(scene("a")->sceneID, scene("b")->sceneID + 1) << "a rebuilt scene is a new scene";
}

TEST_F(SceneBase, FlagsOfALevelAreSharedByItsScenesAndGoWithANewGame) {
  scenes.gotoScene("sources/scenes/scene2");
  engine.advanceMs(120);
  scene("sources/scenes/scene2")->setLevelFlag("isForestDark", true);
  scenes.gotoScene("sources/scenes/scene3");
  engine.advanceMs(120);
  EXPECT_TRUE(scene("sources/scenes/scene3")->levelFlag("isForestDark")) << "the same story level";
  // A flag that was never set reads as false.
  EXPECT_FALSE(scene("sources/scenes/scene3")->levelFlag("gnomeCaught"));
  scenes.gotoScene("a");
  engine.advanceMs(120);
  scene("a")->setLevelFlag("isForestDark", true);  // outside the story: kept nowhere
  EXPECT_FALSE(scene("a")->levelFlag("isForestDark"));
  gameState().newGame();
  // The scene object is still loaded, so the flag is gone because the game state was cleared, not
  // because the scene was rebuilt.
  EXPECT_FALSE(scene("sources/scenes/scene3")->levelFlag("isForestDark"));
}
