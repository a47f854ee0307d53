/*
 * Builds the belt as a sprite that is already playing when it is placed.
 */
#include "sources/devices/Treadmill/Treadmill.h"

namespace tiptoe {

std::shared_ptr<Treadmill> Treadmill::create(eng::ParentRef parent, float x, float y, float scale) {
  auto t = std::make_shared<Treadmill>();
  t->name = "treadmill";
  // Three frames in 200 ms give about 67 ms a frame; loopCount 0 repeats the pass without end.
  eng::SpriteSequence run{.name = "treadmillRun", .frames = {}, .start = 1, .count = kFrames, .time = kPassMs,
                          .loopCount = 0};
  t->treadmill = eng::newSprite(t.get(), {kSheet, kFrameWidth, kFrameHeight, kFrames}, {run});
  t->treadmill->play();
  return assemble(t, parent.group, x, y, scale);
}

}  // namespace tiptoe
