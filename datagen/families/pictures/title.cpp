// Everything the game loads before its loading screen, except the chapter pictures: the two
// logo screens, the title background and frame, the game logo and its glow, the loading bar, the
// two pointers and their hit masks.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "families/pictures/layout.h"
#include "families/pictures/quarters.h"
#include "families/pictures/scenes.h"
#include "families/pictures/text.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/gradient.h"
#include "toolkit/imagecheck.h"
#include "toolkit/noise.h"
#include "toolkit/sheet.h"
#include "toolkit/typeface.h"

namespace dg {

namespace {

using ui::ink::accent;
using ui::ink::caption;

// Fixed geometry the game's code relies on.
constexpr int kFillW = 368;  // the fill is revealed up to x 696 when centred on 512
constexpr int kCursorTipX = 3, kCursorTipY = 4;  // cursor.png: 64 x 72, tip = (W/2 - 29, H/2 - 32)
constexpr int kAimW = 44, kAimH = 86;             // cursor2.png: tip = (W/2, H/2 - 39)

void setRgb(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// ---- title background and frame ---------------------------------------------------------

// The frame of the loading screen and main menu: a band of dark frosted glass with a fine light
// rim and a small diamond in each corner. The loading screen shows its outer 60 px, the menu
// its outer 80, so it is all inside 60 px and looks the same in both.
void paintTitleOver(Canvas& c) {
  cairo_t* cr = c.cr();
  const double band = 40, radius = 28;
  auto inner = [&](double inset, double r) { ui::roundRect(cr, band + inset, band + inset, 1024 - 2 * (band + inset), 768 - 2 * (band + inset), r); };
  // A soft shade falling inward from the band (fades out before 60 px).
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 0, 0, 1024, 768);
    inner(i * 1.5, radius);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0.01, 0.03, 0.08, 0.06);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, 1024, 768);
  inner(0, radius);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Gradient g = Gradient::linear(0, 0, 0, 768);
  g.stop(0, 0.10, 0.17, 0.30, 0.86);
  g.stop(1, 0.04, 0.08, 0.17, 0.9);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // Frost: fine noise, clipped to the band.
  cairo_save(cr);
  cairo_clip(cr);
  for (int y = 0; y < 768; y += 4)
    for (int x = 0; x < 1024; x += 4) {
      bool inBand = x < band + 4 || y < band + 4 || x > 1024 - band - 8 || y > 768 - band - 8;
      if (!inBand) continue;
      double n = softFbm(x / 40.0, y / 40.0, 71, 3);
      cairo_rectangle(cr, x, y, 4, 4);
      cairo_set_source_rgba(cr, 0.7, 0.85, 1.0, 0.05 * n);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  // Rims: a light line on the inner edge, a fainter one near the outside.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  inner(0, radius);
  setRgb(cr, ui::ink::rim, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  inner(-6, radius + 6);
  setRgb(cr, ui::ink::rim, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ui::roundRect(cr, 7, 7, 1010, 754, 10);
  setRgb(cr, ui::ink::rim, 0.22);
  cairo_stroke(cr);
  // A small faceted diamond in each corner, and one in the middle of each side.
  auto gem = [&](double x, double y, double r) {
    ui::glow(cr, x, y, r * 2.4, accent, 0.35);
    ui::diamond(cr, x, y, r);
    Gradient p = Gradient::linear(x - r, y - r, x + r, y + r);
    p.stop(0, 1.0, 0.95, 0.8);
    p.stop(0.5, accent);
    p.stop(1, 0.6, 0.4, 0.15);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.02, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x, y + r);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
  };
  for (double x : {24.0, 1000.0})
    for (double y : {24.0, 744.0}) gem(x, y, 11);
  gem(512, 20, 7);
  gem(512, 748, 7);
  gem(20, 384, 7);
  gem(1004, 384, 7);
}

// ---- logos ------------------------------------------------------------------------------

// Logo screen 1, the publisher: a ringed emblem with the letters QRV, on black.
void paintQrv(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  double cx = c.width() / 2.0, cy = 170;
  ui::glow(cr, cx, cy, 190, {0.3, 0.55, 0.9}, 0.35);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, cx, cy, 118 - i * 9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.9 - i * 0.3);
    cairo_set_line_width(cr, i == 0 ? 5 : 2);
    cairo_stroke(cr);
  }
  useFace(cr, Face::Display, 96);
  double w = textWidth(cr, "QRV");
  textPath(cr, "QRV", cx - w / 2, cy + 34);
  Gradient g = Gradient::linear(0, cy - 40, 0, cy + 36);
  g.stop(0, 1, 1, 1);
  g.stop(1, 0.55, 0.72, 0.95);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  useFace(cr, Face::DisplayRegular, 30);
  outlinedText(cr, "Q R V   I N T E R A C T I V E", cx, 352, 0.8, 0.88, 1.0, 0);
  useFace(cr, Face::Body, 18);
  outlinedText(cr, "presents", cx, 390, 0.6, 0.66, 0.78, 0);
}

