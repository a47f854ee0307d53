#pragma once
// The picture cache: one texture per path (relative to the resource folder), shared by
// everyone who loads it. A picture that is missing or unreadable becomes a placeholder: a
// rectangle in a colour picked from the path, labelled with the file name, of the size the
// installed placeholder-size callback gives for that path (the game answers from its asset
// list), else 64 x 64. Each missing path is logged once: "missing picture: <path>
// (placeholder WxH)".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Draw.h"
#include "core/Engine.h"

namespace eng {

class AtlasPages;

class Textures {
 public:
  explicit Textures(Engine& engine);
  ~Textures();

  // Never null. The wrap mode is the texture's (shared by everyone using this path).
  TexturePtr load(const std::string& path);
  TexturePtr load(const std::string& path, TextureWrap wrap);
  bool isPlaceholder(const std::string& path) const;
  // A texture from straight-alpha RGBA8 pixels (top row first).
  TexturePtr fromPixels(int w, int h, std::vector<uint8_t> rgba, const std::string& label);

  std::string resourceDir() const { return resourceDir_; }
  std::string fullPath(const std::string& relative) const;

  // The size a placeholder for `path` gets; {0, 0} (or no callback) means 64 x 64.
  using PlaceholderSize = std::function<std::pair<int, int>(const std::string& path)>;
  void setPlaceholderSize(PlaceholderSize size) { placeholderSize_ = std::move(size); }

  void clear();

  // Pictures up to kMaxPacked pixels a side share atlas pages (on by default; tests of the
  // batcher's own merging turn it off to keep their textures apart).
  static constexpr int kMaxPacked = 256;
  static void setPacking(bool on);
  static bool packing();

 private:
  TexturePtr make(int w, int h, std::vector<uint8_t> rgba, const std::string& label);
  std::unique_ptr<AtlasPages> pages_;
  Engine& engine_;
  std::string resourceDir_;
  std::map<std::string, TexturePtr> cache_;
  std::map<std::string, bool> placeholders_;
  PlaceholderSize placeholderSize_;
};

// The pixels of every texture alive (pictures, text pages, render targets), 4 bytes each.
size_t textureMemoryBytes();

inline Textures& textures() { return Engine::current().service<Textures>(); }

}  // namespace eng
