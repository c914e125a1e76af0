// The 12 direction files dataEN/BG/bg<n>/direction.txt: two lines, the x and the y mirror.
#include "families/levels/directions.h"

#include <fstream>
#include <iterator>
#include <string>

#include "family.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"

namespace dg {

namespace {

// Chapter 1 is never mirrored: its tiles also make the title picture. The others take the four
// layouts in turn, so the pieces come in a different order from chapter to chapter.
constexpr int kDir[13][2] = {{1, 1},  {1, 1},  {-1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, -1},
                             {-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}};

std::string path(int chapter) { return "dataEN/BG/bg" + std::to_string(chapter) + "/direction.txt"; }

std::string contents(int chapter) {
  return std::to_string(directionX(chapter)) + "\r\n" + std::to_string(directionY(chapter)) + "\r\n";
}

void generate(const std::string& out) {
  for (int ch = 1; ch <= 12; ++ch) {
    std::string p = out + "/" + path(ch);
    makeParents(p);
    std::ofstream(p, std::ios::binary) << contents(ch);
  }
}

void check(const std::string& dir, Report& report) {
  for (int ch = 1; ch <= 12; ++ch) {
    std::ifstream in(dir + "/" + path(ch), std::ios::binary);
    if (!in) continue;  // the presence check reports it
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two lines, each "1" or "-1", ended by CR LF; and the layout the chapter's tiles were cut for.
    if (got != "1\r\n1\r\n" && got != "-1\r\n1\r\n" && got != "1\r\n-1\r\n" && got != "-1\r\n-1\r\n")
      report.fail(path(ch), "not two lines of 1 or -1 ended by CR LF");
    else if (got != contents(ch))
      report.fail(path(ch), "differs from the layout the chapter's tiles were cut for");
  }
}

std::vector<std::string> files() {
  std::vector<std::string> v;
  for (int ch = 1; ch <= 12; ++ch) v.push_back(path(ch));
  return v;
}

}  // namespace

int directionX(int chapter) { return kDir[(chapter >= 1 && chapter <= 12) ? chapter : 0][0]; }
int directionY(int chapter) { return kDir[(chapter >= 1 && chapter <= 12) ? chapter : 0][1]; }

DATAGEN_FAMILY(directions, "directions", generate, check, files, nullptr);

}  // namespace dg
