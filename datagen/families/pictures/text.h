#pragma once
// Text in pictures (logos, captions, story cards), set with cairo in the data set's type faces.
#include <cairo.h>

#include <string>

namespace dg {

// Adds the text's outline to the current path with its baseline starting at (x, y).
void textPath(cairo_t* cr, const std::string& text, double x, double y);
// Width of the text in the current face.
double textWidth(cairo_t* cr, const std::string& text);

// Light text with a soft dark outline, centred on cx at baseline y.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double y, double r, double g, double b,
                  double outline);

}  // namespace dg
