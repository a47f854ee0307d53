#pragma once
// The noise meter (registry key "NoiseMeter"): the bar at the top centre of the screen that
// fills with the noise the hero makes in the sneaking scenes. One meter lives for the whole run,
// above every scene, in sharedData().noiseMeter.
//
// Noise arrives through addNoise or the app-wide "noise" event (its "volume"), and counts only
// while the meter is shown; the meter shows itself only while a scene of its list is current
// and the scene last shown is not switching (leaving for a restart). After 2.5 s of quiet the
// level drains; a full level (exactly 1) stays until reset. When the level reaches 1 the alarm
// target's fastNoiseEvent runs at once, and its noiseAlarm once the full bar has been drawn:
// each once per filling.
//
// While the app-wide "pause" holds, the level neither drains nor is drawn and no alarm is sent;
// noise still counts and the show and hide checks go on.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Event.h"
#include "render/Factories.h"
#include "scene/SceneManager.h"
#include "sources/ui/NoiseMeter/AlarmTarget.h"
#include "sources/ui/NoiseMeter/Bar.h"

namespace tiptoe {

class NoiseMeter : public eng::Group {
 public:
  // --- constants ---
  static constexpr double kQuietTimeS = 2.5;
  static constexpr double kDrainRate = 0.06;         // per second, times (1 - 0.7 level^2)
  static constexpr double kDrawSpeed = 4;            // drawn level toward the level, per second
  static constexpr double kPulseFollowSpeed = 2;     // animLevel toward the level, per second
  static constexpr double kPulseThreshold = 0.5;
  static constexpr float kEmptyWidth = 0.036f;       // bar width factor of an empty bar
  static constexpr float kWidthSpan = 0.9264f;       // ... plus this times the drawn level
  static constexpr float kAlarmWidth = 0.96f;        // the full bar counts as drawn above this
  static constexpr float kCapOffset = 17, kCapSpan = 141.5f;
  static constexpr float kShownY = 20, kHiddenY = -30;
  static constexpr double kSlideDelayMs = 500, kShowSlideMs = 300, kHideSlideMs = 200;
  static constexpr const char* kAssertNoAlarm = "Scene must have \"noiseAlarm\" method";

  // The scenes in which the meter shows (whole scene names). Only scene4 and scene5 exist in
  // this edition.
  // The sneaking scenes, from the scene table.
  static std::vector<std::string> sceneList();

  // Front: builds the view, adds the behaviour, places the meter at (x, y) in parent (null: the
  // stage, above everything made before).
  static std::shared_ptr<NoiseMeter> create(eng::ParentRef parent, float x, float y);
  // The meter of sharedData(), or null before the set-up made it.
  static NoiseMeter* fromShared();

  // --- members ---
  void addNoise(double amount);
  // Listener of the app-wide "noise": adds the event's volume (0 without one).
  void noise(const eng::Event& event);
  void show();
  void hide();   // at once
  void hide2();  // sliding
  // Empties the meter at once and re-arms the alarm.
  void reset();
  // The target must offer noiseAlarm; a scene that does not (or null) is a programming error,
  // thrown as std::logic_error with kAssertNoAlarm. The meter holds the target weakly.
  void setAlarmTarget(const eng::ScenePtr& scene);
  void setAlarmTarget(const std::shared_ptr<NoiseAlarmTarget>& target);
  // Clears the target only when it is the one given.
  void unsetAlarmTarget(const eng::Scene* scene);
  void unsetAlarmTarget(const NoiseAlarmTarget* target);
  NoiseAlarmTarget* alarmTarget() const;
  // Calls the target's noiseAlarm and disarms; without a target nothing happens and the alarm
  // stays armed.
  void sendEvent();
  static bool isNeeded(const std::string& sceneName);
  void pause() { paused = true; }
  void resume() { paused = false; }

  void enterFrame(const eng::Event& frame);
  void update(double dt);
  // Puts the bar and the end cap straight at the level.
  void updateIndicator();
  void updateHead(double drawnLevel);
  // The level the bar shows, read back from its width factor.
  double drawnLevel() const;
  // Drops the meter's four listeners.
  void finalize();

  // --- state ---
  double noiseLevel = 0;
  double cooldown = 0;
  double animLevel = 0;
  double animTime = 0;
  bool hidden = true;
  bool paused = false;
  bool _dispatchEvent = false;  // the alarm is armed
  eng::Tween transitionID;      // the slide in flight
  std::optional<double> lastEventTime;

  // --- view ---
  eng::GroupPtr meter;  // slides and pulses
  eng::ImagePtr frame;
  std::shared_ptr<NoiseMeterBar> pasek;
  eng::ImagePtr indicator;
  std::array<eng::ImagePtr, 3> heads;
  static constexpr float minX = -90;
  static constexpr float meterHeight = 20;

  int shownHead() const;  // 1..3, 0 when none shows

 private:
  void buildView();
  void implementController();
  void setTint(float green);
  void startSlide(float toY, double timeMs);

  std::vector<eng::EventBus::Id> listeners_;
  std::weak_ptr<NoiseAlarmTarget> target_;
  const void* targetIdentity_ = nullptr;
};

// The scene base's two calls: at show "did" a scene that offers noiseAlarm becomes the
// meter's alarm target; at hide "did" it stops being it. Both do nothing without a meter.
void noiseMeterSceneDidShow(const eng::ScenePtr& scene);
void noiseMeterSceneDidHide(const eng::Scene& scene);

}  // namespace tiptoe
