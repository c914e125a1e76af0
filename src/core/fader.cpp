/*
 * Runs one frame of the game and moves between screens through a fade. A table maps each screen
 * mode to its enter and frame functions. fadeout records the target and starts darkening; fading
 * lowers the level by 16 per frame and, at -16, calls the target's enter function (or sets close
 * for exxx), whose fadein brightens again. installscreen fills both tables, setscreen only the
 * live one, and a reset copies the defaults back.
 */
#include "core/fader.h"

#include <array>

#include "core/easysound.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"

namespace pm {

int show = 0;
int frame = 0;
int fade = 0;
int fadecolor = 0;
int fadeshow = 0;
int fadeparam1 = 0;
int pause = 0;

namespace {

struct Entry {
  int mode;
  Screen screen;
};

// The screen modes in the order screenof searches them. The functions are wiring, not game state.
constexpr std::array<Entry, 8> modes{{
    {vexa, {}},
    {loadd, {}},
    {menu, {}},
    {singlemap, {}},
    {game, {}},
    {adventuremap, {}},
    {storyintro, {}},
    {storyoutro, {}},
}};

// defaultscreens holds what installscreen wired; screens is the live table the dispatcher reads,
// and resetFader copies the first over the second.
constinit std::array<Entry, 8> defaultscreens = modes;
constinit std::array<Entry, 8> screens = modes;

void drawpauseoverlay() {
  gfx::drawImage(ddblack, 512, 384);
  gfx::drawImage(ddpausesign, 512, 314);
  // A click on the pause screen resumes the game.
  if (fireleft == 1) pause = -1;
}

void drawpointer() {
  int which = pointerchoice();
  gfx::setAlpha(1);
  if (which == 1) gfx::drawImage(ddcursor, static_cast<float>(mx + 29), static_cast<float>(my + 32));
  if (which == 2) gfx::drawImage(ddcursor2, static_cast<float>(mx), static_cast<float>(my + 39));
}

}  // namespace

static void resetFader() {
  show = 0;
  frame = 0;
  fade = 0;
  fadecolor = 0;
  fadeshow = 0;
  fadeparam1 = 0;
  pause = 0;
  screens = defaultscreens;
}
PM_REGISTER_RESET(resetFader);

Screen screenof(int mode) {
  for (const Entry& e : screens)
    if (e.mode == mode) return e.screen;
  return {nullptr, nullptr};
}

void setscreen(int mode, Screen s) {
  for (Entry& e : screens)
    if (e.mode == mode) e.screen = s;
}

void installscreen(int mode, Screen s) {
  for (Entry& e : defaultscreens)
    if (e.mode == mode) e.screen = s;
  setscreen(mode, s);
}

int pointerchoice() {
  int c = 0;
  // Later tests override earlier ones: on the level screen with winrun 800, the pointer becomes 0
  // at winrun > 0, then 1 again at winrun > 700.
  if (show == menu || (show >= singlemap && show <= storyoutro)) c = 1;
  if (show == game) {
    // On the level screen there is always a current player; the check only keeps a stray
    // value from reading outside the table.
    int arrow = aktplayer >= 1 && aktplayer <= maxplayers ? playerarrowrun[aktplayer] : 0;
    if (arrow > 0 && mx >= 265) c = 0;
    if (arrow == 0 && mx >= 265) c = 2;
    if (winrun > 0) c = 0;
    if (winrun > 700) c = 1;
    if (loserun > 0) c = 1;
  }
  if (ingame > 0) c = 1;
  if (pause == 1) c = 1;
  return c;
}

int doall() {
  frame++;
  fading();
  if (Screen s = screenof(show); s.run) s.run();
  if (frame > 30) sounds();
  if (SuspendedEvent == 0 && pause == 1 && show != loadd && show != vexa) drawpauseoverlay();
  if (gfx::valid(ddcursor)) drawpointer();
  return 0;
}

int fadeout(int sh, int param1, int) {
  fadeshow = sh;
  fadeparam1 = param1;
  fade = out;
  fadecolor = 256;
  fireleft = 0;
  // Leaving the level for the adventure map or the story outro skips the darkening.
  if ((sh == adventuremap || sh == storyoutro) && show == game) fadecolor = 0;
  input::flushKeys();
  return 0;
}

int fadein() {
  fadecolor = 0;
  fade = in;
  return 0;
}

int fading() {
  if (fade == out) {
    // From 256 the level falls 240, 224, …, 0, -16, which takes seventeen frames; starting at 0
    // (the skipped darkening), the target is entered on the first frame.
    if (fadecolor > -fadestep) fadecolor -= fadestep;
    // The level stays at -16, so the enter is called on each frame until its fadein switches fade
    // to in.
    if (fadecolor == -fadestep) {
      if (fadeshow == exxx) {
        close = 1;
      } else if (Screen s = screenof(fadeshow); s.enter) {
        s.enter(fadeparam1);
      }
    }
  } else if (fadecolor < 255) {
    // Brightening from 0 takes 16 frames and stops at 256, since 256 is not below 255.
    fadecolor += fadestep;
  }
  float c = static_cast<float>(fadecolor);
  gfx::setColor(c, c, c);
  return 0;
}

}  // namespace pm
