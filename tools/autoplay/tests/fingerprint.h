#pragma once
// Everything of the game's state that a look-ahead trial could leave behind: the stone and
// pattern tables, particles, pickups, floating messages, cannon, scrolling, score, clocks,
// input, the level's counters and the next random draw. The number of the last sound channel is
// left out: it depends on when the mixer, which runs in real time, frees its voices.
#include <string>
#include <vector>

#include "core/easysound.h"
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
#include "gameplay/win.h"
#include "platform/random.h"

namespace fingerprint {

struct State {
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<std::string> texts;
  int nextDraw = 0;
  bool operator==(const State&) const = default;
};

inline State take() {
  State e;
  for (int i = 1; i <= pm::maxstones; ++i)
    for (int v : {pm::stx[i], pm::sty[i], pm::sta[i], pm::stpu[i], pm::stfly[i], pm::stdark[i], pm::stkill[i],
                  pm::stglow[i], pm::strumble[i], pm::pattx[i], pm::patty[i], pm::patta[i], pm::pattkill[i]})
      e.ints.push_back(v);
  for (int i = 1; i <= pm::maxeff; ++i) {
    e.ints.push_back(pm::efa[i]);
    e.ints.push_back(pm::efr[i]);
    e.floats.push_back(pm::efx[i]);
    e.floats.push_back(pm::efly[i]);
  }
  for (int i = 1; i <= pm::maxpucollect; ++i) {
    e.ints.push_back(pm::puca[i]);
    e.floats.push_back(pm::pucy[i]);
  }
  for (int i = 1; i <= pm::maxmeld; ++i) {
    e.texts.push_back(pm::mes[i]);
    e.ints.push_back(pm::mer[i]);
  }
  for (int v : {pm::cx, pm::zielx, pm::aktstone, pm::nextcol, pm::rueckstoss, pm::aktstoneappear, pm::scrolling,
                pm::realoffsety, pm::inruhe, pm::stonecount, pm::points, pm::playertimesollsi[1],
                pm::playertimesoll[1], pm::mx, pm::fireleft, pm::soundlaut, pm::frame, pm::gamerun, pm::winrun})
    e.ints.push_back(v);
  // The next random draw, taken on a copy of the generator so it stays unseen.
  const pm::rnd::State s = pm::rnd::saveState();
  e.nextDraw = pm::rnd::Rand(0, 1 << 30);
  pm::rnd::restoreState(s);
  return e;
}

}  // namespace fingerprint
