#pragma once
// The cannon at the bottom of the board: aims at a column, eases toward it, loads the next stone
// and fires it when the board is at rest.

namespace pm {

extern int cx;              // cannon x, eases toward zielx
extern int cy;              // cannon y; the loaded stone sits at cy - 18
extern int zielx;           // aimed column x, 301..949 in steps of 36
extern int rueckstoss;      // recoil in px, 5 on firing, then down to 0
extern int aktstone;        // stone-table slot of the loaded stone, 0 = cannon empty
extern int aktstoneappear;  // fade-in countdown of the loaded stone
extern int nextcol;         // colour of the last stone loaded
extern int pattcount;       // open puzzle target cells (colour 1..9), recounted every frame

// The column that mouse x aims at.
int aimcolumn(int mousex);
// Runs and draws the cannon for one frame.
int drawcannon();

}  // namespace pm
