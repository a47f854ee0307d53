#pragma once
// The picture bubble: a comic bubble beside a character that shows one picture, or a short
// sequence of pictures tapped through, follows its character and closes by itself or on a tap.
//
// Kinds:
// - empty (no pictures): a question mark that closes after the picture time, or on a tap;
// - item (newWithItem): an item picture beside a pulsing question mark; always automatic;
// - sequence, manual: each picture stays until tapped; the close cue pops out after 2 s;
// - sequence, automatic: each picture stays 5 s, then the next; the last one closes.
//
// The whole bubble is a kit button; it is an update-mixin object, so while the game is paused
// it neither counts down nor follows. Removing it outright calls no closeEvent.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "skeletal/Skeleton.h"
#include "sources/base/UpdateController.h"
#include "sources/ui/BaseButton/Controller.h"

namespace tiptoe {

class DialogError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct BubblePicture {
  eng::ImagePtr image;
  float baseScale = 1;
  bool hiding = false;  // fading out
};

class Dialog : public eng::Group, public BaseButton, public UpdateController {
 public:
  static constexpr const char* kQuestionMark = "images/UI/dialog/qm.png";
  static constexpr const char* kCloseCue = "images/UI/painting/no.png";
  static constexpr float kFollowRate = 5;  // per second
  static std::string backgroundPath(int style);

  // A sequence bubble; no pictures gives the closing question mark. Pops up at once.
  static std::shared_ptr<Dialog> create(eng::ParentRef parent, float x, float y, float contentScale, int style,
                                        const std::vector<std::string>& images, bool autoAdvance = false);
  // An item bubble: the item's picture and a question mark; always automatic, 2 s.
  static std::shared_ptr<Dialog> newWithItem(eng::ParentRef parent, float x, float y, float contentScale,
                                             int style, const std::string& itemImage);

  // --- parts ---
  eng::ImagePtr background;
  std::vector<BubblePicture> images;  // imageId counts from 1
  eng::ImagePtr qm;                   // item bubbles only
  eng::ImagePtr closeBtn;
  bool isShown = false;  // the close cue is out

  // --- state ---
  int style = 2;
  float contentScale = 1;
  bool autoAdvance = false;
  bool autoClose = false;
  double pictureTime = 2;  // seconds
  int imageId = 1;
  double timer = 2;
  bool hiding = false;
  bool finalizing = false;

  // Asked before each advance; the default answers yes.
  std::function<bool(Dialog&)> showNext;
  // Called once the bubble has shrunk away, with whether the last picture was reached.
  std::function<void(Dialog&, bool lastPicture)> closeEvent;

  // --- following ---
  // Moves into the target's parent, jumps to target + offset and follows from then on.
  void stickTo(const eng::DisplayPtr& target, float dx = 0, float dy = 0);
  // Follows object + the bone's world position + offset. Throws DialogError for a bone the
  // skeleton lacks.
  void stickToSkeleton(const eng::DisplayPtr& object, const std::shared_ptr<eng::Skeleton>& skeleton,
                       const std::string& boneName, float dx = 0, float dy = 0);
  eng::DisplayWeak target, targetObject;
  std::weak_ptr<eng::Skeleton> targetSkeleton;
  eng::Bone* targetBone = nullptr;
  float offsetX = 0, offsetY = 0;

  // --- steps ---
  void show();
  void hide(std::function<void()> done = {});
  void nextImage();
  // What a tap does (the kit button's onClick, and the automatic step).
  void click();
  // Closes once; later calls do nothing.
  void close(bool lastPicture);
  void update(double seconds) override;

  int imageCount() const { return static_cast<int>(images.size()); }

  // Builds the behaviour on a made view: button, pulses, update mixin, pop-up.
  void implementController();

 private:
  void popCloseCue();
  void hideCloseCue();
  void scaleTo(float scale, double ms);
  void follow(double seconds);
  eng::Tween scaleTween_;
};

}  // namespace tiptoe
