// Every draw of the CPU-drawn screen (the window without a GPU driver, and the screenshot
// backend), straight into a 32-bit screen surface; tint, fade and blend take SDL's blitter
// arithmetic. Plain draws touch only the pixels that change: fully transparent runs of an image
// are skipped, fully opaque runs are copied, and only the translucent pixels are blended. Scaled
// and turned draws sample the picture bilinearly (nearest when it is only mirrored). Where the CPU
// fills every pixel (no GPU), this is most of the cost of a frame; where the processor has SSE2,
// four pixels are worked at a time, with the one-by-one arithmetic kept as the reference they must
// match.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__

// Four pixels a word each, their 8-bit channels split into 16-bit lanes two by two: the even
// channels (mask 0x00ff00ff) in one register, the odd ones (shifted down a byte) in another, so
// no lanes need shuffling. Alpha and green of a picture's word (0xRRGGBBAA) are even, blue and
// red odd; of a screen word (0xXXRRGGBB) blue and red are even, green and the unused byte odd.
struct Lanes {
  __m128i even, odd;
};

inline Lanes split(__m128i words) {
  return {_mm_and_si128(words, _mm_set1_epi32(0x00ff00ff)), _mm_srli_epi16(words, 8)};
}

// (p * rest + q * w) >> 8 per 16-bit lane, with w in 0..256 and rest = 256 - w: the true sum is
// at most 65280, so nothing is lost to the 16-bit products and sum, and each lane is exactly the
// scalar `lerp`'s channel.
inline __m128i lerpLanes(__m128i p, __m128i q, __m128i w, __m128i rest) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, rest), _mm_mullo_epi16(q, w)), 8);
}

inline Lanes lerpLanes(const Lanes& p, const Lanes& q, __m128i w, __m128i rest) {
  return {lerpLanes(p.even, q.even, w, rest), lerpLanes(p.odd, q.odd, w, rest)};
}

// x / 255 rounded down, for any 16-bit x.
inline __m128i div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-0x7f7f)), 7); }

// A value below 65536 in each 32-bit lane, copied into both its 16-bit lanes.
inline __m128i bothHalves(__m128i x) { return _mm_or_si128(x, _mm_slli_epi32(x, 16)); }

// What a vector draw needs beside its pixels: the tint and fade as lanes, the blend.
struct MixLanes {
  __m128i tintEven, tintOdd;  // [alpha, green] and [blue, red] factors
  bool light;
};

enum class Mix { plain, modulated };

// Four samples over four screen words: `blendLanes`, or (tinted, faded or added)
// `blendModulated`; the screen's unused byte is left for the caller to set. A sample of alpha 0
// gives back its screen word whole: it is weighted 0 against the screen's 256 (or 255 of 255).
template <Mix mix>
[[gnu::always_inline]] inline __m128i mixFour(const Lanes& p, __m128i screen, const MixLanes& ml) {
  const __m128i low = _mm_set1_epi32(0xffff);
  const Lanes d = split(screen);  // [blue, red], [green, unused]
  Lanes out;
  if constexpr (mix == Mix::plain) {
    __m128i a = _mm_and_si128(p.even, low);
    a = bothHalves(_mm_add_epi32(a, _mm_srli_epi32(a, 7)));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), a);
    out = {lerpLanes(d.even, p.odd, a, rest), lerpLanes(d.odd, _mm_srli_epi32(p.even, 16), a, rest)};
  } else {
    const Lanes s{div255(_mm_mullo_epi16(p.even, ml.tintEven)), div255(_mm_mullo_epi16(p.odd, ml.tintOdd))};
    const __m128i a = bothHalves(_mm_and_si128(s.even, low));
    const Lanes c{div255(_mm_mullo_epi16(s.odd, a)), _mm_srli_epi32(div255(_mm_mullo_epi16(s.even, a)), 16)};
    if (ml.light) {
      const __m128i top = _mm_set1_epi16(255);
      out = {_mm_min_epi16(_mm_add_epi16(c.even, d.even), top), _mm_min_epi16(_mm_add_epi16(c.odd, d.odd), top)};
    } else {
      const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
      out = {_mm_add_epi16(c.even, div255(_mm_mullo_epi16(rest, d.even))),
             _mm_add_epi16(c.odd, div255(_mm_mullo_epi16(rest, d.odd)))};
    }
  }
  return _mm_or_si128(out.even, _mm_slli_epi16(out.odd, 8));
}

