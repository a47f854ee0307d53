#pragma once
// Seeded random input for long headless runs ("soak <frames> <seed>"): taps, drags and key
// presses anywhere, hostile values among them (NaN and huge coordinates, touches that never
// end, unknown keys, a second finger), one decision a frame. The same seed plays the same
// input, so a fault found reproduces with the seed in the report.
#include <cstdint>
#include <set>
#include <string>

#include "Runner.h"

namespace driver {

struct SoakReport {
  int frames = 0;
  uint64_t seed = 0;
  std::set<std::string> scenes;  // every scene current at some frame
  std::string line() const;      // "soak: <frames> frames, seed <seed>, scenes: a, b"
};

SoakReport runSoak(Host& host, int frames, uint64_t seed);

}  // namespace driver
