// datagen OUTDIR          writes OUTDIR/dataEN/... and OUTDIR/icon.ico
// datagen --check DIR     validates a data folder; exit 1 with a list of problems
// datagen --sheet DIR OUT writes contact sheets of the image families into folder OUT
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "family.h"
#include "manifest.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: datagen OUTDIR | datagen --check DIR | datagen --sheet DIR OUTDIR\n");
  return 2;
}

// Runs fn(i) for i in 0..n-1 on all cores.
template <typename Fn>
void parallelFor(size_t n, Fn fn) {
  std::atomic<size_t> next{0};
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < n;) fn(i);
    });
  for (auto& t : pool) t.join();
}

int generate(const std::string& out) {
  auto start = std::chrono::steady_clock::now();
  const auto& fams = dg::families();
  parallelFor(fams.size(), [&](size_t i) {
    if (fams[i].generate) fams[i].generate(out);
  });
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("datagen: %zu families written to %s in %.1f s\n", fams.size(), out.c_str(), s);
  return 0;
}

int check(const std::string& dir) {
  dg::Report report;
  dg::checkManifest(dir, report);
  for (const auto& f : dg::families())
    if (f.check) f.check(dir, report);
  for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
  if (!report.problems.empty()) {
    std::printf("datagen --check: %zu problems\n", report.problems.size());
    return 1;
  }
  std::printf("datagen --check: %s is complete and valid\n", dir.c_str());
  return 0;
}

int sheet(const std::string& dir, const std::string& out) {
  for (const auto& f : dg::families())
    if (f.sheet) f.sheet(dir, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0][0] != '-') return generate(args[0]);
  if (args.size() == 2 && args[0] == "--check") return check(args[1]);
  if (args.size() == 3 && args[0] == "--sheet") return sheet(args[1], args[2]);
  return usage();
}