inline MixLanes mixLanes(const Modulation& m) {
  return {_mm_set1_epi32(m.a | m.g << 16), _mm_set1_epi32(m.b | m.r << 16), m.blend == lightblend};
}

inline __m128i loadFour(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void storeFour(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i opaqueLanes() { return _mm_set1_epi32(static_cast<int>(opaqueBits)); }

// `toScreen` on four picture words.
inline __m128i copyFour(__m128i s, __m128i) { return _mm_or_si128(_mm_srli_epi32(s, 8), opaqueLanes()); }

// `blendPlain` on four pixels. Cut toward zero, d + (s - d) * a / 255 is d + |s - d| * a / 255
// where s is above d and d - |s - d| * a / 255 where it is not; |s - d| * a is at most 65025, so
// it fits a 16-bit lane and `div255` divides it exactly. The signed product would not fit.
inline __m128i blendFour(__m128i s, __m128i d) {
  const __m128i sc = _mm_srli_epi32(s, 8);  // 0x00RRGGBB, laid out as the screen word
  const __m128i up = _mm_subs_epu8(sc, d);
  const __m128i diff = _mm_or_si128(up, _mm_subs_epu8(d, sc));
  const __m128i down = _mm_cmpeq_epi8(up, _mm_setzero_si128());  // 0xff where s <= d
  const __m128i a = bothHalves(_mm_and_si128(s, _mm_set1_epi32(0xff)));
  const __m128i even = div255(_mm_mullo_epi16(_mm_and_si128(diff, _mm_set1_epi32(0x00ff00ff)), a));
  const __m128i odd = div255(_mm_mullo_epi16(_mm_srli_epi16(diff, 8), a));
  const __m128i step = _mm_or_si128(even, _mm_slli_epi16(odd, 8));
  // Negated bytewise (flipped, plus one) where the screen is to come down.
  const __m128i signedStep = _mm_sub_epi8(_mm_xor_si128(step, down), down);
  return _mm_or_si128(_mm_add_epi8(d, signedStep), opaqueLanes());
}

// A run of n pixels, four at a time. A run not a multiple of four long has its last four worked
// out first, from the screen as it was, and written last over what the fours before left there
// (each pixel depends only on its own two words); a run under four is worked in a padded copy.
template <typename Four>
[[gnu::always_inline]] inline void rowInFours(const uint32_t* src, uint32_t* dst, int n, Four four) {
  if (n < 4) {
    alignas(16) uint32_t s[4] = {}, d[4] = {};
    std::copy_n(src, n, s);
    std::copy_n(dst, n, d);
    storeFour(d, four(loadFour(s), loadFour(d)));
    std::copy_n(d, n, dst);
    return;
  }
  const __m128i last = four(loadFour(src + n - 4), loadFour(dst + n - 4));
  for (int i = 0; i + 4 <= n; i += 4) storeFour(dst + i, four(loadFour(src + i), loadFour(dst + i)));
  storeFour(dst + n - 4, last);
}

#endif

void copyRow(const uint32_t* src, uint32_t* dst, int n, bool vectorised) {
#ifdef __SSE2__
  if (vectorised) return rowInFours(src, dst, n, copyFour);
#endif
  for (int i = 0; i < n; ++i) dst[i] = toScreen(src[i]);
}

void blendRow(const uint32_t* src, uint32_t* dst, int n, bool vectorised) {
#ifdef __SSE2__
  if (vectorised) return rowInFours(src, dst, n, blendFour);
#endif
  for (int i = 0; i < n; ++i) dst[i] = blendPlain(src[i], dst[i]);
}

// Alpha or additive blending, tinted or faded (never solid: solid draws copy).
void modulatedRow(const uint32_t* src, uint32_t* dst, int n, const Modulation& m, bool vectorised) {
#ifdef __SSE2__
  if (vectorised) {
    const MixLanes ml = mixLanes(m);
    return rowInFours(src, dst, n, [&ml](__m128i s, __m128i d) {
      return _mm_or_si128(mixFour<Mix::modulated>(split(s), d, ml), opaqueLanes());
    });
  }
#endif
  for (int i = 0; i < n; ++i) dst[i] = blendModulated(src[i], dst[i], m);
}

// The runs of row y that reach past column x0 of the image start at the returned index.
uint32_t firstRunFrom(const ImageData& img, int y, int x0) {
  const Run* begin = img.runs.data() + img.rowRuns[static_cast<size_t>(y)];
  const Run* end = img.runs.data() + img.rowRuns[static_cast<size_t>(y) + 1];
  const Run* it = std::lower_bound(begin, end, x0, [](const Run& r, int x) { return r.x + r.n <= x; });
  return static_cast<uint32_t>(it - img.runs.data());
}

void drawUnturned(ImageData& img, const Target& target, int left, int top, const Rect& clipIn, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a, int blend, bool vectorised) {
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
        copyRow(img.pixels.data() + at, dst, cx1 - cx0, vectorised);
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
        modulatedRow(srcRow + x0, dstRow + x0, x1 - x0, m, vectorised);
      else if (run.opaque)
        copyRow(srcRow + x0, dstRow + x0, x1 - x0, vectorised);
      else
        blendRow(srcRow + x0, dstRow + x0, x1 - x0, vectorised);
    }
  }
}

}  // namespace

