/*
 * Turns atlas text into pages, regions and normalised texture coordinates. The parser walks the
 * text once, line by line, and what a line means depends on whether a page and a region are open:
 * a blank line closes both, a line without a colon names the next page or region, and a line with
 * one sets a property of whatever is open. A region is checked and gets its texture coordinates
 * only when it closes, since its properties may come in varying order. Page textures are fetched
 * last, so malformed text throws before an image is requested.
 */
#include "skeletal/Atlas.h"

#include <cstdint>

#include <sstream>

#include "render/Textures.h"
#include "skeletal/SkeletalError.h"

namespace eng {
namespace {

// Text made up only of blanks gives an empty string, which is how the parser recognises a
// separator line that still holds spaces or a carriage return.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// "key: a, b, c" -> key and values; false for a line without a colon.
bool splitEntry(const std::string& line, std::string& key, std::vector<std::string>& values) {
  // Only the first colon splits, and a line without one leaves key and values as they were. "xy:
  // 2, 4" gives key "xy" with values "2" and "4"; "xy:" gives the key with no values, so callers
  // check the count before indexing.
  size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  key = trim(line.substr(0, colon));
  values.clear();
  std::stringstream ss(line.substr(colon + 1));
  std::string item;
  while (std::getline(ss, item, ',')) values.push_back(trim(item));
  return true;
}

// Accepts only a value that is a whole number from start to end. For "12px" stoi stops after 2 of
// 4 characters, so the throw below is caught right here and, like empty or out-of-range text,
// becomes a SkeletalError naming the line.
int toInt(const std::string& s, const std::string& key, int lineNo) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw SkeletalError("atlas line " + std::to_string(lineNo) + ": bad number '" + s + "' for " + key);
  }
}

