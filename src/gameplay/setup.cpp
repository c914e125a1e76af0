/*
 * Builds a level's board in three variants that share one path. prepare clears the stone table,
 * reads the level file into hla, lays the anchor rows, places one stone or puzzle target per cell,
 * then resets the cannon, the scroll offset and the counters. When the current player has a saved
 * board, resume clears that fresh board and puts the saved stones in its place, so the file layout
 * only lasts on a fresh start. The three public entry points differ only in the Kind they pass.
 */
#include "gameplay/setup.h"

#include "core/constants.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

// One placed stone in nine (a roll of 2 on 1..9) carries a power-up; outside the adventure any
// kind 1..5 is equally likely.
int classicpowerup(int inadventure, int levelno) {
  if (rnd::Rand(1, 9) != 2) return 0;
  if (inadventure == 0) return rnd::Rand(1, 5);
  // The adventure brings in the power-ups one after the other over its first levels.
  if (levelno <= 2) return 0;
  if (levelno == 3) return 5;
  // Levels 4 and 5 pick kind 1 or 5 with even odds, level 6 adds kind 4, levels 7 and 8 add kind
  // 3, and from level 9 on all five kinds can appear.
  if (levelno <= 5) return rnd::Rand(1, 2) == 1 ? 1 : 5;
  if (levelno == 6) {
    static const int kinds[] = {1, 5, 4};
    return kinds[rnd::Rand(1, 3) - 1];
  }
  if (levelno <= 8) {
    static const int kinds[] = {1, 5, 4, 3};
    return kinds[rnd::Rand(1, 4) - 1];
  }
  return rnd::Rand(1, 5);
}

// Endless boards give a power-up to one stone in five instead of one in nine.
int endlesspowerup() { return rnd::Rand(1, 5) == 2 ? rnd::Rand(1, 5) : 0; }

// Folds a positive file value into 1..levelno+3 by remainder, e.g. value 7 on level 2 gives 7 % 5
// + 1 = 3; zero and negative values pass through unchanged.
int endlessfold(int v, int levelno) { return v > 0 ? v % (levelno + 3) + 1 : v; }

namespace {

enum class Kind { classic, endless, puzzles };

bool validplayer() { return aktplayer >= 1 && aktplayer <= maxplayers; }

void clearstones() {
  for (int i = 1; i <= maxstones; ++i) sta[i] = 0, stfly[i] = 0;
}

// Reads the level file of the current game into hla; a game without a file gets an empty board.
void readcells() {
  const std::string path = levelpath(adventure, gametype, level);
  if (path.empty()) {
    // -1 is the empty value that placecells skips.
    for (int i = 0; i < levelcells; ++i) hla[i] = -1;
    return;
  }
  readlevel(path);
}

// Lays count anchors 72 pixels apart from firstx on row y; anchors never carry a power-up.
void anchorrow(int y, int firstx, int count) {
  for (int n = 0; n < count; ++n) inststone(firstx + 72 * n, y, stanchor, 0);
}

void placecells(Kind kind) {
  const int y0 = kind == Kind::endless ? -42 : stoneoffsety;
  // Cells 0..9 are never placed. A file value v becomes stone type (or target colour) v+1, so
  // values 0..9 give 1..10.
  for (int i = 10; i < levelcells; ++i) {
    int v = hla[i];
    // Applied after the range of the fold, so in endless boards such a cell becomes type 10 rather
    // than 9.
    if (kind == Kind::endless && v == 8) v = 9;
    // Values above 9 are not part of the format: such a cell stays empty.
    if (v < 0 || v > 9) continue;
    const int x = cellx(i), y = celly(i, y0);
    if (kind == Kind::puzzles)
      instpatt(x, y, v + 1);
    else
      inststone(x, y, v + 1, kind == Kind::classic ? classicpowerup(adventure, level) : endlesspowerup());
  }
}

// A saved board comes from a user file: a type the game never saves leaves the slot free.
int savedtype(int a) { return a >= 0 && a <= stanchor ? a : 0; }
// Target colours outside 0..10 become 0, which leaves the target undrawn.
int savedcolour(int a) { return a >= 0 && a <= 10 ? a : 0; }

// Puts a saved board back on the live table; every stone keeps its saved slot.
template <typename Board>
void restore(int& scroll, const Board& x, const Board& y, const Board& a, const Board& pu,
             int savedpoints, int& savedloaded) {
  const int p = aktplayer;
  // The saved scroll becomes the live scroll and is added to the home offset; zeroing the saved
  // value keeps a later resume from applying it twice.
  scrolling = scroll;
  realoffsety = scroll + stoneoffsety;
  scroll = 0;
  // Clears the stones prepare laid from the level file, so none survive under the saved ones.
  clearstones();
  for (int j = 1; j <= maxstones; ++j) {
    stx[j] = x(p, j);
    sty[j] = y(p, j);
    sta[j] = savedtype(a(p, j));
    stpu[j] = pu(p, j);
    // Effect counters start at 0; for classic boards darkpass recomputes stdark afterwards.
    stdark[j] = stglow[j] = strumble[j] = stkill[j] = 0;
  }
  points = savedpoints;
  // The saved loaded stone is placed again at the cannon, whose cx and cy prepare has just set; a
  // returned slot above maxstones is not taken as the loaded stone, and the saved value is cleared
  // either way.
  if (savedloaded > 0) {
    const int slot = inststone(cx, cy, savedloaded, 0);
    if (slot <= maxstones) {
      aktstone = slot;
      aktstoneappear = 5;
    }
    savedloaded = 0;
  }
}

void restoretargets() {
  const int p = aktplayer;
  for (int j = 1; j <= maxpatts; ++j) {
    pattx[j] = loadpattx(p, j);
    patty[j] = loadpatty(p, j);
    patta[j] = savedcolour(loadpatta(p, j));
    pattglow[j] = pattkill[j] = 0;
  }
}

void resume(Kind kind) {
  if (!validplayer()) return;
  const int p = aktplayer;
  // Adventure classic games restore when adload marks a save; any game with adventure 0 restores
  // when silevel is above 0.
  if (kind == Kind::classic && adventure == 1 && adload[p] == 1) {
    restore(adscroll[p], stloadx, stloady, stloada, stloadpu, adloadpoints[p], saveaktstone);
  } else if (adventure == 0 && silevel[p] > 0) {
    restore(siscroll[p], stsloadx, stsloady, stsloada, stsloadpu, siloadpoints[p], saveaktstonesi);
    if (kind == Kind::puzzles) restoretargets();
  }
}

bool anchorat(int x, int y) {
  for (int j = 1; j <= maxstones; ++j)
    if (sta[j] == stanchor && stx[j] == x && sty[j] == y) return true;
  return false;
}

// Stones hanging from an anchor at their upper left are drawn dark.
void darkpass() {
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] >= 1 && sta[i] <= 9 && anchorat(stx[i] - 36, sty[i] - 36)) stdark[i] = 1;
}

