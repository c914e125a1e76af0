#pragma once
// Small checks on generated images, shared by the picture families.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "family.h"

namespace dg {

struct Png {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

// Reads dir/rel. A missing file is left to the presence check (returns false quietly); a file
// that does not decode is reported.
inline bool loadPng(const std::string& dir, const std::string& rel, Report& report, Png& out) {
  std::string path = dir + "/" + rel;
  if (!std::filesystem::exists(path)) return false;
  if (!readPng(path, out.w, out.h, out.rgba)) {
    report.fail(rel, "is not a readable PNG");
    return false;
  }
  return true;
}

inline void expectSize(Report& report, const std::string& rel, const Png& p, int w, int h) {
  if (p.w != w || p.h != h)
    report.fail(rel, "is " + std::to_string(p.w) + "x" + std::to_string(p.h) + ", expected " + std::to_string(w) + "x" +
                         std::to_string(h));
}

// Centre-handled images need even sizes so their centre is a whole pixel position.
inline void expectEven(Report& report, const std::string& rel, const Png& p) {
  if (p.w % 2 || p.h % 2) report.fail(rel, "is centre-handled but has an odd size");
}

inline void expectOpaque(Report& report, const std::string& rel, const Png& p) {
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] != 255) {
      report.fail(rel, "must be opaque but has transparent pixels");
      return;
    }
}

// Counts pixels with alpha >= 128 (what a pixel-exact hit test counts).
inline int solidPixels(const Png& p) {
  int n = 0;
  for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] >= 128;
  return n;
}

inline bool hasTransparency(const Png& p) {
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] < 255) return true;
  return false;
}

}  // namespace dg
