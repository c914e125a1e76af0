// autoplay: the automatic player. It starts the real game on the null backend with a user folder
// of its own, plays it with the mouse and prints a table of the levels it played.
//
//   autoplay adventure [--chapters K]        a new player through chapters 1..K (all 12: to the
//                                            outro and back to the menu)
//   autoplay single [--first K] [--endless-frames F]
//                                            levels 1..K of every series of the single-game map
//   autoplay level N | classicS-L | puzzlesS-L | endless-L
//   common options: --sheet FILE (margin plot, PNG), --seed S, --data DIR (holds dataEN/)
//
// Exit status: 0 when every winnable level was won on its first try, every endless level lived
// through its frames and the run reached its end; 1 otherwise; 77 when there is no data set;
// 2 for a wrong command line.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "autoplay/plot.h"
#include "autoplay/runs.h"
#include "platform/os.h"
#include "support/temp_home.h"

namespace {

constexpr int skipped = 77;

int usage() {
  std::cerr << "usage: autoplay adventure [--chapters K] | single [--first K] [--endless-frames F] | level NAME\n"
               "       [--sheet FILE] [--seed S] [--data DIR]\n";
  return 2;
}

// The folder of this program, where the build puts dataEN/.
std::string programFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

bool allGood(const ap::RunResult& r) {
  if (!r.completed) return false;
  for (const ap::Record& rec : r.records)
    if (!rec.played || !rec.won) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  std::string levelName, sheet;
  ap::RunOptions o;
  o.data = programFolder();
  int i = 2;
  if (mode == "level") {
    if (argc < 3) return usage();
    levelName = argv[i++];
  } else if (mode != "adventure" && mode != "single") {
    return usage();
  }
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    const char* v = argv[++i];
    if (a == "--sheet") sheet = v;
    else if (a == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
    else if (a == "--data") o.data = v;
    else if (a == "--chapters") o.chapters = std::atoi(v);
    else if (a == "--first") o.perSeries = std::atoi(v);
    else if (a == "--endless-frames") o.endlessFrames = std::atoi(v);
    else return usage();
  }
  if (o.chapters < 1 || o.chapters > 12 || o.perSeries < 1 || o.perSeries > 5 || o.endlessFrames < 1) return usage();
  if (!std::filesystem::is_directory(std::filesystem::path(o.data) / "dataEN")) {
    std::cerr << "autoplay: no data set in " << o.data << "\n";
    return skipped;
  }

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pmtest::useTemporaryHome();
  // Ctrl-C or a kill ends the run between two frames, with its table so far and the folder gone.
  pm::os::watchQuitSignals();
  const auto start = std::chrono::steady_clock::now();
  ap::RunResult r = mode == "adventure" ? ap::runAdventure(o, std::cout)
                    : mode == "single"  ? ap::runSingle(o, std::cout)
                                        : ap::runLevel(o, levelName, std::cout);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!sheet.empty() && !ap::writeMarginSheet(sheet, r.records, "Clock margin per level: autoplay " + mode))
    std::cerr << "autoplay: cannot write " << sheet << "\n";
  if (!r.error.empty()) std::cout << "stopped: " << r.error << "\n";
  std::printf("frames %ld in %.1f s (%.0f frames/s), %s\n", r.frames, seconds, r.frames / std::max(seconds, 1e-3),
              r.completed ? "run complete" : "run NOT complete");
  ap::printSummary(std::cout, r.records);
  return allGood(r) ? 0 : 1;
}
