#include "core/fonter.h"

#include <algorithm>
#include <string>

#include "core/dataload.h"
#include "platform/globals.h"
#include "platform/files.h"

namespace pm {

GlyphTable letterx1;
GlyphTable lettery1;
GlyphTable letterw;
GlyphTable letterh;
GlyphTable letterw2;

gfx::Image ddfont1 = 0, ddfont2 = 0, ddfont3 = 0, ddfont4 = 0, ddfont5 = 0, ddfont6 = 0,
           ddfont7 = 0;

Arr<int, bbmax + 1> buch;
Arr<int, bbmax + 1> buchx;
Arr<int, bbmax + 1> buchy;
Arr<int, bbmax + 1> buchf;
int bb = 0;

namespace {

constexpr int cellsperrow = 29;
constexpr int glyphrows = 17;  // font numbers 0..16 have a row in the glyph tables
constexpr int maxglyphwidth = 1024;

void resetFonter() {
  letterx1.clear();
  lettery1.clear();
  letterw.clear();
  letterh.clear();
  letterw2.clear();
  ddfont1 = ddfont2 = ddfont3 = ddfont4 = ddfont5 = ddfont6 = ddfont7 = 0;
  buchx.clear();
  buchy.clear();
  schriftentod();
  bb = 0;
}
PM_REGISTER_RESET(resetFonter);

const char* descriptionfile(int nr) {
  switch (nr) {
    case 1: case 2: case 3: case 7: return "dataEN/ui/20.txt";
    case 4: case 6: return "dataEN/ui/18.txt";
    case 5: return "dataEN/ui/38.txt";
    default: return nullptr;
  }
}

gfx::Image* fontsheet(int f) {
  switch (f) {
    case 1: return &ddfont1;
    case 2: return &ddfont2;
    case 3: return &ddfont3;
    case 4: return &ddfont4;
    case 5: return &ddfont5;
    case 6: return &ddfont6;
    case 7: return &ddfont7;
    default: return nullptr;
  }
}

// Texts are Latin-1 byte strings, so every character code is 0..255 by construction; the empty
// text counts as one blank.
int firstcode(std::string_view s) { return s.empty() ? 32 : static_cast<unsigned char>(s[0]); }

// A font number without a row in the glyph tables has no glyphs: every advance is 0.
int advance(int gr, int code) {
  if (gr < 0 || gr >= glyphrows) return 0;
  return letterw2(gr, code);
}

// The rectangle that cuts the glyph out of its sheet: the cell plus the font's margin.
void cliprect(int f, int code, int& w, int& h) {
  w = letterw(f, code);
  h = letterh(f, code);
  switch (f) {
    case 5: w += 4; break;
    case 4: break;
    case 6: h += 2; break;
    default: w += 3; break;
  }
}

}  // namespace

int initfont(int nr, int dx, int dy) {
  const char* file = descriptionfile(nr);
  if (!file) return 0;
  files::Reader in(datapath(file), files::textLimit);
  if (!in.ok()) datafilefailed(file);

  int c = 0, r = 0;
  while (!in.eof()) {
    c = c + 1;
    if (c > cellsperrow) {
      c = 1;
      r = r + 1;
    }
    const std::string line = in.readLine();
    if (line.empty()) continue;  // no glyph character: the line only takes its cell
    const int i = static_cast<unsigned char>(line[0]);
    letterx1(nr, i) = dx * (c - 1);
    // No glyph moves the pen further than the screen is wide; beyond that the sums of widths
    // and the clip rectangles would overflow.
    letterw(nr, i) = std::clamp(files::textToInt(std::string_view(line).substr(1)), -maxglyphwidth,
                                maxglyphwidth);
    lettery1(nr, i) = dy * r;
    letterh(nr, i) = dy;
    if (nr == 6) letterw(nr, i) = letterw(nr, i) + 2;
    if (nr == 4) {
      letterw2(nr, i) = letterw(nr, i) - 1;
    } else if (nr == 6) {
      letterw2(nr, i) = letterw(nr, i) - 2;
    } else {
      letterw2(nr, i) = letterw(nr, i);
    }
  }
  return 0;
}

int loadfonts() {
  initfont(1, 30, 30);
  initfont(2, 30, 30);
  initfont(3, 30, 30);
  initfont(4, 24, 25);
  initfont(5, 40, 42);
  initfont(6, 24, 25);
  initfont(7, 30, 30);
  schriftentod();
  replaceimage(ddfont1, "dataEN/ui/font20.png", false);
  replaceimage(ddfont2, "dataEN/ui/font20b.png", false);
  replaceimage(ddfont3, "dataEN/ui/font20c.png", false);
  replaceimage(ddfont4, "dataEN/ui/timefont.png", false);
  replaceimage(ddfont5, "dataEN/ui/font38.png", false);
  replaceimage(ddfont6, "dataEN/ui/font6.png", false);
  replaceimage(ddfont7, "dataEN/ui/font20d.png", false);
  return 0;
}

int breiten(std::string_view s, int gr) { return advance(gr, firstcode(s)); }

int textbreite(std::string_view s, int gr) {
  int d = 0;
  for (std::size_t k = 0; k < s.size(); ++k) d += breiten(s.substr(k, 1), gr);
  return d;
}

int instbuch(int x, int y, std::string_view s, int gr) {
  // The search stops at the last slot: a text's 100th and later letters all land there.
  do {
    bb = bb + 1;
  } while (bb < bbmax && buch[bb] != -1);
  if (bb > bbmax) bb = bbmax;
  const int code = firstcode(s);
  buchf[bb] = gr;
  buch[bb] = code;
  buchx[bb] = x;
  buchy[bb] = y;
  return advance(gr, code);
}

int outss() {
  for (int i = 1; i <= bbmax; ++i) {
    const int f = buchf[i];
    const int code = buch[i];
    gfx::Image* sheet = fontsheet(f);
    if (code >= 0 && code <= 255 && buchx[i] > -40 && sheet) {
      int w = 0, h = 0;
      cliprect(f, code, w, h);
      // A code the font does not list has an empty rectangle and draws nothing.
      if (w > 0 && h > 0 && gfx::valid(*sheet)) {
        gfx::setClip(buchx[i], buchy[i], w, h);
        gfx::drawImage(*sheet, static_cast<float>(buchx[i] - letterx1(f, code)),
                       static_cast<float>(buchy[i] - lettery1(f, code)));
      }
    }
    buchtod(i);
  }
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
  return 0;
}

int textout(std::string_view s, int x, int y, int align, int size) {
  bb = 0;
  const int d = textbreite(s, size);
  int pen = 0;
  if (align >= 1 && align <= 3) {
    for (std::size_t k = 0; k < s.size(); ++k) {
      int left = x + pen;
      if (align == 2) left = x + pen - d;
      if (align == 3) left = x + pen - d / 2;
      pen += instbuch(left, y, s.substr(k, 1), size);
    }
  }
  outss();
  return 0;
}

int schriftentod() {
  for (int i = 1; i <= bbmax; ++i) buchtod(i);
  return 0;
}

int buchtod(int i) {
  buch[i] = -1;
  buchf[i] = 0;
  return 0;
}

}  // namespace pm
