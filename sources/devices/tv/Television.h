#pragma once
// A television on a table: lit, with a carrot wobbling on its screen; it can be switched off
// and on, topple and blow up. Made together with its cable and table (one group, so the scene
// can give the cable its own action) and an empty group the placing scene may fill.
//
//   auto set = Television::create(layer, x, y, s);   // inserts cable, extra, television
//   scene.addObject(set.cable);                        // the cable's item
//   set.cable->action = [](TvCable&) { ... return true; };
//   set.television->fallDown();                        // topples, bursts, goes dark
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Television;

// The cable plugged into the wall and the television's table.
class TvCable : public WorldObject {
 public:
  static constexpr float kRadius = 50, kOffsetX = -80, kOffsetY = 20, kShineIntensity = 2;
  void init(CustomScene& scene) override;
  // Does nothing of its own: the placing scene's action, when set.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  // Shows the cable unplugged.
  void turnOff();
  std::function<bool(TvCable&)> action;
  eng::ImagePtr plugged, unplugged, table;
};

struct TelevisionParts {
  std::shared_ptr<Television> television;
  std::shared_ptr<TvCable> cable;
  eng::GroupPtr extra;  // empty
};

class Television : public WorldObject {
 public:
  static constexpr const char* kScreenOff = "images/new_scene13/wylaczony_tv.png";
  static constexpr const char* kScreenOn = "images/new_scene13/tv.png";
  static constexpr const char* kCarrot = "images/new_scene13/marchewka.png";
  static constexpr const char* kCablePlugged = "images/new_scene13/kabel_tv_podpiety.png";
  static constexpr const char* kCableLoose = "images/new_scene13/kabel_tv.png";
  static constexpr const char* kTable = "images/new_scene13/stolik_pod_tv.png";
  static constexpr double kFadeMs = 120, kFallMs = 500;
  static constexpr float kFallTurn = 190, kFallDown = 135, kFallRight = 40;
  static constexpr float kCableDx = -8, kCableDy = 117;
  static constexpr int kWobbleMinMs = 500, kWobbleMaxMs = 800;

  // The set at (x, y) and its cable group at (x - 8, y + 117), both scaled; into the parent
  // when given: the cable group, the empty group, then the set (drawn on top).
  static TelevisionParts create(eng::ParentRef parent, float x, float y, float scale);

  void turnOn();
  void turnOff();
  void fallDown();
  void explode();

  bool turnedOn() const { return turnedOn_; }
  bool falling() const { return falling_; }
  std::function<void(Television&)> explodeCallback;
  eng::ImagePtr screenOff, screen, carrot;
  eng::GroupPtr pictureGroup;

 private:
  void wobble(float side);
  bool turnedOn_ = true, falling_ = false;
};

}  // namespace tiptoe