void blit(ImageData& img, const Target& target, int left, int top, const Rect& clip, uint8_t r, uint8_t g,
          uint8_t b, uint8_t a, int blend) {
  drawUnturned(img, target, left, top, clip, r, g, b, a, blend, true);
}

void blitReference(ImageData& img, const Target& target, int left, int top, const Rect& clip, uint8_t r,
                   uint8_t g, uint8_t b, uint8_t a, int blend) {
  drawUnturned(img, target, left, top, clip, r, g, b, a, blend, false);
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

// Sample points travel as 16.16 fixed point and reach the taps as 32-bit integers (one per vector
// lane): a side of up to 16000 pixels (just under 2^30 in those units) leaves room for the half
// pixel beyond each edge and a step more without overflowing them. No picture of the game comes
// near it; a larger one is not drawn turned or scaled.
constexpr int maxSampledSide = 16000;

// What a scaled or turned draw reads: the image, its kept edges and the fixed-point bounds a
// sample must lie strictly inside.
struct Sampler {
  const ImageData& img;
  Edges edges;
  int64_t uFirst, uEnd, vFirst, vEnd;
  bool smooth;  // bilinear; else nearest (only mirrored)
};

// Screen columns [first, last) of one row; the column `first` samples at (u, v) (16.16), each
// next column (du, dv) further on.
struct RowSteps {
  int first, last;
  int64_t u, v, du, dv;
};

bool plainBlend(const Modulation& m) { return !m.tinted() && !m.faded() && m.blend == alphablend; }

// One screen pixel from the image sampled at (u, v), taps beyond the image's edges clamped: the
// arithmetic every faster path must match.
inline void drawPixel(const Sampler& s, const Modulation& m, uint32_t& dst, int64_t u, int64_t v) {
  uint32_t p;
  if (s.smooth) {
    if (u <= s.uFirst || v <= s.vFirst || u >= s.uEnd || v >= s.vEnd) return;
    p = bilinear(s.img, static_cast<int32_t>(u), static_cast<int32_t>(v), s.edges);
  } else {
    if (u < 0 || v < 0 || u >= int64_t{s.img.w} << 16 || v >= int64_t{s.img.h} << 16) return;
    p = texel(s.img, static_cast<int>(u >> 16), static_cast<int>(v >> 16));
  }
  if (m.blend == solidblend)
    dst = m.tinted() ? blendModulated(p, dst, m) : toScreen(p);
  else if ((p & 0xff) != 0)
    dst = plainBlend(m) ? blendLanes(p, dst) : blendModulated(p, dst, m);
}

void drawRow(const Sampler& s, const Modulation& m, const RowSteps& row, uint32_t* dst) {
  int64_t u = row.u, v = row.v;
  for (int X = row.first; X < row.last; ++X, u += row.du, v += row.dv) drawPixel(s, m, dst[X], u, v);
}

int64_t floorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t ceilDiv(int64_t n, int64_t d) { return -floorDiv(-n, d); }

// Narrows the columns [first, last) of a row to those where lo <= base + step * X <= hi.
void keepBetween(int64_t base, int64_t step, int64_t lo, int64_t hi, int& first, int& last) {
  int64_t from = first, to = last;
  if (lo > hi) {
    to = from;
  } else if (step == 0) {
    if (base < lo || base > hi) to = from;
  } else if (step > 0) {
    from = std::max(from, ceilDiv(lo - base, step));
    to = std::min(to, floorDiv(hi - base, step) + 1);
  } else {
    from = std::max(from, ceilDiv(base - hi, -step));
    to = std::min(to, floorDiv(base - lo, -step) + 1);
  }
  if (from >= to) {
    last = first;
    return;
  }
  first = static_cast<int>(from), last = static_cast<int>(to);
}

// Narrows [first, last) to the columns of a row whose four taps all lie inside the image (the
// row's column 0 samples at (u0, v0)): the top-left tap's column in 0..w-2 and its row in
// 0..h-2, and (though that follows) the sample point inside the bounds.
void keepTapsInside(const Sampler& s, int64_t u0, int64_t v0, int64_t du, int64_t dv, int& first, int& last) {
  const int w = s.img.w, h = s.img.h;
  if (!s.smooth || w < 2 || h < 2) {
    last = first;
    return;
  }
  keepBetween(u0, du, std::max<int64_t>(0x8000, s.uFirst + 1), std::min((int64_t{w - 1} << 16) + 0x7fff, s.uEnd - 1),
              first, last);
  keepBetween(v0, dv, std::max<int64_t>(0x8000, s.vFirst + 1), std::min((int64_t{h - 1} << 16) + 0x7fff, s.vEnd - 1),
              first, last);
}

#ifdef __SSE2__

// The words at four offsets of `pixels` (left) and the words right of them (right).
inline void gatherPairs(const uint32_t* pixels, const int32_t (&at)[4], __m128i& left, __m128i& right) {
  auto pair = [pixels](int32_t i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + i)); };
  const __m128i first = _mm_unpacklo_epi32(pair(at[0]), pair(at[1]));  // l0 l1 r0 r1
  const __m128i second = _mm_unpacklo_epi32(pair(at[2]), pair(at[3]));
  left = _mm_unpacklo_epi64(first, second);
  right = _mm_unpackhi_epi64(first, second);
}

