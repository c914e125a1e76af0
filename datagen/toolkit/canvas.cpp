/*
 * Wraps a cairo ARGB32 image surface and its drawing context, and converts between cairo's
 * premultiplied pixels and the straight-alpha RGBA bytes used by the image readers and writers.
 * rgba() and setRgba() touch the pixel memory directly, so each brackets that access with the
 * cairo calls it needs; paste() composites another canvas through the context.
 */
#include "toolkit/canvas.h"

#include <algorithm>

namespace dg {

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
  surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(surf_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surf_);
}

std::vector<uint8_t> Canvas::rgba() const {
  // Flush so that any pending cairo drawing is in the pixel memory before it is read directly.
  cairo_surface_flush(surf_);
  const uint8_t* data = cairo_image_surface_get_data(surf_);
  int stride = cairo_image_surface_get_stride(surf_);
  std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
  for (int y = 0; y < h_; ++y) {
    // Rows lie stride bytes apart, which may be more than w*4. Each pixel is one native-endian
    // 32-bit word with alpha in the top byte.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      uint8_t* o = &out[(static_cast<size_t>(y) * w_ + x) * 4];
      // A pixel with zero alpha has no colour, and this branch also avoids dividing by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
      } else {
        // Unpremultiply with rounding: r=64, a=128 gives (16320+64)/128 = 128. The min caps the
        // result at 255.
        o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
        o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
        o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
        o[3] = static_cast<uint8_t>(a);
      }
    }
  }
  return out;
}

void Canvas::setRgba(const std::vector<uint8_t>& px) {
  cairo_surface_flush(surf_);
  uint8_t* data = cairo_image_surface_get_data(surf_);
  int stride = cairo_image_surface_get_stride(surf_);
  for (int y = 0; y < h_; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      const uint8_t* i = &px[(static_cast<size_t>(y) * w_ + x) * 4];
      uint32_t a = i[3];
      // Premultiply with rounding: 255 at a=128 gives (32640+127)/255 = 128.
      uint32_t r = (i[0] * a + 127) / 255, g = (i[1] * a + 127) / 255, b = (i[2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Tells cairo that the pixels changed outside its own drawing calls.
  cairo_surface_mark_dirty(surf_);
}

void Canvas::paste(Canvas& src, double x, double y, double alpha) {
  cairo_save(cr_);
  // Places src's origin at (x, y). The save/restore puts the earlier source back afterwards.
  cairo_set_source_surface(cr_, src.surface(), x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

}  // namespace dg
