#pragma once
// Opening the game's display for a benchmark: the generated data as the current folder, fresh
// globals, and the chosen backend (the window only where there is a display to show it on).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm::bench {

inline bool haveDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// False, with the reason given to the benchmark, when the data or the display is missing.
inline bool openDisplay(benchmark::State& state, gfx::Backend b) {
  if (!std::filesystem::exists(std::string(PM_DATA_ROOT) + "/dataEN/game/stones12.png")) {
    state.SkipWithError("no generated data");
    return false;
  }
  if (b == gfx::Backend::window && !haveDisplay()) {
    state.SkipWithError("no display (run under xvfb-run for the window)");
    return false;
  }
  std::filesystem::current_path(PM_DATA_ROOT);
  files::forgetIndex();
  resetglobals();
  gfx::init(b);
  if (!gfx::openDisplay(false)) {
    state.SkipWithError("display did not open");
    return false;
  }
  return true;
}

}  // namespace pm::bench
