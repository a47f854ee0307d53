#pragma once
// The gecko in the coat pockets: a group at its pocket's centre holding its tail (all that
// shows while it hides in the coats, drawn behind the pocket pictures so it peeks over a
// pocket's edge) and its body (shown once it is caught).
//
// Its hop cycle, every 3 s: duck into the pocket, and a second later come out in a pocket the
// pocket rules allow, drawn at random (possibly the same one); with none allowed it stays
// hidden. The flee check ducks it at once when the hero comes to the pocket it shows in. Its
// timers and tweens are the scene's (they pause with the game and go with the scene) and are
// tied to the gecko, so a removed gecko stops hopping. Once stopped (caught, fighting, the
// scene being left by the caught sequence) it never hops again.
#include <functional>
#include <memory>
#include <optional>

#include "anim/Timers.h"
#include "anim/Tween.h"
#include "core/Math.h"
#include "render/Factories.h"
#include "sources/scenes/cloakroom/PocketRules.h"

namespace tiptoe {

class SceneClock;

class Gecko : public eng::Group {
 public:
  static constexpr const char* kTailPicture = "images/Scene5/ogon.png";
  static constexpr const char* kBodyPicture = "images/Scene5/jaszczurka.png";
  static constexpr float kTailScale = 0.4f, kBodyScale = 0.012f;
  static constexpr double kHideMs = 50, kShowMs = 300;
  static constexpr float kDuckDepth = 10;
  static constexpr double kComeOutMs = 1000, kCycleMs = 3000;

  // Where the hero stands now (nothing while there is no hero).
  using HeroPlace = std::function<std::optional<eng::Vec2>()>;

  static std::shared_ptr<Gecko> create(eng::ParentRef parent, std::shared_ptr<PocketRules> rules, int pocketId,
                                       SceneClock& clock, HeroPlace heroPlace);

  void hide();
  void show();
  // One turn of the hop cycle: duck now, come out 1 s later, the next turn 3 s after this one.
  void hopCycle();
  // Every frame: ducks and starts the cycle afresh when the hero stands at its pocket.
  void fleeCheck();
  // The cycle's pending timers hold their time while the scene is hidden.
  void pauseCycle();
  void resumeCycle();
  // For good: the running tween and the cycle cancelled.
  void stop();
  // The running tween cancelled and `next` remembered as the one to cancel next time.
  void setTween(eng::Tween next);

  eng::ImagePtr ogon;    // the tail
  eng::ImagePtr avatar;  // the body, hidden until caught
  int pocketID = 1;
  bool hidden = false;
  bool disabled = false;
  const PocketRules& rules() const { return *rules_; }

 private:
  void comeOut();

  std::shared_ptr<PocketRules> rules_;
  SceneClock* clock_ = nullptr;
  HeroPlace heroPlace_;
  eng::Timer cycleTimer_, comeOutTimer_;
  eng::Tween tween_;
};

}  // namespace tiptoe
