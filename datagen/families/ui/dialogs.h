#pragma once
// Dialog pictures: their size, where the game centres them, the buttons it draws over them and
// the areas where its code writes texts or draws pictures (which the baked captions keep clear).
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"

namespace dg::ui {

struct ButtonAt {
  const char* name;  // button image, dataEN/UI/<name>.png
  int x, y;          // centre on the screen
  int w, h;          // size of that button image
};

struct Dialog {
  std::string path;
  int w, h;                      // the panel (with its shadow)
  int cx, cy;                    // where the game centres the picture
  std::vector<ButtonAt> buttons;
  std::vector<Rect> quiet;       // screen rects the code draws on: no baked text there
  std::function<void(cairo_t*)> paint;  // draws in screen coordinates
  // A dialog picture reaches over the whole screen with a dark veil around its panel, so the
  // screen behind (the menu's logo, a level, a map) steps back while the dialog is open.
  bool veil = true;
};

// The picture's size: the panel's, or, with a veil, the whole screen seen from the centre.
int imageWidth(const Dialog& d);
int imageHeight(const Dialog& d);

// The hint beside the name field of the new-player dialog.
const char* nameEntryHint();

// The small dialogs (menus, confirmations, players, options, champions, stone set, pause).
const std::vector<Dialog>& smallDialogs();
// The page dialogs (help pages, credits, menu and map help).
const std::vector<Dialog>& pageDialogs();

// Paints d on a canvas of its size (screen coordinates translated).
void paintDialog(Canvas& c, const Dialog& d);
// Images of a list of dialogs.
std::vector<Painting> dialogImages(const std::vector<Dialog>& ds);
// Size checks plus: every button the code draws lies on the opaque panel, every quiet area is
// free of baked text, and the menu's logo, drawn under every pop-up, does not show through a
// panel.
void checkDialogs(const std::string& dir, const std::vector<Dialog>& ds, Report& r);

// Shared look: the panel filling a dialog picture, a title, a body paragraph.
void dialogPanel(cairo_t* cr, const Dialog& d, uint32_t seed, double margin = 12);
void title(cairo_t* cr, const std::string& s, double x, double y, double size = 34);
double body(cairo_t* cr, const std::string& s, double x, double y, double width, Align align = Align::Left,
            double size = 18);
void heading(cairo_t* cr, const std::string& s, double x, double y, Align align = Align::Left, double size = 22);

}  // namespace dg::ui
