/*
 * Loads pictures into textures and caches them by path. A path not yet cached is decoded to RGBA
 * pixels, or painted as a labelled placeholder when that fails, and both outcomes go through
 * make(), which also places small textures on shared atlas pages. The cache and the placeholder
 * flags are filled together and cleared together. Pixels handed to fromPixels() take the same
 * make() step but are not cached.
 */
#include "render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/Log.h"
#include "render/Fonts.h"
#include "render/AtlasPages.h"
#include "render/GlTexture.h"

namespace eng {
namespace {

// 32-bit FNV-1a. It depends only on the bytes of the path, so a placeholder keeps its colour from
// run to run.
uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Pixels of a decoded picture as straight RGBA8, or empty.
std::vector<uint8_t> surfacePixels(SDL_Surface* src, int& w, int& h) {
  std::vector<uint8_t> out;
  if (!src) return out;
  // RGBA32 is SDL's name for the byte order R, G, B, A on either endianness.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return out;
  w = s->w;
  h = s->h;
  out.resize(static_cast<size_t>(w) * h * 4);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may exceed width * 4.
  for (int y = 0; y < h; ++y)
    std::copy_n(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, static_cast<size_t>(w) * 4,
                out.data() + static_cast<size_t>(y) * w * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

// Compares whole path components, so "a/../b" matches but "a..b" does not.
bool escapesFolder(const std::string& path) {
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return true;
  return false;
}

}  // namespace

Textures::Textures(Engine& engine) : engine_(engine) {
  resourceDir_ = engine.config().resourceDir.empty() ? std::string(TIPTOE_RESOURCE_DIR) : engine.config().resourceDir;
}

Textures::~Textures() = default;

std::string Textures::fullPath(const std::string& rel) const {
  if (rel.empty() || std::filesystem::path(rel).is_absolute()) return rel;
  return (std::filesystem::path(resourceDir_) / rel).string();
}

// A path that was not loaded, or was loaded before the last clear(), gives false.
bool Textures::isPlaceholder(const std::string& path) const {
  auto it = placeholders_.find(path);
  return it != placeholders_.end() && it->second;
}

namespace {
bool g_packing = true;
}

void Textures::setPacking(bool on) { g_packing = on; }
bool Textures::packing() { return g_packing; }

TexturePtr Textures::make(int w, int h, std::vector<uint8_t> rgba, const std::string& label) {
  auto tex = std::make_shared<GlTexture>(w, h, std::move(rgba), label);
  if (g_packing && w > 0 && h > 0 && w <= kMaxPacked && h <= kMaxPacked) {
    if (!pages_) pages_ = std::make_unique<AtlasPages>("pictures");
    // The slot is two pixels larger each way than the picture, so 256 x 256 asks for 258 x 258.
    AtlasPages::Slot slot = pages_->place(w + 2, h + 2);
    tex->packInto(slot.page, pages_->pageRef(slot.page), slot.x, slot.y);
  }
  return tex;
}

TexturePtr Textures::fromPixels(int w, int h, std::vector<uint8_t> rgba, const std::string& label) {
  // Makes the buffer match the size: missing pixels become transparent black and surplus bytes are
  // dropped.
  rgba.resize(static_cast<size_t>(std::max(0, w)) * std::max(0, h) * 4);
  return make(w, h, std::move(rgba), label);
}

TexturePtr Textures::load(const std::string& path, TextureWrap wrap) {
  TexturePtr t = load(path);
  // The texture is the cached one, so the latest wrap mode applies to earlier holders too.
  t->wrap = wrap;
  return t;
}

TexturePtr Textures::load(const std::string& path) {
  // The key is the path as written; two spellings of one file make two textures.
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;

  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (!path.empty() && !escapesFolder(path)) {
    SDL_Surface* s = IMG_Load(fullPath(path).c_str());
    px = surfacePixels(s, w, h);
    if (s) SDL_FreeSurface(s);
  }
  bool missing = px.empty() || w <= 0 || h <= 0;
  if (missing) {
    // Each side falls back to 64 separately if the callback gives nothing positive for it.
    auto [lw, lh] = placeholderSize_ ? placeholderSize_(path) : std::pair<int, int>{0, 0};
    w = lw > 0 ? lw : 64;
    h = lh > 0 ? lh : 64;
    log("missing picture: " + path + " (placeholder " + std::to_string(w) + "x" + std::to_string(h) + ")");
    // A muted colour from the path, a darker border and the file name in the middle.
    uint32_t hash = fnv1a(path);
    // Seven hash bits per channel on top of 90 keep each between 90 and 217.
    uint8_t r = 90 + (hash & 0x7f), g = 90 + ((hash >> 8) & 0x7f), b = 90 + ((hash >> 16) & 0x7f);
    px.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
        p[0] = edge ? r / 2 : r;
        p[1] = edge ? g / 2 : g;
        p[2] = edge ? b / 2 : b;
        p[3] = 255;
      }
    std::string name = std::filesystem::path(path).filename().string();
    if (TTF_Font* f = name.empty() ? nullptr : fonts().get(kSystemFont, 10)) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(f, name.c_str(), SDL_Color{255, 255, 255, 255});
      int tw = 0, th = 0;
      std::vector<uint8_t> tp = surfacePixels(text, tw, th);
      if (text) SDL_FreeSurface(text);
      // Negative when the label is larger than the picture: width 64 and label 100 give -18. The
      // check in the loop then crops it inside the two-pixel border.
      int ox = (w - tw) / 2, oy = (h - th) / 2;
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          int dx = ox + x, dy = oy + y;
          if (dx < 2 || dy < 2 || dx >= w - 2 || dy >= h - 2) continue;
          const uint8_t* s = &tp[(static_cast<size_t>(y) * tw + x) * 4];
          uint8_t* d = &px[(static_cast<size_t>(dy) * w + dx) * 4];
          // Blends the label by its own alpha: 255 at alpha 51 over 100 gives (13005 + 20400) /
          // 255 = 131. The picture's alpha stays 255.
          for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
        }
    }
  }
  TexturePtr tex = make(w, h, std::move(px), path);
  // Placeholders are cached like real pictures, so a missing file is neither retried nor logged
  // again until clear().
  placeholders_[path] = missing;
  cache_[path] = tex;
  return tex;
}

// Textures still held elsewhere live on. The next load of a path reads its file again and makes a
// new texture.
void Textures::clear() {
  cache_.clear();
  placeholders_.clear();
}

}  // namespace eng
