#pragma once
// The diamond stones: one painter for the four stone sets, the anchor stone and the map stones,
// so every picture of a colour looks like the same stone.
#include <cairo.h>

#include "toolkit/palette.h"

namespace dg::ui {

enum class StoneSet { Symbols = 1, Numbers = 2, Simple = 3, Original = 4 };

// Paints stone colour c (1..9; 10 = the anchor stone) with its centre at (cx, cy) and a
// half-diagonal of 35.5 px, plus its soft shadow up to 7 px below the lower corner.
// light < 1 paints the shaded ("dark") version.
void paintStone(cairo_t* cr, double cx, double cy, int c, StoneSet set, double light = 1.0);

// The symbol of colour c (1..9) as a path centred at (cx, cy), about size px across.
void stoneSymbol(cairo_t* cr, int c, double cx, double cy, double size);

// True when colour c is light enough to carry dark marks.
bool lightColour(int c);

}  // namespace dg::ui
