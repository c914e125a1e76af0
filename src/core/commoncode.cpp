#include "core/commoncode.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/os.h"

namespace pm {

int ccCreateMutex(const std::string& lockfile) {
  std::string why;
  switch (os::takeInstanceLock(lockfile, &why)) {
    case os::Lock::taken:
      return 0;
    case os::Lock::heldElsewhere:
      // A second copy ends before it has opened or written anything, so there is nothing to
      // close; _Exit also keeps any exit handler from touching a file.
      std::_Exit(0);
    case os::Lock::unavailable:
      // Every save still works in this folder: only the guard against a second copy is missing.
      os::sayOnStderr("no lock can be had on " + files::slashes(lockfile) + " (" + why +
                      "); the game runs without it, so a second copy could use the same players and "
                      "settings.");
      return 0;
    case os::Lock::blocked:
      break;
  }
  os::fatalExit("Pellomira cannot take its lock file, which keeps a second copy of the game from using "
                "the same players and settings:\n" + files::slashes(lockfile) + "\n(" + why +
                ")\nMake the folder writable or remove what stands there, and start the game again.");
}

std::string ccGetSpecialFolder(int folder_id) {
  if (folder_id != CSIDL_APPDATA) return "";
  return os::appDataFolder();
}

int ccEnableMinimize(int) {
  os::enableMinimize();
  return 0;
}

int ccSetIcon(const std::string& iconname, int) {
  os::setWindowIcon(iconname);
  return 0;
}

int ccMinimiseWindow(int) {
  os::minimiseWindow();
  return 0;
}

}  // namespace pm
