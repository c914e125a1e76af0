#pragma once
// Temporary folders that code removes only if it made them itself.
//
// A folder is made with mkdtemp as <temporary directory>/<prefix>XXXXXX. Removal checks the path
// it is given against that shape before it touches anything: an absolute path whose parent is the
// temporary directory and whose last part is the prefix plus mkdtemp's six characters, a real
// folder (not a link), made by this very process. A path built from an empty, relative or garbled
// string never passes, so a mistake can at worst leave a folder behind, never remove a foreign one.
//
// Header-only, so the game's tests, the generator's tests and the benchmarks share it.
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace pmtest {

inline constexpr size_t kMkdtempSuffix = 6;

// The folder the temporary folders go into, absolute and without a trailing slash, or "" when the
// system's temporary directory is unusable (relative, missing).
inline std::string temporaryDirectory() {
  std::error_code ec;
  std::filesystem::path t = std::filesystem::temp_directory_path(ec);
  if (ec || !t.is_absolute()) return "";
  t = std::filesystem::canonical(t, ec);
  if (ec || t == t.root_path()) return "";
  return t.string();
}

// Makes a new folder <tmp>/<prefix>XXXXXX; returns its absolute path, or "" when that failed.
inline std::string makeOwnedTempDir(const std::string& prefix) {
  std::string parent = temporaryDirectory();
  if (parent.empty() || prefix.empty() || prefix.find('/') != std::string::npos) return "";
  std::string pattern = parent + "/" + prefix + std::string(kMkdtempSuffix, 'X');
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  return buf.data();
}

// True when `path` has exactly the shape makeOwnedTempDir(prefix) gives and names a real folder.
inline bool isOwnedTempDirShape(const std::string& path, const std::string& prefix) {
  namespace fs = std::filesystem;
  if (path.empty() || prefix.empty() || path.find('\0') != std::string::npos) return false;
  fs::path p(path);
  if (!p.is_absolute() || p.lexically_normal() != p) return false;
  std::string parent = temporaryDirectory();
  if (parent.empty() || p.parent_path() != fs::path(parent)) return false;
  std::string name = p.filename().string();
  if (name.size() != prefix.size() + kMkdtempSuffix || name.compare(0, prefix.size(), prefix) != 0) return false;
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Removes `path` with everything in it, but only when it passes isOwnedTempDirShape. With
// PM_TEST_LOG_REMOVAL set, every call says on stderr what it was given and what it did.
inline bool removeOwnedTempDir(const std::string& path, const std::string& prefix) {
  bool ok = isOwnedTempDirShape(path, prefix);
  if (std::getenv("PM_TEST_LOG_REMOVAL"))
    std::fprintf(stderr, "pm-test-removal %s [%s]\n", ok ? "removes" : "refuses", path.c_str());
  if (!ok) return false;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return !ec;
}

namespace detail {

// Plain arrays, not strings: they have no destructor, so the exit handler reads the path it was
// given whatever order the C++ run time tears objects down in.
struct ProcessDir {
  char root[PATH_MAX];
  char prefix[64];
  pid_t owner;
};
inline ProcessDir& processDir() {
  static ProcessDir d{};
  return d;
}
// A forked child (a death test, say) inherits the handler but not the folder.
inline void removeProcessDir() {
  ProcessDir& d = processDir();
  if (d.root[0] == '\0' || getpid() != d.owner) return;
  removeOwnedTempDir(d.root, d.prefix);
  d.root[0] = '\0';
}

}  // namespace detail

// The process's own temporary folder <tmp>/<name>-<pid>-XXXXXX, made once and removed at exit by
// the process that made it. Returns its path ("" when it cannot be made).
inline std::string processTempDir(const std::string& name) {
  detail::ProcessDir& d = detail::processDir();
  if (d.root[0] != '\0') return d.root;
  std::snprintf(d.prefix, sizeof d.prefix, "%s-%ld-", name.c_str(), static_cast<long>(getpid()));
  std::string root = makeOwnedTempDir(d.prefix);
  if (root.empty() || root.size() >= sizeof d.root) return "";
  std::memcpy(d.root, root.c_str(), root.size() + 1);
  d.owner = getpid();
  if (std::atexit(detail::removeProcessDir) != 0) return "";
  return root;
}

// A temporary folder owned by one scope (never give it static storage: see temp_home.cpp).
class OwnedTempDir {
 public:
  explicit OwnedTempDir(std::string prefix) : prefix_(std::move(prefix)), path_(makeOwnedTempDir(prefix_)) {}
  ~OwnedTempDir() { removeOwnedTempDir(path_, prefix_); }
  OwnedTempDir(const OwnedTempDir&) = delete;
  OwnedTempDir& operator=(const OwnedTempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string prefix_;
  std::string path_;
};

}  // namespace pmtest
