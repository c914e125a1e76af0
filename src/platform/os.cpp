#include "platform/os.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/icon.h"

namespace pm::os {

namespace {

int lockFd = -1;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string withSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path + "/";
}

// The lock lives in the user's runtime folder when there is one (private to the user), else in
// /tmp with the user id in its name; only letters, digits, '-' and '_' of the name are used.
std::string lockPath(const std::string& name) {
  std::string safe;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') safe += c;
  std::string folder = env("XDG_RUNTIME_DIR");
  if (folder.empty() || folder[0] != '/' || !files::folderExists(folder)) folder = "/tmp";
  return withSlash(folder) + "pellomira-" + safe + "-" + std::to_string(getuid()) + ".lock";
}

SDL_Window* sdlWindow() { return static_cast<SDL_Window*>(gfx::window()); }

}  // namespace

bool takeInstanceLock(const std::string& name) {
  if (lockFd >= 0) return true;
  // O_NOFOLLOW: a planted symbolic link in /tmp must not make us open someone else's file.
  int fd = open(lockPath(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: better to run than to refuse to start
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  lockFd = fd;
  return true;
}

void releaseInstanceLock() {
  // Closing our descriptor drops the lock (a forked child's copy closes without unlocking ours).
  if (lockFd >= 0) close(lockFd);
  lockFd = -1;
}

std::string appDataFolder() {
  std::string xdg = env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') return withSlash(xdg);
  std::string home = env("HOME");
  if (home.empty()) {
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (home.empty() || home[0] != '/') return "";
  return withSlash(home) + ".local/share/";
}

// SDL windows carry their minimise control from the start; nothing to add.
void enableMinimize() {}

void setWindowIcon(const std::string& icoPath) {
  SDL_Window* w = sdlWindow();
  if (!w) return;
  std::ifstream in(files::resolve(icoPath), std::ios::binary);
  if (!in) return;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  if (bytes.size() > (16u << 20) || !detail::decodeIcon(bytes, width, height, pixels)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) return;
  SDL_SetWindowIcon(w, surface);
  SDL_FreeSurface(surface);
}

void minimiseWindow() {
  if (SDL_Window* w = sdlWindow()) SDL_MinimizeWindow(w);
}

void fatalMessage(const std::string& text) {
  std::fprintf(stderr, "Pellomira: %s\n", text.c_str());
  std::string driver = env("SDL_VIDEODRIVER");
  bool display = !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
  if (sdlWindow() || (display && driver != "dummy" && driver != "offscreen"))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pellomira", text.c_str(), sdlWindow());
}

}  // namespace pm::os
