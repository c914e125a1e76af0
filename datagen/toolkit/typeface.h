#pragma once
// The type faces of the data set, read with FreeType from the Debian font packages, as cairo
// font faces. Captions use one friendly rounded display face, body text a clean sans.
#include <cairo.h>

#include <string>

namespace dg {

namespace face {
inline constexpr const char* caption = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* captionLight = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* body = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
inline constexpr const char* bodyBold = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
inline constexpr const char* label = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace face

// The cairo face of a font file, loaded once and kept for the life of the program; safe to call
// from several threads. A file that cannot be read fails the generation (naming the file).
cairo_font_face_t* fontFace(const std::string& file);

// Selects the face at a pixel size on cr, unhinted, with grey anti-aliasing, so glyph shapes and
// advances do not depend on the machine's font configuration.
void useFace(cairo_t* cr, const std::string& file, double pixelSize);

}  // namespace dg
