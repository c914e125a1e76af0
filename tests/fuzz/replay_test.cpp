// Every input that once found a defect in a reader is kept under regressions/<target>/ and runs
// again here through the entry the fuzzer used. The sanitizer build runs these too, so the
// memory errors and undefined behaviour they once caused stay found. A defect shows as a crash,
// a sanitizer report or a broken check of the entry (each names the input on stderr first).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "targets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kept = PM_FUZZ_REGRESSIONS;

std::vector<fs::path> keptInputs(const std::string& target) {
  std::vector<fs::path> inputs;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kept / target, ec))
    if (e.is_regular_file()) inputs.push_back(e.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string bytesOf(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void replay(const pmfuzz::Target& t, const std::string& label, const std::string& bytes) {
  std::fprintf(stderr, "replaying %s: %s\n", t.name, label.c_str());
  t.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::vector<std::string> targetNames() {
  std::vector<std::string> names;
  for (const pmfuzz::Target& t : pmfuzz::targets()) names.push_back(t.name);
  return names;
}

class KeptInputs : public ::testing::TestWithParam<std::string> {};

// The empty input first: every entry runs in every suite, kept inputs or not.
TEST_P(KeptInputs, RunThroughTheirTargetWithoutADefect) {
  const pmfuzz::Target* t = pmfuzz::findTarget(GetParam());
  ASSERT_NE(t, nullptr);
  replay(*t, "the empty input", "");
  for (const fs::path& p : keptInputs(GetParam())) replay(*t, p.string(), bytesOf(p));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A misspelt folder would keep its inputs out of every run without a word.
TEST(KeptInputsFolder, HoldsOnlyFoldersOfKnownTargets) {
  ASSERT_TRUE(fs::is_directory(kept)) << kept;
  for (const auto& e : fs::directory_iterator(kept)) {
    if (e.is_regular_file()) continue;  // the folder's README
    EXPECT_NE(pmfuzz::findTarget(e.path().filename().string()), nullptr) << e.path();
  }
}

}  // namespace
