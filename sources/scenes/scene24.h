#pragma once
// Level 14, the finale (scene "sources/scenes/scene24"), a short scripted level. The hero and
// the professor walk in beside two aliens whose small ship stands at the right; after a long
// talk the player walks to the ship's hatch and solves the cable panel behind it. The
// mothership then brings the mother and father down in its beam, a second talk follows, the
// four aliens walk off, the small ship lifts off, levels 14 and 15 are stored as finished with
// three stars, and the ending follows.
//
// Not a sneaking scene: no noise meter, no caught sequence, no pocket bar, no rating and no
// summary. The player has the keys only between the end of the first talk and the solved
// panel; a panel closed unsolved changes nothing and the hatch opens a fresh one.
//
// The cut-scene runs on the scene's clock, so the pause panel freezes it and removing the
// scene ends it; nothing is saved before the lift-off has ended.
#include <memory>

#include "render/Factories.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe {
class Profesor;
class camera;
namespace animation {
class Alien;
}
namespace cables {
class Game;
}
}  // namespace tiptoe

namespace tiptoe::scenes {

class Hatch;

class scene24 : public LevelScene {
 public:
  static constexpr float kArtScale = 384.0f / 1200.0f;
  static constexpr const char* kBackground = "images/new_scene24/tlo.jpg";
  static constexpr const char* kShip = "images/new_scene24/statek.png";
  static constexpr const char* kMothership = "images/new_scene24/mothership.png";
  static constexpr const char* kBeam = "images/new_scene24/light.png";
  static constexpr const char* kFrame = "images/new_scene24/ramka.png";
  static constexpr float kProfesorScale = 0.17f;
  static constexpr int kFirstTalkRows = 36, kSecondTalkRows = 14;
  static constexpr int kLastLevels[] = {14, 15};

  scene24();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  // No companion animals come to the finale.
  void animalSelector(const AnimalSelectorEvent&) override {}

  // The hatch's use: a fresh cable panel, shown.
  void openCables();
  // The panel's report.
  void cablesClosed(bool allConnected);

  std::shared_ptr<::tiptoe::camera> sceneCamera;
  eng::GroupPtr mainLayer, backLayer, frontLayer;
  eng::ImagePtr background, mothership, beam, frame;
  eng::GroupPtr ship;
  std::shared_ptr<Hatch> hatch;
  std::shared_ptr<animation::Alien> smallAlien, pilot, mother, father;
  std::shared_ptr<Profesor> profesor;
  std::weak_ptr<cables::Game> cablesPanel;
  bool solved = false;

 private:
  void firstTalk();
  void arrival();
  void beamDown();
  void secondTalk();
  void walkOff();
  void pilotAtShip();
  void liftedOff();
  float halfWidth() const;
  bool leftForEnding_ = false;
};

}  // namespace tiptoe::scenes
