// Map images: the two map backgrounds, the level fan of the single-game map (spokes, sockets,
// stones of the seven series, poles, hub plate) and the glow of the current chapter.
#include <cmath>
#include <string>

#include "families/ui/mapgeometry.h"
#include "families/ui/scene.h"
#include "families/ui/stonepaint.h"
#include "families/ui/textfit.h"
#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/gradient.h"
#include "toolkit/noise.h"
#include "toolkit/rng.h"

namespace dg::ui {
namespace {

std::string mapPath(const std::string& n) { return "dataEN/map/" + n + ".png"; }

// The fan: centre (512, 705); spoke i at angle 15 i + 30 degrees; rings at 380 f.
constexpr double kFanX = 512, kFanY = 705;
const double kRing[6] = {0, 0.63, 0.75, 0.89, 1.05, 1.23};

// Series colours, spoke 1..7: puzzles 1, classic 1, puzzles 2, endless, puzzles 3, classic 2, puzzles 4.
Rgb seriesColour(int i) {
  static const Rgb c[8] = {{0, 0, 0},          {0.30, 0.75, 0.80}, {0.95, 0.70, 0.35}, {0.35, 0.78, 0.55},
                           {1.00, 0.85, 0.40}, {0.40, 0.60, 0.95}, {0.95, 0.55, 0.50}, {0.70, 0.55, 0.95}};
  return c[i];
}
// The stone colour shown on each spoke: spoke 1 red (the unlock text says "Click the red stone"),
// spoke 2 blue and spoke 3 green (the help pages' examples), then yellow, violet, orange, cyan.
int fitColour(int i) {
  static const int c[8] = {0, 1, 6, 4, 3, 7, 2, 5};
  return c[i];
}

// A calm night-sea background with soft clouds, a few stars and a faint glow at the horizon.
void seaBackground(Canvas& c, uint32_t seed, Rgb top, Rgb mid, Rgb bottom) {
  int W = c.width(), H = c.height();
  std::vector<uint8_t> px(static_cast<size_t>(W) * H * 4);
  for (int y = 0; y < H; ++y) {
    double t = static_cast<double>(y) / (H - 1);
    Rgb base = t < 0.6 ? mix(top, mid, t / 0.6) : mix(mid, bottom, (t - 0.6) / 0.4);
    for (int x = 0; x < W; ++x) {
      double n = softFbm(x / 260.0, y / 130.0, seed, 4);
      double cloud = std::max(0.0, n - 0.48) * 0.55 * (1 - t);
      double ripple = (t > 0.6) ? (softFbm(x / 90.0, y / 10.0, seed + 9, 3) - 0.5) * 0.06 : 0;
      Rgb p = mix(base, {0.75, 0.82, 0.95}, cloud + ripple);
      uint8_t* o = &px[(static_cast<size_t>(y) * W + x) * 4];
      o[0] = static_cast<uint8_t>(std::clamp(p.r, 0.0, 1.0) * 255);
      o[1] = static_cast<uint8_t>(std::clamp(p.g, 0.0, 1.0) * 255);
      o[2] = static_cast<uint8_t>(std::clamp(p.b, 0.0, 1.0) * 255);
      o[3] = 255;
    }
  }
  c.setRgba(px);
  cairo_t* cr = c.cr();
  Rng rng(seed);
  for (int i = 0; i < 140; ++i) {
    double x = rng.range(0, W), y = rng.range(0, H * 0.55), r = rng.range(0.4, 1.3);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, rng.range(0.25, 0.8) * (1 - y / (H * 0.6)));
    cairo_fill(cr);
  }
}

void infoPlate(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  PanelStyle st;
  st.seed = seed;
  st.radius = 20;
  st.alpha = 0.72;
  st.shadow = 6;
  glassPanel(cr, x, y, w, h, st);
}

void singleMap(Canvas& c) {
  seaBackground(c, 301, {0.04, 0.07, 0.18}, {0.10, 0.18, 0.34}, {0.05, 0.16, 0.24});
  cairo_t* cr = c.cr();
  // Faint rings of a chart around the fan's centre, where the levels lie.
  for (int j = 1; j <= 5; ++j) {
    cairo_arc(cr, kFanX, kFanY, 380 * kRing[j], M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 1);
    setColour(cr, {0.7, 0.85, 1}, 0.10);
    cairo_stroke(cr);
  }
  glow(cr, kFanX, kFanY, 560, {0.35, 0.55, 0.8}, 0.18, 1.2);
  // Plates behind the instruction (top left) and the champions (top right).
  infoPlate(cr, 52, 34, 336, 146, 302);
  infoPlate(cr, 636, 34, 336, 146, 303);
}

namespace geo = mapgeo;

void adventureMap(Canvas& c) {
  seaBackground(c, 311, {0.05, 0.09, 0.20}, {0.12, 0.22, 0.36}, {0.06, 0.18, 0.26});
  cairo_t* cr = c.cr();
  // The route: a dotted golden line from chapter to chapter.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 1; k < 12; ++k) {
    double x0 = geo::kChapter[k][0], y0 = geo::kChapter[k][1], x1 = geo::kChapter[k + 1][0], y1 = geo::kChapter[k + 1][1];
    double mx = (x0 + x1) / 2 + (y1 - y0) * 0.15, my = (y0 + y1) / 2 - (x1 - x0) * 0.15;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  }
  double dash[2] = {0.1, 11};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 5);
  setColour(cr, ink::accent, 0.75);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Plates behind the two headers.
  for (int side = 0; side < 2; ++side) {
    const auto& p = geo::kHeader[side];
    infoPlate(cr, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0, 312 + side);
  }
  // A dark frame where each chapter's picture lies, 2 px around it.
  const double fw = geo::kThumbW + 4, fh = geo::kThumbH + 4;
  for (int k = 1; k <= 12; ++k) {
    double x = geo::kChapter[k][0] - fw / 2, y = geo::kChapter[k][1] - fh / 2;
    softShadow(cr, [&](double g) { roundRect(cr, x - g, y - g, fw + 2 * g, fh + 2 * g, 10 + g); }, {0, 0, 0}, 0.5, 6, 6);
    roundRect(cr, x, y, fw, fh, 10);
    setColour(cr, {0.02, 0.05, 0.1}, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, ink::rim, 0.55);
    cairo_stroke(cr);
  }
}

