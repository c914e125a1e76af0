#include "toolkit/canvas.h"

#include <png.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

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
  cairo_surface_flush(surf_);
  const uint8_t* data = cairo_image_surface_get_data(surf_);
  int stride = cairo_image_surface_get_stride(surf_);
  std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
  for (int y = 0; y < h_; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      uint8_t* o = &out[(static_cast<size_t>(y) * w_ + x) * 4];
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
      } else {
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
      uint32_t r = (i[0] * a + 127) / 255, g = (i[1] * a + 127) / 255, b = (i[2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surf_);
}

void Canvas::paste(Canvas& src, double x, double y, double alpha) {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, src.surface(), x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void makeParents(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

// The manifest spells the interface folder both "UI" and "ui"; the data set holds it once, as
// "ui", whichever spelling a family writes with (the game resolves names without letter case).
static std::string onDisk(std::string path) {
  const std::string upper = "dataEN/UI/";
  auto at = path.find(upper);
  if (at != std::string::npos) path.replace(at, upper.size(), "dataEN/ui/");
  return path;
}

namespace {

// The game's renderer filters scaled and turned images in straight alpha, so it mixes the colour
// of a transparent pixel into the edge next to it: black there would darken every edge (a dark
// seam where two picture tiles meet). Transparent pixels up to two steps from a drawn one take
// the colour of the drawn pixels around them; they stay fully transparent.
std::vector<uint8_t> colouredEdges(int w, int h, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out = rgba;
  std::vector<float> weight(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < weight.size(); ++i) weight[i] = rgba[i * 4 + 3] / 255.0f;
  for (int ring = 0; ring < 2; ++ring) {
    std::vector<float> next = weight;
    std::vector<uint8_t> src = out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t k = static_cast<size_t>(y) * w + x;
        if (weight[k] > 0) continue;
        float sum[3] = {0, 0, 0}, total = 0;
        for (int v = std::max(0, y - 1); v <= std::min(h - 1, y + 1); ++v)
          for (int u = std::max(0, x - 1); u <= std::min(w - 1, x + 1); ++u) {
            size_t n = static_cast<size_t>(v) * w + u;
            for (int c = 0; c < 3; ++c) sum[c] += src[n * 4 + c] * weight[n];
            total += weight[n];
          }
        if (total <= 0) continue;
        for (int c = 0; c < 3; ++c) out[k * 4 + c] = static_cast<uint8_t>(std::lround(sum[c] / total));
        next[k] = 0.01f;  // a faint source for the next ring
      }
    weight.swap(next);
  }
  return out;
}

}  // namespace

bool writePng(const std::string& asked, int w, int h, const std::vector<uint8_t>& rgba) {
  const std::string path = onDisk(asked);
  makeParents(path);
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGBA;
  std::string tmp = path + ".tmp";
  const std::vector<uint8_t> px = colouredEdges(w, h, rgba);
  int ok = png_image_write_to_file(&img, tmp.c_str(), 0, px.data(), 0, nullptr);
  if (!ok) return false;
  std::filesystem::rename(tmp, path);
  return true;
}

bool writePng(const std::string& path, const Canvas& c) { return writePng(path, c.width(), c.height(), c.rgba()); }

bool writeJpeg(const std::string& asked, const Canvas& c, int quality) {
  const std::string path = onDisk(asked);
  makeParents(path);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto px = c.rgba();
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(c.width());
  cinfo.image_height = static_cast<JDIMENSION>(c.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &px[static_cast<size_t>(cinfo.next_scanline) * c.width() * 4];
    for (int x = 0; x < c.width(); ++x) {
      // Flatten onto black, the way the game shows a picture without alpha.
      unsigned a = src[x * 4 + 3];
      for (int k = 0; k < 3; ++k) row[x * 3 + k] = static_cast<uint8_t>(src[x * 4 + k] * a / 255);
    }
    JSAMPROW rp = row.data();
    jpeg_write_scanlines(&cinfo, &rp, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
  return true;
}

bool readPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  w = static_cast<int>(img.width);
  h = static_cast<int>(img.height);
  rgba.assign(PNG_IMAGE_SIZE(img), 0);
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace dg
