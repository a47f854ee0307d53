#include "sources/camera/FollowCamera.h"

#include <cmath>

#include "core/Engine.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/base/customTimer.h"

namespace tiptoe {

namespace {
constexpr double kForegroundRate = 1.2;
constexpr double kBorderSize = 1.5;   // the frame picture against the bounds
constexpr double kVerticalReach = 2.9;  // reaches the top and bottom limits early
constexpr double kShakeTickMs = 15;
}  // namespace

FollowCamera::FollowCamera(double width, double height)
    : group(std::make_shared<eng::Group>()),
      FGgroup(std::make_shared<eng::Group>()),
      group2(std::make_shared<eng::Group>()),
      width_(width),
      height_(height),
      centreX_(eng::display().centerX()),
      centreY_(eng::display().centerY()) {
  group->name = "camera.group";
  FGgroup->name = "camera.FGgroup";
  group2->name = "camera.group2";
}

FollowCamera::~FollowCamera() { shakeTimer_.cancel(); }

void FollowCamera::setBoundaries(double minX, double maxX, double minY, double maxY) {
  minX_ = minX;
  maxX_ = maxX;
  minY_ = minY;
  maxY_ = maxY;
  boundaries_ = true;
  contentWidth_ = maxX - minX;
  contentHeight_ = maxY - minY;
  spacingX_ = (contentWidth_ - width_) * 0.5;
  spacingY_ = (contentHeight_ - height_) * 0.5;
  // An axis that does not scroll keeps its border layer moving with the world, so the rate
  // never becomes a division by zero.
  borderScaleX_ = spacingX_ > 0 ? ((contentWidth_ * kBorderSize - width_) * 0.5) / spacingX_ : 1;
  borderScaleY_ = spacingY_ > 0 ? ((contentHeight_ * kBorderSize - height_) * 0.5) / spacingY_ : 1;
  onBoundariesSet();
}

void FollowCamera::setMode(std::string_view mode, const CameraOptions& options) {
  if (mode == "basic") mode_ = Mode::basic;
  else if (mode == "smooth") mode_ = Mode::smooth;
  else return;
  if (options.alpha) {
    double a = *options.alpha;
    // Above 1 the camera overshoots and past 2 it runs away; a NaN would stick for good.
    if (std::isfinite(a) && a >= 0 && a <= 1) alpha_ = a;
    else eng::log("camera: smoothing factor " + std::to_string(a) + " refused");
  }
}

double FollowCamera::mapAxis(double v, double min, double size, double spacing, double factor, double middle,
                             double view) const {
  if (spacing <= 0) return middle;  // the level is no larger than the view on this axis
  double n = ((v - min) / size - 0.5) * factor;
  double t = middle + n * spacing;
  double half = view / 2;
  if (t - half < min) t = min + half;
  else if (t + half > min + size) t = min + size - half;
  return t;
}

void FollowCamera::setPosition(double x, double y) {
  if (!boundaries_) {
    targetX_ = x;
    targetY_ = y;
    return;
  }
  targetX_ = mapAxis(x, minX_, contentWidth_, spacingX_, 2.0, worldMiddleX(), width_);
  targetY_ = mapAxis(y, minY_, contentHeight_, spacingY_, kVerticalReach, worldMiddleY(), height_);
}

void FollowCamera::update() {
  if (mode_ == Mode::basic) {
    posX_ = targetX_;
    posY_ = targetY_;
  } else {
    posX_ += (targetX_ - posX_) * alpha_;
    posY_ += (targetY_ - posY_) * alpha_;
  }
  // A shake whose timer was cut short (a flush of the tracked timers, or the drop of a shake
  // paused too long) would otherwise leave the world displaced for good.
  if (shakeTimer_.valid() && shakeTimer_.cancelled()) {
    shakeTimer_ = {};
    shakeOffsetX_ = shakeOffsetY_ = 0;
  }
  updatePostion();
}

void FollowCamera::updatePostion() {
  double dx = posX_ - centreX_;
  double dy = posY_ - centreY_;
  group->x = static_cast<float>(-dx + shakeOffsetX_);
  group->y = static_cast<float>(-dy + shakeOffsetY_);
  FGgroup->x = static_cast<float>(-kForegroundRate * dx + shakeOffsetX_);
  FGgroup->y = static_cast<float>(-kForegroundRate * dy + shakeOffsetY_);
  placeBorder(dx, dy);
}

void FollowCamera::placeBorder(double dx, double dy) {
  group2->x = static_cast<float>(-dx * borderScaleX_);
  group2->y = static_cast<float>(-dy * borderScaleY_);
}

double shakeJolt(double strength) {
  int w = static_cast<int>(std::fabs(strength));
  return eng::random().range(-w, w);
}

void FollowCamera::shake(double strength) {
  if (!std::isfinite(strength)) strength = 10;
  int ticks = eng::random().range(15, 20);
  auto s = std::make_shared<double>(strength);
  startShake(ticks, shakeIsTracked(), [s](int) {
    Offsets o{shakeJolt(*s), shakeJolt(*s)};
    *s *= 0.95;
    return o;
  });
}

void FollowCamera::stopShake() {
  if (!shakeTimer_.valid()) return;
  if (shakeTracked_ && eng::Engine::exists()) {
    if (auto* tracked = eng::Engine::current().findService<customTimer>()) tracked->destroyTimer(shakeTimer_);
  }
  shakeTimer_.cancel();
  shakeTimer_ = {};
}

void FollowCamera::startShake(int ticks, bool tracked, std::function<Offsets(int)> jolt) {
  stopShake();
  if (ticks <= 0) {
    shakeOffsetX_ = shakeOffsetY_ = 0;
    return;
  }
  // The timer holds the camera weakly: a camera dropped with its scene mid-shake is left alone.
  std::weak_ptr<FollowCamera> weak = weak_from_this();
  auto fired = std::make_shared<int>(0);
  auto step = [weak, fired, ticks, jolt = std::move(jolt)] {
    auto cam = weak.lock();
    if (!cam) return;
    int i = ++*fired;
    Offsets o = jolt(i);
    if (i >= ticks) o = {0, 0};
    cam->shakeOffsetX_ = o.x;
    cam->shakeOffsetY_ = o.y;
  };
  shakeTracked_ = tracked;
  if (tracked) shakeTimer_ = trackedTimers().createTimer(kShakeTickMs, step, ticks);
  else shakeTimer_ = eng::performWithDelay(kShakeTickMs, [step](eng::TimerEvent&) { step(); }, ticks);
}

}  // namespace tiptoe
