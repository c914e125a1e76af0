/*
 * Holds a floating-point RGB picture and an A8 coverage mask for building scenes. Shapes are drawn
 * with cairo into a Mask, flushed, and then blended into a Raster by coverage, and whole cairo
 * canvases are composited over it. Per-pixel work (ramps, blur, resizing) happens on the float
 * pixels, which may exceed 0..1 until clamp() or rgba() limits them. rgba() and toCanvas() turn
 * the result into opaque 8-bit output.
 */
#include "toolkit/raster.h"

#include <algorithm>
#include <cmath>

namespace dg {

// Expects at least one stop, in ascending order. A t below the first stop gives the first colour
// and a t past the last gives the last. For stops (0, A) and (0.5, B), t = 0.25 gives k = 0.5,
// halfway between A and B. Two stops at the same position give k = 1, which is the later colour.
Col sampleRamp(const Ramp& ramp, float t) {
  if (t <= ramp.front().first) return ramp.front().second;
  for (size_t i = 1; i < ramp.size(); ++i)
    if (t <= ramp[i].first) {
      float span = ramp[i].first - ramp[i - 1].first;
      float k = span > 0 ? (t - ramp[i - 1].first) / span : 1;
      return mix(ramp[i - 1].second, ramp[i].second, k);
    }
  return ramp.back().second;
}

// The source is opaque black, so on the alpha-only surface anything filled records its coverage as
// alpha.
Mask::Mask(int w, int h) : w_(w), h_(h) {
  surf_ = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cr_ = cairo_create(surf_);
  cairo_set_source_rgba(cr_, 0, 0, 0, 1);
}

Mask::~Mask() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(cr_);
  cairo_surface_destroy(surf_);
}

// Must be called after drawing and before at(). Until then data_ is null and at() returns 0. The
// flush makes pending cairo drawing reach the bytes that are read.
void Mask::flush() {
  cairo_surface_flush(surf_);
  data_ = cairo_image_surface_get_data(surf_);
  stride_ = cairo_image_surface_get_stride(surf_);
}

float Mask::at(int x, int y) const {
  if (!data_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  // Rows are stride_ bytes apart, which can be more than the width.
  return data_[y * stride_ + x] * (1.0f / 255.0f);
}

Col Raster::sample(float x, float y) const {
  // The position is clamped before indexing, so the bilinear read never leaves the picture. At the
  // last column x1 equals x0, so the edge pixel is simply repeated.
  x = std::clamp(x, 0.0f, static_cast<float>(w_ - 1));
  y = std::clamp(y, 0.0f, static_cast<float>(h_ - 1));
  int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
  float tx = x - x0, ty = y - y0;
  return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

void Raster::vgradient(int y0, int y1, const Ramp& ramp) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
    // Each row is sampled at its centre. For y0 = 0 and y1 = 4, rows get t = 0.125, 0.375, 0.625
    // and 0.875.
    Col c = sampleRamp(ramp, (y - y0 + 0.5f) / static_cast<float>(y1 - y0));
    for (int x = 0; x < w_; ++x) at(x, y) = c;
  }
}

void Raster::composite(Canvas& c, float alpha) {
  cairo_surface_flush(c.surface());
  const uint8_t* data = cairo_image_surface_get_data(c.surface());
  int stride = cairo_image_surface_get_stride(c.surface());
  int w = std::min(w_, c.width()), h = std::min(h_, c.height());
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      // The canvas pixel is premultiplied, so its colour channels are only scaled by alpha here. d
      // = src + d·(1−a) is then the over operator.
      float a = (p >> 24) / 255.0f * alpha;
      if (a <= 0) continue;
      // Premultiplied source over the picture.
      Col src{((p >> 16) & 255) / 255.0f * alpha, ((p >> 8) & 255) / 255.0f * alpha, (p & 255) / 255.0f * alpha};
      Col& d = at(x, y);
      d = src + d * (1 - a);
    }
  }
}

void Raster::clamp() {
  for (Col& c : px_) c = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

// A separable box filter: a horizontal pass into tmp, then a vertical pass back into px_. With r =
// 1, each pixel becomes the mean of 3 neighbours per axis.
void Raster::boxBlur(int r) {
  if (r <= 0) return;
  std::vector<Col> tmp(px_.size());
  auto pass = [&](const std::vector<Col>& src, std::vector<Col>& dst, bool horizontal) {
    int n = horizontal ? w_ : h_, lines = horizontal ? h_ : w_;
    for (int l = 0; l < lines; ++l) {
      auto idx = [&](int i) {
        // Clamping the index repeats the edge pixels beyond the border, so edge pixels are not
        // darkened.
        i = std::clamp(i, 0, n - 1);
        return horizontal ? static_cast<size_t>(l) * w_ + i : static_cast<size_t>(i) * w_ + l;
      };
      Col sum;
      for (int i = -r; i <= r; ++i) sum = sum + src[idx(i)];
      float k = 1.0f / (2 * r + 1);
      for (int i = 0; i < n; ++i) {
        dst[idx(i)] = sum * k;
        // The running sum slides one step: the pixel entering on the right is added and the one
        // leaving on the left is removed. This keeps each line linear in its length whatever the
        // radius.
        sum = sum + src[idx(i + r + 1)] - src[idx(i - r)];
      }
    }
  };
  pass(px_, tmp, true);
  pass(tmp, px_, false);
}

Raster Raster::downscale(int f) const {
  // Integer division drops any leftover right columns and bottom rows smaller than a whole block.
  Raster out(w_ / f, h_ / f);
  float k = 1.0f / (f * f);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x) {
      Col s;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) s = s + at(x * f + i, y * f + j);
      out.at(x, y) = s * k;
    }
  return out;
}

Raster Raster::crop(int x0, int y0, int w, int h) const {
  Raster out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = at(x0 + x, y0 + y);
  return out;
}

Raster Raster::resized(int w, int h) const {
  // Box-filter first when shrinking a lot, then sample bilinearly.
  int f = std::max(1, std::min(w_ / w, h_ / h));
  Raster src = f > 1 ? downscale(f) : *this;
  Raster out(w, h);
  float sx = static_cast<float>(src.w_) / w, sy = static_cast<float>(src.h_) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = src.sample((x + 0.5f) * sx - 0.5f, (y + 0.5f) * sy - 0.5f);
  return out;
}

static uint8_t toByte(float v) {
  // Rounds and then clamps: 1.2 gives 306, which becomes 255, and −0.1 gives −26, which becomes 0.
  int q = static_cast<int>(std::lround(v * 255.0f));
  return static_cast<uint8_t>(std::clamp(q, 0, 255));
}

std::vector<uint8_t> Raster::rgba() const {
  std::vector<uint8_t> out(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    out[i * 4] = toByte(px_[i].r);
    out[i * 4 + 1] = toByte(px_[i].g);
    out[i * 4 + 2] = toByte(px_[i].b);
    out[i * 4 + 3] = 255;
  }
  return out;
}

void Raster::toCanvas(Canvas& c, int x, int y) const {
  Canvas tmp(w_, h_);
  tmp.setRgba(rgba());
  // Goes through a temporary canvas of the picture's own size, which is then pasted at (x, y).
  c.paste(tmp, x, y);
}

}  // namespace dg