void fanPiece(Canvas& c, int i) {
  // An upright wedge, outer end up: radius 540 at y 0, 220 at y 320 (the image centre is radius 380).
  cairo_t* cr = c.cr();
  Rgb col = seriesColour(i);
  double half = std::tan(6.2 * M_PI / 180);
  auto at = [&](double r, double side) { return std::pair{70 + side * r * half, 540 - r}; };
  cairo_new_path(cr);
  auto [ax, ay] = at(228, -1);
  cairo_move_to(cr, ax, ay);
  for (double r = 228; r <= 530; r += 302) {
    auto [x, y] = at(r, -1);
    cairo_line_to(cr, x, y);
  }
  auto [tx, ty] = at(530, 1);
  cairo_curve_to(cr, 70 - 530 * half * 0.4, 2, 70 + 530 * half * 0.4, 2, tx, ty);
  auto [bx, by] = at(228, 1);
  cairo_line_to(cr, bx, by);
  cairo_curve_to(cr, 70 + 10, by + 6, 70 - 10, by + 6, ax, ay);
  cairo_close_path(cr);
  Gradient p = Gradient::linear(0, 0, 0, 320);
  p.stop(0, col, 0.55);
  p.stop(1, col.r * 0.5, col.g * 0.5, col.b * 0.6, 0.35);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, mix(col, {1, 1, 1}, 0.6), 0.8);
  cairo_stroke(cr);
  // A bright seam along the spoke.
  cairo_move_to(cr, 70, 16);
  cairo_line_to(cr, 70, 306);
  cairo_set_line_width(cr, 1);
  setColour(cr, {1, 1, 1}, 0.2);
  cairo_stroke(cr);
}

