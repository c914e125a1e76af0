/*
 * Draws the stones and the puzzle targets whose y equals the given row. drawstones takes the
 * current player's stone sheet, draws plain stones and anchors from it, then the specials (type 11
 * bomb, 12 flash, 101..109 colourer) and a twinkling marker on colour stones with a power-up.
 * Drawing also moves per-item state on: rumble and glow counters count down and puzzle kill
 * counters count up on every call, so they advance once per frame only when each row is drawn
 * once. drawstones and drawpuzzles put alpha, scale, rotation and clip back to neutral values
 * before they return.
 */
#include "gameplay/stonedraw.h"

#include "core/degrees.h"
#include "core/fader.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "platform/gfx.h"
#include "platform/random.h"

namespace pm {

namespace {

// One cell of the sheet: columns by stone type, rows by the dark flag.
constexpr int cellW = 72, cellH = 79;

float gph() { return static_cast<float>(globalph); }
void wholeScreen() { gfx::setClip(0, 0, 1024, 768); }

// The stone's cell of the sheet, cut out by the clip rectangle, its top-left at (x-36, y-36).
void drawCell(gfx::Image sheet, int t, int d, float x, float y) {
  gfx::setClip(static_cast<int>(x - 36), static_cast<int>(y - 36), cellW, cellH);
  // Shifts the sheet so cell (t-1, d) lands at (x-36, y-36); e.g. type 3, dark 0 at x 301 draws
  // the sheet at 265 - 144 = 121, and the clip shows only that 72 by 79 window.
  gfx::drawImage(sheet, x - 36 - cellW * (t - 1), y - 36 - cellH * d);
}

void drawPlainStone(int i, gfx::Image sheet) {
  const int t = sta[i];
  float ox = 0, oy = 0;
  // A rumbling stone shakes by a random offset of up to strumble/10 pixels each way, one step less
  // per frame: strumble 10 becomes 9 and the offset stays within 0.9.
  if (strumble[i] > 0) {
    strumble[i] -= 1;
    ox = static_cast<float>(rnd::Rand(-strumble[i], strumble[i]) * 0.1);
    oy = static_cast<float>(rnd::Rand(-strumble[i], strumble[i]) * 0.1);
  }
  // The loaded stone ignores the rumble's vertical offset and sits at the recoil rueckstoss
  // instead.
  if (i == aktstone) oy = static_cast<float>(rueckstoss);
  const float x = stx[i] + ox, y = sty[i] + oy;
  drawCell(sheet, t, stdark[i], x, y);
  if (t == 10) drawCell(sheet, t, stdark[i], x, y - 8);  // anchors stand taller
  // A colour stone in the column wholeglow names, other than the loaded one, restarts a ten-frame
  // glow drawn in light blend at alpha glow/10.
  if (wholeglow == stx[i] && i != aktstone && t <= 9) stglow[i] = 10;
  if (stglow[i] > 0) {
    stglow[i] -= 1;
    gfx::setBlend(gfx::lightblend);
    gfx::setAlpha(static_cast<float>(stglow[i] * 0.1 * globalph));
    drawCell(sheet, t, stdark[i], x, y);
    gfx::setAlpha(gph());
    gfx::setBlend(gfx::alphablend);
  }
}

void drawMarker(int i) {
  const float x = static_cast<float>(stx[i]), y = static_cast<float>(sty[i]);
  const double ph = frame + i;  // neighbouring markers twinkle out of step
  // Alpha pulses between 0 and 1 and rotation swings between 0 and 180 degrees, each at its own
  // rate.
  gfx::setAlpha(static_cast<float>((0.5 + 0.5 * sinDeg(3 * ph)) * globalph));
  gfx::setRotation(static_cast<float>(90 + 90 * sinDeg(ph)));
  gfx::setScale(0.4f, 0.4f);
  gfx::drawImage(ddglowstar, x, y);
  gfx::setAlpha(static_cast<float>((0.5 + 0.5 * sinDeg(2 * ph)) * globalph));
  gfx::setRotation(static_cast<float>(90 * sinDeg(1.2 * ph)));
  gfx::setScale(0.34f, 0.34f);
  gfx::drawImage(ddglowstar, x, y);
  gfx::setAlpha(gph());
  gfx::setRotation(0);
  gfx::setScale(1, 1);
}

void drawBomb(int i) {
  const float x = static_cast<float>(stx[i]), y = static_cast<float>(sty[i]);
  gfx::setRotation(static_cast<float>(-5 * frame));
  gfx::setScale(0.34f, 0.34f);
  gfx::drawImage(ddflashexpl, x - 2, y + 5);
  gfx::setRotation(0);
  gfx::setScale(1, static_cast<float>(0.97 + 0.03 * sinDeg(10.0 * frame)));
  gfx::drawImage(ddpubomb, x + 7, y);
  gfx::setScale(1, 1);
  // Every drawn frame adds one effect of kind 101 near the bomb, with velocity within 1 each way
  // and a 0.2 upward bias.
  const float lx = static_cast<float>(rnd::Rand(-100, 100) * 0.01);
  const float ly = static_cast<float>(rnd::Rand(-100, 100) * 0.01 - 0.2);
  insteff(x + 45, y - 20, 101, lx, ly);
}

void drawColorer(int i) {
  // Colourer types 101..109 pick glow and icon images 1..9.
  const int c = sta[i] - 100;
  const float x = static_cast<float>(stx[i]), y = static_cast<float>(sty[i] - 5);
  gfx::setRotation(static_cast<float>(10 * frame));
  gfx::setScale(0.6f, 0.6f);
  gfx::drawImage(ddglo[c], x, y);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::drawImage(ddcolor[c], x, y);
}

// Two halves of the flash picture turning in opposite directions.
void drawFlash(int i) {
  const int x = stx[i], y = sty[i];
  gfx::setRotation(static_cast<float>(-10 * frame));
  gfx::setScale(1, -1);
  // The left half (x-200..x) is mirrored vertically, the right half (x..x+200) on both axes.
  gfx::setClip(x - 200, y - 200, 200, 400);
  gfx::drawImage(ddflash, static_cast<float>(x), static_cast<float>(y));
  gfx::setRotation(static_cast<float>(10 * frame));
  gfx::setScale(-1, -1);
  gfx::setClip(x, y - 200, 200, 400);
  gfx::drawImage(ddflash, static_cast<float>(x), static_cast<float>(y));
  gfx::setRotation(0);
  wholeScreen();
  gfx::setScale(1, 1);
}

}  // namespace

int drawstones(int y) {
  const gfx::Image sheet = ddstones[playerset[aktplayer]];
  for (int i = 1; i <= maxstones; ++i) {
    if (sta[i] <= 0 || sty[i] != y) continue;
    const int t = sta[i];
    float a = gph();
    // The loaded stone fades in with alpha (1 - 0.2 * aktstoneappear): 5 gives 0, 2 gives 0.6, 0
    // gives full.
    if (i == aktstone) a = static_cast<float>((1 - 0.2 * aktstoneappear) * globalph);
    gfx::setAlpha(a);
    if (t >= 1 && t <= 10) drawPlainStone(i, sheet);
    gfx::setAlpha(gph());
    wholeScreen();
    // The power-up marker shows only on colour stones 1..9.
    if (stpu[i] > 0 && t >= 1 && t <= 9) drawMarker(i);
    if (t == 11) drawBomb(i);
    if (t >= 101 && t <= 109) drawColorer(i);
    if (t == 12) drawFlash(i);
  }
  wholeScreen();
  return 0;
}

int drawpuzzles(int y) {
  for (int i = 1; i <= maxpatts; ++i) {
    if (patta[i] <= 0 || patty[i] != y) continue;
    // A target whose kill counter has started grows by 10% and fades by 5% per frame, e.g. k 10
    // draws at scale 2 and alpha 0.5.
    const int k = pattkill[i], c = patta[i];
    const double a = 1 - 0.05 * k;
    const float x = static_cast<float>(pattx[i]), py = static_cast<float>(patty[i] + 4);
    gfx::setScale(static_cast<float>(1 + 0.1 * k), static_cast<float>(1 + 0.1 * k));
    gfx::setAlpha(static_cast<float>(a * 0.5 * globalph));
    gfx::drawImage(ddpatt[c], x, py);
    gfx::setAlpha(static_cast<float>(a * globalph));
    if (wholeglow == pattx[i] && c >= 1 && c <= 9) pattglow[i] = 10;
    if (pattglow[i] > 0) {
      pattglow[i] -= 1;
      gfx::setBlend(gfx::lightblend);
      gfx::setAlpha(static_cast<float>(pattglow[i] * 0.1 * a * globalph));
      gfx::drawImage(ddpatt[c], x, py);
      gfx::setAlpha(gph());
      gfx::setBlend(gfx::alphablend);
    }
    if (k > 0) {
      pattkill[i] += 1;
      // Clearing patta here, in the draw pass, is what takes a finished target off the board once
      // the counter passes 20.
      if (pattkill[i] > 20) {
        patta[i] = 0;
        pattkill[i] = 0;
      }
    }
  }
  gfx::setScale(1, 1);
  gfx::setAlpha(gph());
  wholeScreen();
  return 0;
}

}  // namespace pm
