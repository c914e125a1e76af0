// The chapter folders BG/bg1..bg12 (complete picture, 23 tiles, map thumbnails, story card) and
// the 23 shared tile shadows. Each chapter is a family of its own so they paint in parallel.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <string>

#include "families/pictures/layout.h"
#include "families/pictures/scenes.h"
#include "families/ui/mapgeometry.h"
#include "families/ui/scene.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/imagecheck.h"
#include "toolkit/parallel.h"
#include "toolkit/raster.h"
#include "toolkit/sheet.h"

namespace dg {

namespace {

namespace L = layout;

constexpr int kThumbW = ui::mapgeo::kThumbW, kThumbH = ui::mapgeo::kThumbH;  // map thumbnails
constexpr int kCardW = 760, kCardH = 190;    // story card
constexpr int kShadowPad = 6;                // room for the soft edge of a shadow

std::string folder(int chapter) { return "dataEN/BG/bg" + std::to_string(chapter) + "/"; }

// Cuts the tile of piece `piece` from a full-screen picture for a chapter laid out in direction
// d: its cell, transparent around it.
std::vector<uint8_t> cutTile(const std::vector<uint8_t>& screen, int piece, L::Direction d, int& w, int& h) {
  L::Size s = L::cellSize(piece);
  L::Point c = L::home(piece, d);
  w = s.w, h = s.h;
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = c.x - w / 2 + x, sy = c.y - h / 2 + y;
      if (sx < 0 || sy < 0 || sx >= L::kScreenW || sy >= L::kScreenH) continue;
      if (L::owner(sx, sy, d) != piece) continue;
      const uint8_t* src = &screen[(static_cast<size_t>(sy) * L::kScreenW + sx) * 4];
      std::copy(src, src + 4, &out[(static_cast<size_t>(y) * w + x) * 4]);
    }
  return out;
}

// The thumbnail: the picture's middle band with rounded corners and a fine light rim.
std::vector<uint8_t> thumbnail(const Raster& master, bool grey) {
  int bandH = L::kScreenW * kThumbH / kThumbW;
  Raster small = master.crop(0, (L::kScreenH - bandH) / 2, L::kScreenW, bandH).resized(kThumbW, kThumbH);
  if (grey)
    small.shade(0, kThumbH, [](int, int, Col& p) {
      float l = luma(p) * 0.78f + 0.06f;
      p = {l * 0.97f, l * 0.99f, l * 1.04f};
    });
  Canvas pic(kThumbW, kThumbH);
  small.toCanvas(pic);
  Canvas out(kThumbW, kThumbH);
  cairo_t* cr = out.cr();
  auto rounded = [&](double inset, double radius) {
    double x0 = inset, y0 = inset, x1 = kThumbW - inset, y1 = kThumbH - inset;
    cairo_new_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  };
  rounded(0, 12);
  cairo_set_source_surface(cr, pic.surface(), 0, 0);
  cairo_fill(cr);
  rounded(1.5, 10.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return out.rgba();
}

const char* storyLines(int chapter, int line) {
  static const char* text[13][2] = {
      {"", ""},
      {"The sun has risen over the silent shore.", "The tide draws back and leaves its treasures in the rocks."},
      {"Small worlds shine in every pool among the rocks.", "Beyond them, the wind piles the sand into dunes."},
      {"The grass on the dunes bows to the sea breeze.", "From the crest you see the boats of a little harbour."},
      {"The fishermen mend their nets and wave you on.", "Far along the coast, a white tower stands on the cliffs."},
      {"The keeper readies the lamp for the night, though the day is bright.", "\"For those still out there,\" he says, and points to the marsh."},
      {"The channels of the marsh hold a copy of the sky.", "Out at sea, dark clouds are gathering."},
      {"The storm roars over the water, then falls quiet.", "Rain still drips from the planks of an old pier."},
      {"The rain has washed the pier clean; its lamps come on.", "In the west the clouds open to the evening sun."},
      {"The bay glows red and gold as the sun goes down.", "Behind the hills, a large pale moon is waiting."},
      {"The moon lays a silver path across the water.", "It leads to a hidden cove under a sky full of stars."},
      {"There are more stars than the sea can hold.", "Far in the north, the sky begins to shimmer green."},
      {"Lights dance over the still sea, and the shore falls silent.", "Your journey along the coast is complete."},
  };
  return text[chapter][line];
}

// Light text on a transparent card, laid out like the other story cards: the story border's
// band lies under it.
std::vector<uint8_t> storyCard(int chapter) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.cr();
  ui::TextStyle title = ui::captionStyle(25);
  title.colour = ui::ink::accent;
  ui::TextStyle body = ui::bodyStyle(18.5);
  body.colour = {0.93, 0.96, 1.0};
  body.shadow = 0.9;
  std::string head = "Chapter " + std::to_string(chapter) + ": " + chapterName(chapter);
  ui::text(cr, title, head, 24, 14, ui::Align::Left);
  ui::paragraph(cr, body, std::string(storyLines(chapter, 0)) + " " + storyLines(chapter, 1), 24, 58, kCardW - 48,
                ui::Align::Left, 26.5);
  return c.rgba();
}

void generateChapter(int chapter, const std::string& out) {
  Raster master(L::kScreenW, L::kScreenH);
  paintChapter(chapter, master);
  master.clamp();
  std::vector<uint8_t> screen = master.rgba();
  std::string dir = out + "/" + folder(chapter);
  Raster complete = master.downscale(4);
  writePng(dir + "complete.png", complete.width(), complete.height(), complete.rgba());
  L::Direction d = L::chapterDirection(chapter);
  for (int i = 1; i <= L::kPieces; ++i) {
    int w, h;
    auto tile = cutTile(screen, i, d, w, h);
    writePng(dir + "tile" + std::to_string(i) + ".png", w, h, tile);
  }
  writePng(dir + "mapfull.png", kThumbW, kThumbH, thumbnail(master, false));
  writePng(dir + "map.png", kThumbW, kThumbH, thumbnail(master, true));
  writePng(dir + "storytext.png", kCardW, kCardH, storyCard(chapter));
}

std::vector<std::string> chapterFiles(int chapter) {
  std::vector<std::string> v;
  std::string dir = folder(chapter);
  for (const char* f : {"complete.png", "map.png", "mapfull.png", "storytext.png"}) v.push_back(dir + f);
  for (int i = 1; i <= L::kPieces; ++i) v.push_back(dir + "tile" + std::to_string(i) + ".png");
  return v;
}

// Shadows: the unmirrored outline of each piece, soft-edged, dark and half transparent.
std::string shadowFile(int i) { return "dataEN/BG/shadows/sh" + std::to_string(i) + ".png"; }

void generateShadows(const std::string& out) {
  for (int i = 1; i <= L::kPieces; ++i) {
    L::Size s = L::cellSize(i);
    L::Point c = L::home(i);
    int w = s.w + 2 * kShadowPad, h = s.h + 2 * kShadowPad;
    Raster cover(w, h);  // coverage in the red channel
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sx = c.x - w / 2 + x, sy = c.y - h / 2 + y;
        // Beyond the screen edge the piece simply goes on, so edge pieces keep a straight side.
        int cx = std::clamp(sx, 0, L::kScreenW - 1), cy = std::clamp(sy, 0, L::kScreenH - 1);
        cover.at(x, y).r = L::owner(cx, cy) == i ? 1.0f : 0.0f;
      }
    cover.boxBlur(2);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* o = &px[(static_cast<size_t>(y) * w + x) * 4];
        o[0] = 4, o[1] = 8, o[2] = 20;
        o[3] = static_cast<uint8_t>(std::lround(std::clamp(cover.at(x, y).r, 0.0f, 1.0f) * 120));
      }
    writePng(out + "/" + shadowFile(i), w, h, px);
  }
}

