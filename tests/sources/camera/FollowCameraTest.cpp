/*
 * Checks how follow cameras turn a followed point into layer positions, and how their shakes run,
 * pause and end. Each camera is driven by hand: setPosition gives the point, and update() then
 * moves the view centre and places the world, foreground and border groups. Shake ticks come from
 * timers on the engine's clock, so a shake test must advance the engine first and call update()
 * afterwards to see the new offset. One table of aims serves both the camera that works around the
 * content centre and the one that works around the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/Engine.h"
#include "sources/base/customTimer.h"
#include "sources/camera/camera.h"
#include "sources/camera/camera2.h"
#include "sources/camera/camera4.h"

using tiptoe::camera;
using tiptoe::camera2;
using tiptoe::camera4;
using tiptoe::CameraOptions;
using tiptoe::FollowCamera;

namespace {

// Content 480 x 320, so the content centre is (240, 160). The level is 600 x 400, larger than
// the 480 x 320 view: spacing 60 and 40, border rates 3.5 and 3.5.
constexpr double kCx = 240, kCy = 160;
// Spacing is how far the view centre can move from the middle before the view meets a bound: (600
// - 480) / 2 = 60 and (400 - 320) / 2 = 40.
constexpr double kW = 600, kH = 400;

class Camera : public ::testing::Test {
 public:
  // A new engine for every test, so the clock starts afresh. Cameras are locals of the test bodies
  // and are gone before it is destroyed.
  eng::Engine engine{eng::EngineConfig::forTests()};

  // A camera around the content centre with the level bounds set, standing at the middle.
  std::shared_ptr<camera> centred() {
    auto cam = camera::create(480, 320);
    cam->setBoundaries(kCx - kW / 2, kCx + kW / 2, kCy - kH / 2, kCy + kH / 2);
    cam->setPosition(kCx, kCy);
    cam->update();
    return cam;
  }
  // The same level moved so that its middle is (0, 0), which lets the offsets in kAims be used
  // directly as positions.
  std::shared_ptr<camera4> aroundOrigin() {
    auto cam = camera4::create(480, 320);
    cam->setBoundaries(-kW / 2, kW / 2, -kH / 2, kH / 2);
    cam->setPosition(0, 0);
    cam->update();
    return cam;
  }
  // Takes a point in time, not a duration, so it must not lie before the engine's current time.
  void at(double ms) { engine.advanceMs(ms - engine.now()); }
};

// The border rate fits a frame 1.5 times the bounds: the distance its edge must travel, divided by
// the spacing. For a width of 960 that is (720 - 240) / 240 = 2, and for a height of 480 it is
// (360 - 160) / 80 = 2.5.
TEST_F(Camera, BoundsGiveSpacingAndBorderRate) {
  struct Case {
    double w, h, viewW, viewH, spacingX, spacingY, borderX, borderY;
  } cases[] = {
      {600, 400, 480, 320, 60, 40, 3.5, 3.5},
      {960, 320 * 1.5, 480, 320, 240, 80, 2, 2.5},
  };
  for (const auto& c : cases) {
    auto cam = camera::create(c.viewW, c.viewH);
    // Bounds are off until setBoundaries is called; a new camera follows its point freely.
    EXPECT_FALSE(cam->boundaries());
    cam->setBoundaries(0, c.w, 0, c.h);
    EXPECT_TRUE(cam->boundaries());
    EXPECT_DOUBLE_EQ(cam->contentWidth(), c.w);
    EXPECT_DOUBLE_EQ(cam->spacingX(), c.spacingX);
    EXPECT_DOUBLE_EQ(cam->spacingY(), c.spacingY);
    EXPECT_DOUBLE_EQ(cam->borderScaleX(), c.borderX);
    EXPECT_DOUBLE_EQ(cam->borderScaleY(), c.borderY);
  }
}

// Where one setPosition + update in basic mode puts the view centre, relative to the world's
// middle, for a point given relative to the middle as well.
struct Aim {
  const char* what;
  double x, y;    // followed point, from the world's middle
  double px, py;  // view centre, from the world's middle
};
// The view moves by a share of the point's distance and stops at the spacing. Across, 240 gives
// 48, a share of 0.2, which reaches the limit of 60 just at the bound. Down, 120 gives 34.8, a
// share of 0.29; at that share 160 would give 46.4 and is cut to 40.
const Aim kAims[] = {
    {"middle of the level", 0, 0, 0, 0},
    {"at the left bound", -300, 0, -60, 0},
    {"at the right bound", 300, 0, 60, 0},
    {"far past the right bound", 1000, 0, 60, 0},
    {"far past the left bound", -1000, 0, -60, 0},
    {"10 % in from the left: not yet clamped", -240, 0, -48, 0},
    {"10 % below the top: already clamped", 0, -160, 0, -40},
    {"10 % above the bottom: already clamped", 0, 160, 0, 40},
    {"20 % below the top: not yet clamped", 0, -120, 0, -34.8},
    {"corner past both bounds", 900, -900, 60, -40},
};

TEST_F(Camera, BasicModeJumpsToTheClampedTarget) {
  for (const auto& a : kAims) {
    SCOPED_TRACE(a.what);
    // A new camera for each row, so that no row starts from where the last one left the view.
    auto cam = centred();
    cam->setPosition(kCx + a.x, kCy + a.y);
    cam->update();
    // Layers move against the view: when the centre goes right by 60, the world goes left by 60.
    EXPECT_NEAR(cam->posX(), kCx + a.px, 1e-9);
    EXPECT_NEAR(cam->posY(), kCy + a.py, 1e-9);
    // World one for one, foreground 1.2 times as far, border at its rate.
    EXPECT_NEAR(cam->group->x, -a.px, 1e-4);
    EXPECT_NEAR(cam->group->y, -a.py, 1e-4);
    EXPECT_NEAR(cam->FGgroup->x, -1.2 * a.px, 1e-4);
    EXPECT_NEAR(cam->FGgroup->y, -1.2 * a.py, 1e-4);
    EXPECT_NEAR(cam->group2->x, -3.5 * a.px, 1e-4);
    EXPECT_NEAR(cam->group2->y, -3.5 * a.py, 1e-4);
  }
}

TEST_F(Camera, OriginCentredVariantMapsAroundZeroAndPinsItsStaticLayer) {
  for (const auto& a : kAims) {
    SCOPED_TRACE(a.what);
    auto cam = aroundOrigin();
    cam->setPosition(a.x, a.y);
    cam->update();
    EXPECT_NEAR(cam->posX(), a.px, 1e-9);
    EXPECT_NEAR(cam->posY(), a.py, 1e-9);
    // World point (0, 0) sits at the screen centre when the camera stands there.
    EXPECT_NEAR(cam->group->x, kCx - a.px, 1e-4);
    EXPECT_NEAR(cam->group->y, kCy - a.py, 1e-4);
    // With the view at the origin the foreground stands at 1.2 x 240 = 288, not at 240 like the
    // world and border layers, because its factor also applies to the screen centre.
    EXPECT_NEAR(cam->FGgroup->x, -1.2 * (a.px - kCx), 1e-4);
    EXPECT_NEAR(cam->group2->x, kCx - 3.5 * a.px, 1e-4);
    EXPECT_NEAR(cam->group2->y, kCy - 3.5 * a.py, 1e-4);
    // This layer must stay at the screen centre for every row, however far the view has moved.
    EXPECT_EQ(cam->staticGroup->x, kCx);
    EXPECT_EQ(cam->staticGroup->y, kCy);
  }
}

TEST_F(Camera, BorderEdgeMeetsTheScreenEdgeAtABound) {
  // A frame picture 1.5 times the bounds, centred in the border layer at the content centre.
  auto cam = centred();
  cam->setPosition(kCx - kW / 2, kCy + kH / 2);  // bottom-left corner
  cam->update();
  // The view stops 60 left of the middle, so the border layer moves right by 3.5 x 60 = 210 and
  // the frame's left edge lands at 240 - 450 + 210 = 0. Its bottom edge lands at 160 + 300 - 3.5 x
  // 40 = 320.
  double frameLeft = kCx - kW * 1.5 / 2 + cam->group2->x;
  double frameBottom = kCy + kH * 1.5 / 2 + cam->group2->y;
  EXPECT_NEAR(frameLeft, 0, 1e-3);
  EXPECT_NEAR(frameBottom, 320, 1e-3);
}

TEST_F(Camera, WithoutBoundsTheTargetIsThePointItself) {
  auto cam = camera::create(480, 320);
  cam->setPosition(-5000, 7000);
  cam->update();
  EXPECT_EQ(cam->posX(), -5000);
  EXPECT_EQ(cam->posY(), 7000);
  // Without bounds there is no spacing to derive a border rate from, so the border layer must
  // still get a usable number.
  EXPECT_TRUE(std::isfinite(cam->group2->x));
  EXPECT_TRUE(std::isfinite(cam->group2->y));
}

// At exactly the view's size the spacing is 0, and below it would be negative. The first would
// divide by zero in the border rate, and the second would turn the clamping range inside out.
TEST_F(Camera, AxisNoLargerThanTheViewStaysAtTheMiddle) {
  struct Case {
    const char* what;
    double w, h;
  } cases[] = {
      {"narrower than the view", 400, 400},
      {"exactly the view's width", 480, 400},
      {"lower than the view", 600, 200},
      {"a point", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto cam = camera::create(480, 320);
    cam->setBoundaries(kCx - c.w / 2, kCx + c.w / 2, kCy - c.h / 2, kCy + c.h / 2);
    // Points far outside, on both bounds and in the middle. The same value is used for y, so the
    // vertical axis gets odd points as well.
    for (double x : {-1000.0, kCx - c.w / 2, kCx, kCx + c.w / 2, 1000.0}) {
      cam->setPosition(x, x);
      cam->update();
      EXPECT_TRUE(std::isfinite(cam->group2->x) && std::isfinite(cam->group2->y));
      // The axes are judged separately: a level of 400 x 400 is held at the middle across but can
      // still scroll up and down.
      if (c.w <= 480) {
        EXPECT_DOUBLE_EQ(cam->posX(), kCx);
        EXPECT_EQ(cam->group->x, 0);
      }
      if (c.h <= 320) {
        EXPECT_DOUBLE_EQ(cam->posY(), kCy);
        EXPECT_EQ(cam->group->y, 0);
      }
    }
  }
}

// With no factor given the share is 0.1, so the view goes from 240 to 246 and then to 251.4. With
// 0.015 it goes to 240.9 and then to about 241.79.
TEST_F(Camera, SmoothModeCoversItsShareOfTheRemainingDistancePerUpdate) {
  struct Case {
    std::optional<double> alpha;
    double share;
  } cases[] = {{std::nullopt, 0.1}, {0.015, 0.015}};
  for (const auto& c : cases) {
    auto cam = centred();
    cam->setMode("smooth", CameraOptions{c.alpha});
    EXPECT_EQ(cam->mode(), FollowCamera::Mode::smooth);
    cam->setPosition(kCx + 300, kCy);  // target x 300
    cam->update();
    EXPECT_NEAR(cam->posX(), 240 + 60 * c.share, 1e-9);
    cam->update();  // once per call, whatever the frame time
    EXPECT_NEAR(cam->posX(), 300 - 60 * (1 - c.share) * (1 - c.share), 1e-9);
  }
}

TEST_F(Camera, SetModeIgnoresUnknownNamesAndBadFactors) {
  auto cam = centred();
  cam->setMode("smooth", CameraOptions{0.015});
  // An unknown mode name must be ignored as a whole: the factor that comes with it is not taken
  // over either.
  cam->setMode("cinematic", CameraOptions{0.5});
  EXPECT_EQ(cam->mode(), FollowCamera::Mode::smooth);
  EXPECT_DOUBLE_EQ(cam->alpha(), 0.015);
  // Leaving out the factor keeps the one set earlier and does not go back to the 0.1 of a new
  // camera.
  cam->setMode("smooth");
  EXPECT_DOUBLE_EQ(cam->alpha(), 0.015);
  // Negative, above one, not a number and infinite. NaN needs its own case because comparisons
  // with it are false, so a plain range test can let it through.
  for (double bad : {-0.1, 1.5, 3.0, double(NAN), double(INFINITY)}) cam->setMode("smooth", CameraOptions{bad});
  EXPECT_DOUBLE_EQ(cam->alpha(), 0.015);
  cam->setMode("basic");
  EXPECT_EQ(cam->mode(), FollowCamera::Mode::basic);
}

// The first update runs in basic mode and puts the view at 180 at once. Switching to smooth must
// not move it; easing then starts from there.
TEST_F(Camera, SceneEntrySnapsThenEasesFromWhereItStood) {
  auto cam = centred();
  cam->setPosition(kCx - 300, kCy);
  cam->update();
  cam->setMode("smooth", CameraOptions{0.015});
  EXPECT_DOUBLE_EQ(cam->posX(), kCx - 60);
  cam->setPosition(kCx + 300, kCy);
  for (int i = 0; i < 60; ++i) cam->update();
  // The distance to the target at 300 is 120, and each update leaves 0.985 of it. After 60 updates
  // about 48.5 remain, so the view stands near 251.5.
  double expected = kCx + 60 - 120 * std::pow(0.985, 60);
  EXPECT_NEAR(cam->posX(), expected, 1e-9);
}

// --- shakes ---

// Steps frame by frame until the shake is over, checking every offset on the way.
void watchShake(eng::Engine& engine, FollowCamera& cam, double strength, bool wholeNumbers) {
  // Taken as the resting places, so the caller must have the groups at rest and the followed point
  // unchanged when this starts.
  float restX = cam.group->x, restY = cam.group->y;
  float fgRestY = cam.FGgroup->y;
  float borderX = cam.group2->x, borderY = cam.group2->y;
  bool moved = false;
  // The frame limit ends the loop if the shake does not; the check on shaking() after it then
  // fails.
  for (int frame = 0; frame < 200 && cam.shaking(); ++frame) {
    engine.step();
    cam.update();
    for (double off : {cam.shakeOffsetX(), cam.shakeOffsetY()}) {
      EXPECT_LE(std::fabs(off), strength);
      if (wholeNumbers) {
        EXPECT_EQ(off, std::floor(off));
      }
    }
    // Single offsets may be zero, so only one jolt somewhere in the run is required.
    moved = moved || cam.shakeOffsetX() != 0 || cam.shakeOffsetY() != 0;
    EXPECT_NEAR(cam.group->x, restX + cam.shakeOffsetX(), 1e-4);
    EXPECT_NEAR(cam.group->y, restY + cam.shakeOffsetY(), 1e-4);
    EXPECT_NEAR(cam.FGgroup->y, fgRestY + cam.shakeOffsetY(), 1e-4);
    // The border layer takes no part in a shake, so it must equal its resting place exactly on
    // each frame.
    EXPECT_EQ(cam.group2->x, borderX);
    EXPECT_EQ(cam.group2->y, borderY);
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(cam.shaking());
  EXPECT_EQ(cam.shakeOffsetX(), 0);
  EXPECT_EQ(cam.shakeOffsetY(), 0);
  // Compared exactly, because leftover offsets would add up over many shakes and shift the world
  // for good.
  EXPECT_EQ(cam.group->x, restX);
  EXPECT_EQ(cam.group->y, restY);
}

TEST_F(Camera, ShakeJoltsByWholeNumbersAndEndsWhereItStarted) {
  // The third camera has no bounds and so stands on the point itself. Its rest position differs
  // from the others, but the shake must behave the same.
  std::shared_ptr<FollowCamera> cams[] = {centred(), aroundOrigin(), camera2::create(480, 320)};
  for (auto& cam : cams) {
    cam->setPosition(kCx + 100, kCy + 50);
    cam->update();
    double started = engine.now();
    cam->shake(5);
    watchShake(engine, *cam, 5, true);
    // 15 to 20 ticks of 15 ms, ended within the frame of the last one.
    EXPECT_GE(engine.now() - started, 15 * 15);
    EXPECT_LE(engine.now() - started, 15 * 20 + 17);
  }
}

TEST_F(Camera, ShakeAmplitudeDiesDown) {
  // With strength 10 the whole part of the amplitude falls below 5 after 14 ticks (10 x
  // 0.95^14 = 4.88), so late offsets stay within 4.
  auto cam = centred();
  cam->shake(10);
  // One millisecond past the fifteenth tick, by which time the amplitude is below 5. The shortest
  // shake may be over already, and then the loop has nothing to check.
  at(engine.now() + 15 * 15 + 1);
  while (cam->shaking()) {
    cam->update();
    EXPECT_LE(std::fabs(cam->shakeOffsetX()), 4);
    EXPECT_LE(std::fabs(cam->shakeOffsetY()), 4);
    engine.step();
  }
}

// Pausing the tracked timers must freeze only the plain shake of camera. The shakes of camera2 and
// camera4, and the shake2 of camera, run on to their end.
TEST_F(Camera, ShakesUnderTheGamesPause) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<FollowCamera>(Camera&)> make;
    std::function<void(FollowCamera&)> start;
    // Picks which of the two outcomes is expected while the tracked timers are paused.
    bool stopsWithPause;
  } cases[] = {
      {"camera shake", [](Camera& t) { return t.centred(); }, [](FollowCamera& c) { c.shake(5); }, true},
      {"camera4 shake", [](Camera& t) { return t.aroundOrigin(); }, [](FollowCamera& c) { c.shake(5); }, false},
      {"camera2 shake", [](Camera&) { return camera2::create(480, 320); }, [](FollowCamera& c) { c.shake(5); }, false},
      {"camera shake2", [](Camera& t) { return t.centred(); },
       [](FollowCamera& c) { static_cast<camera&>(c).shake2(3, 10); }, false},
  };
  auto& tracked = tiptoe::trackedTimers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto cam = c.make(*this);
    cam->update();
    float restX = cam->group->x;
    double started = engine.now();
    c.start(*cam);
    // Two ticks of 15 ms are done by now, so each shake is running when the pause comes.
    at(started + 40);
    cam->update();
    tracked.pauseAllTimers();
    double x = cam->shakeOffsetX(), y = cam->shakeOffsetY();
    // Past the end of the longest plain shake (20 ticks, 300 ms), short of the drop of the
    // shortest tracked one (15 ticks: 325 ms).
    at(started + 305);
    cam->update();
    if (c.stopsWithPause) {
      EXPECT_TRUE(cam->shaking());
      EXPECT_EQ(cam->shakeOffsetX(), x);
      EXPECT_EQ(cam->shakeOffsetY(), y);
    } else {
      EXPECT_FALSE(cam->shaking());
      EXPECT_EQ(cam->shakeOffsetX(), 0);
    }
    // Called for each case, so the next one does not start with its timers held. The 400 ms that
    // follow are enough to finish the shake that was frozen.
    tracked.resumeAllTimers();
    at(engine.now() + 400);
    cam->update();
    EXPECT_FALSE(cam->shaking());
    EXPECT_EQ(cam->shakeOffsetX(), 0);
    EXPECT_EQ(cam->shakeOffsetY(), 0);
    EXPECT_EQ(cam->group->x, restX);
  }
}

// A shake can lose its timers before its last tick. The next update must notice this and take the
// offset away, or the world would stay out of place.
TEST_F(Camera, ShakeCutShortComesToRestAtTheNextUpdate) {
  struct Case {
    const char* what;
    std::function<void(Camera&)> cut;
  } cases[] = {
      {"flush of the tracked timers", [](Camera&) { tiptoe::trackedTimers().flushAllTimers(); }},
      {"paused past its drop", [](Camera& t) {
         tiptoe::trackedTimers().pauseAllTimers();
         t.at(t.engine.now() + 1000);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto cam = centred();
    cam->shake(10);
    // Four ticks in, with most of the shake still to come.
    at(engine.now() + 60);
    cam->update();
    ASSERT_TRUE(cam->shakeOffsetX() != 0 || cam->shakeOffsetY() != 0);  // 10 x 0.95^3 still jolts
    c.cut(*this);
    cam->update();
    EXPECT_FALSE(cam->shaking());
    EXPECT_EQ(cam->group->x, 0);
    EXPECT_EQ(cam->group->y, 0);
    // The tracked timers are shared by all cases and tests, so a pause left on here would hold
    // those that follow.
    tiptoe::trackedTimers().resumeAllTimers();
  }
}

// 100 ticks of 15 ms make 1500 ms. Unlike shake, the offsets here are fractions in steps of
// 1/10000, so multiplying by 10000 must give whole numbers.
TEST_F(Camera, LongShakeUsesFineStepsAndEndsAtRest) {
  auto cam = centred();
  cam->shake2(3, 100);
  bool fractional = false;
  double started = engine.now();
  // The 5000 ms limit only guards against a shake that does not end; it is well above the expected
  // length.
  while (cam->shaking() && engine.now() - started < 5000) {
    engine.step();
    cam->update();
    for (double off : {cam->shakeOffsetX(), cam->shakeOffsetY()}) {
      EXPECT_LE(std::fabs(off), 3);
      EXPECT_NEAR(off * 10000, std::round(off * 10000), 1e-6);
      fractional = fractional || off != std::floor(off);
    }
    EXPECT_EQ(cam->group2->x, 0);
    EXPECT_EQ(cam->group2->y, 0);
  }
  EXPECT_TRUE(fractional);
  EXPECT_NEAR(engine.now() - started, 1500, 17);
  EXPECT_EQ(cam->shakeOffsetX(), 0);
  EXPECT_EQ(cam->group->x, 0);
}

TEST_F(Camera, NewShakeReplacesOneStillRunning) {
  auto cam = centred();
  // Left alone this would run for 1000 x 15 = 15000 ms, so an old shake that survives would break
  // the time limit at the end.
  cam->shake2(3, 1000);
  at(engine.now() + 100);
  // No update is called since the first shake began, so the groups still stand at rest when
  // watchShake reads them.
  cam->shake(5);
  watchShake(engine, *cam, 5, true);
  EXPECT_LT(engine.now(), 100 + 15 * 20 + 20);
}

TEST_F(Camera, CameraDroppedMidShakeLeavesItsTimersHarmless) {
  auto cam = centred();
  // Holds the world group by itself, so its position can still be read once the camera is gone.
  auto world = cam->group;
  cam->shake(10);
  auto other = camera::create(480, 320);
  other->shake2(10, 50);
  // Stops in the middle of both shakes: the second one alone has 50 x 15 = 750 ms to run, so
  // timers are still due when the cameras go.
  at(50);
  cam.reset();
  other.reset();
  at(2000);  // the timers' later ticks find no camera
  EXPECT_EQ(world->x, 0);
}

}  // namespace
