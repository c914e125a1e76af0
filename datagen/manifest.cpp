#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace dg {

static std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const std::vector<ManifestEntry>& manifest() {
  static const std::vector<ManifestEntry> entries = [] {
    std::vector<ManifestEntry> v;
    std::ifstream in(DATAGEN_MANIFEST);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      auto tab = line.find('\t');
      v.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return v;
  }();
  return entries;
}

std::string findOnDisk(const std::string& dir, const std::string& rel) {
  fs::path at(dir);
  size_t start = 0;
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? rel.size() + 1 : slash + 1;
    if (part.empty()) continue;
    if (fs::exists(at / part)) {
      at /= part;
      continue;
    }
    std::error_code ec;
    bool found = false;
    for (auto& e : fs::directory_iterator(at, ec))
      if (lower(e.path().filename().string()) == lower(part)) {
        at = e.path();
        found = true;
        break;
      }
    if (!found) return "";
  }
  return at.string();
}

void checkManifest(const std::string& dir, Report& report) {
  // Index what is on disk, case-folded, and catch two spellings of one name.
  std::map<std::string, std::set<std::string>> spellings;
  std::set<std::string> onDisk;
  if (fs::exists(dir + "/icon.ico")) onDisk.insert("icon.ico");
  if (fs::exists(dir + "/dataEN")) {
    for (auto& e : fs::recursive_directory_iterator(dir + "/dataEN")) {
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
    if (!onDisk.count(key)) report.fail(e.path, "missing");
    if (!owned.count(key)) report.fail(e.path, "no generator family makes this file");
  }
}

}  // namespace dg
