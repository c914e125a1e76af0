#pragma once
// Sound effects and music: a table of 41 effects played on fresh channels, and one looping
// music track whose volume follows its target and the screen fade.
#include <string>

#include "core/table.h"
#include "platform/audio.h"

namespace pm {

// Sound ids of the effect table.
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
constexpr int soundcount = 41;

// The file of each sound id, below "dataEN/sound/" (element 0 unused).
extern const char* const soundfiles[soundcount + 1];

extern Arr<audio::Sound, 51> sound;   // ids 1..41; 0 = no sound
extern audio::Channel soundchannel;   // the channel of the last effect started
extern audio::Channel musicchannel;   // the channel of the current music track
extern audio::Sound music;            // the current music track
extern int musiklaut;                 // current music volume 0..280
extern int soundpossible;             // 1 when the probe sound loaded

// Loads "dataEN/sound/" + s whole, looping when flags = 1; no sound when it cannot be loaded.
audio::Sound ownloadsound(const std::string& s, int flags);
int initsound();
// Plays sound id t once at the effects volume, panned by the screen x position.
int PlayS(int t, int x);
// Replaces the music with the looping track "dataEN/music/" + t.
int playmusic(const std::string& t);
int stopmusic();
// The per-frame music step: volume toward its target, times the fade; resumes paused music.
int sounds();

}  // namespace pm
