#include "families/ui/uicheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/sheet.h"

namespace dg::ui {

bool load(const std::string& dir, const std::string& rel, Image& p, Report& r) {
  std::string err;
  if (!loadPng(dir + "/" + diskPath(rel), p, err)) {
    r.fail(rel, "missing or not a readable PNG");
    return false;
  }
  return true;
}

static Rect clip(const Image& p, Rect rc) {
  int x0 = std::max(0, rc.x), y0 = std::max(0, rc.y);
  int x1 = std::min(p.w, rc.x + rc.w), y1 = std::min(p.h, rc.y + rc.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

double alphaFraction(const Image& p, Rect rc, int threshold) {
  rc = clip(p, rc);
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

void checkImages(const std::string& dir, const std::vector<Painting>& images, Report& r) {
  for (const auto& im : images) {
    Image p;
    if (!load(dir, im.path, p, r)) continue;
    if (p.w != im.w || p.h != im.h) {
      r.fail(im.path, "is " + std::to_string(p.w) + " x " + std::to_string(p.h) + ", must be " +
                          std::to_string(im.w) + " x " + std::to_string(im.h));
      continue;
    }
    if ((im.flags & kCentre) && (p.w % 2 || p.h % 2)) r.fail(im.path, "centre handle needs an even size");
    if (im.flags & kOpaque) {
      if (alphaFraction(p, {0, 0, p.w, p.h}, 255) < 1.0) r.fail(im.path, "must be opaque everywhere");
    }
    if (im.flags & kHit) {
      // The clickable face: the middle of the image is solid, and most of the image is.
      Rect mid{p.w / 4, p.h / 4, p.w / 2, p.h / 2};
      if (alphaFraction(p, mid) < 0.97) r.fail(im.path, "hit area: the middle is not solid (alpha >= 128)");
      if (alphaFraction(p, {0, 0, p.w, p.h}) < 0.35) r.fail(im.path, "hit area: too few pixels of alpha >= 128");
    }
    if ((im.flags & kHitFrame) && alphaFraction(p, {0, 0, p.w, p.h}) < 0.25)
      r.fail(im.path, "hit area: the frame has too few pixels of alpha >= 128");
    if (im.flags & kAdditive) {
      double edge = borderLight(p);
      if (edge > 10) r.fail(im.path, "drawn as additive light but its border is not dark (" + std::to_string(edge) + ")");
    }
  }
}

}  // namespace dg::ui
