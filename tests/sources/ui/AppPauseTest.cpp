// The application's pause wiring, driven through the real start-up on the fixed-step clock:
// the pause button, the quit road of the pause panel's back button and the return from the
// background.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "device/Device.h"
#include "input/Input.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/AppDelegate/Class.h"
#include "sources/Game.h"
#include "sources/base/Translator/Class.h"
#include "sources/base/customTimer.h"
#include "physics/Physics.h"
#include "sources/scenes/custom_scene.h"
#include "sources/scenes/menu2.h"
#include "sources/ui/menu/LevelWidget/LevelWidget.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/sharedData.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/PausePanel/Panel.h"
#include "sources/ui/PausePanel/RestartParams.h"
#include "sources/ui/SpriteButton/Button.h"

using namespace tiptoe;

namespace {

// Not one of the scenes in which a return from the background leaves the pause panel closed, so
// the application treats it as a playing scene.
constexpr const char* kLevel = "tests/level";

// A bare playable scene: nothing of the scene base, so only the application acts.
struct BareScene : eng::Scene {
  std::function<void(eng::SceneEvent&)> onShow;
  void show(eng::SceneEvent& e) override {
    // The hook runs in the "will" phase, before the switch is complete. It is optional, and
    // calling an empty std::function would throw.
    if (e.phase == "will" && onShow) onShow(e);
  }
};

// One launched game with its own documents folder, showing the bare level with the pause
// button visible (as a level shows it).
struct LaunchedGame {
  std::filesystem::path docs;
  std::unique_ptr<Game> game;
  std::vector<std::string> events;  // "pause" and "resume" as they go out

