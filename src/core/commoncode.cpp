#include "core/commoncode.h"

namespace pm {

int ccCreateMutex(const std::string&) { return 0; }
std::string ccGetSpecialFolder(int) { return ""; }
int ccEnableMinimize(int) { return 0; }
int ccSetIcon(const std::string&, int) { return 0; }
int ccMinimiseWindow(int) { return 0; }

}  // namespace pm
