// The board rules of one frame (rechnestones, with the scrolling step) on a full stone table
// and on a typical board. Goal: well under 1 % of the 25 ms frame (250 us) on a full board.
#include <benchmark/benchmark.h>

#include "core/constants.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/game.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace {

using namespace pm;

struct Snapshot {
  Arr<int, maxstones + 1> x, y, a, pu, fly;
  void take() { x = stx, y = sty, a = sta, pu = stpu, fly = stfly; }
  void put() const { stx = x, sty = y, sta = a, stpu = pu, stfly = fly; }
};

void inlevel() {
  resetglobals();
  gfx::init(gfx::Backend::null);
  rnd::seed(7);
  adventure = 0;
  gametype = classic1;
  level = 1;
  aktplayer = 1;
  playertimesollsi[1] = 200;
  cx = zielx = 625;
  cy = 684;
  realoffsety = 30;
}

// Rows of stones hanging from an anchor row at y top, down to y bottom; diagonal neighbours
// never share a colour, so nothing matches while the stack rests. Stops at `limit` stones.
void stack(int top, int bottom, int limit) {
  int n = 0;
  for (int y = top, k = 0; y <= bottom && n < limit; y += 36, ++k) {
    const int first = k % 2 ? 337 : 301, count = k % 2 ? 9 : 10;
    for (int c = 0; c < count && n < limit; ++c, ++n) inststone(first + 72 * c, y, k == 0 ? stanchor : 1 + k % 2, 0);
  }
}

// Stones on their way up from the cannon, in columns of the rows below the stack.
void flying(int count) {
  for (int k = 0; k < count; ++k) {
    const int s = inststone(301 + 72 * k, 666 - 12 * k, 3 + k % 5, 0);
    stfly[s] = 1;
  }
}

void run(benchmark::State& state) {
  Snapshot start;
  start.take();
  for (auto _ : state) {
    rechnestones();
    benchmark::DoNotOptimize(inruhe);
    state.PauseTiming();
    start.put();
    state.ResumeTiming();
  }
}

int stones() {
  int n = 0;
  for (int i = 1; i <= maxstones; ++i) n += sta[i] > 0;
  return n;
}

// 500 stones: a stack scrolled far up (rows from y -1410 to 498) and 8 stones in flight.
void FullBoard(benchmark::State& state) {
  inlevel();
  stack(-1410, 498, 492);
  flying(8);
  if (stones() != maxstones) state.SkipWithError("the table is not full");
  run(state);
}
BENCHMARK(FullBoard)->Unit(benchmark::kMicrosecond);

// A typical level: the anchor row and ten rows of stones, one stone in flight.
void TypicalBoard(benchmark::State& state) {
  inlevel();
  stack(30, 390, 1000);
  flying(1);
  run(state);
}
BENCHMARK(TypicalBoard)->Unit(benchmark::kMicrosecond);

// A full board at rest: only the aim pass, the support tests and the scrolling checks.
void FullBoardAtRest(benchmark::State& state) {
  inlevel();
  stack(-1410, 534, 500);
  if (stones() != maxstones) state.SkipWithError("the table is not full");
  run(state);
}
BENCHMARK(FullBoardAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
