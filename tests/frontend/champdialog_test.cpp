// The champions dialog: ten ranks of both tables, the highlight of a new rank, and its OK.
#include "frontend/champdialog.h"

#include <string>

#include "frontend/dialog_fixture.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"

namespace pm {
namespace {

// Opens the champions pop-up before each test and runs fifteen frames of the pop-up layer, so
// every test starts from the opened dialog.
class ChampDialogTest : public pmtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pop(popchamp);
    for (int i = 0; i < 15; i++) popupframe();
  }
  // The texts of the row of rank i, in drawing order.
  static std::vector<pmtest::Text> row(int i) {
    std::vector<pmtest::Text> out;
    // Rows are matched by their exact top edge: rank 1 at y 183 and each later rank 46 lower, so
    // rank 4 sits at 321 and rank 10 at 597.
    for (const pmtest::Text& t : texts())
      if (t.y == 183 + 46 * (i - 1)) out.push_back(t);
    return out;
  }
};

// Each shown rank gives seven texts: the rank number in font 1, three dashes for the adventure
// name, points and level, the rank number again in the middle, and two dashes for the single-game
// name and points.
TEST_F(ChampDialogTest, EmptyTablesShowRankNumbersAndDashes) {
  popupframe();
  EXPECT_EQ(drawsof(ddscoresmenu).size(), 1u);
  for (int i = 1; i <= 10; i++) {
    auto r = row(i);
    ASSERT_EQ(r.size(), 7u) << i;
    const std::string n = std::to_string(i);
    EXPECT_EQ(r[0].s, n);
    // The rank number is centred on x 90: "10" is two 8-pixel glyphs, so it starts at 90 - 8 = 82.
    EXPECT_EQ(r[0].left, leftof(90, static_cast<int>(n.size()), 3));
    EXPECT_EQ(r[0].font, 1);
    for (int k : {1, 2, 3, 5, 6}) {
      EXPECT_EQ(r[k].s, "---");
      EXPECT_EQ(r[k].font, 2);
    }
    EXPECT_EQ(r[4].s, n);
    EXPECT_EQ(r[4].left, leftof(553, static_cast<int>(n.size()), 3));
  }
  // Ten rows of seven texts each make 70; any text of a lower rank would raise the count.
  EXPECT_EQ(texts().size(), 70u) << "ranks 11 to 15 never show";
}

TEST_F(ChampDialogTest, EntriesShowNamePointsAndLevel) {
  adchamp[1] = "Ada";
  adscore[1] = 9500;
  // A level above 120 is written as "120+", while 120 itself stays "120", as rank 2 shows.
  adchlevel[1] = 121;
  adchamp[2] = "Bo";
  adscore[2] = 300;
  adchlevel[2] = 120;
  singlechamp[1] = "Cy";
  singlescore[1] = 42;
  // Rank 11 is filled but lies past the ten rows, so its name must not be drawn.
  adchamp[11] = "Eleven";
  adscore[11] = 1;
  popupframe();

  auto r1 = row(1);
  ASSERT_EQ(r1.size(), 7u);
  EXPECT_EQ(r1[1].s, "Ada");
  EXPECT_EQ(r1[1].left, 135);
  EXPECT_EQ(r1[2].s, "9500");
  // Points are right-aligned on x 425: "9500" is 32 pixels wide, so its left edge is 393.
  EXPECT_EQ(r1[2].left, leftof(425, 4, 2));
  EXPECT_EQ(r1[3].s, "120+") << "a finished adventure";
  EXPECT_EQ(r1[3].left, leftof(490, 4, 2));
  EXPECT_EQ(r1[4].s, "1");
  EXPECT_EQ(r1[5].s, "Cy");
  EXPECT_EQ(r1[5].left, 598);
  EXPECT_EQ(r1[6].s, "42");
  EXPECT_EQ(r1[6].left, leftof(955, 2, 2));

  auto r2 = row(2);
  EXPECT_EQ(r2[3].s, "120");
  EXPECT_EQ(r2[5].s, "---");
  EXPECT_EQ(r2[6].s, "---");
  EXPECT_FALSE(drawn("Eleven"));
}

// The pulsing bar needs an adventure, a rank from 1 to 10 and a non-zero lose counter; dropping
// any one of these hides it.
TEST_F(ChampDialogTest, NewRankPulsesOnlyAfterALostAdventure) {
  struct Case {
    int adv, rk, lose;
    bool bar;
  } cases[] = {
      {1, 4, 30, true},
      {0, 4, 30, false},  // a lost single game
      {1, 0, 30, false},
      {1, 4, 0, false},
      {1, 11, 30, false},  // a rank that is not shown
  };
  for (const Case& c : cases) {
    adventure = c.adv;
    rank = c.rk;
    loserun = c.lose;
    popupframe();
    auto bars = drawsof(ddscoresbar);
    ASSERT_EQ(bars.size(), c.bar ? 1u : 0u) << c.adv << c.rk << c.lose;
    if (c.bar) {
      EXPECT_EQ(bars[0].x, 281);
      // The bar for rank 4 lies 14 pixels below that row's top: 183 + 138 + 14 = 335.
      EXPECT_EQ(bars[0].y, 183 + 46 * 3 + 14);
    }
  }
}

// The bar's alpha follows the global frame counter over a 72-frame cycle: 0.5 at frame 0, 1.0 at
// frame 18, 0.5 at 36, 0.0 at 54 and 0.5 again at 72.
TEST_F(ChampDialogTest, PulseFollowsTheFrameAtThePopupsAlpha) {
  adventure = 1;
  rank = 1;
  loserun = 5;
  const struct {
    int frame;
    float pulse;
  } cases[] = {{0, 0.5f}, {18, 1.0f}, {36, 0.5f}, {54, 0.0f}, {72, 0.5f}};
  for (auto c : cases) {
    frame = c.frame;
    // Clearing the screen also empties the draw log, so drawsof sees only this frame's bar.
    gfx::cls();
    gfx::setAlpha(0.8f);  // what the screen under it left does not matter
    showingamemenu();
    auto bars = drawsof(ddscoresbar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].a, c.pulse, 1e-5) << c.frame;
    // The texts after the bar are back at the pop-up's alpha.
    EXPECT_FLOAT_EQ(drawsof(ddfont2).front().a, 1.0f);
  }
}

// OK at (512, 690) zeroes the rank and the lose counter and sets the close direction 2 within the
// same frame as the click.
TEST_F(ChampDialogTest, OkClearsTheRankAndTheLoseCounterAndCloses) {
  adventure = 0;
  rank = 3;
  loserun = 20;
  clickat(512, 690);
  popupframe();
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(loserun, 0);
  EXPECT_EQ(ingamedir, 2);
}

}  // namespace
}  // namespace pm
