#pragma once
// The sound effects of the game, one function per file. Each returns the finished mono sound.
#include <string>
#include <vector>

#include "families/audio/sound.h"

namespace dg::audio {

struct Effect {
  const char* file;  // under dataEN/sound/
  Sound (*make)();
  double maxSeconds;  // the longest the event allows
};

// All 37 effect files, in a fixed order.
const std::vector<Effect>& effects();

// Pitch of a MIDI note number in Hz (69 = A 440).
double midiHz(double note);

// Glass: cracks, the burst, the hum, the crash of a stone, contacts and the landing tile.
Sound fxPrebreak1();
Sound fxPrebreak2();
Sound fxPrebreak3();
Sound fxPrebreak4();
Sound fxPrebreak5();
Sound fxGlassBreak();
Sound fxGlassVibration();
Sound fxExplosion();
Sound fxContact();
Sound fxLayPart();

// Chimes and tunes: bells, pings, pickups, alarms, win and lose.
Sound fxBell();
Sound fxMatch();
Sound fxEnterPing();
Sound fxHint();
Sound fxPuReady();
Sound fxPuCollect();
Sound fxPuCollect2();
Sound fxPuHit();
Sound fxPuTime();
Sound fxTimeAlarm();
Sound fxWin();
Sound fxNewBest();
Sound fxLose();
Sound fxFailure();
Sound fxShuffle();

// Interface and action: clicks, the cannon, bomb, flash, colorer and whooshes.
Sound fxButton();
Sound fxGameButton();
Sound fxMouseOver();
Sound fxMark1();
Sound fxMark2();
Sound fxTurnUp();
Sound fxTurnDown();
Sound fxBomb();
Sound fxFlash();
Sound fxColorer();
Sound fxTakePu();
Sound fxPartFlies();

}  // namespace dg::audio
