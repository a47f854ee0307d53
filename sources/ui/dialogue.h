#pragma once
// Speech bubbles: small comic bubbles that pop up over a character for a moment and close by
// themselves. This is their base (module "dialogue"); the kinds are characterDialog (a
// picture), itemDialog (an item in the bubble) and textDialog (a line of text).
//
//   auto b = CharacterBubble::create("images/...png");   // pops in on the stage
//   b->stickTo(hero, 0, -60);                             // follows it from the next frame
//   b->closeEvent = [](SpeechBubble&) { ... };            // after it has faded out
//
// Life: the bubble closes once it has been shown longer than lifeTime (ms, counted from its
// first frame); the app-wide pause uses up the time shown so far and stops the clock, so after
// the resume it lives only its remaining time. A touch on it in any phase closes it and passes
// on to what lies below. Closing happens once: a 200 ms fade, then closeEvent, then removal.
// Removing it drops its listeners and tweens.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Engine.h"

namespace eng {
class Bone;
class Skeleton;
}  // namespace eng

namespace tiptoe {

class SpeechBubble : public eng::Group {
 public:
  static constexpr double kDefaultLifeMs = 2000;
  static constexpr double kPopMs = 200;
  static constexpr float kHiddenScale = 0.001f;

  ~SpeechBubble() override;

  // From the next frame on, the bubble sits at the target's position plus the offset, in the
  // target's parent.
  void stickTo(const eng::DisplayPtr& target, float offsetX = 0, float offsetY = 0);
  // From the next frame on, at the object's position plus the bone's world position plus the
  // offset.
  void stickToSkeleton(const eng::DisplayPtr& object, const std::shared_ptr<eng::Skeleton>& skeleton,
                       const std::string& boneName, float offsetX = 0, float offsetY = 0);

  void show(std::function<void()> done = {});
  void hide(std::function<void()> done = {});
  void close();
  void pause();
  void resume() { paused_ = false; }

  double lifeTime = kDefaultLifeMs;
  // Called with the bubble once it has faded out, just before its removal.
  std::function<void(SpeechBubble&)> closeEvent;

  bool closed() const { return closed_; }
  bool paused() const { return paused_; }
  std::optional<double> startTime() const { return startTime_; }
  double lastDt() const { return lastDt_; }

  // The frame listener's work, with the frame's time stamp in ms.
  void enterFrame(double nowMs);

 protected:
  SpeechBubble() = default;
  // Registers the listeners and pops the bubble in; kinds call it once their pictures are in.
  void start();

 private:
  void follow();
  void dropListeners();

  std::optional<double> startTime_;
  double lastDt_ = 0;
  bool paused_ = false, closed_ = false;
  std::weak_ptr<eng::DisplayObject> target_;
  std::weak_ptr<eng::DisplayObject> targetObject_;
  std::shared_ptr<eng::Skeleton> targetSkeleton_;
  eng::Bone* targetBone_ = nullptr;
  float offsetX_ = 0, offsetY_ = 0;
  std::vector<uint64_t> listeners_;
};

// A picture in a bubble, scaled (default 0.2), living lifeTime ms (default 1200).
class CharacterBubble final : public SpeechBubble {
 public:
  static std::shared_ptr<CharacterBubble> create(const std::string& picture, double lifeMs = 1200,
                                                 float scale = 0.2f);

 private:
  CharacterBubble() = default;
};

// The bubble picture with an item in it (fitted to 25 by 25 at (-17, -5)), for 2000 ms; only
// the bubble without an item picture.
class ItemBubble final : public SpeechBubble {
 public:
  static constexpr const char* kBubble = "images/dymel.png";
  static std::shared_ptr<ItemBubble> create(const std::optional<std::string>& itemPicture = std::nullopt);

 private:
  ItemBubble() = default;
};

// A line of bold black text on the text bubble picture, living lifeTime ms (default 1200).
class TextBubble final : public SpeechBubble {
 public:
  static constexpr const char* kBubble = "images/dymel2.png";
  static std::shared_ptr<TextBubble> create(const std::string& text, double lifeMs = 1200, float scale = 0.2f);

 private:
  TextBubble() = default;
};

}  // namespace tiptoe
