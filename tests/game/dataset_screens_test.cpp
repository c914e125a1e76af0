// Screenshots of the generated interface images as the game itself draws them, on the software
// renderer: a level with stones of all nine colours, its power-up bar and clock, the start sign,
// the pause screen and the lose panel, and every dialog over the level with its buttons and texts. The PNGs land in the build's test-output folder; look
// at them. A few pixel checks guard the essentials.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/butt.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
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

struct Rgba {
  int r, g, b;
};
Rgba pixel(int x, int y) {
  uint32_t p = gfx::readPixel(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}

class DatasetScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
    resetglobals();
    // The lose panel and the dialogs save the player and the settings: into a folder of ours,
    // not the data folder that is the current directory here.
    userpath = pmtest::makeTempDir("datasetscreens") + "/";
    in = std::make_unique<pmtest::InFolder>(pmtest::dataRoot());
    gfx::init(gfx::Backend::software);
    ASSERT_TRUE(gfx::openDisplay(false));
    gfx::setRecording(false);
    rnd::seed(5);
    loadmenustuff();
    loadfonts();
    loadgamestuff();
  }
  void TearDown() override {
    gfx::shutdown();
    in.reset();
    resetglobals();
  }

  // Adventure level 13 with the current player, every coloured stone recoloured so that all
  // nine colours show, one stone carrying a power-up, and the bar charged in steps.
  void enterLevel(int set) {
    aktplayer = 1;
    player[1] = "Marina";
    adlevel[1] = 13;
    playertrialsad[1] = 3;
    playertimesoll[1] = 180;
    playerhelp[1] = -1;
    playerset[1] = set;
    const int charge[6] = {0, 50, 30, 12, 0, 50};
    for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = playerpu(1, k) = charge[k];
    adventure = 1;
    gametype = 1;
    level = 13;
    instgame();
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] >= 1 && sta[i] <= 9) sta[i] = 1 + i % 9;
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] >= 1 && sta[i] <= 9 && sty[i] > 100) {
        stpu[i] = 2;
        break;
      }
  }

  // Runs the level screen for n frames at full brightness.
  void frames(int n) {
    for (int f = 0; f < n; ++f) {
      gfx::cls();
      gfx::resetState();
      fade = 1;
      fadecolor = 256;
      ++frame;
      showgame();
    }
  }

  void shot(const std::string& name) {
    const std::string path = pmtest::outputDir() + "/dataset_" + name + ".png";
    EXPECT_TRUE(gfx::saveScreenshot(path)) << path;
  }

  std::unique_ptr<pmtest::InFolder> in;
};

TEST_F(DatasetScreens, LevelWithAllNineColoursThePowerUpBarAndTheClock) {
  enterLevel(4);
  frames(100);
  shot("level_start");
  frames(80);
  shot("level");
  // The clock's water shows in its tube, and a full bomb slot glows warm on the bar.
  Rgba water = pixel(100, 640);
  EXPECT_GT(water.b, water.r + 40);
  Rgba bomb = pixel(195 - 18, 226 + 18);
  EXPECT_GT(bomb.r, bomb.b + 40);
  // A stone of colour 1 reads red where the game drew it.
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] == 1 && i != aktstone && sty[i] > 60 && sty[i] < 600) {
      Rgba red = pixel(stx[i] - 4, sty[i] - 16);
      EXPECT_GT(red.r, red.g + 60) << "stone " << i;
      EXPECT_GT(red.r, red.b + 60) << "stone " << i;
      break;
    }
  pause = 1;
  frames(1);
  shot("level_pause");
  pause = -1;
}

// A full clock: "Time" and "100%" on the label plate keep at least 10 columns free of their light
// fill between them (the labels are light on the dark glass; the plate's rim lies outside the
// rows and columns looked at).
TEST_F(DatasetScreens, FullClockLabelsKeepTheirGap) {
  enterLevel(4);
  playertimesoll[1] = maxplaytime;
  frames(60);
  ASSERT_EQ(playtime, maxplaytime);
  shot("level_full_clock");
  auto light = [](int x) {
    for (int y = 342; y < 359; ++y) {
      Rgba p = pixel(x, y);
      if (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b > 170) return true;
    }
    return false;
  };
  int first = -1, last = -1, gap = 0, run = 0;
  for (int x = 42; x < 159; ++x) {
    if (!light(x)) {
      ++run;
      continue;
    }
    if (first >= 0) gap = std::max(gap, run);
    if (first < 0) first = x;
    last = x;
    run = 0;
  }
  EXPECT_GE(first, 47) << "\"Time\" starts where it is written";
  EXPECT_LE(last, 152) << "\"100%\" ends where it is written";
  EXPECT_GE(gap, 10) << "between \"Time\" and \"100%\"";
}

