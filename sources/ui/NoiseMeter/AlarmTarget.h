#pragma once
// What a scene offers to the noise meter. A sneaking scene derives from this beside its scene
// base; noiseAlarm is the hook that makes a scene an alarm target at all, fastNoiseEvent is
// optional (the default does nothing).
namespace tiptoe {

class NoiseAlarmTarget {
 public:
  virtual ~NoiseAlarmTarget() = default;
  // Once the full bar has been drawn; once per filling.
  virtual void noiseAlarm() = 0;
  // The moment the level reaches 1; once per filling.
  virtual void fastNoiseEvent() {}
};

}  // namespace tiptoe
