/*
 * Tests the table of floating messages. instmeldung puts a text at an x, y into a slot whose mer
 * value marks it as in use. showmeldungen moves each message up and frees it when it expires.
 * killmeldungen clears the whole table.
 */
#include "gameplay/meldungen.h"

#include <gtest/gtest.h>

#include "gameplay/level_images.h"
#include "platform/gfx.h"

using namespace pm;

namespace {

class MeldungenTest : public ::testing::Test {
 protected:
  void SetUp() override { pmtest::setUpLevelImages(); }
};

TEST_F(MeldungenTest, FullTableReplacesSlot20) {
  for (int i = 1; i <= maxmeld; ++i) instmeldung(i, 100, "m" + std::to_string(i));
  instmeldung(500, 100, "new");
  // With every slot taken, the new message overwrites slot 20 and slot 19 keeps its text.
  EXPECT_EQ(mes[20], "new");
  EXPECT_EQ(mex[20], 500);
  EXPECT_EQ(mes[19], "m19");
}

TEST_F(MeldungenTest, FreedSlotIsReusedFirst) {
  for (int i = 1; i <= 5; ++i) instmeldung(0, 0, "x");
  // Setting mer to 0 frees slot 3, and the next install takes it before any later slot.
  mer[3] = 0;
  instmeldung(7, 8, "again");
  EXPECT_EQ(mes[3], "again");
  EXPECT_EQ(mer[3], 1);
}

TEST_F(MeldungenTest, RisesOnePixelAFrameForTwentyNineDraws) {
  gfx::setAlpha(0.8f);
  instmeldung(200, 300, "50");
  std::vector<int> ys;
  // The cap of 100 draws ends the loop if the message never expires.
  while (mer[1] != 0 && ys.size() < 100) {
    showmeldungen();
    ys.push_back(mey[1]);
  }
  ASSERT_EQ(ys.size(), 29u);
  EXPECT_EQ(ys.front(), 299);
  EXPECT_EQ(ys.back(), 271);
  EXPECT_FLOAT_EQ(gfx::alpha(), 0.8f) << "the caller's alpha is restored";
}

TEST_F(MeldungenTest, KillClearsEverySlot) {
  for (int i = 1; i <= 4; ++i) instmeldung(0, 0, "x");
  killmeldungen();
  for (int i = 1; i <= maxmeld; ++i) EXPECT_EQ(mer[i], 0);
}

}  // namespace
