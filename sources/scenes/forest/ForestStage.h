#pragma once
// The stage of the first level's night forest, shared by its two scenes: the world centred on
// (0, 0) behind a camera with a static layer. The background stands still in the static layer;
// the world layer holds, back to front, the foreground trees, the gameplay group (objects,
// parrot, hero) and the effects group with the three drifting firefly glows; the frame vignette
// sits in the border layer. Background birds cross the sky: seven at the start, then one more
// every 1.5 s of scene time.
//
//   stage.build(scene);          // onCreate
//   stage.mount(scene);          // willShow: layers into the main view, walls and floor
//   stage.update(scene, delta);  // every frame: the birds
#include <memory>
#include <vector>

#include "render/Factories.h"

namespace tiptoe {

class CustomScene;
class camera4;

class ForestStage {
 public:
  static constexpr float kArtScale = 384.0f / 1200.0f;  // level art is drawn 1200 units high
  // The background's scaled size (1920 x 1200 pixels at kArtScale).
  static constexpr float W = 1920 * kArtScale, H = 1200 * kArtScale;
  static constexpr const char* kBackground = "images/scene1/tlo.jpg";
  static constexpr const char* kTrees = "images/scene1/drzewa_pierwszy_plan.png";
  static constexpr const char* kFrame = "images/scene1/ramka.png";
  static constexpr float kFireflyScale = 0.42f;
  static constexpr int kFirstBirds = 7;
  static constexpr double kBirdEveryS = 1.5;

  void build(CustomScene& scene);
  void mount(CustomScene& scene);
  void update(CustomScene& scene, double seconds);

  std::shared_ptr<camera4> camera;
  eng::ImagePtr background, trees, frame;
  eng::GroupPtr sky;  // the birds, behind the trees and in front of the background
  eng::GroupPtr gameplay, effects;
  std::vector<eng::DisplayPtr> fireflies;
  double deltaBird = 0;

 private:
  void addFireflies(CustomScene& scene);
  void drift(CustomScene& scene, const eng::DisplayPtr& glow, float startX);
  void addBird(CustomScene& scene, float x, float y, float targetX, float targetY);
};

}  // namespace tiptoe
