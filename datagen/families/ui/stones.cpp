// The four stone sheets game/stones12.png .. stones42.png: sets symbols, numbers, simple and
// original, each 10 cells of 72 x 79 (nine colours and the anchor) in a normal and a dark row.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "families/ui/stonepaint.h"
#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"
#include "family.h"

namespace dg::ui {
namespace {

constexpr int kCellW = 72, kCellH = 79;
constexpr double kDarkLight = 0.52;  // brightness of the dark row

std::string sheetPath(int set) { return "dataEN/game/stones" + std::to_string(set) + "2.png"; }

std::vector<Painting> images() {
  std::vector<Painting> v;
  for (int set = 1; set <= 4; ++set)
    v.push_back({sheetPath(set), 720, 158, 0, [set](Canvas& c) {
                   for (int row = 0; row < 2; ++row)
                     for (int t = 1; t <= 10; ++t) {
                       cairo_t* cr = c.cr();
                       cairo_save(cr);
                       // Each cell is painted on its own: nothing may bleed into a neighbour.
                       cairo_rectangle(cr, 72 * (t - 1), 79 * row, kCellW, kCellH);
                       cairo_clip(cr);
                       paintStone(cr, 72 * (t - 1) + 36, 79 * row + 36, t, static_cast<StoneSet>(set),
                                  row ? kDarkLight : 1.0);
                       cairo_restore(cr);
                     }
                 }});
  return v;
}

// ---- colour-vision check ---------------------------------------------------------------------

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

std::array<double, 3> lab(const std::array<double, 3>& lin) {
  double X = 0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2];
  double Y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  double Z = 0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Colour as seen with full protanopia, deuteranopia or tritanopia (Machado et al. 2009), in Lab.
std::array<double, 3> seen(Rgb c, int vision) {
  static const double M[4][3][3] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
      {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
  std::array<double, 3> l{toLinear(c.r), toLinear(c.g), toLinear(c.b)}, o{};
  for (int i = 0; i < 3; ++i)
    o[i] = std::clamp(M[vision][i][0] * l[0] + M[vision][i][1] * l[1] + M[vision][i][2] * l[2], 0.0, 1.0);
  return lab(o);
}

void check(const std::string& dir, Report& r) {
  auto ims = images();
  checkImages(dir, ims, r);
  for (int set = 1; set <= 4; ++set) {
    Image p;
    if (!load(dir, sheetPath(set), p, r) || p.w != 720 || p.h != 158) continue;
    for (int row = 0; row < 2; ++row)
      for (int t = 1; t <= 10; ++t) {
        int x0 = 72 * (t - 1), y0 = 79 * row;
        std::string cell = "cell (type " + std::to_string(t) + ", row " + std::to_string(row) + ")";
        // The diamond is solid from corner to corner; the cell's corners are empty, so rows
        // 36 px apart and neighbours 72 px apart fit together.
        for (auto [dx, dy] : {std::pair{36, 36}, {36, 4}, {4, 36}, {67, 36}, {36, 67}})
          if (p.alphaAt(x0 + dx, y0 + dy) < 250) r.fail(sheetPath(set), cell + ": the diamond is not solid");
        for (auto [dx, dy] : {std::pair{1, 1}, {70, 1}, {1, 70}, {70, 70}})
          if (p.alphaAt(x0 + dx, y0 + dy) > 8) r.fail(sheetPath(set), cell + ": a corner outside the diamond is not clear");
        if (alphaFraction(p, {x0, y0 + 72, 72, 7}, 1) == 0) r.fail(sheetPath(set), cell + ": no shadow below");
      }
    // Colour 1 reads as red; the dark row is darker than the normal one.
    Rgb red = meanColour(p, {14, 14, 44, 44});
    if (!(red.r > 0.45 && red.r > 1.8 * red.g && red.r > 1.8 * red.b))
      r.fail(sheetPath(set), "colour 1 does not read as red");
    for (int t = 1; t <= 9; ++t) {
      Rgb a = meanColour(p, {72 * (t - 1) + 14, 14, 44, 44}), b = meanColour(p, {72 * (t - 1) + 14, 93, 44, 44});
      if (b.r + b.g + b.b > 0.8 * (a.r + a.g + a.b)) r.fail(sheetPath(set), "dark cell of colour " + std::to_string(t) + " is not darker");
    }
    // The nine colours stay apart for colour-blind players too (the symbol and number sets
    // carry marks as well; the colours alone must hold in the plain sets).
    if (set < 3) continue;
    std::array<Rgb, 10> mean{};
    for (int t = 1; t <= 9; ++t) mean[t] = meanColour(p, {72 * (t - 1) + 10, 10, 52, 52});
    const char* visions[4] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
    for (int v = 0; v < 4; ++v)
      for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j) {
          auto a = seen(mean[i], v), b = seen(mean[j], v);
          double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
          if (d < 17)
            r.fail(sheetPath(set), "colours " + std::to_string(i) + " and " + std::to_string(j) + " are too close under " +
                                       visions[v] + " (" + std::to_string(d) + ")");
        }
  }
}

void sheet(const std::string& dir, const std::string& out) {
  sheetOfFiles(dir, pathsOf(images()), out + "/ui-stones.png", "Stone sheets: symbols, numbers, simple, original (2x)", {1800, 1440, 2.0, true});
}

}  // namespace
}  // namespace dg::ui

DATAGEN_FAMILY(uistones, dg::ui::imageFamily<dg::ui::images>("stones", dg::ui::check, dg::ui::sheet));
