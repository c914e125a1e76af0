/*
 * Rebuilds game screens from the generated data, for checks such as the adventure map's header
 * test. Images are loaded lazily from the data directory and cached by relative path. Bitmap fonts
 * are cut from a glyph sheet, using a description file that lists each character and its width.
 * Backdrops are assembled from four quarter images. Each loader also caches its failures, so a
 * missing file is looked up only once; drawing then falls back to a magenta box, a vector face or
 * a gradient. cr() is the Scene's own context, painted opaque black when the Scene is built.
 */
#include "families/ui/scene.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "toolkit/gradient.h"
#include "toolkit/paths.h"

namespace dg::ui {

Scene::Scene(std::string dataDir) : dir_(std::move(dataDir)) {
  cairo_set_source_rgb(cr(), 0, 0, 0);
  cairo_paint(cr());
}

// A missing or unreadable PNG is cached as null, so later calls return nullptr without going to
// disk again. The map's unique_ptr owns each Canvas, so the returned pointer stays valid while the
// Scene lives.
Canvas* Scene::get(const std::string& rel) {
  auto it = cache_.find(rel);
  if (it != cache_.end()) return it->second.get();
  std::unique_ptr<Canvas> c;
  std::string path = findOnDisk(dir_, rel);
  Image img;
  std::string err;
  if (!path.empty() && loadPng(path, img, err)) {
    c = std::make_unique<Canvas>(img.w, img.h);
    c->setRgba(img.rgba);
  }
  Canvas* raw = c.get();
  cache_[rel] = std::move(c);
  return raw;
}

bool Scene::has(const std::string& rel) { return get(rel) != nullptr; }

// The clip is set before the transform, so it is in screen pixels. Translating, then rotating,
// then scaling turns and scales the image about (x, y). A missing image draws a magenta 60 x 30
// box with that same transform.
void Scene::image(const std::string& rel, double x, double y, const Draw& d) {
  cairo_t* c = cr();
  cairo_save(c);
  if (d.clip) {
    cairo_rectangle(c, d.cx, d.cy, d.cw, d.ch);
    cairo_clip(c);
  }
  Canvas* img = get(rel);
  cairo_translate(c, x, y);
  cairo_rotate(c, d.rotation * M_PI / 180);
  cairo_scale(c, d.sx, d.sy);
  if (!img) {
    cairo_rectangle(c, -30, -15, 60, 30);
    cairo_set_source_rgba(c, 1, 0, 1, 0.7);
    cairo_fill(c);
    cairo_restore(c);
    return;
  }
  double ox = d.topLeft ? 0 : -img->width() / 2, oy = d.topLeft ? 0 : -img->height() / 2;
  cairo_set_source_surface(c, img->surface(), ox, oy);
  cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
  if (d.additive) cairo_set_operator(c, CAIRO_OPERATOR_ADD);
  cairo_paint_with_alpha(c, std::clamp(d.alpha, 0.0, 1.0));
  cairo_restore(c);
}

// Each font is built once per number and cached, even when loading fails (then ok stays false).
// Fonts 2, 3, 7 and 5 use their own sheets; font 5 also uses the 38 description, 40 x 42 cells and
// 4 extra pixels. The k-th non-empty line, a character followed by its width, maps that character
// to cell k.
Scene::Font& Scene::font(int n) {
  auto it = fonts_.find(n);
  if (it != fonts_.end()) return it->second;
  Font& f = fonts_[n];
  std::fill(std::begin(f.cellOf), std::end(f.cellOf), -1);
  const char* sheet = n == 2 ? "font20b" : n == 3 ? "font20c" : n == 7 ? "font20d" : n == 5 ? "font38" : "font20";
  std::string desc = n == 5 ? "38" : "20";
  if (n == 5) {
    f.cellW = 40;
    f.cellH = 42;
    f.extra = 4;
  }
  std::string dpath = findOnDisk(dir_, "dataEN/ui/" + desc + ".txt");
  std::string spath = findOnDisk(dir_, std::string("dataEN/ui/") + sheet + ".png");
  Image img;
  std::string err;
  if (dpath.empty() || spath.empty() || !loadPng(spath, img, err)) return f;
  std::ifstream in(dpath, std::ios::binary);
  std::string line;
  int k = 0;
  while (std::getline(in, line)) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    if (line.empty()) continue;
    unsigned char ch = static_cast<unsigned char>(line[0]);
    f.width[ch] = std::atoi(line.c_str() + 1);
    f.cellOf[ch] = k++;
  }
  f.sheet = std::make_unique<Canvas>(img.w, img.h);
  f.sheet->setRgba(img.rgba);
  f.ok = true;
  return f;
}

