#pragma once
// The start-up images: what the game shows before the loading screen has loaded the rest (the
// two logos, the pointer, the loading screen's pictures and the title picture's pieces).
// loadload loads them and sets the title picture's pieces at rest.
#include "core/shatter.h"
#include "core/table.h"
#include "core/tilehomes.h"  // the piece homes of every 23-piece picture
#include "platform/gfx.h"

namespace pm {

extern Arr<gfx::Image, 13> ddbgcomplete;  // complete picture of chapter 1..12, quarter size
extern Arr<gfx::Image, 31> ddmenutile;    // the 23 pieces of the title picture
extern gfx::Image ddcursor, ddcursor2;
extern gfx::Image ddtitleover;
extern gfx::Image ddloadbg1, ddloadbg2, ddloadbg3, ddloadbg4;
extern gfx::Image ddloadbar, ddloadtext, ddloadfill;
extern gfx::Image ddlogo, ddlogoglow;
extern gfx::Image ddlogo1;  // "brightmoor.png", shown by logo screen 2
extern gfx::Image ddlogo2;  // "qrv.jpg", shown by logo screen 1

// The title picture's piece table, slots 1..23.
extern Arr<int, 31> menutilex, menutiley;
extern Arr<float, 31> menutilerx, menutilery;
extern Arr<float, 31> menutilelx, menutilely;
extern Arr<float, 31> menutilerotation;
extern Arr<float, 31> menutilesc;
extern Arr<float, 31> menutilelsc;

int loadload();

// The title picture as the crack-and-shatter animation sees it.
ShatterPicture titlepicture();

}  // namespace pm
