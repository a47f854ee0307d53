/*
 * Lets a test put the hero into a climb by hand and see what ended it. The test sets `climbs`, the
 * code under test asks climbing() and calls endClimb(), and the test then reads `knocked` and
 * `knocks`. Pushing and gripping are reported as not happening.
 */
#pragma once
// A stand-in hero that climbs on command and notes how its climb ended.
#include <memory>
#include <optional>

#include "fixtures/TestCharacter.h"
#include "sources/other/gotcha/CatchableHero.h"

namespace later_test {

class ClimbingHero : public game_test::TestCharacter, public tiptoe::CatchableHero {
 public:
  static std::shared_ptr<ClimbingHero> make(eng::Group* parent, float x, float y) {
    auto h = eng::make<ClimbingHero>(parent);
    h->x = x;
    h->y = y;
    return h;
  }
  bool climbs = false;
  std::optional<eng::Vec2> knocked;  // the velocity of the last endClimb
  int knocks = 0;

  eng::DisplayPtr heroDisplay() override { return shared_from_this(); }
  bool climbing() const override { return climbs; }
  bool pushing() const override { return false; }
  bool gripping() const override { return false; }
  // Ends the climb at once, so climbing() is false afterwards. `knocked` keeps just the latest
  // velocity, while the count reveals repeated calls.
  void endClimb(float vx, float vy) override {
    climbs = false;
    knocked = eng::Vec2{vx, vy};
    ++knocks;
  }
  void cancelPush() override {}
  void endGrip() override {}
  void stop() override {}
  void setBusy(bool b) override { isBusy = b; }
  void disableKeyInput() override { TestCharacter::disableKeyInput(); }
  void enableGotcha() override {}
  void makeBodyStatic() override {}
  void insertSkeleton() override {}
  eng::DisplayPtr skeletonGroup() override { return nullptr; }
};

}  // namespace later_test
