// Screenshots of the two maps and the story screens on the software renderer with the generated
// data, written under build/test-output for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/champions.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "platform/globals.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/pending.h"
#include "core/playerstuff.h"
#include "frontend/adventuremap.h"
#include "frontend/menuimages.h"
#include "frontend/singlemap.h"
#include "frontend/storyimages.h"
#include "frontend/storyintro.h"
#include "frontend/storytiles.h"
#include "frontend/storyoutro.h"
#include "platform/files.h"
#include "platform/gfx.h"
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
