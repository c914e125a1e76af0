// Images of the level screen (game/ except the stone sheets and the in-game menu) and the
// darkening BG/black.png: cannon and tails, clock, power-up bar, pickups, special stones, particles,
// target cells, aiming arrows, signs and the frame over the board.
#include <cmath>
#include <string>

#include "families/ui/clocktexts.h"
#include "families/ui/icons.h"
#include "families/ui/scene.h"
#include "families/ui/stonepaint.h"
#include "families/ui/textfit.h"
#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/gradient.h"
#include "toolkit/rng.h"

namespace dg::ui {
namespace {

std::string game(const std::string& name) { return "dataEN/game/" + name + ".png"; }

// ---- particles and glows ----------------------------------------------------------------------

void paintGlow(Canvas& c, int colour) {
  double r = c.width() / 2.0;
  Rgb col = stoneColour(colour);
  glow(c.cr(), r, r, r, col, 0.85, 1.1);
  glow(c.cr(), r, r, r * 0.45, mix(col, {1, 1, 1}, 0.55), 0.8, 1.2);
}

void paintSpark(Canvas& c, int colour) {
  double r = c.width() / 2.0;
  Rgb col = stoneColour(colour);
  glow(c.cr(), r, r, r, col, 0.9, 1.3);
  glow(c.cr(), r, r, r * 0.4, mix(col, {1, 1, 1}, 0.7), 1.0, 1.0);
  star(c.cr(), r, r, 4, r * 0.85, r * 0.12, -90);
  setColour(c.cr(), mix(col, {1, 1, 1}, 0.8), 0.8);
  cairo_fill(c.cr());
}

void paintDirt(Canvas& c, int colour) {
  // A small chip of the stone: an irregular shard, lit on one side.
  cairo_t* cr = c.cr();
  Rng rng(500 + colour);
  double pts[5][2];
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 + rng.range(-0.3, 0.3);
    double rr = rng.range(6.5, 9.0);
    pts[i][0] = 10 + rr * std::cos(a);
    pts[i][1] = 10 + rr * std::sin(a);
  }
  Rgb col = stoneColour(colour);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_line_to(cr, pts[(i + 1) % 5][0], pts[(i + 1) % 5][1]);
    cairo_close_path(cr);
    double k = 0.7 + 0.6 * (0.5 + 0.5 * std::cos((i + 0.5) * 2 * M_PI / 5 + 2.4));
    setColour(cr, k >= 1 ? mix(col, {1, 1, 1}, (k - 1) * 0.8) : shade(col, k));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  for (auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, shade(col, 0.4), 0.8);
  cairo_stroke(cr);
}

void paintColourStar(Canvas& c, int colour) {
  double r = c.width() / 2.0;
  Rgb col = stoneColour(colour);
  glow(c.cr(), r, r, r, col, 0.7, 1.4);
  star(c.cr(), r, r, 5, r * 0.78, r * 0.34, -90);
  setColour(c.cr(), mix(col, {1, 1, 1}, 0.25));
  cairo_fill_preserve(c.cr());
  cairo_set_line_width(c.cr(), 1);
  setColour(c.cr(), {1, 1, 1}, 0.8);
  cairo_stroke(c.cr());
  glow(c.cr(), r, r - 1, r * 0.3, {1, 1, 1}, 0.8, 1);
}

void paintGlowStar(Canvas& c) {
  // White-golden four-point star with a soft halo (power-up marker, star particles).
  cairo_t* cr = c.cr();
  glow(cr, 50, 50, 50, {1.0, 0.86, 0.5}, 0.55, 1.6);
  star(cr, 50, 50, 4, 46, 7, -90);
  Gradient p = Gradient::radial(50, 50, 2, 50, 50, 46);
  p.stop(0, 1, 1, 1, 1);
  p.stop(0.4, 1, 0.93, 0.7, 0.9);
  p.stop(1, 1, 0.8, 0.4, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  star(cr, 50, 50, 4, 22, 4, -45);
  setColour(cr, {1, 0.97, 0.85}, 0.6);
  cairo_fill(cr);
  glow(cr, 50, 50, 12, {1, 1, 1}, 1, 1);
}

void paintColorOrb(Canvas& c, int colour) {
  // The colorer stone: a glossy paint drop of its colour.
  cairo_t* cr = c.cr();
  Rgb col = stoneColour(colour);
  double cx = 32, cy = 38;
  softShadow(cr, [&](double g) { drop(cr, cx + 1, cy + 2, 60 + g); }, {0, 0, 0}, 0.45, 3, 4);
  drop(cr, cx, cy, 60);
  Gradient p = Gradient::radial(cx - 8, cy + 2, 2, cx, cy + 6, 30);
  Rgb hi = mix(col, {1, 1, 1}, 0.5), lo = shade(col, 0.5);
  p.stop(0, hi);
  p.stop(0.6, col);
  p.stop(1, lo);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  setColour(cr, {1, 1, 1}, 0.85);
  cairo_stroke(cr);
  // A small rainbow swirl inside says "colours".
  for (int i = 0; i < 3; ++i) {
    const int cols[3] = {1, 3, 6};
    Rgb k = stoneColour(cols[i]);
    cairo_arc(cr, cx, cy + 12, 9 - i * 3, M_PI * 1.05, M_PI * 1.95);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, mix(k, {1, 1, 1}, 0.2), 0.9);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, cx - 9, cy + 2);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 0.5, 1);
  cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void paintArrow(Canvas& c, int colour) {
  // The aiming arrow, pointing up: tip at the top.
  cairo_t* cr = c.cr();
  Rgb col = stoneColour(colour);
  auto path = [&](double g) {
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 3 - g);
    cairo_line_to(cr, 45 + g, 27 + g * 0.5);
    cairo_line_to(cr, 32 + g * 0.5, 27 + g * 0.5);
    cairo_line_to(cr, 32 + g * 0.5, 53 + g * 0.5);
    cairo_line_to(cr, 16 - g * 0.5, 53 + g * 0.5);
    cairo_line_to(cr, 16 - g * 0.5, 27 + g * 0.5);
    cairo_line_to(cr, 3 - g, 27 + g * 0.5);
    cairo_close_path(cr);
  };
  path(0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  setColour(cr, ink::shadow, 0.75);
  cairo_stroke(cr);
  path(0);
  Gradient p = Gradient::linear(0, 3, 0, 53);
  Rgb hi = mix(col, {1, 1, 1}, 0.45), lo = shade(col, 0.75);
  p.stop(0, hi);
  p.stop(1, lo);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, {1, 1, 1}, 0.9);
  cairo_stroke(cr);
}

