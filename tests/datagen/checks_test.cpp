// The checks that keep what a play-through found mended: each case breaks one generated file the
// way it once was (a see-through dialog, a header font too wide for its plate, chapter pictures
// as tall as the plates' reach, clock labels that touch, a narrow label plate, tiles that overlap
// where the crack must open, tiles whose filtered edges darken the picture board, a dark board
// without a frame) and the check of the file's family must say so. That the generated data passes
// them all is the datacheck test.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "family.h"
#include "families/pictures/layout.h"
#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = std::string(PM_DATA_ROOT) + "/dataEN";

// A copy of the generated data made of links, in which single files are replaced by broken ones.
class BrokenData {
 public:
  BrokenData() : dir_("pellomira-checks-") {
    if (dir_.path().empty()) return;
    std::error_code ec;
    fs::create_directory(dir_.path() + "/dataEN", ec);
    for (fs::recursive_directory_iterator it(kData, ec), end; !ec && it != end; it.increment(ec)) {
      fs::path to = dir_.path() + "/dataEN/" + fs::relative(it->path(), kData).string();
      if (it->is_directory())
        fs::create_directory(to, ec);
      else
        fs::create_symlink(it->path(), to, ec);
    }
    ok_ = !ec;
  }
  bool ok() const { return ok_; }
  const std::string& dir() const { return dir_.path(); }

  // How the edited picture is written: as the generator writes (its clear pixels take their
  // neighbours' colour), or exactly as given.
  enum class Edges { coloured, asGiven };
  // Replaces rel (a path below the folder) by what change makes of the generated picture.
  void editPng(const std::string& rel, const std::function<void(int& w, int& h, std::vector<uint8_t>& px)>& change,
               Edges edges = Edges::coloured) {
    dg::Image img;
    std::string err;
    ASSERT_TRUE(dg::loadPng(dir() + "/" + rel, img, err)) << rel << ": " << err;
    change(img.w, img.h, img.rgba);
    fs::remove(dir() + "/" + rel);  // the link, not the generated file
    if (edges == Edges::coloured) {
      ASSERT_TRUE(dg::writePng(dir() + "/" + rel, img.w, img.h, img.rgba)) << rel;
      return;
    }
    png_image raw{};
    raw.version = PNG_IMAGE_VERSION;
    raw.width = static_cast<png_uint_32>(img.w);
    raw.height = static_cast<png_uint_32>(img.h);
    raw.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&raw, (dir() + "/" + rel).c_str(), 0, img.rgba.data(), 0, nullptr)) << rel;
  }
  // Replaces a font description by one whose every width is `more` px larger.
  void widenFont(const std::string& rel, int more) {
    std::ifstream in(dir() + "/" + rel, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), out, line;
    for (char c : bytes) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.size() > 1 && line.back() == '\r') line.pop_back();
      out += line.substr(0, 1) + std::to_string(std::stoi(line.substr(1)) + more) + "\r\n";
      line.clear();
    }
    fs::remove(dir() + "/" + rel);
    std::ofstream(dir() + "/" + rel, std::ios::binary) << out;
  }

  std::vector<std::string> problems(const std::string& family) {
    dg::Report r;
    for (const auto& f : dg::families())
      if (family == f.name && f.check) f.check(dir(), r);
    return r.problems;
  }

 private:
  pmtest::OwnedTempDir dir_;
  bool ok_ = false;
};

struct Breakage {
  const char* what;
  const char* family;  // whose check must find it
  std::function<void(BrokenData&)> breakIt;
  const char* finding;  // part of the problem it must report
};

// Pixels with alpha a get alpha f(x, y, a).
void alphaOf(BrokenData& d, const std::string& rel, const std::function<int(int, int, int)>& f) {
  d.editPng(rel, [&](int& w, int& h, std::vector<uint8_t>& px) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t& a = px[(static_cast<size_t>(y) * w + x) * 4 + 3];
        a = static_cast<uint8_t>(f(x, y, a));
      }
  });
}

