#pragma once
// The shared touch wiring of a button cluster: its invisible hit circle runs a TouchController
// whose began also counts as a move, and the cluster's own press looks stay in its buttons.
#include <functional>

#include "input/Touch.h"
#include "sources/ui/TouchController/Controller.h"

namespace tiptoe {

using ClusterStep = std::function<void(eng::TouchEvent&)>;

inline void wireClusterTouch(TouchController& tc, eng::DisplayObject& hitArea, ClusterStep began,
                             ClusterStep moved, ClusterStep ended) {
  tc.implementTouchController(hitArea);
  tc.onBegan = [began, moved](TouchController&, eng::TouchEvent& ev) {
    began(ev);
    moved(ev);
  };
  tc.onMove = [moved](TouchController&, eng::TouchEvent& ev) { moved(ev); };
  tc.onEnd = [ended](TouchController&, eng::TouchEvent& ev) { ended(ev); };
  auto nothing = [](TouchController&, eng::TouchEvent&) {};
  tc.onPress = tc.onRelease = nothing;
  tc.onClick = nullptr;
}

}  // namespace tiptoe
