/*
 * Holds the level screen's image handles as globals, 0 meaning not loaded. loadgamestuff fills the
 * fixed set through need, which picks a centred or top-left load. Backdrop and chapter images
 * change per level through replace, which frees the old handle before loading the new one.
 * backdropnumber and musictrack turn the adventure flag, game type and level into the numbers of
 * those files.
 */
#include "gameplay/gamestuff.h"

#include <string>

#include "core/dataload.h"
#include "platform/globals.h"

namespace pm {

Image ddchain = 0, ddglowstar = 0, ddflash = 0, ddflashexpl = 0, ddblack = 0;
Image ddbgbuildback1 = 0, ddbgbuildback2 = 0, ddbgbuildback3 = 0, ddbgbuildback4 = 0;
Image ddgameui = 0;
Arr<Image, 5> ddstones;
Image ddcannon = 0, ddtail = 0, ddtail2 = 0;
Image ddtimer = 0, ddtimerarrow = 0, ddtimerfill = 0;
Image ddlosesign = 0, ddlosesignendless = 0, ddwinsign = 0;
Image ddpubomb = 0, ddbombflare = 0;
Arr<Image, 10> ddgl, ddglo, dddirt, ddcolor, ddarrow, ddglowstarcolor;
Arr<Image, 6> ddpuempty, ddpufill, ddpucoll;
Image ddpuframe = 0, ddplaysign = 0;
Arr<Image, 11> ddpatt;
Arr<Image, 24> ddtileshadow;
Image ddgamebg1 = 0, ddgamebg2 = 0, ddgamebg3 = 0, ddgamebg4 = 0;
Arr<Image, 24> ddtile;
Image ddstorytext = 0;

static void resetGamestuff() {
  ddchain = ddglowstar = ddflash = ddflashexpl = ddblack = 0;
  ddbgbuildback1 = ddbgbuildback2 = ddbgbuildback3 = ddbgbuildback4 = 0;
  ddgameui = 0;
  ddstones.clear();
  ddcannon = ddtail = ddtail2 = 0;
  ddtimer = ddtimerarrow = ddtimerfill = 0;
  ddlosesign = ddlosesignendless = ddwinsign = 0;
  ddpubomb = ddbombflare = 0;
  ddgl.clear(), ddglo.clear(), dddirt.clear(), ddcolor.clear(), ddarrow.clear();
  ddglowstarcolor.clear();
  ddpuempty.clear(), ddpufill.clear(), ddpucoll.clear();
  ddpuframe = ddplaysign = 0;
  ddpatt.clear(), ddtileshadow.clear();
  ddgamebg1 = ddgamebg2 = ddgamebg3 = ddgamebg4 = 0;
  ddtile.clear();
  ddstorytext = 0;
}
PM_REGISTER_RESET(resetGamestuff);

namespace {

// Selects loadimagemid for centre and loadimage for topleft.
enum Handle { topleft, centre };

// The data folder is expected to be complete; a missing image ends the program with a message
// naming it rather than drawing nothing.
Image need(const std::string& path, Handle h) {
  return h == centre ? loadimagemid(path) : loadimage(path);
}

// Freeing first means entering level after level does not leave the previous backdrop or tiles
// loaded.
void replace(Image& img, const std::string& path, Handle h) {
  gfx::freeImage(img);
  img = need(path, h);
}

// All fixed game images live under dataEN/game/.
std::string gamefile(const std::string& name) { return "dataEN/game/" + name; }
std::string num(int i) { return std::to_string(i); }

}  // namespace

int loadgamestuff() {
  ddchain = need(gamefile("chain.png"), centre);
  ddglowstar = need(gamefile("glowstar.png"), centre);
  ddflash = need(gamefile("flash.png"), centre);
  ddflashexpl = need(gamefile("flashexplosion.png"), centre);
  ddblack = need("dataEN/BG/black.png", centre);
  ddbgbuildback1 = need("dataEN/BG/drops/1/bgbuildback.png", topleft);
  ddbgbuildback2 = need("dataEN/BG/drops/2/bgbuildback.png", topleft);
  ddbgbuildback3 = need("dataEN/BG/drops/3/bgbuildback.png", topleft);
  ddbgbuildback4 = need("dataEN/BG/drops/4/bgbuildback.png", topleft);
  ddgameui = need(gamefile("gameui.png"), topleft);
  // Sheet s is named with a 2 after its number: set 3 loads stones32.png.
  for (int s = 1; s <= 4; ++s) ddstones[s] = need(gamefile("stones" + num(s) + "2.png"), topleft);
  ddcannon = need(gamefile("cannon.png"), centre);
  ddtail = need(gamefile("tail.png"), centre);
  ddtail2 = need(gamefile("tail2.png"), centre);
  ddtimer = need(gamefile("timer.png"), centre);
  ddtimerarrow = need(gamefile("timerarrow.png"), centre);
  ddtimerfill = need(gamefile("timerfill.png"), centre);
  ddlosesign = need(gamefile("losesign.png"), centre);
  ddlosesignendless = need(gamefile("losesignendless.png"), centre);
  ddwinsign = need(gamefile("winsign.png"), centre);
  ddpubomb = need(gamefile("pubomb.png"), centre);
  ddbombflare = need(gamefile("bombflare.png"), centre);
  // Colour tables fill indices 1..9, and index 0 stays 0.
  for (int i = 1; i <= 9; ++i) ddgl[i] = need(gamefile("glb" + num(i) + ".png"), centre);
  for (int i = 1; i <= 9; ++i) ddglo[i] = need(gamefile("glo" + num(i) + ".png"), centre);
  for (int i = 1; i <= 9; ++i) dddirt[i] = need(gamefile("dirt" + num(i) + ".png"), centre);
  for (int i = 1; i <= 9; ++i) ddcolor[i] = need(gamefile("color" + num(i) + ".png"), centre);
  for (int i = 1; i <= 9; ++i) ddarrow[i] = need(gamefile("arrow" + num(i) + ".png"), centre);
  for (int i = 1; i <= 9; ++i)
    ddglowstarcolor[i] = need(gamefile("glowstar" + num(i) + ".png"), centre);
  for (int i = 1; i <= 5; ++i) ddpuempty[i] = need(gamefile("pu" + num(i) + "empty.png"), centre);
  for (int i = 1; i <= 5; ++i) ddpufill[i] = need(gamefile("pu" + num(i) + ".png"), centre);
  for (int i = 1; i <= 5; ++i) ddpucoll[i] = need(gamefile("pu" + num(i) + "collect.png"), centre);
  ddpuframe = need(gamefile("puframe2.png"), centre);
  ddplaysign = need(gamefile("playsign.png"), centre);
  // Targets load patt1..10 and shadows sh1..23; index 0 of each table is unused.
  for (int i = 1; i <= 10; ++i) ddpatt[i] = need(gamefile("patt" + num(i) + ".png"), centre);
  for (int i = 1; i <= 23; ++i)
    ddtileshadow[i] = need("dataEN/BG/shadows/sh" + num(i) + ".png", centre);
  return 0;
}

int backdropnumber(int adventure, int gametype, int level) {
  // The adventure cycles the 17 backdrops by level: level 16 gives 17, and level 17 gives 1.
  // Single games shift by 5 × game type, so game type 5 at level 3 gives (3 + 25) % 17 + 1 = 12.
  return adventure == 1 ? level % 17 + 1 : (level + 5 * gametype) % 17 + 1;
}

int musictrack(int adventure, int gametype, int level) {
  // Adventure level 4 gives track 2, and game type 2 at level 4 gives (4 + 2) % 3 + 1 = 1.
  return adventure == 1 ? level % 3 + 1 : (level + gametype) % 3 + 1;
}

void loadbackdrop(int n) {
  // Quarter k comes from folder k, so ddgamebg1..4 hold the pieces that drawbackdrop places at
  // offsets (0,0), (512,0), (0,384) and (512,384).
  Image* quarter[] = {&ddgamebg1, &ddgamebg2, &ddgamebg3, &ddgamebg4};
  for (int k = 1; k <= 4; ++k)
    replace(*quarter[k - 1], "dataEN/BG/drops/" + num(k) + "/b" + num(n) + ".png", topleft);
}

void loadchapter(int level) {
  // Ten levels per chapter: levels 1..10 use bg1, and 11..20 use bg2.
  const std::string folder = "dataEN/BG/bg" + num((level - 1) / 10 + 1) + "/";
  // All 23 tiles and the story text are swapped together, so they always come from the same
  // chapter.
  for (int i = 1; i <= 23; ++i) replace(ddtile[i], folder + "tile" + num(i) + ".png", centre);
  replace(ddstorytext, folder + "storytext.png", centre);
}

}  // namespace pm
