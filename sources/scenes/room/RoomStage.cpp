/*
 * Lays out the room around the screen centre: a camera limited to the background picture, named
 * layers for the props, invisible-rig pieces and ledges, and a frame in the camera's second group.
 * build creates all this and hands the camera to the scene; mount, which needs that camera, puts
 * both groups into the scene's main view and sets the shared walls and floor to the room's size.
 */
#include "sources/scenes/room/RoomStage.h"

#include "config.h"
#include "sources/camera/camera.h"
#include "sources/other/Platform/Class.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

void RoomStage::build(CustomScene& scene) {
  const auto& m = eng::display();
  cx = m.centerX();
  cy = m.centerY();
  const double factor = config::contentScaleFactor();
  // The visible size is divided by the content scale factor, so a factor of 2 gives the camera
  // half the width and height.
  cam = camera::create(m.actualContentWidth / factor, m.actualContentHeight / factor);
  scene.camera = cam;
  world = cam->group;

  background = eng::newImage(world, kBackground);
  background->xScale = background->yScale = kArtScale;
  background->x = cx;
  background->y = cy;
  // width() and height() do not include the scale set above, so it is multiplied in to get the
  // drawn half size for the camera limits.
  const float halfW = background->width() * kArtScale / 2, halfH = background->height() * kArtScale / 2;
  cam->setBoundaries(cx - halfW, cx + halfW, cy - halfH, cy + halfH);

  auto layer = [this](const char* name) {
    auto g = eng::newGroup(world);
    g->name = name;
    return g;
  };
  // The order of creation is the stacking order, so moving a line changes which props cover which.
  physicsMockups = layer("physicsMockups");
  windowGroup = layer("windowGroup");
  chainGroup = layer("chainGroup");
  nailLayer = layer("nail");
  keyLayer = layer("key");
  dockLayer = layer("chainDock");
  doorLayer = layer("keyShelfDoor");
  objects = layer("objects");

  chairTop = ledge(scene, 170, 95, 35, 5, nullptr, "chairTop");
  tableTop = ledge(scene, 25, 53, 205, 5, &kTableFilter, "tableTop");
  shelf = ledge(scene, 153, -28, 210, 5, &kLedgeFilter, "shelf");
  sill = ledge(scene, -130, 5, 140, 5, &kLedgeFilter, "sill");

  frame = eng::newImage(cam->group2, kFrame);
  frame->xScale = frame->yScale = 1.5f * kArtScale;
  frame->x = cx;
  frame->y = cy;
}

std::shared_ptr<Platform> RoomStage::ledge(CustomScene& scene, float dx, float dy, float w, float h,
                                           const eng::CollisionFilter* filter, const char* name) {
  auto p = Platform::create(physicsMockups, cx + dx, cy + dy, w, h);
  p->name = name;
  // Without a filter the platform uses its own default; of the four ledges only the chair top does
  // so.
  if (filter) p->init(scene, *filter);
  else p->init(scene);
  return p;
}

void RoomStage::mount(CustomScene& scene) {
  scene.mainView->insert(cam->group);
  scene.mainView->insert(cam->group2);
  auto& shared = sharedData();
  // The walls and floor are shared with other scenes, which move them too, so they are placed
  // again at each mount, and after enabling, when the walls should exist.
  scene.enableWall("left");
  scene.enableWall("right");
  if (shared.leftWall) shared.leftWall->x = cx - (kHalfRoom + kWallOutside);
  if (shared.rightWall) shared.rightWall->x = cx + (kHalfRoom + kWallOutside);
  if (shared.floor) shared.floor->y = cy + kFloorDy;
}

}  // namespace tiptoe
