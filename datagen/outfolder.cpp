#include "outfolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace dg {

namespace {

namespace fs = std::filesystem;

// Left in OUTDIR by every run: what lies in OUTDIR/dataEN and OUTDIR/icon.ico was made by us and
// may be replaced. Without it, those names belong to someone else and stay untouched.
constexpr const char* kMarker = ".pellomira-datagen";
// A run's working folder inside OUTDIR: OUTDIR/.pellomira-datagen-run-XXXXXX.
constexpr const char* kWorkPrefix = ".pellomira-datagen-run-";

enum class Kind { none, folder, file, other };

// What lies at `p`, without following a link (a link is `other`).
Kind kindAt(const fs::path& p) {
  std::error_code ec;
  fs::file_status s = fs::symlink_status(p, ec);
  if (ec || !fs::exists(s)) return Kind::none;
  if (fs::is_directory(s)) return Kind::folder;
  if (fs::is_regular_file(s)) return Kind::file;
  return Kind::other;
}

bool same(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// The names a run replaces must hold what a run makes there, or nothing.
std::string checkOurNames(const fs::path& out) {
  if (Kind k = kindAt(out / "dataEN"); k != Kind::none && k != Kind::folder)
    return "its dataEN is a link or not a folder";
  if (Kind k = kindAt(out / "icon.ico"); k != Kind::none && k != Kind::file)
    return "its icon.ico is a link or not a file";
  return "";
}

bool markAsOurs(const fs::path& out) {
  // O_NOFOLLOW: a link left at the marker's name is never written through.
  int fd = ::open((out / kMarker).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  static const char kText[] = "written by datagen\n";
  bool ok = ::write(fd, kText, sizeof kText - 1) == static_cast<ssize_t>(sizeof kText - 1);
  return ::close(fd) == 0 && ok;
}

// Opens the folder `p` and locks it (flock, exclusive). Returns the open folder, which holds the
// lock until it is closed or the process ends, or -1 when the lock is held elsewhere (with
// LOCK_NB in `how`) or cannot be had.
int lockFolder(const fs::path& p, int openFlags, int how) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | openFlags);
  if (fd < 0) return -1;
  int rc;
  do rc = ::flock(fd, LOCK_EX | how);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// OUTDIR's own lock, held while a run clears away stopped runs and makes its working folder, and
// while it moves its data set into place: those steps of two runs never interleave. Where no lock
// can be had the run goes on without it.
class OutDirLock {
 public:
  explicit OutDirLock(const fs::path& out) : fd_(lockFolder(out, 0, 0)) {}
  ~OutDirLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  OutDirLock(const OutDirLock&) = delete;
  OutDirLock& operator=(const OutDirLock&) = delete;

 private:
  int fd_;
};

// Each working folder a run of this process holds, with the open folder that holds its lock for
// the run's life. Another run removes only working folders whose lock it can take.
std::map<std::string, int>& heldWorkFolders() {
  static std::map<std::string, int> held;
  return held;
}

void release(const std::string& work) {
  auto& held = heldWorkFolders();
  if (auto it = held.find(work); it != held.end()) {
    ::close(it->second);
    held.erase(it);
  }
}

// Working folders of earlier runs that were stopped before they finished: those that no live run
// holds. A folder that cannot be locked at all stays, as a live run's does.
void removeStoppedRuns(const fs::path& out) {
  std::error_code ec;
  std::vector<fs::path> found;
  for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(kWorkPrefix, 0) == 0 && kindAt(it->path()) == Kind::folder)
      found.push_back(it->path());
  for (const auto& p : found) {
    const int fd = lockFolder(p, O_NOFOLLOW, LOCK_NB);
    if (fd < 0) continue;
    fs::remove_all(p, ec);
    ::close(fd);
  }
}

// `path` as a run reaches it: absolute, with links and ".." resolved, also through the folders it
// has yet to make ("/new/.." is the root folder).
fs::path resolved(const std::string& path) {
  std::error_code ec;
  fs::path r = fs::absolute(path, ec);
  // A ".." after a folder yet to be made steps back to names that may be links again: resolve
  // until nothing changes.
  for (int i = 0; i < 8 && !ec; ++i) {
    fs::path next = fs::weakly_canonical(r, ec);
    if (ec || next == r) break;
    r = next;
  }
  // "/a/b/" names the folder "/a/b".
  if (r.has_relative_path() && r.filename().empty()) r = r.parent_path();
  return r;
}

bool sameFolder(const std::string& a, const std::string& b) {
  return same(a, b) || resolved(a) == resolved(b);
}

// The kernel's folders hold devices and live views of the system, never files of ours: as root a
// run would write its data set among the device nodes. /dev/shm is a plain shared file system for
// anyone's files, as /tmp is, and stays open.
bool inKernelFolder(const std::string& out) {
  const fs::path p = resolved(out);
  auto within = [&p](const fs::path& top) {
    return std::mismatch(top.begin(), top.end(), p.begin(), p.end()).first == top.end();
  };
  if (within("/dev/shm")) return false;
  return within("/dev") || within("/proc") || within("/sys");
}

}  // namespace