std::vector<std::string> shadowFiles() {
  std::vector<std::string> v;
  for (int i = 1; i <= L::kPieces; ++i) v.push_back(shadowFile(i));
  return v;
}

// Reads the chapter's direction file as the game does: "-1" mirrors, anything else does not.
bool readDirection(const std::string& path, L::Direction& d) {
  std::ifstream in(path);
  if (!in) return false;
  std::string a, b;
  std::getline(in, a);
  std::getline(in, b);
  auto value = [](const std::string& s) {
    size_t i = s.find_first_not_of(" \t");
    return (i != std::string::npos && s.compare(i, 2, "-1") == 0 &&
            (i + 2 >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i + 2]))))
               ? -1
               : 1;
  };
  d = {value(a), value(b)};
  return true;
}

// Lays the 23 tiles at their homes and checks that they cover the screen exactly once (where two
// overlapped, the crack's thin gap between them could not open) and show the complete picture
// (compared block by block with complete.png scaled up four times). Leaves the assembled picture
// in `screen` (RGB) and returns true when it is whole.
bool checkAssembly(const std::string& dir, int chapter, std::vector<uint8_t>& screen, Report& report) {
  std::string f = folder(chapter);
  L::Direction d = L::chapterDirection(chapter);
  L::Direction fileDir;
  if (readDirection(dir + "/" + f + "direction.txt", fileDir) && (fileDir.x != d.x || fileDir.y != d.y))
    report.fail(f + "direction.txt", "mirrors differently from the way the tiles were cut");
  std::vector<uint8_t> cover(L::kScreenW * L::kScreenH, 0);
  screen.assign(L::kScreenW * L::kScreenH * 3, 0);
  for (int i = 1; i <= L::kPieces; ++i) {
    std::string rel = f + "tile" + std::to_string(i) + ".png";
    Image t;
    if (!loadIfPresent(dir, rel, t)) return false;
    L::Size s = L::cellSize(i);
    expectSize(report, rel, t, s.w, s.h);
    if (t.w != s.w || t.h != s.h) return false;
    L::Point c = L::home(i, d);
    bool partial = false;
    for (int y = 0; y < t.h; ++y)
      for (int x = 0; x < t.w; ++x) {
        uint8_t a = t.alphaAt(x, y);
        if (a == 0) continue;
        if (a != 255) partial = true;
        int sx = c.x - t.w / 2 + x, sy = c.y - t.h / 2 + y;
        if (sx < 0 || sy < 0 || sx >= L::kScreenW || sy >= L::kScreenH) continue;
        size_t k = static_cast<size_t>(sy) * L::kScreenW + sx;
        cover[k] = static_cast<uint8_t>(std::min(cover[k] + 1, 9));
        for (int ch = 0; ch < 3; ++ch) screen[k * 3 + ch] = t.rgba[(static_cast<size_t>(y) * t.w + x) * 4 + ch];
      }
    if (partial) report.fail(rel, "has half-transparent pixels: neighbouring tiles would show a seam");
  }
  int gaps = 0, overlaps = 0;
  for (uint8_t n : cover) gaps += n == 0, overlaps += n > 1;
  if (gaps) report.fail(f + "tile*.png", std::to_string(gaps) + " screen pixels are covered by no tile");
  if (overlaps)
    report.fail(f + "tile*.png", std::to_string(overlaps) + " screen pixels are covered by two tiles: the crack shows no gap there");

  Image whole;
  if (!loadIfPresent(dir, f + "complete.png", whole)) return false;
  if (whole.w * 4 != L::kScreenW || whole.h * 4 != L::kScreenH) return false;  // the size check reports it
  // Compare 16 x 16 blocks: the block means of the assembled tiles and of the scaled-up complete
  // picture must agree. A tile cut for the wrong layout or chapter shows as far-off blocks.
  double worst = 0, total = 0;
  int blocks = 0;
  for (int by = 0; by < L::kScreenH; by += 16)
    for (int bx = 0; bx < L::kScreenW; bx += 16) {
      double diff = 0;
      for (int ch = 0; ch < 3; ++ch) {
        double a = 0, b = 0;
        for (int y = by; y < by + 16; ++y)
          for (int x = bx; x < bx + 16; ++x) {
            a += screen[(static_cast<size_t>(y) * L::kScreenW + x) * 3 + ch];
            b += whole.rgba[(static_cast<size_t>(y / 4) * whole.w + x / 4) * 4 + ch];
          }
        diff = std::max(diff, std::fabs(a - b) / 256);
      }
      worst = std::max(worst, diff);
      total += diff;
      ++blocks;
    }
  if (worst > 12 || total / blocks > 2) {
    report.fail(f + "tile*.png", "the assembled tiles do not match complete.png (worst block off by " +
                                     std::to_string(static_cast<int>(worst)) + " levels)");
    return false;
  }
  return gaps == 0;
}

