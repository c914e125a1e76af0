/*
 * Draws the power-up icons with cairo, plus the round tokens and square slot faces that frame
 * them. One private painter per kind builds and fills its own shapes. In greyed mode each painter
 * paints with the single flat colour g and skips its highlights. powerIcon picks the painter and
 * wraps it in save/restore, and powerToken and powerSlotFace paint a backdrop before calling it.
 * arrowRight and triangleSign only build a path and leave filling or stroking to the caller.
 */
#include "families/ui/icons.h"

#include <cmath>

#include "families/ui/uikit.h"
#include "toolkit/gradient.h"

namespace dg::ui {

// Only kinds 1–5 index the table directly; 0, negatives and 6 or more fall back to entry 0, which
// holds the same value as entry 5.
Rgb powerColour(int kind) {
  static const int colourOf[6] = {9, 2, 5, 6, 1, 9};
  return stoneColour(colourOf[(kind >= 1 && kind <= 5) ? kind : 0]);
}

namespace {

// The fuse is stroked before the body so the ball covers its base. With s=100, r=34 and the ball
// is centred at (cx-6, cy+8).
void bombIcon(cairo_t* cr, double cx, double cy, double s, bool grey, Rgb g) {
  double r = s * 0.34;
  double bx = cx - s * 0.06, by = cy + s * 0.08;
  // Fuse.
  cairo_move_to(cr, bx + r * 0.55, by - r * 0.85);
  cairo_curve_to(cr, bx + r * 0.9, by - r * 1.5, bx + r * 1.4, by - r * 1.2, bx + r * 1.45, by - r * 1.55);
  cairo_set_line_width(cr, s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, grey ? g : Rgb{0.55, 0.42, 0.28});
  cairo_stroke(cr);
  // Body.
  cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
  if (grey) {
    setColour(cr, g);
    cairo_fill(cr);
  } else {
    Gradient p = Gradient::radial(bx - r * 0.35, by - r * 0.4, r * 0.1, bx, by, r);
    p.stop(0, 0.45, 0.48, 0.58);
    p.stop(1, 0.07, 0.07, 0.11);
    cairo_set_source(cr, p);
    cairo_fill(cr);
  }
  // Cap.
  cairo_save(cr);
  // The save/restore confines this translate and rotate (0.55 rad) to the cap; its rectangle is
  // centred on the origin, so it turns about its own middle.
  cairo_translate(cr, bx + r * 0.5, by - r * 0.78);
  cairo_rotate(cr, 0.55);
  cairo_rectangle(cr, -r * 0.28, -r * 0.2, r * 0.56, r * 0.4);
  setColour(cr, grey ? g : Rgb{0.6, 0.6, 0.64});
  cairo_fill(cr);
  cairo_restore(cr);
  if (!grey) {
    // Spark at the fuse tip.
    double sx = bx + r * 1.45, sy = by - r * 1.55;
    glow(cr, sx, sy, s * 0.22, {1, 0.8, 0.3}, 0.9, 1.2);
    star(cr, sx, sy, 4, s * 0.14, s * 0.03, -90);
    setColour(cr, {1, 1, 0.85});
    cairo_fill(cr);
  }
}

// The glass outline narrows to ±0.05s at cy to make the neck. In grey mode the glass is lighter
// (×1.25) and the sand darker (×0.8) than g, so the parts stay distinct.
void timerIcon(cairo_t* cr, double cx, double cy, double s, bool grey, Rgb g) {
  double w = s * 0.5, h = s * 0.74;
  Rgb frame = grey ? g : Rgb{0.16, 0.2, 0.3};
  Rgb glass = grey ? shade(g, 1.25) : Rgb{0.93, 0.97, 1.0};
  Rgb sand = grey ? shade(g, 0.8) : Rgb{1.0, 0.78, 0.3};
  double top = cy - h / 2, bot = cy + h / 2;
  // Glass.
  cairo_move_to(cr, cx - w / 2, top + s * 0.06);
  cairo_line_to(cr, cx + w / 2, top + s * 0.06);
  cairo_curve_to(cr, cx + w / 2, cy - s * 0.1, cx + s * 0.05, cy - s * 0.05, cx + s * 0.05, cy);
  cairo_curve_to(cr, cx + s * 0.05, cy + s * 0.05, cx + w / 2, cy + s * 0.1, cx + w / 2, bot - s * 0.06);
  cairo_line_to(cr, cx - w / 2, bot - s * 0.06);
  cairo_curve_to(cr, cx - w / 2, cy + s * 0.1, cx - s * 0.05, cy + s * 0.05, cx - s * 0.05, cy);
  cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.05, cx - w / 2, cy - s * 0.1, cx - w / 2, top + s * 0.06);
  cairo_close_path(cr);
  setColour(cr, glass);
  // fill_preserve keeps the glass path so the same outline can be stroked in the frame colour.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, s * 0.035);
  setColour(cr, frame);
  cairo_stroke(cr);
  // Sand: a heap below, a little left above, and the stream.
  cairo_move_to(cr, cx - w * 0.42, bot - s * 0.08);
  cairo_curve_to(cr, cx - w * 0.2, bot - s * 0.2, cx + w * 0.2, bot - s * 0.2, cx + w * 0.42, bot - s * 0.08);
  cairo_close_path(cr);
  setColour(cr, sand);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.25, cy - s * 0.1);
  cairo_line_to(cr, cx + w * 0.25, cy - s * 0.1);
  cairo_line_to(cr, cx, cy - s * 0.01);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The stream runs down from the neck for 0.36h: with s=100, h=74, so it reaches cy+26.6 while
  // bot is cy+37.
  cairo_rectangle(cr, cx - s * 0.012, cy, s * 0.024, h * 0.36);
  cairo_fill(cr);
  // Caps.
  for (double y : {top, bot - s * 0.07}) {
    // The caps are drawn last so they cover the glass ends; at 1.24w they overhang each side by
    // 0.12w.
    roundRect(cr, cx - w * 0.62, y, w * 1.24, s * 0.07, s * 0.02);
    setColour(cr, frame);
    cairo_fill(cr);
  }
}

