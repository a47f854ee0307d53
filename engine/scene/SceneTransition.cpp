/*
 * Turns a transition name into the two motions of the scene views. Small helpers make the poses,
 * and others pair a start and an end pose with a window of the progress, either the whole run or
 * one half. lookupTransitionEffect combines them by name; the content size matters only to the
 * effects that shift a view.
 */
#include "scene/SceneTransition.h"

namespace eng {

namespace {

ViewPose pose() { return {}; }
ViewPose at(float dx, float dy) {
  ViewPose p;
  p.dx = dx;
  p.dy = dy;
  return p;
}
ViewPose scaled(float s, float alpha = 1, float rot = 0) {
  ViewPose p;
  p.xScale = p.yScale = s;
  p.alpha = alpha;
  p.rotation = rot;
  return p;
}
ViewPose clear() {
  ViewPose p;
  p.alpha = 0;
  return p;
}

SideMotion move(ViewPose from, ViewPose to) { return {from, to, 0, 1, false, false}; }
// The two halves meet at progress 0.5: the old view is hidden after its window and the new one
// until its own begins, so one replaces the other instead of overlapping it.
SideMotion firstHalf(ViewPose from, ViewPose to) { return {from, to, 0, 0.5, false, true}; }
SideMotion secondHalf(ViewPose from, ViewPose to) { return {from, to, 0.5, 1, true, false}; }

// Zooms through the midpoint: the old view goes to `mid`, the new one comes back from it.
TransitionEffect zoom(float mid, bool fade, bool rotate) {
  float a = fade ? 0 : 1;
  float r = rotate ? 360.f : 0.f;
  // The signs differ so that both halves turn the same way: the old view goes from 0 to 360
  // degrees, the new one from -360 to 0.
  return {firstHalf(scaled(1), scaled(mid, a, r)), secondHalf(scaled(mid, a, -r), scaled(1)), true};
}

}  // namespace

bool lookupTransitionEffect(const std::string& name, float w, float h, TransitionEffect& e) {
  if (name == "crossFade") e = {move(pose(), clear()), move(clear(), pose()), true};
  else if (name == "fade") e = {firstHalf(pose(), clear()), secondHalf(clear(), pose()), true};
  else if (name == "slideLeft") e = {move(pose(), at(-w, 0)), move(at(w, 0), pose()), true};
  else if (name == "slideRight") e = {move(pose(), at(w, 0)), move(at(-w, 0), pose()), true};
  else if (name == "slideUp") e = {move(pose(), at(0, -h)), move(at(0, h), pose()), true};
  else if (name == "slideDown") e = {move(pose(), at(0, h)), move(at(0, -h), pose()), true};
  else if (name == "fromRight") e = {move(pose(), pose()), move(at(w, 0), pose()), true};
  else if (name == "fromLeft") e = {move(pose(), pose()), move(at(-w, 0), pose()), true};
  else if (name == "fromTop") e = {move(pose(), pose()), move(at(0, -h), pose()), true};
  else if (name == "fromBottom") e = {move(pose(), pose()), move(at(0, h), pose()), true};
  else if (name == "zoomOutIn") e = zoom(0, false, false);
  else if (name == "zoomOutInFade") e = zoom(0, true, false);
  else if (name == "zoomOutInRotate") e = zoom(0, false, true);
  else if (name == "zoomOutInFadeRotate") e = zoom(0, true, true);
  else if (name == "zoomInOut") e = zoom(2, false, false);
  else if (name == "zoomInOutFade") e = zoom(2, true, false);
  else if (name == "zoomInOutRotate") e = zoom(2, false, true);
  else if (name == "zoomInOutFadeRotate") e = zoom(2, true, true);
  else if (name == "flip" || name == "flipFadeOutIn") {
    // Both flips narrow the view to zero width at the midpoint; only flipFadeOutIn is also
    // transparent there.
    float a = name == "flip" ? 1 : 0;
    ViewPose edge;
    edge.xScale = 0;
    edge.alpha = a;
    e = {firstHalf(pose(), edge), secondHalf(edge, pose()), true};
  } else {
    // The output is left untouched, so the caller must test the result before using it.
    return false;
  }
  return true;
}

}  // namespace eng
