// The help dialog (level pages with their demos and check box, menu picture), the credits pages
// and the two map help pictures.
#include "frontend/helpdialogs.h"

#include <gtest/gtest.h>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "dialogframe.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "frontend/singlemap.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"

namespace pm {
namespace {

// Fixture for the help, credits and map help dialogs. SetUp gives every image these dialogs draw a
// picture from the base fixture, so draws() and drawn() can find each one in the frame's log.
class HelpTest : public pmtest::DialogFrameTest {
 protected:
  void SetUp() override {
    DialogFrameTest::SetUp();
    for (gfx::Image* img : {&ddhelp1, &ddhelp2, &ddshowhelp, &ddmenuhelp, &ddhelparrow, &ddhelpclick,
                            &ddhook, &ddcredits1, &ddcredits2, &ddcredits3, &ddlogo, &ddlogoglow,
                            &ddsinglehelp, &ddadventurehelp, &ddcannon, &ddpuframe, &ddpubomb})
      *img = picture();
    // The check box is 30 by 30. CheckBoxIsPixelExact relies on this size: around (80, 100) it
    // covers x 65 to 94 and y 85 to 114, so x 95 and y 84 fall outside.
    ddcheckbox = picture(30, 30);
    // Only the array slots that the help pages draw are filled: ddmapfit 1 to 3, ddglo 4 and 6,
    // and slot 1 of the pattern and power-up arrays.
    for (int i = 1; i <= 3; ++i) ddmapfit[i] = picture();
    ddglo[4] = picture();
    ddglo[6] = picture();
    ddpatt[1] = picture();
    ddpucoll[1] = picture();
    ddpufill[1] = picture();
  }
  // Opens the level help as the level screen does.
  void levelhelp(int page) {
    // Sets the state the level help reads. gamerun 45 is below 50, so closing returns to the level
    // (see the last test). playerhelp[1] = 1 means the automatic help is on, which the check box
    // flips to -1. helprun 0 restarts the demo counter.
    show = game;
    gamerun = 45;
    aktplayer = 1;
    playerhelp[1] = 1;
    seite = page;
    helprun = 0;
    openpopup(pophelp);
  }
  // True if the image was drawn at least once in the frames recorded since the last clear.
  bool drawn(gfx::Image img) const { return !draws(img).empty(); }
  // Needs an exact match of the whole caption, so "first page" does not match "second page".
  bool hastext(const std::string& s) const {
    for (const auto& t : texts())
      if (t.text == s) return true;
    return false;
  }
};

// The three picture dialogs share one layout: picture centred at (518, 384) and close button at y
// 570. A click at (512, 570) moves ingamedir from 1 to 2 and plays soundbutton1.
TEST_F(HelpTest, PictureDialogsCloseWithTheirCloseButton) {
  const struct {
    const char* what;
    int (*dialog)();
    int id, screen;
    gfx::Image* picture;
  } cases[] = {
      {"menu help", help, pophelp, menu, &ddmenuhelp},
      {"single map help", singlehelp, popsinglehelp, singlemap, &ddsinglehelp},
      {"adventure map help", adventurehelp, popadventurehelp, adventuremap, &ddadventurehelp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    show = c.screen;
    openpopup(c.id);
    // Keeps the pointer off the close button, so the first frame only draws and does not close.
    pointat(0, 0);
    frame(c.dialog);
    const auto d = draws(*c.picture);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x, 518);
    EXPECT_EQ(d[0].y, 384);
    EXPECT_EQ(draws(ddbutt[bcl])[0].y, 570);
    EXPECT_EQ(ingamedir, 1);
    // Set before the closing click, so heard() afterwards refers to the sound of that frame.
    listen(soundbutton1);
    click(512, 570);
    frame(c.dialog);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_TRUE(heard());
  }
}

// clickx 912 is the next-page button and 112 the previous-page button, both at y 690.
struct PageCase {
  const char* what;
  int page;
  int clickx;  // 0: no click
  int pageafter;
  std::vector<int> pictures;  // credits pages drawn in the frame, in order
};

// A next click switches the page inside the frame, so the old and the new page are both drawn ({1,
// 2}). A previous click draws only the old page; the new one appears from the next frame. On page
// 3 a next click changes nothing.
TEST_F(HelpTest, CreditsPagesStepForwardAtOnceAndBackFromTheNextFrame) {
  const PageCase cases[] = {
      {"page 1", 1, 0, 1, {1}},
      {"1 -> 2", 1, 912, 2, {1, 2}},
      {"2 -> 1", 2, 112, 1, {2}},
      {"2 -> 3", 2, 912, 3, {2, 3}},
      {"3 -> 2", 3, 112, 2, {3}},
      {"3 has no next page", 3, 912, 3, {3}},
  };
  // Indexed by page number; slot 0 is unused.
  const gfx::Image* pics[] = {nullptr, &ddcredits1, &ddcredits2, &ddcredits3};
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    openpopup(popcredits);
    seite = c.page;
    if (c.clickx)
      click(c.clickx, 690);
    else
      pointat(0, 0);
    frame(credits);
    EXPECT_EQ(seite, c.pageafter);
    std::vector<int> shown;
    // Collects page numbers in draw order, so {2, 3} also checks that page 2 came first.
    for (const auto& d : gfx::drawLog())
      for (int p = 1; p <= 3; ++p)
        if (d.image == *pics[p]) shown.push_back(p);
    EXPECT_EQ(shown, c.pictures);
    // One close button per frame, and ingamedir stays 1, so the page buttons never close the
    // dialog.
    EXPECT_EQ(draws(ddbutt[bcl]).size(), 1u);
    EXPECT_EQ(ingamedir, 1);
  }
}

// Captions use font 1 at y 690. Next-page captions are right-aligned at 10 pixels per character,
// ending at 852; for example "second page" (11 characters) starts at 742. Previous-page captions
// start at 172. Only page 1 draws the logo, at scale 0.75 and y 190.
TEST_F(HelpTest, CreditsCaptionsAndLogo) {
  const struct {
    int sprache, page;
    std::vector<std::string> captions;
  } cases[] = {
      {english, 1, {"second page"}},
      {english, 2, {"first page", "third page"}},
      {english, 3, {"second page"}},
      {deutsch, 1, {"Zur 2. Seite"}},
      {deutsch, 2, {"Zur 1. Seite", "Zur 3. Seite"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    sprache = c.sprache;
    seite = c.page;
    openpopup(popcredits);
    frame(credits);
    std::vector<std::string> got;
    for (const auto& t : texts()) {
      got.push_back(t.text);
      EXPECT_EQ(t.font, 1);
      EXPECT_EQ(t.y, 690);
      // Next-page captions end at 852, previous-page captions start at 172.
      const bool next = t.x + 10 * static_cast<int>(t.text.size()) == 852;
      EXPECT_TRUE(next || t.x == 172) << t.text << " at " << t.x;
    }
    EXPECT_EQ(got, c.captions);
    const auto logo = draws(ddlogo);
    ASSERT_EQ(logo.size(), c.page == 1 ? 1u : 0u);
    if (c.page == 1) {
      EXPECT_FLOAT_EQ(logo[0].sx, 0.75f);
      EXPECT_EQ(logo[0].y, 190);
      // The logo's scale must be undone afterwards, or later draws would shrink.
      EXPECT_FLOAT_EQ(gfx::scaleX(), 1.0f);
    }
  }
}

// After the click that turns to page 2, the pointer stays on the next button with the button still
// down for five frames and the page stays 2. A fresh click at (512, 690), the credits close
// button, then closes the dialog.
TEST_F(HelpTest, HeldPageButtonDoesNotRepeat) {
  openpopup(popcredits);
  seite = 1;
  click(912, 690);
  pm::leftdown = 1;
  frame(credits);
  EXPECT_EQ(seite, 2);
  pointat(912, 690);
  for (int i = 0; i < 5; ++i) frame(credits);
  EXPECT_EQ(seite, 2);
  click(512, 690);
  frame(credits);
  EXPECT_EQ(ingamedir, 2);
}

// With ingame at 8 and a global alpha of 0.3 left by the screen below, the page picture and
// ddshowhelp are still drawn at 0.5. The frame also ends with the clip equal to a default Rect.
TEST_F(HelpTest, LevelHelpIsDrawnAtThePopupsOwnAlpha) {
  levelhelp(1);
  ingame = 8;
  gfx::cls();
  gfx::setAlpha(0.3f);  // whatever the screen below left
  help();
  EXPECT_FLOAT_EQ(draws(ddhelp1)[0].a, 0.5f);
  EXPECT_FLOAT_EQ(draws(ddshowhelp)[0].a, 0.5f);
  EXPECT_EQ(gfx::clip(), gfx::Rect{});
}

// The firing demo as page 1 shows it at each value of the animation counter.
TEST_F(HelpTest, FiringDemoRisesFadesAndLoops) {
  // The cases trace the fired stone rising 5 per frame (y = 197 - 5·helprun, e.g. 60 → -103). It
  // stays opaque up to frame 15, then loses 0.1 per frame (0.5 at 20, 0 at 25). The next stone
  // fades in at 0.1 per frame. The cannon recoils from 216 to 212 by frame 5, and the next stone
  // sits 15 above it.
  const struct {
    int helprun;  // value during the frame
    float firedy, firedalpha, nextalpha, cannony;
  } cases[] = {
      {1, 192, 1.0f, 0.1f, 216},  {4, 177, 1.0f, 0.4f, 213},  {5, 172, 1.0f, 0.5f, 212},
      {10, 147, 1.0f, 1.0f, 212}, {14, 127, 1.0f, 1.0f, 212}, {15, 122, 1.0f, 1.0f, 212},
      {20, 97, 0.5f, 1.0f, 212},  {25, 72, 0.0f, 1.0f, 212},  {40, -3, 0.0f, 1.0f, 212},
      {60, -103, 0.0f, 1.0f, 212},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.helprun);
    levelhelp(1);
    helprun = c.helprun - 1;
    frame(help);
    std::vector<gfx::DrawRecord> stones, cannons;
    // Only the demo column at x 745 is kept; the aiming demo draws the same images at other x.
    for (const auto& d : draws(ddmapfit[2]))
      if (d.x == 745) stones.push_back(d);
    for (const auto& d : draws(ddcannon))
      if (d.x == 745) cannons.push_back(d);
    ASSERT_EQ(stones.size(), 2u);
    ASSERT_EQ(cannons.size(), 1u);
    EXPECT_FLOAT_EQ(stones[0].y, c.firedy);
    EXPECT_NEAR(stones[0].a, c.firedalpha, 1e-5);
    EXPECT_FLOAT_EQ(stones[1].y, c.cannony - 15);
    EXPECT_NEAR(stones[1].a, c.nextalpha, 1e-5);
    EXPECT_FLOAT_EQ(cannons[0].y, c.cannony);
    // On page 1 the counter reaches 60 and wraps to 0 in that same frame.
    EXPECT_EQ(helprun, c.helprun >= 60 ? 0 : c.helprun);
  }
}

// Page 1 goes 59 → 0 on its 60th frame. Page 2 has no wrap and counts on past 60, here 70 → 71.
TEST_F(HelpTest, PageOneLoopsEverySixtyFramesPageTwoKeepsCounting) {
  levelhelp(1);
  for (int i = 1; i <= 59; ++i) frame(help);
  EXPECT_EQ(helprun, 59);
  frame(help);
  EXPECT_EQ(helprun, 0);
  levelhelp(2);
  helprun = 70;
  frame(help);
  EXPECT_EQ(helprun, 71);
}

// The first cannon sways by 80 around x 280 with a 120-frame period: frame 0 → 280, 30 → 360, 60 →
// 280, 90 → 200. Its stone follows the same x at y 212.
TEST_F(HelpTest, AimingDemoSwaysWithTheFrameCounter) {
  const struct {
    int frame;
    float x;
  } cases[] = {{0, 280}, {30, 360}, {60, 280}, {90, 200}};
  for (const auto& c : cases) {
    levelhelp(1);
    pm::frame = c.frame;
    frame(help);
    const auto cannons = draws(ddcannon);
    ASSERT_EQ(cannons.size(), 2u);
    EXPECT_NEAR(cannons[0].x, c.x, 1e-3) << c.frame;
    EXPECT_FLOAT_EQ(cannons[0].y, 212);
    EXPECT_NEAR(draws(ddmapfit[2])[0].x, c.x, 1e-3);
  }
}

// The stone at x 142 is drawn four times at scale 0.75, stepping 6 up from y 408 to 390. Alpha
// rises 0.2, 0.3, 0.4 and ends at 1.0 for the stone itself. The remaining checks pin the glow,
// logo glow and power-up scales, three "+" signs and one "=" at (833, 512).
TEST_F(HelpTest, StoneExamplesDrawTrailsAtThreeQuartersScale) {
  levelhelp(1);
  frame(help);
  std::vector<gfx::DrawRecord> trail;
  for (const auto& d : draws(ddmapfit[3]))
    if (d.x == 142) trail.push_back(d);
  ASSERT_EQ(trail.size(), 4u);
  const float ys[] = {408, 402, 396, 390};
  const float alphas[] = {0.2f, 0.3f, 0.4f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(trail[i].y, ys[i]);
    EXPECT_FLOAT_EQ(trail[i].a, alphas[i]);
    EXPECT_FLOAT_EQ(trail[i].sx, 0.75f);
  }
  const auto glows = draws(ddglo[6]);
  ASSERT_EQ(glows.size(), 3u);
  EXPECT_FLOAT_EQ(glows[0].sx, 0.3f);
  for (const auto& arrow : draws(ddhelparrow)) EXPECT_FLOAT_EQ(arrow.sx, 1.0f);
  EXPECT_EQ(draws(ddlogoglow).size(), 4u);
  EXPECT_FLOAT_EQ(draws(ddlogoglow)[0].sx, 0.11f);
  EXPECT_EQ(draws(ddpucoll[1]).size(), 4u);
  EXPECT_FLOAT_EQ(draws(ddglo[4]).back().sx, 0.1f);
  int plus = 0, equals = 0;
  for (const auto& t : texts()) {
    plus += t.text == "+";
    equals += t.text == "=" && t.x == 833 && t.y == 512;
  }
  EXPECT_EQ(plus, 3);
  EXPECT_EQ(equals, 1);
  EXPECT_FLOAT_EQ(gfx::scaleX(), 1.0f);
}

// Same rule as the credits: next switches within the frame and previous only from the next frame.
// The caption for the other page shows which page was drawn.
TEST_F(HelpTest, LevelPagesSwitch) {
  const struct {
    const char* what;
    int page, clickx, pageafter;
    bool page1drawn, page2drawn;
  } cases[] = {
      {"page 1", 1, 0, 1, true, false},
      {"next: page 2 in the same frame", 1, 912, 2, true, true},
      {"page 2", 2, 0, 2, false, true},
      {"previous: page 1 from the next frame", 2, 112, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    levelhelp(c.page);
    if (c.clickx)
      click(c.clickx, 690);
    else
      pointat(0, 0);
    frame(help);
    EXPECT_EQ(seite, c.pageafter);
    EXPECT_EQ(drawn(ddhelp1), c.page1drawn);
    EXPECT_EQ(drawn(ddhelp2), c.page2drawn);
    EXPECT_EQ(hastext("second page"), c.page1drawn);
    EXPECT_EQ(hastext("first page"), c.page2drawn);
  }
}

// Page 2 shows the pattern at scale 0.75, four ddmapfit[1] pieces and a tick hook at (170, 545).
TEST_F(HelpTest, PageTwoShowsThePuzzleExample) {
  levelhelp(2);
  frame(help);
  ASSERT_EQ(draws(ddpatt[1]).size(), 1u);
  EXPECT_FLOAT_EQ(draws(ddpatt[1])[0].sx, 0.75f);
  EXPECT_EQ(draws(ddmapfit[1]).size(), 4u);
  bool tick = false;
  for (const auto& d : draws(ddhook)) tick = tick || (d.x == 170 && d.y == 545);
  EXPECT_TRUE(tick);
}

// The check box ignores the layer, the fade and the pause, and leaves the click set.
TEST_F(HelpTest, CheckBoxTogglesTheAutomaticHelpWhateverTheState) {
  // dir 2 is a dialog already closing; the toggle must still work then.
  const struct {
    const char* what;
    int buttonlayer, fadestate, pausestate, dir;
  } cases[] = {
      {"open", layer2, in, -1, 1},
      {"other layer", layer1, in, -1, 1},
      {"fade-out", layer2, out, -1, 1},
      {"paused", layer2, in, 1, 1},
      {"closing", layer2, in, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    levelhelp(1);
    layer = c.buttonlayer;
    fade = c.fadestate;
    pm::pause = c.pausestate;
    ingamedir = c.dir;
    pointat(80, 100);
    frame(help);
    EXPECT_EQ(draws(ddcheckbox).size(), 2u);  // the box and its highlight
    // The second draw of the box is its highlight, drawn with the light blend while the pointer is
    // over it.
    EXPECT_EQ(draws(ddcheckbox)[1].blend, gfx::lightblend);
    listen(soundbutton1);
    click(80, 100);
    frame(help);
    // One click turns the help off (1 → -1) and the ticked hook at (86, 94) is no longer drawn. A
    // second click turns it back on.
    EXPECT_EQ(playerhelp[1], -1);
    EXPECT_EQ(fireleft, 1);
    EXPECT_TRUE(heard());
    bool tick = false;
    for (const auto& d : draws(ddhook)) tick = tick || (d.x == 86 && d.y == 94);
    EXPECT_FALSE(tick);
    click(80, 100);
    frame(help);
    EXPECT_EQ(playerhelp[1], 1);
  }
}

TEST_F(HelpTest, CheckBoxIsPixelExact) {
  levelhelp(1);
  const struct {
    int x, y;
    bool over;
  } cases[] = {{80, 100, true}, {65, 85, true}, {94, 114, true}, {95, 100, false}, {80, 84, false}};
  for (const auto& c : cases) {
    click(c.x, c.y);
    // Reset before each case, so every case tests a single toggle from on.
    playerhelp[1] = 1;
    frame(help);
    EXPECT_EQ(playerhelp[1], c.over ? -1 : 1) << c.x << "," << c.y;
  }
}

// The threshold is gamerun 50. At 45 or 49, close sets ingamedir to 2 and ingameshow stays
// pophelp. From 50 on, ingamedir stays 1 and ingameshow switches to popingame.
TEST_F(HelpTest, CloseGoesBackToTheLevelBeforeFrameFiftyElseToTheInGameMenu) {
  const struct {
    int gamerun;
    int dirafter, showafter;
  } cases[] = {{45, 2, pophelp}, {49, 2, pophelp}, {50, 1, popingame}, {900, 1, popingame}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gamerun);
    levelhelp(2);
    gamerun = c.gamerun;
    click(512, 690);
    frame(help);
    EXPECT_EQ(ingamedir, c.dirafter);
    EXPECT_EQ(ingameshow, c.showafter);
  }
}

}  // namespace
}  // namespace pm
