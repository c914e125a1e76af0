#include "gameplay/cannon.h"

#include "core/globals.h"

namespace pm {

int cx = 0, cy = 0, zielx = 0, rueckstoss = 0;
int aktstone = 0, aktstoneappear = 0, nextcol = 0, pattcount = 0;

static void resetCannon() {
  cx = cy = zielx = rueckstoss = 0;
  aktstone = aktstoneappear = nextcol = pattcount = 0;
}
PM_REGISTER_RESET(resetCannon);

}  // namespace pm
