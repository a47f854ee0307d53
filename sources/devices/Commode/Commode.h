#pragma once
// The chest of drawers (module sources/devices/Commode): a heavy picture the hero pushes along
// the floor between two limits. Pushed past its left limit it has done its job: it is never
// offered again and movedCallback runs once. Past its right limit it only stops.
//
//   auto chest = Commode::create(layer, x, y, scale, minX, maxX);
//   chest->movedCallback = [] { ... };
//   chest->addToScene(scene);   // offered within 25 units of (x + 70, y + 50)
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/PushableObject.h"

namespace tiptoe {

class Commode : public PushableObject {
 public:
  static constexpr const char* kPicture = "images/new_scene16/komoda.png";
  static constexpr float kSpeed = 0.7f;
  static constexpr float kLeftSnap = -50, kRightSnap = 80;
  static constexpr float kRadius = 25, kOffsetX = 70, kOffsetY = 50;
  static constexpr double kShineIntensity = 0.5;

  static std::shared_ptr<Commode> create(eng::ParentRef parent, float x, float y, float scale, float minX,
                                         float maxX);

  // Adds the chest to the scene, which registers it (init).
  void addToScene(CustomScene& scene);
  void init(CustomScene& scene) override;
  // The push, then the check of the left limit.
  void update(double seconds) override;

  bool moved() const { return moved_; }

  eng::ImagePtr picture;
  std::function<void()> movedCallback;

 private:
  void checkMoved();
  bool moved_ = false;
};

}  // namespace tiptoe
