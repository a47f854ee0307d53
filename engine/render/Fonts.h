#pragma once
// Internal: SDL_ttf fonts opened once per (file, pixel size) for the engine's lifetime.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/Engine.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Font names for TextOptions::font besides resource-relative file paths.
inline const std::string kSystemFont = "";
inline const std::string kSystemFontBold = "<system bold>";

class Fonts {
 public:
  explicit Fonts(Engine& engine);
  ~Fonts();
  // Null when no font could be opened at all (then texts draw nothing). A font marked blank
  // gives the system font instead.
  TTF_Font* get(const std::string& font, int pixelSize);
  // The font opened but drew nothing for a text with visible characters: from now on its texts
  // use the system font (one log line).
  void markBlank(const std::string& font);

 private:
  std::string resolve(const std::string& font);
  Engine& engine_;
  bool ok_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, bool> warned_;
  std::set<std::string> blank_;
};

inline Fonts& fonts() { return Engine::current().service<Fonts>(); }

}  // namespace eng
