/*
 * Packs pictures left to right on shelves, taking the first page with room and adding a page when
 * none has it; pageRef turns a slot's raw page pointer into a shared one.
 */
#include "render/AtlasPages.h"

#include <algorithm>

#include "render/GlTexture.h"

namespace eng {

AtlasPages::Slot AtlasPages::place(int w, int h) {
  for (Page& p : pages_) {
    const int size = p.texture->width;
    if (p.shelfX + w > size) {  // next shelf
      // The tallest picture on the closed shelf sets where the next begins. Space left on a closed
      // shelf is not used again.
      p.shelfY += p.shelfH;
      p.shelfX = 0;
      p.shelfH = 0;
    }
    if (p.shelfX + w <= size && p.shelfY + h <= p.texture->height) {
      Slot s{p.texture.get(), p.shelfX, p.shelfY};
      p.shelfX += w;
      p.shelfH = std::max(p.shelfH, h);
      return s;
    }
  }
  const int size = std::max({kPageSize, w, h});
  pages_.push_back({std::make_shared<GlTexture>(size, size, label_ + " " + std::to_string(pages_.size())), w, 0, h});
  return {pages_.back().texture.get(), 0, 0};
}

std::shared_ptr<GlTexture> AtlasPages::pageRef(const GlTexture* page) const {
  for (const Page& p : pages_)
    if (p.texture.get() == page) return p.texture;
  return nullptr;
}

}  // namespace eng
