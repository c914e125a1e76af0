/*
 * Builds a contact sheet, a titled grid of labelled images saved as one PNG. Callers queue images
 * with add, which stores the pixels given, or with addFile. addFile replaces an unreadable PNG by
 * an 8x8 opaque red square. write then lays the items out row by row in cols_ columns of
 * fixed-size cells. Each image is shrunk to fit its cell and labelled with its name and size.
 */
#include "pictures/sheet.h"

#include <algorithm>

#include "pictures/text.h"

namespace dg {

Sheet::Sheet(std::string title, int cols, int cellW, int cellH)
    : title_(std::move(title)), cols_(cols), cellW_(cellW), cellH_(cellH) {}

void Sheet::add(const std::string& label, int w, int h, const std::vector<uint8_t>& rgba) {
  items_.push_back({label, w, h, rgba});
}

void Sheet::addFile(const std::string& label, const std::string& path) {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (!readPng(path, w, h, px)) {
    w = h = 8;
    px.assign(8 * 8 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = 255;
  }
  add(label, w, h, px);
}

bool Sheet::write(const std::string& path) const {
  const int pad = 10, labelH = 18, titleH = 36;
  // The row count is a ceiling division with a floor of one, so an empty sheet still has a row.
  // For example, 7 items in 3 columns give 3 rows.
  int rows = std::max<int>(1, (static_cast<int>(items_.size()) + cols_ - 1) / cols_);
  // With 3 columns of width 100, W = 10 + 3 * 110 = 340.
  int W = pad + cols_ * (cellW_ + pad), H = titleH + rows * (cellH_ + labelH + pad) + pad;
  Canvas sheet(W, H);
  cairo_t* cr = sheet.cr();
  // A mid-grey checker shows transparency without hiding dark or light images.
  for (int y = 0; y < H; y += 16)
    for (int x = 0; x < W; x += 16) {
      double g = ((x / 16 + y / 16) & 1) ? 0.36 : 0.42;
      cairo_set_source_rgb(cr, g, g, g);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  setFace(cr, Face::bodyBold, 20);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The title baseline at 26 lies inside the 36-pixel title band.
  cairo_move_to(cr, pad, 26);
  cairo_show_text(cr, title_.c_str());
  setFace(cr, Face::body, 12);
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    int cx = pad + static_cast<int>(i % cols_) * (cellW_ + pad);
    int cy = titleH + static_cast<int>(i / cols_) * (cellH_ + labelH + pad);
    Canvas img(it.w, it.h);
    img.setRgba(it.rgba);
    // k never exceeds 1, so images are only shrunk. A 400x200 image in a 200x200 cell gets k = 0.5
    // and is drawn 200x100, offset 50 pixels down to centre it.
    double k = std::min({1.0, static_cast<double>(cellW_) / it.w, static_cast<double>(cellH_) / it.h});
    cairo_save(cr);
    cairo_translate(cr, cx + (cellW_ - it.w * k) / 2, cy + (cellH_ - it.h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The label sits 13 pixels into the 18-pixel band under the cell.
    cairo_move_to(cr, cx, cy + cellH_ + 13);
    std::string label = it.label + "  " + std::to_string(it.w) + "x" + std::to_string(it.h);
    cairo_show_text(cr, label.c_str());
  }
  return writePng(path, sheet);
}

}  // namespace dg
