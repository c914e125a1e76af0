#pragma once
// Names of data files: how the generator finds them (as the game does, without regard to letter
// case) and where it writes them.
#include <string>

namespace dg {

std::string lower(std::string s);
// The extension of a file name, in lower case ("" without one).
std::string lowerExtension(const std::string& path);

// The path below dir of a file named as the manifest names it, whatever the letter case of its
// folders and name on disk (the game resolves names the same way); "" when there is none.
std::string findOnDisk(const std::string& dir, const std::string& rel);

// Where a data file is written: the manifest spells the interface folder both "UI" and "ui"; the
// data set holds it once, as "dataEN/ui".
std::string diskPath(std::string path);
// Creates the parent folders of path as needed.
void makeParents(const std::string& path);

}  // namespace dg
