/*
 * Builds a contact-sheet page in two passes. The first pass lays out every item in reading order,
 * recording a box and scale for each and wrapping rows at the page width. The second pass paints
 * the background, the title, and each image or red problem box with labels below it, then writes
 * the PNG. sheetOfFiles only fills SheetItems from files, marking missing or unreadable ones as
 * problems, and hands them to writeContactSheet.
 */
#include "toolkit/sheet.h"

#include <algorithm>
#include <cmath>

#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/typeface.h"

namespace dg {

namespace {

constexpr int kPad = 12;
constexpr int kLabel = 30;  // two label lines below each image
constexpr int kTitle = 44;

struct Placed {
  int x, y, w, h;  // the image's box on the page
  double scale;
};

// For a 512x300 image with maxThumb 256, the scale is 0.5, giving a 256x150 box. Images already
// fitting stay at 1.0, since this never enlarges.
double scaleFor(const SheetItem& it, const SheetOptions& opt) {
  if (opt.fixedScale > 0) return opt.fixedScale;
  int big = std::max(it.image.w, it.image.h);
  return big > opt.maxThumb ? static_cast<double>(opt.maxThumb) / big : 1.0;
}

void checkerboard(cairo_t* cr, int x, int y, int w, int h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The clip keeps the 8-pixel cells at the right and bottom from spilling past the image box.
  // cairo_restore removes the clip again.
  cairo_clip(cr);
  for (int yy = 0; yy < h; yy += 8)
    for (int xx = 0; xx < w; xx += 8) {
      // Alternates two greys by the parity of the cell's column plus row.
      double g = ((xx / 8 + yy / 8) % 2) ? 0.42 : 0.58;
      cairo_set_source_rgb(cr, g, g, g);
      cairo_rectangle(cr, x + xx, y + yy, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// y is the text baseline, not its top.
void label(cairo_t* cr, double x, double y, const std::string& text, double size, double grey) {
  useFace(cr, Face::Label, size);
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

bool writeContactSheet(const std::string& outPng, const std::string& title, const std::vector<SheetItem>& items,
                       const SheetOptions& opt) {
  // Flow layout: left to right, a new row when the page width is used up.
  std::vector<Placed> placed;
  int x = kPad, y = kTitle, rowH = 0;
  for (const auto& it : items) {
    // A problem item gets a fixed 160x60 box at scale 1 instead of an image.
    double s = it.problem.empty() ? scaleFor(it, opt) : 1.0;
    int w = it.problem.empty() ? std::max(1, static_cast<int>(std::lround(it.image.w * s))) : 160;
    int h = it.problem.empty() ? std::max(1, static_cast<int>(std::lround(it.image.h * s))) : 60;
    // Each cell is at least 150 wide, so the name and size labels have room even under small
    // images.
    int cellW = std::max(w, 150);
    // x > kPad keeps the first item of a row on that row even when it is wider than the page,
    // instead of wrapping forever.
    if (x > kPad && x + cellW > opt.pageWidth - kPad) {
      x = kPad;
      y += rowH + kLabel + kPad;
      rowH = 0;
    }
    placed.push_back({x, y, w, h, s});
    x += cellW + kPad;
    rowH = std::max(rowH, h);
  }
  int pageW = opt.pageWidth;
  // The page widens to fit any item that is wider than the page on its own.
  for (const auto& p : placed) pageW = std::max(pageW, p.x + std::max(p.w, 150) + kPad);
  int pageH = y + rowH + kLabel + kPad;

  Canvas page(pageW, pageH);
  cairo_t* cr = page.cr();
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.20);
  cairo_paint(cr);
  label(cr, kPad, 28, title, 20, 0.95);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    const auto& p = placed[i];
    if (!it.problem.empty()) {
      cairo_set_source_rgb(cr, 0.6, 0.1, 0.1);
      cairo_rectangle(cr, p.x, p.y, p.w, p.h);
      cairo_fill(cr);
      label(cr, p.x + 4, p.y + 20, it.problem.substr(0, 28), 11, 1.0);
    } else {
      if (opt.checker) checkerboard(cr, p.x, p.y, p.w, p.h);
      Canvas img(it.image.w, it.image.h);
      img.setRgba(it.image.rgba);
      cairo_save(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_scale(cr, p.scale, p.scale);
      cairo_set_source_surface(cr, img.surface(), 0, 0);
      // Smooth filtering when shrinking. Nearest neighbour at scale 1 and above, so pixels stay
      // sharp.
      cairo_pattern_set_filter(cairo_get_source(cr), p.scale < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    label(cr, p.x, p.y + p.h + 13, it.name, 11, 0.92);
    if (it.problem.empty()) {
      std::string size = std::to_string(it.image.w) + " x " + std::to_string(it.image.h);
      // For example, a 512x300 image at scale 0.5 is labelled "512 x 300  (shown at 50%)".
      if (p.scale != 1.0) size += "  (shown at " + std::to_string(static_cast<int>(std::lround(p.scale * 100))) + "%)";
      label(cr, p.x, p.y + p.h + 26, size, 10, 0.65);
    }
  }
  return writePng(outPng, page);
}

bool sheetOfFiles(const std::string& dir, const std::vector<std::string>& paths, const std::string& outPng,
                  const std::string& title, const SheetOptions& opt) {
  std::vector<SheetItem> items(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    items[i].name = paths[i];
    std::string path = findOnDisk(dir, paths[i]), err;
    // An empty path from findOnDisk means the file was not found. A load failure shows loadImage's
    // error message instead.
    if (path.empty())
      items[i].problem = "missing";
    else if (!loadImage(path, items[i].image, err))
      items[i].problem = err;
  }
  return writeContactSheet(outPng, title, items, opt);
}

}  // namespace dg
