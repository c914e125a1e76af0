/*
 * Resolves data paths to their on-disk spelling and loads images through them. Every loader here
 * goes through loadimage, which ends the program naming the path as spelled when an image fails.
 */
#include "core/dataload.h"

#include "platform/files.h"
#include "platform/os.h"

namespace pm {

void datafilefailed(const std::string& path, const std::string& fault) {
  os::fatalExit("Pellomira cannot go on: the data file \"" + path + "\" " + fault +
                ". Please reinstall the game.");
}

std::string datapath(const std::string& path) { return files::resolve(path); }

gfx::Image loadimage(const std::string& path) {
  gfx::Image img = gfx::loadImage(datapath(path));
  if (!gfx::valid(img)) datafilefailed(path);
  return img;
}

gfx::Image loadimagemid(const std::string& path) {
  gfx::Image img = loadimage(path);
  gfx::midHandle(img);
  return img;
}

void replaceimage(gfx::Image& slot, const std::string& path, bool centre) {
  gfx::Image img = centre ? loadimagemid(path) : loadimage(path);
  // The old image is freed only after the new one has loaded, and a failed load ends the program
  // before this point.
  if (gfx::valid(slot)) gfx::freeImage(slot);
  slot = img;
}

}  // namespace pm
