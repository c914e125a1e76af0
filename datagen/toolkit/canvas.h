#pragma once
// The generator's drawing surface: an RGBA canvas backed by a cairo image surface (toolkit/image.h
// writes it as PNG or JPEG).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/image.h"

namespace dg {

// A cairo ARGB32 surface with its context. Pixels in cairo are premultiplied; the writers
// convert to straight alpha.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() { return cr_; }
  cairo_surface_t* surface() { return surf_; }

  // Straight-alpha RGBA bytes, row by row.
  std::vector<uint8_t> rgba() const;
  // Replaces the pixels from straight-alpha RGBA bytes.
  void setRgba(const std::vector<uint8_t>& px);
  // Draws another canvas with its top-left at (x, y).
  void paste(Canvas& src, double x, double y, double alpha = 1.0);

 private:
  int w_, h_;
  cairo_surface_t* surf_;
  cairo_t* cr_;
};

}  // namespace dg
