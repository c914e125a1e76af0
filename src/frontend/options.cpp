#include "frontend/options.h"

#include <algorithm>
#include <cstdlib>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/settings.h"
#include "platform/gfx.h"

namespace pm {

namespace {

constexpr int effectsy = 305;
constexpr int musicy = 405;
constexpr int boxx = 385;
constexpr int fullscreenboxy = 466;
constexpr int helpboxy = 504;

bool dragging() { return soundbuttonhold == 1 || musikbuttonhold == 1; }

// One slider: its knob is a held button; while its drag lasts the volume follows the pointer.
void slider(int& volume, int y, int& hold, int otherhold) {
  volume = std::clamp(volume, 0, maxvolume);
  if (butt(volume + sliderleft, y, bnmove2, layer2) == buttheld && otherhold == 0) hold = 1;
  if (hold == 1) volume = mx - sliderleft;
}

bool underpointer(int y) { return std::abs(mx - boxx) < 20 && std::abs(my - y) < 20; }

bool helpison() { return aktplayer > -1 && playerhelp[aktplayer] == 1; }

void tick(int y) { gfx::drawImage(ddhook, boxx + 6, y - 6); }

// Box 1 switches the display mode, box 2 the current player's automatic help.
void checkbox(int box, int y, float a) {
  if (!dragging() && underpointer(y)) {
    gfx::setBlend(gfx::lightblend);
    gfx::drawImage(ddcheckbox, boxx, y);
    gfx::setBlend(gfx::alphablend);
    // The switch pauses the game until a click: this click must not be the one that ends the
    // pause, and the click that ends it must not switch back.
    const bool click = fireleft == 1 && pm::pause == -1;
    if (click && box == 1) {
      PlayS(soundbutton1, boxx);
      fireleft = 0;
      togglefullscreen();
    }
    if (click && box == 2 && aktplayer > -1) {
      PlayS(soundbutton1, boxx);
      playerhelp[aktplayer] = -playerhelp[aktplayer];
    }
  }
  if (box == 1 && fullscreen == 1) tick(y);
  if (box == 2 && helpison()) tick(y);
  if (box == 2 && aktplayer <= -1) {
    gfx::setAlpha(a * 0.5f);
    tick(y);
    gfx::setAlpha(a);
  }
}

}  // namespace

int ingameoptions() {
  const float a = gfx::alpha();
  gfx::drawImage(ddopti, 512, 384);

  slider(soundlaut, effectsy, soundbuttonhold, musikbuttonhold);
  slider(musiklautsoll, musicy, musikbuttonhold, soundbuttonhold);

  checkbox(1, fullscreenboxy, a);
  checkbox(2, helpboxy, a);

  if (leftdown == 0) {
    soundbuttonhold = 0;
    musikbuttonhold = 0;
  }

  if (butt(512, 570, bok, layer2) == buttclick) {
    savesettings(0);
    if (show != menu)
      ingameshow = popingame;
    else
      ingamedir = 2;
  }
  return 0;
}

}  // namespace pm
