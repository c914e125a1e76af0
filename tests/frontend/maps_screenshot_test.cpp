// Screenshots of the two maps and the story screens on the software renderer with the generated
// data, written under build/test-output for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/champions.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/playerstuff.h"
#include "frontend/adventuremap.h"
#include "frontend/singlemap.h"
#include "frontend/storyintro.h"
#include "frontend/storyoutro.h"
#include "frontend/storytiles.h"
#include "gameplay/game.h"
#include "gameplay/storyimages.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "support/datafolder.h"
#include "support/temp_home.h"

using namespace pm;

namespace {

class MapsScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
    in_ = std::make_unique<pmtest::InFolder>(pmtest::dataRoot());
    resetglobals();
    gfx::init(gfx::Backend::software);
    ASSERT_TRUE(gfx::openDisplay(false));
    loadload();
    loadmenustuff();
    loadfonts();
    loadmapstuff();
    loadstorystuff();
    aktplayer = 1;
    player[1] = "Ada";
    playerpoints[1] = 12840;
    fade = in;
    fadecolor = 256;
    pm::pause = -1;
    rnd::seed(3);
  }
  void TearDown() override {
    gfx::shutdown();
    in_.reset();
  }
  static void shoot(const std::string& name) {
    const std::string out = pmtest::outputDir() + "/" + name;
    ASSERT_TRUE(gfx::saveScreenshot(out));
  }
  static bool lit(int x, int y) { return (gfx::readPixel(x, y) & 0xffffff00u) != 0; }
  std::unique_ptr<pmtest::InFolder> in_;
};

TEST_F(MapsScreenshot, SingleMapWithAHoveredStone) {
  adlevel[1] = 60;
  singlechamp[1] = "Ada";
  singlescore[1] = 5400;
  singlechamp[2] = "Bo";
  singlescore[2] = 3100;
  singlelevelchamp[8] = "Bo";
  singlelevelscore[8] = 2200;
  show = menu;
  instsinglemap();
  fadecolor = 256;
  const MapPoint c = stonecentre(2, 3);
  mx = static_cast<int>(c.x);
  my = static_cast<int>(c.y);
  for (int f = 0; f < 12; f++) {
    gfx::cls();
    gfx::resetState();
    showsinglemap();
  }
  EXPECT_EQ(fummalpha, 10);
  shoot("single_map.png");
  EXPECT_TRUE(lit(512, 690));
}

TEST_F(MapsScreenshot, AdventureMapInTheFourthChapter) {
  adlevel[1] = 37;
  show = menu;
  instadventuremap();
  fadecolor = 256;
  frame = 20;
  gfx::cls();
  gfx::resetState();
  showadventuremap();
  shoot("adventure_map.png");
  EXPECT_TRUE(lit(mapx[1], mapy[1]));
}

// A name of W typed until the name entry takes no more (at most 12 characters, narrower than
// 150 px in font 1) and the longest lines below it stay on the two header plates (x 8..332 and
// 692..1016, y 42..130, with 6 px to spare) and above the chapter pictures: every pixel that the
// texts change lies there.
TEST_F(MapsScreenshot, AdventureMapHeadersWithTheWidestName) {
  std::string widest;
  while (widest.size() < 12 && textbreite(widest + "W", 1) < 150) widest += "W";
  ASSERT_GE(widest.size(), 7u);
  show = menu;
  instadventuremap();
  fadecolor = 256;
  auto draw = [](const std::string& name, int points, int level) {
    player[1] = name;
    playerpoints[1] = points;
    adlevel[1] = level;
    frame = 20;
    gfx::cls();
    gfx::resetState();
    showadventuremap();
  };
  // Between these two every text of the headers changes, and nothing else above the pictures.
  const int band = 137;
  draw("", 0, 121);
  std::vector<uint32_t> plain;
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < 1024; ++x) plain.push_back(gfx::readPixel(x, y));
  draw(widest, 888888, 120);
  shoot("adventure_map_widest_name.png");
  int x0[2] = {1024, 1024}, x1[2] = {-1, -1}, y0 = 768, y1 = -1;
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < 1024; ++x)
      if (gfx::readPixel(x, y) != plain[static_cast<size_t>(y) * 1024 + x]) {
        int side = x < 512 ? 0 : 1;
        x0[side] = std::min(x0[side], x);
        x1[side] = std::max(x1[side], x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  EXPECT_GE(x0[0], 8 + 6);
  EXPECT_LE(x1[0], 332 - 6);
  EXPECT_GE(x0[1], 692 + 6);
  EXPECT_LE(x1[1], 1016 - 6);
  EXPECT_GE(y0, 42 + 6);
  EXPECT_LE(y1, 130 - 6);
  // The top chapter pictures begin below the plates.
  EXPECT_GT(mapy[1] - gfx::imageHeight(ddmapfull[1]) / 2, 130);
}

TEST_F(MapsScreenshot, StoryIntroBurstingAndOutro) {
  adlevel[1] = 0;
  inststoryintro();
  fadecolor = 256;
  // Straight to just before the burst of the first picture, then 30 frames of its fall.
  storyintrorun = 620;
  for (int f = 0; f < 40; f++) {
    gfx::cls();
    gfx::resetState();
    showstoryintro();
  }
  shoot("story_intro_burst.png");
  pic = 4;
  storyintrorun = 200;
  gfx::cls();
  gfx::resetState();
  showstoryintro();
  ASSERT_EQ(pic, 4);
  shoot("story_intro_backdrop.png");
  EXPECT_TRUE(lit(512, 300));

  adventure = 1;
  inststoryoutro();
  for (int f = 1; f <= 80; f++) {
    gfx::cls();
    gfx::resetState();
    showstoryoutro();
  }
  shoot("story_outro.png");
  EXPECT_TRUE(lit(512, 300));
}

}  // namespace
