// PNG through libpng's simplified API (no setjmp of ours), JPEG through libjpeg-turbo straight to
// RGBA. Both give 0xRRGGBBAA words.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "platform/files.h"
#include "platform/gfx_internal.h"

namespace pm::gfx::detail {

namespace {

// No picture of the game is larger on a side (the screen is 1024 x 768); a header that claims
// more is refused before any pixel memory is taken.
constexpr uint32_t maxSide = 4096;

bool sideOk(uint32_t w, uint32_t h) { return w > 0 && h > 0 && w <= maxSide && h <= maxSide; }

uint32_t packRgba(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void unpackRgba(uint32_t v, uint8_t* p) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Reads the prepared png_image into pixels; frees the image's resources in every case. The
// decoder writes RGBA bytes straight into the pixel words, which are then put in word order.
bool finishPng(png_image& image, int& w, int& h, std::vector<uint32_t>& pixels) {
  image.format = PNG_FORMAT_RGBA;
  if (!sideOk(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  for (uint32_t& p : pixels) p = packRgba(reinterpret_cast<const uint8_t*>(&p));
  return true;
}

// Reads from the open file, which the caller closes.
bool decodePng(std::FILE* file, int& w, int& h, std::vector<uint32_t>& pixels, bool& hasAlpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, file)) return false;
  hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  return finishPng(image, w, h, pixels);
}

// libjpeg reports errors by longjmp; this function holds no C++ object that needs a destructor,
// so the jump skips nothing. The caller owns *out (malloc) on success.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}
void jpegNoMessage(j_common_ptr) {}

bool decodeJpegRaw(std::FILE* file, int* w, int* h, uint8_t** out) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  err.mgr.output_message = jpegNoMessage;
  *out = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(*out);
    *out = nullptr;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  if (!sideOk(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (!sideOk(info.output_width, info.output_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  size_t stride = static_cast<size_t>(info.output_width) * 4;
  *out = static_cast<uint8_t*>(std::malloc(stride * info.output_height));
  if (!*out) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = *out + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  *w = static_cast<int>(info.output_width);
  *h = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  return true;
}

bool decodeJpeg(std::FILE* file, int& w, int& h, std::vector<uint32_t>& pixels) {
  uint8_t* raw = nullptr;
  if (!decodeJpegRaw(file, &w, &h, &raw)) return false;
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = packRgba(raw + i * 4);
  std::free(raw);
  return true;
}

}  // namespace

bool decodeImageFile(const std::string& path, int& w, int& h, std::vector<uint32_t>& pixels,
                     bool& hasAlpha) {
  std::FILE* f = files::openRegular(path);
  if (!f) return false;
  uint8_t magic[8] = {};
  size_t n = std::fread(magic, 1, sizeof magic, f);
  bool ok = false;
  std::rewind(f);
  if (n == 8 && png_sig_cmp(magic, 0, 8) == 0) {
    ok = decodePng(f, w, h, pixels, hasAlpha);
  } else if (n >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff) {
    hasAlpha = false;
    ok = decodeJpeg(f, w, h, pixels);
  }
  std::fclose(f);
  return ok;
}

bool decodePngMemory(const uint8_t* data, size_t size, int& w, int& h,
                     std::vector<uint32_t>& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  return finishPng(image, w, h, pixels);
}

bool writePng(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels) {
  if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
    return false;
  std::vector<uint8_t> bytes(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) unpackRgba(pixels[i], &bytes[i * 4]);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  bool ok = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace pm::gfx::detail
