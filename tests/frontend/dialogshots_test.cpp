// Screenshots of the options, player and help dialogs over the real main menu and level screen,
// drawn by the game's own code from the generated data on the software renderer. The PNGs land
// in the build's test-output folder; look at them. A few pixel checks guard the essentials.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/butt.h"
#include "core/dataload.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/menu.h"
#include "frontend/playerdialogs.h"
#include "frontend/singlemap.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "platform/random.h"
#include "support/datafolder.h"
#include "support/temp_home.h"

namespace pm {
namespace {

struct Rgb {
  int r, g, b;
};
Rgb pixel(int x, int y) {
  const uint32_t p = gfx::readPixel(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
bool green(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 20; }
bool warm(Rgb c) { return c.r > c.b + 60; }
// True when some pixel of the rectangle is warm (the highlight font and the knobs are orange).
bool warmwithin(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (warm(pixel(x, y))) return true;
  return false;
}

class DialogShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
    resetglobals();
    userpath = pmtest::makeTempDir("dialogshots") + "/";
    folder = std::make_unique<pmtest::InFolder>(pmtest::dataRoot());
    gfx::init(gfx::Backend::software);
    ASSERT_TRUE(gfx::openDisplay(false));
    gfx::setRecording(false);
    rnd::seed(3);
    loadload();
    loadmenustuff();
    loadfonts();
    loadgamestuff();
    // The map's stones that the help demonstrates.
    for (int i = 1; i <= 3; ++i) ddmapfit[i] = loadimagemid("dataEN/map/mapfit" + std::to_string(i) + ".png");
    sprache = english;
    fullscreen = 0;
    soundlaut = 160;
    musiklautsoll = 180;
    aktplayer = 1;
    player[1] = "Marina";
    adlevel[1] = 13;
    playerpoints[1] = 1234;
    playerhelp[1] = 1;
    player[3] = "Tobias";
    adlevel[3] = 121;
    playerfinished[3] = 1;
    playerpoints[3] = 98765;
    player[6] = "Jo";
    adlevel[6] = 2;
    playerpoints[6] = 40;
  }
  void TearDown() override {
    gfx::shutdown();
    folder.reset();
    resetglobals();
  }

  // The main menu with its signs and buttons faded in.
  void entermenu() {
    show = loadd;
    instmenu();
    fade = in;
    fadecolor = 256;
    menuframes(40);
  }
  void menuframes(int n) {
    for (int f = 0; f < n; ++f) {
      gfx::cls();
      gfx::resetState();
      gfx::setColor(256, 256, 256);
      ++frame;
      showmenu();
      fireleft = 0;
    }
  }
  void shot(const std::string& name) {
    const std::string path = pmtest::outputDir() + "/dialog_" + name + ".png";
    EXPECT_TRUE(gfx::saveScreenshot(path)) << path;
  }

  std::unique_ptr<pmtest::InFolder> folder;
};

TEST_F(DialogShots, OptionsOverTheMainMenu) {
  entermenu();
  pop(popoptions);
  mx = 390;  // over the full-screen box
  my = 470;
  menuframes(20);
  shot("options");
  // The knobs stand at their volumes, on the dark track.
  EXPECT_TRUE(warmwithin(160 + 372 - 4, 300, 160 + 372 + 4, 310));
  EXPECT_FALSE(warmwithin(160 + 372 + 40, 300, 160 + 372 + 60, 310));
  EXPECT_TRUE(warmwithin(180 + 372 - 4, 400, 180 + 372 + 4, 410));
  // The help box carries its tick; the full-screen box has none (window mode).
  EXPECT_TRUE(green(pixel(391, 498)));
  EXPECT_FALSE(green(pixel(391, 460)));
}

TEST_F(DialogShots, PlayerManagerNewPlayerAndDelete) {
  entermenu();
  pop(popmanager);
  mx = 400;  // over the second row
  my = 285;
  menuframes(20);
  shot("manager");
  // The list is sorted: Tobias (98765) first, then Marina, then Jo; the rows carry text.
  EXPECT_EQ(entry[1], 3);
  EXPECT_EQ(entry[2], 1);
  EXPECT_EQ(entry[3], 6);
  // Only the current player's row (the second) is written in the highlight font.
  EXPECT_FALSE(warmwithin(315, 252, 440, 270));
  EXPECT_TRUE(warmwithin(315, 277, 440, 295));
  EXPECT_FALSE(warmwithin(315, 302, 440, 320));

  mx = 402;
  my = 475;
  fireleft = 1;
  menuframes(1);
  ASSERT_EQ(ingameshow, popnewplayer);
  for (char c : std::string("Lucia")) {
    input::injectChar(c);
    menuframes(1);
  }
  frame = 600;  // the cursor shows
  menuframes(1);
  shot("newplayer");
  EXPECT_EQ(player[2], "Lucia");

  aktplayer = 3;
  pop(popdeleteplayer);
  menuframes(20);
  shot("deleteplayer");
}

TEST_F(DialogShots, CreditsOverTheMainMenu) {
  entermenu();
  pop(popcredits);
  menuframes(20);
  shot("credits1");
}

TEST_F(DialogShots, LevelHelpBothPages) {
  adventure = 1;
  gametype = 1;
  level = 1;
  playerhelp[1] = 1;
  instgame();
  fade = in;
  fadecolor = 256;
  auto frames = [&](int n) {
    for (int f = 0; f < n; ++f) {
      gfx::cls();
      gfx::resetState();
      gfx::setColor(256, 256, 256);
      ++frame;
      showgame();
      fireleft = 0;
    }
  };
  frames(80);  // the automatic help opens at frame 45 and fades in
  ASSERT_EQ(ingameshow, pophelp);
  shot("help1");
  EXPECT_TRUE(green(pixel(86, 94))) << "the automatic-help tick";
  seite = 2;
  frames(1);
  shot("help2");
}

}  // namespace
}  // namespace pm
