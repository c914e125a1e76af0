/*
 * Loads the loading-screen, logo, pointer and title images into global slots, and keeps the
 * per-piece state of the shattering title picture in parallel arrays indexed 1..shatterpieces.
 * loadload sets that state to rest after loading. titlepicture hands out a ShatterPicture whose
 * pieces point into these arrays, so whatever moves a piece through it changes the globals.
 */
#include "core/logo.h"

#include <string>

#include "core/dataload.h"
#include "platform/globals.h"

namespace pm {

Arr<gfx::Image, 13> ddbgcomplete;
Arr<gfx::Image, 31> ddmenutile;
gfx::Image ddcursor = 0, ddcursor2 = 0;
gfx::Image ddtitleover = 0;
gfx::Image ddloadbg1 = 0, ddloadbg2 = 0, ddloadbg3 = 0, ddloadbg4 = 0;
gfx::Image ddloadbar = 0, ddloadtext = 0, ddloadfill = 0;
gfx::Image ddlogo = 0, ddlogoglow = 0;
gfx::Image ddlogo1 = 0, ddlogo2 = 0;

Arr<int, 31> menutilex, menutiley;
Arr<float, 31> menutilerx, menutilery;
Arr<float, 31> menutilelx, menutilely;
Arr<float, 31> menutilerotation;
Arr<float, 31> menutilesc;
Arr<float, 31> menutilelsc;

namespace {

// Only forgets the handles by setting them to 0; the images are not freed here.
void resetLogo() {
  ddbgcomplete.clear();
  ddmenutile.clear();
  ddcursor = ddcursor2 = ddtitleover = 0;
  ddloadbg1 = ddloadbg2 = ddloadbg3 = ddloadbg4 = 0;
  ddloadbar = ddloadtext = ddloadfill = 0;
  ddlogo = ddlogoglow = ddlogo1 = ddlogo2 = 0;
  menutilex.clear();
  menutiley.clear();
  menutilerx.clear();
  menutilery.clear();
  menutilelx.clear();
  menutilely.clear();
  menutilerotation.clear();
  menutilesc.clear();
  menutilelsc.clear();
}
PM_REGISTER_RESET(resetLogo);

void setpiecesatrest() {
  for (int i = 1; i <= shatterpieces; ++i) {
    menutilex[i] = tilehomex[i];
    menutiley[i] = tilehomey[i];
    menutilerx[i] = static_cast<float>(tilehomex[i]);
    menutilery[i] = static_cast<float>(tilehomey[i]);
    menutilelx[i] = 0;
    menutilely[i] = 0;
    menutilerotation[i] = 1;
    menutilesc[i] = 1;
    // Each piece gets its own small value, for example 0.002 for piece 10.
    menutilelsc[i] = static_cast<float>(i) * 0.0002f;
  }
}

}  // namespace

int loadload() {
  // Backgrounds 1..12 go to slots 1..12, and slot 0 stays unused. Each replaceimage frees what its
  // slot held, so a second loadload releases the earlier images.
  for (int n = 1; n <= 12; ++n)
    replaceimage(ddbgcomplete[n], "dataEN/BG/bg" + std::to_string(n) + "/complete.png", false);
  // Only background 1 has its pieces loaded, each with its handle centred.
  for (int i = 1; i <= shatterpieces; ++i)
    replaceimage(ddmenutile[i], "dataEN/BG/bg1/tile" + std::to_string(i) + ".png", true);
  replaceimage(ddcursor, "dataEN/UI/cursor.png", true);
  replaceimage(ddcursor2, "dataEN/UI/cursor2.png", true);
  replaceimage(ddtitleover, "dataEN/BG/titleover.png", false);
  replaceimage(ddloadbg1, "dataEN/BG/drops/1/title2.png", false);
  replaceimage(ddloadbg2, "dataEN/BG/drops/2/title2.png", false);
  replaceimage(ddloadbg3, "dataEN/BG/drops/3/title2.png", false);
  replaceimage(ddloadbg4, "dataEN/BG/drops/4/title2.png", false);
  replaceimage(ddloadbar, "dataEN/UI/loadbar.png", true);
  replaceimage(ddloadtext, "dataEN/UI/loadtext.png", true);
  replaceimage(ddloadfill, "dataEN/UI/loadfill.png", true);
  replaceimage(ddlogo, "dataEN/UI/logo2.png", true);
  replaceimage(ddlogoglow, "dataEN/UI/logoglow.png", true);
  replaceimage(ddlogo1, "dataEN/logos/brightmoor.png", true);
  replaceimage(ddlogo2, "dataEN/logos/qrv.jpg", true);
  // Runs after the images are in, so every loadload puts each piece back to rest.
  setpiecesatrest();
  return 0;
}

ShatterPicture titlepicture() {
  ShatterPicture pic;
  // Image handles are copied at call time, so a call before loadload gets the 0 the reset left.
  pic.complete = ddbgcomplete[1];
  for (int i = 1; i <= shatterpieces; ++i) {
    pic.piece[i] = ShatterPiece{&menutilex[i],  &menutiley[i],        &menutilerx[i],
                                &menutilery[i], &menutilelx[i],       &menutilely[i],
                                &menutilerotation[i], &menutilesc[i], &menutilelsc[i],
                                ddmenutile[i]};
  }
  return pic;
}

}  // namespace pm
