// The seven bitmap fonts: sheets of 29 cells a row and the three description files that give
// each glyph's cell (by its line) and width. Glyphs are rendered with FreeType through cairo,
// light with a dark outline and a soft shadow so that texts read on any picture.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "decode.h"
#include "family.h"
#include "toolkit/canvas.h"
#include "toolkit/gradient.h"
#include "toolkit/palette.h"
#include "toolkit/paths.h"
#include "toolkit/sheet.h"
#include "toolkit/typeface.h"

namespace dg {

namespace {

constexpr int kPerRow = 29;  // cells in a sheet row

struct Look {
  Rgb top, bottom;     // fill gradient, from the cap height down to the baseline
  Rgb edge;            // outline
  double edgeWidth;    // stroke width in px; half of it lies outside the glyph
  double shadowAlpha;  // a darker copy of the outlined glyph, offset down and right
  double sdx, sdy;
  double grow = 1.0;   // size relative to the layout's
};

// One description file and the way its glyphs are cut.
struct Layout {
  const char* txt;
  Face face;
  double size;      // pixel size of the face
  int cellW, cellH;
  double baseline;  // baseline y inside the cell
  int top;          // rows at the top of every cell kept transparent
  double tracking;  // px added to every advance: the outline makes letters heavier
};

struct FontSheet {
  int font;  // 1..7
  const char* png;
  int layout;
  Look look;
  int clipExtra;  // the game cuts (w + clipExtra) px of the cell
  int bottomPad;  // extra transparent rows below the last cell row
};

// Every font is set in the rounded display face of the pictures' headings and buttons, so the
// texts the game writes look like the captions painted around them.
const Layout kLayouts[] = {
    {"dataEN/ui/20.txt", Face::Display, 18.0, 30, 30, 21.0, 0, -0.5},
    {"dataEN/ui/18.txt", Face::Display, 14.5, 24, 25, 19.0, 2, 0.0},
    {"dataEN/ui/38.txt", Face::Display, 24.0, 40, 42, 31.0, 0, 0.0},
};

const Rgb kInk{0.05, 0.08, 0.16};  // navy night, the outline of the light fonts

const FontSheet kSheets[] = {
    {1, "dataEN/ui/font20.png", 0, {{1.00, 1.00, 1.00}, {0.86, 0.91, 0.96}, kInk, 2.6, 0.45, 1.0, 1.5}, 3, 0},
    {2, "dataEN/ui/font20b.png", 0, {{1.00, 0.94, 0.58}, {0.98, 0.70, 0.20}, {0.22, 0.10, 0.02}, 2.6, 0.45, 1.0, 1.5}, 3, 0},
    {3, "dataEN/ui/font20c.png", 0, {{0.84, 1.00, 0.97}, {0.40, 0.88, 0.88}, {0.02, 0.14, 0.18}, 2.6, 0.45, 1.0, 1.5}, 3, 0},
    {4, "dataEN/ui/timefont.png", 1, {{0.80, 1.00, 0.95}, {0.36, 0.86, 0.84}, {0.02, 0.16, 0.20}, 2.0, 0.40, 0.5, 1.0}, 0, 0},
    {5, "dataEN/ui/font38.png", 2, {{1.00, 1.00, 1.00}, {0.74, 0.88, 1.00}, kInk, 3.4, 0.50, 1.5, 2.0}, 4, 0},
    {6, "dataEN/ui/font6.png", 1, {{1.00, 1.00, 1.00}, {0.84, 0.88, 0.94}, kInk, 2.4, 0.40, 1.0, 1.0}, 2, 2},
    {7, "dataEN/ui/font20d.png", 0, {{0.94, 0.97, 1.00}, {0.66, 0.80, 1.00}, kInk, 2.6, 0.45, 1.0, 1.5}, 3, 0},
};

// The character set: Latin-1 codes 32..126 and 160..255, in code order, one line each.
std::vector<int> charset() {
  std::vector<int> v;
  for (int c = 32; c <= 126; ++c) v.push_back(c);
  for (int c = 160; c <= 255; ++c) v.push_back(c);
  return v;
}

// The text cairo renders for a code: the no-break space looks like a blank, the soft hyphen
// like a hyphen.
std::string utf8(int code) {
  if (code == 160) code = 32;
  if (code == 173) code = '-';
  if (code < 128) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

bool blank(int code) { return code == 32 || code == 160; }
bool hyphen(int code) { return code == '-' || code == 173; }

// Strokes the current path in the outline colour, then fills it with the light gradient that runs
// from the cap height down to the baseline (the fill covers the outline's inner half).
void outlineAndFill(cairo_t* cr, const Layout& lay, const Look& look) {
  cairo_set_source_rgb(cr, look.edge.r, look.edge.g, look.edge.b);
  cairo_stroke_preserve(cr);
  double cap = lay.size * look.grow * 0.72;
  Gradient g = Gradient::linear(0, -cap, 0, 0);
  g.stop(0, look.top);
  g.stop(1, look.bottom);
  cairo_set_source(cr, g);
  cairo_fill(cr);
}

// Draws one glyph with its pen origin at (0, 0) of the current transformation.
void drawGlyph(cairo_t* cr, const Layout& lay, const Look& look, int code) {
  std::string s = utf8(code);
  useFace(cr, lay.face, lay.size * look.grow);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, look.edgeWidth);
  // Shadow: the outlined shape once, as a group, so overlaps do not darken twice.
  cairo_push_group(cr);
  cairo_move_to(cr, look.sdx, look.sdy);
  cairo_text_path(cr, s.c_str());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, look.shadowAlpha);
  // Outline, then the light fill over its inner half.
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, s.c_str());
  outlineAndFill(cr, lay, look);
}

