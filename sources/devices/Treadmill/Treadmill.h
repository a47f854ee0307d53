#pragma once
// The treadmill: its belt runs for ever (three frames, 200 ms a pass) until switched off.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Treadmill : public WorldObject {
 public:
  static constexpr const char* kSheet = "images/new_scene13/bieznia_anim.png";
  static constexpr int kFrameWidth = 857, kFrameHeight = 170, kFrames = 3;
  static constexpr double kPassMs = 200;

  static std::shared_ptr<Treadmill> create(eng::ParentRef parent, float x, float y, float scale);

  eng::SpritePtr treadmill;

  void switchOff() { treadmill->pause(); }
};

}  // namespace tiptoe
