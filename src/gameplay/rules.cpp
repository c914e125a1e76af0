#include "gameplay/rules.h"

#include <cmath>

#include "core/constants.h"
#include "core/easysound.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/pickups.h"
#include "gameplay/scrolling.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

int stonecount = 0, inruhe = 0, arrowx = 0, arrowy = 0;
Arr<int, maxgroups + 1> matchcount;

static void resetRules() {
  stonecount = inruhe = arrowx = arrowy = 0;
  matchcount.clear();
}
PM_REGISTER_RESET(resetRules);

namespace {

bool iscolour(int a) { return a >= 1 && a <= 9; }
bool iscolorer(int a) { return a > stcolorer && a <= stcolorer + 9; }

// A fresh particle speed component.
float r() { return rnd::Rand(-100, 100) * 0.03f; }

void sparkles(int i, int n) {
  for (int k = 0; k < n; ++k) {
    float lx = r(), ly = r() - 1;
    insteff(stx[i], sty[i], sta[i], lx, ly);
  }
}

void dirt(int i, int n) {
  for (int k = 0; k < n; ++k) {
    float lx = r(), ly = r();
    insteff(stx[i], sty[i], 1000 + sta[i], lx, ly);
  }
}

void particle(int i, int kind) { insteff(stx[i], sty[i], kind, 0, 0); }

void trail(int i) {
  int a = sta[i], kind = 0;
  if (iscolour(a) || a == stflash) kind = 100 + a;
  if (iscolorer(a)) kind = 200 + (a - stcolorer);
  if (kind == 0) return;
  float lx = r(), ly = r();
  insteff(stx[i], sty[i] + 36, kind, lx, ly);
}

// Takes a stone off the board. When it was the loaded stone, the cannon forgets the slot, so it
// never takes a slot that is given to another stone later for its own; it loads anew.
void destroy(int i) {
  sta[i] = 0;
  if (i == aktstone) aktstone = 0;
}

bool diagonalabove(int j, int x, int y) {
  return sty[j] == y - 36 && (stx[j] == x - 36 || stx[j] == x + 36);
}

// A resting stone is held by any stone diagonally above it or straight above it.
bool held(int i) {
  const int x = stx[i], y = sty[i];
  for (int j = 1; j <= maxstones; ++j) {
    if (sta[j] <= 0) continue;
    if (diagonalabove(j, x, y) || (sty[j] == y - 72 && stx[j] == x)) return true;
  }
  return false;
}

int distance(int i, int x, int y) {
  double dx = stx[i] - x, dy = sty[i] - y;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// A stone broken by a bomb or a flash.
void blast(int k) {
  dirt(k, 8);
  particle(k, 300 + sta[k]);
  sparkles(k, 8);
  inctimee(5);
  incpoints(stx[k], sty[k], 20);
  if (stpu[k] > 0) instpucollect(stx[k], sty[k], stpu[k]);
  destroy(k);
}

// Bomb, colorer or flash stone i after a contact or crash of that type.
void special(int i, int contacttype) {
  const bool bomb = contacttype == stbomb, flash = contacttype == stflash;
  const bool colorer = iscolorer(contacttype);
  if (!bomb && !flash && !colorer) return;
  const int x = stx[i], y = sty[i];
  const int reach = flash ? 60 : 120;
  for (int k = 1; k <= maxstones; ++k) {
    if (k == i || !iscolour(sta[k])) continue;
    strumble[k] = 20;
    if (distance(k, x, y) >= reach) continue;
    if (colorer) {
      particle(k, 200 + sta[k]);
      sparkles(k, 4);
      sta[k] = contacttype - stcolorer;
    } else {
      blast(k);
    }
  }
  if (bomb) {
    insteff(x, y, 3001, 0, 0);
    destroy(i);
    PlayS(soundbomb, x);
  } else if (colorer) {
    insteff(x, y, 3000 + (contacttype - stcolorer), 0, 0);
    destroy(i);
    PlayS(soundcolorer, x);
  } else {
    stfly[i] = 1;
    if (y < -50) {
      destroy(i);
      stfly[i] = 0;
    }
  }
}

// Target cells under a stone that has just stuck (puzzle levels).
void scoretargets(int i) {
  for (int p = 1; p <= maxpatts && sta[i] > 0; ++p) {
    if (patta[p] <= 0 || pattx[p] != stx[i] || patty[p] != sty[i]) continue;
    const int x = stx[i], y = sty[i];
    particle(i, 200 + sta[i]);
    if (patta[p] == sta[i]) {
      sparkles(i, 12);
      pattkill[p] = 1;
      inctimee(5);
      incpoints(x, y, 50);
      PlayS(soundpuzzlematch, x);
    } else {
      incpoints(x, y, -50);
      PlayS(soundexplosion, x);
      sparkles(i, 12);
      destroy(i);
      stfly[i] = 0;
      PlayS(soundfailure2, x);
    }
  }
}

// The lowest group number not in use this frame, 0 when all 30 are taken.
int freegroup() {
  for (int z = 1; z <= maxgroups; ++z)
    if (matchcount[z] == 0) return z;
  return 0;
}

// A flash at this height or above has left the board: it no longer keeps the board busy.
constexpr int flashgone = -50;

// A flash that has left the board flies on for as long as there is a stone above it to touch or
// crash into, or one close enough below it to lean on it. Once there is none, nothing can come
// within its reach again (stones below it rise 12 px a frame at most, as fast as it does, and
// the endless rows are laid too low for it to touch), so its slot is freed: otherwise every
// flash used would keep one of the 500 slots, and its trail, until the level ends. Other
// flashes do not count: flashes never stop, so two of them keep their distance for good.
bool outofreach(int i) {
  if (sty[i] > flashgone) return false;
  for (int j = 1; j <= maxstones; ++j)
    if (sta[j] > 0 && sta[j] != stflash && sty[j] <= sty[i] + 72) return false;
  return true;
}

void flight(int i) {
  trail(i);
  if (!(sta[i] == stflash && sty[i] <= flashgone)) inruhe = 0;

  const int x = stx[i], y = sty[i];
  bool isheld = false, contact = false;
  int contacttype = 0;
  for (int j = 1; j <= maxstones; ++j) {
    if (sta[j] <= 0 || !diagonalabove(j, x, y)) continue;
    stfly[i] = 0;
    PlayS(soundcontact, x);
    if (sta[i] != stflash) isheld = true;
    contact = true;
    stglow[i] = 10;
    contacttype = sta[i];
    if (sta[j] == stanchor && stx[j] == x - 36) stdark[i] = 1;
    // With every group number taken this frame the search is left out; the stone is matched
    // when a later contact touches its group.
    if (int z = freegroup(); z > 0) checkmatches(i, z);
  }

  if (contact && puzzlelevel()) scoretargets(i);

  if (!isheld) {
    for (int j = 1; j <= maxstones && sta[i] > 0; ++j) {
      if (sta[j] <= 0 || stx[j] != x || sty[j] != y - 72) continue;
      particle(i, 200 + sta[i]);
      sparkles(i, 12);
      contacttype = sta[i];
      if (stpu[i] > 0) instpucollect(x, y, stpu[i]);
      if (sta[i] != stflash) destroy(i);
      PlayS(soundexplosion, x);
    }
  }

  special(i, contacttype);

  if (stfly[i] == 1) sty[i] -= flightstep;
  if (sta[i] == stflash && outofreach(i)) {
    destroy(i);
    stfly[i] = 0;
  }
}

void aimpass() {
  for (int i = 1; i <= maxstones; ++i) {
    if (sta[i] <= 0) continue;
    stkill[i] = 0;
    if (i == aktstone || stfly[i] != 0) continue;
    arrowx = zielx;
    if (stx[i] == zielx && sty[i] + 100 > arrowy) arrowy = sty[i] + 100;
    if (sty[i] + 64 > arrowy && (stx[i] == zielx - 36 || stx[i] == zielx + 36)) arrowy = sty[i] + 64;
  }
}

void mainpass() {
  for (int i = 1; i <= maxstones; ++i) {
    if (sta[i] <= 0) continue;
    if (i == aktstone) {
      stx[i] = cx;
      sty[i] = cy - 18;
      continue;
    }
    if (sta[i] < 10) ++stonecount;
    if (stfly[i] == 0 && sta[i] != stanchor && !held(i)) stfly[i] = 1;
    if (stfly[i] == 1) flight(i);
  }
}

// Removes the groups of three or more; returns whether any stone went, with the match point.
bool removegroups(int& matchx, int& matchy) {
  bool removed = false;
  for (int z = 1; z <= maxgroups; ++z) {
    if (matchcount[z] >= 3) {
      for (int i = 1; i <= maxstones; ++i) {
        if (sta[i] <= 0 || stkill[i] != z) continue;
        matchx = stx[i];
        matchy = sty[i];
        dirt(i, 8);
        particle(i, 200 + sta[i]);
        sparkles(i, 4);
        if (stpu[i] > 0) instpucollect(stx[i], sty[i], stpu[i]);
        destroy(i);
        if (scoringlevel()) {
          inctimee(5);
          incpoints(stx[i], sty[i], matchcount[z] * 5 + 5);
        }
        removed = true;
      }
    }
    matchcount[z] = 0;
  }
  return removed;
}

void shake(int matchx, int matchy) {
  PlayS(soundmatch, matchx);
  for (int i = 1; i <= maxstones; ++i) {
    if (!iscolour(sta[i])) continue;
    int d = distance(i, matchx, matchy);
    int s = static_cast<int>((200 - d) * 0.2);
    strumble[i] = s < 0 ? 0 : s > 20 ? 20 : s;
  }
}

}  // namespace

int checkmatches(int i, int z) {
  if (stkill[i] != 0) return 0;
  stkill[i] = z;
  ++matchcount[z];
  for (int j = 1; j <= maxstones; ++j) {
    if (sta[j] <= 0 || stkill[j] != 0 || sta[j] != sta[i]) continue;
    if ((stx[j] == stx[i] - 36 || stx[j] == stx[i] + 36) &&
        (sty[j] == sty[i] - 36 || sty[j] == sty[i] + 36))
      checkmatches(j, z);
  }
  return 0;
}

int rechnestones() {
  stonecount = 0;
  inruhe = 1;
  for (int z = 1; z <= maxgroups; ++z) matchcount[z] = 0;
  arrowy = 50;

  aimpass();
  mainpass();
  int matchx = 0, matchy = 0;
  if (removegroups(matchx, matchy)) shake(matchx, matchy);
  scrollstones();
  return 0;
}

}  // namespace pm
