// Single scaled and turned draws on the canvas (the CPU's own drawing), without the frame around
// them: the menu's 512 x 512 logo glow, a little enlarged and turning, and its tile rain, many
// tiny tiles turning about their upright axis, faded and added. The glow reports `per_pixel`, the
// time per screen pixel of the box it covers. The same glow drawn unturned (mostly translucent, so
// mostly blended), plain and faded, by the vector lanes and by the one-pixel-at-a-time reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_display.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace {

using namespace pm;
namespace canvas = gfx::detail::canvas;

constexpr int screenW = gfx::screenWidth, screenH = gfx::screenHeight;

gfx::detail::ImageData* loadPicture(benchmark::State& state, const std::string& path) {
  gfx::Image img = gfx::loadImage(path);
  if (!img) {
    state.SkipWithError(("cannot load " + path).c_str());
    return nullptr;
  }
  gfx::midHandle(img);
  return gfx::detail::imageData(img);
}

// The menu's glow: a turn of a fifth of a degree and a breathing scale each frame.
void turnedGlow(benchmark::State& state) {
  if (!bench::openDisplay(state, gfx::Backend::software)) return;
  gfx::detail::ImageData* glow = loadPicture(state, "dataEN/UI/logoglow.png");
  if (!glow) return;
  std::vector<uint32_t> screen(static_cast<size_t>(screenW) * screenH, 0xff203040u);
  const canvas::Target target{screen.data(), screenW, screenW, screenH};
  int frame = 0;
  for (auto _ : state) {
    const float s = 1 + 0.05f * static_cast<float>(std::sin(frame * 0.1 * 3.14159265 / 180));
    canvas::transformBlit(*glow, target, {512, 265, s, s, static_cast<float>(frame) * 0.2f}, gfx::Rect{}, 255, 255,
                          255, 255, gfx::alphablend);
    ++frame;
  }
  benchmark::DoNotOptimize(screen.data());
  const double pixels = static_cast<double>(glow->fullW) * glow->fullH * 1.05 * 1.05;
  // Seconds per screen pixel of the drawn box (shown with its SI prefix: 2n is 2 ns).
  state.counters["per_pixel"] = benchmark::Counter(
      pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  gfx::shutdown();
}

// 300 menu tiles of about 22 pixels, each turning at its own rate, faded and added.
void tileRain(benchmark::State& state) {
  if (!bench::openDisplay(state, gfx::Backend::software)) return;
  gfx::detail::ImageData* tile = loadPicture(state, "dataEN/BG/bg1/tile1.png");
  if (!tile) return;
  std::vector<uint32_t> screen(static_cast<size_t>(screenW) * screenH, 0xff203040u);
  const canvas::Target target{screen.data(), screenW, screenW, screenH};
  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      const float scale = 0.04f + 0.0002f * static_cast<float>(i);
      const float turn = (40 + 0.1f * static_cast<float>(i)) * static_cast<float>(frame) * 0.04f;
      const auto alpha = static_cast<uint8_t>(60 + i % 150);
      canvas::transformBlit(*tile, target,
                            {static_cast<float>(30 + i * 37 % 964), static_cast<float>(i * 53 % 768),
                             scale * static_cast<float>(std::cos(turn * 3.14159265 / 180)), scale, 0},
                            gfx::Rect{}, 255, 255, 255, alpha, gfx::lightblend);
    }
    ++frame;
  }
  benchmark::DoNotOptimize(screen.data());
  state.SetItemsProcessed(state.iterations() * 300);
  gfx::shutdown();
}

// The glow unturned and unscaled, at alpha `alpha`; `reference` draws it one pixel at a time.
void unturnedGlow(benchmark::State& state, uint8_t alpha, bool reference) {
  if (!bench::openDisplay(state, gfx::Backend::software)) return;
  gfx::detail::ImageData* glow = loadPicture(state, "dataEN/UI/logoglow.png");
  if (!glow) return;
  std::vector<uint32_t> screen(static_cast<size_t>(screenW) * screenH, 0xff203040u);
  const canvas::Target target{screen.data(), screenW, screenW, screenH};
  const auto draw = reference ? canvas::blitReference : canvas::blit;
  int frame = 0;
  for (auto _ : state) {
    // A step along each frame, so the screen under the glow keeps changing.
    draw(*glow, target, 200 + frame % 64, 100 + frame % 32, gfx::Rect{0, 0, screenW, screenH}, 255, 255, 255, alpha,
         gfx::alphablend);
    ++frame;
  }
  benchmark::DoNotOptimize(screen.data());
  state.counters["per_pixel"] = benchmark::Counter(static_cast<double>(glow->w) * glow->h,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  gfx::shutdown();
}

}  // namespace

BENCHMARK_CAPTURE(unturnedGlow, plain, 255, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unturnedGlow, plain_reference, 255, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unturnedGlow, faded, 160, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unturnedGlow, faded_reference, 160, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedGlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(tileRain)->Unit(benchmark::kMicrosecond);
