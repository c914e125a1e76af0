#include "gameplay/cannon.h"

#include "core/constants.h"
#include "core/easysound.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

int cx = 0, cy = 0, zielx = 0, rueckstoss = 0;
int aktstone = 0, aktstoneappear = 0, nextcol = 0, pattcount = 0;

static void resetCannon() {
  cx = cy = zielx = rueckstoss = 0;
  aktstone = aktstoneappear = nextcol = pattcount = 0;
}
PM_REGISTER_RESET(resetCannon);

int aimcolumn(int mousex) {
  int x = stoneoffsetx + 36 * ((mousex - 247) / 36);
  return x < 301 ? 301 : x > 949 ? 949 : x;
}

namespace {

float r() { return rnd::Rand(-100, 100) * 0.03f; }

// Eases the cannon toward the aimed column; returns the step it made.
int ease(int zeigx) {
  if (ingameshow != 0 || loserun != 0 || winrun != 0) return 0;
  zielx = zeigx;
  int dx = static_cast<int>((cx - zielx) * 0.2);
  cx -= dx;
  if (cx < zeigx) ++cx;
  else if (cx > zeigx) --cx;
  return dx;
}

void exhaust() {
  if (winrun >= 300) return;
  for (int kind : {104, 106}) {
    if (rnd::Rand(1, 3) != 1) continue;
    float x = cx - 130 + rnd::Rand(0, 260), y = cy + rnd::Rand(13, 28);
    float lx = rnd::Rand(-100, 100) * 0.03f, ly = rnd::Rand(-50, 100) * 0.03f;
    insteff(x, y, kind, lx, ly);
  }
}

void draw(int dx) {
  gfx::setRotation(-2.0f * dx);
  gfx::drawImage(ddtail2, cx, cy + 20);
  gfx::setRotation(-1.0f * dx);
  gfx::drawImage(ddtail, cx, cy + 20);
  gfx::setRotation(0);
  gfx::drawImage(ddcannon, cx, cy + rueckstoss);
}

int countpatterns() {
  int n = 0;
  for (int p = 1; p <= maxpatts; ++p)
    if (patta[p] >= 1 && patta[p] <= 9) ++n;
  return n;
}

// A save takes the loaded stone off the board; it comes back with its saved type. A loaded
// stone that is still gone (a bomb broke it) leaves the cannon empty, so it loads anew.
void restoreloaded() {
  if (aktstone <= 0 || sta[aktstone] != 0) return;
  sta[aktstone] = adventure == 1 ? saveaktstone : saveaktstonesi;
  if (sta[aktstone] == 0) aktstone = 0;
}

void load() {
  Arr<int, 21> colcount;
  stonecount = 0;
  pattcount = 0;
  for (int i = 1; i <= maxstones; ++i) {
    if (sta[i] < 1 || sta[i] > 9) continue;
    ++stonecount;
    ++colcount[sta[i]];
  }
  if (puzzlelevel()) {
    for (int p = 1; p <= maxpatts; ++p) {
      if (patta[p] < 1 || patta[p] > 9) continue;
      ++pattcount;
      ++colcount[patta[p]];
    }
  }
  if (stonecount > 0 || pattcount > 0) {
    do {
      nextcol = nextcol % 9 + 1;
    } while (colcount[nextcol] == 0);
  }
  // Nothing to offer yet (no colour seen this level), or a full stone table: stay empty and
  // try again next frame.
  if (nextcol == 0) return;
  int slot = inststone(cx, cy, nextcol, 0);
  if (slot > maxstones) return;
  aktstone = slot;
  aktstoneappear = 5;
  for (int k = 0; k < 12; ++k) {
    float lx = r(), ly = r() - 1;
    insteff(cx, cy, nextcol, lx, ly);
  }
}

void fire() {
  if (fireleft != 1 || mx <= 245 || ingameshow != 0 || loserun != 0 || winrun != 0) return;
  if (inruhe != 1 || gamerun <= 150 || scrolling != 0) return;
  rueckstoss = 5;
  if (sta[aktstone] == stflash) PlayS(soundflash, stx[aktstone]);
  stx[aktstone] = zielx;
  stfly[aktstone] = 1;
  aktstone = 0;
  PlayS(soundturnup, zielx);
}

}  // namespace

int drawcannon() {
  const int zeigx = aimcolumn(mx);
  const int dx = ease(zeigx);
  exhaust();
  draw(dx);
  if (rueckstoss > 0) --rueckstoss;
  if (aktstoneappear > 0) --aktstoneappear;
  pattcount = countpatterns();
  restoreloaded();
  if (aktstone == 0)
    load();
  else
    fire();
  return 0;
}

}  // namespace pm