// Draws a tile over the screen (RGBA) the way the game's renderer does: centred on (cx, cy),
// scaled by s, each screen pixel a bilinear mix of the tile's four nearest pixels in straight
// alpha (colour and alpha mixed apart), blended over what lies there.
void drawScaled(std::vector<uint8_t>& screen, const Image& t, double cx, double cy, double s) {
  const double left = cx - t.w / 2.0 * s, top = cy - t.h / 2.0 * s;
  auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, t.w - 1);
    y = std::clamp(y, 0, t.h - 1);
    return static_cast<double>(t.rgba[(static_cast<size_t>(y) * t.w + x) * 4 + c]);
  };
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(L::kScreenH, static_cast<int>(top + t.h * s) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(left)); x < std::min(L::kScreenW, static_cast<int>(left + t.w * s) + 1); ++x) {
      double u = (x + 0.5 - left) / s - 0.5, v = (y + 0.5 - top) / s - 0.5;
      int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
      double fu = u - u0, fv = v - v0, px[4];
      for (int c = 0; c < 4; ++c)
        px[c] = (at(u0, v0, c) * (1 - fu) + at(u0 + 1, v0, c) * fu) * (1 - fv) +
                (at(u0, v0 + 1, c) * (1 - fu) + at(u0 + 1, v0 + 1, c) * fu) * fv;
      double a = px[3] / 255;
      uint8_t* d = &screen[(static_cast<size_t>(y) * L::kScreenW + x) * 4];
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(std::lround(px[c] * a + d[c] * (1 - a)));
    }
}

