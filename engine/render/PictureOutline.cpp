/*
 * Traces the opaque part of a picture into one closed polygon. The file version loads and converts
 * the image to tightly packed RGBA, then passes it to the pixel version, which scans it band by
 * band into a left and a right chain. Each chain is simplified on its own and the two are joined
 * into a loop.
 */
#include "render/PictureOutline.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "files/Files.h"
#include "render/Textures.h"

namespace eng {
namespace {

float distanceToLine(const Vec2& p, const Vec2& a, const Vec2& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // When both ends coincide there is no line, so the distance to that point is used.
  if (len == 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / len;
}

// Drops points that barely bend the path, keeping the first and last (Douglas-Peucker).
void simplify(const std::vector<Vec2>& in, size_t from, size_t to, float tolerance, std::vector<bool>& keep) {
  if (to <= from + 1) return;
  float worst = -1;
  size_t at = from;
  for (size_t i = from + 1; i < to; ++i) {
    const float d = distanceToLine(in[i], in[from], in[to]);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  // The farthest point decides for the whole span: if it is within tolerance, everything between
  // the ends goes; otherwise it is kept and both halves are examined again.
  if (worst <= tolerance) return;
  keep[at] = true;
  simplify(in, from, at, tolerance, keep);
  simplify(in, at, to, tolerance, keep);
}

std::vector<Vec2> simplified(const std::vector<Vec2>& chain, float tolerance) {
  if (chain.size() <= 2) return chain;
  std::vector<bool> keep(chain.size(), false);
  keep.front() = keep.back() = true;
  simplify(chain, 0, chain.size() - 1, tolerance, keep);
  std::vector<Vec2> out;
  for (size_t i = 0; i < chain.size(); ++i)
    if (keep[i]) out.push_back(chain[i]);
  return out;
}

}  // namespace

std::vector<Vec2> pixelOutline(const unsigned char* rgba, int w, int h, int coarseness) {
  if (!rgba || w <= 0 || h <= 0) return {};
  const int step = std::max(1, coarseness);
  std::vector<Vec2> left, right;
  for (int top = 0; top < h; top += step) {
    const int bottom = std::min(h, top + step);
    int lo = w, hi = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < w; ++x)
        if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] > 127) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
    if (hi < 0) continue;
    const float l = static_cast<float>(lo), r = static_cast<float>(hi + 1);
    // With step 2, opaque columns 3 to 5 in the band at rows 4 and 5 give left points (3,4), (3,6)
    // and right points (6,4), (6,6). The right edge is hi + 1 because it bounds the pixel's far
    // side.
    left.push_back({l, static_cast<float>(top)});
    left.push_back({l, static_cast<float>(bottom)});
    right.push_back({r, static_cast<float>(top)});
    right.push_back({r, static_cast<float>(bottom)});
  }
  if (left.empty()) return {};
  const float tolerance = 0.5f * static_cast<float>(step);
  std::vector<Vec2> down = simplified(left, tolerance);
  // The right chain was gathered downwards; reversed, it continues from the bottom of the left
  // one, and the last point joins the first.
  std::reverse(right.begin(), right.end());
  std::vector<Vec2> up = simplified(right, tolerance);
  down.insert(down.end(), up.begin(), up.end());
  return down;
}

std::vector<Vec2> pictureOutline(const std::string& path, int coarseness) {
  if (!Files::acceptable(path)) return {};
  SDL_Surface* src = IMG_Load(textures().fullPath(path).c_str());
  if (!src) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(src);
  if (!s) return {};
  std::vector<unsigned char> px(static_cast<size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  // Surface rows can be padded to a longer pitch, so they are copied one at a time.
  for (int y = 0; y < s->h; ++y)
    std::copy_n(static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                static_cast<size_t>(s->w) * 4, px.data() + static_cast<size_t>(y) * s->w * 4);
  SDL_UnlockSurface(s);
  const int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  return pixelOutline(px.data(), w, h, coarseness);
}

}  // namespace eng
