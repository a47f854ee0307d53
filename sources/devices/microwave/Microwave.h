#pragma once
// The microwave oven: while on, its lit picture pulses over the closed one (period 2 pi / 3 s);
// it starts on. It can be switched off and on and unplugged. The pulse stops while the scene is
// paused.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Microwave : public WorldObject {
 public:
  static constexpr double kPulseRate = 3;

  static std::shared_ptr<Microwave> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr cable1, cable2, offSprite, onSprite;
  eng::CirclePtr light;
  bool turnedOn = true;
  double time = 0;

  // Only when off.
  void turnOn();
  // Only when on.
  void turnOff();
  // The unplugged cable shows; unless cableOnly, the oven goes off too.
  void plugOff(bool cableOnly = false);
  void update(double seconds) override;
};

}  // namespace tiptoe
