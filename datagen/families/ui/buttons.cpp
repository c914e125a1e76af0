// The 31 button images of the button table and the small interface pieces around them: check box,
// tick, change-player mark, help signs, champions highlight bar, the main menu's two signs, the
// welcome plaque and the pause sign.
#include <array>
#include <cmath>
#include <string>

#include "families/ui/icons.h"
#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/gradient.h"

namespace dg::ui {
namespace {

// Builds the path of an interface image under dataEN/UI with a .png ending, so "bc" becomes
// "dataEN/UI/bc.png".
std::string ui(const std::string& name) { return "dataEN/UI/" + name + ".png"; }

// A pill of glass on its own opaque plate, so it reads on any picture and dims evenly.
void buttonPlate(cairo_t* cr, double w, double h, bool warm = false) {
  // The plate is inset 2 px at the left, right and top, and 3 px at the bottom so the shadow drawn
  // 2.5 px lower still fits. A 180 x 50 image gets a 176 x 45 plate at (2, 2), with its shadow
  // reaching y 49.5.
  double x = 2, y = 2, bw = w - 4, bh = h - 5;
  // Shadow line under the plate.
  pill(cr, x, y + 2.5, bw, bh);
  // The shadow is filled first, so the plate covers all of it except the strip along the bottom
  // edge.
  setColour(cr, ink::shadow, 0.55);
  cairo_fill(cr);
  pill(cr, x, y, bw, bh);
  Gradient p = Gradient::linear(0, y, 0, y + bh);
  // Warm plates use amber in place of blue. In the table below, only bstart asks for it.
  if (warm) {
    p.stop(0, 0.98, 0.78, 0.42);
    p.stop(0.5, 0.80, 0.50, 0.18);
    p.stop(1, 0.52, 0.28, 0.08);
  } else {
    p.stop(0, 0.46, 0.76, 0.90);
    p.stop(0.5, 0.20, 0.48, 0.68);
    p.stop(1, 0.08, 0.24, 0.42);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Gloss over the upper half.
  cairo_save(cr);
  pill(cr, x, y, bw, bh);
  cairo_clip(cr);
  // The gloss is inset by a quarter of the plate height at each end and covers the top 48% of the
  // plate.
  pill(cr, x + bh * 0.25, y + 2, bw - bh * 0.5, bh * 0.48);
  Gradient g = Gradient::linear(0, y, 0, y + bh * 0.5);
  g.stop(0, 1, 1, 1, 0.45);
  g.stop(1, 1, 1, 1, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  glow(cr, w / 2, y + bh, bw * 0.35, {0.7, 0.95, 1}, 0.25, 1.2);
  cairo_restore(cr);
  // Rims.
  pill(cr, x + 0.5, y + 0.5, bw - 1, bh - 1);
  cairo_set_line_width(cr, 1);
  setColour(cr, ink::shadow, 0.85);
  cairo_stroke(cr);
  pill(cr, x + 1.8, y + 1.8, bw - 3.6, bh - 3.6);
  Gradient rim = Gradient::linear(0, y, 0, y + bh);
  rim.stop(0, 1, 1, 1, 0.9);
  rim.stop(1, 1, 1, 1, 0.25);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void captionButton(Canvas& c, const std::string& caption, bool warm = false, int icon = 0) {
  cairo_t* cr = c.cr();
  double w = c.width(), h = c.height();
  buttonPlate(cr, w, h, warm);
  // Plates at least 56 px tall, which are the 200 x 60 and 220 x 60 entries and bstart, get size
  // 25 captions. The 50 px ones get size 21.
  TextStyle st = captionStyle(h >= 56 ? 25 : 21);
  st.colour = {1, 1, 1};
  st.shadow = 0.9;
  // The room left for text is the width less 0.7 of the height, and 22 px less again with an icon.
  // For 180 x 50 with no icon that is 145 px, which is handed to fitSize.
  double room = w - h * 0.7 - (icon ? 22 : 0);
  st.size = fitSize(cr, st, caption, room);
  // The width is measured after the size is settled, so the icon lands just left of the text as it
  // is actually drawn.
  double tw = textWidth(cr, st, caption);
  // With an icon, the caption moves 11 px right, so the icon and caption together sit near the
  // centre.
  double x = w / 2 + (icon ? 11 : 0);
  // (h - 3) / 2 is the middle used for the caption, the icon and the arrows. The text line is
  // placed half its height above that middle.
  double y = (h - 3) / 2 - lineHeight(cr, st) / 2 + 0.5;
  text(cr, st, caption, x, y, Align::Centre);
  if (icon) {
    // A small play triangle before the caption.
    double ix = x - tw / 2 - 14, iy = (h - 3) / 2;
    triangleSign(cr, ix, iy, 14, true);
    setColour(cr, ink::shadow, 0.6);
    cairo_set_line_width(cr, 3);
    // A 3 px dark stroke under the white fill leaves a 1.5 px outline visible outside the shape.
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

// Any dir other than 0, 2 or 3 gets no rotation and points right, like dir 1.
void arrowButton(Canvas& c, int dir) {  // 0 left, 1 right, 2 up, 3 down
  cairo_t* cr = c.cr();
  double w = c.width(), h = c.height();
  buttonPlate(cr, w, h);
  cairo_save(cr);
  cairo_translate(cr, w / 2, (h - 3) / 2);
  // The triangle path is built under this rotation. Cairo keeps paths in device space, so the path
  // stays rotated after the restore, while the stroke width is applied unrotated.
  cairo_rotate(cr, dir == 0 ? M_PI : dir == 2 ? -M_PI / 2 : dir == 3 ? M_PI / 2 : 0);
  triangleSign(cr, 1, 0, 22, true);
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3.5);
  setColour(cr, ink::shadow, 0.6);
  cairo_stroke_preserve(cr);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

// The wide knob is a normal plate with three white grip bars 7 px apart. The narrow one is a
// standalone amber lozenge, shaded from left to right.
void knob(Canvas& c, bool wide) {
  cairo_t* cr = c.cr();
  double w = c.width(), h = c.height();
  if (wide) {
    buttonPlate(cr, w, h);
    for (int i = -1; i <= 1; ++i) {
      cairo_rectangle(cr, w / 2 + i * 7 - 1, h / 2 - 10, 2, 18);
      setColour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
    return;
  }
  // The slider knob: an upright glass lozenge with grip lines.
  roundRect(cr, 2, 3, w - 4, h - 5, 9);
  setColour(cr, ink::shadow, 0.6);
  cairo_fill(cr);
  // The body is drawn 2 px above its shadow, so only a dark lip shows below it.
  roundRect(cr, 2, 1, w - 4, h - 5, 9);
  Gradient p = Gradient::linear(2, 0, w - 2, 0);
  p.stop(0, 1.0, 0.9, 0.62);
  p.stop(0.5, 0.88, 0.64, 0.28);
  p.stop(1, 0.55, 0.34, 0.1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, {1, 1, 1}, 0.8);
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i) {
    // In the 40 px tall knob the grip lines start at y 12, 18 and 24.
    cairo_rectangle(cr, 8, h / 2 - 2 + i * 6, w - 16, 1.6);
    setColour(cr, {0.3, 0.18, 0.04}, 0.7);
    cairo_fill(cr);
  }
}

// ---- small pieces ----------------------------------------------------------------------------

void checkBox(Canvas& c) {
  cairo_t* cr = c.cr();
  // A 24 px box sits in the 30 px image, and its shadow sits 1 px lower.
  roundRect(cr, 3, 4, 24, 24, 6);
  setColour(cr, ink::shadow, 0.6);
  cairo_fill(cr);
  roundRect(cr, 3, 3, 24, 24, 6);
  Gradient p = Gradient::linear(0, 3, 0, 27);
  p.stop(0, 0.05, 0.1, 0.18);
  p.stop(1, 0.16, 0.27, 0.4);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, ink::rim, 0.9);
  cairo_stroke(cr);
}

void tick(Canvas& c) {
  // Tick whose corner sits at the box centre (image (10, 22)) and whose long stroke overhangs up-right.
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 4, 19);
  cairo_line_to(cr, 11, 26);
  cairo_line_to(cr, 28, 5);
  // The 7.5 px dark stroke under the 4.5 px green one leaves a 1.5 px outline on each side.
  cairo_set_line_width(cr, 7.5);
  setColour(cr, ink::shadow, 0.75);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.5);
  setColour(cr, {0.55, 0.95, 0.5});
  cairo_stroke(cr);
}

void changeMark(Canvas& c) {
  TextStyle st{Face::BodySemi, 14, {0.85, 0.93, 1.0}, 1, 0.9, 0};
  // The text must fit 200 px of the 208 px image. It is centred at x 104 and drawn at y -1 so it
  // sits inside the 18 px height.
  st.size = fitSize(c.cr(), st, "(change player)", 200);
  text(c.cr(), st, "(change player)", 104, -1, Align::Centre);
}

void helpArrow(Canvas& c) {
  cairo_t* cr = c.cr();
  arrowRight(cr, 25, 15, 44, 24);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  setColour(cr, ink::shadow, 0.7);
  cairo_stroke_preserve(cr);
  setColour(cr, ink::accent);
  cairo_fill(cr);
}

void helpClick(Canvas& c) {
  // A mouse with its left button lit and click rays.
  cairo_t* cr = c.cr();
  roundRect(cr, 12, 10, 20, 28, 10);
  setColour(cr, {0.95, 0.97, 1});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, ink::shadow, 0.8);
  cairo_stroke(cr);
  // The lit left button is clipped to the rounded body so that its outer corner follows the mouse
  // outline. The divider lines at x 22 and y 21 match its edges.
  cairo_save(cr);
  roundRect(cr, 12, 10, 20, 28, 10);
  cairo_clip(cr);
  cairo_rectangle(cr, 12, 10, 10, 11);
  setColour(cr, ink::accent);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 22, 10);
  cairo_line_to(cr, 22, 21);
  cairo_move_to(cr, 12, 21);
  cairo_line_to(cr, 32, 21);
  setColour(cr, ink::shadow, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // All three rays are added to one path and stroked once, with round caps.
  for (auto [x0, y0, x1, y1] : {std::array{8.0, 9.0, 4.0, 5.0}, {13.0, 5.0, 12.0, 1.0}, {6.0, 15.0, 2.0, 15.0}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2);
  setColour(cr, ink::accent);
  cairo_stroke(cr);
}

void scoresBar(Canvas& c) {
  cairo_t* cr = c.cr();
  roundRect(cr, 2, 3, 436, 34, 14);
  // Alpha runs from 0.15 at both ends to 0.5 in the middle, so the highlight is strongest at its
  // centre.
  Gradient p = Gradient::linear(0, 0, 440, 0);
  p.stop(0, 1, 0.8, 0.35, 0.15);
  p.stop(0.5, 1, 0.84, 0.45, 0.5);
  p.stop(1, 1, 0.8, 0.35, 0.15);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, {1, 0.9, 0.6}, 0.8);
  cairo_stroke(cr);
}

void menuSign(Canvas& c, const std::string& caption, const std::string& sub, bool warm, int seed) {
  cairo_t* cr = c.cr();
  PanelStyle st;
  st.seed = seed;
  st.radius = 32;
  st.shadow = 7;
  st.alpha = 0.96;
  // Only warm signs override the panel colours; other signs keep the PanelStyle defaults.
  if (warm) {
    st.top = {0.44, 0.32, 0.22};
    st.bottom = {0.18, 0.10, 0.08};
  }
  // The 364 px panel at x 8 is centred on x 190, which is where both lines of text are centred.
  glassPanel(cr, 8, 5, 364, 86, st);
  TextStyle cap = captionStyle(38);
  cap.colour = warm ? ink::accent : ink::caption;
  text(cr, cap, caption, 190, 13, Align::Centre);
  TextStyle b = bodyStyle(15);
  b.colour = {0.85, 0.9, 0.96};
  text(cr, b, sub, 190, 60, Align::Centre);
}

void welcomePlaque(Canvas& c) {
  PanelStyle st;
  st.seed = 71;
  st.radius = 28;
  st.shadow = 6;
  st.alpha = 0.82;
  // The 444 px panel at x 8 is centred on 230, half the 460 px image.
  glassPanel(c.cr(), 8, 4, 444, 80, st);
}

void pauseSign(Canvas& c) {
  cairo_t* cr = c.cr();
  PanelStyle st;
  st.seed = 72;
  st.radius = 30;
  // The 400 px panel at x 10 is centred on 210, matching the text and half the 420 px width.
  glassPanel(cr, 10, 8, 400, 140, st);
  text(cr, captionStyle(48), "Paused", 210, 26, Align::Centre);
  TextStyle b = bodyStyle(20);
  text(cr, b, "Click to continue", 210, 96, Align::Centre);
}

std::vector<Painting> images() {
  struct B {
    const char* name;
    int w, h;
    const char* caption;
  };
  const B captions[] = {{"bc", 180, 50, "Cancel"},      {"be2", 180, 50, "Main menu"}, {"bm", 180, 50, "Leave"},
                        {"bp", 180, 50, "Play"},        {"bst", 180, 50, "Stones"},    {"be", 200, 60, "Exit"},
                        {"bi", 180, 50, "Help"},        {"bmm", 180, 50, "Menu"},      {"bo1", 180, 50, "Options"},
                        {"bmap", 180, 50, "Map"},       {"bcl", 180, 50, "Close"},     {"bok", 140, 50, "OK"},
                        {"bo2", 200, 60, "Options"},    {"bcr", 180, 50, "Credits"},   {"bhe", 200, 60, "Help"},
                        {"bnp", 180, 50, "New player"}, {"bdp", 180, 50, "Delete player"},
                        {"br", 180, 50, "Continue"},    {"bn", 180, 50, "New game"},   {"bsm", 100, 50, "Menu"},
                        {"bsh", 100, 50, "Help"},       {"bcr2", 200, 60, "Credits"},  {"bch", 220, 60, "Champions"}};
  std::vector<Painting> v;
  for (const auto& b : captions) {
    std::string cap = b.caption;
    // Each caption is copied into its lambda, so every painter keeps its own text after the loop
    // ends.
    v.push_back({ui(b.name), b.w, b.h, kCentre | kHit, [cap](Canvas& c) { captionButton(c, cap); }});
  }
  v.push_back({ui("brg"), 180, 50, kCentre | kHit, [](Canvas& c) { captionButton(c, "Continue", false, 1); }});
  v.push_back({ui("bstart"), 180, 56, kCentre | kHit, [](Canvas& c) { captionButton(c, "Start", true, 1); }});
  v.push_back({ui("bnleft"), 64, 48, kCentre | kHit, [](Canvas& c) { arrowButton(c, 0); }});
  v.push_back({ui("bnright"), 64, 48, kCentre | kHit, [](Canvas& c) { arrowButton(c, 1); }});
  v.push_back({ui("bnup"), 64, 48, kCentre | kHit, [](Canvas& c) { arrowButton(c, 2); }});
  v.push_back({ui("bndown"), 64, 48, kCentre | kHit, [](Canvas& c) { arrowButton(c, 3); }});
  v.push_back({ui("bnmove"), 64, 48, kCentre | kHit, [](Canvas& c) { knob(c, true); }});
  v.push_back({ui("bnmove2"), 28, 40, kCentre | kHit, [](Canvas& c) { knob(c, false); }});
  v.push_back({ui("cb"), 30, 30, kCentre | kHit | kAdditive, checkBox});
  v.push_back({ui("h"), 32, 32, kCentre, tick});
  v.push_back({ui("change"), 208, 18, kCentre, changeMark});
  v.push_back({ui("helparrow"), 50, 30, kCentre, helpArrow});
  v.push_back({ui("helpclick"), 40, 40, kCentre, helpClick});
  v.push_back({ui("scoresbar"), 440, 40, kCentre, scoresBar});
  v.push_back({ui("menusign5"), 380, 100, kCentre | kHit,
               [](Canvas& c) { menuSign(c, "Single games", "Classic, puzzles and endless", false, 73); }});
  v.push_back({ui("menusign6"), 380, 100, kCentre | kHit,
               [](Canvas& c) { menuSign(c, "Adventure", "A journey along the silent shore", true, 74); }});
  v.push_back({ui("welcomesign"), 460, 90, kCentre, welcomePlaque});
  v.push_back({ui("pausesign"), 420, 160, kCentre, pauseSign});
  return v;
}

// Checking and the contact sheet both read images(), so an entry added to that list is drawn,
// checked and shown on the sheet.
void check(const std::string& dir, Report& r) { checkImages(dir, images(), r); }
void sheet(const std::string& dir, const std::string& out) {
  sheetOfFiles(dir, pathsOf(images()), out + "/ui-buttons.png", "Buttons and small interface pieces", {1800, 460, 1.5, true});
}

}  // namespace
}  // namespace dg::ui

// Registers the family, with images() as the one list its generation, checks and sheet draw on.
DATAGEN_FAMILY(uibuttons, dg::ui::imageFamily<dg::ui::images>("buttons and signs", dg::ui::check, dg::ui::sheet));
