#pragma once
// The adventure map (screen mode 13): the current player's way through the twelve chapters.
// Each chapter picture turns from grey to colour as its levels are won; the chapter in play
// pulses. The start button enters the next adventure level.
#include "core/table.h"

namespace pm {

constexpr int chapters = 12;

extern Arr<int, 13> mapx, mapy;  // chapter centres 1..12

// Enters the adventure map. Returns 0.
int instadventuremap();
// One frame of the adventure map. Returns 0.
int showadventuremap();

// Progress of chapter k for a player whose next adventure level is `reached`: 0 nothing won, 1..10 levels won, 11 complete
// and a later chapter begun.
int chapterprogress(int k, int reached);
// The chapter of the next level to play, 0 once the adventure is complete.
int currentchapter(int reached);
// Left of this x the chapter's picture shows in colour.
int chaptersplit(int k, int reached);

}  // namespace pm
