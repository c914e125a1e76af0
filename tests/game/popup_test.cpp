// Whole-game runs with the quit dialog over every screen that has buttons or click zones of its
// own: while it is open nothing under it takes a click, its OK ends the game, and it is drawn
// where the player can see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/constants.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/singlemap.h"
#include "gameplay/board.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/storyimages.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "support/game_harness.h"

using namespace pm;

namespace {

// What a click taken by the screen under the dialog would change.
struct Scene {
  int show, fade, fadeshow, ingameshow, ingamedir, level, storryout;
  bool lost, won;
  bool operator==(const Scene&) const = default;
};

Scene scene() {
  return {show, fade, fadeshow, ingameshow, ingamedir, level, storryout, loserun > 0, winrun > 0};
}

std::ostream& operator<<(std::ostream& os, const Scene& s) {
  return os << "show " << s.show << " fade " << s.fade << " fadeshow " << s.fadeshow << " pop-up " << s.ingameshow
            << "/" << s.ingamedir << " level " << s.level << " storryout " << s.storryout << " lost " << s.lost
            << " won " << s.won;
}

class Screens : public ::testing::Test {
 public:
  void SetUp() override {
    if (!h_.hasData()) GTEST_SKIP() << "no generated data";
    ASSERT_EQ(h_.start(), -1);
    // What the loading screen loads before the menu.
    loadmenustuff();
    loadfonts();
    loadgamestuff();
    loadmapstuff();
    loadstorystuff();
    player[1] = "Ann";
    aktplayer = 1;
    playerhelp[1] = -1;  // no automatic help pop-up over the level
    mouseok = 1;
    pm::pause = -1;
  }
  void enter(int screen) {
    fadeout(screen, 0, 0);
    h_.frames(17 + 16);
    ASSERT_EQ(show, screen);
  }
  void enterlevel(int adv, int type, int lv) {
    adventure = adv;
    gametype = type;
    level = lv;
    adlevel[1] = adv == 1 ? lv : 121;
    enter(game);
  }
  template <typename Pred>
  void runUntil(Pred p, int limit) {
    for (int n = 0; n < limit && !p(); ++n) h_.frames(1);
    ASSERT_TRUE(p());
  }
  void lose(int tries) {
    enterlevel(1, 1, 3);
    playertrialsad[1] = tries + 1;
    gamerun = 150;  // the clock runs from frame 151 of a level
    playertimesoll[1] = 0;
    runUntil([] { return loserun > 12; }, 300);
  }
  void win(int adv, int lv, int until) {
    for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;  // no upgrade offer
    enterlevel(adv, adv == 1 ? 1 : classic1, lv);
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] >= 1 && sta[i] <= 9) sta[i] = 0;
    runUntil([] { return winrun > 0; }, 5);
    winrun = std::min(until, 700) - 10;  // the story panel opens at frame 700
    runUntil([until] { return winrun >= until; }, 30);
  }
  pmtest::GameHarness h_;
};

struct Under {
  const char* name;
  std::function<void(Screens&)> reach;
  int x, y;  // a button or click zone of that screen that lies beside the dialog's own buttons
};

void PrintTo(const Under& u, std::ostream* os) { *os << u.name; }

class QuitDialogOver : public Screens, public ::testing::WithParamInterface<Under> {
 protected:
  // The quit dialog's picture as last drawn: its alpha, or -1 when it was not drawn.
  static float dialogalpha() {
    float a = -1;
    for (const auto& d : gfx::drawLog())
      if (d.image == ddquit) a = d.a;
    return a;
  }
};

TEST_P(QuitDialogOver, TakesEveryClickAndItsOkEndsTheGame) {
  const Under& u = GetParam();
  u.reach(*this);
  if (HasFatalFailure()) return;
  input::injectClose();
  h_.frames(16);
  ASSERT_EQ(ingameshow, popquit);
  ASSERT_EQ(ingame, 16);
  EXPECT_GT(dialogalpha(), 0.9f) << "the open dialog is drawn in full (gamerun " << gamerun << ")";
  const Scene before = scene();

  // The screen's own button under the dialog takes nothing.
  input::injectClick(u.x, u.y);
  h_.frames(2);
  EXPECT_EQ(scene(), before);
  EXPECT_GT(dialogalpha(), 0.9f);

  // OK, wherever it lies over the screen, ends the game and nothing else.
  input::injectClick(622, 470);
  h_.frames(1);
  EXPECT_EQ(fadeshow, exxx);
  Scene after = scene();
  after.fade = before.fade;
  after.fadeshow = before.fadeshow;
  EXPECT_EQ(after, before);
  EXPECT_LT(h_.framesUntilClose(40), 40);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, QuitDialogOver,
    ::testing::Values(
        Under{"menu", [](Screens& s) { s.enter(menu); }, 177, 620},      // options
        Under{"menusign", [](Screens& s) { s.enter(menu); }, 519, 600},  // the single-games sign
        Under{"singlemap", [](Screens& s) { adventure = 0; s.enter(singlemap); }, 62, 722},  // back
        Under{"singlemapstone", [](Screens& s) { adventure = 0; adlevel[1] = 121; s.enter(singlemap); },
              static_cast<int>(stonecentre(4, 3).x), static_cast<int>(stonecentre(4, 3).y)},
        Under{"adventuremap", [](Screens& s) { adventure = 1; gametype = 1; level = 14; adlevel[1] = 14; s.enter(adventuremap); },
              512, 719},  // start
        Under{"level", [](Screens& s) { s.enterlevel(1, 1, 3); }, 57, 723},  // the in-game menu button
        Under{"levelboard", [](Screens& s) { s.enterlevel(1, 1, 3); }, 600, 300},  // a shot
        Under{"ingamemenu",
              [](Screens& s) {
                s.enterlevel(1, 1, 3);
                input::injectClick(57, 723);
                s.h_.frames(17);
                ASSERT_EQ(ingameshow, popingame);
              },
              402, 414},  // exit to the main menu
        // The right end of the panel's button, beside the dialog's OK that covers the rest.
        Under{"losepanelretry", [](Screens& s) { s.lose(2); }, 735, 480},
        Under{"losepanelleave", [](Screens& s) { s.lose(0); }, 735, 480},
        Under{"singlewin", [](Screens& s) { s.win(0, 2, 120); }, 300, 300},
        Under{"pictureboard", [](Screens& s) { s.win(1, 4, 400); }, 512, 600},
        Under{"storypanel", [](Screens& s) { s.win(1, 4, 710); }, 110, 719},
        // Closed just before the dialog opens: the next level starts under it, its frame counter
        // standing at 0 until the dialog closes.
        Under{"storypanelclosing",
              [](Screens& s) {
                s.win(1, 4, 710);
                input::injectClick(110, 719);
                s.h_.frames(5);
                ASSERT_EQ(storryout, 5);  // closed in 15 more frames, while the dialog fades in
              },
              110, 719}),
    [](const ::testing::TestParamInfo<Under>& info) { return std::string(info.param.name); });

}  // namespace