void socket(Canvas& c, int i) {
  // A round socket, seen from above: a dark hollow in a ring of the series colour.
  cairo_t* cr = c.cr();
  Rgb col = seriesColour(i);
  softShadow(cr, [&](double g) { cairo_arc(cr, 75, 78, 66 + g, 0, 2 * M_PI); }, {0, 0, 0}, 0.5, 6, 5);
  cairo_arc(cr, 75, 75, 68, 0, 2 * M_PI);
  Gradient p = Gradient::linear(0, 7, 0, 143);
  Rgb a = mix(col, {1, 1, 1}, 0.5), b = shade(col, 0.45);
  p.stop(0, a);
  p.stop(1, b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_arc(cr, 75, 75, 50, 0, 2 * M_PI);
  Gradient h = Gradient::radial(75, 60, 5, 75, 75, 52);
  h.stop(0, 0.10, 0.16, 0.26);
  h.stop(1, 0.02, 0.04, 0.08);
  cairo_set_source(cr, h);
  cairo_fill(cr);
  cairo_arc(cr, 75, 75, 50, M_PI * 0.15, M_PI * 0.85);
  cairo_set_line_width(cr, 3);
  setColour(cr, {1, 1, 1}, 0.3);
  cairo_stroke(cr);
  cairo_arc(cr, 75, 75, 67, M_PI * 1.1, M_PI * 1.9);
  setColour(cr, {1, 1, 1}, 0.5);
  cairo_stroke(cr);
}

void pole(Canvas& c) {
  // A slim brass pole with rings and a small light on top, standing between two spokes.
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 6, 14, 4, 322);
  Gradient p = Gradient::linear(6, 0, 10, 0);
  p.stop(0, 1.0, 0.88, 0.6);
  p.stop(1, 0.45, 0.3, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  for (double y : {60.0, 170.0, 280.0}) {
    roundRect(cr, 3, y, 10, 5, 2);
    setColour(cr, {0.95, 0.8, 0.5});
    cairo_fill(cr);
  }
  glow(cr, 8, 8, 8, {1, 0.9, 0.6}, 0.9, 1.1);
  cairo_arc(cr, 8, 9, 3, 0, 2 * M_PI);
  setColour(cr, {1, 0.98, 0.9});
  cairo_fill(cr);
}

void hubPlate(Canvas& c) {
  // A wide arch of glass under the fan's hub: the backdrop of the texts at y 630..750 (x 512).
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  double r = 96;
  cairo_move_to(cr, 6, 180);
  cairo_line_to(cr, 6, 8 + r);
  cairo_arc(cr, 6 + r, 8 + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, 474 - r, 8);
  cairo_arc(cr, 474 - r, 8 + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, 474, 180);
  cairo_close_path(cr);
  Gradient p = Gradient::linear(0, 8, 0, 180);
  p.stop(0, ink::panelTop, 0.92);
  p.stop(1, ink::panelBottom, 0.96);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, ink::rim, 0.7);
  cairo_stroke(cr);
  divider(cr, 60, 420, 26, 0.3);
}

void chapterGlow(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, 150, 110);
  cairo_scale(cr, 1.0, 110.0 / 150);
  glow(cr, 0, 0, 148, {1.0, 0.82, 0.45}, 0.95, 1.0);
  cairo_restore(cr);
}

std::vector<Painting> images() {
  std::vector<Painting> v;
  v.push_back({mapPath("singlemap2"), 1024, 768, kOpaque, singleMap});
  v.push_back({mapPath("adventuremap"), 1024, 768, kOpaque, adventureMap});
  v.push_back({mapPath("mapblend"), 300, 220, kCentre | kAdditive, chapterGlow});
  v.push_back({mapPath("singleperg"), 480, 180, kCentre, hubPlate});
  for (int i = 1; i <= 7; ++i) {
    v.push_back({mapPath("mappiece" + std::to_string(i)), 140, 320, kCentre, [i](Canvas& c) { fanPiece(c, i); }});
    v.push_back({mapPath("mapblop" + std::to_string(i)), 150, 150, kCentre, [i](Canvas& c) { socket(c, i); }});
    // The diamond sits exactly on the image centre, since the map scales and turns it about there.
    v.push_back({mapPath("mapfit" + std::to_string(i)), 76, 84, kCentre | kHit | kAdditive,
                 [i](Canvas& c) { paintStone(c.cr(), 38, 42, fitColour(i), StoneSet::Original); }});
  }
  v.push_back({mapPath("langestange"), 16, 340, kCentre, pole});
  return v;
}