const std::vector<Breakage>& breakages() {
  static const std::vector<Breakage> v = {
      {"a dialog whose glass lets 7 % of the menu through", "dialogs",
       [](BrokenData& d) { alphaOf(d, "dataEN/ui/opti.png", [](int, int, int a) { return a >= 200 ? a * 93 / 100 : a; }); },
       "logo shows through"},
      {"a header font 3 px wider a glyph", "map images", [](BrokenData& d) { d.widenFont("dataEN/ui/38.txt", 3); },
       "header plate"},
      {"chapter pictures 136 px tall", "map images",
       [](BrokenData& d) {
         d.editPng("dataEN/BG/bg1/mapfull.png", [](int& w, int& h, std::vector<uint8_t>& px) {
           h = 136;
           px.assign(static_cast<size_t>(w) * h * 4, 255);
         });
       },
       "meets a chapter picture"},
      {"a plain font 2 px wider a glyph", "gameplay images", [](BrokenData& d) { d.widenFont("dataEN/ui/20.txt", 2); },
       "between them"},
      {"a label plate 104 px wide", "gameplay images",
       [](BrokenData& d) {
         alphaOf(d, "dataEN/game/timer.png", [](int x, int, int a) { return x < 16 || x >= 120 ? 0 : a; });
       },
       "inside the label plate"},
      {"chapter tiles that overlap their neighbours by 4 px", "chapter pictures",
       [](BrokenData& d) {
         for (int i = 1; i <= dg::layout::kPieces; ++i)
           d.editPng("dataEN/BG/bg1/tile" + std::to_string(i) + ".png", [](int& w, int& h, std::vector<uint8_t>& px) {
             std::vector<uint8_t> grown(px);
             auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
             for (int y = 0; y < h; ++y)
               for (int x = 0; x < w; ++x)
                 for (int v = std::max(0, y - 4); v <= std::min(h - 1, y + 4); ++v)
                   for (int u = std::max(0, x - 4); u <= std::min(w - 1, x + 4); ++u)
                     if (alpha(u, v) == 255) grown[(static_cast<size_t>(y) * w + x) * 4 + 3] = 255;
             px = grown;
           });
       },
       "covered by two tiles"},
      {"chapter tiles whose clear pixels are black", "chapter pictures",
       [](BrokenData& d) {
         for (int i = 1; i <= dg::layout::kPieces; ++i)
           d.editPng(
               "dataEN/BG/bg1/tile" + std::to_string(i) + ".png",
               [](int&, int&, std::vector<uint8_t>& px) {
                 for (size_t k = 0; k < px.size(); k += 4)
                   if (px[k + 3] == 0) px[k] = px[k + 1] = px[k + 2] = 0;
               },
               BrokenData::Edges::asGiven);
       },
       "show a fringe"},
      {"a tick 30 px square, drawn centred as if 32", "buttons and signs",
       [](BrokenData& d) {
         d.editPng("dataEN/ui/h.png", [](int& w, int& h, std::vector<uint8_t>& px) {
           w = h = 30;
           px.assign(static_cast<size_t>(w) * h * 4, 255);
         });
       },
       "is 30x30, expected 32x32"},
      {"a dark picture board without a frame", "backdrops",
       [](BrokenData& d) {
         for (int k = 1; k <= 4; ++k)
           d.editPng("dataEN/BG/drops/" + std::to_string(k) + "/bgbuildback.png", [](int&, int&, std::vector<uint8_t>& px) {
             for (size_t i = 0; i < px.size(); i += 4) px[i] = 20, px[i + 1] = 28, px[i + 2] = 44;
           });
       },
       "bed is dark"},
  };
  return v;
}

class DataChecks : public ::testing::TestWithParam<size_t> {};

TEST_P(DataChecks, FindTheBrokenFile) {
  if (!fs::is_directory(kData)) GTEST_SKIP() << "no generated data in " << kData;
  const Breakage& b = breakages()[GetParam()];
  BrokenData data;
  ASSERT_TRUE(data.ok());
  b.breakIt(data);
  bool found = false;
  auto problems = data.problems(b.family);
  for (const auto& p : problems) found |= p.find(b.finding) != std::string::npos;
  EXPECT_TRUE(found) << b.what << ": the " << b.family << " check does not report \"" << b.finding << "\" ("
                     << problems.size() << " problems)";
}

INSTANTIATE_TEST_SUITE_P(OnePerFinding, DataChecks, ::testing::Range<size_t>(0, breakages().size()));

}  // namespace
