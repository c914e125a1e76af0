/*
 * Moves power-up pickups: instpucollect starts one in a free slot with an upward jump, and
 * drawpucollects applies gravity and draws it. It then either drops the pickup below the screen or
 * catches it on the cannon. A catch adds charge to the current player's power-up of its kind,
 * whose slot position pux/puy comes from the power-up bar.
 */
#include "gameplay/pickups.h"

#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "gameplay/cannon.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/powerups.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

Arr<float, maxpucollect + 1> pucx, pucy, pucly;
Arr<int, maxpucollect + 1> puca;

static void resetPickups() {
  pucx.clear(), pucy.clear(), pucly.clear(), puca.clear();
}
PM_REGISTER_RESET(resetPickups);

namespace {

// Per kind 1..5: the last adventure level in which a catch adds 13, and the colour of its sparkles.
constexpr int thresholdLevel[6] = {0, 56, 63, 53, 46, 43};
constexpr int colourDigit[6] = {0, 2, 5, 6, 1, 9};

float sparkleSpeed() { return static_cast<float>(rnd::Rand(-100, 100) * 0.03); }

void sparkle(float x, float y, int digit) {
  const float lx = sparkleSpeed(), ly = sparkleSpeed() - 1;
  insteff(x, y, digit, lx, ly);
}

void drawPickup(int i) {
  gfx::setScale(0.15f, 0.15f);
  gfx::setRotation(static_cast<float>(frame * 5));
  gfx::drawImage(ddlogoglow, pucx[i], pucy[i]);
  gfx::setRotation(0);
  gfx::setScale(static_cast<float>(0.9 + 0.1 * cosDeg(frame * 10.0)),
                static_cast<float>(0.9 + 0.1 * sinDeg(frame * 10.0)));
  gfx::drawImage(ddpucoll[puca[i]], pucx[i], pucy[i]);
}

void catchPickup(int i) {
  const int kind = puca[i];
  const int digit = colourDigit[kind];
  PlayS(soundpucollect, cx);
  int charge = 13;
  // Late adventure levels charge faster: kind 2 gives 13 up to level 63 and 17 from level 64.
  if (adventure == 1 && level > thresholdLevel[kind]) charge = 17;
  playerpusoll(aktplayer, kind) += charge;
  for (int n = 0; n < 6; ++n) {
    sparkle(static_cast<float>(pux[kind]), static_cast<float>(puy[kind]), digit);
    sparkle(pucx[i], pucy[i], digit);
  }
  if (playerpusoll(aktplayer, kind) >= 50) {
    insteff(static_cast<float>(pux[kind]), static_cast<float>(puy[kind]), 400 + digit, 0, 0);
    // The ready sound plays only when the shown fill is still below 50, so topping up a slot that
    // is already full stays silent.
    if (playerpu(aktplayer, kind) < 50) PlayS(soundpuready, pux[kind]);
  }
  puca[i] = 0;
}

}  // namespace

int instpucollect(float x, float y, int kind) {
  int i = 1;
  while (i < maxpucollect && puca[i] != 0) ++i;
  puca[i] = kind;
  pucx[i] = x;
  pucy[i] = y;
  pucly[i] = -4;
  PlayS(soundpuhit, static_cast<int>(x));
  return 0;
}

int drawpucollects() {
  for (int i = 1; i <= maxpucollect; ++i) {
    if (puca[i] <= 0) continue;
    // Gravity is 0.13 per frame, so the starting speed of -4 turns into falling after about 31
    // frames.
    pucly[i] += 0.13f;
    pucy[i] += pucly[i];
    drawPickup(i);
    if (pucy[i] > 1000) {
      puca[i] = 0;
      continue;
    }
    // A pickup is caught once it is lower than 40 px above the cannon and within 95 px of its
    // centre.
    if (pucy[i] > cy - 40 && pucx[i] > cx - 95 && pucx[i] < cx + 95) catchPickup(i);
  }
  gfx::setScale(1, 1);
  return 0;
}

int killpus() {
  puca.clear();
  return 0;
}

}  // namespace pm
