/*
 * Defines the menu and dialog image handles and loads them from a table that pairs each handle
 * with its file path and a centre flag. loadmenustuff first walks that table in order, then fills
 * the button table for ids 1..buttoncount from buttonnames, skipping ids that buttonhasimage
 * rejects. The registered reset zeroes every handle the table names and clears ddmenusign.
 */
#include "core/menuimages.h"

#include <string>

#include "core/dataload.h"
#include "platform/globals.h"

namespace pm {

// Indexed by button id, so element 0 stays empty and each id maps straight to its name, e.g. id 20
// (bndown) gives "dataEN/UI/bndown.png"; the entries must stay in the order of the id constants.
const char* const buttonnames[buttoncount + 1] = {
    "",     "bcn2",  "bc",    "be2",    "bm",     "bp",      "bu",      "bs",   "bst",
    "be",   "bpl",   "bcn",   "bi",     "bmm",    "bo1",     "brg",     "bsb",  "bmap",
    "bcl",  "bok",   "bndown", "bnup",  "bnmove", "bnleft",  "bnright", "bnmove2", "bo2",
    "bcr",  "bhe",   "bpm",   "bnext",  "bnp",    "bdp",     "bsp",     "bre",  "br",
    "bn",   "bstart", "bh2",  "bh3",    "bh4",    "bh5",     "bsm",     "bsh",  "bcr2",
    "bch",
};

gfx::Image ddcoll2 = 0;
gfx::Image ddscoresmenu = 0;
gfx::Image ddhelparrow = 0;
gfx::Image ddhelpclick = 0;
gfx::Image ddpausesign = 0;
gfx::Image ddscoresbar = 0;
gfx::Image ddwelcomesign = 0;
gfx::Image ddingamemenu = 0;
gfx::Image ddresume = 0;
gfx::Image ddstonesetmenu = 0;
gfx::Image ddhelp1 = 0;
gfx::Image ddhelp2 = 0;
gfx::Image ddshowhelp = 0;
gfx::Image ddmenuhelp = 0;
Arr<gfx::Image, 9> ddmenusign;
gfx::Image ddcredits1 = 0;
gfx::Image ddcredits2 = 0;
gfx::Image ddcredits3 = 0;
gfx::Image ddquit = 0;
gfx::Image ddcreateplayer = 0;
gfx::Image dddeleteplayer = 0;
gfx::Image ddplayermenu = 0;
gfx::Image ddopti = 0;
gfx::Image ddchange = 0;
gfx::Image ddcheckbox = 0;
gfx::Image ddhook = 0;

namespace {

// slot is the handle to fill, file its path, and centre is passed unchanged to replaceimage.
struct MenuImage {
  gfx::Image* slot;
  const char* file;
  bool centre;
};

// The single images in loading order.
const MenuImage menuimages[] = {
    {&ddcoll2, "dataEN/UI/coll2.png", false},
    {&ddscoresmenu, "dataEN/UI/scoresmenu.png", true},
    {&ddhelparrow, "dataEN/UI/helparrow.png", true},
    {&ddhelpclick, "dataEN/UI/helpclick.png", true},
    {&ddpausesign, "dataEN/UI/pausesign.png", true},
    {&ddscoresbar, "dataEN/UI/scoresbar.png", true},
    {&ddwelcomesign, "dataEN/UI/welcomesign.png", true},
    {&ddingamemenu, "dataEN/game/ingamemenu.png", true},
    {&ddresume, "dataEN/ui/resume.png", true},
    {&ddstonesetmenu, "dataEN/ui/stonesetmenu.png", true},
    {&ddhelp1, "dataEN/UI/help1.png", true},
    {&ddhelp2, "dataEN/UI/help2.png", true},
    {&ddshowhelp, "dataEN/UI/showhelp.png", true},
    {&ddmenuhelp, "dataEN/UI/menuhelp.png", true},
    {&ddmenusign[5], "dataEN/UI/menusign5.png", true},
    {&ddmenusign[6], "dataEN/UI/menusign6.png", true},
    {&ddcredits1, "dataEN/UI/credits1.png", true},
    {&ddcredits2, "dataEN/UI/credits2.png", true},
    {&ddcredits3, "dataEN/UI/credits3.png", true},
    {&ddquit, "dataEN/UI/textquit.png", true},
    {&ddcreateplayer, "dataEN/UI/createplayer.png", true},
    {&dddeleteplayer, "dataEN/UI/deleteplayer.png", true},
    {&ddplayermenu, "dataEN/UI/playermenu.png", true},
    {&ddopti, "dataEN/UI/opti.png", true},
    {&ddchange, "dataEN/UI/change.png", true},
    {&ddcheckbox, "dataEN/UI/cb.png", true},
    {&ddhook, "dataEN/UI/h.png", true},
    {&ddcoll, "dataEN/UI/coll.png", false},
};

// Covers exactly the handles in menuimages, including ddcoll, which is defined elsewhere;
// ddmenusign is cleared whole because only elements 5 and 6 appear in the table.
void resetMenuimages() {
  for (const MenuImage& m : menuimages) *m.slot = 0;
  ddmenusign.clear();
}
PM_REGISTER_RESET(resetMenuimages);

}  // namespace

// The listed ids have no image file; any id outside 1..buttoncount also gives false, e.g. 0 or 46,
// while id 8 (bst) gives true.
bool buttonhasimage(int id) {
  switch (id) {
    case bcn2: case bu: case bs: case bpl: case bcn: case bsb: case bpm: case bnext:
    case bsp: case bre: case bh2: case bh3: case bh4: case bh5:
      return false;
    default:
      return id >= 1 && id <= buttoncount;
  }
}

int loadmenustuff() {
  // Single images load before the buttons.
  for (const MenuImage& m : menuimages) replaceimage(*m.slot, m.file, m.centre);
  for (int id = 1; id <= buttoncount; ++id) {
    if (buttonhasimage(id))
      replaceimage(ddbutt[id], std::string("dataEN/UI/") + buttonnames[id] + ".png", true);
  }
  // Always 0; failures are left to replaceimage.
  return 0;
}

}  // namespace pm
