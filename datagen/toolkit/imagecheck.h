#pragma once
// Checks on generated images, shared by the families: what a picture must be (size, even size,
// opacity) and measures of a part of it (solid pixels, light along the border, calm areas, colour).
#include <string>
#include <vector>

#include "family.h"
#include "toolkit/image.h"
#include "toolkit/palette.h"
#include "toolkit/paths.h"
#include "toolkit/sheet.h"

namespace dg {

// Reads dir/rel, found as the game finds it (without regard to letter case). A missing file is
// left to the presence check and one that does not decode to the decode check; both return false
// quietly.
inline bool loadIfPresent(const std::string& dir, const std::string& rel, Image& out) {
  std::string path = findOnDisk(dir, rel), err;
  return !path.empty() && loadImage(path, out, err);
}

// A rectangle of pixels: x..x+w-1, y..y+h-1.
struct Rect {
  int x, y, w, h;
};

// Fraction of the pixels of rect (clipped to the image) with alpha >= threshold.
double alphaFraction(const Image& p, Rect rc, int threshold = 128);
// Highest luminance, over black, of the pixels in a ring of the given width along the border.
double borderLight(const Image& p, int ring = 2);
// Standard deviation of the luminance over the rect (low = no text or detail there).
double lumaSpread(const Image& p, Rect rc);
// Mean colour (0..1) of the pixels of rect with alpha >= 200.
Rgb meanColour(const Image& p, Rect rc);

// False, with the failure reported, when the image is not w x h.
inline bool expectSize(Report& report, const std::string& rel, const Image& p, int w, int h) {
  if (p.w == w && p.h == h) return true;
  report.fail(rel, "is " + std::to_string(p.w) + "x" + std::to_string(p.h) + ", expected " + std::to_string(w) + "x" +
                       std::to_string(h));
  return false;
}

// Centre-handled images need even sizes so their centre is a whole pixel position.
inline void expectEven(Report& report, const std::string& rel, const Image& p) {
  if (p.w % 2 || p.h % 2) report.fail(rel, "is centre-handled but has an odd size");
}

inline void expectOpaque(Report& report, const std::string& rel, const Image& p) {
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] != 255) {
      report.fail(rel, "must be opaque but has transparent pixels");
      return;
    }
}

// Pixels with alpha >= 128: what a pixel-exact hit test counts.
inline int solidPixels(const Image& p) {
  int n = 0;
  for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] >= 128;
  return n;
}

inline bool hasTransparency(const Image& p) {
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] < 255) return true;
  return false;
}

}  // namespace dg
