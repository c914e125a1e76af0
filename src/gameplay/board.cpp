/*
 * Keeps the stone and pattern tables, each filled at its lowest free slot, and turns a level file
 * into board cells. levelpath picks the file for the game mode, readlevel loads its 201 values
 * into hla, and cellx/celly place cell i on the lattice row by row.
 */
#include "gameplay/board.h"

#include "core/dataload.h"
#include "platform/globals.h"
#include "platform/files.h"

namespace pm {

Arr<int, maxstones + 1> stx, sty, sta, stpu, stfly, stdark, stkill, stglow, strumble;
Arr<int, maxpatts + 1> pattx, patty, patta, pattglow, pattkill;
Arr<int, 202> hla;

static void resetBoard() {
  stx.clear(), sty.clear(), sta.clear(), stpu.clear(), stfly.clear();
  stdark.clear(), stkill.clear(), stglow.clear(), strumble.clear();
  pattx.clear(), patty.clear(), patta.clear(), pattglow.clear(), pattkill.clear();
  hla.clear();
}
PM_REGISTER_RESET(resetBoard);

int inststone(int x, int y, int a, int pu) {
  // Slot 0 is never used. A reused slot gets every state field reset, so nothing carries over from
  // the stone that freed it.
  for (int i = 1; i <= maxstones; ++i) {
    if (sta[i] != 0) continue;
    sta[i] = a;
    stx[i] = x;
    sty[i] = y;
    stpu[i] = pu;
    stdark[i] = 0;
    stglow[i] = 0;
    stkill[i] = 0;
    stfly[i] = 0;
    strumble[i] = 0;
    return i;
  }
  return maxstones + 1;
}

int instpatt(int x, int y, int a) {
  for (int i = 1; i <= maxpatts; ++i) {
    if (patta[i] != 0) continue;
    patta[i] = a;
    pattx[i] = x;
    patty[i] = y;
    pattglow[i] = 0;
    pattkill[i] = 0;
    return i;
  }
  return maxpatts + 1;
}

// Each 19 cells of the walk are a row of 10 (x 301..949) and a row of 9 (x 337..913).
int cellx(int i) {
  // Example: i = 25 gives q = 6 and x = 301 + 432 = 733; with p = 1, r = 2 and y = y0 + 72. i = 15
  // gives x = 697 and y = y0 + 36.
  int q = i % 19;
  return q < 10 ? 301 + 72 * q : 337 + 72 * (q - 10);
}

int celly(int i, int y0) {
  int p = i / 19, q = i % 19;
  int r = q < 10 ? 2 * p : 2 * p + 1;
  return y0 + 36 * r;
}

std::string levelpath(int adventure, int gametype, int level) {
  const std::string n = std::to_string(level);
  if (adventure == 1 && gametype == 1) {
    // Adventure levels are padded to three digits: level 7 becomes lvla007.lvl.
    const char* pad = level < 10 ? "00" : level < 100 ? "0" : "";
    return "dataEN/levelz/adventureclassic/lvla" + std::string(pad) + n + ".lvl";
  }
  if (adventure == 0 && gametype >= 5 && gametype <= 8)
    return "dataEN/levelz/singleclassic/lvls" + std::to_string(gametype - 4) + n + ".lvl";
  if (gametype == 2) {
    static const char* endlessfiles[] = {"lvls11", "lvls21", "lvls23", "lvls14", "lvls15"};
    // Endless maps each level 1..5 to a fixed file; any other level gets no file.
    if (level < 1 || level > 5) return "";
    return "dataEN/levelz/singleclassic/" + std::string(endlessfiles[level - 1]) + ".lvl";
  }
  if (adventure == 0 && gametype >= 11 && gametype <= 14)
    return "dataEN/levelz/singlepuzzles/puzzles" + std::to_string(gametype - 10) + n + ".lvl";
  return "";
}

void readlevel(const std::string& path) {
  if (!files::fileExists(path)) datafilefailed(path);
  files::Reader in(path);
  for (int i = 0; i < levelcells; ++i) {
    const int v = in.readInt();
    // A value read past the end of the file marks the cell -1. The second integer is still read so
    // the next record starts in the right place.
    hla[i] = in.shortRead() ? -1 : v;
    in.readInt();  // the second integer of each record is not used
  }
}

}  // namespace pm
