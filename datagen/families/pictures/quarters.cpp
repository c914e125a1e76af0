/*
 * Splits a full-screen picture into four fixed-size PNG quarters, checks them, and joins them back
 * together. Quarter k sits at column (k-1)%2 and row (k-1)/2, and the writer and the reader both
 * use that same mapping, so a round trip puts each quarter back in place.
 */
#include "families/pictures/quarters.h"

#include <algorithm>

#include "toolkit/imagecheck.h"

namespace dg {

std::string quarterFile(int k, const std::string& name) {
  return "dataEN/BG/drops/" + std::to_string(k) + "/" + name + ".png";
}

std::vector<std::string> quarterFiles(const std::string& name) {
  return {quarterFile(1, name), quarterFile(2, name), quarterFile(3, name), quarterFile(4, name)};
}

void writeQuarters(const std::string& outDir, const std::string& name, const Raster& picture) {
  for (int k = 1; k <= 4; ++k) {
    // Example: k = 3 gives column 0 and row 1, so the crop starts at (0, 384).
    Raster q = picture.crop((k - 1) % 2 * kQuarterW, (k - 1) / 2 * kQuarterH, kQuarterW, kQuarterH);
    writePng(outDir + "/" + quarterFile(k, name), kQuarterW, kQuarterH, q.rgba());
  }
}

void checkQuarters(const std::string& dir, const std::string& name, Report& report) {
  for (int k = 1; k <= 4; ++k) {
    Image q;
    std::string rel = quarterFile(k, name);
    // Absent quarters are skipped silently; only the ones present are checked for size and
    // opacity.
    if (!loadIfPresent(dir, rel, q)) continue;
    expectSize(report, rel, q, kQuarterW, kQuarterH);
    expectOpaque(report, rel, q);
  }
}

bool readQuarters(const std::string& dir, const std::string& name, std::vector<uint8_t>& rgba) {
  // The buffer is zeroed at the full 1024 x 768 RGBA size. A false return can leave the earlier
  // quarters already copied in.
  rgba.assign(static_cast<size_t>(kQuarterW) * 2 * kQuarterH * 2 * 4, 0);
  for (int k = 1; k <= 4; ++k) {
    Image q;
    if (!loadIfPresent(dir, quarterFile(k, name), q) || q.w != kQuarterW || q.h != kQuarterH) return false;
    int ox = (k - 1) % 2 * kQuarterW, oy = (k - 1) / 2 * kQuarterH;
    for (int y = 0; y < kQuarterH; ++y)
      std::copy_n(&q.rgba[static_cast<size_t>(y) * kQuarterW * 4], kQuarterW * 4,
                  &rgba[(static_cast<size_t>(oy + y) * kQuarterW * 2 + ox) * 4]);
  }
  return true;
}

}  // namespace dg
