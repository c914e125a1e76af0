// The 17 level backdrops b1..b17 and the picture board bgbuildback, each in four quarters.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "families/pictures/quarters.h"
#include "families/pictures/scenes.h"
#include "family.h"
#include "toolkit/sheet.h"

namespace dg {

namespace {

std::string backdropName(int n) { return "b" + std::to_string(n); }

// One job per backdrop, and one for the picture board.
int jobCount() { return kBackdrops + 1; }

void generateJob(const std::string& out, int job) {
  Raster r(2 * kQuarterW, 2 * kQuarterH);
  if (job < kBackdrops) {
    paintBackdrop(job + 1, r);
    r.clamp();
    writeQuarters(out, backdropName(job + 1), r);
  } else {
    paintBoardBackdrop(r);
    r.clamp();
    writeQuarters(out, "bgbuildback", r);
  }
}

std::vector<std::string> files() {
  std::vector<std::string> v = quarterFiles("bgbuildback");
  for (int n = 1; n <= kBackdrops; ++n)
    for (auto& f : quarterFiles(backdropName(n))) v.push_back(f);
  return v;
}

// The picture board is where an early win shows only a tile or two: its bed must be light enough
// that the tiles do not float in the dark, and framed along the screen's edge, so the player sees
// the whole that the tiles will fill.
void checkBoardBed(const std::string& dir, Report& report) {
  std::vector<uint8_t> px;
  if (!readQuarters(dir, "bgbuildback", px)) return;  // checkQuarters reports it
  const int W = 2 * kQuarterW, H = 2 * kQuarterH;
  auto meanLuma = [&](auto inside) {
    double sum = 0;
    long n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (inside(x, y)) {
          const uint8_t* p = &px[(static_cast<size_t>(y) * W + x) * 4];
          sum += (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255;
          ++n;
        }
    return n ? sum / n : 0;
  };
  double bed = meanLuma([&](int x, int y) { return x >= 60 && y >= 60 && x < W - 60 && y < H - 60; });
  double edge = meanLuma([&](int x, int y) { return std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y)) < 12; });
  const std::string name = "dataEN/BG/drops/*/bgbuildback.png";
  if (bed < 0.45) report.fail(name, "the picture board's bed is dark (mean luminance " + std::to_string(bed) + ", at least 0.45)");
  if (std::fabs(bed - edge) < 0.2)
    report.fail(name, "the picture board's bed has no frame along the screen's edge (luminance " + std::to_string(edge) +
                          " against " + std::to_string(bed) + ")");
}

void check(const std::string& dir, Report& report) {
  checkQuarters(dir, "bgbuildback", report);
  checkBoardBed(dir, report);
  for (int n = 1; n <= kBackdrops; ++n) checkQuarters(dir, backdropName(n), report);
}

void sheet(const std::string& dir, const std::string& out) {
  std::vector<SheetItem> items;
  for (int n = 0; n <= kBackdrops; ++n) {
    std::string name = n == 0 ? "bgbuildback" : backdropName(n);
    SheetItem it{name, {}, ""};
    it.image.w = 2 * kQuarterW;
    it.image.h = 2 * kQuarterH;
    if (!readQuarters(dir, name, it.image.rgba)) it.problem = "missing quarter";
    items.push_back(std::move(it));
  }
  writeContactSheet(out + "/backdrops.png", "Level backdrops b1..b17 and the picture board (quarters joined)", items,
                    {1400, 320, 0.0, false});
}

}  // namespace

DATAGEN_FAMILY(backdrops, "backdrops", nullptr, &check, &files, &sheet, &jobCount, &generateJob);

}  // namespace dg
