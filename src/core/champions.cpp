#include "core/champions.h"

#include "core/globals.h"

namespace pm {

Arr<std::string, 16> adchamp;
Arr<int, 16> adscore;
Arr<int, 16> adchlevel;
Arr<std::string, 16> singlechamp;
Arr<int, 16> singlescore;
Arr<std::string, 36> singlelevelchamp;
Arr<int, 36> singlelevelscore;
int rank = 0;

static void resetChampions() {
  adchamp.clear();
  adscore.clear();
  adchlevel.clear();
  singlechamp.clear();
  singlescore.clear();
  singlelevelchamp.clear();
  singlelevelscore.clear();
  rank = 0;
}
PM_REGISTER_RESET(resetChampions);

int loadchampions() { return 0; }
int savechampions(int) { return 0; }
int checkchampions(int) { return 0; }
int levelentry(int, int) { return 0; }

}  // namespace pm
