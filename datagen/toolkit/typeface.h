#pragma once
// The type faces of the data set, read with FreeType from the Debian font packages, as cairo
// font faces. Captions use one friendly rounded display face, body text a clean sans.
#include <cairo.h>

namespace dg {

// The faces in use. Display is the rounded face of captions, titles and the bitmap fonts; Body the
// sans of running text; Label the plain face of the contact sheets' labels.
enum class Face { Display, DisplayRegular, Body, BodySemi, BodyItalic, BodyBold, Label };

// Selects the face at a pixel size on cr, unhinted, with grey anti-aliasing, so glyph shapes and
// advances do not depend on the machine's font configuration. Each face is read once, safely
// from several threads; a font file that cannot be read fails the generation (naming the file).
void useFace(cairo_t* cr, Face face, double pixelSize);

}  // namespace dg
