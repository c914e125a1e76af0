#pragma once
// Bitmap fonts and text output. Seven fonts, each a sheet of equal glyph cells and a glyph table
// read from a description file. A text is laid out into the letter pool, a fixed table of
// positioned letters, which is then drawn glyph by glyph (each glyph cut out of its sheet by the
// clip rectangle) and emptied again.
#include <string_view>

#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

constexpr int fontcount = 7;
constexpr int bbmax = 100;  // letters per text

// Glyph tables [font 0..16, character code 0..255]; fonts 1..7 are used.
using GlyphTable = Arr2<int, 17, 256>;
extern GlyphTable letterx1;  // left edge of the glyph's cell in the sheet
extern GlyphTable lettery1;  // top edge of the glyph's cell in the sheet
extern GlyphTable letterw;   // clip width base
extern GlyphTable letterh;   // clip height base (the cell height)
extern GlyphTable letterw2;  // advance to the next glyph

extern gfx::Image ddfont1, ddfont2, ddfont3, ddfont4, ddfont5, ddfont6, ddfont7;

// The letter pool, slots 1..100.
extern Arr<int, bbmax + 1> buch;   // character code, -1 = free
extern Arr<int, bbmax + 1> buchx;  // left edge of the glyph cell on screen
extern Arr<int, bbmax + 1> buchy;  // top edge of the glyph cell on screen
extern Arr<int, bbmax + 1> buchf;  // font 1..7, 0 when free
extern int bb;                     // the slot the current text filled last

// Reads the description file of font nr into the glyph tables; dx, dy = cell size.
int initfont(int nr, int dx, int dy);
// Builds the glyph tables of the seven fonts, empties the pool and loads the sheets.
int loadfonts();

// Draws s in font size: align 1 starts at x, 2 ends at x, 3 centres on x; y is the top edge.
int textout(std::string_view s, int x, int y, int align, int size);
// Width of s in font gr: the sum of its advances.
int textbreite(std::string_view s, int gr);
// Advance of the first character of s in font gr (the empty text counts as a blank).
int breiten(std::string_view s, int gr);
// Puts the first character of s at (x, y) in font gr into the next free slot; returns its advance.
int instbuch(int x, int y, std::string_view s, int gr);
// Draws every occupied slot and frees them all.
int outss();
int schriftentod();
int buchtod(int i);

}  // namespace pm
