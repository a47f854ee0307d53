// One frame of a scene on the real game (game update and drawing), headless, with a
// pixel read after each frame so the GPU's work is counted. Each row of kMoments is a scene at
// a moment worth measuring: the game is launched to the menu, the scene entered, `reach` runs
// it to the moment, and the benchmark then times kFrames consecutive frames from there (a
// fixed count, so every run measures the same stretch of the scene's script).
// A new scene is one more row.
// Counters: draw_calls and sprites (means per frame), draw_calls_max.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Log.h"
#include "render/Renderer.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/controls/controls.h"
#include "sources/effects/explosionBurst.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/custom_scene.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/foxForest.h"
#include "sources/scenes/level/LevelScene.h"
#include "sources/scenes/finale/Hatch.h"
#include "sources/scenes/scene2.h"
#include "sources/scenes/scene24.h"
#include "sources/scenes/scene4.h"
#include "sources/sharedData.h"
#include "sources/ui/NewDialog/Class.h"

namespace {

namespace names = tiptoe::scenes::names;
constexpr int kFrames = 30;  // half a second of the scene

// The game in a scene, with the steps the rows' `reach` are written in.
struct Run {
  tiptoe::Game& game;
  tiptoe::CustomScene& scene;
  void ms(double t) { game.engine().advanceMs(t); }
  // The level scene's open talk; null when none is open or the scene is no level.
  tiptoe::NewDialog* talk() {
    auto* level = dynamic_cast<tiptoe::LevelScene*>(&scene);
    return level ? level->conversation().get() : nullptr;
  }
  // Runs until the scene's talk is open; false when it does not open within `limitMs`.
  bool untilTalk(double limitMs) {
    for (double t = 0; t < limitMs && !talk(); t += 100) ms(100);
    return talk() != nullptr;
  }
  // Taps through the open talk to its end.
  void tapThroughTalk() {
    while (auto* open = talk()) {
      open->lock = -1;
      open->onNextTap();
      ms(300);
    }
  }
  template <class T>
  T* as() {
    return dynamic_cast<T*>(&scene);
  }
};

struct Moment {
  const char* name;
  const char* scene;
  const char* position;                 // the entry parameter
  std::function<bool(Run&)> reach;      // false: the moment never came
};

const Moment kMoments[] = {
    {"firstForest/opening_talk", names::kFirstForest, "left", [](Run& r) { return r.untilTalk(6000); }},
    {"foxForest/fox_asleep_talk", names::kFoxForest, "left", [](Run& r) { return r.untilTalk(10000); }},
    {"foxForest/fox_awake_talk", names::kFoxForest, "left",
     [](Run& r) {
       auto* fox = r.as<tiptoe::scenes::foxForest>();
       if (!fox || !r.untilTalk(10000)) return false;
       r.tapThroughTalk();
       r.ms(600);
       fox->branch->use("gnome", nullptr);  // the stick on the branch wakes the fox
       return r.untilTalk(8000);
     }},
    // Both forests drawn through their sliding masks, ten parallax layers.
    {"scene2/wipe", names::kScene2, "left",
     [](Run& r) {
       if (!r.untilTalk(4000)) return false;
       r.talk()->skipConfirmed();
       r.ms(tiptoe::scenes::scene2::kCometMs + 400);  // the masks a third of the way over
       return true;
     }},
    {"scene2/dark_forest_talk", names::kScene2, "left",
     [](Run& r) {
       using tiptoe::scenes::scene2;
       if (!r.untilTalk(4000)) return false;
       r.talk()->skipConfirmed();
       r.ms(scene2::kCometMs + scene2::kWipeMs + 200);
       return r.untilTalk(6000);
     }},
    // The house front after the bird's talk: the bird hovering on its forty-link chain.
    {"scene3/bird_on_chain", names::kScene3, "left",
     [](Run& r) {
       if (!r.untilTalk(8000)) return false;
       r.talk()->skipConfirmed();
       r.ms(1000);
       return true;
     }},
    // Level 3's room: the cage swinging on its pulley with the chain pictures and links, the
    // curtains, the bird's skeleton, and a test-tube puff in the room (it lasts the whole stretch).
    {"scene4/cage_and_burst", names::kScene4, "left",
     [](Run& r) {
       auto* room = r.as<tiptoe::scenes::scene4>();
       if (!room || !r.untilTalk(10000)) return false;
       r.talk()->skipConfirmed();
       r.ms(1000);
       return tiptoe::explosionBurst(room->stage.cx, room->stage.cy, room->stage.objects.get(),
                                     tiptoe::BurstStyle::testTube({{1, 1, 0, 1}, {1, 0.5f, 0, 1}})) != nullptr;
     }},
    // The cloakroom in play after the entry talk: the gecko in the pockets, the clock, the tubes.
    {"scene5/cloakroom", names::kScene5, "left",
     [](Run& r) {
       if (!r.untilTalk(10000)) return false;
       r.talk()->skipConfirmed();
       r.ms(1000);
       return true;
     }},
    // The finale: the hero, the professor and the two aliens talking beside the small ship.
    {"scene24/ship_talk", names::kScene24, "left", [](Run& r) { return r.untilTalk(8000); }},
    // The cable panel open over the ship, as the hatch's use opens it.
    {"scene24/cable_panel", names::kScene24, "left",
     [](Run& r) {
       auto* finale = r.as<tiptoe::scenes::scene24>();
       if (!finale || !finale->hatch || !r.untilTalk(8000)) return false;
       r.talk()->skipConfirmed();
       r.ms(200);
       finale->hatch->use("gnome", nullptr);
       r.ms(700);
       return !finale->cablesPanel.expired();
     }},
    // The mothership over the ship with its beam bringing the parents down.
    {"scene24/beam_down", names::kScene24, "left",
     [](Run& r) {
       auto* finale = r.as<tiptoe::scenes::scene24>();
       if (!finale || !r.untilTalk(8000)) return false;
       r.talk()->skipConfirmed();
       r.ms(200);
       finale->cablesClosed(true);
       r.ms(7500 + 600);
       return finale->beam && finale->beam->isVisible;
     }},
    // The older scenes: the old forest's ten layers, fireflies and perched birds under its
    // talk; the parallax test scene's four layers; the unfinished level's camera stage.
    {"scene1/opening_talk", names::kScene1, "left", [](Run& r) { return r.untilTalk(6000); }},
    {"paralax_scene/walk_in", names::kParalaxScene, "left", [](Run& r) {
       r.ms(1000);
       return true;
     }},
    {"scene23/forest", names::kScene23, "left", [](Run& r) {
       r.ms(1000);
       return true;
     }},
    // The closing screen with its pulsing badge.
    {"Demo/closing_screen", names::kDemo, "left", [](Run& r) {
       r.ms(1000);
       return true;
     }},
};

void levelFrame(benchmark::State& state, const Moment& moment) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::setLogEcho(false);
  auto docs = std::filesystem::temp_directory_path() / ("tiptoe-bench-level-" + std::to_string(::getpid()));
  std::filesystem::remove_all(docs);
  std::filesystem::create_directories(docs);
  auto cfg = eng::EngineConfig::forTests();
  cfg.resourceDir = TIPTOE_RESOURCE_DIR;
  cfg.documentsDir = docs.string();
  {
    tiptoe::Game game(cfg);
    auto& scenes = eng::composer();
    for (int i = 0; i < 60 * 20 && scenes.currentName() != names::kMenu; ++i) game.step();
    tiptoe::controls().init();
    tiptoe::sharedData().createNewRateContext();
    scenes.gotoScene(moment.scene, {.params = {{"position", std::string(moment.position)}}, .time = 0});
    game.engine().advanceMs(150);
    auto scene = std::dynamic_pointer_cast<tiptoe::CustomScene>(scenes.getScene(moment.scene));
    if (!scene || scenes.currentName() != moment.scene) {
      state.SkipWithError("the scene did not open");
      return;
    }
    Run run{game, *scene};
    if (!moment.reach(run)) {
      state.SkipWithError("the moment was not reached");
      return;
    }
    auto& r = eng::renderer();
    long calls = 0, sprites = 0, frames = 0;
    int callsMax = 0;
    auto frame = [&] {
      game.step();
      benchmark::DoNotOptimize(r.pixelAt(0, 0));  // reading back waits for the GPU
    };
    frame();
    if (const char* dir = std::getenv("TIPTOE_BENCH_SHOT")) {
      std::string name = moment.name;
      std::replace(name.begin(), name.end(), '/', '-');
      r.screenshot((std::filesystem::path(dir) / (name + ".png")).string());
    }
    for (auto _ : state) {
      frame();
      calls += r.drawCalls();
      sprites += r.spritesDrawn();
      callsMax = std::max(callsMax, r.drawCalls());
      ++frames;
    }
    if (frames > 0) {
      state.counters["draw_calls"] = static_cast<double>(calls) / frames;
      state.counters["draw_calls_max"] = callsMax;
      state.counters["sprites"] = static_cast<double>(sprites) / frames;
    }
  }
  std::filesystem::remove_all(docs);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Moment& m : kMoments)
    benchmark::RegisterBenchmark((std::string("levelFrame/") + m.name).c_str(), levelFrame, m)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  return true;
}();

}  // namespace