// Logo screen 2, the developer: a bright moon over the moor, on transparent ground.
void paintBrightmoor(Canvas& c) {
  cairo_t* cr = c.cr();
  double cx = c.width() / 2.0, cy = 160;
  ui::glow(cr, cx, cy, 170, {1.0, 0.85, 0.55}, 0.4);
  // The moon, a disc with a soft light edge.
  cairo_arc(cr, cx + 20, cy - 30, 52, 0, 2 * M_PI);
  Gradient m = Gradient::radial(cx + 4, cy - 46, 6, cx + 20, cy - 30, 52);
  m.stop(0, 1, 0.99, 0.94);
  m.stop(1, 0.98, 0.86, 0.6);
  cairo_set_source(cr, m);
  cairo_fill(cr);
  // Two rolling lines of moor in front of it, inside a round window.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 110, 0, 2 * M_PI);
  cairo_clip(cr);
  for (int layer = 0; layer < 2; ++layer) {
    double base = cy + 20 + layer * 34;
    cairo_move_to(cr, cx - 120, cy + 130);
    for (double x = -120; x <= 120; x += 4)
      cairo_line_to(cr, cx + x, base - 18 * std::sin(x / (50.0 + 20 * layer) + layer * 2.1) - 8 * std::cos(x / 23.0));
    cairo_line_to(cr, cx + 120, cy + 130);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, layer ? 0.12 : 0.22, layer ? 0.16 : 0.26, layer ? 0.26 : 0.38);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, 110, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1.0, 0.9, 0.7, 0.85);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  useFace(cr, Face::Display, 62);
  outlinedText(cr, "Brightmoor", cx, 350, 1.0, 0.93, 0.78, 0);
}

// ---- game logo and its glow ---------------------------------------------------------------