// The picture board as the game draws the tiles laid so far (all 23 here): the backdrop, each
// tile's shadow at (+8, +8) scaled to 0.99 about the tile's home and mirrored with the layout, and
// over them the tiles scaled to 0.99, so that every joint shows a thin line of shadow, as a puzzle
// laid on a table does. Along every cut the board must show either the picture or what lies
// beneath the tiles: each pixel within the range of colours that the complete picture (the tiles
// at full size, which match complete.png) and the shadowed backdrop have within 3 px of that place,
// the most the shrinking moves anything. Dark fringes that the renderer's filtering makes of a
// tile's outline fall outside that range.
void checkBoardJoints(const std::string& dir, int chapter, const std::vector<uint8_t>& picture, Report& report) {
  constexpr double kTolerance = 6;  // levels of 255 beyond the local range
  constexpr int kReach = 3;
  const std::string f = folder(chapter);
  L::Direction d = L::chapterDirection(chapter);
  ui::Scene board(dir);
  board.backdrop("bgbuildback");
  for (int i = 1; i <= L::kPieces; ++i) {
    L::Point p = L::home(i, d);
    ui::Draw sh;
    sh.sx = 0.99 * d.x;
    sh.sy = 0.99 * d.y;
    board.image(shadowFile(i), p.x + 8, p.y + 8, sh);
  }
  const std::vector<uint8_t> beneath = board.canvas().rgba();
  std::vector<uint8_t> shot = beneath;
  for (int i = 1; i <= L::kPieces; ++i) {
    Image t;
    if (!loadIfPresent(dir, f + "tile" + std::to_string(i) + ".png", t)) return;
    L::Point p = L::home(i, d);
    drawScaled(shot, t, p.x, p.y, 0.99);
  }
  const int W = L::kScreenW, H = L::kScreenH;
  double worst = 0;
  int worstX = 0, worstY = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Pixels on a cut: a neighbour within 1 px belongs to another piece.
      int own = L::owner(x, y, d);
      bool cut = false;
      for (int v = std::max(0, y - 1); v <= std::min(H - 1, y + 1) && !cut; ++v)
        for (int u = std::max(0, x - 1); u <= std::min(W - 1, x + 1) && !cut; ++u) cut = L::owner(u, v, d) != own;
      if (!cut) continue;
      for (int ch = 0; ch < 3; ++ch) {
        double lo = 255, hi = 0;
        for (int v = std::max(0, y - kReach); v <= std::min(H - 1, y + kReach); ++v)
          for (int u = std::max(0, x - kReach); u <= std::min(W - 1, x + kReach); ++u) {
            const size_t k = static_cast<size_t>(v) * W + u;
            for (double c : {static_cast<double>(picture[k * 3 + ch]), static_cast<double>(beneath[k * 4 + ch])}) {
              lo = std::min(lo, c);
              hi = std::max(hi, c);
            }
          }
        double c = shot[(static_cast<size_t>(y) * W + x) * 4 + ch];
        double off = std::max({0.0, lo - c, c - hi});
        if (off > worst) worst = off, worstX = x, worstY = y;
      }
    }
  if (worst > kTolerance)
    report.fail(f + "tile*.png", "laid on the picture board, the tiles' edges show a fringe: at (" + std::to_string(worstX) +
                                     ", " + std::to_string(worstY) + ") the board is " + std::to_string(static_cast<int>(worst)) +
                                     " levels off the colours of the picture and of the shadows around it");
}

void checkChapter(const std::string& dir, int ch, Report& report) {
  std::string f = folder(ch);
  Image p;
  if (loadIfPresent(dir, f + "complete.png", p)) {
    expectSize(report, f + "complete.png", p, L::kScreenW / 4, L::kScreenH / 4);
    expectOpaque(report, f + "complete.png", p);
  }
  for (const char* name : {"map.png", "mapfull.png"})
    if (loadIfPresent(dir, f + name, p)) expectSize(report, f + name, p, kThumbW, kThumbH);
  if (loadIfPresent(dir, f + "storytext.png", p)) {
    expectSize(report, f + "storytext.png", p, kCardW, kCardH);
    if (solidPixels(p) < 2000) report.fail(f + "storytext.png", "shows almost no text");
  }
  std::vector<uint8_t> picture;
  if (checkAssembly(dir, ch, picture, report)) checkBoardJoints(dir, ch, picture, report);
}

