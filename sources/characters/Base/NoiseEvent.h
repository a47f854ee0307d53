#pragma once
// Noise an object makes: the app-wide "noise" event with its volume, a share of the full noise
// meter (0 to 1). It counts only where the meter is shown.
#include "core/Engine.h"

namespace tiptoe {

inline void sendNoise(double volume) {
  eng::Event e;
  e.name = "noise";
  e.set("volume", volume);
  eng::runtime().dispatch(e);
}

}  // namespace tiptoe
