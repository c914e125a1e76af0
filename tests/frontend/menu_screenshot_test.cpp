// Screenshots of the main menu and of its dialogs with the generated data, drawn by the
// software backend, for people to look at; with a few pixel checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/champions.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/loading.h"
#include "frontend/menu.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "support/datafolder.h"
#include "support/temp_home.h"

namespace pm {
namespace {

class MenuScreenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
    resetglobals();
    folder = std::make_unique<pmtest::InFolder>(pmtest::dataRoot());
    gfx::init(gfx::Backend::software);
    ASSERT_TRUE(gfx::openDisplay(false));
    gfx::setRecording(false);
    userpath = pmtest::makeTempDir("menushots") + "/";
    loadload();
    loadmenustuff();
    loadfonts();
    loadgamestuff();
    rnd::seed(7);
    aktplayer = 1;
    player[1] = "Ada";
    logoy = 110;
    show = loadd;
    fade = in;
    fadecolor = 256;
    instmenu();
    mx = 900;  // away from every sign and button
    my = 300;
  }
  void TearDown() override {
    gfx::shutdown();
    folder.reset();
    resetglobals();
  }
  void run(int frames) {
    for (int i = 0; i < frames; i++) {
      gfx::cls();
      frame++;
      fading();
      showmenu();
    }
  }
  void shoot(const std::string& name) {
    const std::string path = pmtest::outputDir() + "/" + name + ".png";
    EXPECT_TRUE(gfx::saveScreenshot(path)) << path;
  }

  std::unique_ptr<pmtest::InFolder> folder;
};

TEST_F(MenuScreenshots, MainMenu) {
  run(80);
  shoot("menu");
  const uint32_t sign = gfx::readPixel(519, 480);
  EXPECT_NE(sign & 0xffffff00u, 0u);
  pop(popquit);
  run(16);
  shoot("menu_quit");
  EXPECT_NE(gfx::readPixel(519, 480), sign) << "the quit dialog covers the sign";
}

TEST_F(MenuScreenshots, ChampionsDialog) {
  const char* names[] = {"", "Ada", "Bo", "Cyrill", "Dana", "Eve"};
  for (int i = 1; i <= 5; i++) {
    adchamp[i] = names[i];
    adscore[i] = 12000 - 2000 * i;
    adchlevel[i] = i == 1 ? 121 : 100 - 15 * i;
    singlechamp[i] = names[6 - i];
    singlescore[i] = 9000 - 1500 * i;
  }
  adventure = 1;
  rank = 3;
  loserun = 50;
  run(40);
  pop(popchamp);
  run(20);
  shoot("menu_champions");
  EXPECT_EQ(ingameshow, popchamp);
}

TEST_F(MenuScreenshots, ResumeAndStoneSetDialogs) {
  adlevel[1] = 12;
  run(40);
  pop(popresume);
  run(20);
  shoot("menu_resume");
  playerset[1] = 2;
  page = 2;
  ingameshow = popstoneset;
  run(2);
  shoot("menu_stoneset");
  ingameshow = popingame;
  run(2);
  shoot("menu_ingame");
}


// Every dialog that opens over the main menu hides what lies under its glass: with the logo (and
// its glow) moved off the screen, the dialog's body over the logo's lower half looks the same.
// Those pixels would change by more than 10 levels through glass that let 7 % through.
TEST_F(MenuScreenshots, EveryMenuDialogHidesTheLogoUnderItsBody) {
  struct Shot {
    const char* name;
    int popid;
  };
  const Shot shots[] = {{"options", popoptions}, {"help", pophelp},      {"champions", popchamp},
                        {"players", popmanager}, {"credits1", popcredits}, {"newplayer", popnewplayer},
                        {"delete", popdeleteplayer}, {"resume", popresume}, {"quit", popquit}};
  // Inside the body of every one of them, over the logo at (512, 265): x 300..729, y 285..359.
  const int x0 = 300, x1 = 730, y0 = 285, y1 = 360;
  adlevel[1] = 12;
  run(40);
  for (const auto& s : shots) {
    pop(s.popid);
    run(20);
    shoot(std::string("menu_dialog_") + s.name);
    std::vector<uint32_t> with;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) with.push_back(gfx::readPixel(x, y));
    const float logo = logoy;
    logoy = 100000;  // eased by 5 % a frame, it stays far below the screen
    run(1);
    int worst = 0;
    size_t k = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++k) {
        uint32_t a = with[k], b = gfx::readPixel(x, y);
        for (int shift = 8; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
      }
    EXPECT_LE(worst, 2) << s.name << ": the logo shows through the dialog";
    logoy = logo;
    ingame = 0;
    ingameshow = 0;
  }
}

}  // namespace
}  // namespace pm
