/*
 * Measures an Image over rectangles. Each measure first clips the rectangle to the image, then
 * scans it through the Image accessors: it counts solid pixels, finds the brightest border pixel,
 * takes the spread of luminance or averages the colour of near-opaque pixels.
 */
#include "toolkit/imagecheck.h"

#include <algorithm>
#include <cmath>

namespace dg {

// For example, x=-5 w=10 on an 8-wide image gives x0=0, x1=5, w=5. The max calls keep widths from
// going negative.
static Rect clip(const Image& p, Rect rc) {
  int x0 = std::max(0, rc.x), y0 = std::max(0, rc.y);
  int x1 = std::min(p.w, rc.x + rc.w), y1 = std::min(p.h, rc.y + rc.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

double alphaFraction(const Image& p, Rect rc, int threshold) {
  rc = clip(p, rc);
  // An empty rectangle gives 0 instead of dividing by zero.
  if (rc.w * rc.h == 0) return 0;
  long n = 0;
  for (int y = rc.y; y < rc.y + rc.h; ++y)
    for (int x = rc.x; x < rc.x + rc.w; ++x) n += p.alphaAt(x, y) >= threshold;
  return static_cast<double>(n) / (rc.w * rc.h);
}

double borderLight(const Image& p, int ring) {
  double m = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (x < ring || y < ring || x >= p.w - ring || y >= p.h - ring) m = std::max(m, p.lumaOnBlack(x, y));
  return m;
}

double lumaSpread(const Image& p, Rect rc) {
  rc = clip(p, rc);
  double s = 0, s2 = 0;
  long n = 0;
  for (int y = rc.y; y < rc.y + rc.h; ++y)
    for (int x = rc.x; x < rc.x + rc.w; ++x) {
      double l = p.lumaOnBlack(x, y);
      s += l;
      s2 += l * l;
      ++n;
    }
  if (!n) return 0;
  double mean = s / n;
  // The variance is computed as E[l²] − mean²; the max absorbs small negative rounding error.
  return std::sqrt(std::max(0.0, s2 / n - mean * mean));
}

Rgb meanColour(const Image& p, Rect rc) {
  rc = clip(p, rc);
  double r = 0, g = 0, b = 0;
  long n = 0;
  for (int y = rc.y; y < rc.y + rc.h; ++y)
    for (int x = rc.x; x < rc.x + rc.w; ++x)
      if (p.alphaAt(x, y) >= 200) {
        const uint8_t* q = p.at(x, y);
        r += q[0];
        g += q[1];
        b += q[2];
        ++n;
      }
  if (!n) return {0, 0, 0};
  return {r / n / 255, g / n / 255, b / n / 255};
}

}  // namespace dg
