#pragma once
// A floating-point RGB picture to paint scenes in: per-pixel layers (gradients, noise, light)
// are computed here, vector shapes are drawn with cairo into a Mask or a Canvas and blended in.
#include <cairo.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/canvas.h"

namespace dg {

struct Col {
  float r = 0, g = 0, b = 0;
};
inline Col operator+(Col a, Col b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Col operator-(Col a, Col b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Col operator*(Col a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Col operator*(Col a, Col b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Col mix(Col a, Col b, float t) { return a + (b - a) * t; }
// 0xRRGGBB
inline Col hex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}
inline float luma(Col c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Colour stops along 0..1.
using Ramp = std::vector<std::pair<float, Col>>;
Col sampleRamp(const Ramp& ramp, float t);

// A coverage mask drawn with cairo (A8 surface). Draw with cr(), then read coverage with at().
class Mask {
 public:
  Mask(int w, int h);
  ~Mask();
  Mask(const Mask&) = delete;
  Mask& operator=(const Mask&) = delete;
  cairo_t* cr() { return cr_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Coverage in [0, 1]; 0 outside.
  float at(int x, int y) const;
  void flush();

 private:
  int w_, h_, stride_ = 0;
  cairo_surface_t* surf_;
  cairo_t* cr_;
  const uint8_t* data_ = nullptr;
};

class Raster {
 public:
  Raster(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Col& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Col& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  // Clamped read with bilinear filtering.
  Col sample(float x, float y) const;

  // Rows y0..y1-1 get the ramp from t=0 at y0 to t=1 at y1.
  void vgradient(int y0, int y1, const Ramp& ramp);
  void blend(int x, int y, Col c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Col& p = at(x, y);
    p = mix(p, c, a > 1 ? 1 : a);
  }
  // Calls fn(x, y, pixel) for every pixel of rows y0..y1-1.
  template <typename Fn>
  void shade(int y0, int y1, Fn fn) {
    if (y0 < 0) y0 = 0;
    if (y1 > h_) y1 = h_;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < w_; ++x) fn(x, y, at(x, y));
  }
  // Blends colour(x, y) wherever the mask covers, weighted by coverage times alpha.
  template <typename Fn>
  void paintMask(Mask& m, Fn colour, float alpha = 1) {
    m.flush();
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        float c = m.at(x, y);
        if (c > 0) blend(x, y, colour(x, y), c * alpha);
      }
  }
  void paintMask(Mask& m, Col c, float alpha = 1) {
    paintMask(m, [c](int, int) { return c; }, alpha);
  }
  // Blends a cairo canvas of the same size (premultiplied ARGB) over the picture.
  void composite(Canvas& c, float alpha = 1);

  // Limits every channel to 0..1 (light can add up beyond white while painting).
  void clamp();
  void boxBlur(int radius);
  // Average of factor x factor blocks.
  Raster downscale(int factor) const;
  Raster crop(int x0, int y0, int w, int h) const;
  // Bilinear resize to w x h (covering the whole picture).
  Raster resized(int w, int h) const;

  // Opaque 8-bit RGBA.
  std::vector<uint8_t> rgba() const;
  // Paints the picture into a canvas (opaque) with its top-left at (x, y).
  void toCanvas(Canvas& c, int x = 0, int y = 0) const;

 private:
  int w_, h_;
  std::vector<Col> px_;
};

}  // namespace dg