// The hyphen is a bar at the face's hyphen height that runs from the left edge of its cell a
// little past its advance, so that the game's "---" joins into one rule: the next hyphen starts
// at that advance and covers this one's end, and the outline's left end lies outside the cut.
// Its shadow stays within the advance, so joined shadows do not double up.
void drawRule(cairo_t* cr, const Layout& lay, const Look& look, int w, int clipExtra) {
  useFace(cr, lay.face, lay.size * look.grow);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "-", &ext);
  double top = ext.y_bearing, h = ext.height;
  double len = w + clipExtra - look.edgeWidth / 2 - 0.3;
  cairo_save(cr);
  cairo_rectangle(cr, 0, top - look.edgeWidth, w, h + 2 * look.edgeWidth + look.sdy + 1);
  cairo_clip(cr);
  cairo_rectangle(cr, look.sdx, top + look.sdy, len, h);
  cairo_set_line_width(cr, look.edgeWidth);
  cairo_set_source_rgba(cr, 0, 0, 0, look.shadowAlpha);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, top, len, h);
  cairo_set_line_width(cr, look.edgeWidth);
  outlineAndFill(cr, lay, look);
}

double advance(const Layout& lay, const Look& look, int code) {
  Canvas c(4, 4);
  useFace(c.cr(), lay.face, lay.size * look.grow);
  cairo_text_extents_t ext;
  cairo_text_extents(c.cr(), utf8(code).c_str(), &ext);
  return ext.x_advance;
}

struct Ink {
  int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);  // right, bottom exclusive
  bool any() const { return right > left; }
  void add(const Ink& o) {
    left = std::min(left, o.left);
    right = std::max(right, o.right);
    top = std::min(top, o.top);
    bottom = std::max(bottom, o.bottom);
  }
};

// Ink box of a glyph, relative to its pen origin, horizontally squeezed by sx.
Ink measure(const Layout& lay, const Look& look, int code, double sx) {
  const int ox = 2 * lay.cellW, oy = 2 * lay.cellH;
  Canvas c(5 * lay.cellW, 4 * lay.cellH);
  cairo_translate(c.cr(), ox, oy);
  cairo_scale(c.cr(), sx, 1.0);
  drawGlyph(c.cr(), lay, look, code);
  auto px = c.rgba();
  Ink ink;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (px[(static_cast<size_t>(y) * c.width() + x) * 4 + 3]) {
        ink.left = std::min(ink.left, x - ox);
        ink.right = std::max(ink.right, x - ox + 1);
        ink.top = std::min(ink.top, y - oy);
        ink.bottom = std::max(ink.bottom, y - oy + 1);
      }
  return ink;
}

// Where a glyph sits in its cell and how wide the game takes it.
struct Placement {
  int code;
  double sx = 1.0;  // horizontal squeeze for the few glyphs too wide for the cell
  int originX = 0;  // pen origin inside the cell
  int w = 0;        // width in the description file
};

std::vector<const FontSheet*> sheetsOf(int layout) {
  std::vector<const FontSheet*> v;
  for (const auto& s : kSheets)
    if (s.layout == layout) v.push_back(&s);
  return v;
}

