#pragma once
// A stand-in for the game's screen: draws the generated images the way the game does (handle at
// the centre or the top-left corner, alpha, scale, rotation, additive light, clip rectangles) and
// writes texts with the generated bitmap fonts when they exist (else with a stand-in face of the
// same height). The checks measure what it draws (where a text's ink lands, what the menu's logo
// adds under a dialog, how the picture board's tiles meet); the composites show it to people.
#include <map>
#include <memory>
#include <string>

#include "families/ui/uikit.h"
#include "toolkit/canvas.h"

namespace dg::ui {

struct Draw {
  double alpha = 1;
  double sx = 1, sy = 1;
  double rotation = 0;  // degrees, clockwise on screen
  bool additive = false;
  bool topLeft = false;
  bool clip = false;
  double cx = 0, cy = 0, cw = 0, ch = 0;  // clip rectangle when clip is set
};

class Scene {
 public:
  explicit Scene(std::string dataDir);
  Canvas& canvas() { return canvas_; }
  cairo_t* cr() { return canvas_.cr(); }

  // True when the image exists.
  bool has(const std::string& rel);
  // Draws data image rel at (x, y). Missing images are drawn as a labelled magenta box.
  void image(const std::string& rel, double x, double y, const Draw& d = {});
  // A bitmap-font text as the game's textout writes it: y = top of the glyph cells; align 1 left,
  // 2 right, 3 centre; font 1..7.
  void text(const std::string& s, double x, double y, int align, int font, double alpha = 1);
  // Advance of s in a bitmap font, as the game's textbreite measures it; 0 without the font.
  int width(const std::string& s, int font);
  // Makes the whole screen transparent (to measure what is drawn next on its own).
  void clear();
  // Fills the screen with a backdrop: the four quarters of BG/drops/k/<name>.png, else a gradient.
  void backdrop(const std::string& name, double brightness = 1);
  bool write(const std::string& path) { return writePng(path, canvas_); }

 private:
  struct Font {
    bool ok = false;
    int cellW = 30, cellH = 30, extra = 3;
    std::unique_ptr<Canvas> sheet;
    int width[256] = {};
    int cellOf[256];
  };
  Canvas* get(const std::string& rel);
  Font& font(int n);

  std::string dir_;
  Canvas canvas_{1024, 768};
  std::map<std::string, std::unique_ptr<Canvas>> cache_;
  std::map<int, Font> fonts_;
};

}  // namespace dg::ui
