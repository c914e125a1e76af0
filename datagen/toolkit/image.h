#pragma once
// Pictures as the generator reads and writes them: straight-alpha RGBA pixels in memory, PNG and
// JPEG files on disk. Every reader returns false with a short reason in err when the data does
// not decode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dg {

class Canvas;

struct Image {
  int w = 0, h = 0;
  bool hasAlpha = false;      // the file itself carries an alpha channel
  std::vector<uint8_t> rgba;  // straight alpha, row by row (opaque for JPEG)
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  uint8_t alphaAt(int x, int y) const { return at(x, y)[3]; }
  // Luminance 0..255 of a pixel, and of the pixel composited over black.
  double luma(int x, int y) const;
  double lumaOnBlack(int x, int y) const;
};

bool loadPng(const std::string& path, Image& img, std::string& err);
// A PNG held in memory (an entry of the icon file).
bool decodePng(const std::vector<uint8_t>& png, Image& img, std::string& err);
bool loadJpeg(const std::string& path, Image& img, std::string& err);
// Either of the two, by the file's extension.
bool loadImage(const std::string& path, Image& img, std::string& err);

// 8-bit RGBA, non-interlaced PNG bytes.
std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba);
// The same written to diskPath(path) (toolkit/paths.h), through a temporary file. Returns false on failure.
bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);
bool writePng(const std::string& path, const Canvas& c);
// Baseline JPEG of the RGB channels.
bool writeJpeg(const std::string& path, const Canvas& c, int quality = 92);

}  // namespace dg
