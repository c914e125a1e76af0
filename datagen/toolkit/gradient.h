#pragma once
// A cairo gradient that frees itself when it goes out of scope. Build it, add its colour stops,
// then make it the source: cairo_set_source(cr, g) takes its own reference, so the drawing may
// outlive the Gradient.
#include <cairo.h>

#include <utility>

#include "toolkit/palette.h"

namespace dg {

class Gradient {
 public:
  static Gradient linear(double x0, double y0, double x1, double y1) {
    return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1));
  }
  static Gradient radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1) {
    return Gradient(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
  }
  Gradient(Gradient&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Gradient(const Gradient&) = delete;
  Gradient& operator=(const Gradient&) = delete;
  Gradient& operator=(Gradient&&) = delete;
  ~Gradient() {
    if (p_) cairo_pattern_destroy(p_);
  }

  Gradient& stop(double offset, double r, double g, double b, double a = 1) {
    cairo_pattern_add_color_stop_rgba(p_, offset, r, g, b, a);
    return *this;
  }
  Gradient& stop(double offset, Rgb c, double a = 1) { return stop(offset, c.r, c.g, c.b, a); }
  operator cairo_pattern_t*() const { return p_; }

 private:
  explicit Gradient(cairo_pattern_t* p) : p_(p) {}
  cairo_pattern_t* p_;
};

}  // namespace dg
