// Time of the start-up loader and the loaders that the loading screen runs in its frames 200,
// 205, 210 and 215: each must fit well within one frame's budget of 250 ms on the generated data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/fonter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "frontend/singlemap.h"
#include "gameplay/gamestuff.h"
#include "gameplay/storyimages.h"
#include "platform/files.h"
#include "platform/globals.h"

namespace {

namespace fs = std::filesystem;

// The data set counts when every file of the generator's list is there; a loader would end
// the program at the first missing one.
bool datacomplete() {
  std::ifstream list(fs::path(__FILE__).parent_path().parent_path() / "datagen" / "manifest.tsv");
  std::string line;
  int files = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!pm::files::fileExists(line.substr(0, line.find('\t')))) return false;
    ++files;
  }
  return files > 0;
}

bool enterdata(benchmark::State& state) {
  const fs::path root = PM_DATA_ROOT;
  std::error_code ec;
  fs::current_path(root, ec);
  pm::files::forgetIndex();
  if (ec || !datacomplete()) {
    state.SkipWithError("the generated data set is missing or incomplete");
    return false;
  }
  pm::resetglobals();
  pm::gfx::init(pm::gfx::Backend::software);
  pm::gfx::openDisplay(false);
  return true;
}

template <int (*Loader)()>
void BM_Loader(benchmark::State& state) {
  if (!enterdata(state)) return;
  for (auto _ : state) Loader();
  pm::gfx::shutdown();
}

// Frame 200 runs two loaders in one frame, and so does frame 215.
int frame200() {
  pm::loadmenustuff();
  return pm::loadstoryintrostuff();
}
int frame215() {
  pm::loadmapstuff();
  return pm::loadstorystuff();
}

}  // namespace

BENCHMARK(BM_Loader<pm::loadload>)->Name("loadload (start-up)")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Loader<frame200>)->Name("frame 200: loadmenustuff")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Loader<pm::loadfonts>)->Name("frame 205: loadfonts")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Loader<pm::loadgamestuff>)->Name("frame 210: loadgamestuff")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Loader<frame215>)->Name("frame 215: loadmapstuff + loadstorystuff")->Unit(benchmark::kMillisecond)->Iterations(5);
