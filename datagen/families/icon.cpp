// icon.ico: the game's faceted diamond stone at 16, 32, 48 and 256 px, each stored as a PNG
// inside the icon file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "family.h"
#include "toolkit/canvas.h"
#include "toolkit/gradient.h"
#include "toolkit/paths.h"
#include "toolkit/sheet.h"

namespace dg {

namespace {

constexpr int kSizes[] = {16, 32, 48, 256};
const char* kPath = "icon.ico";

// A sea-blue cut-glass diamond: four facets lit from the upper left around a lighter table,
// a dark rim and a glint.
void drawGem(Canvas& c) {
  cairo_t* cr = c.cr();
  double s = c.width(), m = s / 2, R = s * 0.47;
  double t = R * 0.45;  // half-diagonal of the table
  double top = m - R, bot = m + R, lft = m - R, rgt = m + R;
  // Crown facets, from the outer vertices to the table corners.
  auto quad = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double r,
                  double g, double b) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, dx, dy);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s / 256.0);
    cairo_stroke(cr);
  };
  quad(m, top, lft, m, m - t, m, m, m - t, 0.55, 0.88, 0.98);  // upper left: lit
  quad(m, top, rgt, m, m + t, m, m, m - t, 0.26, 0.66, 0.90);  // upper right
  quad(lft, m, m, bot, m, m + t, m - t, m, 0.18, 0.50, 0.82);  // lower left
  quad(rgt, m, m, bot, m, m + t, m + t, m, 0.08, 0.28, 0.62);  // lower right: shade
  // The table, with a soft light gradient.
  cairo_move_to(cr, m, m - t);
  cairo_line_to(cr, m + t, m);
  cairo_line_to(cr, m, m + t);
  cairo_line_to(cr, m - t, m);
  cairo_close_path(cr);
  Gradient g = Gradient::linear(m - t, m - t, m + t, m + t);
  g.stop(0, 0.72, 0.95, 1.0);
  g.stop(1, 0.22, 0.58, 0.88);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  if (s >= 32) {
    // Fine facet lines from the table corners to the outer vertices.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, std::max(1.0, s / 128.0));
    double pts[4][4] = {{m, m - t, m, top}, {m + t, m, rgt, m}, {m, m + t, m, bot}, {m - t, m, lft, m}};
    for (auto& p : pts) {
      cairo_move_to(cr, p[0], p[1]);
      cairo_line_to(cr, p[2], p[3]);
    }
    cairo_stroke(cr);
  }
  // Rim.
  cairo_move_to(cr, m, top);
  cairo_line_to(cr, rgt, m);
  cairo_line_to(cr, m, bot);
  cairo_line_to(cr, lft, m);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.04, 0.14, 0.34);
  cairo_set_line_width(cr, std::max(1.0, s / 40.0));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Glint: a small four-pointed star on the lit facet.
  double gx = m - R * 0.42, gy = m - R * 0.42, gr = std::max(1.5, R * 0.22);
  Gradient glow = Gradient::radial(gx, gy, 0, gx, gy, gr);
  glow.stop(0, 1, 1, 1, 0.95);
  glow.stop(1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_move_to(cr, gx, gy - gr);
  for (int i = 1; i <= 8; ++i) {
    double a = i * M_PI / 4, rr = (i % 2) ? gr * 0.28 : gr;
    cairo_line_to(cr, gx + rr * std::sin(a), gy - rr * std::cos(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put16(std::vector<uint8_t>& b, unsigned v) {
  b.push_back(v & 255);
  b.push_back((v >> 8) & 255);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
uint32_t get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

void generate(const std::string& out) {
  // Each size is drawn on its own (no down-scaling), written as PNG and packed into the icon.
  std::vector<std::vector<uint8_t>> pngs;
  for (int s : kSizes) {
    Canvas c(s, s);
    drawGem(c);
    pngs.push_back(encodePng(s, s, c.rgba()));
  }
  std::vector<uint8_t> ico;
  put16(ico, 0);
  put16(ico, 1);  // icon
  put16(ico, static_cast<unsigned>(pngs.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(pngs.size());
  for (size_t i = 0; i < pngs.size(); ++i) {
    int s = kSizes[i];
    ico.push_back(static_cast<uint8_t>(s >= 256 ? 0 : s));
    ico.push_back(static_cast<uint8_t>(s >= 256 ? 0 : s));
    ico.push_back(0);  // no palette
    ico.push_back(0);
    put16(ico, 1);   // planes
    put16(ico, 32);  // bits per pixel
    put32(ico, static_cast<uint32_t>(pngs[i].size()));
    put32(ico, offset);
    offset += static_cast<uint32_t>(pngs[i].size());
  }
  for (auto& p : pngs) ico.insert(ico.end(), p.begin(), p.end());
  std::string path = out + "/" + kPath;
  makeParents(path);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ico.data()), ico.size());
}

// The icon's entries as (size, PNG bytes); a problem text when the file is not a sound icon.
std::string entries(const std::vector<uint8_t>& b, std::vector<std::pair<int, std::vector<uint8_t>>>& out) {
  if (b.size() < 6 || b[0] || b[1] || b[2] != 1 || b[3]) return "no icon header";
  size_t n = b[4] | (b[5] << 8);
  if (n == 0) return "holds no image";
  if (b.size() < 6 + 16 * n) return "directory runs past the end of the file";
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* e = &b[6 + 16 * i];
    int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
    uint32_t size = get32(e + 8), off = get32(e + 12);
    if (w != h) return "entry " + std::to_string(i) + " is not square";
    if (off + static_cast<uint64_t>(size) > b.size()) return "entry " + std::to_string(i) + " runs past the end";
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    if (size < 8 || std::memcmp(&b[off], sig, 8) != 0) return "entry " + std::to_string(i) + " is not a PNG";
    out.push_back({w, std::vector<uint8_t>(b.begin() + off, b.begin() + off + size)});
  }
  return "";
}

void check(const std::string& dir, Report& report) {
  auto bytes = readAll(dir + "/" + kPath);
  if (bytes.empty()) return;  // the presence check reports a missing file
  std::vector<std::pair<int, std::vector<uint8_t>>> list;
  std::string problem = entries(bytes, list);
  if (!problem.empty()) return report.fail(kPath, problem);
  bool has32 = false;
  for (size_t i = 0; i < list.size(); ++i) {
    Image img;
    std::string err;
    std::string which = "entry " + std::to_string(i);
    if (!decodePng(list[i].second, img, err))
      report.fail(kPath, which + " does not decode: " + err);
    else if (img.w != list[i].first || img.h != list[i].first)
      report.fail(kPath, which + " is " + std::to_string(img.w) + " px but listed as " + std::to_string(list[i].first));
    else if (!img.hasAlpha)
      report.fail(kPath, which + " has no alpha channel");
    has32 = has32 || list[i].first == 32;
  }
  if (!has32) report.fail(kPath, "no 32 px image");
}

std::vector<std::string> files() { return {kPath}; }

void sheet(const std::string& dir, const std::string& sheetDir) {
  std::vector<std::pair<int, std::vector<uint8_t>>> list;
  std::vector<SheetItem> items;
  if (!entries(readAll(dir + "/" + kPath), list).empty()) return;
  for (auto& [size, png] : list) {
    SheetItem it;
    it.name = "icon.ico " + std::to_string(size) + " px";
    std::string err;
    if (!decodePng(png, it.image, err)) it.problem = err;
    items.push_back(std::move(it));
  }
  writeContactSheet(sheetDir + "/icon.png", "icon.ico", items, {800, 256, 1.0, true});
}

}  // namespace

DATAGEN_FAMILY(icon, "icon", generate, check, files, sheet);

}  // namespace dg
