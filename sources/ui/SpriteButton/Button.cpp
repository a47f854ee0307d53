/*
 * Assembles an image button from one picture and two layers of touch handling, the second wrapped
 * round the first.
 */
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe {

std::shared_ptr<SpriteButton> SpriteButton::create(eng::ParentRef parent, float x, float y,
                                                   const std::string& imagePath, float scale, bool hidden,
                                                   ButtonOptions options) {
  auto b = eng::make<SpriteButton>(parent.group);
  b->name = imagePath;
  b->sprite = eng::newImage(b.get(), imagePath);
  // The scale goes on the picture, leaving the group's own scale free for show, which grows it to
  // 1.
  b->sprite->xScale = b->sprite->yScale = scale;
  b->implementBaseButton(*b, std::move(options));
  b->implementImageButton(*b);
  b->x = x;
  b->y = y;
  // Must follow implementImageButton, which turns touchEnabled on.
  if (hidden) {
    b->xScale = b->yScale = 0.001f;
    b->touchEnabled = false;
  }
  return b;
}

}  // namespace tiptoe
