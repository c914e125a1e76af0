#pragma once
// Floating score messages that rise from where points were won or lost.
#include <string>

#include "core/table.h"

namespace pm {

constexpr int maxmeld = 20;

extern Arr<int, maxmeld + 1> mex, mey;  // text centre x, text top y
extern Arr<std::string, maxmeld + 1> mes;
extern Arr<int, maxmeld + 1> mer;       // age in frames, 0 = free

int instmeldung(int x, int y, const std::string& s);
int showmeldungen();
int killmeldungen();

}  // namespace pm