std::string forbiddenOutput(const std::string& out) {
  if (sameFolder(out, "/")) return "the root folder";
  if (inKernelFolder(out)) return "a folder of the kernel's (/dev, /proc, /sys)";
  std::vector<std::string> homes;
  if (const char* h = std::getenv("HOME"); h && *h) homes.push_back(h);
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) homes.push_back(pw->pw_dir);
  for (const auto& h : homes)
    if (sameFolder(out, h)) return "the home folder";
  return "";
}

std::string beginOutput(const std::string& outDir, std::string& work) {
  const fs::path out(outDir);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) return "it is not a folder";
  const Kind marker = kindAt(out / kMarker);
  if (marker != Kind::none && marker != Kind::file) return "its .pellomira-datagen is a link or not a file";
  const bool taken = kindAt(out / "dataEN") != Kind::none || kindAt(out / "icon.ico") != Kind::none;
  if (taken && marker == Kind::none) return "it already holds dataEN or icon.ico that datagen did not make";
  if (std::string why = checkOurNames(out); !why.empty()) return why;
  if (!markAsOurs(out)) return "the marker .pellomira-datagen cannot be written";
  OutDirLock lock(out);
  removeStoppedRuns(out);
  std::string pattern = (out / kWorkPrefix).string() + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) return "no working folder can be made in it";
  work = name.data();
  // Taken before OUTDIR's lock is let go, so no other run's clean-up ever finds it free.
  if (const int fd = lockFolder(work, O_NOFOLLOW, LOCK_NB); fd >= 0) heldWorkFolders()[work] = fd;
  return "";
}

std::string finishOutput(const std::string& outDir, const std::string& workDir) {
  const fs::path out(outDir), work(workDir);
  OutDirLock lock(out);
  // Someone may have put a link there while the run was working.
  if (std::string why = checkOurNames(out); !why.empty()) return why;
  std::error_code ec;
  // The earlier dataEN goes into the working folder and leaves with it.
  if (kindAt(out / "dataEN") == Kind::folder) {
    fs::rename(out / "dataEN", work / "earlier-dataEN", ec);
    if (ec) return "the earlier dataEN cannot be moved away: " + ec.message();
  }
  // A rename replaces a link at the new name; it never writes through it.
  fs::rename(work / "dataEN", out / "dataEN", ec);
  if (ec) {
    std::error_code back;
    if (kindAt(work / "earlier-dataEN") == Kind::folder) fs::rename(work / "earlier-dataEN", out / "dataEN", back);
    return "dataEN cannot be moved into place: " + ec.message();
  }
  fs::rename(work / "icon.ico", out / "icon.ico", ec);
  if (ec) return "icon.ico cannot be moved into place: " + ec.message();
  fs::remove_all(work, ec);
  release(workDir);
  return "";
}

void abandonOutput(const std::string& work) {
  std::error_code ec;
  if (!work.empty()) fs::remove_all(work, ec);
  release(work);
}

}  // namespace dg