void checkChapters(const std::string& dir, Report& report) {
  // The chapters on all cores, each into its own report; reported in chapter order.
  std::vector<Report> chapters(kChapters);
  parallelFor(kChapters, [&](size_t i) { checkChapter(dir, static_cast<int>(i) + 1, chapters[i]); });
  for (const auto& r : chapters)
    for (const auto& p : r.problems) report.problems.push_back(p);
  for (int i = 1; i <= L::kPieces; ++i) {
    Image p;
    if (!loadIfPresent(dir, shadowFile(i), p)) continue;
    L::Size s = L::cellSize(i);
    expectSize(report, shadowFile(i), p, s.w + 2 * kShadowPad, s.h + 2 * kShadowPad);
    if (!hasTransparency(p)) report.fail(shadowFile(i), "needs transparency around the piece");
  }
}

void sheetChapters(const std::string& dir, const std::string& out) {
  std::vector<std::string> pictures, thumbs, cards, shadows;
  for (int ch = 1; ch <= kChapters; ++ch) {
    std::string f = folder(ch);
    pictures.push_back(f + "complete.png");
    thumbs.push_back(f + "mapfull.png");
    thumbs.push_back(f + "map.png");
    cards.push_back(f + "storytext.png");
  }
  for (int i = 1; i <= L::kPieces; ++i) shadows.push_back(shadowFile(i));
  sheetOfFiles(dir, pictures, out + "/chapters.png", "Chapter pictures (complete.png)", {1200, 256, 1.0, false});
  sheetOfFiles(dir, thumbs, out + "/chapter-thumbnails.png", "Map thumbnails (mapfull.png, map.png)",
                      {1500, 218, 1.0, true});
  sheetOfFiles(dir, cards, out + "/chapter-storytext.png", "Story cards (storytext.png)", {1600, 760, 1.0, true});
  sheetOfFiles(dir, shadows, out + "/tile-shadows.png", "Tile shadows (sh1..sh23)", {1600, 180, 0.0, true});
  // Every chapter's tiles pulled a little apart around their homes, to see the cut, and laid
  // together at full size, as the loading screen shows them.
  for (int ch = 1; ch <= kChapters; ++ch) {
    const double k = 0.5, spread = 1.08;
    int W = static_cast<int>(L::kScreenW * k * spread) + 40, H = static_cast<int>(L::kScreenH * k * spread) + 40;
    Canvas sheet(W, H), whole(L::kScreenW, L::kScreenH);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.25);
    cairo_paint(cr);
    L::Direction d = L::chapterDirection(ch);
    for (int i = 1; i <= L::kPieces; ++i) {
      Image t;
      if (!loadIfPresent(dir, folder(ch) + "tile" + std::to_string(i) + ".png", t)) continue;
      Canvas img(t.w, t.h);
      img.setRgba(t.rgba);
      L::Point c = L::home(i, d);
      cairo_save(cr);
      cairo_translate(cr, W / 2.0 + (c.x - 512) * k * spread, H / 2.0 + (c.y - 384) * k * spread);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img.surface(), -t.w / 2.0, -t.h / 2.0);
      cairo_paint(cr);
      cairo_restore(cr);
      whole.paste(img, c.x - t.w / 2, c.y - t.h / 2);
    }
    writePng(out + "/tiles-bg" + std::to_string(ch) + ".png", sheet);
    writePng(out + "/assembled-bg" + std::to_string(ch) + ".png", whole);
  }
}

// Twelve chapter jobs and the shadows, spread over the cores with the other families' work.
int jobCount() { return kChapters + 1; }
void generateJob(const std::string& out, int job) {
  if (job < kChapters) generateChapter(job + 1, out);
  else generateShadows(out);
}

std::vector<std::string> allFiles() {
  std::vector<std::string> v = shadowFiles();
  for (int ch = 1; ch <= kChapters; ++ch)
    for (auto& f : chapterFiles(ch)) v.push_back(f);
  return v;
}

}  // namespace

const char* chapterStoryLine(int chapter, int line) { return storyLines(chapter, line); }

DATAGEN_FAMILY(chapters, "chapter pictures", nullptr, &checkChapters, &allFiles, &sheetChapters, &jobCount,
               &generateJob);

}  // namespace dg
