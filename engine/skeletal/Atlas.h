#pragma once
// Texture atlases in the line-based text format of skeletal-animation editors: pages (an
// image name followed by its properties) and regions (a name followed by bounds, offsets and
// rotation). Both the older keys (xy, size, orig, offset, rotate: true) and the newer ones
// (bounds, offsets, rotate: 90) are read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Draw.h"

namespace eng {

struct AtlasPage {
  std::string name;  // image file name as written in the atlas
  int width = 0, height = 0;
  bool premultiplied = false;
  bool repeat = false;
  TexturePtr texture;
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0;            // top-left in the page, pixels
  int width = 0, height = 0;   // packed size before rotation
  int originalWidth = 0, originalHeight = 0;
  float offsetX = 0, offsetY = 0;  // from the original's left and bottom edge
  int degrees = 0;             // 0 or 90 (stored turned counter-clockwise in the page)
  int index = -1;
  float u = 0, v = 0, u2 = 0, v2 = 0;  // page texture coordinates of the packed rectangle
  bool rotated() const { return degrees == 90; }
};

class Atlas {
 public:
  // Supplies the texture of a page; `path` is the image folder joined with the page's name.
  using TextureProvider = std::function<TexturePtr(const std::string& path, const AtlasPage& page)>;

  // Parses atlas text. Page images are asked of `provider` (by default the texture cache,
  // loading imageDir + page name). Throws SkeletalError on malformed text.
  static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& imageDir,
                                      const TextureProvider& provider = {});
  // Reads the atlas file (resource-relative or absolute) and parses it.
  static std::shared_ptr<Atlas> load(const std::string& atlasPath, const std::string& imageDir,
                                     const TextureProvider& provider = {});

  const AtlasRegion* findRegion(const std::string& name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }
  const AtlasPage& page(int i) const { return pages_[static_cast<size_t>(i)]; }

 private:
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
};

}  // namespace eng