void paintTarget(Canvas& c, int colour) {
  // A puzzle target cell: a diamond outline with a translucent inside and corner marks.
  cairo_t* cr = c.cr();
  bool forbidden = colour == 10;
  Rgb col = forbidden ? Rgb{0.30, 0.32, 0.36} : stoneColour(colour);
  diamond(cr, 36, 36, 33);
  setColour(cr, forbidden ? Rgb{0.08, 0.08, 0.1} : col, forbidden ? 0.7 : 0.38);
  cairo_fill(cr);
  cairo_save(cr);
  diamond(cr, 36, 36, 33);
  cairo_clip(cr);
  glow(cr, 36, 36, 30, forbidden ? Rgb{0.3, 0.3, 0.35} : mix(col, {1, 1, 1}, 0.3), 0.45, 1.2);
  cairo_restore(cr);
  diamond(cr, 36, 36, 31.5);
  cairo_set_line_width(cr, 3.5);
  setColour(cr, ink::shadow, 0.6);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.2);
  setColour(cr, forbidden ? Rgb{0.55, 0.57, 0.6} : mix(col, {1, 1, 1}, 0.25));
  cairo_stroke(cr);
  diamond(cr, 36, 36, 20);
  double dash[2] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, forbidden ? Rgb{0.5, 0.5, 0.55} : mix(col, {1, 1, 1}, 0.5), 0.8);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  if (forbidden) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 27, 27);
    cairo_line_to(cr, 45, 45);
    cairo_move_to(cr, 45, 27);
    cairo_line_to(cr, 27, 45);
    cairo_set_line_width(cr, 6);
    setColour(cr, ink::shadow, 0.7);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setColour(cr, {0.85, 0.3, 0.28});
    cairo_stroke(cr);
  } else {
    // The colour's symbol, faint, so a colour-blind player can read the cell too.
    stoneSymbol(cr, colour, 36, 36, 15);
    setColour(cr, lightColour(colour) ? shade(col, 0.35) : Rgb{1, 1, 1}, 0.75);
    cairo_fill(cr);
  }
}

// ---- special stones ---------------------------------------------------------------------------

