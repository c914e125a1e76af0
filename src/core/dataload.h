#pragma once
// Loading from the data folder. The game relies on a complete data folder: a file that is
// missing or unreadable ends the program with one clear message naming the file, instead of a
// crash somewhere later. Every loader of images and description files goes through here.
// (Sounds and music are the exception: the sound layer simply stays silent without them.)
#include <string>

#include "platform/gfx.h"

namespace pm {

// Shows the message naming the file and what is wrong with it, and ends the program. Never returns.
[[noreturn]] void datafilefailed(const std::string& path,
                                 const std::string& fault = "is missing or unreadable");

// A data path as it exists on disk, whatever the letter case it was spelled with.
std::string datapath(const std::string& path);

// Loads an image whole; its handle stays at the top-left corner.
gfx::Image loadimage(const std::string& path);
// Loads an image whole and moves its handle to the image centre.
gfx::Image loadimagemid(const std::string& path);
// Loads into a global image slot, releasing whatever image the slot held.
void replaceimage(gfx::Image& slot, const std::string& path, bool centre);

}  // namespace pm
