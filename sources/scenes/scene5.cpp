/*
 * Runs a room built around two conversations and a closed right-hand exit. Creation resets the
 * state and builds the stage; the first entry from the left walks the hero in and starts the entry
 * talk, and the closing talk later opens the right wall, walks him out and completes the level.
 * Each frame updates the hero before the camera, the gecko and the parrot, which depend on where
 * things now stand. The shared noise meter's alarm ends an attempt through gotcha(), while an
 * "explosion" event shakes the camera and topples standing tubes.
 */
#include "sources/scenes/scene5.h"

#include <algorithm>

#include "core/Event.h"
#include "core/Log.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/customAudio.h"
#include "sources/camera/camera.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/const/Const.h"
#include "sources/controls/controls.h"
#include "sources/items/sample_tube.h"
#include "files/Random.h"
#include "sources/other/RateManager.h"
#include "sources/other/gotcha/gotcha.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/cloakroom/Gecko.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/NoiseMeter/Meter.h"
#include "sources/ui/Preview/Preview.h"
#include "sources/ui/minigames/CombinationLock/CombinationLock.h"
#include "sources/ui/SummaryPanel/Panel.h"

namespace tiptoe::scenes {

namespace {

constexpr const char* kName = names::kScene5;

// The suitcase's and the cage's sound, loaded once.
struct OpenSound {
  // Built by the engine's service on first request; the scene's constructor makes that request and
  // keeps the handle for playOpenSound().
  explicit OpenSound(eng::Engine&) : sound(gameAudio().loadSfx(scene5::kOpenSound)) {}
  eng::AudioHandle sound;
};

void playTheme() {
  AppDelegate* app = findAppDelegate();
  // The module is looked up only after hasModule() confirms it, so without the app or its
  // constants the room simply stays without music.
  if (!app || !app->hasModule("Constants")) return;
  gameAudio().playBgMusic(app->getModule<Const>("Constants").Music.theme);
}

// Accepts a panel that was never opened or has already closed.
void removeShown(const eng::DisplayPtr& panel) {
  if (panel && !panel->removed()) panel->removeSelf();
}

}  // namespace

scene5::scene5() {
  ownName = kName;
  restartData = ResetData{kName, {kName}};
  openSound_ = eng::Engine::current().service<OpenSound>().sound;
}

void scene5::onCreate(eng::SceneEvent&) {
  switching = false;
  dialogShown = false;
  // Replacing the whole struct returns every flag to its default, so a recreated room starts its
  // puzzle afresh.
  flags = Flags{};
  if (auto* meter = NoiseMeter::fromShared()) meter->reset();
  preloadGotcha();
  stage.build(*this);
  takeHero();
  buildRoom();
  summaryPanel = SummaryPanel::create(view, stage.cx, stage.cy, {kName}, names::kDemo);
}

void scene5::willShow(eng::SceneEvent& e) {
  auto hero = takeHero();
  const std::string position = entryPosition(e);
  const float entryX = stage.cx + kEntryDx, entryY = stage.cy + kEntryDy;
  // "left2" puts the hero at the same spot as "left" but skips the walk and talk below, which test
  // for "left" alone.
  if (position == "left" || position == "left2") {
    hero->setPosition(entryX, entryY);
  } else {
    const auto& m = eng::display();
    hero->setPosition(m.screenOriginX + m.actualContentWidth - kRightEdgeInset, entryY);
  }
  if (parrot) {
    parrot->x = hero->x;
    parrot->y = hero->y - kParrotAbove;
  }
  mountHero(stage.cam->group);
  stage.mount(*this);
  enableWall("left");
  enableWall("right");
  if (position == "left" && !dialogShown) {
    takeControl();
    // The hero outlives the scene: its walk's end reaches the scene only while it is there.
    std::weak_ptr<CustomScene> alive = weak_from_this();
    hero->goTo(stage.cx + kWalkInDx, [this, alive] {
      if (alive.expired() || view->removed()) return;
      // Set on arrival rather than when the walk starts, so a walk that never finishes leaves the
      // talk due at the next entry from the left.
      dialogShown = true;
      entryTalk();
    });
  }
  // The flag pairs each registration with one removal: willHide() clears it, and onDestroy() then
  // finds nothing left to remove.
  if (!listening_) {
    listening_ = true;
    explosionListener_ = eng::runtime().add(
        "explosion",
        [this](eng::Event&) {
          onExplosion();
          return false;
        },
        view);
  }
  if (gecko) gecko->hopCycle();
  logEntry(e, hero->x);
}

void scene5::didShow(eng::SceneEvent&) {
  playTheme();
  fadeInScene();
  if (gecko) gecko->resumeCycle();
}

void scene5::willHide(eng::SceneEvent&) {
  if (gecko) gecko->pauseCycle();
  if (listening_) eng::runtime().remove(explosionListener_);
  listening_ = false;
}

void scene5::didHide(eng::SceneEvent&) { levelDidHide(); }

void scene5::onDestroy(eng::SceneEvent&) {
  if (listening_) eng::runtime().remove(explosionListener_);
  listening_ = false;
  removeShown(closeUp);
  closeUp.reset();
  removeShown(lockPanel);
  lockPanel.reset();
  levelDestroy();
}

void scene5::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  if (camera) {
    // A camera target, when set, takes precedence over the hero. The hero has already moved this
    // frame, so the camera follows his new position rather than the previous one.
    if (cameraTarget) camera->setPosition(cameraTarget->x, cameraTarget->y);
    else camera->setPosition(hero->x, hero->y);
    camera->update();
  }
  if (gecko) gecko->fleeCheck();
  parrotFollow(stage.cy + kParrotTopDy);
}

