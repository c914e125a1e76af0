// Screenshots of a level in play on the software renderer: stones of all nine colours, the
// power-up bar, the clock, pickups, particles and floating messages, painted in the level
// screen's order. Written under build/test-output for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fader.h"
#include "core/fonter.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/powerups.h"
#include "gameplay/stonedraw.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "support/temp_home.h"

using namespace pm;

namespace {

bool haveData() {
  for (const char* f : {"dataEN/game/stones42.png", "dataEN/ui/font20.png"})
    if (!std::filesystem::exists(pmtest::dataRoot() + "/" + f)) return false;
  return true;
}

class LevelScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveData()) GTEST_SKIP() << "no generated data";
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(pmtest::dataRoot());
    files::forgetIndex();
    resetglobals();
    gfx::init(gfx::Backend::software);
    ASSERT_TRUE(gfx::openDisplay(false));
    loadgamestuff();
    loadfonts();
    ddlogoglow = gfx::loadImage(files::resolve("dataEN/UI/logoglow.png"));
    gfx::midHandle(ddlogoglow);
    // The backdrop joins the picture once the data set has it.
    if (std::filesystem::exists("dataEN/BG/drops/1/b2.png")) loadbackdrop(2);
  }
  void TearDown() override {
    if (!old_.empty()) std::filesystem::current_path(old_);
    files::forgetIndex();
    gfx::shutdown();
  }
  std::filesystem::path old_;
};

// A pyramid of colour stones under the anchor row, a loaded stone, some power-up carriers.
void buildBoard() {
  for (int x = 301; x <= 949; x += 72) inststone(x, 30, 10, 0);
  int colour = 0;
  for (int row = 1; row <= 6; ++row) {
    const int y = 30 + 36 * row;
    for (int x = row % 2 ? 337 : 301; x <= (row % 2 ? 913 : 949); x += 72)
      if (std::abs(x - 625) <= 360 - 36 * row) {
        inststone(x, y, colour % 9 + 1, colour % 11 == 10 ? 3 : 0);
        ++colour;
      }
  }
}

TEST_F(LevelScreenshot, LevelInPlay) {
  rnd::seed(5);
  aktplayer = 1;
  playerset[1] = 4;
  gametype = 1;
  adventure = 1;
  level = 12;
  playertimesoll[1] = 140;
  playertrialsad[1] = 3;
  playerpusoll(1, 1) = 50;
  playerpusoll(1, 3) = 30;
  playerpusoll(1, 5) = 12;
  globalph = 1;
  gamerun = 200;
  buildBoard();
  for (int n = 0; n < 40; ++n) {
    ++frame;
    drawpu();
    drawtimer(104, 499);
    for (int y = -42; y <= 750; y += 3) drawstones(y);
  }
  instpucollect(480, 520, 2);
  instpucollect(700, 420, 4);
  for (int k = 0; k < 40; ++k) {
    insteff(553, 174, 1 + k % 9, rnd::Rand(-100, 100) * 0.03f, rnd::Rand(-100, 100) * 0.03f - 1);
    insteff(553, 174, 1004, rnd::Rand(-100, 100) * 0.03f, rnd::Rand(-100, 100) * 0.03f - 1);
  }
  insteff(553, 174, 303, 0, 0);
  incpoints(553, 160, 25);
  incpoints(697, 196, 25);
  for (int n = 0; n < 6; ++n) {
    ++frame;
    gfx::cls();
    gfx::setBlend(gfx::solidblend);
    gfx::setColor(230, 230, 230);
    gfx::drawImage(ddgamebg1, 0, 0);
    gfx::drawImage(ddgamebg2, 512, 0);
    gfx::drawImage(ddgamebg3, 0, 384);
    gfx::drawImage(ddgamebg4, 512, 384);
    gfx::setColor(256, 256, 256);
    gfx::setBlend(gfx::alphablend);
    gfx::setAlpha(1);
    for (int y = -42; y <= 750; y += 3) drawstones(y);
    drawpu();
    drawpucollects();
    drawtimer(104, 499);
    draweff();
    gfx::drawImage(ddgameui, 0, 0);
    showmeldungen();
  }
  const std::string out = pmtest::outputDir() + "/level_in_play.png";
  ASSERT_TRUE(gfx::saveScreenshot(out));
  // A stone's centre is lit; the pixel under the anchor row is not the black of an empty screen.
  EXPECT_NE(gfx::readPixel(625, 102) & 0xffffff00u, 0u);
  EXPECT_NE(gfx::readPixel(301, 30) & 0xffffff00u, 0u);
}

}  // namespace
