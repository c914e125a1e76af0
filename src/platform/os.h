#pragma once
// The few operating-system services the display, input and file layers do not cover.
#include <string>

namespace pm::os {

// Takes the named single-instance lock for this user; false when another process holds it.
// The system releases it when the process ends, however it ends.
bool takeInstanceLock(const std::string& name);
void releaseInstanceLock();
// The per-user application-data folder with a trailing '/', or "" when there is none.
std::string appDataFolder();
// Window services; each does nothing without a window.
void enableMinimize();
void setWindowIcon(const std::string& icoPath);
void minimiseWindow();
// Shows a clear message to the player (a message box when a display is available, and stderr).
void fatalMessage(const std::string& text);

}  // namespace pm::os
