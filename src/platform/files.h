#pragma once
// Files and folders: binary and text reading and writing as the game stores them, safe saves,
// and data paths that resolve without regard to letter case.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace pm::files {

// Text to integer: leading blanks skipped, optional sign, then decimal digits up to the first
// other character; "%" before base-2 digits and "$" before base-16 digits select those bases.
// No digits gives 0.
int textToInt(std::string_view text);
// The same, but nothing when the text holds no digits where the number would start.
std::optional<int> textToNumber(std::string_view text);

// Every path may use '\\' or '/' as separator. Reading functions resolve the path first (see
// resolve()), so data files are found whatever their letter case.

// Sequential reader of a whole file. A missing file reads as empty: eof() at once, every read 0.
class Reader {
 public:
  explicit Reader(const std::string& path);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  bool ok() const { return f_ != nullptr; }
  bool eof();
  // 32-bit signed little endian; 0 past the end (and sets short()).
  int32_t readInt();
  int readByte();
  // A line ends at LF, at NUL or at the end of the file; CR bytes are dropped.
  std::string readLine();
  // True when a read ran past the end of the file.
  bool shortRead() const { return short_; }

 private:
  std::FILE* f_ = nullptr;
  bool short_ = false;
};

// Writes to a temporary file beside the target; commit() renames it into place, so an
// interrupted save leaves the old file whole. Destroying an uncommitted writer discards it.
class Writer {
 public:
  explicit Writer(const std::string& path);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  bool ok() const { return f_ != nullptr; }
  void writeInt(int32_t v);
  void writeByte(int v);
  // Writes the text followed by CR LF.
  void writeLine(std::string_view text);
  bool commit();

 private:
  std::string path_, temp_;
  std::FILE* f_ = nullptr;
  bool failed_ = false;
};

bool folderExists(const std::string& path);
// Creates the folder and any missing parents.
bool createFolder(const std::string& path);
bool fileExists(const std::string& path);
long fileSize(const std::string& path);

// The folder that holds the running program, with a trailing '/'.
std::string programFolder();
bool changeDir(const std::string& path);

// Data paths (below "dataEN/", and "icon.ico") resolve whatever their letter case: the folder
// is indexed once and names are looked up case-folded. Backslashes count as '/'. Gives the real
// path, or the path as given when nothing matches.
std::string resolve(const std::string& path);
// Forgets the index (tests that build their own data folders).
void forgetIndex();

}  // namespace pm::files
