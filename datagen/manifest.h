#pragma once
#include <string>
#include <vector>

#include "family.h"

namespace dg {

struct ManifestEntry {
  std::string path;  // as the manifest spells it
  std::string kind;  // png, png-button, ogg, lvl-adventure ...
};

const std::vector<ManifestEntry>& manifest();

// The path below dir of a file named as the manifest names it, whatever the letter case of its
// folders and name on disk (the game resolves names the same way); "" when there is none.
std::string findOnDisk(const std::string& dir, const std::string& rel);

// Every manifest file present exactly once (folders compared without letter case, and never two
// spellings of one folder), and every file owned by some family.
void checkManifest(const std::string& dir, Report& report);

}  // namespace dg
