#pragma once
// The forest level still being built (scene "sources/scenes/scene23"): a forest room seen
// through the camera, with the elephant as the companion on offer and the "fiction" music. It
// holds a chain of small exchanges, traded through the pocket bar, and no ending yet:
//
//   the mole asks for shade -> the umbrella is taken from the top of the right tree -> the mole
//   gives its glasses -> the fox turns the cracked glasses down -> the resin mends them -> the
//   fox takes the mended glasses and leaves its acorns -> with the acorns held, the left tree
//   makes the squirrel speak.
//
// There the level stops: its summary panel is built but nothing shows it, no story task is
// finished, and no menu, restart or scene leads here (the pause panel's retry goes to the
// level menu). Everyone's lines are speech bubbles over the speaker, each one translated line.
//
// The members are split by job: scene23.cpp (lifecycle and the stage), scene23Exchanges.cpp
// (what each thing does when used).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/Factories.h"
#include "sources/scenes/level/LevelScene.h"

namespace tiptoe {
class CharacterBubble;
class Dialog;
class Squirrel;
class UseSpot;
class camera;
}  // namespace tiptoe

namespace tiptoe::scenes {

class scene23 : public LevelScene {
 public:
  static constexpr float s = 0.32f;  // the art scale
  static constexpr const char* kFolder = "images/new_scene23/";
  static constexpr const char* kBackground = "images/new_scene23/tlo.jpg";
  static constexpr const char* kLeftTree = "images/new_scene23/drzewo_lwew.png";
  static constexpr const char* kRightTree = "images/new_scene23/drzewo_prawe.png";
  static constexpr const char* kMound = "images/new_scene23/kopiec.png";
  static constexpr const char* kMole = "images/new_scene23/kret.png";
  static constexpr const char* kUmbrella = "images/new_scene23/parasol.png";
  static constexpr const char* kGlasses = "images/new_scene23/glases.png";
  static constexpr const char* kFixedGlasses = "images/new_scene23/glasses_fixed.png";
  static constexpr const char* kAcorns = "images/new_scene23/zoledzie.png";
  // Our own pictures for the two things that had no art of their own yet.
  static constexpr const char* kResin = "images/new_scene23/zywica.png";
  static constexpr const char* kFox = "images/new_scene23/lis.png";
  static constexpr const char* kFrame = "images/new_scene24/ramka.png";
  static constexpr const char* kSpeechBubble = "images/dymel.png";
  static constexpr const char* kMoleAsks = "images/UI/dialog/scene23/kret/0.png";

  // Inventory item names.
  static constexpr const char* kUmbrellaItem = "umbrella";
  static constexpr const char* kGlassesItem = "glasses";
  static constexpr const char* kFixedGlassesItem = "fixed_glasses";
  static constexpr const char* kNutsItem = "nuts";

  // The lines of the talk (translation keys).
  static constexpr const char* kMoleThanks = "l23_mole_thanks";
  static constexpr const char* kFoxBroken = "l23_fox_broken";
  static constexpr const char* kFoxThanks = "l23_fox_thanks";
  static constexpr const char* kHeroHello = "l23_hero_hello";
  static constexpr const char* kFoxBlind = "l23_fox_blind";
  static constexpr const char* kSquirrelNuts = "l23_squirrel_nuts";
  static constexpr std::array<const char*, 6> kLines{kMoleThanks, kFoxBroken, kFoxThanks,
                                                     kHeroHello, kFoxBlind, kSquirrelNuts};

  // Offsets from the content centre.
  static constexpr float kEntryDx = -250, kEntryDy = 127, kRightEdgeInset = 30;
  static constexpr float kFloorDy = 170, kWallGap = 10;
  static constexpr float kLeftClimbTopDy = -120, kRightClimbTopDy = 0;
  static constexpr double kLeftClimbMs = 6000, kRightClimbMs = 4500;
  static constexpr float kMoleStandDx = 0, kFoxStandDx = 280;
  static constexpr float kItemRadius = 50;
  static constexpr double kResinWorkMs = 2000, kMoleWorkMs = 2000;
  static constexpr double kMoleDuckMs = 200, kMoleUpAfterMs = 1600;
  static constexpr float kMoleDuck = 15;
  static constexpr double kUmbrellaSwingMs = 2000;
  static constexpr float kUmbrellaStartRotation = -150, kUmbrellaEndRotation = -160, kHeldUmbrellaScale = 0.4f;
  // A line of talk lives long enough to be read; a tap closes it sooner.
  static constexpr double kLineMs = 2500;
  static constexpr float kLineBubbleScale = 0.4f;
  // The fox stands near the right bound of the camera: its lines show on its left, so that the
  // larger bubble of a line of text stays on the screen.
  static constexpr float kFoxLineDx = -60, kFoxLineDy = -85;

  scene23();

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& frame) override;
  std::vector<std::string> getAnimals() override { return {"elephant"}; }

  // --- what each thing does when used (public for the tests that drive them) ---
  void useLeftTree();
  void useRightTree();
  void takeUmbrella();
  void useResin();
  void askMole();
  void giveMoleUmbrella();
  void useFox();
  // A pick-up dropped beside whoever gave it (kept in `slot`, a member): taken, it goes into
  // the pocket bar as `item`.
  void dropPickUp(std::shared_ptr<UseSpot>& slot, const char* picture, const char* item, float x, float y,
                  float scale);
  void takePickUp(std::shared_ptr<UseSpot>& slot, const char* picture, const char* item);

  // A line of talk in a speech bubble at (x, y) of the objects group; `closed` once it is gone.
  // The bubble's tail points to the lower left, or to the lower right when `tailRight`.
  std::shared_ptr<CharacterBubble> say(const std::string& key, float x, float y, std::function<void()> closed = {},
                                       bool tailRight = false);

  std::shared_ptr<::tiptoe::camera> sceneCamera;
  eng::GroupPtr objects, behindObjects, inFront;
  eng::ImagePtr background, leftTreePicture, rightTreePicture, mound, frame;
  std::shared_ptr<UseSpot> leftTree, rightTree, umbrella, resin, mole, fox, glasses, nuts;
  std::shared_ptr<Squirrel> squirrel;
  eng::ImagePtr heldUmbrella;  // the umbrella over the mole
  std::shared_ptr<Dialog> moleBubble;
  std::weak_ptr<CharacterBubble> squirrelBubble, foxBubble;
  bool moleServed = false;   // the mole's second use happened
  bool foxTraded = false;    // the fox took the mended glasses

 private:
  // A callback that runs only while the scene is still there: the hero, the bubbles and the
  // timers that call back may outlive it.
  template <class F>
  std::function<void()> whileHere(F f) {
    return [scene = weak_from_this(), f = std::move(f)] {
      if (scene.lock()) f();
    };
  }
  float cx() const;
  float cy() const;
  float halfWidth() const;
  std::shared_ptr<UseSpot> place(const std::string& picture, float x, float y, float scale);
  void buildItems();
  void moleGivesGlasses();
  void foxGivesNuts();
};

}  // namespace tiptoe::scenes