TEST_F(DatasetScreens, EveryStoneSetOnTheBoard) {
  for (int set = 1; set <= 3; ++set) {
    enterLevel(set);
    frames(180);
    shot("level_set" + std::to_string(set));
  }
}

// An endless game is lost when its clock runs dry: its sign says so, and the game writes the
// score under it.
TEST_F(DatasetScreens, EndlessLosePanel) {
  aktplayer = 1;
  player[1] = "Marina";
  playerhelp[1] = -1;
  playertimesollsi[1] = maxplaytime;
  playerendlessrun[1] = 0;
  playertrials[1] = 1;
  adventure = 0;
  gametype = endless;
  level = 1;
  instgame();
  frames(160);
  points = 12345;
  loserun = 1;
  frames(20);
  shot("level_lose_endless");
  int light = 0;
  for (int x = 560; x < 760; ++x) {
    Rgba p = pixel(x, 388);
    light += p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_GT(light, 10) << "the score line lies on the sign's glass";
}

TEST_F(DatasetScreens, LosePanel) {
  enterLevel(4);
  frames(160);
  loserun = 1;
  frames(20);
  shot("level_lose");
  Rgba panel = pixel(662, 300);
  EXPECT_GT(panel.b, panel.r) << "the lose sign's glass lies under the heading";
}

// A dialog as the game draws it over the level, fully faded in, with the buttons it puts on it.
struct Button {
  int id, x, y;
};
struct DialogShot {
  const char* name;
  int popid;
  int seite;  // page of the help and credits dialogs
  std::vector<Button> buttons;
};

// Every button shows its own glass plate at its left end.
void checkButtons(const DialogShot& d) {
  for (const auto& b : d.buttons) {
    if (b.id == bnmove2) continue;
    int w = gfx::imageWidth(ddbutt[b.id]);
    Rgba plate = pixel(b.x - w / 2 + 12, b.y);
    EXPECT_GT(plate.b, plate.r) << d.name << ": button " << b.id;
  }
}

TEST_F(DatasetScreens, EveryDialogWithItsButtons) {
  enterLevel(4);
  frames(160);
  const std::vector<DialogShot> dialogs = {
      {"ingamemenu", popingame, 0,
       {{bi, 402, 354}, {bo1, 622, 354}, {be2, 402, 414}, {bst, 622, 414}, {brg, 512, 474}}},
      {"quit", popquit, 0, {{bc, 402, 470}, {bok, 622, 470}}},
      {"resume", popresume, 0, {{bn, 402, 420}, {br, 622, 420}, {bc, 512, 480}}},
      {"stoneset", popstoneset, 0, {{bnleft, 352, 570}, {bok, 512, 570}}},
      {"champions", popchamp, 0, {{bok, 512, 690}}},
      {"options", popoptions, 0, {{bok, 512, 570}}},
      {"players", popmanager, 0, {{bnp, 402, 475}, {bdp, 622, 475}, {bok, 512, 545}}},
      {"createplayer", popnewplayer, 0, {{bc, 402, 470}, {bok, 622, 470}}},
      {"deleteplayer", popdeleteplayer, 0, {{bc, 402, 475}, {bok, 622, 475}}},
      {"help1", pophelp, 1, {{bnright, 912, 690}, {bcl, 512, 690}}},
      {"help2", pophelp, 2, {{bnleft, 112, 690}, {bcl, 512, 690}}},
      {"credits1", popcredits, 1, {{bnright, 912, 690}, {bcl, 512, 690}}},
      {"credits2", popcredits, 2, {{bnleft, 112, 690}, {bnright, 912, 690}, {bcl, 512, 690}}},
      {"credits3", popcredits, 3, {{bnleft, 112, 690}, {bcl, 512, 690}}},
  };
  for (const auto& d : dialogs) {
    gfx::cls();
    gfx::resetState();
    fadecolor = 256;
    mx = my = 0;
    page = 4;
    pop(d.popid);
    ingame = 16;
    seite = d.seite;
    helprun = 20;
    showgame();
    shot(std::string("dialog_") + d.name);
    checkButtons(d);
    ingame = 0;
    ingameshow = 0;
  }
}

}  // namespace
}  // namespace pm