void paintBomb(Canvas& c) {
  // Bomb stone: body centred a little left and low, fuse tip at (+38, -20) from the image centre.
  cairo_t* cr = c.cr();
  double bx = 40, by = 46, r = 28;
  softShadow(cr, [&](double g) { cairo_arc(cr, bx + 2, by + 4, r + g - 2, 0, 2 * M_PI); }, {0, 0, 0}, 0.5, 4, 4);
  cairo_move_to(cr, bx + 14, by - 24);
  cairo_curve_to(cr, bx + 22, by - 36, bx + 34, by - 22, 83, 20);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {0.35, 0.24, 0.14});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  setColour(cr, {0.75, 0.58, 0.36});
  cairo_stroke(cr);
  cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
  Gradient p = Gradient::radial(bx - 10, by - 11, 2, bx, by, r);
  p.stop(0, 0.55, 0.58, 0.68);
  p.stop(0.5, 0.2, 0.21, 0.27);
  p.stop(1, 0.05, 0.05, 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Band with the colour of the bomb power-up.
  cairo_save(cr);
  cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
  cairo_clip(cr);
  Rgb o = stoneColour(2);
  cairo_rectangle(cr, bx - r, by + 4, 2 * r, 7);
  setColour(cr, shade(o, 0.8), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, bx + 13, by - 23);
  cairo_rotate(cr, 0.5);
  roundRect(cr, -8, -5, 16, 10, 2);
  setColour(cr, {0.5, 0.5, 0.55});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, bx - 11, by - 12);
  cairo_rotate(cr, -0.7);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void paintFlare(Canvas& c, int rays, Rgb warm, uint64_t seed) {
  // A spiky flare: thin rays of random length around a hot core, dark at the border.
  cairo_t* cr = c.cr();
  double r = c.width() / 2.0;
  Rng rng(seed);
  glow(cr, r, r, r * 0.95, warm, 0.55, 1.7);
  for (int i = 0; i < rays; ++i) {
    double a = i * 2 * M_PI / rays + rng.range(-0.08, 0.08);
    double len = r * rng.range(0.55, 0.93), w = rng.range(0.03, 0.07);
    cairo_move_to(cr, r + std::cos(a - w) * r * 0.15, r + std::sin(a - w) * r * 0.15);
    cairo_line_to(cr, r + std::cos(a) * len, r + std::sin(a) * len);
    cairo_line_to(cr, r + std::cos(a + w) * r * 0.15, r + std::sin(a + w) * r * 0.15);
    cairo_close_path(cr);
    Gradient p = Gradient::radial(r, r, 0, r, r, len);
    p.stop(0, 1, 1, 0.9, 1);
    p.stop(0.5, warm, 0.8);
    p.stop(1, warm, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
  }
  glow(cr, r, r, r * 0.3, {1, 1, 0.9}, 1, 1);
}

void bolt(cairo_t* cr, Rng& rng, double x, double y, double a, double len, double width, int depth) {
  // A jagged lightning bolt from (x, y) in direction a, with a branch now and then.
  int steps = 7;
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= steps; ++i) {
    double t = len * i / steps;
    double off = (i < steps) ? rng.range(-len * 0.09, len * 0.09) : 0;
    double px = x + std::cos(a) * t - std::sin(a) * off, py = y + std::sin(a) * t + std::cos(a) * off;
    cairo_line_to(cr, px, py);
    if (depth > 0 && i == 3) {
      double nx = px, ny = py;
      cairo_stroke(cr);
      bolt(cr, rng, nx, ny, a + rng.range(-0.9, 0.9), len * 0.45, width * 0.6, depth - 1);
      cairo_set_line_width(cr, width);
      cairo_move_to(cr, nx, ny);
    }
  }
  cairo_stroke(cr);
}

