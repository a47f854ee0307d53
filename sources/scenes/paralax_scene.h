#pragma once
// The parallax test scene (scene "sources/scenes/paralax_scene"): a bare forest screen where
// four layers of forest drift against the hero's walk, with no camera, no objects and no talk.
// Off the left edge lies the old level-1 forest (scene1), off the right edge the professor's
// garden (scene3). The left wall is solid unless the forest has gone dark meanwhile, so the way
// left opens only on a later showing, once the dusk forest's wipe is over.
#include <array>
#include <memory>

#include "render/Factories.h"
#include "sources/effects/paralax.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe::scenes {

class paralax_scene : public LevelScene {
 public:
  struct LayerArt {
    float rate;
    const char* picture;
    bool onTheGround;  // centred 100 units above the bottom edge instead of on the centre
  };
  // Back to front; the hero walks between the third and the fourth.
  static constexpr std::array<LayerArt, 4> kLayers{{
      {0.05f, "images/tlo-88024.png", false},
      {0.11f, "images/drzewa tyl-97990.png", false},
      {0.2f, "images/drzewa - pierwszy plan-78968.png", false},
      {0.5f, "images/krzaki przód-85737.png", true},
  }};
  static constexpr int kHeroAbove = 3;  // the hero stands in front of this many layers
  static constexpr float kBushesAboveBottom = 100, kFloorAboveBottom = 40;
  static constexpr float kRightStartInset = 30, kLeftExitBeyond = 50, kRightExitBeyond = 25;
  static constexpr double kFadeMs = 500;

  paralax_scene();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;

  // Every picture's scale: the first picture covers the visible screen.
  float artScale() const { return k_; }

  std::shared_ptr<Paralax> paralax;
  eng::GroupPtr heroLayer;  // between the layers, never shifted
  float previousX = 0;

 private:
  float k_ = 1;
};

}  // namespace tiptoe::scenes
