/*
 * Reads PNG and JPEG files into straight-alpha Image buffers and writes canvases or raw RGBA back
 * out. PNG goes through libpng's simplified API. Before encoding, a PNG's fully transparent pixels
 * take on the colour of nearby drawn pixels. JPEG goes through libjpeg, with a setjmp/longjmp
 * error handler when reading, and is flattened onto black when writing. PNG files are written to a
 * temporary name first and then renamed into place; paths pass through diskPath and get their
 * parent folders created first.
 */
#include "toolkit/image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "toolkit/canvas.h"
#include "toolkit/paths.h"

namespace dg {

double Image::luma(int x, int y) const {
  const uint8_t* p = at(x, y);
  // These are the Rec. 709 weights applied to straight colour, so alpha plays no part here.
  return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// For example, white at alpha 128 gives 255*128/255 = 128.
double Image::lumaOnBlack(int x, int y) const { return luma(x, y) * alphaAt(x, y) / 255.0; }

namespace {

// Ends a simplified-API read that begin_read has opened.
bool finishPngRead(png_image& pi, Image& img, std::string& err) {
  // Read the file's alpha flag before the format is overwritten. The decode always asks for four
  // bytes per pixel.
  img.hasAlpha = (pi.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  pi.format = PNG_FORMAT_RGBA;
  img.w = static_cast<int>(pi.width);
  img.h = static_cast<int>(pi.height);
  // PNG_IMAGE_SIZE uses the RGBA format set just above, so the buffer holds w*h*4 bytes.
  img.rgba.assign(PNG_IMAGE_SIZE(pi), 0);
  // A row stride of 0 means tightly packed rows.
  if (!png_image_finish_read(&pi, nullptr, img.rgba.data(), 0, nullptr)) {
    err = std::string("PNG does not decode: ") + pi.message;
    png_image_free(&pi);
    return false;
  }
  return true;
}

png_image pngImage() {
  png_image pi;
  // The simplified API requires a zeroed struct with its version set before any begin_read or
  // write call.
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  return pi;
}

}  // namespace

bool loadPng(const std::string& path, Image& img, std::string& err) {
  png_image pi = pngImage();
  if (!png_image_begin_read_from_file(&pi, path.c_str())) {
    err = std::string("not a PNG: ") + pi.message;
    return false;
  }
  return finishPngRead(pi, img, err);
}

bool decodePng(const std::vector<uint8_t>& png, Image& img, std::string& err) {
  png_image pi = pngImage();
  if (!png_image_begin_read_from_memory(&pi, png.data(), png.size())) {
    err = std::string("not a PNG: ") + pi.message;
    return false;
  }
  return finishPngRead(pi, img, err);
}

namespace {
// The jpeg_error_mgr comes first, so cinfo->err can be cast back to the whole JpegError.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};
// Replaces libjpeg's default error_exit, which would end the process. It formats the message and
// jumps back to the setjmp in loadJpeg.
void jpegFail(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  e->mgr.format_message(cinfo, e->message);
  std::longjmp(e->jump, 1);
}
}  // namespace

bool loadJpeg(const std::string& path, Image& img, std::string& err) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    err = "cannot open";
    return false;
  }
  jpeg_decompress_struct cinfo;
  JpegError jerr;
  cinfo.err = jpeg_std_error(&jerr.mgr);
  jerr.mgr.error_exit = jpegFail;
  // setjmp returns 0 the first time. It returns nonzero only after jpegFail has jumped here, and
  // then the decoder and the file are released.
  if (setjmp(jerr.jump)) {
    err = std::string("JPEG does not decode: ") + jerr.message;
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  // Asks libjpeg to convert any source colour space to three-byte RGB.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  img.w = static_cast<int>(cinfo.output_width);
  img.h = static_cast<int>(cinfo.output_height);
  img.hasAlpha = false;
  // Filling with 255 makes every alpha byte opaque; the loop below overwrites only the RGB bytes.
  img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 255);
  std::vector<uint8_t> row(static_cast<size_t>(img.w) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    size_t y = cinfo.output_scanline;
    JSAMPROW rp = row.data();
    jpeg_read_scanlines(&cinfo, &rp, 1);
    for (int x = 0; x < img.w; ++x)
      for (int k = 0; k < 3; ++k) img.rgba[(y * img.w + x) * 4 + k] = row[x * 3 + k];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  return true;
}

bool loadImage(const std::string& path, Image& img, std::string& err) {
  // The extension is compared in lower case, so "PNG" also matches. Other names fail without
  // opening the file.
  std::string ext = lowerExtension(path);
  if (ext == "png") return loadPng(path, img, err);
  if (ext == "jpg" || ext == "jpeg") return loadJpeg(path, img, err);
  err = "not an image file name";
  return false;
}

namespace {

// The game's renderer filters scaled and turned images in straight alpha, so it mixes the colour
// of a transparent pixel into the edge next to it: black there would darken every edge (a dark
// seam where two picture tiles meet). Transparent pixels up to two steps from a drawn one take
// the colour of the drawn pixels around them; they stay fully transparent.
std::vector<uint8_t> colouredEdges(int w, int h, const std::vector<uint8_t>& rgba) {
  // Drawn pixels are copied unchanged; only pixels with zero alpha are written.
  std::vector<uint8_t> out = rgba;
  std::vector<float> weight(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < weight.size(); ++i) weight[i] = rgba[i * 4 + 3] / 255.0f;
  // Ring 0 fills transparent pixels that touch a drawn pixel, and ring 1 fills those that touch
  // ring 0.
  for (int ring = 0; ring < 2; ++ring) {
    std::vector<float> next = weight;
    std::vector<uint8_t> src = out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t k = static_cast<size_t>(y) * w + x;
        // Any pixel with alpha above zero, or already filled, keeps its colour.
        if (weight[k] > 0) continue;
        float sum[3] = {0, 0, 0}, total = 0;
        // This is the 3x3 neighbourhood, clipped at the image edges.
        for (int v = std::max(0, y - 1); v <= std::min(h - 1, y + 1); ++v)
          for (int u = std::max(0, x - 1); u <= std::min(w - 1, x + 1); ++u) {
            size_t n = static_cast<size_t>(v) * w + u;
            // Reading from src and weight, the snapshots taken at the start of the ring, keeps
            // pixels filled during this ring from feeding one another.
            for (int c = 0; c < 3; ++c) sum[c] += src[n * 4 + c] * weight[n];
            total += weight[n];
          }
        // With no weighted neighbour, the pixel keeps its own colour and is left for the next
        // ring.
        if (total <= 0) continue;
        // Weighted mean: a red neighbour at weight 1 and a blue one at weight 0.2 give R 255/1.2 →
        // 213 and B 51/1.2 → 43.
        for (int c = 0; c < 3; ++c) out[k * 4 + c] = static_cast<uint8_t>(std::lround(sum[c] / total));
        // A nonzero weight lets the next ring use this pixel as a source and skip refilling it.
        next[k] = 0.01f;  // a faint source for the next ring
      }
    weight.swap(next);
  }
  return out;
}

}  // namespace

std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
  png_image img = pngImage();
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGBA;
  // Only RGB changes here; alpha is passed through unchanged.
  const std::vector<uint8_t> px = colouredEdges(w, h, rgba);
  // Room for the largest PNG the pixels can give, so they are compressed once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(img);
  // out is sized for the largest possible PNG; the write sets size to the bytes actually used, and
  // out is trimmed to that.
  std::vector<uint8_t> out(size);
  // An empty vector signals failure, which writePng checks.
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, px.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

bool writePng(const std::string& asked, int w, int h, const std::vector<uint8_t>& rgba) {
  // diskPath maps the folder spelling; the parent folders are then created.
  const std::string path = diskPath(asked);
  makeParents(path);
  std::vector<uint8_t> png = encodePng(w, h, rgba);
  if (png.empty()) return false;
  // Writing to path.tmp first means a half-written file never sits at path. On failure the
  // temporary file is removed.
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose's result counts too, since buffered bytes are written at close.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(tmp.c_str());
    return false;
  }
  std::filesystem::rename(tmp, path);
  return true;
}

bool writePng(const std::string& path, const Canvas& c) { return writePng(path, c.width(), c.height(), c.rgba()); }

bool writeJpeg(const std::string& asked, const Canvas& c, int quality) {
  const std::string path = diskPath(asked);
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
  // Three components per pixel: alpha is dropped after the flattening below.
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // TRUE forces baseline quantisation tables.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // next_scanline is the row about to be written, used as an index into the RGBA buffer.
    const uint8_t* src = &px[static_cast<size_t>(cinfo.next_scanline) * c.width() * 4];
    for (int x = 0; x < c.width(); ++x) {
      // Flatten onto black, the way the game shows a picture without alpha.
      unsigned a = src[x * 4 + 3];
      // For example, 200 at alpha 128 gives 25600/255 = 100, truncated.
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

}  // namespace dg
