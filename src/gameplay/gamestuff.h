#pragma once
// The images of the level screen and its companions. The first group is loaded once by
// loadgamestuff (the loading screen calls it); the per-level images are replaced by the level
// entry.
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

using gfx::Image;

extern Image ddchain, ddglowstar, ddflash, ddflashexpl, ddblack;
extern Image ddbgbuildback1, ddbgbuildback2, ddbgbuildback3, ddbgbuildback4;
extern Image ddgameui;
extern Arr<Image, 5> ddstones;  // stone sheets of the stone sets 1..4
extern Image ddcannon, ddtail, ddtail2;
extern Image ddtimer, ddtimerarrow, ddtimerfill;
extern Image ddlosesign, ddlosesignendless, ddwinsign;
extern Image ddpubomb, ddbombflare;
extern Arr<Image, 10> ddgl, ddglo, dddirt, ddcolor, ddarrow, ddglowstarcolor;  // by colour 1..9
extern Arr<Image, 6> ddpuempty, ddpufill, ddpucoll;  // by power-up kind 1..5
extern Image ddpuframe, ddplaysign;
extern Arr<Image, 11> ddpatt;         // by target colour 1..10
extern Arr<Image, 24> ddtileshadow;   // by tile 1..23

// Per level: the four backdrop quarters, and in the adventure the chapter's tiles and story text.
extern Image ddgamebg1, ddgamebg2, ddgamebg3, ddgamebg4;
extern Arr<Image, 24> ddtile;
extern Image ddstorytext;

int loadgamestuff();

// Backdrop number 1..17 and level music track 1..3 of a level.
int backdropnumber(int adventure, int gametype, int level);
int musictrack(int adventure, int gametype, int level);
// Replaces the four backdrop quarters by backdrop n.
void loadbackdrop(int n);
// Replaces the tiles and story text by those of the chapter of an adventure level.
void loadchapter(int level);

}  // namespace pm
