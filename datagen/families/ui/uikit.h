#pragma once
// Drawing kit of the interface families (stones, gameplay images, buttons, dialogs, maps, story):
// shapes, the frosted-glass look, soft light, value noise and text set with FreeType faces from
// the Debian font packages. Everything draws on a cairo context in the caller's coordinates.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "family.h"
#include "toolkit/canvas.h"
#include "toolkit/palette.h"
#include "toolkit/typeface.h"

namespace dg::ui {

// ---- colour ---------------------------------------------------------------------------------

Rgb mix(Rgb a, Rgb b, double t);            // a..b, t 0..1
Rgb shade(Rgb c, double k);                 // k < 1 darkens toward black, k > 1 lightens toward white
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
inline Rgb rgb(double r, double g, double b) { return {r, g, b}; }

// Colours of the interface, shared so every panel and caption matches.
namespace ink {
inline constexpr Rgb panelTop{0.17, 0.29, 0.44};
inline constexpr Rgb panelBottom{0.06, 0.12, 0.23};
inline constexpr Rgb rim{0.86, 0.94, 1.00};
inline constexpr Rgb caption{1.00, 0.96, 0.86};   // warm white of titles
inline constexpr Rgb body{0.90, 0.94, 0.98};      // body text
inline constexpr Rgb accent{1.00, 0.82, 0.45};    // golden highlights
inline constexpr Rgb shadow{0.01, 0.03, 0.08};
}  // namespace ink

// ---- shapes ---------------------------------------------------------------------------------

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pill(cairo_t* cr, double x, double y, double w, double h);
// Diamond (square turned 45 degrees) with centre (cx, cy) and half-diagonal r.
void diamond(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotDeg = -90);
void heart(cairo_t* cr, double cx, double cy, double size);
void drop(cairo_t* cr, double cx, double cy, double size);

// ---- light ----------------------------------------------------------------------------------

// Soft radial light: colour c at full alpha a0 in the centre fading to 0 at radius r.
// falloff > 1 keeps the light tighter.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0, double falloff = 1.6);
// A fake blur for shadows: the current path is filled n times, growing, at low alpha.
void softShadow(cairo_t* cr, const std::function<void(double grow)>& path, Rgb c, double alpha, double spread,
                int steps = 8);

// ---- frosted glass --------------------------------------------------------------------------

struct PanelStyle {
  Rgb top = ink::panelTop;
  Rgb bottom = ink::panelBottom;
  double alpha = 0.93;       // body opacity
  double radius = 22;
  double shadow = 10;        // soft drop shadow spread (must fit inside the image)
  double frost = 0.05;       // strength of the frosted texture
  uint32_t seed = 1;
  bool innerLine = true;     // thin decorative line inside the rim
};
// A rounded frosted-glass panel with a light rim filling (x, y, w, h).
void glassPanel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& st = {});
// A recessed well (input field, slider track, list area) inside a panel.
void well(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.45);
// A faint horizontal divider line.
void divider(cairo_t* cr, double x0, double x1, double y, double alpha = 0.35);

// ---- text -----------------------------------------------------------------------------------

enum class Align { Left, Centre, Right };

struct TextStyle {
  Face face = Face::Body;
  double size = 19;
  Rgb colour = ink::body;
  double alpha = 1.0;
  double shadow = 0.75;      // alpha of the soft dark shadow under the glyphs, 0 for none
  double outline = 0;        // width of a dark outline, 0 for none
};

inline TextStyle captionStyle(double size) { return {Face::Display, size, ink::caption, 1.0, 0.85, 0}; }
inline TextStyle bodyStyle(double size = 19) { return {Face::Body, size, ink::body, 1.0, 0.6, 0}; }

double textWidth(cairo_t* cr, const TextStyle& st, const std::string& s);
// Distance from the top of a line box to its baseline, and the line box height, for a style.
double ascent(cairo_t* cr, const TextStyle& st);
double lineHeight(cairo_t* cr, const TextStyle& st);
// Draws one line; y is the top of the line box, x the left, centre or right edge by align.
void text(cairo_t* cr, const TextStyle& st, const std::string& s, double x, double y, Align align);
// Largest size <= st.size at which s fits in maxWidth.
double fitSize(cairo_t* cr, TextStyle st, const std::string& s, double maxWidth);
// Breaks s into lines of at most width px ('\n' forces a break).
std::vector<std::string> wrap(cairo_t* cr, const TextStyle& st, const std::string& s, double width);
// Wrapped paragraph from top y; returns the y below its last line. pitch 0 = the face's line height.
double paragraph(cairo_t* cr, const TextStyle& st, const std::string& s, double x, double y, double width,
                 Align align, double pitch = 0);

// ---- images of a family ---------------------------------------------------------------------

enum Flag : unsigned {
  kCentre = 1,    // centre handle: even width and height
  kHit = 2,       // hit-tested: pixels of alpha >= 128 form the clickable face
  kAdditive = 4,  // drawn with additive light somewhere: dark or transparent at its border
  kOpaque = 8,    // alpha 255 everywhere
  kHitFrame = 16, // hit-tested through a frame ring only (its middle shows what lies under it)
};

// One image of a family: where it goes, its size, what the checks expect of it and its painter.
struct Painting {
  std::string path;  // relative to the output folder, manifest spelling
  int w, h;
  unsigned flags;
  std::function<void(Canvas&)> paint;
};

// Paints and writes one image, or every image, below outDir.
void writeOne(const std::string& outDir, const Painting& image);
void writeAll(const std::string& outDir, const std::vector<Painting>& images);
std::vector<std::string> pathsOf(const std::vector<Painting>& images);

// A family of painted images with one generation job per image, so the driver spreads it over
// the cores. List gives the images, the same on every call (each job paints its own).
template <std::vector<Painting> (*List)()>
Family imageFamily(const char* name, void (*check)(const std::string& dir, Report& report),
                   void (*sheet)(const std::string& dir, const std::string& sheetDir)) {
  Family f{name, [](const std::string& out) { writeAll(out, List()); }, check, [] { return pathsOf(List()); }, sheet};
  f.jobCount = [] { return static_cast<int>(List().size()); };
  f.generateJob = [](const std::string& out, int job) { writeOne(out, List()[job]); };
  return f;
}

}  // namespace dg::ui
