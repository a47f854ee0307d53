/*
 * Divides each channel by 255 without clamping: 51 gives 0.2, and 510 gives 2.
 */
#pragma once
// 0..255 colour channels to 0..1.
namespace tiptoe::palette {

struct FloatRGB {
  double r = 0, g = 0, b = 0;
  bool operator==(const FloatRGB&) const = default;
};

struct RGB {
  static FloatRGB toFloat(double r, double g, double b) { return {r / 255.0, g / 255.0, b / 255.0}; }
};

}  // namespace tiptoe::palette
