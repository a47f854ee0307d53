/*
 * Sets up the room in two steps: build makes the camera and its layers and measures the
 * background, then mount hangs both layers in the main view and moves the shared walls and floor.
 * mount relies on the camera and centre that build stored.
 */
#include "sources/scenes/cloakroom/CloakroomStage.h"

#include "config.h"
#include "sources/camera/camera.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

void CloakroomStage::build(CustomScene& scene) {
  const auto& m = eng::display();
  cx = m.centerX();
  cy = m.centerY();
  const double factor = config::contentScaleFactor();
  // The main view is scaled by this factor, so the screen size is divided by it.
  cam = camera::create(m.actualContentWidth / factor, m.actualContentHeight / factor);
  scene.camera = cam;

  background = eng::newImage(cam->group, kBackground);
  background->xScale = background->yScale = kArtScale;
  background->x = cx;
  background->y = cy;
  // A picture 1200 units wide comes to 384.
  W = background->width() * kArtScale;
  H = background->height() * kArtScale;
  cam->setBoundaries(cx - W / 2, cx + W / 2, cy - H / 2, cy + H / 2);

  back = eng::newGroup(cam->group);
  back->name = "cloakroomBack";
  room = eng::newGroup(cam->group);
  room->name = "room";
  frame = eng::newImage(cam->group2, kFrame);
  frame->xScale = frame->yScale = 1.5f * kArtScale;
  frame->x = cx;
  frame->y = cy;
}

void CloakroomStage::mount(CustomScene& scene) {
  scene.mainView->insert(cam->group);
  scene.mainView->insert(cam->group2);
  auto& shared = sharedData();
  // Each wall stands 317.2 units from the centre, if it exists.
  if (shared.leftWall) shared.leftWall->x = cx - (kHalfRoom + kWallOutside);
  if (shared.rightWall) shared.rightWall->x = cx + (kHalfRoom + kWallOutside);
  if (shared.floor) shared.floor->y = cy + kFloorDy;
}

}  // namespace tiptoe