// Fits every glyph of a layout into its cell for every sheet that shares the layout: ink from
// x 0, within the part the game cuts out (w + clipExtra) and within the cell.
std::vector<Placement> place(int layoutIndex) {
  const Layout& lay = kLayouts[layoutIndex];
  auto sheets = sheetsOf(layoutIndex);
  int maxExtra = 0;
  for (auto* s : sheets) maxExtra = std::max(maxExtra, s->clipExtra);
  const int wMax = lay.cellW - maxExtra;
  std::vector<Placement> out;
  for (int code : charset()) {
    Placement p{code};
    for (int attempt = 0; attempt < 8; ++attempt) {
      double adv = 0;
      for (auto* s : sheets) adv = std::max(adv, advance(lay, s->look, code) * p.sx);
      if (blank(code) || hyphen(code)) {
        p.originX = 0;
        p.w = static_cast<int>(std::lround(adv + lay.tracking));
        break;
      }
      Ink ink;
      for (auto* s : sheets) ink.add(measure(lay, s->look, code, p.sx));
      if (lay.baseline + ink.top < lay.top || lay.baseline + ink.bottom > lay.cellH) {
        failGeneration("glyph " + std::to_string(code) + " of " + lay.txt + " does not fit its cell height");
        return out;
      }
      // The natural left bearing stays, but never left of the cell.
      p.originX = std::max(0, -ink.left);
      p.w = static_cast<int>(std::lround(adv + lay.tracking)) + p.originX;
      int need = 0;
      for (auto* s : sheets) need = std::max(need, p.originX + ink.right - s->clipExtra);
      p.w = std::max(p.w, need);
      int inkRight = p.originX + ink.right;
      if (p.w <= wMax && inkRight <= lay.cellW) break;
      p.sx *= 0.97 * std::min(static_cast<double>(wMax) / p.w, static_cast<double>(lay.cellW) / inkRight);
    }
    if (p.w > wMax) {
      failGeneration("glyph " + std::to_string(code) + " of " + lay.txt + " is too wide for its cell");
      return out;
    }
    out.push_back(p);
  }
  return out;
}

std::string descriptionText(const std::vector<Placement>& pl) {
  std::string s;
  for (const auto& p : pl) {
    s += static_cast<char>(p.code);  // raw Latin-1 byte
    s += std::to_string(p.w);
    s += "\r\n";
  }
  return s;
}

void renderSheet(const FontSheet& fs, const std::vector<Placement>& pl, const std::string& path) {
  const Layout& lay = kLayouts[fs.layout];
  int rows = static_cast<int>((pl.size() + kPerRow - 1) / kPerRow);
  Canvas c(kPerRow * lay.cellW, rows * lay.cellH + fs.bottomPad);
  cairo_t* cr = c.cr();
  for (size_t k = 0; k < pl.size(); ++k) {
    const auto& p = pl[k];
    if (blank(p.code)) continue;
    int cx = static_cast<int>(k % kPerRow) * lay.cellW, cy = static_cast<int>(k / kPerRow) * lay.cellH;
    cairo_save(cr);
    // Only what the game cuts out may hold ink.
    cairo_rectangle(cr, cx, cy + lay.top, std::min(p.w + fs.clipExtra, lay.cellW), lay.cellH - lay.top);
    cairo_clip(cr);
    cairo_translate(cr, cx + p.originX, cy + lay.baseline);
    cairo_scale(cr, p.sx, 1.0);
    if (hyphen(p.code))
      drawRule(cr, lay, fs.look, p.w, fs.clipExtra);
    else
      drawGlyph(cr, lay, fs.look, p.code);
    cairo_restore(cr);
  }
  writePng(path, c);
}

void generateLayout(const std::string& out, int layout) {
  auto pl = place(layout);
  if (pl.size() != charset().size()) return;  // reported
  std::string txt = out + "/" + kLayouts[layout].txt;
  makeParents(txt);
  std::string text = descriptionText(pl);
  std::ofstream(txt, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  for (auto* s : sheetsOf(layout)) renderSheet(*s, pl, out + "/" + s->png);
}

int jobCount() { return 3; }
void generateJob(const std::string& out, int job) { generateLayout(out, job); }
void generate(const std::string& out) {
  for (int i = 0; i < 3; ++i) generateLayout(out, i);
}

// ---- reading back, as the game does ----

struct Glyph {
  int cellX = 0, cellY = 0, w = 0;
  bool defined = false;
};

struct Description {
  Glyph glyph[256];
  int lines = 0;
  std::vector<std::string> problems;
};

// Text to integer: blanks skipped, an optional sign, decimal digits up to the first other byte.
int textToInt(const std::string& s, bool& digits) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  int sign = 1;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  long v = 0;
  digits = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = std::min(v * 10 + (s[i] - '0'), 100000L);
    digits = true;
  }
  return static_cast<int>(sign * v);
}

