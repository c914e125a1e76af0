// The 17 level backdrops b1..b17 and the picture board bgbuildback, each in four quarters.
#include <string>
#include <vector>

#include "family.h"
#include "pictures/quarters.h"
#include "pictures/scenes.h"
#include "sheet.h"

namespace dg {

namespace {

std::string backdropName(int n) { return "b" + std::to_string(n); }

// One job per backdrop, and one for the picture board.
int jobCount() { return kBackdrops + 1; }

void generateJob(const std::string& out, int job) {
  // The whole picture is painted at twice the quarter size in each direction, then cut into four
  // quarter files.
  Raster r(2 * kQuarterW, 2 * kQuarterH);
  // Job j paints backdrop j + 1, so job 0 makes b1. The last job, numbered kBackdrops, makes the
  // picture board.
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

// These names must match what writeQuarters writes. main reports any listed name that was not
// written, and checkManifest reports any manifest entry that is absent from this list. The board
// comes first, then b1 upward.
std::vector<std::string> files() {
  std::vector<std::string> v = quarterFiles("bgbuildback");
  for (int n = 1; n <= kBackdrops; ++n)
    for (auto& f : quarterFiles(backdropName(n))) v.push_back(f);
  return v;
}

void check(const std::string& dir, Report& report) {
  checkQuarters(dir, "bgbuildback", report);
  for (int n = 1; n <= kBackdrops; ++n) checkQuarters(dir, backdropName(n), report);
}

void sheet(const std::string& dir, const std::string& out) {
  std::vector<SheetItem> items;
  // n == 0 stands for the picture board, so the sheet lists the same items in the same order as
  // files().
  for (int n = 0; n <= kBackdrops; ++n) {
    std::string name = n == 0 ? "bgbuildback" : backdropName(n);
    SheetItem it{name, {}, ""};
    it.image.w = 2 * kQuarterW;
    it.image.h = 2 * kQuarterH;
    // A backdrop that cannot be read still gets a cell, with its problem attached, so a gap shows
    // on the sheet.
    if (!readQuarters(dir, name, it.image.rgba)) it.problem = "missing quarter";
    items.push_back(std::move(it));
  }
  writeContactSheet(out + "/backdrops.png", "Level backdrops b1..b17 and the picture board (quarters joined)", items,
                    {1400, 320, 0.0, false});
}

}  // namespace

// The family is registered with a job count and a per-job generator, so main splits it into
// jobCount() jobs that run in parallel.
DATAGEN_FAMILY(backdrops, "backdrops", nullptr, &check, &files, &sheet, &jobCount, &generateJob);

}  // namespace dg
