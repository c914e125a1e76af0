// The main menu's frame and an adventure level's frame as the game draws them: whole passes of
// the frame loop (clear, input, dispatcher with the screen, its dialogs and the pointer,
// present), on the software renderer and on the window (whatever renderer it picks; needs a
// display, e.g. xvfb-run). Each also reports `x_empty`, its time as a multiple of the empty pass
// (clear and present only) measured in the same run, so figures from a busy machine compare.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/fader.h"
#include "core/fonter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "frontend/menu.h"
#include "frontend/singlemap.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/storyimages.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "bench_display.h"
#include "support/owned_dir.h"

namespace {

using namespace pm;
using Clock = std::chrono::steady_clock;

// Everything the loading screen loads, on the chosen backend, with a current player whose files
// go to a folder of this run.
bool enter(benchmark::State& state, gfx::Backend b, const pmtest::OwnedTempDir& user) {
  if (!bench::openDisplay(state, b)) return false;
  userpath = user.path() + "/";
  rnd::seed(11);
  loadload();
  loadmenustuff();
  loadfonts();
  loadgamestuff();
  loadmapstuff();
  loadstorystuff();
  aktplayer = 1;
  player[1] = "Ada";
  playerhelp[1] = -1;
  return true;
}

double secondsPerPass(int passes) {
  const auto start = Clock::now();
  for (int i = 0; i < passes; ++i) runframe();
  return std::chrono::duration<double>(Clock::now() - start).count() / passes;
}

// The empty pass: no screen to run (the dispatcher's own work, clear and present).
double emptyPass() {
  const int oldShow = show;
  show = 1;
  const double t = secondsPerPass(100);
  show = oldShow;
  return t;
}

void measure(benchmark::State& state) {
  const double empty = emptyPass();
  const auto start = Clock::now();
  for (auto _ : state) runframe();
  const double frame = std::chrono::duration<double>(Clock::now() - start).count() /
                       static_cast<double>(state.iterations());
  state.counters["x_empty"] = frame / empty;
  state.counters["empty_us"] = empty * 1e6;
}

void menuFrame(benchmark::State& state, gfx::Backend b) {
  pmtest::OwnedTempDir user{"pellomira-bench-"};
  if (!enter(state, b, user)) return;
  show = loadd;  // entered from the loading screen: the title music is already playing
  fade = in;
  fadecolor = 256;
  instmenu();
  // Half a minute in: the signs and buttons have faded in and the tile rain fills the screen.
  for (int i = 0; i < 1200; ++i) runframe();
  measure(state);
  gfx::shutdown();
}

void levelFrame(benchmark::State& state, gfx::Backend b) {
  pmtest::OwnedTempDir user{"pellomira-bench-"};
  if (!enter(state, b, user)) return;
  adventure = 1;
  gametype = 1;
  level = 1;
  adlevel[1] = 1;
  instgame();
  for (int i = 0; i < 200; ++i) runframe();  // past the start sign: the level at rest
  measure(state);
  gfx::shutdown();
}

}  // namespace

BENCHMARK_CAPTURE(menuFrame, software, gfx::Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelFrame, software, gfx::Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(menuFrame, window, gfx::Backend::window)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(levelFrame, window, gfx::Backend::window)->Unit(benchmark::kMillisecond)->UseRealTime();
