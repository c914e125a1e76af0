/*
 * Tests for instgraphic and togglefullscreen. instgraphic opens the display windowed or fullscreen
 * according to the fullscreen global. Each toggle flips that global and the display together, sets
 * pause to 1, and leaves existing images valid. ccGetSpecialFolder returns the application data
 * folder ending in exactly one '/'.
 */
#include "core/pellomira.h"

#include <gtest/gtest.h>

#include "core/commoncode.h"
#include "core/fader.h"
#include "platform/globals.h"
#include "platform/gfx.h"

namespace {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    pm::gfx::init(pm::gfx::Backend::null);
  }
  void TearDown() override { pm::gfx::shutdown(); }
};

TEST_F(DisplayTest, OpensByTheSettingsValue) {
  for (int fs : {0, 1}) {
    pm::fullscreen = fs;
    pm::instgraphic();
    EXPECT_TRUE(pm::gfx::displayOpen());
    EXPECT_EQ(pm::gfx::isFullscreen(), fs == 1);
  }
}

TEST_F(DisplayTest, ToggleSwitchesBothWaysAndPauses) {
  pm::fullscreen = 1;
  pm::instgraphic();
  pm::pause = -1;
  pm::togglefullscreen();
  EXPECT_EQ(pm::fullscreen, 0);
  EXPECT_FALSE(pm::gfx::isFullscreen());
  EXPECT_EQ(pm::pause, 1);
  pm::pause = -1;
  pm::togglefullscreen();
  EXPECT_EQ(pm::fullscreen, 1);
  EXPECT_TRUE(pm::gfx::isFullscreen());
  EXPECT_EQ(pm::pause, 1);
}

TEST_F(DisplayTest, ImagesSurviveAToggle) {
  pm::fullscreen = 0;
  pm::instgraphic();
  pm::gfx::Image img = pm::gfx::createImage(1, 1, {0xffffffff});
  pm::togglefullscreen();
  EXPECT_TRUE(pm::gfx::valid(img));
}

TEST(CommonCode, ApplicationDataFolderEndsWithOneSeparator) {
  pm::resetglobals();
  std::string f = pm::ccGetSpecialFolder(pm::CSIDL_APPDATA);
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f.back(), '/');
  EXPECT_NE(f.substr(f.size() - 2), "//");
  // Any other folder id yields an empty string.
  EXPECT_EQ(pm::ccGetSpecialFolder(5), "");
}

}  // namespace