void paintFlash(Canvas& c) {
  // Flash stone: a ball of lightning, near radially symmetric so its two spinning halves match.
  cairo_t* cr = c.cr();
  Rng rng(4242);
  double r = 70;
  Rgb blue{0.55, 0.8, 1.0};
  glow(cr, r, r, 68, blue, 0.6, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    Rng local(4242);
    for (int i = 0; i < 10; ++i) {
      double a = i * 2 * M_PI / 10 + local.range(-0.2, 0.2);
      double w = pass ? 1.6 : 5;
      cairo_set_line_width(cr, w);
      setColour(cr, pass ? Rgb{1, 1, 1} : blue, pass ? 0.95 : 0.35);
      bolt(cr, local, r, r, a, local.range(40, 62), w, 1);
    }
  }
  cairo_arc(cr, r, r, 20, 0, 2 * M_PI);
  Gradient p = Gradient::radial(r - 5, r - 6, 2, r, r, 20);
  p.stop(0, 1, 1, 1, 1);
  p.stop(0.6, 0.75, 0.9, 1, 0.95);
  p.stop(1, 0.35, 0.6, 1, 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  glow(cr, r, r, 34, {1, 1, 1}, 0.5, 1.3);
}

// ---- cannon ------------------------------------------------------------------------------------

void paintCannon(Canvas& c) {
  // A launcher whose cradle holds the lower half of the loaded diamond (stone centre at (60, 27)).
  cairo_t* cr = c.cr();
  double sx = 60, sy = 27;
  softShadow(cr, [&](double g) { roundRect(cr, 10 - g, 60 - g * 0.3, 100 + 2 * g, 27 + g, 13); }, {0, 0, 0}, 0.5, 3, 4);
  // Hull: a rounded boat-like base.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 56);
  cairo_curve_to(cr, 20, 54, 100, 54, 114, 56);
  cairo_curve_to(cr, 112, 72, 100, 86, 84, 87);
  cairo_line_to(cr, 36, 87);
  cairo_curve_to(cr, 20, 86, 8, 72, 6, 56);
  cairo_close_path(cr);
  Gradient p = Gradient::linear(0, 54, 0, 88);
  p.stop(0, 0.45, 0.62, 0.74);
  p.stop(0.45, 0.16, 0.27, 0.40);
  p.stop(1, 0.05, 0.09, 0.16);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.4);
  setColour(cr, ink::rim, 0.7);
  cairo_stroke(cr);
  // Brass trim and a glowing emblem.
  cairo_move_to(cr, 14, 64);
  cairo_curve_to(cr, 40, 61, 80, 61, 106, 64);
  cairo_set_line_width(cr, 2);
  setColour(cr, {0.95, 0.78, 0.42}, 0.85);
  cairo_stroke(cr);
  glow(cr, 60, 80, 12, {0.6, 0.9, 1}, 0.8, 1.1);
  diamond(cr, 60, 80, 5);
  setColour(cr, {0.9, 0.98, 1});
  cairo_fill(cr);
  // Cradle: a brass chevron just below the diamond's lower edges, so the stone sits in its V.
  auto chevron = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, sx - 42, sy + 2.5);
    cairo_line_to(cr, sx, sy + 44.5);
    cairo_line_to(cr, sx + 42, sy + 2.5);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  chevron();
  cairo_set_line_width(cr, 9);
  setColour(cr, {0.2, 0.12, 0.04}, 0.8);
  cairo_stroke(cr);
  chevron();
  Gradient brass = Gradient::linear(0, sy, 0, sy + 46);
  brass.stop(0, 1.0, 0.9, 0.6);
  brass.stop(1, 0.62, 0.44, 0.18);
  cairo_set_source(cr, brass);
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  chevron();
  cairo_set_line_width(cr, 1.2);
  setColour(cr, {1, 0.97, 0.85}, 0.6);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_arc(cr, sx + side * 44, sy + 1, 5, 0, 2 * M_PI);
    setColour(cr, {1, 0.88, 0.55});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, {0.3, 0.18, 0.05}, 0.8);
    cairo_stroke(cr);
  }
}