// Four columns whose taps all lie inside the image, sampled at (fu, fv) (16.16, less the half
// pixel to the top-left tap), drawn over the four screen words.
template <Mix mix>
[[gnu::always_inline]] inline __m128i drawFour(const uint32_t* pixels, int w, __m128i fu, __m128i fv, __m128i screen,
                                               const MixLanes& ml) {
  const __m128i low = _mm_set1_epi32(0xffff), lowByte = _mm_set1_epi32(0xff);
  // The top-left taps: column + row * width, from the 16-bit pairs (column, row).
  alignas(16) int32_t at[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(at),
                  _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(fu, 16), _mm_andnot_si128(low, fv)),
                                 _mm_set1_epi32((w << 16) | 1)));
  const __m128i wu = bothHalves(_mm_and_si128(_mm_srli_epi32(fu, 8), lowByte));
  const __m128i wv = bothHalves(_mm_and_si128(_mm_srli_epi32(fv, 8), lowByte));
  const __m128i full = _mm_set1_epi16(256);
  const __m128i wuRest = _mm_sub_epi16(full, wu), wvRest = _mm_sub_epi16(full, wv);
  __m128i p00, p10, p01, p11;
  gatherPairs(pixels, at, p00, p10);
  gatherPairs(pixels + w, at, p01, p11);
  // Four taps of alpha 0 make a sample of alpha 0: the clear areas of a picture cost no filtering.
  const __m128i tapsAlpha = _mm_and_si128(_mm_or_si128(_mm_or_si128(p00, p10), _mm_or_si128(p01, p11)), lowByte);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(tapsAlpha, _mm_setzero_si128())) == 0xffff) return screen;
  // Across first, then down: the order of `bilinear`.
  const Lanes top = lerpLanes(split(p00), split(p10), wu, wuRest);
  const Lanes bottom = lerpLanes(split(p01), split(p11), wu, wuRest);
  const Lanes p = lerpLanes(top, bottom, wv, wvRest);
  // A sample of alpha 0 mixes in nothing: its screen word comes out exactly as it was, the
  // unused byte too, which only the other samples set.
  const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(p.even, low), _mm_setzero_si128());
  if (_mm_movemask_epi8(clear) == 0xffff) return screen;
  const __m128i shown = _mm_andnot_si128(clear, _mm_set1_epi32(static_cast<int>(opaqueBits)));
  return _mm_or_si128(mixFour<mix>(p, screen, ml), shown);
}

