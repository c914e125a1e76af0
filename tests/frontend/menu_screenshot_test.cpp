// Screenshots of the main menu and of its dialogs with the generated data, drawn by the
// software backend, for people to look at; with a few pixel checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/champions.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "platform/globals.h"
#include "core/inputter.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/pellomira.h"
#include "core/pending.h"
#include "core/playerstuff.h"
#include "frontend/menu.h"
#include "frontend/menuimages.h"
#include "frontend/popup.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "platform/gfx.h"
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

}  // namespace
}  // namespace pm
