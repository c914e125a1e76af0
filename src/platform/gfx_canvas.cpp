// Unrotated, unscaled draws straight into a 32-bit screen surface, with the same arithmetic as
// SDL's software renderer (so a picture is the same whichever of the two drew it), but touching
// only the pixels that change: fully transparent runs of an image are skipped, fully opaque runs
// are copied, and only the translucent pixels are blended. Where the CPU fills every pixel (no
// GPU), this is most of the cost of a frame.
#include <algorithm>

#include "platform/gfx_internal.h"

namespace pm::gfx::detail::canvas {

namespace {

constexpr uint32_t opaqueBits = 0xff000000u;

uint32_t alphaOf(uint32_t rgba) { return rgba & 0xffu; }

// Screen pixels are 0xAARRGGBB (or 0xXXRRGGBB); the screen's alpha is never shown, so it is kept
// at 255.
uint32_t toScreen(uint32_t rgba) { return (rgba >> 8) | opaqueBits; }

void buildRuns(ImageData& img) {
  img.rowRuns.assign(static_cast<size_t>(img.h) + 1, 0);
  img.runs.clear();
  for (int y = 0; y < img.h; ++y) {
    img.rowRuns[static_cast<size_t>(y)] = static_cast<uint32_t>(img.runs.size());
    const uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(img.w);
    int x = 0;
    while (x < img.w) {
      const uint32_t a = alphaOf(row[x]);
      if (a == 0) {
        ++x;
        continue;
      }
      const bool opaque = a == 255;
      int end = x + 1;
      while (end < img.w && (opaque ? alphaOf(row[end]) == 255 : alphaOf(row[end]) != 0 && alphaOf(row[end]) != 255))
        ++end;
      img.runs.push_back(Run{x, end - x, opaque});
      x = end;
    }
  }
  img.rowRuns[static_cast<size_t>(img.h)] = static_cast<uint32_t>(img.runs.size());
  img.runsBuilt = true;
}

// Plain alpha blending without tint or alpha change (SDL picks its per-pixel alpha blitter).
inline uint32_t blendPlain(uint32_t s, uint32_t d) {
  const int a = static_cast<int>(s & 0xff);
  auto mix = [a](int sc, int dc) { return dc + (sc - dc) * a / 255; };
  const int r = mix(static_cast<int>(s >> 24), static_cast<int>((d >> 16) & 0xff));
  const int g = mix(static_cast<int>((s >> 16) & 0xff), static_cast<int>((d >> 8) & 0xff));
  const int b = mix(static_cast<int>((s >> 8) & 0xff), static_cast<int>(d & 0xff));
  return opaqueBits | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

// Tint and alpha factors, as SDL's generic blitter applies them.
struct Modulation {
  int r, g, b, a;
  int blend;
  bool tinted() const { return r != 255 || g != 255 || b != 255; }
  bool faded() const { return a != 255; }
};

inline uint32_t blendModulated(uint32_t s, uint32_t d, const Modulation& m) {
  int sr = static_cast<int>(s >> 24), sg = static_cast<int>((s >> 16) & 0xff), sb = static_cast<int>((s >> 8) & 0xff);
  int sa = static_cast<int>(s & 0xff);
  sr = sr * m.r / 255;
  sg = sg * m.g / 255;
  sb = sb * m.b / 255;
  sa = sa * m.a / 255;
  int dr = static_cast<int>((d >> 16) & 0xff), dg = static_cast<int>((d >> 8) & 0xff), db = static_cast<int>(d & 0xff);
  if (m.blend == solidblend) {
    dr = sr, dg = sg, db = sb;
  } else {
    if (sa < 255) {
      sr = sr * sa / 255;
      sg = sg * sa / 255;
      sb = sb * sa / 255;
    }
    if (m.blend == lightblend) {
      dr = std::min(sr + dr, 255);
      dg = std::min(sg + dg, 255);
      db = std::min(sb + db, 255);
    } else {
      dr = sr + (255 - sa) * dr / 255;
      dg = sg + (255 - sa) * dg / 255;
      db = sb + (255 - sa) * db / 255;
    }
  }
  return opaqueBits | (static_cast<uint32_t>(dr) << 16) | (static_cast<uint32_t>(dg) << 8) | static_cast<uint32_t>(db);
}

void copyRow(const uint32_t* src, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = toScreen(src[i]);
}

void blendRow(const uint32_t* src, uint32_t* dst, int n) {
  for (int i = 0; i < n; ++i) dst[i] = blendPlain(src[i], dst[i]);
}

void modulatedRow(const uint32_t* src, uint32_t* dst, int n, const Modulation& m) {
  for (int i = 0; i < n; ++i) dst[i] = blendModulated(src[i], dst[i], m);
}

// The runs of row y that reach past column x0 of the image start at the returned index.
uint32_t firstRunFrom(const ImageData& img, int y, int x0) {
  const Run* begin = img.runs.data() + img.rowRuns[static_cast<size_t>(y)];
  const Run* end = img.runs.data() + img.rowRuns[static_cast<size_t>(y) + 1];
  const Run* it = std::lower_bound(begin, end, x0, [](const Run& r, int x) { return r.x + r.n <= x; });
  return static_cast<uint32_t>(it - img.runs.data());
}

}  // namespace

void blit(ImageData& img, const Target& target, int left, int top, const Rect& clipIn, uint8_t r,
          uint8_t g, uint8_t b, uint8_t a, int blend) {
  // The clip is cut to the surface, and then to the image's own rectangle.
  const int cx0 = std::max({clipIn.x, 0, left}), cy0 = std::max({clipIn.y, 0, top});
  const int cx1 = std::min({clipIn.x + clipIn.w, target.w, left + img.w});
  const int cy1 = std::min({clipIn.y + clipIn.h, target.h, top + img.h});
  if (cx0 >= cx1 || cy0 >= cy1) return;
  const Modulation m{r, g, b, a, blend};
  const bool plain = !m.tinted() && !m.faded();
  // An additive or blended draw at alpha 0 leaves every pixel as it was.
  if (blend != solidblend && a == 0) return;

  if (blend == solidblend) {
    for (int y = cy0; y < cy1; ++y) {
      const uint32_t* src = img.pixels.data() + static_cast<size_t>(y - top) * static_cast<size_t>(img.w) + (cx0 - left);
      uint32_t* dst = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + cx0;
      if (m.tinted())
        modulatedRow(src, dst, cx1 - cx0, m);
      else
        copyRow(src, dst, cx1 - cx0);
    }
    return;
  }

  if (!img.runsBuilt) buildRuns(img);
  const int ix0 = cx0 - left, ix1 = cx1 - left;
  for (int y = cy0; y < cy1; ++y) {
    const int iy = y - top;
    const uint32_t* srcRow = img.pixels.data() + static_cast<size_t>(iy) * static_cast<size_t>(img.w);
    uint32_t* dstRow = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + left;
    const uint32_t last = img.rowRuns[static_cast<size_t>(iy) + 1];
    for (uint32_t k = ix0 > 0 ? firstRunFrom(img, iy, ix0) : img.rowRuns[static_cast<size_t>(iy)]; k < last; ++k) {
      const Run& run = img.runs[k];
      const int x0 = std::max(run.x, ix0), x1 = std::min(run.x + run.n, ix1);
      if (x0 >= ix1) break;
      if (x0 >= x1) continue;
      if (!plain || blend == lightblend)
        modulatedRow(srcRow + x0, dstRow + x0, x1 - x0, m);
      else if (run.opaque)
        copyRow(srcRow + x0, dstRow + x0, x1 - x0);
      else
        blendRow(srcRow + x0, dstRow + x0, x1 - x0);
    }
  }
}

}  // namespace pm::gfx::detail::canvas
