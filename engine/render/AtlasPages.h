#pragma once
// Internal: pages that many small pictures share (glyphs, small textures), filled shelf by
// shelf. A page is an updatable texture of kPageSize squared (bigger only for a picture that
// needs it); a place once given stays put.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GlTexture;

class AtlasPages {
 public:
  static constexpr int kPageSize = 1024;
  struct Slot {
    GlTexture* page;
    int x, y;
  };
  explicit AtlasPages(std::string label) : label_(std::move(label)) {}
  Slot place(int w, int h);
  // Keeps a page alive for whoever draws from it (null for a page not made here).
  std::shared_ptr<GlTexture> pageRef(const GlTexture* page) const;
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<GlTexture> texture;
    int shelfX = 0, shelfY = 0, shelfH = 0;
  };
  std::string label_;
  std::vector<Page> pages_;
};

}  // namespace eng