void paintTail(Canvas& c, bool second) {
  // Wings of light under the cannon, swinging as it moves; soft at every edge.
  cairo_t* cr = c.cr();
  Rgb col = second ? Rgb{0.75, 0.7, 1.0} : Rgb{0.5, 0.9, 1.0};
  double a0 = second ? 0.35 : 0.5;
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, 100, 30);
    cairo_scale(cr, side, 1);
    for (int k = 0; k < 3; ++k) {
      double y0 = second ? 4 + k * 5 : -2 + k * 6;
      cairo_new_path(cr);
      cairo_move_to(cr, 8, y0);
      cairo_curve_to(cr, 40, y0 - 16 + k * 4, 70, y0 + 10, 96, y0 - 6 + k * 3);
      cairo_curve_to(cr, 70, y0 + 16, 40, y0 + 4, 8, y0 + 8);
      cairo_close_path(cr);
      Gradient p = Gradient::linear(8, 0, 96, 0);
      p.stop(0, col, a0);
      p.stop(0.7, col, a0 * 0.4);
      p.stop(1, col, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  glow(cr, 100, 30, 26, mix(col, {1, 1, 1}, 0.5), 0.5, 1.4);
}

// ---- clock -------------------------------------------------------------------------------------

// The timer image spans screen x 36..171, y 334..663 (centre (104, 499)); the fill window is
// screen x 88..111, y 380..645. The labels are written at screen y 335..365 from x 47 and up to
// x 150: the plate behind them reaches 9 px beyond both.
constexpr int kTimerCentreX = 104, kTimerCentreY = 499;
constexpr double kTimerX = 36, kTimerY = 334;

void paintTimer(Canvas& c) {
  cairo_t* cr = c.cr();
  auto X = [](double sx) { return sx - kTimerX; };
  auto Y = [](double sy) { return sy - kTimerY; };
  // Label plate behind "Time" and the percentage.
  PanelStyle plate;
  plate.radius = 12;
  plate.shadow = 0;
  plate.alpha = 0.78;
  plate.innerLine = false;
  plate.seed = 17;
  glassPanel(cr, X(38), 1, 124, 33, plate);
  // Tube housing: rounded frame around the window with caps.
  double tx = X(80), tw = 40, ty = Y(370), th = 286;
  softShadow(cr, [&](double g) { roundRect(cr, tx - g + 2, ty - g + 3, tw + 2 * g, th + 2 * g, 18); }, {0, 0, 0}, 0.5, 4, 4);
  roundRect(cr, tx, ty, tw, th, 18);
  Gradient p = Gradient::linear(tx, 0, tx + tw, 0);
  p.stop(0, 0.55, 0.68, 0.8, 0.95);
  p.stop(0.35, 0.2, 0.3, 0.42, 0.95);
  p.stop(1, 0.08, 0.12, 0.2, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The window where the sea rises: dark glass.
  roundRect(cr, X(86), Y(378), 28, 270, 10);
  setColour(cr, {0.02, 0.05, 0.1}, 0.92);
  cairo_fill(cr);
  roundRect(cr, X(86) + 0.5, Y(378) + 0.5, 27, 269, 10);
  cairo_set_line_width(cr, 1);
  setColour(cr, ink::rim, 0.5);
  cairo_stroke(cr);
  // Scale: ticks every 10 % on the right side, long ones at quarters.
  for (int i = 0; i <= 20; ++i) {
    double y = Y(645) - i * 266.0 / 20;
    bool major = i % 5 == 0;
    cairo_rectangle(cr, X(123), y - 0.6, major ? 10 : 6, 1.2);
    setColour(cr, ink::rim, major ? 0.85 : 0.5);
    cairo_fill(cr);
  }
  // Caps top and bottom, brass.
  for (double y : {Y(362), Y(650)}) {
    roundRect(cr, X(74), y, 52, 12, 5);
    Gradient b = Gradient::linear(0, y, 0, y + 12);
    b.stop(0, 1, 0.88, 0.55);
    b.stop(1, 0.5, 0.34, 0.12);
    cairo_set_source(cr, b);
    cairo_fill(cr);
  }
  // A shell-like ornament under the tube.
  glow(cr, X(100), Y(662) - 2, 12, {0.6, 0.9, 1}, 0.6, 1.2);
  // Gloss on the tube's left side.
  roundRect(cr, tx + 3, ty + 16, 5, th - 32, 2.5);
  setColour(cr, {1, 1, 1}, 0.18);
  cairo_fill(cr);
}

void paintTimerFill(Canvas& c) {
  // A column of luminous sea water, round like the inside of a tube.
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 24, 266);
  Gradient v = Gradient::linear(0, 0, 0, 266);
  v.stop(0, 0.55, 0.95, 1.0);
  v.stop(0.5, 0.15, 0.65, 0.9);
  v.stop(1, 0.05, 0.3, 0.7);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, 24, 266);
  Gradient h = Gradient::linear(0, 0, 24, 0);
  h.stop(0, 0, 0, 0.1, 0.45);
  h.stop(0.3, 1, 1, 1, 0.25);
  h.stop(0.55, 1, 1, 1, 0.0);
  h.stop(1, 0, 0, 0.1, 0.5);
  cairo_set_source(cr, h);
  cairo_fill(cr);
  Rng rng(77);
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(5, 19), y = rng.range(6, 262), r = rng.range(0.8, 2.2);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, rng.range(0.25, 0.6));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
}

