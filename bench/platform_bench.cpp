// Drawing costs of the platform layer: the empty frame and a busy frame of rotated sprites, on
// the software renderer and on the window's renderer (GL where available; needs a display).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_display.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx.h"

using namespace pm::gfx;

namespace {

// Opens the backend; false (and the benchmark skipped) when it cannot run here.
bool openBackend(benchmark::State& state, Backend b) {
  if (b == Backend::window && !pm::bench::haveDisplay()) {
    state.SkipWithError("no display (run under xvfb-run for the window renderer)");
    return false;
  }
  init(b);
  if (!openDisplay(false)) {
    state.SkipWithError("display did not open");
    return false;
  }
  if (b == Backend::window) {
    SDL_Renderer* r = SDL_GetRenderer(static_cast<SDL_Window*>(window()));
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0) state.SetLabel(info.name);
    if (!r) state.SetLabel("canvas");  // drawn on the CPU: the OpenGL here is a software one
  } else {
    state.SetLabel("software");
  }
  return true;
}

// A 64 x 64 sprite: a soft disc, like a stone.
Image sprite() {
  std::vector<uint32_t> px(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
      uint32_t a = d < 30 ? 255 : d < 32 ? 128 : 0;
      px[static_cast<size_t>(y * 64 + x)] = 0x40a0e000u | a;
    }
  Image img = createImage(64, 64, px);
  midHandle(img);
  return img;
}

void emptyFrame(benchmark::State& state, Backend b) {
  if (!openBackend(state, b)) return;
  for (auto _ : state) {
    cls();
    flip();
  }
  shutdown();
}

void rotatedSprites(benchmark::State& state, Backend b) {
  if (!openBackend(state, b)) return;
  Image img = sprite();
  int frame = 0;
  for (auto _ : state) {
    cls();
    for (int i = 0; i < 600; ++i) {
      setRotation(static_cast<float>((i * 7 + frame) % 360));
      setScale(0.5f + static_cast<float>(i % 5) * 0.25f, 0.5f + static_cast<float>(i % 5) * 0.25f);
      drawImage(img, static_cast<float>(32 + (i * 37) % 960), static_cast<float>(32 + (i * 53) % 704));
    }
    resetState();
    flip();
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * 600);
  shutdown();
}

// Stones and glyphs: unrotated draws under a clip rectangle, kept in one batch.
void clippedSprites(benchmark::State& state, Backend b) {
  if (!openBackend(state, b)) return;
  Image img = sprite();
  for (auto _ : state) {
    cls();
    setClip(100, 50, 800, 650);
    for (int i = 0; i < 600; ++i)
      drawImage(img, static_cast<float>(32 + (i * 37) % 960), static_cast<float>(32 + (i * 53) % 704));
    resetState();
    flip();
  }
  state.SetItemsProcessed(state.iterations() * 600);
  shutdown();
}

void overlapTest(benchmark::State& state) {
  init(Backend::null);
  Image pointer = createImage(8, 8, std::vector<uint32_t>(64, 0xffffffff));
  Image target = sprite();
  bool hit = false;
  for (auto _ : state) {
    // A miss scans the whole common area: the worst case for the pointer over a rotated stone.
    hit = imagesCollide(target, {300, 300, 1.5f, 1.5f, 33}, pointer, {300 + 45, 300 + 45});
    benchmark::DoNotOptimize(hit);
  }
  shutdown();
}

}  // namespace

BENCHMARK_CAPTURE(emptyFrame, software, Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rotatedSprites, software, Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clippedSprites, software, Backend::software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(emptyFrame, window, Backend::window)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rotatedSprites, window, Backend::window)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clippedSprites, window, Backend::window)->Unit(benchmark::kMillisecond);
BENCHMARK(overlapTest)->Unit(benchmark::kMicrosecond);