void scene5::openExit() { disableWall("right"); }

void scene5::parrotGetOut() {
  if (parrot) parrot->getOut(stage.cx, stage.cy + kParrotAwayDy);
}

void scene5::entryTalk() {
  ConversationRows rows{
      {"right", "parrot", "parrot", "l4_d1_i1", {}}, {"right", "cat", "cat", "l4_d1_i2", {}},
      {"right", "geco", "geco", "l4_d1_i3", {}},     {"left", "gnome", "gnome", "l4_d1_i4", {}},
      {"right", "geco", "geco", "l4_d1_i5", {}},     {"right", "parrot", "parrot", "l4_d1_i6", {}},
      {"right", "geco", "geco", "l4_d1_i7", {}},     {"right", "parrot", "parrot", "l4_d1_i8", {}},
      {"right", "geco", "geco", "l4_d1_i9", {}},     {"right", "parrot", "parrot", "l4_d1_i10", {}},
      {"right", "geco", "geco", "l4_d1_i11", {}},
  };
  rows.back().action = [this] { handBack(); };
  playConversation(std::move(rows));
}

// Its last row sets off a chain in which each step waits for the one before: the conversation is
// cleared, a delay passes, the right wall opens, the hero walks out and the level completes.
void scene5::closingTalk() {
  takeControl();
  parrotGetIn(stage.cy + kParrotTopDy);
  ConversationRows rows{
      {"right", "geco", "geco", "l4_d2_i1", {}},   {"right", "parrot", "parrot", "l4_d2_i2", {}},
      {"right", "geco", "geco", "l4_d2_i3", {}},   {"right", "parrot", "parrot", "l4_d2_i4", {}},
      {"left", "gnome", "gnome", "l4_d2_i5", {}},  {"right", "geco", "geco", "l4_d2_i6", {}},
      {"left", "gnome", "gnome", "l4_d2_i7", {}},
  };
  rows.back().action = [this] {
    clearConversation();
    clock().after(kCompleteDelayMs, [this] {
      // The wall was enabled at entry and would stand in the way of the walk out.
      disableWall("right");
      auto hero = gnome();
      if (!hero) return;
      // Keys go off so that the player cannot break off the walk, whose end is what completes the
      // level.
      hero->disableKeyInput();
      std::weak_ptr<CustomScene> alive = weak_from_this();
      hero->goTo(stage.cx + kLeaveDx, [this, alive] {
        if (!alive.expired() && !view->removed()) completeLevel(kLevel, 0);
      });
    });
  };
  playConversation(std::move(rows));
}

void scene5::addNoise(double amount) {
  if (auto* meter = NoiseMeter::fromShared()) meter->addNoise(amount);
}

void scene5::playOpenSound() { gameAudio().playSfx(openSound_); }

// Closes the room and takes control from the player, but does not start the capture; noiseAlarm()
// does that.
void scene5::fastNoiseEvent() {
  enableWall("left");
  enableWall("right");
  if (auto bar = HintDialog::instance()) bar->clear();
  takeControl();
}

void scene5::noiseAlarm() {
  if (switching) return;
  // The close-up is hidden before the hero is looked up, so it goes away even when there is nobody
  // to catch.
  if (closeUp && !closeUp->removed()) closeUp->hide();
  blockWalls();
  auto hero = gnome();
  if (!hero) return;
  gotcha(*this, hero, kName, {kName});
  // Without a rating record the log shows 0 failures.
  const auto& rating = sharedData().rateContext;
  eng::log("scene5: caught (failures " + std::to_string(rating ? rating->failCoutner : 0) + ")");
  // The cat and the gecko keep moving for a while after the capture starts and are stopped
  // together.
  clock().after(kGeckoStopAfterCaughtMs, [this] {
    stopCat();
    stopGecko();
  });
}

void scene5::onExplosion() {
  // The event is global, so the room ignores it unless it is the scene on show.
  if (eng::composer().currentName() != kName) return;
  if (camera) camera->shake(kShakeStrength);
  for (const auto& tube : tubes) {
    if (!tube || tube->removed() || tube->state() != "standing") continue;
    std::weak_ptr<SampleTube> weak = tube;
    // Each standing tube gets its own random delay, so they topple one after another instead of in
    // step. The weak handle covers a tube that disappears while its delay runs.
    clock().after(eng::random().range(0, kTubeFallMaxDelayMs), [weak] {
      if (auto t = weak.lock()) t->fallDown();
    });
  }
}

}  // namespace tiptoe::scenes
