// A busy level frame: 500 stones, 1000 particles, 50 pickups and 20 floating messages, drawn
// row by row as the level screen does, on the software renderer and on the window's renderer.
// Compare each with the empty frame of the platform benchmarks.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/fader.h"
#include "core/fonter.h"
#include "platform/globals.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/powerups.h"
#include "gameplay/stonedraw.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "bench_display.h"

using namespace pm;

namespace {

bool open(benchmark::State& state, gfx::Backend b) {
  if (!bench::openDisplay(state, b)) return false;
  loadgamestuff();
  // The glow of the start-up images marks pickups and ready power-ups.
  ddlogoglow = gfx::loadImage(files::resolve("dataEN/UI/logoglow.png"));
  gfx::midHandle(ddlogoglow);
  loadfonts();
  return true;
}

// Fills every table of the level screen to its busy size.
void fillBoard() {
  rnd::seed(1);
  aktplayer = 1;
  playerset[1] = 4;
  globalph = 1;
  int n = 0;
  for (int y = 30; y <= 678 && n < maxstones; y += 36)
    for (int x = (y / 36) % 2 ? 337 : 301; x <= 949 && n < maxstones; x += 72, ++n)
      inststone(x, y, (x + y) % 9 + 1, n % 7 == 0 ? 2 : 0);
  for (int i = n; i < maxstones; ++i) inststone(301 + 72 * (i % 10), 30, 10, 0);
  for (int i = 1; i <= maxeff; ++i)
    insteff(static_cast<float>(rnd::Rand(0, 1023)), static_cast<float>(rnd::Rand(0, 767)),
            1 + 1000 * (i % 2) + i % 9, 0, 0);
  for (int i = 1; i <= maxpucollect; ++i) instpucollect(static_cast<float>(300 + 12 * i), 100, i % 5 + 1);
  for (int i = 1; i <= maxmeld; ++i) instmeldung(300 + 30 * i, 400, "250");
}

// Keeps the tables busy: particles, pickups and messages that ended come back.
void refill() {
  for (int i = 1; i <= maxeff; ++i)
    if (efa[i] == 0) {
      efa[i] = 1 + i % 9;
      efr[i] = 0;
    }
  for (int i = 1; i <= maxpucollect; ++i)
    if (puca[i] == 0 || pucy[i] > 700) {
      puca[i] = i % 5 + 1;
      pucy[i] = 100;
      pucly[i] = -4;
    }
  for (int i = 1; i <= maxmeld; ++i)
    if (mer[i] == 0) mer[i] = 1;
}

void busyFrame(benchmark::State& state, gfx::Backend b) {
  if (!open(state, b)) return;
  fillBoard();
  for (auto _ : state) {
    gfx::cls();
    ++frame;
    for (int y = -42; y <= 750; y += 3) drawstones(y);
    drawpu();
    drawpucollects();
    drawtimer(104, 499);
    draweff();
    showmeldungen();
    gfx::resetState();
    gfx::flip();
    refill();
  }
  gfx::shutdown();
}

}  // namespace

BENCHMARK_CAPTURE(busyFrame, software, gfx::Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busyFrame, window, gfx::Backend::window)->Unit(benchmark::kMillisecond)->UseRealTime();