// The adventure map's headers: "--- name ---" for the widest name the name entry accepts, and
// the longest points and level lines, lie on their plates with a margin; the plates and the
// texts stay clear of the chapter pictures.
void checkAdventureHeaders(const std::string& dir, Report& r) {
  const std::string bg = mapPath("adventuremap");
  Image map, thumb;
  if (!load(dir, bg, map, r) || map.w != 1024 || map.h != 768) return;
  if (!load(dir, "dataEN/BG/bg1/mapfull.png", thumb, r)) return;
  constexpr int kMargin = 6, kGap = 6;
  std::vector<Box> pictures;
  for (int k = 1; k <= 12; ++k) {
    int x = geo::kChapter[k][0] - thumb.w / 2, y = geo::kChapter[k][1] - thumb.h / 2;
    pictures.push_back({x, y, x + thumb.w, y + thumb.h});
  }
  Scene screen(dir);
  const std::string name = widestName(screen, 5);
  for (int side = 0; side < 2; ++side) {
    const auto& pl = geo::kHeader[side];
    Box plate{pl.x0, pl.y0, pl.x1, pl.y1};
    std::string where = side ? "right" : "left";
    if (lumaSpread(map, {plate.x0 + 12, plate.y0 + 12, plate.x1 - plate.x0 - 24, plate.y1 - plate.y0 - 24}) > 12)
      r.fail(bg, "the " + where + " header plate is not calm behind its texts");
    for (const auto& pic : pictures)
      if (plate.meets(pic, kGap)) r.fail(bg, "the " + where + " header plate " + plate.str() + " meets a chapter picture " + pic.str());
    const int x = geo::kHeaderX[side];
    struct Line {
      std::string text;
      int y, font;
    };
    const Line lines[] = {{"--- " + name + " ---", 60, 5},
                          {side ? "All levels solved!" : "888888 Points", 100, 1},
                          {side ? "Level 120" : "0 Points", 100, 1}};
    for (const auto& l : lines) {
      Box ink = inkOf(screen, l.text, x, l.y, 3, l.font);
      if (!ink.inside(plate, kMargin))
        r.fail(bg, "\"" + l.text + "\" at (" + std::to_string(x) + ", " + std::to_string(l.y) + ") in font " +
                       std::to_string(l.font) + " has its ink at " + ink.str() + ", not " + std::to_string(kMargin) +
                       " px inside the " + where + " header plate " + plate.str());
      for (const auto& pic : pictures)
        if (ink.meets(pic, kGap)) r.fail(bg, "\"" + l.text + "\" touches a chapter picture " + pic.str());
    }
  }
}

void check(const std::string& dir, Report& r) {
  checkImages(dir, images(), r);
  // Map stone 1 is red: the single map's unlock text asks for "the red stone".
  Image p;
  if (load(dir, mapPath("mapfit1"), p, r)) {
    Rgb m = meanColour(p, {20, 24, 36, 36});
    if (!(m.r > 0.45 && m.r > 1.8 * m.g && m.r > 1.8 * m.b)) r.fail(mapPath("mapfit1"), "must be red (stone colour 1)");
  }
  // The texts of the two maps stay readable: the plates behind them are calm.
  if (load(dir, mapPath("singlemap2"), p, r) && p.w == 1024) {
    for (Rect rc : {Rect{70, 50, 300, 120}, Rect{650, 50, 300, 120}})
      if (lumaSpread(p, rc) > 12) r.fail(mapPath("singlemap2"), "text area behind the map's texts is not calm");
  }
  checkAdventureHeaders(dir, r);
}

void sheet(const std::string& dir, const std::string& out) {
  auto all = pathsOf(images());
  std::vector<std::string> big(all.begin(), all.begin() + 2), small(all.begin() + 2, all.end());
  sheetOfFiles(dir, big, out + "/ui-maps.png", "Map backgrounds", {1800, 860, 0.0, true});
  sheetOfFiles(dir, small, out + "/ui-map-pieces.png", "Map pieces", {1800, 340, 1.5, true});
}

}  // namespace
}  // namespace dg::ui

DATAGEN_FAMILY(uimaps, dg::ui::imageFamily<dg::ui::images>("map images", dg::ui::check, dg::ui::sheet));