void colorerIcon(cairo_t* cr, double cx, double cy, double s, bool grey, Rgb g) {
  // In grey mode the drop is filled flat and the function returns early, skipping the rim and the
  // highlight dot.
  drop(cr, cx, cy, s * 0.82);
  if (grey) {
    setColour(cr, g);
    cairo_fill(cr);
    return;
  }
  Gradient p = Gradient::linear(cx - s * 0.3, cy - s * 0.4, cx + s * 0.3, cy + s * 0.4);
  const int cols[5] = {1, 3, 4, 6, 7};
  // The five stops fall evenly at 0, 0.25, 0.5, 0.75 and 1 along the diagonal.
  for (int i = 0; i < 5; ++i) {
    Rgb c = stoneColour(cols[i]);
    p.stop(i / 4.0, c);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, s * 0.035);
  setColour(cr, {1, 1, 1}, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, cx - s * 0.09, cy + s * 0.05, s * 0.07, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
}

void flashIcon(cairo_t* cr, double cx, double cy, double s, bool grey, Rgb g) {
  const double pts[][2] = {{0.10, -0.46}, {-0.24, 0.04}, {-0.02, 0.04}, {-0.12, 0.46},
                           {0.26, -0.08}, {0.03, -0.08}, {0.16, -0.46}};
  // The glow is painted before the bolt so it sits behind it.
  if (!grey) glow(cr, cx, cy, s * 0.5, {1, 0.95, 0.6}, 0.55, 1.3);
  // Clearing the path makes the first line_to act as a move_to, so the bolt does not join any
  // earlier path.
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) cairo_line_to(cr, cx + pts[i][0] * s, cy + pts[i][1] * s);
  cairo_close_path(cr);
  setColour(cr, grey ? g : Rgb{1, 0.97, 0.7});
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.04);
  // The outline is darker than the fill in both modes; in grey mode it is g shaded by 0.7.
  setColour(cr, grey ? shade(g, 0.7) : Rgb{0.75, 0.35, 0.05});
  cairo_stroke(cr);
}

// An upward arrow with its tip at cy-0.44s, a head 0.56s wide, and a shaft 0.2s wide ending at
// cy+0.18s.
void arrowIcon(cairo_t* cr, double cx, double cy, double s, bool grey, Rgb g) {
  Rgb ink = grey ? g : Rgb{0.10, 0.22, 0.55};
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - s * 0.44);
  cairo_line_to(cr, cx + s * 0.28, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.1, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.1, cy + s * 0.18);
  cairo_line_to(cr, cx - s * 0.1, cy + s * 0.18);
  cairo_line_to(cr, cx - s * 0.1, cy - s * 0.1);
  cairo_line_to(cr, cx - s * 0.28, cy - s * 0.1);
  cairo_close_path(cr);
  setColour(cr, ink);
  cairo_fill(cr);
  // A dotted trail below: where the stone will fly.
  for (int i = 0; i < 3; ++i) {
    // The dots shrink and fade: i=0 has radius 0.045s at alpha 1, and i=2 has radius 0.029s at
    // cy+0.47s at alpha 0.5.
    cairo_arc(cr, cx, cy + s * (0.27 + 0.1 * i), s * (0.045 - 0.008 * i), 0, 2 * M_PI);
    setColour(cr, ink, 1 - 0.25 * i);
    cairo_fill(cr);
  }
}

}  // namespace

