#include "gameplay/resume.h"

#include "core/fader.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "gameplay/scrolling.h"
#include "gameplay/win.h"

namespace pm {
namespace {

// Where a stone is stored. A saved board has no room for the flight flag and a resumed board
// starts at rest, so a flying stone is stored where it stood before its last step: the board
// rules found nothing there to stick to or crash into, so the resumed stone is not held and
// takes off again at once; its next step brings it back to where it was, and from there it
// sticks, crashes and breaks its group as if the level had never been left. Stored where it
// was, it would come back held there, set down without its contact (no group broken, no target
// filled) or under the stone it was about to crash into.
int storedy(int j) { return stfly[j] == 1 ? sty[j] + flightstep : sty[j]; }

// Copies the live stone table into a saved board. The loaded stone is taken off the live board
// (its type kept in `kept`); special stones are stored as free slots.
void copystones(int p, int h, int& kept, Arr2<int, playerslots, boardslots>& x,
                Arr2<int, playerslots, boardslots>& y, Arr2<int, playerslots, boardslots>& a,
                Arr2<int, playerslots, boardslots>& pu) {
  for (int j = 1; j <= maxstones; j++) {
    if (j == aktstone) {
      kept = sta[j];
      sta[j] = 0;
    }
    x(p, j) = stx[j];
    y(p, j) = storedy(j) + h;
    a(p, j) = sta[j] > 10 ? 0 : sta[j];
    pu(p, j) = stpu[j];
  }
}

// How far a saved board is moved down. A resumed level starts with its stack at home and no
// scroll running, so the board is stored that way: shifted down by what it has scrolled up
// (slot 1 is the leftmost anchor of the top row, at y 30 at home). An endless stack has no home
// to come back to; only a scroll in progress is finished, so its rows lie on the lattice.
int homeshift() {
  if (adventure == 0 && gametype == endless) return -scrolling;
  return sty[1] < stoneoffsety ? stoneoffsety - sty[1] : 0;
}
}  // namespace

int keepboard(int p) {
  bool running = show == game && winrun == 0 && loserun == 0 && aktplayer == p;
  if (running && adventure == 1) {
    adload[p] = 1;
    adloadpoints[p] = points;
    adscroll[p] = 0;
  }
  if (running && adventure == 0) {
    silevel[p] = level;
    sigametype[p] = gametype;
    siloadpoints[p] = points;
    siscroll[p] = 0;
  }
  if (adventure == 1) copystones(p, homeshift(), saveaktstone, stloadx, stloady, stloada, stloadpu);
  if (adventure == 0 && show == game) {
    copystones(p, homeshift(), saveaktstonesi, stsloadx, stsloady, stsloada, stsloadpu);
    for (int j = 1; j <= maxpatts; j++) {
      loadpattx(p, j) = pattx[j];
      loadpatty(p, j) = patty[j];
      loadpatta(p, j) = patta[j];
    }
  }
  return 0;
}

}  // namespace pm
