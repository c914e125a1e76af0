// The menu images and the button table.
#include "core/menuimages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/globals.h"
#include "support/datafolder.h"

namespace pm {
namespace {

// Button ids that have no image file. writemenufiles skips them, and buttonhasimage must be false
// for exactly these ids.
const int withoutimage[] = {1, 6, 7, 10, 11, 16, 29, 30, 33, 34, 38, 39, 40, 41};

bool listedwithout(int id) {
  for (int w : withoutimage)
    if (w == id) return true;
  return false;
}

// A data folder with every file the loader reads, all in "UI" spelled upper case.
void writemenufiles(const pmtest::TempData& data, const std::string& skip = "") {
  // Every plain picture is written 8 by 6 pixels, so a centred handle lands at (4, 3). Buttons are
  // 10 by 4, giving (5, 2).
  const char* ui[] = {"coll2",    "scoresmenu", "helparrow", "helpclick", "pausesign", "scoresbar",
                      "welcomesign", "resume",  "stonesetmenu", "help1", "help2",     "showhelp",
                      "menuhelp", "menusign5",  "menusign6", "credits1",  "credits2",  "credits3",
                      "textquit", "createplayer", "deleteplayer", "playermenu", "opti", "change",
                      "cb",       "h",          "coll"};
  // A path equal to skip is left unwritten, so one test can drop a single file and expect the
  // loader to stop on it.
  auto put = [&](const std::string& path, int w, int h) {
    if (path != skip) data.writePng(path, w, h, 0xffffffff);
  };
  for (const char* name : ui) put(std::string("dataEN/UI/") + name + ".png", 8, 6);
  put("dataEN/game/ingamemenu.png", 8, 6);
  for (int id = 1; id <= buttoncount; ++id)
    if (!listedwithout(id)) put(std::string("dataEN/UI/") + buttonnames[id] + ".png", 10, 4);
}

class MenuimagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetglobals();
    gfx::init(gfx::Backend::null);
  }
  void TearDown() override {
    gfx::shutdown();
    resetglobals();
  }
  pmtest::TempData data;
};

// Ids 0 and buttoncount + 1 lie outside the table, so buttonhasimage is false there just as for
// the listed ids.
TEST(ButtonTable, ConstantsNameTheirImages) {
  EXPECT_STREQ(buttonnames[bcn2], "bcn2");
  EXPECT_STREQ(buttonnames[bok], "bok");
  EXPECT_STREQ(buttonnames[bnmove2], "bnmove2");
  EXPECT_STREQ(buttonnames[bstart], "bstart");
  EXPECT_STREQ(buttonnames[bch], "bch");
  EXPECT_EQ(bch, 45);
  for (int id = 0; id <= buttoncount + 1; ++id)
    EXPECT_EQ(buttonhasimage(id), id >= 1 && id <= buttoncount && !listedwithout(id)) << id;
}

// The files are spelled "UI", yet loadmenustuff must still find all of them. Buttons get centred
// handles, the pointer masks keep (0, 0), and only menu signs 5 and 6 load.
TEST_F(MenuimagesTest, LoadsEveryImageAndTheButtonTable) {
  writemenufiles(data);
  pmtest::InFolder in(data.root());
  loadmenustuff();
  for (int id = 0; id < ddbutt.size(); ++id) {
    EXPECT_EQ(gfx::valid(ddbutt[id]), buttonhasimage(id)) << id;
    if (buttonhasimage(id)) {
      EXPECT_FLOAT_EQ(gfx::handleX(ddbutt[id]), 5) << id;
      EXPECT_FLOAT_EQ(gfx::handleY(ddbutt[id]), 2) << id;
    }
  }
  // The lower-case "ui" spellings find the "UI" folder.
  EXPECT_TRUE(gfx::valid(ddresume));
  EXPECT_TRUE(gfx::valid(ddstonesetmenu));
  EXPECT_TRUE(gfx::valid(ddingamemenu));
  // Every other menu sign index must stay without an image.
  for (int sign = 0; sign < ddmenusign.size(); ++sign)
    EXPECT_EQ(gfx::valid(ddmenusign[sign]), sign == 5 || sign == 6) << sign;
  // The pointer masks keep their handle at the top-left, the pictures are centred.
  for (gfx::Image mask : {ddcoll, ddcoll2}) {
    ASSERT_TRUE(gfx::valid(mask));
    EXPECT_FLOAT_EQ(gfx::handleX(mask), 0);
    EXPECT_FLOAT_EQ(gfx::handleY(mask), 0);
  }
  for (gfx::Image img : {ddscoresmenu, ddhelparrow, ddhelpclick, ddpausesign, ddscoresbar, ddwelcomesign,
                         ddhelp1, ddhelp2, ddshowhelp, ddmenuhelp, ddcredits1, ddcredits2, ddcredits3,
                         ddquit, ddcreateplayer, dddeleteplayer, ddplayermenu, ddopti, ddchange, ddcheckbox,
                         ddhook}) {
    ASSERT_TRUE(gfx::valid(img));
    EXPECT_FLOAT_EQ(gfx::handleX(img), 4);
    EXPECT_FLOAT_EQ(gfx::handleY(img), 3);
  }
}

// A missing file is fatal: the process exits with code 1, and its output names the relative path.
TEST_F(MenuimagesTest, MissingButtonImageEndsWithAMessageNamingIt) {
  writemenufiles(data, "dataEN/UI/bch.png");
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(loadmenustuff(), ::testing::ExitedWithCode(1), "dataEN/UI/bch.png");
}

// A file that exists but is not a PNG fails the same way as a missing one.
TEST_F(MenuimagesTest, UnreadableImageEndsWithAMessageNamingIt) {
  writemenufiles(data, "dataEN/UI/opti.png");
  data.write("dataEN/UI/opti.png", "not a picture");
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(loadmenustuff(), ::testing::ExitedWithCode(1), "dataEN/UI/opti.png");
}

// Runs only when the generated data folder is present, and checks the real button images against
// the table.
TEST_F(MenuimagesTest, GeneratedDataLoads) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  pmtest::InFolder in(pmtest::dataRoot());
  loadmenustuff();
  for (int id = 1; id <= buttoncount; ++id) EXPECT_EQ(gfx::valid(ddbutt[id]), buttonhasimage(id)) << id;
}

}  // namespace
}  // namespace pm
