#pragma once
// The stage of the bird-cage room (level 3): the world around the content centre behind the
// plain follow camera. The camera's world layer holds, back to front, the room picture, the
// invisible ledges, the window layer (window, bird, cage), the chain layer, the nail, the key,
// the chain end, the key-cabinet door, the objects (scales, weight, table, pot, cups, parrot)
// and, mounted last, the hero; the frame vignette sits in the border layer.
//
//   stage.build(scene);   // onCreate: camera, layers, room picture, frame, ledges
//   stage.mount(scene);   // willShow: the layers into the main view, walls solid, floor placed
#include <memory>

#include "physics/Fixture.h"
#include "render/Factories.h"

namespace tiptoe {

class CustomScene;
class Platform;
class camera;

class RoomStage {
 public:
  static constexpr float kArtScale = 384.0f / 1200.0f;  // level art is drawn 1200 units high
  static constexpr float kHalfRoom = 307.2f;            // design height / 2400 x 1920
  static constexpr float kWallOutside = 10, kFloorDy = 170;
  static constexpr const char* kBackground = "images/new_scene4/tlo.jpg";
  static constexpr const char* kFrame = "images/new_scene4/ramka.png";
  static constexpr const char* kTable = "images/new_scene4/stol.png";

  // Ledges the hero stands on but the cups and the cage fall through.
  static constexpr eng::CollisionFilter kLedgeFilter{4096, 65470, 0};
  // The table top stops the hero and the cage but lets cup pieces (category 32768) through.
  static constexpr eng::CollisionFilter kTableFilter{1, 32767, 0};

  void build(CustomScene& scene);
  void mount(CustomScene& scene);

  float cx = 0, cy = 0;  // the content centre when the room was built
  std::shared_ptr<camera> cam;
  eng::ImagePtr background, frame, table;
  eng::GroupPtr world;  // the camera's world layer
  eng::GroupPtr physicsMockups, windowGroup, chainGroup, nailLayer, keyLayer, dockLayer, doorLayer, objects;
  std::shared_ptr<Platform> chairTop, tableTop, shelf, sill;

 private:
  std::shared_ptr<Platform> ledge(CustomScene& scene, float dx, float dy, float w, float h,
                                  const eng::CollisionFilter* filter, const char* name);
};

}  // namespace tiptoe
