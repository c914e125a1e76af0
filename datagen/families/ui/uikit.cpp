/*
 * Implements the drawing kit on a caller's cairo context. The shape functions only add sub-paths
 * for the caller to fill or stroke, while glow, shadows, panels, wells, dividers and text draw and
 * wrap their state in cairo_save/restore. glassPanel layers shadow, body, frost, sheen and rims
 * from those pieces. The painting helpers give each Painting a fresh Canvas and write it as a PNG
 * below the output folder.
 */
#include "families/ui/uikit.h"

#include "toolkit/gradient.h"
#include "toolkit/noise.h"
#include "toolkit/typeface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace dg::ui {

// ---- colour ---------------------------------------------------------------------------------

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb shade(Rgb c, double k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k};
  return mix(c, {1, 1, 1}, std::min(1.0, k - 1));
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// ---- shapes ---------------------------------------------------------------------------------

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clamps the radius to half the width and height so the corner arcs never overlap; a pill with r
  // = h/2 gets semicircular ends.
  r = std::min({r, w / 2, h / 2});
  // A new sub-path, so no line joins the shape to the previous current point; the arcs run
  // clockwise from the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void pill(cairo_t* cr, double x, double y, double w, double h) { roundRect(cr, x, y, w, h, h / 2); }

void diamond(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r, cy);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotDeg) {
  cairo_new_sub_path(cr);
  // Alternates outer and inner vertices 180/points degrees apart: 5 points give 10 vertices 36
  // degrees apart. The default -90 puts the first point straight up on the y-down canvas.
  for (int i = 0; i < points * 2; ++i) {
    double a = (rotDeg + 180.0 * i / points) * M_PI / 180;
    double r = (i % 2) ? inner : outer;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  // Two lobes and a point, s = overall width.
  double h = s * 0.5;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + h * 0.95);
  cairo_curve_to(cr, cx - s * 0.62, cy + h * 0.25, cx - s * 0.55, cy - h * 0.95, cx, cy - h * 0.35);
  cairo_curve_to(cr, cx + s * 0.55, cy - h * 0.95, cx + s * 0.62, cy + h * 0.25, cx, cy + h * 0.95);
  cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double s) {
  // A water drop pointing up, s = height.
  double r = s * 0.32;
  // Centre of the round bottom, placed so its lowest point is cy + s/2; with the tip at cy - s/2
  // the shape is s tall.
  double by = cy + s * 0.5 - r;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + r * 0.35, by - r * 1.2, cx + r, by - r * 0.6, cx + r, by);
  cairo_arc(cr, cx, by, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, by - r * 0.6, cx - r * 0.35, by - r * 1.2, cx, cy - s * 0.5);
  cairo_close_path(cr);
}