// The columns of a row whose taps all lie inside the image, four at a time.
template <Mix mix>
void drawInside(const Sampler& s, const Modulation& m, const RowSteps& row, uint32_t* dst) {
  const uint32_t* pixels = s.img.pixels.data();
  const int w = s.img.w;
  const MixLanes ml = mixLanes(m);
  // The sample points of four columns, less the half pixel to the top-left tap. Inside the image
  // every point fits 32 bits, so stepping in 32-bit lanes (which wrap) lands on the same points.
  const auto u0 = static_cast<uint32_t>(row.u - 0x8000), v0 = static_cast<uint32_t>(row.v - 0x8000);
  const auto du = static_cast<uint32_t>(row.du), dv = static_cast<uint32_t>(row.dv);
  auto columns = [](uint32_t a, uint32_t d) {
    return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(a + d), static_cast<int>(a + 2 * d),
                          static_cast<int>(a + 3 * d));
  };
  __m128i fu = columns(u0, du), fv = columns(v0, dv);
  const __m128i stepU = _mm_set1_epi32(static_cast<int>(du * 4)), stepV = _mm_set1_epi32(static_cast<int>(dv * 4));
  int X = row.first;
  for (; X + 4 <= row.last; X += 4, fu = _mm_add_epi32(fu, stepU), fv = _mm_add_epi32(fv, stepV)) {
    __m128i* at = reinterpret_cast<__m128i*>(dst + X);
    _mm_storeu_si128(at, drawFour<mix>(pixels, w, fu, fv, _mm_loadu_si128(at), ml));
  }
  const int n = row.last - X;
  if (n == 0) return;
  // The last one to three columns: the lanes beyond them repeat the last column's point (so
  // every tap read lies inside the image), and only the columns themselves are written back.
  const auto k = static_cast<uint32_t>(X - row.first), lastK = k + static_cast<uint32_t>(n - 1);
  auto tail = [&](uint32_t a, uint32_t d) {
    return _mm_setr_epi32(static_cast<int>(a + k * d), static_cast<int>(a + std::min(k + 1, lastK) * d),
                          static_cast<int>(a + std::min(k + 2, lastK) * d), static_cast<int>(a + lastK * d));
  };
  const auto word = [dst, X, n](int i) { return i < n ? static_cast<int>(dst[X + i]) : 0; };
  const __m128i screen = _mm_setr_epi32(word(0), word(1), word(2), 0);
  alignas(16) uint32_t out[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(out), drawFour<mix>(pixels, w, tail(u0, du), tail(v0, dv), screen, ml));
  for (int i = 0; i < n; ++i) dst[X + i] = out[i];
}

// A row with the columns [inFirst, inLast), whose four taps all lie inside the image, done in
// vector lanes, and the few near the edges (clamped taps) one by one.
void drawRowFast(const Sampler& s, const Modulation& m, const RowSteps& row, int inFirst, int inLast, uint32_t* dst) {
  const int a = std::clamp(inFirst, row.first, row.last), b = std::clamp(inLast, a, row.last);
  if (m.blend == solidblend || a >= b) return drawRow(s, m, row, dst);
  auto part = [&row](int from, int to) {
    const int64_t skip = from - row.first;
    return RowSteps{from, to, row.u + row.du * skip, row.v + row.dv * skip, row.du, row.dv};
  };
  drawRow(s, m, part(row.first, a), dst);
  if (plainBlend(m))
    drawInside<Mix::plain>(s, m, part(a, b), dst);
  else
    drawInside<Mix::modulated>(s, m, part(a, b), dst);
  drawRow(s, m, part(b, row.last), dst);
}

#else

void drawRowFast(const Sampler& s, const Modulation& m, const RowSteps& row, int, int, uint32_t* dst) {
  drawRow(s, m, row, dst);
}

#endif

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

