#include "gameplay/gamestuff.h"

#include "core/globals.h"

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

}  // namespace pm
