#pragma once
// The plain cabinet: a stand-in of coloured rectangles (a pane, a base and a hidden hole), made
// invisible as a whole. It registers nothing itself: its owner offers it with
// CustomScene::addInteractiveItem. The hero working at it shows the hole; another user is walked
// there first and then opens it for good, after which a use puts the hero inside (the inner
// group given at creation) and getOut brings a character back to the outer one.
#include <functional>
#include <memory>
#include <string>

#include "anim/Timers.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class PlainCabinet : public WorldObject {
 public:
  static constexpr double kInsideDelayMs = 200;
  static constexpr double kWorkMs = 2000;

  static std::shared_ptr<PlainCabinet> create(eng::ParentRef parent, float x, float y, const eng::GroupPtr& outer,
                                              const eng::GroupPtr& inner);

  eng::RectPtr pane, base;
  eng::CirclePtr circle;
  bool open = false;
  std::function<void(PlainCabinet&, bool byHero)> openCallback;

  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  bool secondUse(const std::string& userName, const std::shared_ptr<Character>& user);
  void getInside(const std::shared_ptr<Character>& character);
  void getOut(const std::shared_ptr<Character>& character);

 private:
  void showHole(bool byHero);
  std::weak_ptr<eng::Group> outer_, inner_;
  eng::Timer insideTimer_;
};

}  // namespace tiptoe
