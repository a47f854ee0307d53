#pragma once
// The openable window (front sources/devices/Window2/Class): a frame with a sash that the hero
// opens and two curtains that sway all the time. Between the right curtain and the frame lies
// `birdGroup`, where a scene puts what must pass behind the glass (a bird flying out).
//
//   auto window = Window2::create(windowGroup, cx - 133, cy - 54, s);
//   window->openCallback = [](Window2& w) { ... };   // as the sash starts to open
//   scene.addObject(window);                           // init: the sash becomes usable
//
// The sash opens by moving the two right-hand corners of its picture. Its item's offsets are
// in the window's own numbers: the sash is used from 20 units left of the window's position.
#include <functional>
#include <memory>
#include <string>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Window2;

// The sash and frame: the window's usable part.
class Sash : public WorldObject {
 public:
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  eng::ImagePtr picture;
  std::weak_ptr<Window2> window;
};

class Window2 : public WorldObject {
 public:
  static constexpr const char* kSill = "images/new_scene4/window/parapet.png";
  static constexpr const char* kRightCurtain = "images/new_scene4/window/right_curtain.png";
  static constexpr const char* kFrame = "images/new_scene4/window/rama.png";
  static constexpr const char* kLeftCurtain = "images/new_scene4/window/left_curtain.png";
  static constexpr const char* kOpenSound = "sounds/OpenWoodenDoor.wav";

  static constexpr float kSashRadius = 80, kSashOffsetX = 130, kSashOffsetY = 50;
  static constexpr float kWorkSpotDx = -20, kLeaveSpotDx = 15;  // from the window's x
  static constexpr double kWorkMs = 500, kLeaveDelayMs = 100;
  static constexpr double kOpenNoise = 0.15;
  static constexpr double kOpenMs = 1500;
  static constexpr double kSwayRate = 1.5;
  // Offsets of the sash's right-hand corners, open and at rest of the sway.
  static constexpr float kOpenCornerX = -50, kOpenLowerY = 15, kOpenUpperY = -20;
  static constexpr float kSwayX = 8, kSwayY = 2;
  static constexpr int kLowerRight = 2, kUpperRight = 3;  // quad corner indices

  // The front: view, controller, placed, inserted into parent (when given), scaled; then the
  // bird layer is scaled back so that what it holds keeps its size.
  static std::shared_ptr<Window2> create(eng::ParentRef parent, float x, float y, float scale);
  // View: the parts, back to front, unplaced.
  static std::shared_ptr<Window2> build();

  // Registration: the bird layer is put where the content origin lies, so that it shares the
  // coordinates of the layer holding the window (when that layer sits at the origin); the sash
  // becomes usable (action USE). Gives the sash's item.
  void init(CustomScene& scene) override;
  // Opens the window: noise, the sound, isOpen at once, the sash swings open over 1500 ms
  // and then sways; openCallback runs at once. A window already open does nothing.
  void open();
  // The end of the opening: the sash sway starts at phase 0.
  void openCompleted();
  // The sway of the curtains (and of the open sash).
  void update(double seconds) override;

  // --- parts ---
  eng::ImagePtr sill;
  eng::ImagePtr rightCurtain;
  eng::GroupPtr birdGroup;
  std::shared_ptr<Sash> jamb;
  eng::ImagePtr leftCurtain;

  // --- state ---
  double time = 0;
  bool isOpen = false;
  bool jambAnim = false;
  double animDelta = 0;
  std::function<void(Window2&)> openCallback;
};

}  // namespace tiptoe
