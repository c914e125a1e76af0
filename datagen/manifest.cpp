/*
 * Reads the manifest once and compares a data folder against it and against the files the
 * generator families claim. The manifest is a text file of one entry per line, a path and an
 * optional kind separated by a tab. It is parsed on first use into a static list, and every later
 * call shares that list. checkManifest builds a case-folded index of what lies on disk and reports
 * any entry that is missing or that no family lists.
 */
#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace dg {

const std::vector<ManifestEntry>& manifest() {
  static const std::vector<ManifestEntry> entries = [] {
    std::vector<ManifestEntry> v;
    std::ifstream in(DATAGEN_MANIFEST);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      auto tab = line.find('\t');
      // A line without a tab becomes a whole-line path with an empty kind. For example,
      // "dataEN/a.png\tpng" gives the path "dataEN/a.png" and the kind "png".
      v.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return v;
  }();
  return entries;
}

void checkManifest(const std::string& dir, Report& report) {
  // Index what is on disk, case-folded, and catch two spellings of one name.
  std::map<std::string, std::set<std::string>> spellings;
  std::set<std::string> onDisk;
  if (fs::exists(dir + "/icon.ico")) onDisk.insert("icon.ico");
  if (fs::exists(dir + "/dataEN")) {
    for (auto& e : fs::recursive_directory_iterator(dir + "/dataEN")) {
      // Paths are taken relative to dir, so they keep the "dataEN/" prefix that manifest paths
      // carry. Folders go into spellings too, so two spellings of one folder are caught.
      std::string rel = fs::relative(e.path(), dir).generic_string();
      spellings[lower(rel)].insert(rel);
      if (e.is_regular_file()) onDisk.insert(lower(rel));
    }
  } else {
    report.fail("dataEN", "folder missing");
  }
  for (auto& [folded, names] : spellings)
    if (names.size() > 1) report.fail(*names.begin(), "exists in more than one letter case");

  std::set<std::string> owned;
  for (const auto& f : families())
    if (f.files)
      for (auto& p : f.files()) owned.insert(lower(p));

  for (const auto& e : manifest()) {
    std::string key = lower(e.path);
    // The two tests are independent, so one entry can fail twice.
    if (!onDisk.count(key)) report.fail(e.path, "missing");
    if (!owned.count(key)) report.fail(e.path, "no generator family makes this file");
  }
}

}  // namespace dg
