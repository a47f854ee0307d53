#pragma once
// The story intro (scene "sources/scenes/Intro"): two gnomes talk over a book while eight
// captions follow one another; the skip button or the last caption leads to the level menu.
// Leaving it marks the intro shown for this launch and saves the progress.
#include <memory>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "sources/scenes/custom_scene.h"

namespace eng {
class Skeleton;
class AnimationState;
}  // namespace eng

namespace tiptoe {
class SpriteButton;
}

namespace tiptoe::scenes {

struct IntroCaption {
  const char* key;
  double ms;
  const char* style;  // "top" or "down"
  const char* gnomes; // the gnomes' animation while it shows
};

class Intro : public CustomScene {
 public:
  static const std::vector<IntroCaption>& captions();
  static constexpr double kFadeOutMs = 400, kFadeInMs = 400, kFadeInDelayMs = 50, kLastFadeMs = 600;
  static constexpr const char* kFadeTag = "intro_text_fade";

  void onCreate(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void willHide(eng::SceneEvent& e) override;
  void didHide(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;
  void update(const FrameEvent& f) override;

  void nextCaption();
  void end();

  int step = 0;  // the caption showing, 1 to 8
  eng::GroupPtr captionGroup;
  std::shared_ptr<SpriteButton> skipButton;
  eng::Timer dialogTimer;

  struct Actor {
    std::shared_ptr<eng::Skeleton> skeleton;
    std::shared_ptr<eng::AnimationState> state;
  };
  Actor gnomes, book;

 private:
  Actor loadActor(const std::string& folder, const std::string& animation, float x, float y, float scale);
  void fillCaption(const IntroCaption& c);
  void setGnomesAnimation(const char* name);
  bool ended_ = false;
};

}  // namespace tiptoe::scenes