// stonecount starts at 100, not 0, so the non-puzzle win test (stonecount <= 0) cannot fire before
// the rules have counted this board's stones.
void resetcounters() {
  for (int z = 1; z <= maxgroups; ++z) matchcount[z] = 0;
  nextcol = 0;
  playtime = 0;
  winrun = 0;
  loserun = 0;
  stonecount = 100;
}

void prepare(Kind kind) {
  // The order matters: the fresh board is built first and resume may replace it, darkpass must see
  // the final stones, and the save markers are cleared last.
  clearstones();
  if (kind == Kind::puzzles)
    for (int j = 1; j <= maxpatts; ++j) patta[j] = 0;

  readcells();
  if (kind == Kind::endless)
    for (int i = 0; i < levelcells; ++i) hla[i] = endlessfold(hla[i], level);

  if (kind == Kind::endless) {
    anchorrow(-42, 301, 10);
    anchorrow(-78, 337, 9);
  } else {
    // Puzzle boards add a second anchor row at -6, shifted right by half a cell (36 pixels).
    anchorrow(stoneoffsety, 301, 10);
    if (kind == Kind::puzzles) anchorrow(-6, 337, 9);
  }
  placecells(kind);

  // The cannon is reset before resume, which places the saved loaded stone at cx and cy.
  cx = 1000;
  cy = 684;
  zielx = 625;
  aktstone = 0;
  aktstoneappear = 10;
  scrolling = 0;
  realoffsety = stoneoffsety;

  resume(kind);
  if (kind == Kind::classic) darkpass();

  resetcounters();
  if (kind == Kind::puzzles && validplayer()) playerarrowrun[aktplayer] = 0;
  if (kind == Kind::classic) puadd = 0;

  // Once resume has run, the save marker it checked is cleared, so the next prepare builds from
  // the level file.
  if (validplayer()) {
    if (kind == Kind::classic && adventure == 1)
      adload[aktplayer] = 0;
    else
      silevel[aktplayer] = 0;
  }
  gamerun = 0;
}

}  // namespace

int preparelevelpellclassic() {
  prepare(Kind::classic);
  return 0;
}

int preparelevelpellendless() {
  prepare(Kind::endless);
  return 0;
}

int preparelevelpuzzles() {
  prepare(Kind::puzzles);
  return 0;
}

}  // namespace pm
