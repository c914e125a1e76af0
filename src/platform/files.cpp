#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pm::files {

namespace {

// The game writes some paths with backslashes; on this system they are separators.
std::string slashes(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::optional<int> textToNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Unsigned arithmetic: an overlong number wraps like a 32-bit register instead of being UB.
  uint32_t value = 0;
  const size_t first = i;
  for (; i < text.size(); ++i) {
    int d = digitValue(text[i]);
    if (d >= static_cast<int>(base)) break;
    value = value * base + static_cast<uint32_t>(d);
  }
  if (i == first) return std::nullopt;
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

int textToInt(std::string_view text) { return textToNumber(text).value_or(0); }

// ---------------------------------------------------------------- Reader

Reader::Reader(const std::string& path) { f_ = std::fopen(resolve(path).c_str(), "rb"); }

Reader::~Reader() {
  if (f_) std::fclose(f_);
}

bool Reader::eof() {
  if (!f_) return true;
  int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

int Reader::readByte() {
  int c = f_ ? std::fgetc(f_) : EOF;
  if (c == EOF) {
    short_ = true;
    return 0;
  }
  return c;
}

int32_t Reader::readInt() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    int c = f_ ? std::fgetc(f_) : EOF;
    if (c == EOF) {
      short_ = true;
      return 0;
    }
    v |= static_cast<uint32_t>(c) << (8 * i);
  }
  return static_cast<int32_t>(v);
}

std::string Reader::readLine() {
  std::string line;
  if (!f_) return line;
  for (;;) {
    int c = std::fgetc(f_);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
  return line;
}

// ---------------------------------------------------------------- Writer

Writer::Writer(const std::string& path) : path_(slashes(path)) {
  temp_ = path_ + ".XXXXXX";
  int fd = mkstemp(temp_.data());
  if (fd < 0) {
    temp_.clear();
    return;
  }
  fchmod(fd, 0644);
  f_ = fdopen(fd, "wb");
  if (!f_) {
    close(fd);
    unlink(temp_.c_str());
    temp_.clear();
  }
}

Writer::~Writer() {
  if (f_) {
    std::fclose(f_);
    unlink(temp_.c_str());
  }
}

void Writer::writeByte(int v) {
  if (f_ && std::fputc(v & 0xff, f_) == EOF) failed_ = true;
}

void Writer::writeInt(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) writeByte(static_cast<int>((u >> (8 * i)) & 0xff));
}

void Writer::writeLine(std::string_view text) {
  if (!f_) return;
  if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) failed_ = true;
  writeByte('\r');
  writeByte('\n');
}

bool Writer::commit() {
  if (!f_) return false;
  bool good = !failed_ && std::fflush(f_) == 0 && fsync(fileno(f_)) == 0;
  good = (std::fclose(f_) == 0) && good;
  f_ = nullptr;
  if (good && std::rename(temp_.c_str(), path_.c_str()) == 0) return true;
  unlink(temp_.c_str());
  return false;
}

// ---------------------------------------------------------------- folders

bool folderExists(const std::string& path) {
  struct stat st;
  return stat(slashes(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool createFolder(const std::string& path) {
  std::string p = slashes(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty()) return false;
  if (folderExists(p)) return true;
  size_t cut = p.rfind('/');
  if (cut != std::string::npos && cut > 0 && !createFolder(p.substr(0, cut))) return false;
  return mkdir(p.c_str(), 0755) == 0 || (errno == EEXIST && folderExists(p));
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(resolve(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long fileSize(const std::string& path) {
  struct stat st;
  if (stat(resolve(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<long>(st.st_size);
}

std::string programFolder() {
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = readlink("/proc/self/exe", buf.data(), PATH_MAX);
  if (n <= 0) return "./";
  std::string exe(buf.data(), static_cast<size_t>(n));
  size_t cut = exe.rfind('/');
  return cut == std::string::npos ? "./" : exe.substr(0, cut + 1);
}

bool changeDir(const std::string& path) {
  bool ok = chdir(slashes(path).c_str()) == 0;
  if (ok) forgetIndex();
  return ok;
}

// ---------------------------------------------------------------- case-insensitive paths

namespace {

std::string fold(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Folder listings, keyed by the folder's real path ("" or ending in '/'): folded name -> real name. Data folders are
// read only, so a listing stays valid once made.
std::mutex indexLock;
std::map<std::string, std::map<std::string, std::string>> listings;

const std::map<std::string, std::string>& listing(const std::string& folder) {
  auto it = listings.find(folder);
  if (it != listings.end()) return it->second;
  std::map<std::string, std::string>& names = listings[folder];
  if (DIR* d = opendir(folder.empty() ? "." : folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      names.emplace(fold(name), name);  // with two names folding alike, the first seen wins
    }
    closedir(d);
  }
  return names;
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string resolve(const std::string& path) {
  std::string p = slashes(path);
  if (p.empty() || exists(p)) return p;

  std::lock_guard<std::mutex> guard(indexLock);
  std::string real;  // the real path built so far, ending with '/' unless empty
  size_t start = 0;
  if (p[0] == '/') {
    real = "/";
    start = 1;
  }
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string part = p.substr(start, end - start);
    bool last = end == p.size();
    if (!part.empty()) {
      if (part == "." || part == ".." || exists(real + part)) {
        real += part;
      } else {
        const auto& names = listing(real);
        auto it = names.find(fold(part));
        if (it == names.end()) return p;
        real += it->second;
      }
      if (!last) real += '/';
    }
    start = end + 1;
  }
  return real;
}

void forgetIndex() {
  std::lock_guard<std::mutex> guard(indexLock);
  listings.clear();
}

}  // namespace pm::files
