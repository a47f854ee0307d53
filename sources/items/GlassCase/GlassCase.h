#pragma once
// The glass case with the sun planet inside. With the "pickLock" selected the hero picks its
// lock (the lock-picking panel); once the lock is open the case shows open, the pick is used
// up, the sun planet "slonce" is in the pocket bar and the case is used for good.
//
//   auto glassCase = GlassCase::create(layer, x, y);
//   scene.addObject(glassCase);   // init: offered within 50 units, the whole case glowing
//
// The case stays on offer while the panel is open (the busy hero is offered nothing), and only
// the open lock disables it. The finished panel stays hidden until the case goes, and goes
// with it.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class MiniGame;
namespace picklock {
class Game;
}

class GlassCase : public WorldObject {
 public:
  static constexpr const char* kClosedPicture = "images/scene21/gablota_zamknieta.png";
  static constexpr const char* kOpenPicture = "images/scene21/gablota_otwarta.png";
  static constexpr float kPictureScale = 0.32f;
  static constexpr float kOpenX = -2, kOpenY = -8.2f;
  static constexpr float kRadius = 50;
  static constexpr const char* kPickItem = "pickLock";
  static constexpr const char* kSunItem = "slonce";
  static constexpr const char* kSunPicture = "images/UI/INV/kula.png";

  // The case at (x, y), inserted into parent when one is given; not scaled.
  static std::shared_ptr<GlassCase> create(eng::ParentRef parent, float x, float y);

  void init(CustomScene& scene) override;
  // Opens a new lock-picking panel over the level; the case stays on offer.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  // The lock is open: the pick is used up, the sun planet given, the case shown open and
  // disabled. Only the first call does anything.
  void lockOpened();

  bool isOpen() const { return open_; }

  eng::ImagePtr closed, open;
  std::shared_ptr<picklock::Game> game;  // the panel opened last

 private:
  void dropGame();
  bool open_ = false;
};

}  // namespace tiptoe
