#pragma once
// A family is one kind of generated file (fonts, levels, stones ...). Each family module registers
// itself with DATAGEN_FAMILY; the driver runs every family's generator in parallel and every
// family's checks for `datagen --check`.
#include <string>
#include <vector>

namespace dg {

// Collects the problems that a check finds.
struct Report {
  std::vector<std::string> problems;
  void fail(const std::string& file, const std::string& what) { problems.push_back(file + ": " + what); }
};

struct Family {
  const char* name;
  // Writes the family's files below outDir (which holds dataEN/ and icon.ico).
  void (*generate)(const std::string& outDir);
  // Checks the family's files below dir; the files it owns (relative paths, as in the manifest).
  void (*check)(const std::string& dir, Report& report);
  // Paths (relative to outDir, manifest spelling) this family writes; for the presence check.
  std::vector<std::string> (*files)();
  // Optional contact sheets: writes one PNG per image group into sheetDir.
  void (*sheet)(const std::string& dir, const std::string& sheetDir);
  // Optional: a family with a lot of work splits it into jobCount() independent jobs, which the
  // driver spreads over the cores together with every other family's work. When both are set,
  // the driver calls generateJob(outDir, 0 .. jobCount()-1) instead of generate.
  int (*jobCount)() = nullptr;
  void (*generateJob)(const std::string& outDir, int job) = nullptr;
};

bool registerFamily(const Family& f);
// A family that cannot make its files calls this (from any thread) and returns; the driver
// reports every such message and exits with an error once all jobs have ended.
void failGeneration(const std::string& what);
std::vector<std::string> generationFailures();
const std::vector<Family>& families();

}  // namespace dg

#define DATAGEN_FAMILY(id, ...) \
  [[maybe_unused]] static const bool dg_family_##id = ::dg::registerFamily(::dg::Family{__VA_ARGS__})
