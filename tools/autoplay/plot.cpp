/*
 * Draws the margin sheet as a PNG with cairo: a dark background, a title, gridlines every 10 %, a
 * dashed 10 % line, then one mark per played record, left to right in record order. Records are
 * grouped by their label; each group takes a colour in the order it is first met, and a legend
 * lists the groups in that order. Unplayed records take no slot at all, so the x positions count
 * only the played ones.
 */
#include "autoplay/plot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>

namespace ap {

namespace {

// The image size and the margins around the plot area; the right margin leaves room for the
// legend. This gives a plot area of 1140 by 500 pixels.
constexpr int width = 1400, height = 620;
constexpr double left = 70, right = 190, top = 56, bottom = 64;
constexpr double plotW = width - left - right, plotH = height - top - bottom;

struct Rgb {
  double r, g, b;
};

// Twelve hues around the wheel, alternating light and dark so neighbours stay apart.
Rgb groupColour(int k) {
  // 0.4167 is close to 5/12, so the hue steps five twelfths round the wheel for each k, and odd k
  // are darker. For example, k = 1 gives hue 2.5 with light 0.55, which falls in case 2 and
  // returns {p, 0.55, t}.
  const double hue = std::fmod(k * 0.4167, 1.0) * 6.0;
  const double light = k % 2 ? 0.55 : 0.85;
  const double f = hue - std::floor(hue);
  const double q = light * (1 - 0.7 * f), t = light * (1 - 0.7 * (1 - f)), p = light * 0.3;
  switch (static_cast<int>(hue) % 6) {
    case 0: return {light, t, p};
    case 1: return {q, light, p};
    case 2: return {p, light, t};
    case 3: return {p, q, light};
    case 4: return {t, p, light};
    default: return {light, p, q};
  }
}

std::string groupLabel(const Record& r) {
  switch (r.kind) {
    case Kind::adventure: return "chapter " + std::to_string(r.series);
    case Kind::classic: return "classic " + std::to_string(r.series);
    case Kind::puzzles: return "puzzles " + std::to_string(r.series);
    case Kind::endless: return "endless";
  }
  return "";
}

// Centres item i in its slot of n equal slots. With n = 4 and i = 0 the mark sits at 70 + 1140 *
// 0.5 / 4 = 212.5.
double xOf(size_t i, size_t n) { return left + plotW * (static_cast<double>(i) + 0.5) / static_cast<double>(n); }
// Maps a fill percentage onto the plot height, with 100 % at the top. The 10 % line, for example,
// lands at 56 + 500 * 0.9 = 506.
double yOf(double fill) { return top + plotH * (1 - fill / 100.0); }

// The align argument shifts the start point back by that fraction of the text's advance width: 0
// starts the text at x, 0.5 centres it on x, and 1 ends it at x, as the axis numbers use.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, double align = 0) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - align * e.x_advance, y);
  cairo_show_text(cr, s.c_str());
}

void axes(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  for (int f = 0; f <= 100; f += 10) {
    cairo_set_source_rgb(cr, 0.30, 0.33, 0.40);
    cairo_move_to(cr, left, yOf(f));
    cairo_line_to(cr, left + plotW, yOf(f));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.85, 0.87, 0.90);
    text(cr, left - 8, yOf(f) + 4, std::to_string(f) + " %", 12, 1);
  }
  // The line no level may go below.
  cairo_set_source_rgb(cr, 1.0, 0.35, 0.30);
  cairo_set_line_width(cr, 2);
  const double dash[] = {8, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, left, yOf(10));
  cairo_line_to(cr, left + plotW, yOf(10));
  cairo_stroke(cr);
  // Clears the dash pattern, or the rotated axis title and every later line of the plot would
  // still be drawn dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_source_rgb(cr, 0.85, 0.87, 0.90);
  text(cr, left + plotW / 2, height - 18, "level", 14, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 20, top + plotH / 2);
  cairo_rotate(cr, -M_PI / 2);
  text(cr, 0, 0, "lowest clock fill", 14, 0.5);
  cairo_restore(cr);
}

}  // namespace

bool writeMarginSheet(const std::string& path, const std::vector<Record>& records, const std::string& title) {
  std::vector<const Record*> played;
  for (const Record& r : records)
    if (r.played) played.push_back(&r);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.09, 0.11, 0.16);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0.95, 0.96, 0.98);
  text(cr, left, 32, title, 18);
  // At least one slot, so xOf never divides by zero when no record was played.
  const size_t n = std::max<size_t>(played.size(), 1);
  axes(cr);

  std::map<std::string, int> groupIndex;
  std::vector<std::string> groupOrder;
  for (size_t i = 0; i < played.size(); ++i) {
    const Record& r = *played[i];
    const std::string g = groupLabel(r);
    // Colours follow the first appearance of each label, so a group that shows up again later
    // keeps its first colour.
    if (!groupIndex.count(g)) {
      groupIndex[g] = static_cast<int>(groupOrder.size());
      groupOrder.push_back(g);
    }
    const Rgb c = groupColour(groupIndex[g]);
    const double x = xOf(i, n), y = yOf(r.lowestFill());
    // A line from the level before in the same group, then the level's mark.
    if (i > 0 && groupLabel(*played[i - 1]) == g) {
      cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.6);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, xOf(i - 1, n), yOf(played[i - 1]->lowestFill()));
      cairo_line_to(cr, x, y);
      cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    if (r.won) {
      cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
      cairo_fill(cr);
    } else {  // lost on the first try: a cross
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, x - 5, y - 5);
      cairo_line_to(cr, x + 5, y + 5);
      cairo_move_to(cr, x + 5, y - 5);
      cairo_line_to(cr, x - 5, y + 5);
      cairo_stroke(cr);
    }
    // Adventure levels are numbered at 1 and every tenth; single levels at each series' first.
    const bool groupStart = i == 0 || groupLabel(*played[i - 1]) != g;
    const bool label = r.kind == Kind::adventure ? r.level == 1 || r.level % 10 == 0 : groupStart;
    if (label) {
      cairo_set_source_rgb(cr, 0.85, 0.87, 0.90);
      text(cr, x, top + plotH + 18, r.kind == Kind::adventure ? std::to_string(r.level) : r.name, 11, 0.5);
    }
  }
  // The legend stacks the groups 20 pixels apart in the right margin, in the order they were first
  // met.
  for (size_t g = 0; g < groupOrder.size(); ++g) {
    const Rgb c = groupColour(static_cast<int>(g));
    const double y = top + 14 + 20 * static_cast<double>(g);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_arc(cr, width - right + 24, y - 4, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.90, 0.92, 0.95);
    text(cr, width - right + 36, y, groupOrder[g], 13);
  }
  // The context is destroyed before the surface is written, and the surface is destroyed
  // afterwards whether or not the write succeeded.
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  // The labels' font came through fontconfig, whose caches outlive the sheet: a sheet is drawn
  // once in a run, so they are let go here rather than left for the leak check at exit.
  cairo_debug_reset_static_data();
  FcFini();
  return ok;
}

}  // namespace ap
