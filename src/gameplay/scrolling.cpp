#include "gameplay/scrolling.h"

#include "core/constants.h"
#include "core/easysound.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/game.h"
#include "gameplay/rules.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

int scrolling = 0, realoffsety = 0;

static void resetScrolling() { scrolling = realoffsety = 0; }
PM_REGISTER_RESET(resetScrolling);

namespace {

// The stones that scroll: everything at rest except the loaded stone.
bool resting(int i) { return sta[i] > 0 && i != aktstone && stfly[i] == 0; }

bool restingbelow(int y) {
  for (int i = 1; i <= maxstones; ++i)
    if (resting(i) && sty[i] > y) return true;
  return false;
}

bool restingat(int y) {
  for (int i = 1; i <= maxstones; ++i)
    if (resting(i) && sty[i] == y) return true;
  return false;
}

void moveresting(int dy) {
  for (int i = 1; i <= maxstones; ++i)
    if (resting(i)) sty[i] += dy;
  realoffsety += dy;
}

// One stone in eight of a new anchor row carries a power-up.
int anchorpowerup() { return rnd::Rand(1, 8) == 2 ? rnd::Rand(1, 5) : 0; }

void endlessfeed() {
  for (int i = 1; i <= maxstones; ++i)
    if (resting(i) && sta[i] == stanchor && (sty[i] == 30 || sty[i] == -6))
      sta[i] = rnd::Rand(1, level + 4);

  // Both new rows need their cells free: after a move up, the row at -42 can be cleared while
  // stones still rest at -78, and anchors laid there would share their cells.
  if (!restingat(-42) && !restingat(-78)) {
    for (int n = 1; n <= 10; ++n) {
      int kind = anchorpowerup();
      inststone(301 + 72 * (n - 1), -42, stanchor, kind);
    }
    for (int n = 1; n <= 9; ++n) {
      int kind = anchorpowerup();
      inststone(337 + 72 * (n - 1), -78, stanchor, kind);
    }
  }
  if (!restingbelow(390)) scrolling = -72;
}

}  // namespace

int scrollstones() {
  if (scrolling == 0 && inruhe == 1 && restingbelow(534)) scrolling = 72;
  if (gametype != endless && scrolling == 0 && realoffsety < stoneoffsety && inruhe == 1 &&
      !restingbelow(462))
    scrolling = -72;
  if (gametype == endless && scrolling == 0 && inruhe == 1) endlessfeed();
  if (scrolling > 0) {
    scrolling -= 3;
    moveresting(-3);
  }
  if (scrolling < 0) {
    scrolling += 3;
    moveresting(3);
  }
  return 0;
}

}  // namespace pm
