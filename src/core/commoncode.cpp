#include "core/commoncode.h"

#include <cstdlib>

#include "platform/os.h"

namespace pm {

int ccCreateMutex(const std::string& lockfile) {
  // A second copy ends before it has opened or written anything, so there is nothing to close;
  // _Exit also keeps any exit handler from touching a file.
  if (!os::takeInstanceLock(lockfile)) std::_Exit(0);
  return 0;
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
