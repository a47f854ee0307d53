#pragma once
// The lit right window of the professor's house: a group of five pictures (the window, the
// lit pane, the professor's silhouette, the dark pane over the lit one, the glazing frame).
// While the hero stays away, the light goes on at the first frame and then toggles every 4 to
// 7 s; one time in three that it goes on with the door shut, the silhouette stands in it until
// it goes dark. A hero right of the near line puts the light out on the next frame, and no
// silhouette shows while he is there or the door is open.
//
//   auto window = LitWindow::create(world, scene.clock(), cx, cy);
//   window->doorOpen = [this] { return doorOpen; };
//   window->update(hero->x);   // every frame
//   window->disable();         // when the scene is hidden
#include <functional>
#include <memory>

#include "anim/Timers.h"
#include "render/Factories.h"

namespace tiptoe {

class SceneClock;

class LitWindow : public eng::Group {
 public:
  static constexpr float kNearDx = 80;  // the hero is near right of content centre x + this
  static constexpr double kFadeMs = 100, kSilhouetteOffMs = 100;
  static constexpr int kWaitFromMs = 4000, kWaitToMs = 7000;
  static constexpr float kSilhouetteAlpha = 0.5f;

  // The pictures around (cx + 245.5, cy - 107), in `parent`; tweens and waits on `clock`,
  // which must outlive the window (the scene's own).
  static std::shared_ptr<LitWindow> create(eng::ParentRef parent, SceneClock& clock, float cx, float cy);
  LitWindow(SceneClock& clock, float cx) : clock_(clock), cx_(cx) {}

  void lightOn();
  void lightOff();
  void profOn();
  void profOff();
  // One toggle: dark to lit (the silhouette with it, one time in three, when the hero is away
  // and the door shut), lit to dark; then the next toggle in 4 to 7 s.
  void rand();
  void disable();
  void update(float heroX);

  std::function<bool()> doorOpen;  // the door-open flag of the scene; none: shut

  bool lit() const { return lit_; }
  bool silhouetteShown() const { return prof_; }
  bool heroNear() const { return heroNear_; }
  bool waiting() const { return timer_.valid(); }  // a toggle is remembered

  eng::ImagePtr window, litPane, silhouette, darkPane, frame;

 private:
  void fadePanes(float litAlpha);

  SceneClock& clock_;
  float cx_;
  bool lit_ = false, prof_ = false, heroNear_ = false;
  eng::Timer timer_;
};

}  // namespace tiptoe
