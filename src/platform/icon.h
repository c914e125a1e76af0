#pragma once
// Reads the picture of a Windows icon file (.ico): the largest image inside, stored either as
// PNG or as a BMP bitmap with its transparency mask. Used for the window icon.
#include <cstdint>
#include <vector>

namespace pm::os::detail {

// Pixels as 0xRRGGBBAA words, rows top to bottom. False when nothing readable is inside.
bool decodeIcon(const std::vector<uint8_t>& file, int& w, int& h, std::vector<uint32_t>& pixels);

}  // namespace pm::os::detail
