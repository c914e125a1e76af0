#pragma once
#include <string>
#include <vector>

#include "family.h"
#include "toolkit/paths.h"

namespace dg {

struct ManifestEntry {
  std::string path;  // as the manifest spells it
  std::string kind;  // png, png-button, ogg, lvl-adventure ...
};

const std::vector<ManifestEntry>& manifest();

// Every manifest file present exactly once (folders compared without letter case, and never two
// spellings of one folder), and every file owned by some family.
void checkManifest(const std::string& dir, Report& report);

}  // namespace dg