void paintTimerArrow(Canvas& c) {
  // Two small pointers on either side of the tube marking the level.
  cairo_t* cr = c.cr();
  for (int side : {-1, 1}) {
    double tip = 22 + side * 13, back = 22 + side * 21;
    cairo_new_path(cr);
    cairo_move_to(cr, tip, 8);
    cairo_line_to(cr, back, 2);
    cairo_line_to(cr, back, 14);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, ink::shadow, 0.8);
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 0.86, 0.45});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 9, 7.4, 26, 1.2);
  setColour(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

// ---- power-up bar ------------------------------------------------------------------------------

void paintChain(Canvas& c) {
  // A vertical chain of four links, 16 x 80.
  cairo_t* cr = c.cr();
  for (int i = 0; i < 4; ++i) {
    double cy = 10 + i * 20;
    bool side = i % 2;
    cairo_save(cr);
    cairo_translate(cr, 8, cy);
    if (side) cairo_scale(cr, 0.35, 1);
    roundRect(cr, -6, -11, 12, 22, 6);
    cairo_restore(cr);
    cairo_set_line_width(cr, side ? 3.2 : 2.6);
    setColour(cr, {0.12, 0.1, 0.08}, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, side ? 1.8 : 1.4);
    setColour(cr, {0.85, 0.74, 0.5});
    cairo_stroke(cr);
  }
}

void paintPuFrame(Canvas& c) {
  // The frame around a 50 x 50 slot: a ring of brass and glass, its window clear.
  cairo_t* cr = c.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundRect(cr, 1, 1, 62, 62, 14);
  roundRect(cr, 8, 8, 48, 48, 9);
  Gradient p = Gradient::linear(0, 0, 64, 64);
  p.stop(0, 1.0, 0.9, 0.6);
  p.stop(0.5, 0.7, 0.52, 0.25);
  p.stop(1, 0.35, 0.22, 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundRect(cr, 1.5, 1.5, 61, 61, 14);
  cairo_set_line_width(cr, 1);
  setColour(cr, {0.2, 0.12, 0.03}, 0.8);
  cairo_stroke(cr);
  roundRect(cr, 7.5, 7.5, 49, 49, 9);
  setColour(cr, {0.15, 0.08, 0.02}, 0.9);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{5.0, 5.0}, {59.0, 5.0}, {5.0, 59.0}, {59.0, 59.0}}) {
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    setColour(cr, {1, 0.95, 0.8});
    cairo_fill(cr);
  }
}

// ---- signs -------------------------------------------------------------------------------------

}  // namespace

// An endless level, like every other, is lost only when its clock runs dry.
const char* loseSignLine(bool endless) {
  return endless ? "Your clock has run dry." : "The water in the tube has run dry.";
}

