#pragma once
// The margin sheet: the lowest clock fill of every level played, level by level, one colour per
// chapter (or single series), with the 10 % line a level must stay above.
#include <string>
#include <vector>

#include "autoplay/record.h"

namespace ap {

// Writes the plot as a PNG; false when the file cannot be written.
bool writeMarginSheet(const std::string& path, const std::vector<Record>& records, const std::string& title);

}  // namespace ap