Description readDescription(const std::string& path, int cellW, int cellH) {
  Description d;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string line;
  auto finish = [&] {
    ++d.lines;
    if (line.empty()) {
      d.problems.push_back("line " + std::to_string(d.lines) + " is empty");
      return;
    }
    int code = static_cast<unsigned char>(line[0]);
    bool digits;
    int w = textToInt(line.substr(1), digits);
    if (!digits) d.problems.push_back("line " + std::to_string(d.lines) + " has no width");
    if (line.find_first_not_of("0123456789", 1) != std::string::npos)
      d.problems.push_back("line " + std::to_string(d.lines) + " holds more than a character and a width");
    Glyph& g = d.glyph[code];
    g.cellX = cellW * ((d.lines - 1) % kPerRow);
    g.cellY = cellH * ((d.lines - 1) / kPerRow);
    g.w = w;
    g.defined = true;
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    char ch = bytes[i];
    if (ch == '\n' || ch == '\0') {
      finish();
      line.clear();
    } else if (ch != '\r') {
      line += ch;
    }
  }
  if (!line.empty()) finish();
  return d;
}

const Layout& layoutOf(const FontSheet& s) { return kLayouts[s.layout]; }

void checkDescription(const std::string& dir, int layout, Report& report) {
  const Layout& lay = kLayouts[layout];
  if (!std::ifstream(dir + "/" + lay.txt)) return;  // the presence check reports it
  Description d = readDescription(dir + "/" + lay.txt, lay.cellW, lay.cellH);
  for (auto& p : d.problems) report.fail(lay.txt, p);
  int maxExtra = 0;
  for (auto* s : sheetsOf(layout)) maxExtra = std::max(maxExtra, s->clipExtra);
  for (int code : charset()) {
    const Glyph& g = d.glyph[code];
    if (!g.defined)
      report.fail(lay.txt, "no line for character code " + std::to_string(code));
    else if (g.w <= 0 || g.w > lay.cellW - maxExtra)
      report.fail(lay.txt, "width " + std::to_string(g.w) + " of code " + std::to_string(code) + " is outside 1.." +
                               std::to_string(lay.cellW - maxExtra));
  }
}

void checkSheet(const std::string& dir, const FontSheet& fs, Report& report) {
  const Layout& lay = layoutOf(fs);
  Description d = readDescription(dir + "/" + lay.txt, lay.cellW, lay.cellH);
  Image img;
  std::string err;
  if (!loadPng(dir + "/" + fs.png, img, err)) return;  // missing or undecodable: reported elsewhere
  int rows = (d.lines + kPerRow - 1) / kPerRow;
  int needW = kPerRow * lay.cellW, needH = rows * lay.cellH + fs.bottomPad;
  if (img.w < needW || img.h < needH) {
    report.fail(fs.png, std::to_string(img.w) + " x " + std::to_string(img.h) + ", needs at least " +
                            std::to_string(needW) + " x " + std::to_string(needH) + " for " + lay.txt);
    return;
  }
  // Every pixel the game may cut out for one glyph belongs to that glyph's cell only; ink
  // elsewhere would be lost or show up in a neighbour.
  std::vector<bool> cut(static_cast<size_t>(img.w) * img.h, false);
  int clipH = lay.cellH + (fs.font == 6 ? 2 : 0);
  for (int code = 0; code < 256; ++code) {
    const Glyph& g = d.glyph[code];
    if (!g.defined) continue;
    int clipW = g.w + fs.clipExtra;
    if (clipW > lay.cellW) {
      report.fail(fs.png, "the cut of code " + std::to_string(code) + " reaches into the next cell");
      continue;
    }
    int ink = 0;
    for (int y = g.cellY + lay.top; y < std::min(img.h, g.cellY + clipH); ++y)
      for (int x = g.cellX; x < g.cellX + clipW; ++x) {
        cut[static_cast<size_t>(y) * img.w + x] = true;
        ink += img.alphaAt(x, y) >= 128;
      }
    if (!blank(code) && code >= 32 && ink == 0) report.fail(fs.png, "the glyph of code " + std::to_string(code) + " is empty");
  }
  int stray = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (!cut[static_cast<size_t>(y) * img.w + x] && img.alphaAt(x, y)) ++stray;
  if (stray) report.fail(fs.png, std::to_string(stray) + " pixels of ink lie outside every glyph's cut");
  // A font whose cut reaches into the cell below keeps the top rows of every cell clear.
  int top = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (y % lay.cellH < lay.top && img.alphaAt(x, y)) ++top;
  if (top) report.fail(fs.png, std::to_string(top) + " pixels of ink in the top rows of cells, which show under the glyph above");
}

