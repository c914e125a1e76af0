/*
 * Reads each painted image back from disk and tests it against the flags its Painting declares,
 * adding each problem found to the Report.
 */
#include "families/ui/uicheck.h"

#include "toolkit/imagecheck.h"
#include "toolkit/paths.h"

namespace dg::ui {

bool load(const std::string& dir, const std::string& rel, Image& p, Report& r) {
  std::string err;
  // Opens the file under its disk path but reports it under rel; the loader's error text is
  // dropped.
  if (!loadPng(dir + "/" + diskPath(rel), p, err)) {
    r.fail(rel, "missing or not a readable PNG");
    return false;
  }
  return true;
}

void checkImages(const std::string& dir, const std::vector<Painting>& images, Report& r) {
  for (const auto& im : images) {
    Image p;
    if (!load(dir, im.path, p, r)) continue;
    // A wrong size skips this image's remaining checks.
    if (!expectSize(r, im.path, p, im.w, im.h)) continue;
    if (im.flags & kCentre) expectEven(r, im.path, p);
    if (im.flags & kOpaque) expectOpaque(r, im.path, p);
    if (im.flags & kHit) {
      // The clickable face: the middle of the image is solid, and most of the image is.
      Rect mid{p.w / 4, p.h / 4, p.w / 2, p.h / 2};
      if (alphaFraction(p, mid) < 0.97) r.fail(im.path, "hit area: the middle is not solid (alpha >= 128)");
      if (alphaFraction(p, {0, 0, p.w, p.h}) < 0.35) r.fail(im.path, "hit area: too few pixels of alpha >= 128");
    }
    if ((im.flags & kHitFrame) && alphaFraction(p, {0, 0, p.w, p.h}) < 0.25)
      r.fail(im.path, "hit area: the frame has too few pixels of alpha >= 128");
    if (im.flags & kAdditive) {
      double edge = borderLight(p);
      if (edge > 10) r.fail(im.path, "drawn as additive light but its border is not dark (" + std::to_string(edge) + ")");
    }
  }
}

}  // namespace dg::ui
