#pragma once
// Small boards written in code for the board-rule, scrolling and cannon tests and for the
// automatic player's choice of a column.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "support/sounds.h"

namespace boardkit {

// Row k of the resting lattice.
constexpr int row(int k) { return 30 + 36 * k; }
// Where the cannon holds its stone, and where a fired stone starts.
constexpr int launchy = 666;

inline int put(int x, int y, int a, int pu = 0) { return pm::inststone(x, y, a, pu); }

// The anchor row of a classic board.
inline void anchors() {
  for (int n = 0; n < 10; ++n) put(301 + 72 * n, 30, pm::stanchor);
}

// A stone leaving the cannon in column x.
inline int fire(int x, int a) {
  int s = put(x, launchy, a);
  pm::stfly[s] = 1;
  return s;
}

inline void run(int frames) {
  for (int f = 0; f < frames; ++f) pm::rechnestones();
}

// Runs the rules until the board comes to rest (at most 400 frames); returns the frames run.
inline int settle() {
  for (int f = 1; f <= 400; ++f) {
    pm::rechnestones();
    if (pm::inruhe == 1 && pm::scrolling == 0) return f;
  }
  return -1;
}

inline int countat(int x, int y) {
  int n = 0;
  for (int i = 1; i <= pm::maxstones; ++i)
    if (pm::sta[i] > 0 && pm::stx[i] == x && pm::sty[i] == y) ++n;
  return n;
}

inline int typeat(int x, int y) {
  for (int i = 1; i <= pm::maxstones; ++i)
    if (pm::sta[i] > 0 && pm::stx[i] == x && pm::sty[i] == y) return pm::sta[i];
  return 0;
}

inline int stones() {
  int n = 0;
  for (int i = 1; i <= pm::maxstones; ++i)
    if (pm::sta[i] > 0) ++n;
  return n;
}

inline int particles(int kind) {
  int n = 0;
  for (int i = 1; i <= pm::maxeff; ++i)
    if (pm::efa[i] == kind) ++n;
  return n;
}

// A level in play: classic single game of the current player 1, cannon at home, no loaded stone.
class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    pm::gfx::init(pm::gfx::Backend::null);
    pmtest::recordSounds();
    pm::rnd::seed(12345);
    pm::adventure = 0;
    pm::gametype = pm::classic1;
    pm::level = 1;
    pm::aktplayer = 1;
    pm::playertimesollsi[1] = 100;
    pm::playertimesoll[1] = 100;
    pm::cx = 625;
    pm::cy = 684;
    pm::zielx = 625;
    pm::realoffsety = 30;
    pm::pause = -1;
  }
};

}  // namespace boardkit
