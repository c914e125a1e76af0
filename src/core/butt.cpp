/*
 * Draws and hit-tests the buttons of the button table. butt is called once per frame for each
 * button. It tests the button image against the pointer mask placed at the mouse and reports
 * hover, click or held press only for the active layer, when fade is 1, pause is -1 and no click
 * is held. It draws the button enlarged when it is not idle, and at half brightness when its layer
 * is inactive. resetButt clears the table, the mask and the layer when the globals are reset.
 */
#include "core/butt.h"

#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "platform/globals.h"

namespace pm {

Arr<gfx::Image, 50> ddbutt;
gfx::Image ddcoll = 0;
int layer = 0;

namespace {

void resetButt() {
  ddbutt.clear();
  ddcoll = 0;
  layer = 0;
}
PM_REGISTER_RESET(resetButt);

bool underpointer(gfx::Image img, int x, int y) {
  if (!gfx::valid(img) || !gfx::valid(ddcoll)) return false;
  gfx::Placement button{static_cast<float>(x), static_cast<float>(y)};
  gfx::Placement pointer{static_cast<float>(mx), static_cast<float>(my)};
  return gfx::imagesCollide(img, button, ddcoll, pointer);
}

// An id without an image (none of the screens uses one) draws nothing.
void drawbutton(gfx::Image img, int x, int y) {
  if (gfx::valid(img)) gfx::drawImage(img, static_cast<float>(x), static_cast<float>(y));
}

bool holdable(int a) { return a == bnmove || a == bnleft || a == bnright || a == bnmove2; }

// The page buttons of these dialogs report single clicks only.
bool clickonlypopup() {
  return ingameshow == popcredits || ingameshow == pophelp || ingameshow == popstoneset;
}

}  // namespace

int butt(int x, int y, int a, int l) {
  // An id out of range returns idle and draws nothing.
  if (a < 0 || a >= ddbutt.size()) return buttidle;
  int result = buttidle;
  // Brightness comes from the current red channel; on return the colour becomes grey at that level
  // and the remembered alpha is restored.
  const float hc = gfx::colorRed();
  const float remembered = gfx::alpha();
  const gfx::Image img = ddbutt[a];

  // A button of the screen under an open pop-up does not even light up.
  if (underpointer(img, x, y) && layer == l && fade == 1 && pause == -1 && !clickheld()) {
    result = butthover;
    // Clearing fireleft consumes the click, so a button drawn later in the same frame does not
    // also report it.
    if (fireleft == 1) {
      result = buttclick;
      fireleft = 0;
      PlayS(soundbutton1, x);
    }
    // Held overrides hover and click for the movement buttons while leftdown stays 1.
    if (!clickonlypopup() && leftdown == 1 && holdable(a)) result = buttheld;
  }

  if (layer == l) {
    gfx::setColor(hc, hc, hc);
    if (result == buttidle) {
      drawbutton(img, x, y);
    } else {
      gfx::setScale(1.025f, 1.025f);
      drawbutton(img, x, y);
      gfx::setScale(1, 1);
    }
  } else {
    // Truncated to an integer: a red level of 255 gives 127.5, which becomes 127.
    const float h = static_cast<float>(static_cast<int>(hc * 0.5f));
    gfx::setColor(h, h, h);
    drawbutton(img, x, y);
  }

  gfx::setColor(hc, hc, hc);
  gfx::setAlpha(remembered);
  return result;
}

}  // namespace pm