// Must come before any indexing of the values. Extra values are accepted and ignored.
void need(const std::vector<std::string>& v, size_t n, const std::string& key, int lineNo) {
  if (v.size() < n)
    throw SkeletalError("atlas line " + std::to_string(lineNo) + ": " + key + " needs " + std::to_string(n) + " values");
}

}  // namespace

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& imageDir,
                                    const TextureProvider& provider) {
  auto atlas = std::make_shared<Atlas>();
  std::stringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Both pointers aim at the last element of a growing vector. They stay usable because a new page
  // or region is appended only after the old pointer has been given up.
  AtlasPage* page = nullptr;
  AtlasRegion* region = nullptr;
  bool regionHasOrig = false;
  std::string key;
  std::vector<std::string> values;

  // Closes the open region and does nothing when there is none, so it can be called at each
  // possible end: a blank line, the next region's name and the end of the text. The page's size
  // must already be known here, which holds because page properties stand before the first region.
  auto finishRegion = [&]() {
    if (!region) return;
    // A region without an original size was not trimmed, so its packed size serves as the original
    // one.
    if (!regionHasOrig || region->originalWidth == 0) {
      if (region->originalWidth == 0) region->originalWidth = region->width;
      if (region->originalHeight == 0) region->originalHeight = region->height;
    }
    const AtlasPage& p = atlas->pages_[static_cast<size_t>(region->page)];
    if (region->x < 0 || region->y < 0 || region->width < 0 || region->height < 0)
      throw SkeletalError("atlas region \"" + region->name + "\": negative position or size");
    // In 64 bits: a position and a size near the int limit must not wrap round.
    const int64_t w = region->rotated() ? region->height : region->width;
    // The stored size is the one before rotation, so a turned region swaps its sides in the page.
    // A rotated 30x10 region at (100, 50) covers 10x30 pixels, giving right 110 and bottom 80; on
    // a 200x100 page that is u 0.5, u2 0.55, v 0.5 and v2 0.8.
    const int64_t h = region->rotated() ? region->width : region->height;
    const int64_t right = region->x + w, bottom = region->y + h;
    if ((p.width > 0 && right > p.width) || (p.height > 0 && bottom > p.height))
      throw SkeletalError("atlas region \"" + region->name + "\" lies outside its page");
    double pw = p.width > 0 ? p.width : 1.0;
    double ph = p.height > 0 ? p.height : 1.0;
    region->u = static_cast<float>(region->x / pw);
    region->v = static_cast<float>(region->y / ph);
    region->u2 = static_cast<float>(static_cast<double>(right) / pw);
    region->v2 = static_cast<float>(static_cast<double>(bottom) / ph);
    region = nullptr;
  };

  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    if (line.empty()) {
      // The region has to be finished before the page is let go. The next line without a colon
      // then names a page, not a region.
      finishRegion();
      page = nullptr;
      continue;
    }
    bool isEntry = splitEntry(line, key, values);
    if (!page) {
      if (isEntry) {
        // Header lines before the first page (newer exports may put the pack size there).
        if (atlas->pages_.empty()) continue;
        // A property after a closed page has nothing to belong to, so it is an error once a first
        // page exists.
        throw SkeletalError("atlas line " + std::to_string(lineNo) + ": property '" + key + "' outside a page");
      }
      finishRegion();
      atlas->pages_.push_back(AtlasPage{});
      page = &atlas->pages_.back();
      page->name = line;
      continue;
    }
    if (!isEntry) {
      finishRegion();
      atlas->regions_.push_back(AtlasRegion{});
      region = &atlas->regions_.back();
      region->name = line;
      // The page is kept as an index, not a pointer, because the page vector may still move its
      // elements as it grows.
      region->page = static_cast<int>(atlas->pages_.size()) - 1;
      regionHasOrig = false;
      continue;
    }
    // Until the first region is named, properties belong to the page. This test comes first
    // because "size" is a key of both: the page's dimensions here, the region's packed size
    // further down.
    if (!region) {  // page property
      if (key == "size") {
        need(values, 2, key, lineNo);
        page->width = toInt(values[0], key, lineNo);
        page->height = toInt(values[1], key, lineNo);
        if (page->width < 0 || page->height < 0)
          throw SkeletalError("atlas line " + std::to_string(lineNo) + ": negative page size");
      } else if (key == "pma") {
        // Only the exact word "true" turns this on; a missing value counts as false.
        page->premultiplied = !values.empty() && values[0] == "true";
      } else if (key == "repeat") {
        page->repeat = !values.empty() && values[0] != "none";
      }
      continue;  // format, filter and unknown keys are not needed here
    }
    if (key == "rotate") {
      std::string v = values.empty() ? "false" : values[0];
      if (v == "true") region->degrees = 90;
      else if (v == "false") region->degrees = 0;
      else region->degrees = toInt(v, key, lineNo) == 90 ? 90 : 0;
    } else if (key == "xy") {
      need(values, 2, key, lineNo);
      region->x = toInt(values[0], key, lineNo);
      region->y = toInt(values[1], key, lineNo);
    } else if (key == "size") {
      need(values, 2, key, lineNo);
      region->width = toInt(values[0], key, lineNo);
      region->height = toInt(values[1], key, lineNo);
    } else if (key == "bounds") {
      need(values, 4, key, lineNo);
      region->x = toInt(values[0], key, lineNo);
      region->y = toInt(values[1], key, lineNo);
      region->width = toInt(values[2], key, lineNo);
      region->height = toInt(values[3], key, lineNo);
    } else if (key == "orig") {
      need(values, 2, key, lineNo);
      region->originalWidth = toInt(values[0], key, lineNo);
      region->originalHeight = toInt(values[1], key, lineNo);
      regionHasOrig = true;
    } else if (key == "offset") {
      need(values, 2, key, lineNo);
      region->offsetX = static_cast<float>(toInt(values[0], key, lineNo));
      region->offsetY = static_cast<float>(toInt(values[1], key, lineNo));
    } else if (key == "offsets") {
      // Combines the older "offset" and "orig" keys in one line: the first two numbers are the
      // offset, the last two the original size.
      need(values, 4, key, lineNo);
      region->offsetX = static_cast<float>(toInt(values[0], key, lineNo));
      region->offsetY = static_cast<float>(toInt(values[1], key, lineNo));
      region->originalWidth = toInt(values[2], key, lineNo);
      region->originalHeight = toInt(values[3], key, lineNo);
      regionHasOrig = true;
    } else if (key == "index") {
      if (!values.empty()) region->index = toInt(values[0], key, lineNo);
    }
  }
  // The text may end without a blank line, so the last region is still open here.
  finishRegion();
  if (atlas->pages_.empty()) throw SkeletalError("atlas has no pages");

  for (auto& p : atlas->pages_) {
    // The two parts are joined as they are, so imageDir has to bring its own trailing slash.
    std::string path = imageDir + p.name;
    p.texture = provider ? provider(path, p) : textures().load(path);
    // A page whose text gave no size takes it from the image; without a texture it stays 0.
    if (p.texture && (p.width == 0 || p.height == 0)) {
      p.width = p.texture->width;
      p.height = p.texture->height;
    }
  }
  return atlas;
}

std::shared_ptr<Atlas> Atlas::load(const std::string& atlasPath, const std::string& imageDir,
                                   const TextureProvider& provider) {
  // The image folder is not derived from atlasPath; the caller passes both.
  return parse(readSkeletalFile(atlasPath), imageDir, provider);
}

// Names are compared exactly and the first match in file order wins, so regions sharing a name and
// differing only by index all resolve to the first. The pointer refers into this atlas and must
// not outlive it.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  for (const auto& r : regions_)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace eng
