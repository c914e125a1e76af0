// The small dialog pictures: in-game menu, resume, stone set, quit, new and delete player, player
// manager, options and champions. Each picture carries its captions; the code draws the buttons,
// knobs, ticks, names and table rows over it at the places listed here.
#include "families/ui/dialogs.h"

#include <algorithm>
#include <cmath>

#include "families/ui/icons.h"
#include "families/ui/scene.h"
#include "families/ui/stonepaint.h"
#include "family.h"

namespace dg::ui {

namespace {
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr double kVeil = 0.55;         // opacity of the veil around a dialog's panel
constexpr double kJustVisible = 2.0;   // luminance levels (of 255) that an eye can just tell apart
}  // namespace

// ---- shared look --------------------------------------------------------------------------------

void dialogPanel(cairo_t* cr, const Dialog& d, uint32_t seed, double margin) {
  PanelStyle st;
  st.seed = seed;
  st.alpha = 1;  // nothing behind a dialog may read through it
  st.radius = 26;
  st.shadow = margin * 0.8;
  double x = d.cx - d.w / 2.0 + margin, y = d.cy - d.h / 2.0 + margin;
  glassPanel(cr, x, y, d.w - 2 * margin, d.h - 2 * margin, st);
}

void title(cairo_t* cr, const std::string& s, double x, double y, double size) {
  text(cr, captionStyle(size), s, x, y, Align::Centre);
}

double body(cairo_t* cr, const std::string& s, double x, double y, double width, Align align, double size) {
  return paragraph(cr, bodyStyle(size), s, x, y, width, align, size * 1.45);
}

void heading(cairo_t* cr, const std::string& s, double x, double y, Align align, double size) {
  TextStyle st = captionStyle(size);
  st.colour = ink::accent;
  text(cr, st, s, x, y, align);
}

int imageWidth(const Dialog& d) { return d.veil ? 2 * std::max(d.cx, kScreenW - d.cx) : d.w; }
int imageHeight(const Dialog& d) { return d.veil ? 2 * std::max(d.cy, kScreenH - d.cy) : d.h; }

void paintDialog(Canvas& c, const Dialog& d) {
  cairo_t* cr = c.cr();
  if (d.veil) {
    setColour(cr, ink::shadow, kVeil);
    cairo_paint(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, imageWidth(d) / 2.0 - d.cx, imageHeight(d) / 2.0 - d.cy);
  d.paint(cr);
  cairo_restore(cr);
}

std::vector<Painting> dialogImages(const std::vector<Dialog>& ds) {
  std::vector<Painting> v;
  for (const auto& d : ds)
    v.push_back({d.path, imageWidth(d), imageHeight(d), kCentre, [&d](Canvas& c) { paintDialog(c, d); }});
  return v;
}

namespace {

// How much the menu's logo and its glow, drawn at (512, 265) under every pop-up, change the
// luminance of each screen pixel: the picture a dialog's body must hide.
struct LogoField {
  std::vector<float> delta = std::vector<float>(kScreenW * kScreenH, 0.f);
  float at(int x, int y) const { return x < 0 || y < 0 || x >= kScreenW || y >= kScreenH ? 0 : delta[y * kScreenW + x]; }
};

LogoField logoField(const std::string& dir) {
  Scene with(dir), without(dir);
  for (Scene* s : {&with, &without}) s->backdrop("title2");
  with.image("dataEN/UI/logoglow.png", 512, 265);
  with.image("dataEN/UI/logo2.png", 512, 265);
  LogoField f;
  auto a = with.canvas().rgba(), b = without.canvas().rgba();
  auto luma = [](const uint8_t* p) { return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]; };
  for (size_t i = 0; i < f.delta.size(); ++i) f.delta[i] = std::fabs(luma(&a[i * 4]) - luma(&b[i * 4]));
  return f;
}

// The largest luminance change that the logo makes inside the dialog's body: its solid pixels
// (alpha 200 or more) at least 3 px inside the panel's edge, where a pixel of alpha a lets
// (1 - a) of what lies under it through.
double logoShowThrough(const Image& p, int left, int top, const LogoField& f) {
  constexpr int kInset = 3;
  // Solid runs: distance to the nearest non-solid pixel along the row, then along the column.
  std::vector<int> run(static_cast<size_t>(p.w) * p.h, 0);
  for (int y = 0; y < p.h; ++y) {
    int n = 0;
    for (int x = 0; x < p.w; ++x) run[y * p.w + x] = n = p.alphaAt(x, y) >= 200 ? n + 1 : 0;
    n = 0;
    for (int x = p.w - 1; x >= 0; --x) {
      n = p.alphaAt(x, y) >= 200 ? n + 1 : 0;
      run[y * p.w + x] = std::min(run[y * p.w + x], n);
    }
  }
  double worst = 0;
  for (int x = 0; x < p.w; ++x) {
    int n = 0;
    std::vector<int> down(p.h);
    for (int y = 0; y < p.h; ++y) down[y] = n = run[y * p.w + x] > kInset ? n + 1 : 0;
    n = 0;
    for (int y = p.h - 1; y >= 0; --y) {
      n = run[y * p.w + x] > kInset ? n + 1 : 0;
      if (std::min(down[y], n) <= kInset) continue;
      float d = f.at(left + x, top + y);
      if (d > 0) worst = std::max(worst, (1 - p.alphaAt(x, y) / 255.0) * d);
    }
  }
  return worst;
}

}  // namespace

void checkDialogs(const std::string& dir, const std::vector<Dialog>& ds, Report& r) {
  checkImages(dir, dialogImages(ds), r);
  const LogoField logo = logoField(dir);
  for (const auto& d : ds) {
    Image p;
    if (!load(dir, d.path, p, r) || p.w != imageWidth(d) || p.h != imageHeight(d)) continue;
    int ox = d.cx - p.w / 2, oy = d.cy - p.h / 2;  // screen position of the picture's top-left
    double through = logoShowThrough(p, ox, oy, logo);
    if (through > kJustVisible)
      r.fail(d.path, "the menu's logo shows through the dialog's body (luminance changes by " + std::to_string(through) +
                         ", more than " + std::to_string(kJustVisible) + ")");
    for (const auto& b : d.buttons) {
      // The whole button, enlarged by hover, lies on the panel.
      Rect rc{b.x - b.w / 2 - 2 - ox, b.y - b.h / 2 - 2 - oy, b.w + 4, b.h + 4};
      if (rc.x < 0 || rc.y < 0 || rc.x + rc.w > p.w || rc.y + rc.h > p.h || alphaFraction(p, rc, 200) < 0.98)
        r.fail(d.path, std::string("button ") + b.name + " at (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                           ") does not lie on the panel");
    }
    for (const auto& q : d.quiet) {
      Rect rc{q.x - ox, q.y - oy, q.w, q.h};
      double spread = lumaSpread(p, rc);
      if (spread > 9)
        r.fail(d.path, "the area (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.w) + " x " +
                           std::to_string(q.h) + ") where the game draws is not clear (spread " + std::to_string(spread) + ")");
    }
  }
}

namespace {

// ---- the small dialogs ----------------------------------------------------------------------------

// A check box frame as the options picture carries it (the game only adds the tick and a highlight).
void boxFrame(cairo_t* cr, double cx, double cy) {
  roundRect(cr, cx - 12, cy - 11, 24, 24, 6);
  setColour(cr, ink::shadow, 0.6);
  cairo_fill(cr);
  roundRect(cr, cx - 12, cy - 12, 24, 24, 6);
  setColour(cr, {0.05, 0.1, 0.18});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, ink::rim, 0.9);
  cairo_stroke(cr);
}

void sliderTrack(cairo_t* cr, double y, int iconKind) {
  well(cr, 364, y - 6, 296, 12, 6, 0.7);
  for (int i = 0; i <= 10; ++i) {
    double x = 372 + i * 28;
    cairo_rectangle(cr, x - 0.6, y + 10, 1.2, i % 5 ? 4 : 7);
    setColour(cr, ink::rim, i % 5 ? 0.35 : 0.6);
    cairo_fill(cr);
  }
  // Quiet and loud marks at the ends, outside the knob's reach (x 358..666).
  for (int side = 0; side < 2; ++side) {
    double x = side ? 694 : 330;
    if (iconKind == 0) {
      cairo_move_to(cr, x - 8, y - 4);
      cairo_line_to(cr, x - 3, y - 4);
      cairo_line_to(cr, x + 3, y - 10);
      cairo_line_to(cr, x + 3, y + 10);
      cairo_line_to(cr, x - 3, y + 4);
      cairo_line_to(cr, x - 8, y + 4);
      cairo_close_path(cr);
      setColour(cr, ink::body, 0.85);
      cairo_fill(cr);
      for (int w = 0; w < (side ? 3 : 1); ++w) {
        cairo_arc(cr, x + 3, y, 6 + w * 5, -0.7, 0.7);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
    } else {
      // A note, small or big.
      double s = side ? 1.25 : 0.8;
      cairo_arc(cr, x - 3 * s, y + 6 * s, 4 * s, 0, 2 * M_PI);
      setColour(cr, ink::body, 0.85);
      cairo_fill(cr);
      cairo_rectangle(cr, x + 0.2 * s, y - 10 * s, 1.8 * s, 16 * s);
      cairo_fill(cr);
      cairo_move_to(cr, x + 2 * s, y - 10 * s);
      cairo_curve_to(cr, x + 8 * s, y - 8 * s, x + 9 * s, y - 4 * s, x + 7 * s, y);
      cairo_set_line_width(cr, 1.8 * s);
      cairo_stroke(cr);
    }
  }
}

std::vector<Dialog> makeSmall() {
  std::vector<Dialog> v;
  // In-game menu: buttons at (402|622, 354), (402|622, 414), (512, 474).
  v.push_back({"dataEN/game/ingamemenu.png", 460, 310, 518, 384,
               {{"bi", 402, 354, 180, 50}, {"bo1", 622, 354, 180, 50}, {"be2", 402, 414, 180, 50},
                {"bst", 622, 414, 180, 50}, {"brg", 512, 474, 180, 50}},
               {},
               [](cairo_t* cr) {
                 const Dialog& d = smallDialogs()[0];
                 dialogPanel(cr, d, 81);
                 title(cr, "Menu", 512, 250, 36);
                 divider(cr, 340, 690, 310);
               }});
  // Resume: new (402, 420), continue (622, 420), close (512, 480).
  v.push_back({"dataEN/UI/resume.png", 480, 300, 518, 384,
               {{"bn", 402, 420, 180, 50}, {"br", 622, 420, 180, 50}, {"bc", 512, 480, 180, 50}},
               {},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[1], 82);
                 title(cr, "Welcome back", 512, 254, 32);
                 body(cr, "You have a saved game. Continue where you left off, or start a new one?", 312, 314, 400,
                      Align::Centre, 18);
               }});
  // Stone set: preview rows clipped to (332, 285, 360 x 79) and (332, 385, 360 x 79), caption at
  // (512, 489), arrows (352|672, 570), OK (512, 570).
  v.push_back({"dataEN/UI/stonesetmenu.png", 480, 470, 512, 384,
               {{"bnleft", 352, 570, 64, 48}, {"bnright", 672, 570, 64, 48}, {"bok", 512, 570, 140, 50}},
               {{336, 289, 352, 71}, {336, 389, 352, 71}, {352, 487, 320, 34}},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[2], 83);
                 title(cr, "Choose your stones", 512, 174, 32);
                 body(cr, "Four sets: pick the one you see best.", 312, 222, 400, Align::Centre, 17);
                 well(cr, 318, 276, 388, 198, 18, 0.5);
               }});
  // Quit: cancel (402, 470), OK (622, 470).
  v.push_back({"dataEN/UI/textquit.png", 480, 250, 518, 384,
               {{"bc", 402, 470, 180, 50}, {"bok", 622, 470, 140, 50}},
               {},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[3], 84);
                 title(cr, "Do you really want to quit?", 512, 296, 28);
                 body(cr, "Your progress is saved.", 312, 358, 400, Align::Centre, 18);
               }});
  // New player: name written from (322, 390) in font 1, at most 150 px plus the cursor;
  // cancel (402, 470), OK (622, 470).
  v.push_back({"dataEN/UI/createplayer.png", 480, 270, 518, 384,
               {{"bc", 402, 470, 180, 50}, {"bok", 622, 470, 140, 50}},
               {{316, 386, 218, 38}},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[4], 85);
                 title(cr, "New player", 512, 268, 32);
                 body(cr, "Enter your name:", 312, 336, 300, Align::Left, 19);
                 well(cr, 310, 380, 230, 50, 12, 0.6);
                 TextStyle hint = bodyStyle(15);
                 hint.colour = {0.75, 0.83, 0.93};
                 paragraph(cr, hint, nameEntryHint(), 556, 374, 190, Align::Left, 21);
               }});
  // Delete player: the name is written centred at (512, 337) in font 5; cancel (402, 475), OK (622, 475).
  v.push_back({"dataEN/UI/deleteplayer.png", 480, 270, 518, 384,
               {{"bc", 402, 475, 180, 50}, {"bok", 622, 475, 140, 50}},
               {{292, 330, 440, 52}},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[5], 86);
                 title(cr, "Delete this player?", 512, 268, 30);
                 TextStyle warn = bodyStyle(17);
                 warn.colour = {0.95, 0.8, 0.7};
                 text(cr, warn, "All of this player's progress will be lost.", 512, 398, Align::Centre);
               }});
  // Player manager: rows with text tops at 250..400 (name from 315, level from 475, points to 710);
  // new (402, 475), delete (622, 475), OK (512, 545).
  v.push_back({"dataEN/UI/playermenu.png", 520, 460, 517, 354,
               {{"bnp", 402, 475, 180, 50}, {"bdp", 622, 475, 180, 50}, {"bok", 512, 545, 140, 50}},
               {{306, 248, 418, 180}},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[6], 87);
                 title(cr, "Players", 512, 146, 34);
                 TextStyle hint = bodyStyle(15);
                 hint.colour = {0.78, 0.86, 0.95};
                 text(cr, hint, "Click a name to play as that player.", 512, 186, Align::Centre);
                 TextStyle col{Face::BodySemi, 15, ink::accent, 1, 0.6, 0};
                 text(cr, col, "Name", 315, 216, Align::Left);
                 text(cr, col, "Level", 475, 216, Align::Left);
                 text(cr, col, "Points", 710, 216, Align::Right);
                 well(cr, 300, 242, 430, 192, 14, 0.5);
               }});
  // Options: everything but the knobs (on tracks x 372..652 at y 305 and 405), the ticks and the
  // OK button (512, 570) is in the picture; check boxes at (385, 466) and (385, 504).
  v.push_back({"dataEN/UI/opti.png", 500, 470, 512, 384,
               {{"bok", 512, 570, 140, 50}},
               {},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[7], 88);
                 title(cr, "Options", 512, 176, 34);
                 heading(cr, "Sound effects", 512, 254, Align::Centre, 21);
                 sliderTrack(cr, 305, 0);
                 heading(cr, "Music", 512, 354, Align::Centre, 21);
                 sliderTrack(cr, 405, 1);
                 boxFrame(cr, 385, 466);
                 boxFrame(cr, 385, 504);
                 TextStyle lab = bodyStyle(18);
                 text(cr, lab, "Full screen", 410, 466 - 12, Align::Left);
                 text(cr, lab, "Show help at the start of a level", 410, 504 - 12, Align::Left);
               }});
  // Champions: ten rows at text tops 183 + 46 (i - 1); left table x 61..501, right x 523..968;
  // OK (512, 690).
  v.push_back({"dataEN/UI/scoresmenu.png", 984, 724, 512, 384,
               {{"bok", 512, 690, 140, 50}},
               {{60, 183, 440, 30}, {522, 183, 440, 30}, {60, 597, 440, 30}, {522, 597, 440, 30}},
               [](cairo_t* cr) {
                 dialogPanel(cr, smallDialogs()[8], 89);
                 title(cr, "Champions", 512, 36, 42);
                 heading(cr, "Adventure", 281, 100, Align::Centre, 26);
                 heading(cr, "Single games", 745, 100, Align::Centre, 26);
                 TextStyle col{Face::BodySemi, 15, {0.8, 0.88, 0.97}, 1, 0.6, 0};
                 text(cr, col, "Rank", 90, 148, Align::Centre);
                 text(cr, col, "Name", 135, 148, Align::Left);
                 text(cr, col, "Points", 425, 148, Align::Right);
                 text(cr, col, "Level", 490, 148, Align::Right);
                 text(cr, col, "Rank", 553, 148, Align::Centre);
                 text(cr, col, "Name", 598, 148, Align::Left);
                 text(cr, col, "Points", 955, 148, Align::Right);
                 for (int i = 1; i <= 10; ++i) {
                   double y = 183 + 46 * (i - 1);
                   for (double x0 : {56.0, 518.0}) {
                     roundRect(cr, x0, y - 7, 450, 42, 10);
                     setColour(cr, i % 2 ? Rgb{0.55, 0.75, 0.95} : Rgb{0, 0.02, 0.06}, i % 2 ? 0.08 : 0.22);
                     cairo_fill(cr);
                   }
                 }
                 cairo_rectangle(cr, 511.5, 96, 1, 540);
                 setColour(cr, ink::rim, 0.2);
                 cairo_fill(cr);
               }});
  return v;
}

}  // namespace

// The game takes a letter while the name has fewer than 12 and stays narrower than 150 px in
// font 1, so wide letters fill the box before the twelfth (nine W fit).
const char* nameEntryHint() { return "Up to 12 letters, as many\nas fit in the box.\nThen press Enter or OK."; }

const std::vector<Dialog>& smallDialogs() {
  static const std::vector<Dialog> v = makeSmall();
  return v;
}

namespace {

void check(const std::string& dir, Report& r) { checkDialogs(dir, smallDialogs(), r); }
std::vector<Painting> smallImages() { return dialogImages(smallDialogs()); }
void sheet(const std::string& dir, const std::string& out) {
  sheetOfFiles(dir, pathsOf(smallImages()), out + "/ui-dialogs.png", "Dialog pictures", {1800, 600, 0.0, true});
}

}  // namespace
}  // namespace dg::ui

DATAGEN_FAMILY(uidialogs, dg::ui::imageFamily<dg::ui::smallImages>("dialogs", dg::ui::check, dg::ui::sheet));
