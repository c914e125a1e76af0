#pragma once
// Renders a score with the General MIDI sound font through libfluidsynth, offline: no audio
// driver, the synthesiser writes straight into a float buffer.
#include <string>

#include "families/audio/score.h"
#include "families/audio/sound.h"

namespace dg::audio {

// The Debian General MIDI sound font (package fluid-soundfont-gm).
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct RoomSettings {
  double size = 0.6;
  double damp = 0.4;
  double width = 0.9;
  double level = 0.55;
};

// Plays one pass of the loop and `tailSeconds` beyond it, then folds that tail (the release and
// the reverb of the last notes) back onto the start: played in a loop, the end then runs into
// the beginning exactly as the music would continue. The file then starts `leadSeconds` before
// the first downbeat (the end of the loop moves to the front), so that its seam lies inside the
// music and not on a note's attack. Returns a stereo sound of the loop's length, or an empty
// sound if the sound font cannot be loaded.
Sound renderLoop(const Score& score, const RoomSettings& room, double tailSeconds, double leadSeconds);

}  // namespace dg::audio