void paintLogo(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0;
  useFace(cr, Face::Display, 100);
  const std::string name = "Pellomira";
  double w = textWidth(cr, name), x = cx - w / 2, base = 118;
  // Shadow, dark outline, then a pearly fill with a warm glint.
  for (int i = 6; i >= 1; --i) {
    textPath(cr, name, x + 2, base + 4);
    cairo_set_source_rgba(cr, 0.01, 0.03, 0.1, 0.08);
    cairo_set_line_width(cr, i * 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  textPath(cr, name, x, base);
  cairo_set_source_rgba(cr, 0.03, 0.08, 0.2, 0.95);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  textPath(cr, name, x, base);
  Gradient g = Gradient::linear(0, base - 75, 0, base + 5);
  g.stop(0, 1.0, 1.0, 1.0);
  g.stop(0.45, 0.78, 0.93, 1.0);
  g.stop(0.55, 0.55, 0.8, 0.95);
  g.stop(1, 1.0, 0.86, 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The subtitle, between two thin lines with a small diamond at each end.
  useFace(cr, Face::Display, 30);
  const std::string sub = "The silent shore";
  double sw = textWidth(cr, sub);
  outlinedText(cr, sub, cx, 172, caption.r, caption.g, caption.b, 3);
  for (int side : {-1, 1}) {
    double x0 = cx + side * (sw / 2 + 14), x1 = cx + side * (sw / 2 + 70);
    cairo_move_to(cr, x0, 162);
    cairo_line_to(cr, x1, 162);
    setRgb(cr, accent, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ui::diamond(cr, x1 + side * 6, 162, 6);
    cairo_fill(cr);
  }
}

// A wide halo with slow rays; alpha-blended, so it fades out to alpha 0 (never to black).
void paintLogoGlow(Canvas& c) {
  const int W = c.width(), H = c.height();
  std::vector<uint8_t> px(static_cast<size_t>(W) * H * 4);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double dx = x + 0.5 - W / 2.0, dy = y + 0.5 - H / 2.0;
      double r = std::hypot(dx, dy) / (W / 2.0), a = std::atan2(dy, dx);
      double halo = std::pow(std::max(0.0, 1 - r), 2.2);
      double rays = 0.55 + 0.45 * std::pow(std::fabs(std::sin(a * 8 + 0.3 * std::sin(a * 3))), 6) +
                    0.2 * std::pow(std::fabs(std::sin(a * 13 + 1)), 12);
      double core = std::exp(-r * r / 0.02);
      double alpha = std::min(1.0, halo * rays * 0.85 + core * 0.3);
      double warm = std::min(1.0, r * 1.5);
      uint8_t* o = &px[(static_cast<size_t>(y) * W + x) * 4];
      o[0] = 255;
      o[1] = static_cast<uint8_t>(250 - 40 * warm);
      o[2] = static_cast<uint8_t>(235 - 110 * warm);
      o[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  c.setRgba(px);
}

// ---- loading bar ------------------------------------------------------------------------

// The bar frame is drawn at (519, y) and the fill at (512, y - 7): the frame's window is centred
// 7 px left of and 7 px above the image centre.
void paintLoadBar(Canvas& c) {
  cairo_t* cr = c.cr();
  double wx = c.width() / 2.0 - 7, wy = c.height() / 2.0 - 7;
  ui::pill(cr, wx - 200, wy - 22, 400, 44);
  ui::pill(cr, wx - kFillW / 2.0 - 5, wy - 13, kFillW + 10, 26);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Gradient g = Gradient::linear(0, wy - 22, 0, wy + 22);
  g.stop(0, 0.22, 0.36, 0.55, 0.92);
  g.stop(1, 0.06, 0.12, 0.24, 0.95);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  ui::pill(cr, wx - 199, wy - 21, 398, 42);
  setRgb(cr, ui::ink::rim, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ui::pill(cr, wx - kFillW / 2.0 - 5, wy - 13, kFillW + 10, 26);
  cairo_set_source_rgba(cr, 0, 0.02, 0.08, 0.8);
  cairo_stroke(cr);
  // The open window shows a dim trough where the fill will run.
  ui::pill(cr, wx - kFillW / 2.0 - 4, wy - 12, kFillW + 8, 24);
  cairo_set_source_rgba(cr, 0.02, 0.05, 0.12, 0.35);
  cairo_fill(cr);
}

void paintLoadFill(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ui::pill(cr, 0, 0, w, h);
  Gradient g = Gradient::linear(0, 0, w, 0);
  g.stop(0, 0.25, 0.75, 0.85);
  g.stop(0.6, 0.55, 0.9, 0.95);
  g.stop(1, 1.0, 0.85, 0.5);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // A glassy highlight along the top.
  ui::pill(cr, 4, 2, w - 8, h * 0.42);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

void paintLoadText(Canvas& c) {
  cairo_t* cr = c.cr();
  useFace(cr, Face::Display, 30);
  outlinedText(cr, "Loading...", c.width() / 2.0, 34, caption.r, caption.g, caption.b, 4);
}

// ---- pointers ---------------------------------------------------------------------------

// The game's pointer: a pearly arrow whose tip is the mouse position.
void paintCursor(Canvas& c) {
  cairo_t* cr = c.cr();
  auto arrow = [&](double ox, double oy) {
    const double pts[][2] = {{0, 0}, {0, 33}, {8.5, 25.5}, {14, 38}, {20, 35.5}, {14.5, 23.5}, {25, 23.5}};
    cairo_move_to(cr, ox + pts[0][0], oy + pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, ox + p[0], oy + p[1]);
    cairo_close_path(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 4; i >= 1; --i) {  // soft shadow down and to the right
    arrow(kCursorTipX + 3, kCursorTipY + 4);
    cairo_set_source_rgba(cr, 0.0, 0.02, 0.08, 0.09);
    cairo_set_line_width(cr, i * 2.0);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  arrow(kCursorTipX, kCursorTipY);
  Gradient g = Gradient::linear(kCursorTipX, kCursorTipY, kCursorTipX + 22, kCursorTipY + 36);
  g.stop(0, 1, 1, 1);
  g.stop(0.6, 0.82, 0.93, 1.0);
  g.stop(1, 1.0, 0.86, 0.58);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.04, 0.1, 0.24);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

// The aiming pointer over the board: a slim upward arrow; its tip marks the column.
void paintAimCursor(Canvas& c) {
  cairo_t* cr = c.cr();
  const double tx = kAimW / 2.0, ty = kAimH / 2.0 - 39;
  auto shape = [&](double ox, double oy) {
    cairo_move_to(cr, tx + ox, ty + oy);
    cairo_line_to(cr, tx + 13 + ox, ty + 22 + oy);
    cairo_line_to(cr, tx + 4 + ox, ty + 19 + oy);
    cairo_line_to(cr, tx + 4 + ox, ty + 58 + oy);
    cairo_line_to(cr, tx - 4 + ox, ty + 58 + oy);
    cairo_line_to(cr, tx - 4 + ox, ty + 19 + oy);
    cairo_line_to(cr, tx - 13 + ox, ty + 22 + oy);
    cairo_close_path(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 3; i >= 1; --i) {
    shape(2, 3);
    cairo_set_source_rgba(cr, 0, 0.02, 0.08, 0.1);
    cairo_set_line_width(cr, i * 2.0);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  shape(0, 0);
  Gradient g = Gradient::linear(0, ty, 0, ty + 58);
  g.stop(0, 1.0, 0.95, 0.78);
  g.stop(0.4, accent);
  g.stop(1, 0.9, 0.6, 0.25, 0.5);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.16, 0.08, 0.02, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A small ring at the foot, where the hand holds it.
  cairo_arc(cr, tx, ty + 66, 6, 0, 2 * M_PI);
  setRgb(cr, accent, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Pointer masks: never drawn, only overlap-tested; a small fully opaque block.
void paintSolid(Canvas& c) {
  cairo_set_source_rgba(c.cr(), 1, 1, 1, 1);
  cairo_paint(c.cr());
}

// ---- the family -------------------------------------------------------------------------

struct Picture {
  const char* path;
  int w, h;
  void (*paint)(Canvas&);
  bool jpeg = false;
};

const std::vector<Picture>& pictures() {
  static const std::vector<Picture> v = {
      {"dataEN/BG/titleover.png", 1024, 768, paintTitleOver},
      {"dataEN/logos/qrv.jpg", 640, 420, paintQrv, true},
      {"dataEN/logos/brightmoor.png", 480, 400, paintBrightmoor},
      {"dataEN/ui/logo2.png", 540, 200, paintLogo},
      {"dataEN/ui/logoglow.png", 512, 512, paintLogoGlow},
      {"dataEN/ui/loadbar.png", 416, 60, paintLoadBar},
      {"dataEN/ui/loadtext.png", 300, 50, paintLoadText},
      {"dataEN/ui/loadfill.png", kFillW, 20, paintLoadFill},
      {"dataEN/ui/cursor.png", 64, 72, paintCursor},
      {"dataEN/ui/cursor2.png", kAimW, kAimH, paintAimCursor},
      {"dataEN/ui/coll.png", 4, 4, paintSolid},
      {"dataEN/ui/coll2.png", 6, 6, paintSolid},
  };
  return v;
}

int jobCount() { return 2; }

void generateJob(const std::string& out, int job) {
  if (job == 0) {
    Raster r(2 * kQuarterW, 2 * kQuarterH);
    paintTitleBackground(r);
    r.clamp();
    writeQuarters(out, "title2", r);
    return;
  }
  for (const Picture& p : pictures()) {
    Canvas c(p.w, p.h);
    p.paint(c);
    if (p.jpeg) writeJpeg(out + "/" + p.path, c, 92);
    else writePng(out + "/" + p.path, c);
  }
}

std::vector<std::string> files() {
  std::vector<std::string> v = quarterFiles("title2");
  for (const Picture& p : pictures()) v.push_back(p.path);
  return v;
}

int alphaAt(const Image& p, int x, int y) { return (x < 0 || y < 0 || x >= p.w || y >= p.h) ? 0 : p.alphaAt(x, y); }

void check(const std::string& dir, Report& report) {
  checkQuarters(dir, "title2", report);
  for (const Picture& p : pictures()) {
    Image img;
    if (!loadIfPresent(dir, p.path, img)) continue;
    const std::string rel = p.path;
    expectSize(report, rel, img, p.w, p.h);
    if (img.w != p.w || img.h != p.h) continue;
    bool topLeft = rel.find("coll") != std::string::npos || rel.find("titleover") != std::string::npos;
    if (!topLeft) expectEven(report, rel, img);
    if (rel.find("coll") != std::string::npos && solidPixels(img) != img.w * img.h)
      report.fail(rel, "a pointer mask must be opaque (alpha 255) everywhere");
    if (rel.find("titleover") != std::string::npos) {
      // Only the outer 60 px are ever drawn; the frame must lie there and leave the middle clear.
      bool clear = true;
      for (int y = 60; y < 708 && clear; ++y)
        for (int x = 60; x < 964 && clear; ++x) clear = img.alphaAt(x, y) == 0;
      if (!clear) report.fail(rel, "has frame pixels inside the 60 px border that the loading screen shows");
      if (img.alphaAt(20, 384) < 128) report.fail(rel, "has no frame in its border strips");
    }
    if (rel.find("cursor.png") != std::string::npos) {
      int tx = img.w / 2 - 29, ty = img.h / 2 - 32;
      if (alphaAt(img, tx, ty) < 128) report.fail(rel, "the pointer's tip pixel must be solid");
      if (alphaAt(img, tx - 2, ty - 2) > 32) report.fail(rel, "something is drawn up and left of the tip");
    }
    if (rel.find("cursor2.png") != std::string::npos) {
      int tx = img.w / 2, ty = img.h / 2 - 39;
      if (std::max(alphaAt(img, tx, ty), alphaAt(img, tx - 1, ty)) < 128) report.fail(rel, "the aiming tip pixel must be solid");
      if (alphaAt(img, tx, ty - 3) > 32) report.fail(rel, "something is drawn above the aiming tip");
    }
    if (rel.find("logo2") != std::string::npos && img.h > 220) report.fail(rel, "is too tall to show whole at y 110");
    if (rel.find("logoglow") != std::string::npos) {
      if (img.alphaAt(0, 0) || img.alphaAt(img.w - 1, img.h - 1)) report.fail(rel, "must fade out to transparent");
      if (img.alphaAt(img.w / 2, img.h / 2) < 128) report.fail(rel, "has no light in its middle");
    }
    if (rel.find("loadbar") != std::string::npos) {
      // The fill shows through the frame's window: centred 7 px left of and above the centre.
      int cx = img.w / 2 - 7, cy = img.h / 2 - 7;
      if (img.alphaAt(cx, cy) > 160 || img.alphaAt(cx - kFillW / 2 + 4, cy) > 160 || img.alphaAt(cx + kFillW / 2 - 4, cy) > 160)
        report.fail(rel, "its window does not leave the 368 px fill visible");
    }
  }
}

void sheet(const std::string& dir, const std::string& out) {
  std::vector<std::string> paths;
  for (const Picture& p : pictures()) paths.push_back(p.path);
  sheetOfFiles(dir, paths, out + "/title-images.png", "Start-up images: frame, logos, loading bar, pointers",
                      {1600, 300, 0.0, true});
}

}  // namespace

DATAGEN_FAMILY(title, "title and start-up images", nullptr, &check, &files, &sheet, &jobCount, &generateJob);

}  // namespace dg
