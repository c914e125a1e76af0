#include "pictures/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace dg {

namespace {

const char* fontFile(Face f) {
  switch (f) {
    case Face::display: return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    case Face::displayBold: return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    case Face::body: return "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    case Face::bodyBold: return "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
    case Face::bodyItalic: return "/usr/share/fonts/truetype/open-sans/OpenSans-Italic.ttf";
  }
  return "";
}

// One FreeType library per thread: families run in parallel and FreeType objects are not
// thread-safe. Faces live as long as the cairo font face that wraps them.
FT_Library library() {
  thread_local struct Lib {
    FT_Library lib = nullptr;
    Lib() { FT_Init_FreeType(&lib); }
  } l;
  return l.lib;
}

const cairo_user_data_key_t kFaceKey{};

cairo_font_face_t* loadFace(Face f) {
  thread_local cairo_font_face_t* cache[5] = {};
  int i = static_cast<int>(f);
  if (cache[i]) return cache[i];
  FT_Face ft = nullptr;
  if (FT_New_Face(library(), fontFile(f), 0, &ft) != 0) return nullptr;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  cairo_font_face_set_user_data(face, &kFaceKey, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
  cache[i] = face;  // kept for the thread's life
  return face;
}

}  // namespace

bool setFace(cairo_t* cr, Face face, double size) {
  cairo_font_face_t* f = loadFace(face);
  if (!f) return false;
  cairo_set_font_face(cr, f);
  cairo_set_font_size(cr, size);
  return true;
}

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