// ---- light ----------------------------------------------------------------------------------

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0, double falloff) {
  Gradient p = Gradient::radial(cx, cy, 0, cx, cy, r);
  // Thirteen stops with alpha a0 * (1 - t)^(1.5 * falloff): falloff 1.6 gives exponent 2.4, so
  // alpha is about 0.19 a0 halfway out and 0 at radius r.
  for (int i = 0; i <= 12; ++i) {
    double t = i / 12.0;
    double a = a0 * std::pow(1 - t, falloff * 1.5) * (1 - t * t * 0.0);
    p.stop(t, c, std::max(0.0, a));
  }
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void softShadow(cairo_t* cr, const std::function<void(double)>& path, Rgb c, double alpha, double spread,
                int steps) {
  cairo_save(cr);
  // Fills from the widest layer inward, each layer at alpha/steps, so the core, which every layer
  // covers, is darkest; 8 steps at 0.55 give about 0.069 per layer. path(g) must rebuild the path
  // each time because cairo_fill consumes it.
  for (int i = steps; i >= 1; --i) {
    double g = spread * i / steps;
    path(g);
    setColour(cr, c, alpha / steps);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// ---- frosted glass --------------------------------------------------------------------------

// A frosted texture: soft clouds of value noise, worked out at a quarter of the size and
// smoothly enlarged, painted white at low alpha and clipped by the caller's path. (No per-pixel
// grain: it would not show and would make the pictures large and slow to load.)
static void frost(cairo_t* cr, double x, double y, double w, double h, double strength, uint32_t seed) {
  // A quarter of the size plus two cells, so after the 4x scale the grid covers at least w by h.
  int cw = static_cast<int>(std::ceil(w / 4)) + 2, ch = static_cast<int>(std::ceil(h / 4)) + 2;
  Canvas coarse(cw, ch);
  std::vector<uint8_t> cp(static_cast<size_t>(cw) * ch * 4);
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) {
      double n = softFbm(i / 15.0, j / 15.0, seed, 3);
      uint8_t* o = &cp[(static_cast<size_t>(j) * cw + i) * 4];
      o[0] = o[1] = o[2] = 255;
      // Alpha is noise times strength times 400, clamped to 0..255; for example 0.5 * 0.05 * 400 =
      // 10.
      o[3] = static_cast<uint8_t>(std::clamp(n * strength * 400, 0.0, 255.0));
    }
  coarse.setRgba(cp);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 4, 4);
  cairo_set_source_surface(cr, coarse.surface(), 0, 0);
  // Bilinear filtering smooths the enlarged coarse pixels into soft clouds instead of 4 px blocks.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

void glassPanel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& st) {
  double r = st.radius;
  cairo_save(cr);
  // The shadow grows 0.6 g sideways, 0.3 g up and 0.8 g down; with shadow 10, the outermost layer
  // reaches 6 px left and right, 3 px above and 8 px below the panel.
  if (st.shadow > 0)
    softShadow(
        cr, [&](double g) { roundRect(cr, x - g * 0.6, y - g * 0.3, w + g * 1.2, h + g * 1.1, r + g); }, ink::shadow,
        0.55, st.shadow, 8);

  // Body: a deep-sea gradient, slightly see-through.
  roundRect(cr, x, y, w, h, r);
  Gradient body = Gradient::linear(0, y, 0, y + h);
  body.stop(0, st.top, st.alpha);
  body.stop(1, st.bottom, std::min(1.0, st.alpha + 0.03));
  cairo_set_source(cr, body);
  // Keeps the body path so that the clip below uses the same outline.
  cairo_fill_preserve(cr);

  // Frost and a sheen from the upper left, clipped to the body.
  cairo_save(cr);
  // The clip lives inside the inner save, so the restore after the pool lifts it before the rims
  // are stroked.
  cairo_clip(cr);
  frost(cr, x, y, w, h, st.frost, st.seed);
  Gradient sheen = Gradient::linear(x, y, x + w * 0.35, y + h * 0.9);
  sheen.stop(0, 1, 1, 1, 0.13);
  sheen.stop(0.45, 1, 1, 1, 0.03);
  sheen.stop(1, 1, 1, 1, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  // Light pooled along the bottom edge, as in a lit glass slab.
  Gradient pool = Gradient::linear(0, y + h - 30, 0, y + h);
  pool.stop(0, 0.55, 0.8, 1, 0);
  pool.stop(1, 0.55, 0.8, 1, 0.10);
  cairo_set_source(cr, pool);
  cairo_paint(cr);
  cairo_restore(cr);

  // Rim: a dark outer line, a light inner line brighter at the top.
  roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  // The half-pixel inset puts this 1 px line on whole pixels rather than spreading it over two.
  cairo_set_line_width(cr, 1.0);
  setColour(cr, ink::shadow, 0.7);
  cairo_stroke(cr);
  // The lighter rim sits 1.75 px in at width 1.5, just inside the dark line.
  roundRect(cr, x + 1.75, y + 1.75, w - 3.5, h - 3.5, r - 1.5);
  Gradient rim = Gradient::linear(0, y, 0, y + h);
  rim.stop(0, ink::rim, 0.85);
  rim.stop(0.5, ink::rim, 0.35);
  rim.stop(1, ink::rim, 0.55);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (st.innerLine) {
    roundRect(cr, x + 7.5, y + 7.5, w - 15, h - 15, std::max(2.0, r - 6));
    setColour(cr, ink::rim, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void well(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  roundRect(cr, x, y, w, h, r);
  Gradient p = Gradient::linear(0, y, 0, y + h);
  p.stop(0, 0.0, 0.02, 0.06, alpha);
  p.stop(1, 0.03, 0.07, 0.14, alpha * 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Inner shadow along the top, light along the bottom edge.
  roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  Gradient e = Gradient::linear(0, y, 0, y + h);
  e.stop(0, 0, 0, 0, 0.6);
  e.stop(0.5, 0.5, 0.7, 0.9, 0.15);
  e.stop(1, 0.8, 0.9, 1.0, 0.45);
  cairo_set_source(cr, e);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void divider(cairo_t* cr, double x0, double x1, double y, double alpha) {
  cairo_save(cr);
  // Alpha peaks at the middle of x0..x1 and fades to 0 at both ends of the 1 px strip.
  Gradient p = Gradient::linear(x0, 0, x1, 0);
  p.stop(0, ink::rim, 0);
  p.stop(0.5, ink::rim, alpha);
  p.stop(1, ink::rim, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x0, y, x1 - x0, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- text -----------------------------------------------------------------------------------

double textWidth(cairo_t* cr, const TextStyle& st, const std::string& s) {
  // Leaves the face set on cr and returns the advance, not the ink extent, so spaces count toward
  // the width.
  useFace(cr, st.face, st.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

double ascent(cairo_t*, const TextStyle& st) {
  // The fonts' own ascents leave much room above the capitals; this puts the capitals and
  // x-height in the middle of the line box instead.
  return st.size * 0.98;
}

double lineHeight(cairo_t*, const TextStyle& st) { return st.size * 1.32; }

void text(cairo_t* cr, const TextStyle& st, const std::string& s, double x, double y, Align align) {
  if (s.empty()) return;
  double w = textWidth(cr, st, s);
  double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
  // The baseline lies ascent() below the top of the line box that y gives.
  double base = y + ascent(cr, st);
  cairo_save(cr);
  useFace(cr, st.face, st.size);
  if (st.shadow > 0) {
    // A soft shadow: the glyphs offset down-right, stroked wide and faint, then narrow.
    cairo_new_path(cr);
    // The shadow path is shifted right and down by 0.05 and 0.07 of the size; the overlapping
    // strokes build alpha toward the glyph core before the fill.
    cairo_move_to(cr, left + st.size * 0.05, base + st.size * 0.07);
    cairo_text_path(cr, s.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double wdt : {st.size * 0.28, st.size * 0.16, st.size * 0.07}) {
      setColour(cr, ink::shadow, st.shadow * st.alpha * 0.28);
      cairo_set_line_width(cr, wdt);
      cairo_stroke_preserve(cr);
    }
    setColour(cr, ink::shadow, st.shadow * st.alpha * 0.6);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left, base);
  cairo_text_path(cr, s.c_str());
  if (st.outline > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink::shadow, st.alpha * 0.9);
    // The stroke straddles the path, so width outline * 2 leaves outline px outside the glyph; the
    // fill afterwards covers the inner half.
    cairo_set_line_width(cr, st.outline * 2);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, st.colour, st.alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

double fitSize(cairo_t* cr, TextStyle st, const std::string& s, double maxWidth) {
  while (st.size > 6 && textWidth(cr, st, s) > maxWidth) st.size -= 0.5;
  return st.size;
}

std::vector<std::string> wrap(cairo_t* cr, const TextStyle& st, const std::string& s, double width) {
  std::vector<std::string> lines;
  std::istringstream paras(s);
  std::string para;
  while (std::getline(paras, para, '\n')) {
    std::istringstream words(para);
    std::string word, line;
    bool any = false;
    while (words >> word) {
      std::string tryLine = line.empty() ? word : line + " " + word;
      // Words are never split: the width test is skipped while the line is empty, so a word wider
      // than width gets a line of its own.
      if (!line.empty() && textWidth(cr, st, tryLine) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tryLine;
      }
      any = true;
    }
    // An empty paragraph still yields an empty line, so blank lines keep their height in
    // paragraph().
    lines.push_back(any ? line : "");
  }
  return lines;
}

double paragraph(cairo_t* cr, const TextStyle& st, const std::string& s, double x, double y, double width,
                 Align align, double pitch) {
  if (pitch <= 0) pitch = lineHeight(cr, st);
  double ax = align == Align::Left ? x : align == Align::Centre ? x + width / 2 : x + width;
  for (const auto& line : wrap(cr, st, s, width)) {
    // Empty lines draw nothing but still advance y by pitch.
    text(cr, st, line, ax, y, align);
    y += pitch;
  }
  return y;
}

// ---- images of a family ---------------------------------------------------------------------

void writeOne(const std::string& outDir, const Painting& im) {
  Canvas c(im.w, im.h);
  im.paint(c);
  // A failed write prints the path and ends the whole process with status 1.
  if (!writePng(outDir + "/" + im.path, c)) {
    std::fprintf(stderr, "datagen: cannot write %s\n", im.path.c_str());
    std::exit(1);
  }
}

void writeAll(const std::string& outDir, const std::vector<Painting>& images) {
  for (const auto& im : images) writeOne(outDir, im);
}

std::vector<std::string> pathsOf(const std::vector<Painting>& images) {
  std::vector<std::string> v;
  for (const auto& im : images) v.push_back(im.path);
  return v;
}

}  // namespace dg::ui