  explicit LaunchedGame(const std::string& name) {
    // The process id keeps parallel runs apart, and the name keeps apart the several launches one
    // test makes.
    docs = std::filesystem::temp_directory_path() /
           ("tiptoe-ui-app-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = docs.string();
    game = std::make_unique<Game>(c);
    // Start-up is delayed, so the clock must pass that delay before the panels and the pause
    // button exist; 50 ms are added as a margin.
    ms(Game::kLaunchDelayMs + 50);
    EXPECT_TRUE(game->launched());
    // Added after the launch, so the list starts empty for the test. The listener holds this
    // object's address, so the object has to stay where it was built.
    for (const char* n : {"pause", "resume"})
      eng::runtime().add(n, [this](eng::Event& e) {
        events.push_back(e.name);
        return false;
      });
    eng::composer().registerScene(kLevel, [] { return std::make_shared<BareScene>(); });
  }
  ~LaunchedGame() {
    // The game has to close before the folder under it is deleted.
    game.reset();
    std::filesystem::remove_all(docs);
  }

  void ms(double t) { game->engine().advanceMs(t); }
  // Enters a scene the game registered (the menus, the settings, the restart scene) or the
  // bare level.
  void enter(const std::string& scene) {
    // Records the failure with the scene's name and carries on; it does not end the test.
    if (!eng::composer().hasFactory(scene)) ADD_FAILURE() << "the game registers no scene " << scene;
    eng::composer().gotoScene(scene, {.time = 0});
    ms(100);
  }
  void enterLevel() {
    enter(kLevel);
    pauseButton().isVisible = true;
  }
  // Steps after the press and again after the release, so the tap has been handled when this
  // returns.
  void tapOn(eng::DisplayObject& o) {
    eng::Vec2 p = o.localToContent({0, 0});
    eng::input().injectTouch("began", 0, p.x, p.y);
    game->step();
    eng::input().injectTouch("ended", 0, p.x, p.y);
    game->step();
  }

  // Needs a completed launch: set-up creates the panel, and the cast is dereferenced without a
  // check.
  PausePanel& pausePanel() { return *dynamic_cast<PausePanel*>(appDelegate().pausePanel.get()); }
  SpriteButton& pauseButton() { return *dynamic_cast<SpriteButton*>(sharedData().backButton.get()); }
  // The count is asked first because an empty stack has no top; null stands for no open panel.
  PanelController* topPanel() { return openPanelCount() ? panelStack().top().get() : nullptr; }
  std::shared_ptr<AlertBox> openAlert() {
    const auto& m = eng::display();
    auto a = AlertBox::create(nullptr, m.centerX(), m.centerY(), "Sure?");
    a->show({});
    // Lets the box finish appearing, so a later tap meets its buttons in their final state.
    ms(700);
    return a;
  }
};

}  // namespace

TEST(AppPause, TheKitIsInTheRegistry) {
  LaunchedGame run("registry");
  AppDelegate& app = appDelegate();
  for (const char* key : {"SpriteButton", "AlertBox", "PausePanel", "PanelController"}) {
    EXPECT_TRUE(app.hasModule(key)) << key;
    EXPECT_EQ(std::count(app.missingKeys().begin(), app.missingKeys().end(), key), 0) << key;
  }
  EXPECT_NO_THROW(app.getModule<ClassRef<PausePanel>>("PausePanel"));
  // The set-up made the pause button and the one pause panel outside any scene.
  ASSERT_TRUE(dynamic_cast<SpriteButton*>(sharedData().backButton.get()));
  ASSERT_TRUE(dynamic_cast<PausePanel*>(app.pausePanel.get()));
  // Made at launch but hidden, until a playing scene shows it.
  EXPECT_FALSE(sharedData().backButton->isVisible);
  EXPECT_EQ(openPanelCount(), 0);
}

TEST(AppPause, TheBuildLabelAndThePauseButtonComeToTheFrontEveryFrame) {
  LaunchedGame run("front");
  run.enterLevel();
  auto& root = *eng::stage().root();
  run.tapOn(run.pauseButton());  // the panel comes to the front as it shows
  // Opened after the pause panel, so both panels have had their turn at the front before the order
  // is checked.
  const auto alert = run.openAlert();
  run.game->step();
  // With 8 children the pause button must be at index 7, the build label at 6, and both panels
  // somewhere below.
  const int top = root.numChildren() - 1;
  EXPECT_EQ(root.indexOf(sharedData().backButton.get()), top);
  EXPECT_EQ(root.indexOf(appDelegate().buildLabel.get()), top - 1);
  EXPECT_LT(root.indexOf(alert.get()), top - 1);
  EXPECT_LT(root.indexOf(appDelegate().pausePanel.get()), top - 1);
}

TEST(AppPause, ThePauseButtonOpensThePausePanelOnlyWithNoPanelOpen) {
  // What is already open when the button is tapped.
  enum class Open { none, alert, pausePanelOnResume };
  struct Case {
    const char* name;
    Open open;
  } cases[] = {{"none", Open::none}, {"alert", Open::alert}, {"resume", Open::pausePanelOnResume}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchedGame run(std::string("button-") + c.name);
    run.enterLevel();
    std::shared_ptr<AlertBox> alert;
    if (c.open == Open::alert) alert = run.openAlert();
    if (c.open == Open::pausePanelOnResume) {
      // Opens the pause panel without hiding the button, which makes it possible to tap the button
      // while its own panel is open.
      eng::input().systemEvent("applicationResume");
      run.ms(700);
      ASSERT_TRUE(run.pauseButton().isVisible) << "resume leaves the pause button as it was";
    }
    PanelController* before = run.topPanel();
    // A copy to compare with: in the resume case it already holds the "pause" sent by the return,
    // and the tap must not add a second one.
    auto eventsBefore = run.events;

    run.tapOn(run.pauseButton());

    if (c.open == Open::none) {
      EXPECT_EQ(openPanelCount(), 1);
      EXPECT_EQ(run.topPanel(), static_cast<PanelController*>(&run.pausePanel()));
      EXPECT_FALSE(run.pauseButton().isVisible);
      // Opening sends the event once, right on the tap and before the panel has finished
      // appearing.
      EXPECT_EQ(run.events, std::vector<std::string>{"pause"});
      run.ms(700);
      EXPECT_TRUE(run.pausePanel().onScreen);
    } else {
      EXPECT_EQ(openPanelCount(), 1) << "nothing more was opened";
      EXPECT_EQ(run.topPanel(), before);
      EXPECT_TRUE(run.pauseButton().isVisible);
      EXPECT_EQ(run.events, eventsBefore);
    }
  }
}

TEST(AppPause, ContinueHidesThePanelShowsThePauseButtonAndResumes) {
  LaunchedGame run("continue");
  run.enterLevel();
  run.tapOn(run.pauseButton());
  run.ms(800);
  run.tapOn(*run.pausePanel().continueButton);
  // The stack, the button and onScreen change on the tap itself, while "resume" is looked for only
  // after the fade-out has had its 450 ms.
  EXPECT_EQ(openPanelCount(), 0);
  EXPECT_TRUE(run.pauseButton().isVisible);
  EXPECT_FALSE(run.pausePanel().onScreen);
  run.ms(450);
  EXPECT_EQ(run.events, (std::vector<std::string>{"pause", "resume"}));
}

TEST(AppPause, ContinueAfterAReturnShowsThePauseButtonOnlyWhereTheSceneShowsIt) {
  struct Case {
    const char* scene;
    bool button;
  } cases[] = {{"sources/scenes/Splash", false}, {"sources/scenes/Intro", false}, {kLevel, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Scene names contain slashes and cannot serve as a folder name, so the flag and the name's
    // length are used: Splash gives 0 and 21, Intro 0 and 20, the bare level 1 and 11.
    LaunchedGame run(std::string("continue-return-") + std::to_string(c.button) + std::to_string(std::string(c.scene).size()));
    run.enter(c.scene);
    // Hidden by hand in the level too, so a visible button at the end can only come from the
    // continue tap.
    run.pauseButton().isVisible = false;
    eng::input().systemEvent("applicationResume");
    run.ms(800);
    ASSERT_EQ(openPanelCount(), 1) << "the pause panel opened on the return";
    run.tapOn(*run.pausePanel().continueButton);
    EXPECT_EQ(openPanelCount(), 0);
    EXPECT_EQ(run.pauseButton().isVisible, c.button);
  }
}

TEST(AppPause, QuitRoadLeavesForTheLevelMenuInOrder) {
  struct Case {
    // The combination without a hero makes sure that quitting copes with an empty
    // sharedData().gnome.
    const char* name;
    bool hero;
    bool yes;
  } cases[] = {{"hero-yes", true, true}, {"no-hero-yes", false, true}, {"hero-no", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchedGame run(std::string("quit-") + c.name);
    // The level menu stands in as a probe that notes what had happened when it was entered.
    struct Seen {
      // Sampled at the moment the level menu is entered. Afterwards everything has been cleaned
      // up, and the order of the steps could no longer be told from the result.
      bool entered = false, heroGone = false, tweenRunning = false, timerTracked = false, panelOnScreen = false;
      std::string position;
    } seen;
    eng::Tween levelTween;
    eng::Timer levelTimer;
    // Registered after the launch under the level menu's own name, so the quit road enters this
    // probe instead of the real menu.
    eng::composer().registerScene(kLevelMenuScene, [&] {
      auto s = std::make_shared<BareScene>();
      s->onShow = [&](eng::SceneEvent& e) {
        seen.entered = true;
        seen.heroGone = !sharedData().gnome;
        seen.tweenRunning = !levelTween.finished();
        seen.timerTracked = trackedTimers().tracks(levelTimer);
        seen.panelOnScreen = dynamic_cast<PausePanel*>(appDelegate().pausePanel.get())->onScreen;
        seen.position = e.get<std::string>("position");
      };
      return s;
    });
    run.enterLevel();
    auto level = eng::composer().currentScene();
    std::shared_ptr<Gnome> hero;
    if (c.hero) {
      hero = Gnome::create();
      // The hero hangs in the level's view and is also held in shared data; quitting must clear
      // both, which removed() and the empty pointer check later.
      level->view->insert(hero);
      hero->x = 100;
      hero->y = 200;
      sharedData().gnome = hero;
    }
    auto mover = eng::newRect(level->view.get(), 0, 0, 10, 10);
    eng::TweenOptions o;
    // Twenty seconds here and ten for the timer below: the way to the alert takes under two, so
    // neither can end by itself and a finished tween means a cancelled one.
    o.time = 20000;
    o.set(eng::TweenProp::x, 400);
    levelTween = eng::transition().to(mover, o);
    int fired = 0;
    levelTimer = trackedTimers().createTimer(10000, [&] { ++fired; });

    run.tapOn(run.pauseButton());
    run.ms(800);
    ASSERT_TRUE(run.pausePanel().backButton->touchEnabled);
    run.tapOn(*run.pausePanel().backButton);
    auto* alert = dynamic_cast<AlertBox*>(run.topPanel());
    ASSERT_TRUE(alert) << "the back button asks first";
    // The alert lies on top of the pause panel, which stays open beneath it and is the top panel
    // again after a "no".
    EXPECT_EQ(openPanelCount(), 2);
    EXPECT_EQ(alert->question->text(), translator().getTranslation("quit_alert"));
    run.ms(700);
    run.tapOn(c.yes ? *alert->acceptButton : *alert->cancelButton);

    if (!c.yes) {
      // After a "no", nothing of the level may have been touched: hero, tween and timer are as
      // before, and no "resume" goes out because the game is still paused.
      EXPECT_FALSE(seen.entered);
      EXPECT_EQ(eng::composer().currentName(), kLevel);
      EXPECT_EQ(sharedData().gnome, hero);
      EXPECT_FALSE(levelTween.finished());
      EXPECT_TRUE(trackedTimers().tracks(levelTimer));
      EXPECT_EQ(openPanelCount(), 1);
      EXPECT_EQ(run.topPanel(), static_cast<PanelController*>(&run.pausePanel()));
      run.ms(500);
      EXPECT_TRUE(run.pausePanel().onScreen);
      EXPECT_FLOAT_EQ(run.pausePanel().alpha, 1);
      EXPECT_EQ(run.events, std::vector<std::string>{"pause"});
      continue;
    }
    // (a) the hero was gone before (b) the level menu was entered from the left; (c) the tweens
    // were cancelled, (e) the tracked timers flushed and (f) the panel hidden only after that.
    ASSERT_TRUE(seen.entered);
    EXPECT_TRUE(seen.heroGone);
    EXPECT_EQ(seen.position, "left");
    // Cancelling the tweens before the switch would also make the final state look right, so this
    // flag is what fixes the order.
    EXPECT_TRUE(seen.tweenRunning);
    EXPECT_TRUE(seen.timerTracked);
    EXPECT_TRUE(seen.panelOnScreen);
    EXPECT_EQ(eng::composer().currentName(), kLevelMenuScene);
    if (hero) {
      EXPECT_TRUE(hero->removed());
    }
    EXPECT_FALSE(sharedData().gnome);
    EXPECT_TRUE(levelTween.finished());
    EXPECT_FALSE(trackedTimers().tracks(levelTimer));
    EXPECT_FALSE(run.pausePanel().onScreen);
    EXPECT_EQ(openPanelCount(), 0) << "the alert and the pause panel are both gone from the stack";
    // The panel's fade-out survived the cancel: resume goes out when it ends.
    run.ms(450);
    EXPECT_EQ(run.events, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FLOAT_EQ(run.pausePanel().bg->alpha, 0);
    // Carries the clock past the timer's ten seconds, so a timer that had only been dropped from
    // the list but still ran would show up here.
    run.ms(12000);
    EXPECT_EQ(fired, 0) << "no tracked timer of the level fires after quitting";
  }
}

// A playing scene on the scene base pauses tweens, physics and tracked timers with the panel; the
// real level menu it quits to must come up live, with physics running again after the fade-out.
TEST(AppPause, QuitFromAPlayingSceneLeavesTheLevelMenuLive) {
  // Unlike BareScene this one is built on CustomScene, so it answers "pause" by stopping physics.
  // The empty hook leaves it without content.
  struct TinyLevel : CustomScene {
    void onCreate(eng::SceneEvent&) override {}
  };
  LaunchedGame run("quit-live");
  eng::composer().registerScene("tests/custom_level", [] { return customScene().create<TinyLevel>(); });
  run.enter("tests/custom_level");
  run.ms(200);  // built behind the loading overlay
  run.pauseButton().isVisible = true;
  run.tapOn(run.pauseButton());
  EXPECT_FALSE(eng::physics().running()) << "the scene paused with the panel";
  run.ms(800);
  run.tapOn(*run.pausePanel().backButton);
  auto* alert = dynamic_cast<AlertBox*>(run.topPanel());
  ASSERT_TRUE(alert);
  run.ms(700);
  run.tapOn(*alert->acceptButton);
  // Time for the panel's fade-out, at whose end "resume" goes out and physics starts again.
  run.ms(500);
  EXPECT_EQ(run.events, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_TRUE(eng::physics().running());
  EXPECT_EQ(eng::composer().currentName(), kLevelMenuScene);
  auto names = eng::composer().loadedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "tests/custom_level"), 0) << "the level was dropped";
  EXPECT_FALSE(run.pauseButton().isVisible);
  // Lets the menu's tiles finish hopping in. They become touchable at the end of that, so a tween
  // cancelled on the way out of the level would leave them dead.
  run.ms(1500);
  auto* levelMenu = dynamic_cast<scenes::menu2*>(eng::composer().currentScene().get());
  ASSERT_TRUE(levelMenu);
  ASSERT_FALSE(levelMenu->tiles.empty());
  EXPECT_TRUE(levelMenu->tiles.front()->touchEnabled) << "the tiles' hop-in was not cancelled";
}

TEST(AppPause, ResumeOpensThePausePanelOnlyOutsideTheNoPauseScenes) {
  struct Case {
    const char* scene;
    const char* phase;
    bool alertOpen;
    bool opens;
  } cases[] = {
      {kLevel, "applicationResume", false, true},
      {"sources/scenes/Splash", "applicationResume", false, true},
      {"sources/scenes/menu", "applicationResume", false, false},
      {"sources/scenes/menu2", "applicationResume", false, false},
      {"sources/scenes/settings", "applicationResume", false, false},
      {"sources/scenes/gotcha_scene", "applicationResume", false, false},
      {kLevel, "applicationResume", true, false},
      {kLevel, "applicationSuspend", false, false},
      {kLevel, "applicationStart", false, false},
  };
  // Numbers the documents folders, as the scene names contain slashes.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.phase + (c.alertOpen ? " with an alert" : ""));
    LaunchedGame run("resume-" + std::to_string(n++));
    // The launch has already led to the splash, so it is tested as it stands; the assertion below
    // confirms that it is still showing.
    if (std::string(c.scene) != "sources/scenes/Splash") run.enter(c.scene);
    ASSERT_EQ(eng::composer().currentName(), c.scene);
    std::shared_ptr<AlertBox> alert;
    if (c.alertOpen) alert = run.openAlert();
    // Null unless the alert is open, so the comparison below also covers the cases in which
    // nothing may open.
    PanelController* before = run.topPanel();
    bool buttonShown = run.pauseButton().isVisible;
    // Switched off first, so that a true value afterwards must come from the event. It is expected
    // exactly where the panel opens.
    eng::device().setImmersive(false);

    eng::input().systemEvent(c.phase);

    EXPECT_EQ(run.pauseButton().isVisible, buttonShown) << "resume leaves the pause button alone";
    EXPECT_EQ(eng::device().immersive(), c.opens);
    if (c.opens) {
      EXPECT_EQ(openPanelCount(), 1);
      EXPECT_EQ(run.topPanel(), static_cast<PanelController*>(&run.pausePanel()));
      // The return itself pauses the game, without a tap on the button.
      EXPECT_EQ(run.events, std::vector<std::string>{"pause"});
      run.ms(700);
      EXPECT_TRUE(run.pausePanel().onScreen);
    } else {
      // With the alert open it stays the one panel: the return adds nothing on top and sends no
      // event.
      EXPECT_EQ(openPanelCount(), c.alertOpen ? 1 : 0);
      EXPECT_EQ(run.topPanel(), before);
      EXPECT_TRUE(run.events.empty());
      EXPECT_FALSE(run.pausePanel().onScreen);
    }
  }
}
