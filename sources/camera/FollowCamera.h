#pragma once
// A camera for scrolling levels: owns the layers a scene puts its world into, keeps a target
// point in view within the level's bounds, scrolls the layers at their own rates (parallax)
// and shakes them on impacts.
//
// The world layer `group` moves one for one with the camera, the foreground `FGgroup` 1.2
// times as far, the border layer `group2` at the rate that puts the edge of a frame picture
// 1.5 times the size of the bounds on the screen edge when the camera stands at a bound. Only
// `group` and `FGgroup` shake.
//
// The variants differ in where the world's middle lies and in which timer drives the shake;
// see camera.h, camera4.h and camera2.h.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "anim/Timers.h"
#include "core/Display.h"

namespace tiptoe {

struct CameraOptions {
  std::optional<double> alpha;  // the share of the remaining distance covered per update
};

class FollowCamera : public std::enable_shared_from_this<FollowCamera> {
 public:
  virtual ~FollowCamera();
  FollowCamera(const FollowCamera&) = delete;
  FollowCamera& operator=(const FollowCamera&) = delete;

  enum class Mode { basic, smooth };

  // Layers, made with the camera; the scene inserts them into its view in the order it wants.
  const eng::GroupPtr group;    // world
  const eng::GroupPtr FGgroup;  // foreground
  const eng::GroupPtr group2;   // border / frame picture

  // Bounds of the level in world units. An axis on which the bounds are not larger than the
  // view does not scroll: the camera holds that axis at the world's middle.
  void setBoundaries(double minX, double maxX, double minY, double maxY);
  // "basic" jumps to the target, "smooth" eases toward it; any other name changes nothing.
  // An alpha in [0, 1] replaces the smoothing factor; others are refused.
  void setMode(std::string_view mode, const CameraOptions& options = {});
  // Aims at a world point (the followed character's position), mapped into the bounds.
  void setPosition(double x, double y);
  // One step toward the target (smooth mode: once per call, whatever the frame time), then
  // places the layers.
  void update();
  void updatePostion();
  // Random whole-number jolts within `strength`, every 15 ms, 15 to 20 times, dying down by
  // 5 % a tick, ending at rest. A new shake replaces one still running.
  void shake(double strength = 10);

  // --- state, for the scenes and tests ---
  Mode mode() const { return mode_; }
  double alpha() const { return alpha_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double targetX() const { return targetX_; }
  double targetY() const { return targetY_; }
  double posX() const { return posX_; }
  double posY() const { return posY_; }
  bool boundaries() const { return boundaries_; }
  double minX() const { return minX_; }
  double maxX() const { return maxX_; }
  double minY() const { return minY_; }
  double maxY() const { return maxY_; }
  double contentWidth() const { return contentWidth_; }
  double contentHeight() const { return contentHeight_; }
  double spacingX() const { return spacingX_; }
  double spacingY() const { return spacingY_; }
  double borderScaleX() const { return borderScaleX_; }
  double borderScaleY() const { return borderScaleY_; }
  double shakeOffsetX() const { return shakeOffsetX_; }
  double shakeOffsetY() const { return shakeOffsetY_; }
  bool shaking() const { return shakeTimer_.valid() && !shakeTimer_.cancelled(); }
  // The content centre read when the camera was made.
  double centreX() const { return centreX_; }
  double centreY() const { return centreY_; }

 protected:
  FollowCamera(double width, double height);

  // The world point the mapped target is measured from.
  virtual double worldMiddleX() const = 0;
  virtual double worldMiddleY() const = 0;
  virtual void placeBorder(double dx, double dy);
  // Whether the short shake runs on the tracked timers (stopped by the game's pause and
  // cancelled by a flush) rather than on plain platform timers.
  virtual bool shakeIsTracked() const = 0;
  virtual void onBoundariesSet() {}

  // Starts a 15 ms shake timer of `ticks` repetitions; tick i (from 1) takes the offsets
  // `jolt(i)` gives, and the last one then brings them back to 0.
  struct Offsets {
    double x, y;
  };
  void startShake(int ticks, bool tracked, std::function<Offsets(int)> jolt);
  void stopShake();

  double posX_ = 0, posY_ = 0;

 private:
  double mapAxis(double v, double min, double size, double spacing, double factor, double middle, double view) const;

  double width_, height_;
  double centreX_, centreY_;
  Mode mode_ = Mode::basic;
  double alpha_ = 0.1;
  double targetX_ = 0, targetY_ = 0;
  bool boundaries_ = false;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  double contentWidth_ = 0, contentHeight_ = 0;
  double spacingX_ = 0, spacingY_ = 0;
  double borderScaleX_ = 1, borderScaleY_ = 1;
  double shakeOffsetX_ = 0, shakeOffsetY_ = 0;
  eng::Timer shakeTimer_;
  bool shakeTracked_ = false;
};

// A random whole number in [-w, w], w the whole part of |strength|.
double shakeJolt(double strength);

}  // namespace tiptoe
