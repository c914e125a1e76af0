/*
 * Maps each Face to a font file and sets it on a cairo context. The FreeType-backed cairo faces
 * are kept in a process-wide cache guarded by a mutex, so each file is opened once and the same
 * face pointer is returned afterwards. useFace also fixes unhinted, grey anti-aliased rendering.
 */
#include "toolkit/typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>
#include <mutex>

#include "family.h"

namespace dg {

namespace {

const char* fontFile(Face f) {
  switch (f) {
    case Face::Display: return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    case Face::DisplayRegular: return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    case Face::Body: return "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    case Face::BodySemi: return "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
    case Face::BodyItalic: return "/usr/share/fonts/truetype/open-sans/OpenSans-Italic.ttf";
    case Face::BodyBold: return "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
    case Face::Label: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  }
  // Reached only for a value outside the listed enumerators. The empty path then fails to open in
  // fontFace.
  return "";
}

cairo_font_face_t* fontFace(const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, cairo_font_face_t*> faces;
  // The lock covers both the lookup and the insertion, so two threads asking for the same file
  // cannot create it twice.
  std::lock_guard<std::mutex> lock(mutex);
  auto it = faces.find(file);
  if (it != faces.end()) return it->second;
  // One FreeType library per face: cairo serialises the use of each face, and faces that share
  // nothing can then be drawn from different threads.
  FT_Library lib = nullptr;
  FT_Face ftFace = nullptr;
  cairo_font_face_t* cf;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, file.c_str(), 0, &ftFace) != 0) {
    failGeneration("cannot read the font " + file + " (scripts/deps.sh installs it)");
    // After reporting the failure, a generic cairo face stands in, and it is cached like a loaded
    // one.
    cf = cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  } else {
    // Hinting is turned off at FreeType load time as well as in useFace's font options.
    cf = cairo_ft_font_face_create_for_ft_face(ftFace, FT_LOAD_NO_HINTING);
  }
  faces[file] = cf;
  return cf;
}

}  // namespace

void useFace(cairo_t* cr, Face face, double pixelSize) {
  cairo_set_font_face(cr, fontFace(fontFile(face)));
  cairo_set_font_size(cr, pixelSize);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  // cairo_set_font_options copies the options, so they can be destroyed right away.
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace dg
