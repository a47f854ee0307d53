#pragma once
// The picture close-up: one picture shown large over a dimmed scene, with a close button. Not
// a stack panel: it sends no pause events, and its backdrop does not swallow touches, so what
// lies below stays touchable. The hero it is given stays busy while it is open.
//
// Built invisible; show fades it in and then pops the close button and the picture in; hide
// (or the close button) fades it out, calls closeCallback and removes it. Only the first hide
// counts.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"

namespace tiptoe {

class ConversationHero;
class SpriteButton;

class Preview : public eng::Group {
 public:
  static constexpr const char* kClosePicture = "images/UI/pause/quit_icon.png";
  static constexpr float kPictureScale = 0.32f;
  static constexpr float kCloseX = 145, kCloseY = -120;

  // The overlay at (x, y), inserted into parent when one is given, showing the picture at
  // imagePath; the hero of the shared record is held still while it is open.
  static std::shared_ptr<Preview> create(eng::ParentRef parent, float x, float y, const std::string& imagePath);
  // The same, holding `hero` still (nothing when it is gone).
  static std::shared_ptr<Preview> create(eng::ParentRef parent, float x, float y, const std::string& imagePath,
                                         std::weak_ptr<ConversationHero> hero);

  eng::RectPtr bg;
  eng::ImagePtr kartka;
  std::shared_ptr<SpriteButton> closeBtn;
  bool hidden = false;
  // Called with no arguments once the overlay has faded out, just before it removes itself.
  std::function<void()> closeCallback;

  void show();
  void hide();

 private:
  std::weak_ptr<ConversationHero> hero_;
};

}  // namespace tiptoe
