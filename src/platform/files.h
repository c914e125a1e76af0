#pragma once
// Files and folders: binary and text reading and writing as the game stores them, safe saves,
// and data paths that resolve without regard to letter case.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm::files {

// Text to integer: leading blanks skipped, optional sign, then decimal digits up to the first
// other character; "%" before base-2 digits and "$" before base-16 digits select those bases.
// No digits gives 0.
int textToInt(std::string_view text);
// The same, but nothing when the text holds no digits where the number would start.
std::optional<int> textToNumber(std::string_view text);

// Every path may use '\\' or '/' as separator. Reading functions resolve the path first (see
// resolve()), so data files are found whatever their letter case.
// The path as every function here sees it: each '\\' turned into '/'.
std::string slashes(const std::string& path);

// Opens a file for reading only when it is a regular file: a FIFO, a device or a folder in its
// place reads as missing instead of blocking or never ending. nullptr when missing or not regular.
std::FILE* openRegular(const std::string& path);

// Reads at most maxBytes of a regular file whole; false when missing, not regular or larger.
bool readWhole(const std::string& path, size_t maxBytes, std::string& bytes);

// A file that was read but did not read whole (a user file cut short by an outside hand) gives
// its defaults, and its next save would replace what is left of it. Marked here, the next Writer
// that replaces it first keeps its bytes beside it, in path + damagedSuffix, through a save of
// its own, and says so in one line on stderr. Once: the mark goes with that save, and an existing
// copy (of an earlier damage) is never replaced. A link in the file's place is not copied (the
// save replaces the link, not what it points to), nor is an empty file.
void keepBeforeReplacing(const std::string& path);
constexpr const char* damagedSuffix = ".damaged";
// The largest damaged file that is copied aside; a larger one is only reported.
constexpr size_t damagedLimit = 16u << 20;

// The most any text file of the game is read: far above every real settings, font description
// or direction file, and small enough that a huge or endless file costs next to nothing.
constexpr long textLimit = 1 << 20;

// Sequential reader of a whole file. A missing file reads as empty: eof() at once, every read 0.
// With a limit, the file ends after that many bytes, whatever follows.
class Reader {
 public:
  explicit Reader(const std::string& path, long limit = -1);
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
  int next();
  std::FILE* f_ = nullptr;
  bool short_ = false;
  long left_ = -1;  // bytes still allowed, -1 for no limit
};

// Writes to a temporary file beside the target; commit() renames it into place, so an
// interrupted save leaves the old file whole. Destroying an uncommitted writer discards it.
// A new file gets the mode 0666 less the umask; a replaced file keeps its mode. A save that
// fails says so on stderr (the game goes on; an old file stays as it was).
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
  // Writes the bytes as they are.
  void writeBytes(std::string_view bytes);
  // Moves the file into place; false (and a line on stderr) when the save failed. Once only.
  bool commit();

 private:
  void fail(const char* what);
  std::string path_, temp_;
  std::FILE* f_ = nullptr;
  bool failed_ = false;
  bool done_ = false;  // committed (or failed and said so) once
  std::string error_;
};

// The temporary file names a Writer uses for `target`: target + ".save-" + six letters or digits.
bool isTemporaryOf(const std::string& name, const std::string& target);
// Removes, from `folder`, the temporary files that interrupted saves of `targets` (file names in
// that folder) left behind: only regular files of ours with exactly a Writer's temporary names.
// Returns how many it removed.
int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& targets);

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
