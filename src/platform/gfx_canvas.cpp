// Unrotated, unscaled draws straight into a 32-bit screen surface, with the same arithmetic as
// SDL's software renderer (so a picture is the same whichever of the two drew it), but touching
// only the pixels that change: fully transparent runs of an image are skipped, fully opaque runs
// are copied, and only the translucent pixels are blended. Where the CPU fills every pixel (no
// GPU), this is most of the cost of a frame.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// Alpha blending two channels at a time, for filtered draws (whose pixels are made here, not
// copied, so they need not match any other arithmetic): alpha 255 counts as 256.
inline uint32_t blendLanes(uint32_t s, uint32_t d) {
  const uint32_t a = (s & 0xff) + ((s & 0xff) >> 7), rest = 256 - a;
  const uint32_t sc = s >> 8;
  const uint32_t rb = (((sc & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * rest) >> 8) & 0x00ff00ffu;
  const uint32_t g = (((sc & 0x0000ff00u) * a + (d & 0x0000ff00u) * rest) >> 8) & 0x0000ff00u;
  return opaqueBits | rb | g;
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
    const uint32_t key = (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | 1;
    if (m.tinted() && img.tintKey != key) {
      img.tinted.resize(img.pixels.size());
      for (size_t i = 0; i < img.pixels.size(); ++i) img.tinted[i] = blendModulated(img.pixels[i], 0, m);
      img.tintKey = key;
    }
    for (int y = cy0; y < cy1; ++y) {
      const size_t at = static_cast<size_t>(y - top) * static_cast<size_t>(img.w) + static_cast<size_t>(cx0 - left);
      uint32_t* dst = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + cx0;
      if (m.tinted())
        std::copy_n(img.tinted.data() + at, cx1 - cx0, dst);
      else
        copyRow(img.pixels.data() + at, dst, cx1 - cx0);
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

namespace {

// The image's pixel at (u, v), or nothing (0) outside it.
inline uint32_t texel(const ImageData& img, int u, int v) {
  if (u < 0 || v < 0 || u >= img.w || v >= img.h) return 0;
  return img.pixels[static_cast<size_t>(v) * static_cast<size_t>(img.w) + static_cast<size_t>(u)];
}

// Bilinear sample at (u, v) in pixel units (pixel centres at whole numbers plus a half), each
// channel weighted in 1/256 steps; beyond the edge the picture is transparent. Two channels are
// interpolated at once in the 0x00ff00ff lanes of a word.
inline uint32_t lerp(uint32_t p, uint32_t q, uint32_t w) {
  const uint32_t rb = (((p & 0x00ff00ffu) * (256 - w) + (q & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
  const uint32_t ga = ((((p >> 8) & 0x00ff00ffu) * (256 - w) + ((q >> 8) & 0x00ff00ffu) * w)) & 0xff00ff00u;
  return rb | ga;
}

// The sampled area of a picture: texels outside [uLo, uHi) x [vLo, vHi) repeat the edge (a
// filtered picture keeps its edges, so pieces laid edge to edge show no seam); outside the kept
// box the picture is transparent.
struct Edges {
  int uLo, uHi, vLo, vHi;
};

inline uint32_t edgeTexel(const ImageData& img, int u, int v, const Edges& e) {
  return texel(img, std::clamp(u, e.uLo, e.uHi - 1), std::clamp(v, e.vLo, e.vHi - 1));
}

// (u, v) in 16.16 fixed point.
inline uint32_t bilinear(const ImageData& img, int32_t u, int32_t v, const Edges& e) {
  const int32_t fu = u - 0x8000, fv = v - 0x8000;
  const int u0 = fu >> 16, v0 = fv >> 16;
  const uint32_t wu = static_cast<uint32_t>(fu >> 8) & 0xffu, wv = static_cast<uint32_t>(fv >> 8) & 0xffu;
  uint32_t p00, p10, p01, p11;
  if (u0 >= 0 && v0 >= 0 && u0 + 1 < img.w && v0 + 1 < img.h) {
    const uint32_t* row = img.pixels.data() + static_cast<size_t>(v0) * static_cast<size_t>(img.w) + static_cast<size_t>(u0);
    p00 = row[0], p10 = row[1], p01 = row[img.w], p11 = row[img.w + 1];
  } else {
    p00 = edgeTexel(img, u0, v0, e), p10 = edgeTexel(img, u0 + 1, v0, e);
    p01 = edgeTexel(img, u0, v0 + 1, e), p11 = edgeTexel(img, u0 + 1, v0 + 1, e);
  }
  if ((p00 | p10 | p01 | p11) == 0) return 0;
  return lerp(lerp(p00, p10, wu), lerp(p01, p11, wu), wv);
}

// The offsets t in [0, n) where lo < f0 + df * t < hi, narrowed into [first, last).
void keepInside(double f0, double df, double lo, double hi, int& first, int& last) {
  if (df == 0) {
    if (!(f0 > lo && f0 < hi)) last = first;
    return;
  }
  double a = (lo - f0) / df, b = (hi - f0) / df;
  if (a > b) std::swap(a, b);
  first = std::max(first, static_cast<int>(std::max(std::floor(a), -1.0)));
  last = std::min(last, static_cast<int>(std::min(std::ceil(b) + 1, 1e7)));
}

}  // namespace

namespace {

// The picture's visible box at half its size, each pixel the average of four (their colours
// weighted by their alpha, so clear pixels lend no colour).
std::unique_ptr<ImageData> halve(const ImageData& img) {
  auto half = std::make_unique<ImageData>();
  half->w = (img.w - img.ringL - img.ringR + 1) / 2, half->h = (img.h - img.ringT - img.ringB + 1) / 2;
  half->fullW = half->w, half->fullH = half->h;
  half->pixels.resize(static_cast<size_t>(half->w) * static_cast<size_t>(half->h));
  for (int y = 0; y < half->h; ++y)
    for (int x = 0; x < half->w; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0}, alpha = 0;
      for (int k = 0; k < 4; ++k) {
        const uint32_t p = texel(img, img.ringL + 2 * x + (k & 1), img.ringT + 2 * y + (k >> 1));
        const uint32_t a = p & 0xff;
        alpha += a;
        for (int c = 0; c < 3; ++c) sum[c] += ((p >> (24 - 8 * c)) & 0xff) * a;
      }
      uint32_t out = alpha / 4;
      if (alpha > 0)
        for (int c = 0; c < 3; ++c) out |= (sum[c] / alpha) << (24 - 8 * c);
      half->pixels[static_cast<size_t>(y) * static_cast<size_t>(half->w) + static_cast<size_t>(x)] = out;
    }
  return half;
}

}  // namespace

void transformBlit(ImageData& img, const Target& target, const Placement& at, const Rect& clipIn,
                   uint8_t r, uint8_t g, uint8_t b, uint8_t a, int blend) {
  if (at.sx == 0 || at.sy == 0) return;
  // Shrunk to under half its size, a picture is drawn from its half-size copy: every screen pixel
  // then still averages what lies under it, and far fewer image pixels are read.
  const int visibleW = img.w - img.ringL - img.ringR, visibleH = img.h - img.ringT - img.ringB;
  if (std::fabs(at.sx) < 0.5f && std::fabs(at.sy) < 0.5f && visibleW > 1 && visibleH > 1) {
    if (!img.half) img.half = halve(img);
    ImageData& half = *img.half;
    half.hx = (img.boxHx() - static_cast<float>(img.ringL)) / 2;
    half.hy = (img.boxHy() - static_cast<float>(img.ringT)) / 2;
    transformBlit(half, target, Placement{at.x, at.y, at.sx * 2, at.sy * 2, at.rotation}, clipIn, r, g, b, a, blend);
    return;
  }
  if (blend != solidblend && a == 0) return;
  const double radians = static_cast<double>(at.rotation) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  // Screen = position + rotate(angle) * scale * (pixel - handle); the screen box of the corners.
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  // A filtered picture keeps its edges (pieces laid edge to edge show no seam) and ends at the
  // edge of the whole picture; the kept box's edge pixels reach half a pixel beyond the box.
  const bool smooth = at.rotation != 0 || std::fabs(at.sx) != 1 || std::fabs(at.sy) != 1;
  const double halo = smooth ? 0.5 : 0;
  const Edges edges{-img.ox, img.fullW - img.ox, -img.oy, img.fullH - img.oy};
  const double uLo = std::max(-halo, static_cast<double>(edges.uLo)), uHi = std::min(img.w + halo, static_cast<double>(edges.uHi));
  const double vLo = std::max(-halo, static_cast<double>(edges.vLo)), vHi = std::min(img.h + halo, static_cast<double>(edges.vHi));
  for (int corner = 0; corner < 4; ++corner) {
    const double dx = at.sx * ((corner & 1 ? uHi : uLo) - img.boxHx());
    const double dy = at.sy * ((corner & 2 ? vHi : vLo) - img.boxHy());
    const double X = at.x + dx * c - dy * s, Y = at.y + dx * s + dy * c;
    minX = std::min(minX, X), maxX = std::max(maxX, X), minY = std::min(minY, Y), maxY = std::max(maxY, Y);
  }
  if (!(maxX > minX && maxY > minY)) return;  // also NaN
  const int x0 = std::max({clipIn.x, 0, static_cast<int>(std::floor(std::max(minX, -1e6)))});
  const int y0 = std::max({clipIn.y, 0, static_cast<int>(std::floor(std::max(minY, -1e6)))});
  const int x1 = std::min({clipIn.x + clipIn.w, target.w, static_cast<int>(std::ceil(std::min(maxX, 1e6)))});
  const int y1 = std::min({clipIn.y + clipIn.h, target.h, static_cast<int>(std::ceil(std::min(maxY, 1e6)))});
  if (x0 >= x1 || y0 >= y1) return;
  // Image coordinates step by (du, dv) from one screen pixel to the next along a row.
  const double ux = c / at.sx, vx = -s / at.sy;   // per screen x
  const double uy = s / at.sx, vy = c / at.sy;    // per screen y
  // Squeezed to a sliver (one screen pixel spanning over a million image pixels) a picture shows
  // nothing, and its steps would not fit the fixed-point arithmetic below.
  constexpr double maxStep = 1 << 20;
  for (double step : {ux, vx, uy, vy})
    if (!(std::fabs(step) <= maxStep)) return;
  const Modulation m{r, g, b, a, blend};
  const bool plain = m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255 && blend == alphablend;
  // Fixed-point steps along a row and the image's far edges (plus half a pixel).
  const int64_t dux = std::llround(ux * 65536.0), dvx = std::llround(vx * 65536.0);
  if (img.fullW > 16000 || img.fullH > 16000) return;
  const int64_t uFirst = std::llround(uLo * 65536.0), uEnd = std::llround(uHi * 65536.0);
  const int64_t vFirst = std::llround(vLo * 65536.0), vEnd = std::llround(vHi * 65536.0);
  // The stretch of each row that falls on the image, in screen columns; (u0, v0) is where the
  // row's column 0 would sample, so a pixel samples the same point however its stretch begins.
  struct Span {
    int first, last;
    int64_t u0, v0;
  };
  std::vector<Span> spans(static_cast<size_t>(y1 - y0));
  for (int Y = y0; Y < y1; ++Y) {
    const double ey = Y + 0.5 - at.y, ex = 0.5 - at.x;
    const double u0 = ex * ux + ey * uy + img.boxHx(), v0 = ex * vx + ey * vy + img.boxHy();
    Span& span = spans[static_cast<size_t>(Y - y0)];
    span.u0 = std::llround(u0 * 65536.0);
    span.v0 = std::llround(v0 * 65536.0);
    span.first = x0, span.last = x1;
    keepInside(u0, ux, uLo, uHi, span.first, span.last);
    keepInside(v0, vx, vLo, vHi, span.first, span.last);
  }
  // Column strips keep the image pixels one strip reads within the cache whatever the angle.
  constexpr int strip = 64;
  for (int sx = x0; sx < x1; sx += strip) {
    for (int Y = y0; Y < y1; ++Y) {
      const Span& span = spans[static_cast<size_t>(Y - y0)];
      const int first = std::max(span.first, sx), last = std::min(span.last, sx + strip);
      if (first >= last) continue;
      int64_t u = span.u0 + dux * first, v = span.v0 + dvx * first;
      uint32_t* dst = target.pixels + static_cast<size_t>(Y) * static_cast<size_t>(target.pitch);
      for (int X = first; X < last; ++X, u += dux, v += dvx) {
        uint32_t p;
        if (smooth) {
          if (u <= uFirst || v <= vFirst || u >= uEnd || v >= vEnd) continue;
          p = bilinear(img, static_cast<int32_t>(u), static_cast<int32_t>(v), edges);
        } else {
          if (u < 0 || v < 0 || u >= int64_t{img.w} << 16 || v >= int64_t{img.h} << 16) continue;
          p = texel(img, static_cast<int>(u >> 16), static_cast<int>(v >> 16));
        }
        if (blend == solidblend) {
          dst[X] = m.tinted() ? blendModulated(p, dst[X], m) : toScreen(p);
        } else if ((p & 0xff) != 0) {
          dst[X] = plain ? blendLanes(p, dst[X]) : blendModulated(p, dst[X], m);
        }
      }
    }
  }
}

}  // namespace pm::gfx::detail::canvas
