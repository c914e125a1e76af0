// The texts in the data set's pictures say what holds: the name entry's hint names the limit the
// game applies, the lose signs say what the help says ends a level, and every story text shown
// over a picture speaks of the light that picture shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "families/ui/clocktexts.h"
#include "families/ui/dialogs.h"
#include "families/ui/storytexts.h"
#include "toolkit/image.h"
#include "toolkit/paths.h"

namespace {

const std::string kRoot = PM_DATA_ROOT;

// Font 1's advances by character code, from its description file (one line per glyph: the
// character, then its width).
std::vector<int> font1Advances() {
  std::vector<int> advance(256, 0);
  std::ifstream in(kRoot + "/dataEN/ui/20.txt", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    if (line.size() > 1) advance[static_cast<unsigned char>(line[0])] = std::atoi(line.c_str() + 1);
  }
  return advance;
}

// The game takes a typed letter while the name has fewer than 12 and, with it, stays narrower
// than 150 px in font 1. When the widest letters fill the box before the twelfth, the hint must
// say that the box sets the limit, not promise twelve.
TEST(DataTexts, TheNameHintTellsThatTheBoxLimitsTheName) {
  if (!std::filesystem::exists(kRoot + "/dataEN/ui/20.txt")) GTEST_SKIP() << "no generated data";
  const std::vector<int> advance = font1Advances();
  int widest = 0;
  for (int c = 'A'; c <= 'Z'; ++c) widest = std::max(widest, advance[c]);
  ASSERT_GT(widest, 0);
  int fit = 0;
  while (fit < 12 && (fit + 1) * widest < 150) ++fit;
  const std::string hint = dg::ui::nameEntryHint();
  if (fit < 12) {
    EXPECT_NE(hint.find("fit"), std::string::npos) << "only " << fit << " of the widest letter fit: " << hint;
  }
}

// The help tells how a level is lost: the water in the tube, its clock, runs dry. A lose sign
// tells the player that this has happened, in the same words.
TEST(DataTexts, TheLoseSignsSayWhatTheHelpSaysEndsALevel) {
  const std::string help = dg::lower(dg::ui::helpClockText());
  ASSERT_NE(help.find("runs dry, the level is lost"), std::string::npos) << help;
  for (bool endless : {false, true}) {
    const std::string line = dg::lower(dg::ui::loseSignLine(endless));
    EXPECT_NE(line.find("run dry"), std::string::npos) << (endless ? "endless: " : "") << line;
  }
}

struct Light {
  double luma = 0;        // mean, 0..1
  double saturation = 0;  // mean HSV saturation, 0..1
};

Light lightOf(const std::vector<std::string>& files) {
  Light l;
  int n = 0;
  for (const auto& f : files) {
    dg::Image img;
    std::string err;
    if (!dg::loadPng(kRoot + "/" + f, img, err)) continue;
    const std::vector<uint8_t>& px = img.rgba;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      const double r = px[i] / 255.0, g = px[i + 1] / 255.0, b = px[i + 2] / 255.0;
      const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
      l.luma += 0.2126 * r + 0.7152 * g + 0.0722 * b;
      l.saturation += hi > 0 ? (hi - lo) / hi : 0;
      ++n;
    }
  }
  if (n) l.luma /= n, l.saturation /= n;
  return l;
}

// What the heading and the first sentence of a story text say of the picture's light, and what
// the picture must then show. The pictures range from the starlit cove (luma 0.10) to the dunes
// (0.76); the storm and the rainy pier have a mean saturation near 0.1, every other 0.22 or more.
TEST(DataTexts, StoryTextsSpeakOfTheLightTheirPicturesShow) {
  struct Word {
    const char* word;
    bool (*holds)(const Light&);
    const char* needs;
  };
  const Word words[] = {
      {"grey", [](const Light& l) { return l.saturation < 0.16; }, "a grey picture"},
      {"dark", [](const Light& l) { return l.luma < 0.3; }, "a dark picture"},
      {"bright", [](const Light& l) { return l.luma > 0.45; }, "a bright picture"},
      {"sunny", [](const Light& l) { return l.luma > 0.45; }, "a bright picture"},
  };
  const auto texts = dg::ui::picturedTexts();
  ASSERT_EQ(texts.size(), 19u);  // intro 5, outro 2, chapters 12
  int seen = 0;
  for (const auto& t : texts) {
    const Light light = lightOf(t.picture);
    if (light.luma == 0) continue;  // no generated data
    ++seen;
    const std::string said = dg::lower(t.heading + " " + t.body.substr(0, t.body.find('.')));
    std::printf("%-40s luma %.2f saturation %.2f\n", t.card.c_str(), light.luma, light.saturation);
    for (const Word& w : words) {
      if (said.find(w.word) == std::string::npos) continue;
      EXPECT_TRUE(w.holds(light)) << t.card << " says \"" << w.word << "\" over " << t.picture[0] << ", which is not "
                                  << w.needs << " (luma " << light.luma << ", saturation " << light.saturation << ")";
    }
  }
  if (!seen) GTEST_SKIP() << "no generated data";
}

}  // namespace