namespace {

void signPanel(cairo_t* cr, double w, double h, uint32_t seed) {
  PanelStyle st;
  st.seed = seed;
  st.radius = 26;
  glassPanel(cr, 10, 8, w - 20, h - 20, st);
}

void paintLoseSign(Canvas& c, bool endless) {
  // Screen (432..891, 234..533). The code writes a line at y 375 (endless) or 405 (tries) and puts
  // a button at (662, 475): the heading stays above y 360.
  cairo_t* cr = c.cr();
  signPanel(cr, 460, 300, endless ? 61 : 60);
  std::string head = endless ? "Game over" : "Time is up!";
  TextStyle cap = captionStyle(42);
  text(cr, cap, head, 230, 34, Align::Centre);
  TextStyle body = bodyStyle(18);
  body.colour = {0.78, 0.86, 0.95};
  text(cr, body, loseSignLine(endless), 230, 92, Align::Centre);
  divider(cr, 80, 380, 128, 0.4);
}

void paintWinSign(Canvas& c) {
  cairo_t* cr = c.cr();
  PanelStyle st;
  st.seed = 62;
  st.radius = 40;
  st.top = {0.22, 0.36, 0.52};
  glassPanel(cr, 10, 8, 380, 110, st);
  TextStyle cap = captionStyle(50);
  cap.colour = ink::accent;
  text(cr, cap, "Well done!", 200, 30, Align::Centre);
  for (int side : {-1, 1}) {
    star(cr, 200 + side * 164, 63, 4, 12, 3, -90);
    setColour(cr, {1, 0.95, 0.8});
    cairo_fill(cr);
  }
}

void paintPlaySign(Canvas& c) {
  cairo_t* cr = c.cr();
  PanelStyle st;
  st.seed = 63;
  st.radius = 50;
  glassPanel(cr, 10, 8, 280, 100, st);
  TextStyle cap = captionStyle(62);
  text(cr, cap, "Go!", 150, 20, Align::Centre);
}

// ---- the frame over the board -----------------------------------------------------------------

void paintGameUi(Canvas& c) {
  // Transparent everywhere the board, the bar, the clock, the cannon lane and the anchor rows
  // show. It carries a plaque behind the panel texts and two thin rails beside the board.
  cairo_t* cr = c.cr();
  PanelStyle plaque;
  plaque.seed = 64;
  plaque.radius = 20;
  plaque.alpha = 0.62;
  plaque.shadow = 6;
  glassPanel(cr, 12, 26, 232, 118, plaque);
  for (double x : {254.0, 994.0}) {
    cairo_rectangle(cr, x - 1, 24, 2, 600);
    Gradient p = Gradient::linear(0, 24, 0, 624);
    p.stop(0, 0.85, 0.94, 1, 0);
    p.stop(0.15, 0.85, 0.94, 1, 0.55);
    p.stop(0.85, 0.85, 0.94, 1, 0.55);
    p.stop(1, 0.85, 0.94, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    for (double y : {110.0, 324.0, 540.0}) {
      glow(cr, x, y, 9, {0.7, 0.9, 1}, 0.55, 1.2);
      diamond(cr, x, y, 4);
      setColour(cr, {0.95, 0.98, 1}, 0.9);
      cairo_fill(cr);
    }
  }
}

// ---- the list ----------------------------------------------------------------------------------

std::vector<Painting> images() {
  std::vector<Painting> v;
  v.push_back({game("chain"), 16, 80, kCentre, paintChain});
  v.push_back({game("glowstar"), 100, 100, kCentre, [](Canvas& c) { paintGlowStar(c); }});
  v.push_back({game("flash"), 140, 140, kCentre, paintFlash});
  v.push_back({game("flashexplosion"), 200, 200, kCentre | kAdditive,
               [](Canvas& c) { paintFlare(c, 22, {1, 0.6, 0.15}, 91); }});
  v.push_back({"dataEN/BG/black.png", 1024, 768, kCentre, [](Canvas& c) {
                 cairo_set_source_rgba(c.cr(), 0, 0, 0, 150 / 255.0);
                 cairo_paint(c.cr());
               }});
  v.push_back({game("gameui"), 1024, 768, 0, paintGameUi});
  v.push_back({game("cannon"), 120, 90, kCentre, paintCannon});
  v.push_back({game("tail"), 200, 60, kCentre | kAdditive, [](Canvas& c) { paintTail(c, false); }});
  v.push_back({game("tail2"), 200, 60, kCentre | kAdditive, [](Canvas& c) { paintTail(c, true); }});
  v.push_back({game("timer"), 136, 330, kCentre, paintTimer});
  v.push_back({game("timerarrow"), 44, 16, kCentre, paintTimerArrow});
  v.push_back({game("timerfill"), 24, 266, kCentre, paintTimerFill});
  v.push_back({game("losesign"), 460, 300, kCentre, [](Canvas& c) { paintLoseSign(c, false); }});
  v.push_back({game("losesignendless"), 460, 300, kCentre, [](Canvas& c) { paintLoseSign(c, true); }});
  v.push_back({game("winsign"), 400, 130, kCentre, paintWinSign});
  v.push_back({game("pubomb"), 90, 80, kCentre, paintBomb});
  v.push_back({game("bombflare"), 128, 128, kCentre | kAdditive,
               [](Canvas& c) { paintFlare(c, 14, {1, 0.75, 0.3}, 92); }});
  for (int i = 1; i <= 9; ++i) {
    v.push_back({game("glb" + std::to_string(i)), 32, 32, kCentre | kAdditive, [i](Canvas& c) { paintSpark(c, i); }});
    v.push_back({game("glo" + std::to_string(i)), 160, 160, kCentre | kAdditive, [i](Canvas& c) { paintGlow(c, i); }});
    v.push_back({game("dirt" + std::to_string(i)), 20, 20, kCentre, [i](Canvas& c) { paintDirt(c, i); }});
    v.push_back({game("color" + std::to_string(i)), 64, 72, kCentre, [i](Canvas& c) { paintColorOrb(c, i); }});
    v.push_back({game("arrow" + std::to_string(i)), 48, 56, kCentre, [i](Canvas& c) { paintArrow(c, i); }});
    v.push_back({game("glowstar" + std::to_string(i)), 32, 32, kCentre | kAdditive,
                 [i](Canvas& c) { paintColourStar(c, i); }});
  }
  for (int k = 1; k <= 5; ++k) {
    v.push_back({game("pu" + std::to_string(k) + "empty"), 50, 50, kCentre,
                 [k](Canvas& c) { powerSlotFace(c.cr(), k, 25, 25, 50, false); }});
    v.push_back({game("pu" + std::to_string(k)), 50, 50, kCentre | kHit,
                 [k](Canvas& c) { powerSlotFace(c.cr(), k, 25, 25, 50, true); }});
    v.push_back({game("pu" + std::to_string(k) + "collect"), 48, 48, kCentre,
                 [k](Canvas& c) { powerToken(c.cr(), k, 24, 24, 46); }});
  }
  v.push_back({game("puframe2"), 64, 64, kCentre | kHitFrame, paintPuFrame});
  v.push_back({game("playsign"), 300, 120, kCentre, paintPlaySign});
  for (int i = 1; i <= 10; ++i)
    v.push_back({game("patt" + std::to_string(i)), 72, 72, kCentre | kAdditive, [i](Canvas& c) { paintTarget(c, i); }});
  return v;
}

// The clock's labels at a full clock: "Time" written from x 47 and "100%" ending at x 150 (font 1,
// text top y 335) keep a clear gap between them and lie on the timer's label plate with a margin.
void checkClockLabels(const std::string& dir, Report& r) {
  constexpr int kGap = 8, kMargin = 5;
  Image timer;
  if (!load(dir, game("timer"), timer, r)) return;
  const int left = kTimerCentreX - timer.w / 2, top = kTimerCentreY - timer.h / 2;
  Scene screen(dir);
  Box time = inkOf(screen, "Time", 47, 335, 1, 1), full = inkOf(screen, "100%", 150, 335, 2, 1);
  if (time.empty() || full.empty()) return;  // the font checks report missing glyphs
  if (full.x0 - time.x1 < kGap)
    r.fail(game("timer"), "\"Time\" and \"100%\" in font 1 leave " + std::to_string(full.x0 - time.x1) +
                              " px between them, fewer than " + std::to_string(kGap));
  // The plate: the solid timer pixels across each label's middle row and down its middle column.
  auto solid = [&](int sx, int sy) {
    int x = sx - left, y = sy - top;
    return x >= 0 && y >= 0 && x < timer.w && y < timer.h && timer.alphaAt(x, y) >= 160;
  };
  for (const Box& ink : {time, full}) {
    int midX = (ink.x0 + ink.x1) / 2, midY = (ink.y0 + ink.y1) / 2;
    Box plate{midX, midY, midX, midY};
    while (solid(plate.x0 - 1, midY)) --plate.x0;
    while (solid(plate.x1, midY)) ++plate.x1;
    while (solid(midX, plate.y0 - 1)) --plate.y0;
    while (solid(midX, plate.y1)) ++plate.y1;
    if (!ink.inside(plate, kMargin))
      r.fail(game("timer"), "the clock label's ink " + ink.str() + " is not " + std::to_string(kMargin) +
                                " px inside the label plate " + plate.str());
  }
}

void check(const std::string& dir, Report& r) {
  auto ims = images();
  checkImages(dir, ims, r);
  // The darkening is translucent black (an RGB black file would vanish entirely).
  Image p;
  if (load(dir, "dataEN/BG/black.png", p, r)) {
    const uint8_t* q = p.at(512, 384);
    if (q[0] || q[1] || q[2] || q[3] < 100 || q[3] > 220) r.fail("dataEN/BG/black.png", "must be translucent black");
  }
  // The frame is drawn over the board: clear where the clock, the bar, the cannon lane and the
  // anchor rows show.
  if (load(dir, game("gameui"), p, r) && p.w == 1024 && p.h == 768) {
    const std::pair<const char*, Rect> clear[] = {{"the clock", {36, 334, 136, 330}},
                                                  {"the power-up bar", {150, 146, 92, 440}},
                                                  {"the cannon lane", {200, 600, 824, 168}},
                                                  {"the anchor rows", {262, 0, 730, 100}},
                                                  {"the board", {260, 100, 730, 568}}};
    for (auto& [what, rc] : clear)
      if (alphaFraction(p, rc, 24) > 0.02) r.fail(game("gameui"), std::string("not transparent over ") + what);
  }
  checkClockLabels(dir, r);
  // The timer fill spans exactly the clock's 266 units; slots are 50 px tall.
  // (Sizes are checked above; the fill must be solid so every unit shows.)
  if (load(dir, game("timerfill"), p, r) && alphaFraction(p, {0, 0, p.w, p.h}, 250) < 0.99)
    r.fail(game("timerfill"), "the fill must be solid");
}

void sheet(const std::string& dir, const std::string& out) {
  auto all = pathsOf(images());
  std::vector<std::string> small, big;
  for (auto& f : all) (f.find("gameui") != std::string::npos || f.find("black") != std::string::npos ? big : small).push_back(f);
  sheetOfFiles(dir, small, out + "/ui-gameplay.png", "Gameplay images (small ones enlarged up to 2x)", {1800, 200, 2.0, true});
  sheetOfFiles(dir, big, out + "/ui-gameplay-frame.png", "Frame over the board and the darkening", {1800, 900, 0.0, true});
}

}  // namespace
}  // namespace dg::ui

DATAGEN_FAMILY(uigameplay, dg::ui::imageFamily<dg::ui::images>("gameplay images", dg::ui::check, dg::ui::sheet));
