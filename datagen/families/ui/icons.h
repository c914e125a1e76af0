#pragma once
// Icons shared by the gameplay images, the help pages and the story cards: the five power-ups
// (1 bomb, 2 timer, 3 colorer, 4 flash, 5 arrow), their round pickup token and their slot faces.
#include <cairo.h>

#include "toolkit/palette.h"

namespace dg::ui {

// The colour of a power-up kind: the stone colour of its catch sparkles.
Rgb powerColour(int kind);

// The bare icon of a kind, centred at (cx, cy), about size px across. greyed draws it as a
// silhouette in the tone given.
void powerIcon(cairo_t* cr, int kind, double cx, double cy, double size, bool greyed = false);

// The round glossy pickup token with its icon, diameter d.
void powerToken(cairo_t* cr, int kind, double cx, double cy, double d);

// The square face of a power-up slot, side s; full = the charged (bright) version.
void powerSlotFace(cairo_t* cr, int kind, double cx, double cy, double s, bool full);

// Simple vector signs.
void arrowRight(cairo_t* cr, double cx, double cy, double w, double h);  // a right-pointing arrow path
void triangleSign(cairo_t* cr, double cx, double cy, double size, bool right);

}  // namespace dg::ui
