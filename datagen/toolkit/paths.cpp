/*
 * Helpers for data-file names: lower-casing, extensions, case-insensitive lookup of a relative
 * path walked segment by segment, the folder spelling used for writing, and parent-folder
 * creation.
 */
#include "toolkit/paths.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace dg {

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string lowerExtension(const std::string& path) {
  auto dot = path.rfind('.');
  return dot == std::string::npos ? "" : lower(path.substr(dot + 1));
}

std::string findOnDisk(const std::string& dir, const std::string& rel) {
  fs::path at(dir);
  size_t start = 0;
  // The `<=` lets the last segment after the final slash be handled; setting start to size+1 ends
  // the loop.
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? rel.size() + 1 : slash + 1;
    // Empty segments, from doubled, leading or trailing slashes, are skipped.
    if (part.empty()) continue;
    // The exact name is tried first, and a case-insensitive scan of the folder only when that
    // fails.
    if (fs::exists(at / part)) {
      at /= part;
      continue;
    }
    std::error_code ec;
    bool found = false;
    // With ec set, an unreadable folder yields no entries, so the lookup returns "".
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

std::string diskPath(std::string path) {
  const std::string upper = "dataEN/UI/";
  auto at = path.find(upper);
  // Only the first occurrence is replaced.
  if (at != std::string::npos) path.replace(at, upper.size(), "dataEN/ui/");
  return path;
}

void makeParents(const std::string& path) {
  auto parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
}

}  // namespace dg
