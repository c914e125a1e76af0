#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/globals.h"

namespace pm::files {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string slashes(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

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

namespace {

// With extraFlags O_NOFOLLOW a link in the file's place reads as missing.
std::FILE* openRegular(const std::string& path, int extraFlags) {
  // O_NONBLOCK keeps the open itself from waiting for a writer on a FIFO; fstat then tells what
  // was opened, so nothing but a regular file is ever read.
  int fd = open(slashes(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

// Reads the open file to its end and closes it; false when it holds more than maxBytes.
bool readAll(std::FILE* f, size_t maxBytes, std::string& bytes) {
  bytes.clear();
  char buf[65536];
  size_t n = 0;
  bool ok = true;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (bytes.size() + n > maxBytes) {
      ok = false;
      break;
    }
    bytes.append(buf, n);
  }
  ok = ok && !std::ferror(f);
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace

std::FILE* openRegular(const std::string& path) { return openRegular(path, 0); }

bool readWhole(const std::string& path, size_t maxBytes, std::string& bytes) {
  std::FILE* f = openRegular(path);
  return f && readAll(f, maxBytes, bytes);
}

Reader::Reader(const std::string& path, long limit) : left_(limit) { f_ = openRegular(resolve(path)); }

Reader::~Reader() {
  if (f_) std::fclose(f_);
}

// The next byte, or EOF at the end of the file or of the limit.
int Reader::next() {
  if (!f_ || left_ == 0) return EOF;
  int c = std::fgetc(f_);
  if (c != EOF && left_ > 0) --left_;
  return c;
}

bool Reader::eof() {
  if (!f_ || left_ == 0) return true;
  int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

int Reader::readByte() {
  int c = next();
  if (c == EOF) {
    short_ = true;
    return 0;
  }
  return c;
}

int32_t Reader::readInt() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    int c = next();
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
  for (;;) {
    int c = next();
    if (c == EOF || c == '\n' || c == 0) break;
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
  return line;
}

// ---------------------------------------------------------------- Writer

namespace {

// Between the target's name and the six random characters: a mark that no name a person gives
// a file is likely to have, so clearing stale temporaries never takes a file of someone else's.
const char* const temporaryMark = ".save-";

// Six letters or digits, as mkstemp would choose them, from a generator of this process.
std::string temporarySuffix() {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static uint64_t state = 0;
  if (state == 0) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    state = (static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec)) ^
            (static_cast<uint64_t>(getpid()) << 40) ^ 0x9e3779b97f4a7c15u;
  }
  std::string s;
  for (int i = 0; i < 6; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    s += alphabet[state % 62];
  }
  return s;
}

bool isTemporaryChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// ---------------------------------------------------------------- damaged files

namespace {

// The files whose next save keeps them aside first, by the path their Writer is given.
std::set<std::string> damagedFiles;

void resetDamagedFiles() { damagedFiles.clear(); }
PM_REGISTER_RESET(resetDamagedFiles);

// Just before a marked file is replaced: its bytes into a file of their own beside it.
void keepDamaged(const std::string& path) {
  if (damagedFiles.erase(path) == 0) return;
  std::FILE* f = openRegular(path, O_NOFOLLOW);
  if (!f) return;  // gone, or a link: nothing of it is lost
  const std::string copy = path + damagedSuffix;
  struct stat st;
  if (lstat(copy.c_str(), &st) == 0) {
    std::fclose(f);
    std::fprintf(stderr, "Pellomira: %s did not read whole and is saved anew; %s holds an earlier copy and stays as it was.\n",
                 path.c_str(), copy.c_str());
    return;
  }
  std::string bytes;
  if (!readAll(f, damagedLimit, bytes)) {
    std::fprintf(stderr, "Pellomira: %s did not read whole and is saved anew; it is too large to keep a copy in %s.\n",
                 path.c_str(), copy.c_str());
    return;
  }
  if (bytes.empty()) return;
  Writer w(copy);
  w.writeBytes(bytes);
  // A copy that cannot be made says so itself.
  if (w.commit())
    std::fprintf(stderr, "Pellomira: %s did not read whole; its bytes are kept in %s.\n", path.c_str(), copy.c_str());
}

}  // namespace

void keepBeforeReplacing(const std::string& path) { damagedFiles.insert(slashes(path)); }

// ---------------------------------------------------------------- Writer (continued)

Writer::Writer(const std::string& path) : path_(slashes(path)) {
  struct stat old;
  bool replacing = stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // Created with 0666 the system applies the umask itself, as for any file the user makes.
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp_ = path_ + temporaryMark + temporarySuffix();
    fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    fail("no file can be made in its folder");
    temp_.clear();
    return;
  }
  if (replacing) fchmod(fd, old.st_mode & 0777);
  f_ = fdopen(fd, "wb");
  if (!f_) {
    fail("no file can be made in its folder");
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

void Writer::fail(const char* what) {
  if (failed_) return;
  failed_ = true;
  int err = errno;
  error_ = std::string(what) + (err != 0 ? std::string(" (") + std::strerror(err) + ")" : "");
}

void Writer::writeByte(int v) {
  if (f_ && !failed_ && std::fputc(v & 0xff, f_) == EOF) fail("writing failed");
}

void Writer::writeInt(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) writeByte(static_cast<int>((u >> (8 * i)) & 0xff));
}

void Writer::writeLine(std::string_view text) {
  writeBytes(text);
  writeBytes("\r\n");
}

void Writer::writeBytes(std::string_view bytes) {
  if (f_ && !failed_ && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) fail("writing failed");
}

bool Writer::commit() {
  if (done_) return false;
  done_ = true;
  if (f_) {
    errno = 0;
    if (!failed_ && (std::fflush(f_) != 0 || fsync(fileno(f_)) != 0)) fail("writing failed");
    if (std::fclose(f_) != 0) fail("writing failed");
    f_ = nullptr;
    if (!failed_) keepDamaged(path_);
    if (!failed_ && std::rename(temp_.c_str(), path_.c_str()) != 0) fail("it cannot replace the old file");
    if (failed_) unlink(temp_.c_str());
  }
  if (failed_) {
    struct stat st;
    bool old = stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    std::fprintf(stderr, "Pellomira: could not save %s: %s%s.\n", path_.c_str(), error_.c_str(),
                 old ? "; the old file stays as it was" : "");
  }
  return !failed_;
}

bool isTemporaryOf(const std::string& name, const std::string& target) {
  const size_t mark = std::strlen(temporaryMark);
  if (target.empty() || name.size() != target.size() + mark + 6) return false;
  if (name.compare(0, target.size(), target) != 0 || name.compare(target.size(), mark, temporaryMark) != 0)
    return false;
  for (size_t i = target.size() + mark; i < name.size(); ++i)
    if (!isTemporaryChar(name[i])) return false;
  return true;
}

int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& targets) {
  std::string dir = slashes(folder);
  if (dir.empty()) return 0;
  if (dir.back() != '/') dir += '/';
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  std::vector<std::string> stale;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    for (const std::string& t : targets) {
      if (!isTemporaryOf(name, t)) continue;
      // Only plain files of our own: never a link, a folder or another user's file.
      struct stat st;
      if (lstat((dir + name).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
        stale.push_back(name);
      break;
    }
  }
  closedir(d);
  int removed = 0;
  for (const std::string& name : stale)
    if (unlink((dir + name).c_str()) == 0) ++removed;
  return removed;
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
