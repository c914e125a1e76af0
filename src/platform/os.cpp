#include "platform/os.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/icon.h"

namespace pm::os {

namespace {

int lockFd = -1;

constexpr const char* gameName = "Pellomira";

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string withSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path + "/";
}

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

volatile sig_atomic_t pendingQuit = 0;

void onQuitSignal(int sig) {
  if (pendingQuit != 0) {
    // The orderly end is already under way and someone insists: end now.
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  pendingQuit = sig;
}

SDL_Window* sdlWindow() { return static_cast<SDL_Window*>(gfx::window()); }

// The message box shows each line of its text as one line, however wide: about 60 characters
// fit well inside the smallest screen the game runs on.
constexpr size_t messageWidth = 60;

std::string wrapLine(const std::string& text, size_t width) {
  std::vector<std::string> lines{""};
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    // A long path goes on lines of its own, cut after a '/' where it can be.
    while (word.size() > width) {
      if (!lines.back().empty()) lines.emplace_back();
      size_t cut = word.rfind('/', width - 1);
      cut = cut == std::string::npos || cut == 0 ? width : cut + 1;
      lines.back() = word.substr(0, cut);
      lines.emplace_back();
      word.erase(0, cut);
    }
    std::string& last = lines.back();
    if (!last.empty() && last.size() + 1 + word.size() > width)
      lines.push_back(word);
    else
      last += (last.empty() ? "" : " ") + word;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  std::string out = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) out += "\n" + lines[i];
  return out;
}

pid_t boxOwner = 0;  // while a message box shows: this process

// A child forked without exec (SDL's message-box child, the driver probe) gets a copy of every
// descriptor, the lock's too, and would hold the lock for as long as it lives: an error box left
// on the screen after the game was killed would keep every new start from running. Each such
// child closes its copy first. A message box goes when the game does.
void inForkedChild() {
  if (lockFd >= 0) close(lockFd);
  lockFd = -1;
  if (boxOwner != 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);  // the game ended before the line above
  }
}

void watchForks() {
  static const bool watching = pthread_atfork(nullptr, nullptr, inForkedChild) == 0;
  (void)watching;
}

// Nothing is left to save once a message box of a fatal error shows: a quit signal ends the game
// at once (the box with it), as it would any program. One ignored from the start stays ignored.
void quitSignalsEndAtOnce() {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == onQuitSignal) signal(sig, SIG_DFL);
  }
}

// Whether this process may make files in the folder that holds `file`; when not, `err` says why.
bool folderWritable(const std::string& file, int& err) {
  const size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return true;
  err = errno;
  return false;
}

}  // namespace

Lock takeInstanceLock(const std::string& path, std::string* why) {
  if (lockFd >= 0) return Lock::taken;
  auto because = [why](Lock got, const std::string& reason) {
    if (why) *why = reason;
    return got;
  };
  watchForks();
  const std::string file = files::slashes(path);
  // O_NOFOLLOW: the lock is this very file, never what a link points at. O_NONBLOCK: something
  // that is not a file in its place cannot make the open wait.
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
  int err = errno;
  if (fd < 0 && err != ELOOP) {
    // A folder that cannot be written holds no save either. In one that can, a read-only file (or
    // one left behind by a start as another user) still takes the lock: flock needs no write access.
    if (!folderWritable(file, err))
      return because(Lock::blocked, std::string("its folder cannot be written: ") + std::strerror(err));
    fd = open(file.c_str(), O_RDONLY | flags);
    err = errno;
  }
  const std::string notAFile = "something that is not a plain file stands in its place";
  struct stat st;
  if (fd < 0) {
    if (err == ELOOP) return because(Lock::blocked, "a link stands in its place");
    // Closed to us, but not a file all the same (another user's folder or FIFO, say).
    if (lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return because(Lock::blocked, notAFile);
    return because(Lock::unavailable, std::strerror(err));
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return because(Lock::blocked, notAFile);
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return Lock::heldElsewhere;
    // ENOLCK, EOPNOTSUPP: a file system without locks.
    return because(Lock::unavailable, std::strerror(err));
  }
  lockFd = fd;
  return Lock::taken;
}

void releaseInstanceLock() {
  // Closing our descriptor drops the lock (a forked child's copy closes without unlocking ours).
  if (lockFd >= 0) close(lockFd);
  lockFd = -1;
}

std::string appDataFolderFrom(const char* xdgDataHome, const char* home, const char* passwdHome) {
  if (absolute(xdgDataHome)) return withSlash(xdgDataHome);
  if (absolute(home)) return withSlash(home) + ".local/share/";
  // HOME set but relative or empty is a broken environment; the account's own entry still
  // tells where the user lives.
  if (absolute(passwdHome)) return withSlash(passwdHome) + ".local/share/";
  return "";
}

std::string appDataFolder() {
  const char* passwdHome = nullptr;
  if (passwd* pw = getpwuid(getuid())) passwdHome = pw->pw_dir;
  return appDataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), passwdHome);
}

// SDL windows carry their minimise control from the start; nothing to add.
void enableMinimize() {}

void setWindowIcon(const std::string& icoPath) {
  SDL_Window* w = sdlWindow();
  if (!w) return;
  std::string file;
  if (!files::readWhole(files::resolve(icoPath), 16u << 20, file)) return;
  std::vector<uint8_t> bytes(file.begin(), file.end());
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  if (!detail::decodeIcon(bytes, width, height, pixels)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) return;
  SDL_SetWindowIcon(w, surface);
  SDL_FreeSurface(surface);
}

void minimiseWindow() {
  if (SDL_Window* w = sdlWindow()) SDL_MinimizeWindow(w);
}

std::string wrapText(const std::string& text, size_t width) {
  std::string out;
  for (size_t start = 0;;) {
    size_t end = text.find('\n', start);
    out += wrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), width);
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

void sayOnStderr(const std::string& text) {
  const std::string line = text.rfind(gameName, 0) == 0 ? text : std::string(gameName) + ": " + text;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void fatalMessage(const std::string& text) {
  sayOnStderr(text);
  std::string driver = env("SDL_VIDEODRIVER");
  bool display = !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
  if (!sdlWindow() && (!display || driver == "dummy" || driver == "offscreen")) return;
  watchForks();
  boxOwner = getpid();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, gameName, wrapText(text, messageWidth).c_str(),
                           sdlWindow());
  boxOwner = 0;
}

void fatalExit(const std::string& text) {
  audio::shutdown();
  quitSignalsEndAtOnce();
  if (pendingQuit != 0)
    sayOnStderr(text);  // asked to end already: no box to wait on
  else
    fatalMessage(text);
  gfx::shutdown();
  std::exit(1);
}

void watchQuitSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
  }
}

int quitSignal() { return pendingQuit; }

}  // namespace pm::os
