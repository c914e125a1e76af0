#pragma once
// The few operating-system services the game calls by name.
#include <string>

namespace pm {

constexpr int ERROR_ALREADY_EXISTS = 183;
constexpr int CSIDL_APPDATA = 26;
constexpr int SW_MINIMIZE = 6;

// Takes the single-instance lock held on the given lock file (in the user data folder, so two
// copies sharing that folder can never run together and no other user can take it); when
// another process holds it, the program ends at once, silently, as at a normal end. Where no lock
// can be had in a folder that can be written, the game goes on without it and says so on stderr;
// something that is not a plain file in its place, or a folder that cannot be written, ends the
// program with a message saying why.
int ccCreateMutex(const std::string& lockfile);
// The shell folder's path with a trailing separator, or "" (only CSIDL_APPDATA is known).
std::string ccGetSpecialFolder(int folder_id);
int ccEnableMinimize(int window);
int ccSetIcon(const std::string& iconname, int window);
int ccMinimiseWindow(int window);

}  // namespace pm