int Scene::width(const std::string& s, int fontNo) {
  Font& f = font(fontNo);
  int w = 0;
  for (unsigned char ch : s) w += f.width[ch];
  return w;
}

// Makes every pixel transparent, unlike the constructor's opaque black. The save and restore put
// the previous operator back.
void Scene::clear() {
  cairo_save(cr());
  cairo_set_operator(cr(), CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr());
  cairo_restore(cr());
}

// y is the top of the text. align 1 is left, 2 is right, and anything else is centred with a
// floored half width, so w 75 starts at x - 37. Cell k lies at column k % 29 and row k / 29, so k
// 30 is column 1, row 1. The clip is width + extra wide so a glyph can overhang, while the pen
// advances by width only.
void Scene::text(const std::string& s, double x, double y, int align, int fontNo, double alpha) {
  Font& f = font(fontNo);
  cairo_t* c = cr();
  if (!f.ok) {
    // Stand-in: a face of about the bitmap font's height, light with a dark outline.
    TextStyle st{Face::BodySemi, fontNo == 5 ? 30.0 : 18.0, fontNo == 2 ? Rgb{1, 0.85, 0.4} : Rgb{1, 1, 1}, alpha, 0,
                 1.6};
    if (fontNo == 3) st.colour = {0.6, 0.9, 1};
    double top = y + (fontNo == 5 ? 4 : 3);
    ui::text(c, st, s, x, top, align == 1 ? Align::Left : align == 2 ? Align::Right : Align::Centre);
    return;
  }
  double w = 0;
  for (unsigned char ch : s) w += f.width[ch];
  double left = align == 1 ? x : align == 2 ? x - w : x - std::floor(w / 2);
  for (unsigned char ch : s) {
    if (f.cellOf[ch] >= 0) {
      int col = f.cellOf[ch] % 29, row = f.cellOf[ch] / 29;
      cairo_save(c);
      cairo_rectangle(c, left, y, f.width[ch] + f.extra, f.cellH);
      cairo_clip(c);
      cairo_set_source_surface(c, f.sheet->surface(), left - col * f.cellW, y - row * f.cellH);
      cairo_paint_with_alpha(c, alpha);
      cairo_restore(c);
    }
    left += f.width[ch];
  }
}

void Scene::backdrop(const std::string& name, double brightness) {
  bool all = true;
  for (int k = 1; k <= 4; ++k) all = all && has("dataEN/BG/drops/" + std::to_string(k) + "/" + name + ".png");
  cairo_t* c = cr();
  if (all) {
    const int qx[4] = {0, 512, 0, 512}, qy[4] = {0, 0, 384, 384};
    for (int k = 1; k <= 4; ++k) {
      Draw d;
      d.topLeft = true;
      image("dataEN/BG/drops/" + std::to_string(k) + "/" + name + ".png", qx[k - 1], qy[k - 1], d);
    }
  } else {
    Gradient p = Gradient::linear(0, 0, 0, 768);
    p.stop(0, 0.55, 0.62, 0.78);
    p.stop(0.55, 0.85, 0.72, 0.62);
    p.stop(0.56, 0.25, 0.45, 0.6);
    p.stop(1, 0.1, 0.22, 0.35);
    cairo_set_source(c, p);
    cairo_paint(c);
  }
  if (brightness < 1) {
    cairo_set_source_rgba(c, 0, 0, 0, 1 - brightness);
    cairo_paint(c);
  }
}

}  // namespace dg::ui
