#pragma once
// Sound effects and music: a table of 41 effects played on fresh channels, and one looping
// music track whose volume follows its target and the screen fade.
#include <string>

#include "core/constants.h"
#include "core/table.h"
#include "platform/audio.h"

namespace pm {

// Sound ids: the sound constants of core/constants.h.
constexpr int soundcount = 41;

// The file of each sound id, below "dataEN/sound/" (element 0 unused).
extern const char* const soundfiles[soundcount + 1];

extern Arr<audio::Sound, 51> sound;   // ids 1..41; 0 = no sound
extern audio::Channel soundchannel;   // the channel of the last effect started
extern audio::Channel musicchannel;   // the channel of the current music track
extern audio::Sound music;            // the current music track
extern int musiklaut;                 // current music volume 0..280
extern int musiklautsoll;             // target music volume 0..280 (settings file)
extern int soundlaut;                 // effects volume 0..280 (settings file)
extern int soundpossible;             // 1 when the probe sound loaded

// Loads "dataEN/sound/" + s whole, looping when flags = 1; no sound when it cannot be loaded.
// A sound too large to decode gives no sound either, and one line on stderr naming the file (as
// music does).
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
