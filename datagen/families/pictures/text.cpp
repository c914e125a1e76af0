#include "families/pictures/text.h"

#include <utility>


namespace dg {

void textPath(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
}

double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double y, double r, double g, double b,
                  double outline) {
  double x = cx - textWidth(cr, text) / 2;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A wide faint stroke and a narrow firm one make a soft halo that reads on any ground.
  for (auto [w, a] : {std::pair{outline * 2.2, 0.18}, std::pair{outline, 0.7}}) {
    textPath(cr, text, x, y);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.1, a);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  textPath(cr, text, x, y);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace dg
