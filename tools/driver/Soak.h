#pragma once
// Seeded random input for long headless runs ("soak <frames> <seed>"): taps, drags and key
// presses anywhere, hostile values among them (NaN and huge coordinates, touches that never
// end, unknown keys, a second finger, the window's focus lost and regained, minimised and
// restored), one decision a frame. The same seed plays the same input, so a fault found
// reproduces with the seed in the report. A run in which the game's error swallower logged
// a line is a failed run: the swallowed error is a fault the player would meet.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Runner.h"

namespace driver {

// The start of the line the game's error swallower logs for each error it ends a callback on.
inline constexpr const char* kSwallowedMark = "Error swallowed in";

struct SoakReport {
  int frames = 0;  // played; fewer than asked when a fault ended the run
  uint64_t seed = 0;
  std::set<std::string> scenes;  // every scene current at some frame
  std::map<std::string, int> panels;  // frames spent with each open-panel stack (Host::panels)
  int faultFrame = -1;           // the frame of the first swallowed error, -1 when none
  std::string fault;             // its log line
  // "soak: <frames> frames, seed <seed>, scenes: a, b" and, when any panel was seen,
  // "; panels: pause 120, pause>alert 30" (frames with each stack).
  std::string line() const;
};

// `logLines` is read live (the host appends to it); the run stops at the first new line that
// holds kSwallowedMark.
SoakReport runSoak(Host& host, int frames, uint64_t seed, const std::vector<std::string>& logLines);

}  // namespace driver
