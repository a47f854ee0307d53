#pragma once
// The stage of level 4's cloakroom: the world around the content centre behind the main
// camera. The world layer holds, back to front: the background, the two invisible coat-stand
// leg areas, the upper shelf, the can, the room group (the scene's objects) and, once shown,
// the hero; the frame vignette sits in the border layer.
//
//   stage.build(scene);   // onCreate: camera, background, bounds, the empty room group
//   stage.mount(scene);   // willShow: layers into the main view, walls and floor placed
#include <memory>

#include "render/Factories.h"

namespace tiptoe {

class CustomScene;
class camera;

class CloakroomStage {
 public:
  static constexpr float kArtScale = 384.0f / 1200.0f;
  static constexpr float kHalfRoom = 307.2f, kWallOutside = 10, kFloorDy = 170;
  static constexpr const char* kFolder = "images/new_scene5/";
  static constexpr const char* kBackground = "images/new_scene5/tlo.jpg";
  static constexpr const char* kFrame = "images/new_scene5/ramka.png";

  void build(CustomScene& scene);
  void mount(CustomScene& scene);

  float cx = 0, cy = 0;     // the content centre, read at build
  float W = 0, H = 0;       // the background's scaled size
  std::shared_ptr<camera> cam;
  eng::ImagePtr background, frame;
  eng::GroupPtr back;       // between the background and the room: leg areas, upper shelf, can
  eng::GroupPtr room;       // the room group
};

}  // namespace tiptoe
