#pragma once
// The images of the main menu and every pop-up dialog, the pause sign, the two pointer masks
// and the button table. Loaded once by the loading screen and never released.
#include "core/butt.h"
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

// Button ids. Each name is also the name of its image file "dataEN/UI/<name>.png"; the ids
// 1, 6, 7, 10, 11, 16, 29, 30, 33, 34 and 38..41 have no image.
constexpr int bcn2 = 1;
constexpr int bc = 2;
constexpr int be2 = 3;
constexpr int bm = 4;
constexpr int bp = 5;
constexpr int bu = 6;
constexpr int bs = 7;
constexpr int bst = 8;
constexpr int be = 9;
constexpr int bpl = 10;
constexpr int bcn = 11;
constexpr int bi = 12;
constexpr int bmm = 13;
constexpr int bo1 = 14;
constexpr int brg = 15;
constexpr int bsb = 16;
constexpr int bmap = 17;
constexpr int bcl = 18;
constexpr int bok = 19;
constexpr int bndown = 20;
constexpr int bnup = 21;
constexpr int bnmove = 22;
constexpr int bnleft = 23;
constexpr int bnright = 24;
constexpr int bnmove2 = 25;
constexpr int bo2 = 26;
constexpr int bcr = 27;
constexpr int bhe = 28;
constexpr int bpm = 29;
constexpr int bnext = 30;
constexpr int bnp = 31;
constexpr int bdp = 32;
constexpr int bsp = 33;
constexpr int bre = 34;
constexpr int br = 35;
constexpr int bn = 36;
constexpr int bstart = 37;
constexpr int bh2 = 38;
constexpr int bh3 = 39;
constexpr int bh4 = 40;
constexpr int bh5 = 41;
constexpr int bsm = 42;
constexpr int bsh = 43;
constexpr int bcr2 = 44;
constexpr int bch = 45;
constexpr int buttoncount = 45;

// The name of each button id (element 0 unused).
extern const char* const buttonnames[buttoncount + 1];
// True for the ids that have an image in the button table.
bool buttonhasimage(int id);

extern gfx::Image ddcoll2;        // pointer mask for the single-game map's level cells
extern gfx::Image ddscoresmenu;
extern gfx::Image ddhelparrow;
extern gfx::Image ddhelpclick;
extern gfx::Image ddpausesign;
extern gfx::Image ddscoresbar;
extern gfx::Image ddwelcomesign;
extern gfx::Image ddingamemenu;
extern gfx::Image ddresume;
extern gfx::Image ddstonesetmenu;
extern gfx::Image ddhelp1;
extern gfx::Image ddhelp2;
extern gfx::Image ddshowhelp;
extern gfx::Image ddmenuhelp;
extern Arr<gfx::Image, 9> ddmenusign;  // 5 single games, 6 adventure
extern gfx::Image ddcredits1;
extern gfx::Image ddcredits2;
extern gfx::Image ddcredits3;
extern gfx::Image ddquit;
extern gfx::Image ddcreateplayer;
extern gfx::Image dddeleteplayer;
extern gfx::Image ddplayermenu;
extern gfx::Image ddopti;
extern gfx::Image ddchange;
extern gfx::Image ddcheckbox;
extern gfx::Image ddhook;

// Loads the images above, ddcoll, and the button table; returns 0.
int loadmenustuff();

}  // namespace pm
