/*
 * Opens SDL_ttf fonts on demand and keeps them by requested name and pixel size until the service
 * is destroyed. A name is resolved to a file, falling back to the system font when the file is
 * missing or won't open.
 */
#include "render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "render/Textures.h"

namespace eng {
namespace {
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

Fonts::Fonts(Engine& engine) : engine_(engine) {
  ok_ = TTF_Init() == 0;  // counted: every Init is paired with the Quit below
  if (!ok_) log(std::string("fonts: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts are closed before TTF_Quit; failed entries are null and skipped.
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  if (ok_) TTF_Quit();
}

std::string Fonts::resolve(const std::string& font) {
  if (font.empty()) return kDejaVu;
  if (font == kSystemFontBold) return kDejaVuBold;
  std::error_code ec;
  std::string full = textures().fullPath(font);
  if (std::filesystem::is_regular_file(full, ec)) return full;
  if (std::filesystem::is_regular_file(font, ec)) return font;
  if (!warned_[font]) {
    warned_[font] = true;
    log("missing font: " + font + " (using the system font)");
  }
  return kDejaVu;
}

void Fonts::markBlank(const std::string& font) {
  if (font == kSystemFont || !blank_.insert(font).second) return;
  log("fonts: " + font + " draws nothing; its texts use the system font");
}

TTF_Font* Fonts::get(const std::string& font, int px) {
  if (!ok_) return nullptr;
  // The recursion ends at once, because markBlank refuses to mark the system font.
  if (blank_.count(font)) return get(kSystemFont, px);
  px = std::max(1, px);
  auto key = std::make_pair(font, px);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  std::string file = resolve(font);
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f && file != kDejaVu) f = TTF_OpenFont(kDejaVu, px);
  if (!f) log("fonts: cannot open " + file + ": " + TTF_GetError());
  // A failure is stored as null too, so the same font and size is not tried or logged again.
  open_[key] = f;
  return f;
}

}  // namespace eng
