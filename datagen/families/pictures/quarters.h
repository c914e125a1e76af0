#pragma once
// Full-screen pictures are stored as four 512 x 384 quarters, BG/drops/<k>/<name>.png, k = 1..4:
// top-left, top-right, bottom-left, bottom-right.
#include <string>
#include <vector>

#include "family.h"
#include "toolkit/raster.h"

namespace dg {

constexpr int kQuarterW = 512, kQuarterH = 384;

std::string quarterFile(int k, const std::string& name);
std::vector<std::string> quarterFiles(const std::string& name);
void writeQuarters(const std::string& outDir, const std::string& name, const Raster& picture);
// Checks the four quarters (size, opaque).
void checkQuarters(const std::string& dir, const std::string& name, Report& report);
// Puts the quarters back together (for contact sheets); false when one is missing.
bool readQuarters(const std::string& dir, const std::string& name, std::vector<uint8_t>& rgba);

}  // namespace dg
