/*
 * Paints the diamond stones onto a cairo context, with every tone worked out from one stone
 * colour. paintStone saves the cairo state, lays the ground shadow, then picks a body. Colour 10
 * gets the grey anchor body with dimmed rim lines, whatever the set. Simple gets flat nested
 * diamonds; Original gets a faceted body, rim lines and a glint; Symbols and Numbers get a flatter
 * faceted body plus a mark. facet() multiplies every tone by light, so light < 1 darkens the whole
 * stone.
 */
#include "families/ui/stonepaint.h"

#include <cmath>
#include <string>

#include "families/ui/uikit.h"
#include "toolkit/gradient.h"
#include "toolkit/noise.h"

namespace dg::ui {

namespace {

// With the centre at 36 in a 72 px cell, the corners land at 0.5 and 71.5.
constexpr double kR = 35.5;  // half-diagonal of a stone

// A facet colour: lit facets lean to white, shaded ones to a deep tone of the colour itself
// (a little blue in the shadow keeps white and yellow stones from going muddy).
Rgb facet(Rgb c, double k, double light) {
  // Example for red {1,0,0}: k 0.66 gives {0.64,0,0}; k 1.38 mixes it 0.342 of the way toward
  // white.
  Rgb f = k >= 1 ? mix(c, {1, 1, 1}, (k - 1) * 0.9) : Rgb{c.r * k * 0.97, c.g * k * 0.99, c.b * std::min(1.0, k * 1.06)};
  return {f.r * light, f.g * light, f.b * light};
}

// Only builds the closed path; the caller sets the source and fills it. pts must hold at least one
// point.
void fillPoly(cairo_t* cr, const double (*pts)[2], int n) {
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy) {
  // A soft shadow: the diamond dropped a few pixels, plus a small pool under the lower corner.
  softShadow(cr, [&](double g) { diamond(cr, cx, cy + 4.5, kR - 3 + g); }, {0, 0, 0}, 0.45, 3.5, 5);
  cairo_save(cr);
  // The pool sits just below the lower corner; scaling y by 0.3 squashes the round glow into a
  // flat ellipse, and restore undoes the scale.
  cairo_translate(cr, cx, cy + kR + 1.5);
  cairo_scale(cr, 1, 0.3);
  glow(cr, 0, 0, 18, {0, 0, 0}, 0.45, 0.9);
  cairo_restore(cr);
}

// light scales only the upper highlight; the lower-right dark line keeps a fixed 0.35 alpha.
void rimLines(cairo_t* cr, double cx, double cy, double light) {
  cairo_save(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Light on the upper-left edges, dark on the lower-right ones.
  cairo_move_to(cr, cx - kR + 1, cy);
  cairo_line_to(cr, cx, cy - kR + 1);
  cairo_line_to(cr, cx + kR - 1, cy);
  setColour(cr, {1, 1, 1}, 0.55 * light);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - kR + 1, cy);
  cairo_line_to(cr, cx, cy + kR - 1);
  cairo_line_to(cr, cx + kR - 1, cy);
  setColour(cr, {0, 0, 0}, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void glint(cairo_t* cr, double x, double y, double size, double alpha) {
  cairo_save(cr);
  glow(cr, x, y, size * 1.2, {1, 1, 1}, 0.55 * alpha, 1.3);
  star(cr, x, y, 4, size, size * 0.16, -90);
  setColour(cr, {1, 1, 1}, 0.95 * alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The cut-glass body: four crown facets around a table, lit from the upper left.
// table = half-diagonal of the table as a fraction of the stone's; contrast scales the lighting.
void facetedBody(cairo_t* cr, double cx, double cy, Rgb c, double table, double contrast, double light) {
  double t = kR * table;
  double T[2] = {cx, cy - kR}, Rr[2] = {cx + kR, cy}, B[2] = {cx, cy + kR}, L[2] = {cx - kR, cy};
  double t0[2] = {cx, cy - t}, tr[2] = {cx + t, cy}, tb[2] = {cx, cy + t}, tl[2] = {cx - t, cy};
  struct F {
    const double *a, *b, *c, *d;
    double k;
  };
  // Pulls each facet weight toward 1 by contrast: at 0.7, weight 1.38 becomes 1.266 and 0.66
  // becomes 0.762; at 0 every facet is flat.
  auto k = [&](double v) { return 1 + (v - 1) * contrast; };
  // The upper-left facet is brightest and the lower-right one darkest, which gives the light from
  // the upper left. Each quad runs two outer corners, then the matching table corners.
  F facets[4] = {{L, T, t0, tl, k(1.38)}, {T, Rr, tr, t0, k(1.04)}, {B, L, tl, tb, k(0.86)}, {Rr, B, tb, tr, k(0.66)}};
  for (auto& f : facets) {
    double pts[4][2] = {{f.a[0], f.a[1]}, {f.b[0], f.b[1]}, {f.c[0], f.c[1]}, {f.d[0], f.d[1]}};
    fillPoly(cr, pts, 4);
    // Each facet brightens toward its outer edge, as light catches the rim of cut glass.
    double mx = (f.a[0] + f.b[0]) / 2, my = (f.a[1] + f.b[1]) / 2;
    double ix = (f.c[0] + f.d[0]) / 2, iy = (f.c[1] + f.d[1]) / 2;
    Gradient p = Gradient::linear(ix, iy, mx, my);
    // Each facet ramps from 0.94 to 1.08 times its weight, from the table edge out to the rim.
    Rgb inner = facet(c, f.k * 0.94, light), outer = facet(c, f.k * 1.08, light);
    p.stop(0, inner);
    p.stop(1, outer);
    cairo_set_source(cr, p);
    cairo_fill(cr);
  }
  // The table: light from the upper left and a refracted glow in its lower right.
  diamond(cr, cx, cy, t);
  Gradient p = Gradient::linear(cx - t, cy - t, cx + t, cy + t);
  Rgb a = facet(c, k(1.22), light), b = facet(c, k(0.92), light);
  p.stop(0, a);
  p.stop(1, b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_save(cr);
  diamond(cr, cx, cy, t);
  cairo_clip(cr);
  // The glow is clipped to the table, and the restore drops that clip before the edge strokes
  // below.
  glow(cr, cx + t * 0.35, cy + t * 0.35, t * 0.9, facet(c, 1.35, light), 0.45 * contrast, 1.2);
  cairo_restore(cr);
  // Facet edges.
  cairo_save(cr);
  cairo_set_line_width(cr, 0.8);
  for (const double* v : {T, Rr, B, L}) {
    // Moving a corner toward the centre by the table fraction lands exactly on the table's
    // matching corner, because t = kR * table.
    double ix = cx + (v[0] - cx) * table, iy = cy + (v[1] - cy) * table;
    cairo_move_to(cr, v[0], v[1]);
    cairo_line_to(cr, ix, iy);
  }
  diamond(cr, cx, cy, t);
  setColour(cr, {1, 1, 1}, 0.28 * light * contrast);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void flatBody(cairo_t* cr, double cx, double cy, Rgb c, double light) {
  diamond(cr, cx, cy, kR);
  setColour(cr, facet(c, 0.74, light));
  cairo_fill(cr);
  diamond(cr, cx, cy, kR - 4);
  setColour(cr, facet(c, 1.0, light));
  cairo_fill(cr);
  diamond(cr, cx, cy, kR * 0.5);
  setColour(cr, facet(c, 1.22, light));
  cairo_fill(cr);
  // One small clean highlight.
  cairo_arc(cr, cx - 11, cy - 11, 3, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.75 * light);
  cairo_fill(cr);
}

void anchorBody(cairo_t* cr, double cx, double cy, double light) {
  Rgb grey{0.52, 0.53, 0.55};
  // Weathered stone: facets of grey with a mottled texture.
  facetedBody(cr, cx, cy, grey, 0.5, 0.55, light);
  cairo_save(cr);
  diamond(cr, cx, cy, kR);
  cairo_clip(cr);
  // The loop covers the 72 px square around the centre in 2 px cells, and the diamond clip trims
  // it. The noise is sampled at screen positions, so the mottling depends on where the stone is
  // painted. For example, n 0.7 with a pit gives a = 0.475, drawn at alpha 0.285.
  for (int y = 0; y < 72; y += 2)
    for (int x = 0; x < 72; x += 2) {
      double n = softFbm((cx + x) / 9.0, (cy + y) / 9.0, 77, 3);
      double pit = softNoise((x + cx) / 3.0, (y + cy) / 3.0, 31);
      double a = std::max(0.0, n - 0.45) * 0.9 + (pit > 0.82 ? 0.25 : 0);
      cairo_rectangle(cr, cx - 36 + x, cy - 36 + y, 2, 2);
      setColour(cr, {0.15, 0.14, 0.12}, a * 0.6);
      cairo_fill(cr);
    }
  // The metal clasp: an iron band across the stone with rivets, and a ring at the top.
  double bandY = cy - 4;
  // The band is still inside the diamond clip, which is released at the restore below, so its ends
  // follow the stone's edges. The ring comes after that restore and can reach past the clip.
  cairo_rectangle(cr, cx - kR, bandY - 6, 2 * kR, 12);
  Gradient p = Gradient::linear(0, bandY - 6, 0, bandY + 6);
  p.stop(0, 0.62 * light, 0.60 * light, 0.56 * light);
  p.stop(0.35, 0.40 * light, 0.39 * light, 0.37 * light);
  p.stop(1, 0.16 * light, 0.15 * light, 0.15 * light);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  for (double rx : {-22.0, 0.0, 22.0}) {
    cairo_arc(cr, cx + rx, bandY, 2.2, 0, 2 * M_PI);
    setColour(cr, {0.80 * light, 0.78 * light, 0.72 * light});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy - kR + 13, 5.5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2.6);
  setColour(cr, {0.22 * light, 0.21 * light, 0.2 * light});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, {0.7 * light, 0.68 * light, 0.62 * light});
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

bool lightColour(int c) {
  Rgb k = stoneColour(c);
  // Rec. 709 luma weights, applied to the palette components as they are, with a cut at 0.6.
  return 0.2126 * k.r + 0.7152 * k.g + 0.0722 * k.b > 0.6;
}

void stoneSymbol(cairo_t* cr, int c, double cx, double cy, double s) {
  double h = s / 2;
  // Colour 9, or any value outside 1..8, falls to the ring.
  switch (c) {
    case 1: heart(cr, cx, cy + s * 0.04, s * 1.02); break;
    case 2:  // triangle
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - h * 0.95);
      cairo_line_to(cr, cx + h, cy + h * 0.75);
      cairo_line_to(cr, cx - h, cy + h * 0.75);
      cairo_close_path(cr);
      break;
    case 3: star(cr, cx, cy + s * 0.04, 5, h * 1.1, h * 0.46); break;
    case 4: cairo_rectangle(cr, cx - h * 0.72, cy - h * 0.72, h * 1.44, h * 1.44); break;
    case 5: drop(cr, cx, cy, s * 1.05); break;
    case 6:  // crescent moon
      cairo_new_sub_path(cr);
      // The outer arc leaves a gap on the right, and the inner arc runs backwards through it to
      // carve the crescent's bite.
      cairo_arc(cr, cx, cy, h * 0.9, 0.5, 2 * M_PI - 0.5);
      cairo_arc_negative(cr, cx + h * 0.5, cy - h * 0.05, h * 0.72, 2 * M_PI - 1.2, 1.2);
      cairo_close_path(cr);
      break;
    case 7: {  // cross
      double a = h * 0.95, b = h * 0.34;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx - b, cy - a);
      cairo_line_to(cr, cx + b, cy - a);
      cairo_line_to(cr, cx + b, cy - b);
      cairo_line_to(cr, cx + a, cy - b);
      cairo_line_to(cr, cx + a, cy + b);
      cairo_line_to(cr, cx + b, cy + b);
      cairo_line_to(cr, cx + b, cy + a);
      cairo_line_to(cr, cx - b, cy + a);
      cairo_line_to(cr, cx - b, cy + b);
      cairo_line_to(cr, cx - a, cy + b);
      cairo_line_to(cr, cx - a, cy - b);
      cairo_line_to(cr, cx - b, cy - b);
      cairo_close_path(cr);
      break;
    }
    case 8:  // four-petal flower
      for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * h * 0.5, cy + std::sin(a) * h * 0.5, h * 0.47, 0, 2 * M_PI);
      }
      break;
    default:  // 9: ring
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, h * 0.85, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      // The inner circle runs the other way, so under the winding fill rule set in mark it leaves
      // a hole.
      cairo_arc_negative(cr, cx, cy, h * 0.42, 2 * M_PI, 0);
      break;
  }
}

// A mark (symbol or digit) on a stone, in a tone that stands out against the stone's colour.
static void mark(cairo_t* cr, int c, StoneSet set, double cx, double cy, double light) {
  // Light stones get dark ink in their own hue with a white halo; dark stones get near-white ink
  // with a near-black halo.
  bool darkMark = lightColour(c);
  Rgb ink = darkMark ? facet(stoneColour(c), 0.28, light) : Rgb{light, light, light * 0.98};
  Rgb halo = darkMark ? Rgb{light, light, light} : Rgb{0.05, 0.03, 0.08};
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (set == StoneSet::Symbols) {
    stoneSymbol(cr, c, cx, cy, 27);
  } else {
    std::string d(1, static_cast<char>('0' + c));
    useFace(cr, Face::Display, 33);
    cairo_text_extents_t e;
    cairo_text_extents(cr, d.c_str(), &e);
    // Centres the digit's ink box (bearing and extents) on the point, not its advance, so digits
    // of any shape sit in the middle.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, d.c_str());
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The 4 px stroke is preserved and then the fill covers its inner half, which leaves a 2 px halo
  // outside the mark.
  cairo_set_line_width(cr, 4);
  setColour(cr, halo, 0.45);
  cairo_stroke_preserve(cr);
  setColour(cr, ink, 0.95);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintStone(cairo_t* cr, double cx, double cy, int c, StoneSet set, double light) {
  cairo_save(cr);
  groundShadow(cr, cx, cy);
  // The restore before the early return keeps the save above balanced.
  if (c == 10) {
    anchorBody(cr, cx, cy, light);
    rimLines(cr, cx, cy, light * 0.6);
    cairo_restore(cr);
    return;
  }
  Rgb col = stoneColour(c);
  switch (set) {
    case StoneSet::Simple:
      flatBody(cr, cx, cy, col, light);
      break;
    case StoneSet::Original:
      // Original uses a smaller table at full contrast; the mark sets below use a larger, calmer
      // table (0.58, contrast 0.7) behind the symbol or digit.
      facetedBody(cr, cx, cy, col, 0.48, 1.0, light);
      rimLines(cr, cx, cy, light);
      glint(cr, cx - 13, cy - 14, 8, light);
      break;
    case StoneSet::Symbols:
    case StoneSet::Numbers:
      facetedBody(cr, cx, cy, col, 0.58, 0.7, light);
      rimLines(cr, cx, cy, light);
      mark(cr, c, set, cx, cy + 1, light);
      glint(cr, cx - 17, cy - 10, 5, light * 0.8);
      break;
  }
  cairo_restore(cr);
}

}  // namespace dg::ui
