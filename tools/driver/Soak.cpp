#include "Soak.h"

#include <cmath>
#include <limits>

namespace driver {
namespace {

// splitmix64: small, and ours, so a seed means the same input on every build.
struct SoakRandom {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  float between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() >> 40) / float(1 << 24); }
};

const char* const kWindowEvents[] = {"focusLost", "focusGained", "minimized", "restored"};

const char* const kKeys[] = {"left", "right", "up", "space", "leftControl", "rightControl",
                             "escape", "return", "noSuchKey", "F13"};

// Mostly the screen (480 x 320 and a margin), now and then a value no screen has.
float coordinate(SoakRandom& r, float extent) {
  switch (r.below(40)) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -1e30f;
    case 3: return 1e30f;
    default: return r.between(-20, extent + 20);
  }
}

}  // namespace

std::string SoakReport::line() const {
  std::string s = "soak: " + std::to_string(frames) + " frames, seed " + std::to_string(seed) + ", scenes:";
  bool first = true;
  for (const auto& name : scenes) {
    s += (first ? " " : ", ") + (name.empty() ? std::string("(none)") : name);
    first = false;
  }
  first = true;
  for (const auto& [stack, count] : panels) {
    s += (first ? "; panels: " : ", ") + stack + " " + std::to_string(count);
    first = false;
  }
  return s;
}

SoakReport runSoak(Host& host, int frames, uint64_t seed, const std::vector<std::string>& logLines) {
  SoakRandom r{seed};
  SoakReport report;
  report.seed = seed;
  size_t seen = logLines.size();
  // Whether a line logged since the last look is a swallowed error; keeps the first.
  auto swallowed = [&](int frame) {
    for (; seen < logLines.size(); ++seen) {
      if (logLines[seen].find(kSwallowedMark) == std::string::npos) continue;
      report.faultFrame = frame;
      report.fault = logLines[seen];
      return true;
    }
    return false;
  };
  auto touch = [&](const std::string& phase, int finger, float x, float y) {
    if (host.finger) host.finger(phase, finger, x, y);
    else if (finger == 0) host.touch(phase, x, y);
  };
  // What the frame just played showed: its scene and its open panels.
  auto look = [&] {
    report.scenes.insert(host.sceneName());
    if (host.panels) {
      if (auto stack = host.panels(); !stack.empty()) ++report.panels[stack];
    }
  };
  float x = 240, y = 160;
  for (int f = 0; f < frames; ++f) {
    const int finger = r.below(8) == 0 ? 1 : 0;
    switch (r.below(12)) {
      case 0:  // a tap: two frames, so none in the last one
        if (f + 1 >= frames) break;
        x = coordinate(r, 480), y = coordinate(r, 320);
        touch("began", finger, x, y);
        host.step();
        look();
        ++f;
        if (swallowed(f)) {
          report.frames = f;
          return report;
        }
        touch("ended", finger, x, y);
        break;
      case 1:  // a touch that may never end
        x = coordinate(r, 480), y = coordinate(r, 320);
        touch("began", finger, x, y);
        break;
      case 2:  // a drag step, with or without a touch down
        x += r.between(-40, 40), y += r.between(-40, 40);
        touch("moved", finger, x, y);
        break;
      case 3:
        touch("ended", finger, coordinate(r, 480), coordinate(r, 320));
        break;
      case 4:
        host.key("down", kKeys[r.below(std::size(kKeys))]);
        break;
      case 5:
        host.key("up", kKeys[r.below(std::size(kKeys))]);
        break;
      case 6:  // now and then the window: focus, minimise and restore, in any order
        if (r.below(8) == 0 && host.window) host.window(kWindowEvents[r.below(std::size(kWindowEvents))]);
        break;
      default:  // most frames just pass, so scenes get time to build and animate
        break;
    }
    host.step();
    look();
    if (swallowed(f + 1)) {
      report.frames = f + 1;
      return report;
    }
  }
  report.frames = frames;
  return report;
}

}  // namespace driver