// The save/restore keeps the painters' line width, cap, join and source from leaking out. Kind 5
// and every unknown kind draw the arrow.
void powerIcon(cairo_t* cr, int kind, double cx, double cy, double size, bool greyed) {
  Rgb g{0.42, 0.46, 0.52};
  cairo_save(cr);
  switch (kind) {
    case 1: bombIcon(cr, cx, cy, size, greyed, g); break;
    case 2: timerIcon(cr, cx, cy, size, greyed, g); break;
    case 3: colorerIcon(cr, cx, cy, size, greyed, g); break;
    case 4: flashIcon(cr, cx, cy, size, greyed, g); break;
    default: arrowIcon(cr, cx, cy, size, greyed, g); break;
  }
  cairo_restore(cr);
}

void powerToken(cairo_t* cr, int kind, double cx, double cy, double d) {
  Rgb c = powerColour(kind);
  double r = d / 2;
  cairo_save(cr);
  // The callback traces the shadow circle 1.5 units low and grown by gr; the body's r-1.5 radius
  // leaves room for its 2-unit white stroke inside d.
  softShadow(cr, [&](double gr) { cairo_arc(cr, cx, cy + 1.5, r - 1 + gr, 0, 2 * M_PI); }, {0, 0, 0}, 0.5, 2, 3);
  cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
  Gradient p = Gradient::radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  Rgb hi = mix(c, {1, 1, 1}, 0.45), lo = shade(c, 0.55);
  p.stop(0, hi);
  p.stop(1, lo);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  setColour(cr, {1, 1, 1}, 0.85);
  cairo_stroke(cr);
  powerIcon(cr, kind, cx, cy + 0.5, d * 0.66);
  // Gloss on the upper half.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - r * 0.45);
  // The ellipse is built while scaled (0.62r wide, 0.31r tall). The path survives cairo_restore,
  // so it is then filled with a gradient in unscaled coordinates.
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * M_PI);
  cairo_restore(cr);
  // The gloss fades from alpha 0.55 at the token top (cy-r) to nothing at cy-0.1r.
  Gradient gl = Gradient::linear(0, cy - r, 0, cy - r * 0.1);
  gl.stop(0, 1, 1, 1, 0.55);
  gl.stop(1, 1, 1, 1, 0.0);
  cairo_set_source(cr, gl);
  cairo_fill(cr);
  cairo_restore(cr);
}

void powerSlotFace(cairo_t* cr, int kind, double cx, double cy, double s, bool full) {
  Rgb c = powerColour(kind);
  cairo_save(cr);
  roundRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.2);
  Gradient p = Gradient::linear(0, cy - s / 2, 0, cy + s / 2);
  // A full slot takes the kind's colour, while an empty one gets a fixed dark gradient and a
  // greyed icon.
  if (full) {
    Rgb a = mix(c, {1, 1, 1}, 0.35), b = shade(c, 0.62);
    p.stop(0, a);
    p.stop(1, b);
  } else {
    p.stop(0, 0.20, 0.24, 0.30);
    p.stop(1, 0.10, 0.12, 0.17);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  if (full) {
    cairo_save(cr);
    roundRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.2);
    // Clipping to the same rounded square keeps the glow inside the face.
    cairo_clip(cr);
    glow(cr, cx, cy, s * 0.55, {1, 1, 1}, 0.35, 1.2);
    cairo_restore(cr);
    // The icon sits on a small dark disc when the face is light, so it always reads.
    if (kind == 5 || kind == 2) {
      cairo_arc(cr, cx, cy, s * 0.36, 0, 2 * M_PI);
      setColour(cr, {1, 1, 1}, 0.55);
      cairo_fill(cr);
    }
  }
  powerIcon(cr, kind, cx, cy, s * 0.78, !full);
  cairo_restore(cr);
}

// Outlines a right-pointing arrow with a head 0.42w long and h tall and a shaft 0.4h thick. For
// example, w=50 and h=20 give a shaft from cx-25 to cx-4 at ±4, and a head flaring to ±10 with its
// tip at cx+25.
void arrowRight(cairo_t* cr, double cx, double cy, double w, double h) {
  double hw = w / 2, hh = h / 2, head = w * 0.42, shaft = h * 0.2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - hw, cy - shaft);
  cairo_line_to(cr, cx + hw - head, cy - shaft);
  cairo_line_to(cr, cx + hw - head, cy - hh);
  cairo_line_to(cr, cx + hw, cy);
  cairo_line_to(cr, cx + hw - head, cy + hh);
  cairo_line_to(cr, cx + hw - head, cy + shaft);
  cairo_line_to(cr, cx - hw, cy + shaft);
  cairo_close_path(cr);
}

void triangleSign(cairo_t* cr, double cx, double cy, double size, bool right) {
  // d flips the direction. The tip is 0.9h ahead of cx and the base 0.6h behind, spanning the full
  // size, so the triangle is 0.75·size wide.
  double d = right ? 1 : -1, h = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx + d * h * 0.9, cy);
  cairo_line_to(cr, cx - d * h * 0.6, cy - h);
  cairo_line_to(cr, cx - d * h * 0.6, cy + h);
  cairo_close_path(cr);
}

}  // namespace dg::ui
