#pragma once
// How the two scene views move during a transition: each side interpolates between two poses
// inside its own window of the transition's progress.
#include <string>

namespace eng {

struct ViewPose {
  float dx = 0, dy = 0;            // offset in content units
  float xScale = 1, yScale = 1;    // about the content centre
  float rotation = 0;              // degrees, about the content centre
  float alpha = 1;
};

struct SideMotion {
  ViewPose from, to;
  double begin = 0, end = 1;  // window of the progress 0..1
  bool hiddenBefore = false;  // invisible until the window begins
  bool hiddenAfter = false;   // invisible once the window has ended
};

struct TransitionEffect {
  SideMotion out;  // the scene being left
  SideMotion in;   // the scene being entered
  bool inOnTop = true;
};

// The effect of that name for a content area of w by h; false for an unknown name.
bool lookupTransitionEffect(const std::string& name, float w, float h, TransitionEffect& out);

}  // namespace eng