void drawTransformed(ImageData& img, const Target& target, const Placement& at, const Rect& clipIn,
                     uint8_t r, uint8_t g, uint8_t b, uint8_t a, int blend, bool vectorised) {
  if (at.sx == 0 || at.sy == 0) return;
  // Shrunk to under half its size, a picture is drawn from its half-size copy: every screen pixel
  // then still averages what lies under it, and far fewer image pixels are read.
  const int visibleW = img.w - img.ringL - img.ringR, visibleH = img.h - img.ringT - img.ringB;
  if (std::fabs(at.sx) < 0.5f && std::fabs(at.sy) < 0.5f && visibleW > 1 && visibleH > 1) {
    if (!img.half) img.half = halve(img);
    ImageData& half = *img.half;
    half.hx = (img.boxHx() - static_cast<float>(img.ringL)) / 2;
    half.hy = (img.boxHy() - static_cast<float>(img.ringT)) / 2;
    drawTransformed(half, target, Placement{at.x, at.y, at.sx * 2, at.sy * 2, at.rotation}, clipIn, r, g, b, a, blend,
                    vectorised);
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
  // Fixed-point steps along a row and the image's far edges (plus half a pixel).
  const int64_t dux = std::llround(ux * 65536.0), dvx = std::llround(vx * 65536.0);
  if (img.fullW > maxSampledSide || img.fullH > maxSampledSide) return;
  const int64_t uFirst = std::llround(uLo * 65536.0), uEnd = std::llround(uHi * 65536.0);
  const int64_t vFirst = std::llround(vLo * 65536.0), vEnd = std::llround(vHi * 65536.0);
  const Sampler sampler{img, edges, uFirst, uEnd, vFirst, vEnd, smooth};
  // The stretch of each row that falls on the image, in screen columns; (u0, v0) is where the
  // row's column 0 would sample, so a pixel samples the same point however its stretch begins.
  struct Span {
    int first, last;
    int64_t u0, v0;
    int inFirst, inLast;  // the columns whose four taps all lie inside the image
  };
  std::vector<Span> spans(static_cast<size_t>(y1 - y0));
  for (int Y = y0; Y < y1; ++Y) {
    const double ey = Y + 0.5 - at.y, ex = 0.5 - at.x;
    const double u0 = ex * ux + ey * uy + img.boxHx(), v0 = ex * vx + ey * vy + img.boxHy();
    Span& span = spans[static_cast<size_t>(Y - y0)];
    span.u0 = std::llround(u0 * 65536.0);
    span.v0 = std::llround(v0 * 65536.0);
    int first = x0, last = x1;
    keepInside(u0, ux, uLo, uHi, first, last);
    keepInside(v0, vx, vLo, vHi, first, last);
    span.first = first, span.last = last;
    if (vectorised && first < last) keepTapsInside(sampler, span.u0, span.v0, dux, dvx, first, last);
    span.inFirst = first, span.inLast = last;
  }
  // Column strips keep the image pixels one strip reads within the cache whatever the angle.
  constexpr int strip = 64;
  for (int sx = x0; sx < x1; sx += strip) {
    for (int Y = y0; Y < y1; ++Y) {
      const Span& span = spans[static_cast<size_t>(Y - y0)];
      const int first = std::max(span.first, sx), last = std::min(span.last, sx + strip);
      if (first >= last) continue;
      const int64_t u = span.u0 + dux * first, v = span.v0 + dvx * first;
      uint32_t* dst = target.pixels + static_cast<size_t>(Y) * static_cast<size_t>(target.pitch);
      const RowSteps row{first, last, u, v, dux, dvx};
      if (vectorised)
        drawRowFast(sampler, m, row, span.inFirst, span.inLast, dst);
      else
        drawRow(sampler, m, row, dst);
    }
  }
}

}  // namespace

void transformBlit(ImageData& img, const Target& target, const Placement& at, const Rect& clip, uint8_t r,
                   uint8_t g, uint8_t b, uint8_t a, int blend) {
  drawTransformed(img, target, at, clip, r, g, b, a, blend, true);
}

void transformBlitReference(ImageData& img, const Target& target, const Placement& at, const Rect& clip,
                            uint8_t r, uint8_t g, uint8_t b, uint8_t a, int blend) {
  drawTransformed(img, target, at, clip, r, g, b, a, blend, false);
}

}  // namespace pm::gfx::detail::canvas
