#pragma once
// Named integer constants shared by every subsystem: game types, the board's table sizes and the
// full clock (the player file keeps both), sound ids, pop-up ids.

namespace pm {

// Argument of loadplayers and savechampions that writes the default files first.
constexpr int def = 9999;

// Game types (`gametype`). 1 is the adventure's classic levels and has no name of its own.
constexpr int endless = 2;
constexpr int classic1 = 5;
constexpr int classic2 = 6;
constexpr int classic3 = 7;
constexpr int classic4 = 8;
constexpr int puzzles1 = 11;
constexpr int puzzles2 = 12;
constexpr int puzzles3 = 13;
constexpr int puzzles4 = 14;

constexpr bool classicseries(int t) { return t >= classic1 && t <= classic4; }
constexpr bool puzzleseries(int t) { return t >= puzzles1 && t <= puzzles4; }

constexpr int maxstones = 500;  // stone table slots 1..500
constexpr int maxpatts = 500;   // pattern table slots 1..500
constexpr int maxplaytime = 266;  // a level's full clock

// Sound ids of the sound table.
constexpr int soundwin = 1;
constexpr int soundnewbest = 2;
constexpr int soundmark1 = 3;
constexpr int soundmark2 = 4;
constexpr int soundturnup = 5;
constexpr int soundturndown = 6;
constexpr int sounddo2 = 7;
constexpr int soundshuffle = 8;
constexpr int soundhint = 9;
constexpr int soundfailure = 10;
constexpr int soundgamebutt1 = 11;
constexpr int soundMO = 12;
constexpr int soundbutton1 = 13;
constexpr int soundbomb = 14;
constexpr int soundfailure2 = 15;
constexpr int soundpucollect = 16;
constexpr int soundcolorer = 17;
constexpr int soundflash = 18;
constexpr int soundmatch = 19;
constexpr int soundpuready = 20;
constexpr int soundenterping = 21;
constexpr int soundpucollect2 = 22;
constexpr int soundcontact = 23;
constexpr int soundtimealarm = 24;
constexpr int soundexplosion = 25;
constexpr int soundputime = 26;
constexpr int soundlose = 27;
constexpr int soundpuzzlematch = 28;
constexpr int soundpuhit = 29;
constexpr int soundtakepu = 30;
constexpr int soundpartfly = 31;
constexpr int soundglitter = 32;
constexpr int soundlaypart = 33;
constexpr int soundglassbreak = 34;
constexpr int soundglassvibration = 35;
constexpr int soundglassbreak2 = 36;
constexpr int soundprebreak1 = 37;
constexpr int soundprebreak2 = 38;
constexpr int soundprebreak3 = 39;
constexpr int soundprebreak4 = 40;
constexpr int soundprebreak5 = 41;

// Pop-up ids (`ingameshow`).
constexpr int popingame = 298;
constexpr int popquit = 99;
constexpr int popresume = 107;
constexpr int popresumesi = 113;
constexpr int popnewplayer = 105;
constexpr int popdeleteplayer = 106;
constexpr int popmanager = 103;
constexpr int popchamp = 111;
constexpr int popcredits = 101;
constexpr int popoptions = 100;
constexpr int pophelp = 102;
constexpr int popsinglehelp = 109;
constexpr int popstoneset = 444;
constexpr int popadventurehelp = 112;

}  // namespace pm
