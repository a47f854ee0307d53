#pragma once
// The suitcase's three-drum combination lock (level 4). A mini-game panel: the suitcase
// close-up with three digit drums and a close button over a dimmed level. Each drum turns by
// a vertical drag and settles on the nearest digit when let go; after every release the lock
// compares the drums with kCombination and, when they show it, hides and reports
// successCallback once. closeCallback runs when the panel has faded out.
//
// Its backdrop takes no touches: what lies beneath (the on-screen controls, the inventory)
// stays touchable, and the held hero stays where he is. A lock is made anew at each use, so
// every lock starts at 1-1-1.
#include <array>
#include <memory>
#include <string>

#include "sources/ui/minigames/MiniGame.h"

namespace tiptoe {

class LockDrum;
class SpriteButton;

class CombinationLock : public MiniGame {
 public:
  static constexpr const char* kCase = "images/new_scene5/case/case.png";
  static constexpr const char* kFramePattern = "images/new_scene5/case/";  // + "1.png" .. "3.png"
  static constexpr const char* kClosePicture = "images/UI/pause/quit_icon.png";
  static constexpr float kViewScale = 0.25f;
  static constexpr float kDrumY = -115;
  static constexpr std::array<float, 3> kDrumX{-110, 15, 140};
  static constexpr float kCloseX = 145, kCloseY = -120;

  // The lock at (x, y), inserted into parent when one is given, invisible until show. The
  // picture path is accepted for the openers' sake and not used.
  static std::shared_ptr<CombinationLock> create(eng::ParentRef parent, float x, float y,
                                                 const std::string& picture = {});

  eng::GroupPtr mainView;
  std::shared_ptr<SpriteButton> closeBtn;
  std::shared_ptr<LockDrum> num1, num2, num3;

  std::array<int, 3> digits() const;
  // The check run after every release: success when the drums show the combination.
  void checkCombination();

  void update(double seconds) override;

 protected:
  void onShown() override;
  void onHiding() override;
};

}  // namespace tiptoe
