/*
 * Tests the module registry, the shared data beside it and the application's pause and resume
 * rules. Modules are loaded under a key from a path and fetched by key, with or without a type; a
 * key that is absent or holds another type throws. Problems while loading do not throw: a key used
 * twice shows an alert, and a path that is not built is noted as missing. The last test puts such
 * a failure inside a timer, to show how the error swallower contains it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "anim/Timers.h"
#include "device/Device.h"
#include "render/Text.h"
#include "sources/AppDelegate/Class.h"
#include "core/Log.h"
#include "sources/Debug/Parse.h"
#include "sources/Vec2D/Class.h"
#include "sources/config/Scenes.h"
#include "sources/const/Const.h"
#include "sources/sharedData.h"

using namespace tiptoe;

namespace {

// The engine is declared first so that it exists when the application object is fetched.
class Registry : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineConfig::forTests()};
  AppDelegate& app = appDelegate();
};

}  // namespace

TEST_F(Registry, MissingKeyIsAFatalAssertionWithItsMessage) {
  try {
    app.getModule("NoSuchModule");
    FAIL() << "no assertion";
  } catch (const ModuleNotFound& e) {
    EXPECT_STREQ(e.what(), "ERROR - AppDelegate: Module \"NoSuchModule\" not found!");
    EXPECT_EQ(e.key(), "NoSuchModule");
  }
}

TEST_F(Registry, SecondRegistrationWarnsAndTheLaterModuleWins) {
  app.loadModule("Constants", "sources/const/Const");
  EXPECT_FALSE(eng::device().alertShowing());
  EXPECT_NO_THROW(app.getModule<Const>("Constants"));
  app.loadModule("Constants", "sources/config/Scenes");
  ASSERT_TRUE(eng::device().alertShowing());
  EXPECT_EQ(eng::device().alertCount(), 1);
  std::vector<std::string> texts;
  // Collects the texts at any depth of the alert's groups. It is a std::function because the
  // lambda has to call itself by name.
  std::function<void(const eng::DisplayPtr&)> walk = [&](const eng::DisplayPtr& o) {
    if (auto t = std::dynamic_pointer_cast<eng::Text>(o)) texts.push_back(t->text());
    if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
      for (auto& c : g->children()) walk(c);
  };
  walk(eng::device().alertView());
  for (const char* want : {"AppDelegate WARNING", "Module \"Constants\" overloaded!", "OK"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  // Loading went on without waiting for the alert.
  EXPECT_NO_THROW(app.getModule<SceneConfig>("Constants"));
  // The key now holds the scene settings, so asking for the former type must fail and not return a
  // wrongly typed object.
  EXPECT_THROW(app.getModule<Const>("Constants"), ModuleTypeMismatch);
}

TEST_F(Registry, AModulePathLoadsOnceUnderEveryKey) {
  app.loadModule("Vec2D", "sources/Vec2D/Class");
  app.loadModule("AlsoVec2D", "sources/Vec2D/Class");
  // The addresses are compared: two keys for one path must share a single object, not two equal
  // ones.
  EXPECT_EQ(&app.getModule<ClassRef<Vec2D>>("Vec2D"), &app.getModule<ClassRef<Vec2D>>("AlsoVec2D"));
}

TEST_F(Registry, AModuleNotBuiltYetIsLeftOutNotStoredEmpty) {
  app.loadModule("Ghost", "sources/ui/NotBuiltYet");
  EXPECT_FALSE(app.hasModule("Ghost"));
  // A path that cannot be loaded is remembered by its key, so the gap can be reported although
  // loading raised no error.
  EXPECT_EQ(app.missingKeys(), std::vector<std::string>{"Ghost"});
  EXPECT_THROW(app.getModule("Ghost"), ModuleNotFound);
}

TEST_F(Registry, SetsKeepTheirFixedOrder) {
  const auto& set = registrySet("DEFAULT");
  // Stops the test if the size differs, because fixed positions are read below.
  ASSERT_EQ(set.size(), 35u);
  EXPECT_EQ(set.front().key, "SharedData");
  EXPECT_EQ(set[5].key, "customTimer");
  EXPECT_EQ(set[5].path, "sources/base/timer");
  EXPECT_EQ(set[25].key, "UpdateController");
  EXPECT_EQ(set[28].key, "Parrot");
  EXPECT_EQ(set.back().key, "TranslationLoader");
  EXPECT_EQ(registrySet("PROD").size(), 1u);
  EXPECT_EQ(registrySet("DEV")[1].key, "FpsCounter");
  EXPECT_EQ(registrySet("LATE")[0].key, "CustomScene");
  // Keys the parrot looks up while it loads come before it.
  auto pos = [&](const char* key) {
    for (size_t i = 0; i < set.size(); ++i)
      if (set[i].key == key) return i;
    return set.size();
  };
  for (const char* k : {"SharedData", "Vec2D", "UpdateController"}) EXPECT_LT(pos(k), pos("Parrot")) << k;
}

TEST_F(Registry, ObjectIdsStartAtZeroAndOnlyGrow) {
  auto& shared = sharedData();
  EXPECT_EQ(shared.getObjectID(), 0);
  EXPECT_EQ(shared.getObjectID(), 1);
  EXPECT_EQ(shared.getObjectID(), 2);
  // The field holds the id given last, not the next one to give.
  EXPECT_EQ(shared.newObjectID, 2);
}

TEST_F(Registry, NewRateContextReplacesTheOldOneWithOneLogLine) {
  std::vector<std::string> lines;
  int sink = eng::addLogSink([&](const std::string& l) { lines.push_back(l); });
  auto& shared = sharedData();
  auto deleted = [&] { return std::count(lines.begin(), lines.end(), "Old context deleted"); };
  shared.createNewRateContext();
  // The first context has nothing to replace, so no line is written; the second call below writes
  // the single one.
  EXPECT_EQ(deleted(), 0);
  auto first = shared.rateContext;
  ASSERT_TRUE(first);
  shared.createNewRateContext();
  EXPECT_EQ(deleted(), 1);
  EXPECT_NE(shared.rateContext, first);
  // The sink refers to local variables, so it must be removed before they go out of scope.
  eng::removeLogSink(sink);
}

TEST_F(Registry, LoadingTheApplicationObjectSetsVersionAndProdEnvironment) {
  EXPECT_EQ(sharedData().version, "0.11.0.3");
  EXPECT_EQ(app.environment(), "PROD");
}

TEST_F(Registry, PauseIsNeededOutsideTheMenusSettingsAndRestart) {
  struct Case {
    const char* scene;
    bool pause;
  } cases[] = {
      {"sources/scenes/menu", false},        {"sources/scenes/menu2", false},
      {"sources/scenes/gotcha_scene", false}, {"sources/scenes/settings", false},
      {"sources/scenes/Splash", true},        {"sources/scenes/scene4", true},
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(AppDelegate::isPauseNeeded(c.scene), c.pause) << c.scene;
}

TEST_F(Registry, ResumeAsksForFullScreenOnlyInPlayWithNoPanelOpen) {
  struct Case {
    const char* scene;
    int panels;
    bool immersive;
  } cases[] = {
      {"sources/scenes/scene4", 0, true}, {"sources/scenes/Splash", 0, true},
      {"sources/scenes/scene4", 1, false}, {"sources/scenes/menu", 0, false},
      {"sources/scenes/gotcha_scene", 0, false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, since a true left by the one before would hide that nothing was asked
    // for.
    eng::device().setImmersive(false);
    eng::Event e;
    e.name = "system";
    e.phase = "applicationResume";
    app.onAppResume(e, c.scene, c.panels);
    EXPECT_EQ(eng::device().immersive(), c.immersive) << c.scene << " panels " << c.panels;
  }
}

TEST_F(Registry, ErrorSwallowerEndsOnlyTheFailingHandler) {
  int after = 0;
  // Sets two timers, one that throws at 10 ms and one that counts at 20, so the counter tells
  // whether timers still run after the failure.
  auto failing = [&] {
    eng::performWithDelay(10, [&](eng::TimerEvent&) { app.getModule("Missing"); });
    eng::performWithDelay(20, [&](eng::TimerEvent&) { ++after; });
  };
  failing();
  EXPECT_THROW(engine.advanceMs(50), ModuleNotFound);  // no swallower yet: it ends the run
  ParseDebug{}.init();
  std::vector<std::string> lines;
  int sink = eng::addLogSink([&](const std::string& l) { lines.push_back(l); });
  failing();
  EXPECT_NO_THROW(engine.advanceMs(50));
  eng::removeLogSink(sink);
  // At least one and not exactly one: the exception left the first advance early, so that round's
  // counting timer may still be pending and fire here as well.
  EXPECT_GE(after, 1);
  // Swallowed, but not in silence: one line with where and what.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Error swallowed in timer: ERROR - AppDelegate: Module \"Missing\" not found!"), 1);
}
