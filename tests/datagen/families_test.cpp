// The fonts, levels, direction files and icon: each file of the manifest made by one of them,
// the same bytes on every run, and accepted by their own checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "decode.h"
#include "family.h"
#include "manifest.h"
#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kMine = {"fonts", "levels", "directions", "icon"};
const std::set<std::string> kMyKinds = {"font-txt",    "png-font",         "lvl-adventure", "lvl-classic",
                                        "lvl-classic-unreachable", "lvl-puzzle", "direction-txt", "ico"};

std::vector<const dg::Family*> mine() {
  std::vector<const dg::Family*> v;
  for (const auto& f : dg::families())
    if (kMine.count(f.name)) v.push_back(&f);
  return v;
}

void generate(const dg::Family& f, const std::string& out) {
  if (f.jobCount && f.generateJob) {
    for (int j = 0, n = f.jobCount(); j < n; ++j) f.generateJob(out, j);
  } else {
    f.generate(out);
  }
}

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Multisets make a path produced twice, or by two families, count twice, so a duplicate fails the
// equality instead of collapsing into one entry.
TEST(MyFamilies, MakeExactlyTheirManifestFiles) {
  ASSERT_EQ(mine().size(), kMine.size());
  std::multiset<std::string> made;
  for (auto* f : mine())
    for (auto& p : f->files()) made.insert(p);
  std::multiset<std::string> wanted;
  for (const auto& e : dg::manifest())
    if (kMyKinds.count(e.kind)) wanted.insert(e.path);
  // The sum is 183, the same count of regular files that the byte comparison below expects to find
  // in one run.
  EXPECT_EQ(wanted.size(), 3u + 7u + 160u + 12u + 1u);
  EXPECT_EQ(made, wanted);
}

TEST(MyFamilies, SameBytesEveryRunAndValid) {
  pmtest::OwnedTempDir folder("pellomira-datagen-test-");
  ASSERT_FALSE(folder.path().empty());
  fs::path base = folder.path();
  // Both runs are complete, into sibling folders a and b, so every file of a has a counterpart in
  // b to compare byte for byte.
  for (const char* run : {"a", "b"})
    for (auto* f : mine()) generate(*f, (base / run).string());

  dg::Report report;
  // Only run a is checked by the families and the decoder; run b is held to a through byte
  // equality alone.
  for (auto* f : mine()) f->check((base / "a").string(), report);
  dg::checkDecodable((base / "a").string(), report);
  // Each problem becomes its own non-fatal failure, so one run reports every problem found, not
  // just the first.
  for (const auto& p : report.problems) ADD_FAILURE() << p;

  size_t files = 0;
  for (auto& e : fs::recursive_directory_iterator(base / "a")) {
    if (!e.is_regular_file()) continue;
    ++files;
    // A file missing from b reads as an empty string through bytes(), so it fails the comparison
    // unless the file in a is empty too.
    fs::path other = base / "b" / fs::relative(e.path(), base / "a");
    EXPECT_EQ(bytes(e.path()), bytes(other)) << e.path();
  }
  // Directories are skipped, so this counts files only; matching 183 means no family wrote a file
  // outside the manifest.
  EXPECT_EQ(files, 183u);
}

}  // namespace
