/*
 * Keeps up to 20 floating messages: instmeldung fills a slot, and showmeldungen ages, raises and
 * fades each one per frame until it is freed at age 30.
 */
#include "gameplay/meldungen.h"

#include "core/degrees.h"
#include "core/fonter.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

Arr<int, maxmeld + 1> mex, mey, mer;
Arr<std::string, maxmeld + 1> mes;

static void resetMeldungen() {
  mex.clear(), mey.clear(), mer.clear(), mes.clear();
}
PM_REGISTER_RESET(resetMeldungen);

int instmeldung(int x, int y, const std::string& s) {
  int i = 1;
  while (i < maxmeld && mer[i] != 0) ++i;
  mer[i] = 1;
  mes[i] = s;
  mex[i] = x;
  mey[i] = y;
  return 0;
}

int showmeldungen() {
  const float a = gfx::alpha();
  for (int i = 1; i <= maxmeld; ++i) {
    if (mer[i] == 0) continue;
    mer[i] += 1;
    mey[i] -= 1;
    // Past age 15 the factor turns negative; drawing clamps it to invisible.
    gfx::setAlpha(static_cast<float>(cosDeg(6 * mer[i]) * a));
    textout(mes[i], mex[i], mey[i], 3, 1);
    if (mer[i] == 30) mer[i] = 0;
  }
  gfx::setAlpha(a);
  return 0;
}

int killmeldungen() {
  for (int i = 1; i <= maxmeld; ++i) mer[i] = 0;
  return 0;
}

}  // namespace pm
