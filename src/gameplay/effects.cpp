/*
 * Keeps all particles in parallel tables indexed 1..maxeff, with the kind in efa and 0 marking a
 * free slot. insteff claims a slot. Each frame, draweff splits every live kind into a family and a
 * colour, then ages, moves and draws the particle with that family's image, scale, alpha and
 * rotation. It frees the particle once its age reaches the family's end. killeffs frees every slot
 * at once.
 */
#include "gameplay/effects.h"

#include "core/degrees.h"
#include "core/fader.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

Arr<float, maxeff + 1> efx, efy, eflx, efly;
Arr<int, maxeff + 1> efa, efr;

static void resetEffects() {
  efx.clear(), efy.clear(), eflx.clear(), efly.clear();
  efa.clear(), efr.clear();
}
PM_REGISTER_RESET(resetEffects);

namespace {

enum class Family { none, sparkle, floater, smallglow, largeglow, ring, dirt, burst, star };

struct Kind {
  Family family;
  int digit;  // colour 1..9
};

// Each family spans 100 kinds from its base, and a digit outside 1..9 becomes colour 1. So 1004 is
// dirt of colour 4, 3050 is a burst of colour 1, 104 is a floater of colour 4, and 500 matches no
// range.
Kind classify(int kind) {
  struct Range {
    int base;
    Family family;
  };
  static const Range ranges[] = {
      {0, Family::sparkle},   {100, Family::floater}, {200, Family::smallglow}, {300, Family::largeglow},
      {400, Family::ring},    {1000, Family::dirt},   {3000, Family::burst},    {4000, Family::star},
  };
  for (const Range& r : ranges) {
    int d = kind - r.base;
    if (d >= 0 && d <= 99) return {r.family, (d < 1 || d > 9) ? 1 : d};
  }
  return {Family::none, 1};
}

// One, plus one more three times in ten.
int ageStep(int base) { return rnd::Rand(1, 10) < 4 ? 2 * base : base; }

// Adds -0.5..0.5 px in steps of 0.05 on each axis every move.
float jitter() { return static_cast<float>(rnd::Rand(-10, 10) * 0.05); }

// Falling particles lose horizontal speed and gain 0.13 px/frame downward. Floating ones are
// damped on both axes and settle to a 0.2 px/frame downward drift, since v = 0.95v + 0.01 gives v
// = 0.2.
void move(int i, bool floating) {
  if (floating) {
    eflx[i] *= 0.95f;
    efly[i] *= 0.95f;
    efly[i] += 0.01f;
  } else {
    eflx[i] *= 0.95f;
    efly[i] += 0.13f;
  }
  efx[i] += eflx[i] + jitter();
  efy[i] += efly[i] + jitter();
}

}  // namespace

// A linear scan, so the lowest free slot is always reused first.
int insteff(float x, float y, int kind, float lx, float ly) {
  int i = 1;
  while (i < maxeff && efa[i] != 0) ++i;
  efa[i] = kind;
  efx[i] = x;
  efy[i] = y;
  eflx[i] = lx;
  efly[i] = ly;
  // Sparkles and trails start part-way through their life so a burst thins out unevenly.
  efr[i] = kind < 200 ? rnd::Rand(0, 50) : 0;
  return 0;
}

int draweff() {
  for (int i = 1; i <= maxeff; ++i) {
    if (efa[i] <= 0) continue;
    Kind k = classify(efa[i]);
    int end = 100;
    gfx::Image img = 0;
    double scale = 1;
    switch (k.family) {
      case Family::sparkle:
        efr[i] += ageStep(1);
        move(i, false);
        // Shrinks from 0.7 to 0 over age 0..100. A floater ages 2 or 4 per frame, so one that
        // starts at age 30 lasts at most 35 frames.
        scale = (1 - efr[i] * 0.01) * 0.7;
        img = ddgl[k.digit];
        break;
      case Family::floater:
        efr[i] += ageStep(2);
        move(i, true);
        scale = (1 - efr[i] * 0.01) * 0.7;
        img = ddgl[k.digit];
        break;
      case Family::smallglow:
      case Family::largeglow:
      case Family::burst:
        // Age 4 per frame gives 25 frames, shrinking from 0.45, 0.8 or 0.9 to 0.
        efr[i] += 4;
        scale = (1 - efr[i] * 0.01) * (k.family == Family::smallglow ? 0.45 : k.family == Family::largeglow ? 0.8 : 0.9);
        img = ddglo[k.digit];
        break;
      case Family::ring:
        efr[i] += 4;
        // A ring grows from 0 to 0.8 while its alpha falls from the board alpha to 0.
        scale = efr[i] * 0.01 * 0.8;
        gfx::setAlpha(static_cast<float>((1 - efr[i] * 0.01) * globalph));
        gfx::setRotation(static_cast<float>(frame * 10));
        img = ddglo[k.digit];
        break;
      case Family::dirt:
        efr[i] += ageStep(1);
        move(i, false);
        scale = 1 - efr[i] * 0.01;
        gfx::setAlpha(static_cast<float>(0.7 * globalph));
        // The slot index enters the spin, so dirt pieces turn at 4 to 7 times their age.
        gfx::setRotation(static_cast<float>((efr[i] + i) * (i % 4 + 4)));
        img = dddirt[k.digit];
        break;
      case Family::star:
        efr[i] += ageStep(1);
        // The sine of age × 6 rises to its peak at age 15 (scale 0.4, alpha 1) and falls back to 0
        // at age 30.
        end = 30;
        scale = sinDeg(efr[i] * 6) * 0.4;
        gfx::setAlpha(static_cast<float>(sinDeg(efr[i] * 6)));
        gfx::setRotation(static_cast<float>(efr[i] + 11 * i));
        img = ddglowstar;
        break;
      case Family::none:
        efa[i] = 0;  // a kind no family draws: free it rather than keep it forever
        continue;
    }
    gfx::setScale(static_cast<float>(scale), static_cast<float>(scale));
    gfx::drawImage(img, efx[i], efy[i]);
    // Freed after the draw, so the frame that reaches the end still shows.
    if (efr[i] >= end) efa[i] = 0;
    // Undo the alpha and rotation this family changed so the next particle does not inherit them.
    if (k.family == Family::ring || k.family == Family::dirt) {
      gfx::setRotation(0);
      gfx::setAlpha(static_cast<float>(globalph));
    } else if (k.family == Family::star) {
      gfx::setRotation(0);
      gfx::setAlpha(1);
    }
  }
  gfx::setScale(1, 1);
  gfx::setAlpha(static_cast<float>(globalph));
  return 0;
}

// Clears only the kinds; stale positions stay but are skipped and later overwritten.
int killeffs() {
  efa.clear();
  return 0;
}

}  // namespace pm
