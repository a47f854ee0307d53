/*
 * Assembles the forest's layers around a camera and keeps its background life going. build()
 * creates the camera and groups, adds the fireflies and releases the first birds; mount() must
 * follow it, as it puts the camera's layers into the view. Fireflies then drift on the scene's
 * clock by restarting their own tween, while update() counts time and sends out further birds.
 */
#include "sources/scenes/forest/ForestStage.h"

#include "anim/Tween.h"
#include "config.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/camera/camera4.h"
#include "sources/characters/bgBird/BgBird.h"
#include "sources/other/MeshSprite.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"

namespace tiptoe {

namespace {

struct FireflySheet {
  const char* sheet;
  const char* frame;
  int side;  // -1: left edge at -W/2, +1: right edge at W/2, 0: centred on x 0
};

constexpr FireflySheet kFireflies[] = {
    {"images/scene1/s_tyl_prawa.plist", "swietliki_tyl_prawa.png", 1},
    {"images/scene1/s_tyl_lewa.plist", "swietliki_tyl_lewa.png", -1},
    {"images/scene1/s_przod.plist", "swietliki_przod.png", 0},
};

float randomIn(int low, int high) { return static_cast<float>(eng::random().range(low, high)); }

}  // namespace

void ForestStage::build(CustomScene& scene) {
  const auto& m = eng::display();
  const double factor = config::contentScaleFactor();
  camera = camera4::create(m.actualContentWidth / factor, m.actualContentHeight / factor);
  // The stage is centred on the origin, so the camera is bounded to x -307.2 to 307.2 and y -192
  // to 192.
  camera->setBoundaries(-W / 2, W / 2, -H / 2, H / 2);
  scene.camera = camera;

  background = eng::newImage(camera->staticGroup, kBackground);
  background->xScale = background->yScale = kArtScale;
  sky = eng::newGroup(camera->staticGroup);
  sky->name = "sky";

  trees = eng::newImage(camera->group, kTrees);
  trees->xScale = trees->yScale = kArtScale;
  gameplay = eng::newGroup(camera->group);
  gameplay->name = "gameplay";
  effects = eng::newGroup(camera->group);
  effects->name = "effects";
  frame = eng::newImage(camera->group2, kFrame);
  frame->xScale = frame->yScale = 1.5f * kArtScale;

  addFireflies(scene);
  for (int i = 0; i < kFirstBirds; ++i) {
    // A coin toss picks the direction. The first birds start anywhere across the width and aim
    // 3000 units to one side, so the sky is already populated when the scene opens.
    const float d = eng::random().range(0, 1) == 0 ? -1.0f : 1.0f;
    addBird(scene, randomIn(static_cast<int>(-W / 2), static_cast<int>(W / 2)), randomIn(-150, 50), -3000 * d,
            randomIn(-150, 50));
  }
}

void ForestStage::addFireflies(CustomScene& scene) {
  for (const auto& f : kFireflies) {
    eng::DisplayPtr glow;
    // A sheet that fails to load is logged and skipped, so the scene still opens and the fireflies
    // list is just shorter.
    try {
      glow = MeshSprite::load(effects, "images/scene1/", f.sheet, f.frame, 0, 0);
    } catch (const std::exception& e) {
      eng::log(std::string("forest: fireflies without ") + f.sheet + ": " + e.what());
      continue;
    }
    glow->xScale = glow->yScale = kFireflyScale;
    glow->material.blend = eng::BlendMode::Add;
    // Half the drawn width, needed because x is the picture's centre. A glow 1000 wide gives 210,
    // so on the right side its centre goes to 307.2 - 210 = 97.2 and its edge meets the stage's.
    const float half = glow->width() * kFireflyScale / 2;
    glow->x = f.side > 0 ? W / 2 - half : f.side < 0 ? -W / 2 + half : 0;
    fireflies.push_back(glow);
    drift(scene, glow, glow->x);
  }
}

// Drifts for ever: over 8 to 12 s to its start x +-40 and a height of -60 to 60, then again.
void ForestStage::drift(CustomScene& scene, const eng::DisplayPtr& glow, float startX) {
  auto o = eng::TweenOptions::over(randomIn(8000, 12000), eng::easing::inOutSine)
               .set(eng::TweenProp::x, startX + randomIn(-40, 40))
               .set(eng::TweenProp::y, randomIn(-60, 60));
  CustomScene* owner = &scene;
  // Passing on the first startX, not the current x, keeps the glow from wandering off: one that
  // starts at 97.2 stays between 57.2 and 137.2. The callback holds plain pointers to the stage
  // and scene, so both must outlive the tween.
  o.onComplete = [this, owner, startX](const eng::DisplayPtr& target) { drift(*owner, target, startX); };
  scene.clock().tween(glow, o);
}

void ForestStage::addBird(CustomScene& scene, float x, float y, float targetX, float targetY) {
  auto bird = BgBird::create(sky, x, y, kArtScale, &scene.clock());
  bird->fly(targetX, targetY);
}

void ForestStage::mount(CustomScene& scene) {
  // Inserted back to front: the static layer, the world, then the border with the frame.
  scene.mainView->insert(camera->staticGroup);
  scene.mainView->insert(camera->group);
  scene.mainView->insert(camera->group2);
  auto& shared = sharedData();
  // The walls and floor come from the shared record, so each showing must move them to this
  // stage's edges and ground, at y 153.6.
  if (shared.leftWall) shared.leftWall->x = -W / 2;
  if (shared.rightWall) shared.rightWall->x = W / 2;
  if (shared.floor) shared.floor->y = 0.4f * H;
}

void ForestStage::update(CustomScene& scene, double seconds) {
  deltaBird += seconds;
  // At most one bird is added per call, however long the frame was, and the count restarts from
  // zero.
  if (deltaBird <= kBirdEveryS) return;
  deltaBird = 0;
  const float d = eng::random().range(0, 1) == 0 ? -1.0f : 1.0f;
  addBird(scene, 300 * d, randomIn(-150, 50), -300 * d, randomIn(-150, 50));
}

}  // namespace tiptoe
