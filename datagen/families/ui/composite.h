#pragma once
// Composites of the generated images in the game's own positions (see composite.cpp).
#include <string>

namespace dg::ui {

void writeLevelComposites(const std::string& dir, const std::string& out);
void writeDialogComposites(const std::string& dir, const std::string& out);
void writeMapComposites(const std::string& dir, const std::string& out);
void writeStoryComposites(const std::string& dir, const std::string& out);

}  // namespace dg::ui
