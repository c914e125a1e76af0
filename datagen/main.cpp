// datagen OUTDIR          writes OUTDIR/dataEN/... and OUTDIR/icon.ico
// datagen --check DIR     validates a data folder; exit 1 with a list of problems
// datagen --sheet DIR OUT writes contact sheets of the image families into folder OUT
// DATAGEN_TIMES=1 in the environment lists the time of every generation job and every check.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "decode.h"
#include "family.h"
#include "manifest.h"
#include "outfolder.h"
#include "toolkit/parallel.h"
#include "toolkit/paths.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: datagen OUTDIR | datagen --check DIR | datagen --sheet DIR OUTDIR\n");
  return 2;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace fs = std::filesystem;

// A write that failed (a full disk, a folder in the way) leaves a file missing or empty. Names
// are compared without regard to case, as the game finds them.
std::vector<std::string> missingFiles(const fs::path& out) {
  std::set<std::string> written;
  std::error_code ec;
  auto consider = [&](const fs::directory_entry& e) {
    std::error_code sec;
    if (e.is_regular_file(sec) && e.file_size(sec) > 0 && !sec)
      written.insert(dg::lower(fs::relative(e.path(), out, sec).generic_string()));
  };
  for (fs::recursive_directory_iterator it(out / "dataEN", ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  consider(fs::directory_entry(out / "icon.ico", ec));
  std::vector<std::string> missing;
  std::vector<std::string> all{"icon.ico"};
  for (const auto& f : dg::families())
    if (f.files)
      for (const auto& p : f.files()) all.push_back(p);
  for (const auto& p : all)
    if (!written.count(dg::lower(p))) missing.push_back(p);
  return missing;
}

int generate(const std::string& out) {
  auto start = std::chrono::steady_clock::now();
  if (std::string why = dg::forbiddenOutput(out); !why.empty()) {
    std::fprintf(stderr, "datagen: %s is %s; give datagen a folder of its own\n", out.c_str(), why.c_str());
    return 2;
  }
  std::string work;
  if (std::string why = dg::beginOutput(out, work); !why.empty()) {
    std::fprintf(stderr, "datagen: cannot write into %s: %s\n", out.c_str(), why.c_str());
    return 1;
  }
  // One job per family, or the family's own jobs when it splits its work.
  struct Job {
    std::string name;
    std::function<void()> run;
    double began = 0, seconds = 0;
  };
  std::vector<Job> jobs;
  for (const auto& f : dg::families()) {
    if (f.jobCount && f.generateJob) {
      for (int j = 0, n = f.jobCount(); j < n; ++j)
        jobs.push_back({std::string(f.name) + " " + std::to_string(j), [&f, &work, j] { f.generateJob(work, j); }});
    } else if (f.generate) {
      jobs.push_back({f.name, [&f, &work] { f.generate(work); }});
    }
  }
  dg::parallelFor(jobs.size(), [&](size_t i) {
    auto t = std::chrono::steady_clock::now();
    jobs[i].began = std::chrono::duration<double>(t - start).count();
    jobs[i].run();
    jobs[i].seconds = secondsSince(t);
  });
  if (std::getenv("DATAGEN_TIMES"))
    for (const auto& j : jobs) std::fprintf(stderr, "%8.2f s from %6.2f s  %s\n", j.seconds, j.began, j.name.c_str());
  auto failures = dg::generationFailures();
  for (const auto& p : missingFiles(work)) failures.push_back(p + " was not written");
  if (failures.empty())
    if (std::string why = dg::finishOutput(out, work); !why.empty()) failures.push_back("cannot finish " + out + ": " + why);
  for (const auto& f : failures) std::fprintf(stderr, "datagen: %s\n", f.c_str());
  if (!failures.empty()) {
    dg::abandonOutput(work);
    return 1;
  }
  std::printf("datagen: %zu families (%zu jobs) written to %s in %.1f s\n", dg::families().size(), jobs.size(),
              out.c_str(), secondsSince(start));
  return 0;
}

int check(const std::string& dir) {
  auto start = std::chrono::steady_clock::now();
  const auto& fams = dg::families();
  // Every check fills its own report; they are printed in a fixed order.
  std::vector<dg::Report> reports(fams.size() + 2);
  std::vector<std::function<void(dg::Report&)>> checks;
  checks.push_back([&](dg::Report& r) { dg::checkManifest(dir, r); });
  checks.push_back([&](dg::Report& r) { dg::checkDecodable(dir, r); });
  for (const auto& f : fams) checks.push_back([&f, &dir](dg::Report& r) {
    if (f.check) f.check(dir, r);
  });
  std::vector<double> seconds(checks.size());
  dg::parallelFor(checks.size(), [&](size_t i) {
    auto t = std::chrono::steady_clock::now();
    checks[i](reports[i]);
    seconds[i] = secondsSince(t);
  });
  if (std::getenv("DATAGEN_TIMES"))
    for (size_t i = 0; i < checks.size(); ++i)
      std::fprintf(stderr, "%8.2f s  %s\n", seconds[i],
                   i == 0 ? "manifest" : i == 1 ? "decodable" : fams[i - 2].name);
  size_t count = 0;
  for (const auto& r : reports)
    for (const auto& p : r.problems) {
      std::printf("%s\n", p.c_str());
      ++count;
    }
  if (count) {
    std::printf("datagen --check: %zu problems\n", count);
    return 1;
  }
  std::printf("datagen --check: %s is complete and valid (%.1f s)\n", dir.c_str(), secondsSince(start));
  return 0;
}

int sheet(const std::string& dir, const std::string& out) {
  std::filesystem::create_directories(out);
  const auto& fams = dg::families();
  dg::parallelFor(fams.size(), [&](size_t i) {
    if (fams[i].sheet) fams[i].sheet(dir, out);
  });
  std::printf("datagen --sheet: contact sheets written to %s\n", out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // An empty OUTDIR would mean the current folder, or with a slash added, the root.
  if (args.size() == 1 && !args[0].empty() && args[0][0] != '-') return generate(args[0]);
  if (args.size() == 2 && args[0] == "--check") return check(args[1]);
  if (args.size() == 3 && args[0] == "--sheet") return sheet(args[1], args[2]);
  return usage();
}
