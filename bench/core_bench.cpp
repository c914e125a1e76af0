// The floor later work is measured against: one empty pass of the frame loop (clear, input step,
// dispatcher, present) on the software renderer and on the window's renderer (GL where available;
// needs a display), and saving and loading all 15 player files.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_display.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/fader.h"
#include "platform/globals.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "support/owned_dir.h"

namespace {

void emptyLoopPass(benchmark::State& state, pm::gfx::Backend b) {
  if (b == pm::gfx::Backend::window && !pm::bench::haveDisplay()) {
    state.SkipWithError("no display (run under xvfb-run for the window renderer)");
    return;
  }
  pm::resetglobals();
  pm::gfx::init(b);
  if (!pm::gfx::openDisplay(false)) {
    state.SkipWithError("display did not open");
    return;
  }
  if (b == pm::gfx::Backend::window) {
    SDL_RendererInfo info;
    SDL_Renderer* r = SDL_GetRenderer(static_cast<SDL_Window*>(pm::gfx::window()));
    if (r && SDL_GetRendererInfo(r, &info) == 0) state.SetLabel(info.name);
    if (!r) state.SetLabel("canvas");  // drawn on the CPU: the OpenGL here is a software one
  } else {
    state.SetLabel("software");
  }
  // A mode without a screen: the dispatcher's own work only.
  pm::show = 1;
  pm::pause = -1;
  pm::fade = pm::in;
  pm::fadecolor = 256;
  for (auto _ : state) pm::runframe();
  pm::gfx::shutdown();
}
BENCHMARK_CAPTURE(emptyLoopPass, software, pm::gfx::Backend::software)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(emptyLoopPass, window, pm::gfx::Backend::window)->Unit(benchmark::kMicrosecond);

// A user folder of named players with a full adventure board each.
struct Players {
  pmtest::OwnedTempDir folder{"pellomira-bench-"};
  Players() {
    if (folder.path().empty()) std::abort();
    pm::resetglobals();
    pm::userpath = folder.path() + "/";
    for (int p = 1; p <= pm::maxplayers; p++) {
      pm::deleteplayer(p);
      pm::player[p] = "Player" + std::to_string(p);
      for (int j = 1; j <= 500; j++) pm::stloada(p, j) = 1 + j % 9;
    }
  }
};

void saveAllPlayers(benchmark::State& state) {
  Players players;
  for (auto _ : state)
    for (int p = 1; p <= pm::maxplayers; p++) pm::saveplayer(p);
}
BENCHMARK(saveAllPlayers)->Unit(benchmark::kMillisecond);

void loadAllPlayers(benchmark::State& state) {
  Players players;
  for (int p = 1; p <= pm::maxplayers; p++) pm::saveplayer(p);
  for (auto _ : state) pm::loadplayers(0);
}
BENCHMARK(loadAllPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