void check(const std::string& dir, Report& report) {
  for (int i = 0; i < 3; ++i) checkDescription(dir, i, report);
  for (const auto& s : kSheets) checkSheet(dir, s, report);
}

std::vector<std::string> files() {
  std::vector<std::string> v;
  for (const auto& l : kLayouts) v.push_back(l.txt);
  for (const auto& s : kSheets) v.push_back(s.png);
  return v;
}

// ---- contact sheets ----

// Writes a line the way the game does: each glyph cut from its cell, advancing by its width.
void textLine(Canvas& page, const Image& sheet, const Description& d, const FontSheet& fs, int x, int y,
              const std::string& latin1) {
  const Layout& lay = layoutOf(fs);
  Canvas src(sheet.w, sheet.h);
  src.setRgba(sheet.rgba);
  cairo_t* cr = page.cr();
  for (unsigned char ch : latin1) {
    const Glyph& g = d.glyph[ch];
    if (!g.defined) continue;
    int clipW = g.w + (fs.font == 4 ? 0 : fs.font == 5 ? 4 : fs.font == 6 ? 2 : 3);
    int clipH = lay.cellH + (fs.font == 6 ? 2 : 0);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, clipW, clipH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, src.surface(), x - g.cellX, y - g.cellY);
    cairo_paint(cr);
    cairo_restore(cr);
    x += fs.font == 4 ? g.w - 1 : g.w;
  }
}

std::string latin1(const std::string& utf8text) {
  std::string out;
  for (size_t i = 0; i < utf8text.size(); ++i) {
    unsigned char c = utf8text[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8text.size()) {
      out += static_cast<char>(((c & 0x1F) << 6) | (utf8text[++i] & 0x3F));
    }
  }
  return out;
}

// Sample lines in every font, each written on a light ground (sand, sky) and on a dark one
// (night sea), the way the game writes them.
void specimen(const std::string& dir, const std::string& outPng) {
  const char* lines[] = {"Welcome, Jürgen! Level 12-3 tries", "1234 Points   Time 87%   Speed 24",
                         "--- Champions ---  Puzzles #4", "Ærøskøbing Straße: àéîõü ÇÑß ¿¡ «½» ©",
                         "The quick brown fox jumps over the lazy dog."};
  const int half = 720;
  Canvas page(2 * half, 7 * 2 * 48 + 40);
  cairo_t* cr = page.cr();
  Gradient day = Gradient::linear(0, 0, 0, page.height());
  day.stop(0.0, 0.55, 0.78, 0.94);
  day.stop(0.5, 0.97, 0.93, 0.84);
  day.stop(1.0, 0.98, 0.78, 0.58);
  cairo_set_source(cr, day);
  cairo_rectangle(cr, 0, 0, half, page.height());
  cairo_fill(cr);
  Gradient night = Gradient::linear(0, 0, 0, page.height());
  night.stop(0.0, 0.02, 0.04, 0.12);
  night.stop(1.0, 0.10, 0.30, 0.48);
  cairo_set_source(cr, night);
  cairo_rectangle(cr, half, 0, half, page.height());
  cairo_fill(cr);
  int y = 20;
  for (const auto& fs : kSheets) {
    const Layout& lay = layoutOf(fs);
    Description d = readDescription(dir + "/" + lay.txt, lay.cellW, lay.cellH);
    Image img;
    std::string err;
    if (!loadPng(dir + "/" + fs.png, img, err)) continue;
    for (int i = 0; i < 2; ++i) {
      std::string text = latin1("Font " + std::to_string(fs.font) + ": " + lines[(fs.font + i) % 5]);
      textLine(page, img, d, fs, 20, y, text);
      textLine(page, img, d, fs, half + 20, y, text);
      y += lay.cellH + 14;
    }
  }
  writePng(outPng, page);
}

void sheet(const std::string& dir, const std::string& sheetDir) {
  std::vector<std::string> pngs;
  for (const auto& s : kSheets) pngs.push_back(s.png);
  sheetOfFiles(dir, pngs, sheetDir + "/fonts.png", "Font sheets (29 cells a row)", {2500, 256, 1.0, true});
  specimen(dir, sheetDir + "/fonts-specimen.png");
}

}  // namespace

DATAGEN_FAMILY(fonts, "fonts", generate, check, files, sheet, jobCount, generateJob);

}  // namespace dg
