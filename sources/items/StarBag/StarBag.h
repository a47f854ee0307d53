#pragma once
// The star bag: a sack tied shut by a sliding-tile puzzle. Used once, it shows the puzzle;
// solved, 1200 ms after the puzzle reports the bag's successCallback runs and the bag simply
// goes; timed out or given up, 1200 ms after the report the bag bursts in a white puff with
// the bomb sound, its failureCallback runs and it goes.
//
//   auto bag = StarBag::create(layer, x, y, 0.32f);
//   bag->successCallback = [](StarBag&) { ... };
//   scene.addObject(bag);   // init: offered within 40 units
//
// The 1200 ms delays run on the game clock: they pause with the game, and a bag removed
// before they end (a scene change) neither opens nor bursts. The puzzle, which lies in the
// screen's root group, goes with the bag.
#include <functional>
#include <memory>
#include <string>

#include "anim/Timers.h"
#include "core/Draw.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class SlideGame;

class StarBag : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene21/skrzynka.png";
  static constexpr float kRadius = 40;
  static constexpr double kResultDelayMs = 1200;

  // The bag at (x, y) of parent, scaled; `picture` empty: the bag's own picture. Its puzzle
  // is made at once, invisible.
  static std::shared_ptr<StarBag> create(eng::ParentRef parent, float x, float y, float scale,
                                         const std::string& picture = {});

  void init(CustomScene& scene) override;
  // Shows the puzzle; the bag is used once.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  // The puzzle is solved: successCallback, then the bag goes.
  void open();
  // The puzzle is lost: the puff and the bomb sound, failureCallback, then the bag goes.
  void explode();

  std::function<void(StarBag&)> successCallback, failureCallback;
  eng::ImagePtr picture;
  std::shared_ptr<SlideGame> slideGame;
  eng::Timer openTimer, explodeTimer;

 private:
  void finalizeBag();
};

}  // namespace tiptoe
