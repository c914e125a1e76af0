#pragma once
// Reads the sound files back for the checks (Ogg Vorbis and WAV; toolkit/image.h reads the
// pictures), and checks that every file of the data set decodes. Every reader returns false with a
// short reason in err when the file does not decode.
#include <cstdint>
#include <string>
#include <vector>

#include "family.h"
#include "toolkit/image.h"

namespace dg {

struct Sound {
  int channels = 0;
  long rate = 0;
  long long frames = 0;  // samples per channel
};

// Decodes the whole stream, so a damaged packet anywhere fails.
bool loadOgg(const std::string& path, Sound& snd, std::string& err);
// RIFF WAVE with integer PCM samples.
bool loadWav(const std::string& path, Sound& snd, std::string& err);

// Decodes every PNG, JPEG, OGG and WAV of the manifest that is present under dir (missing files
// are the presence check's business) and reports each that does not decode, and each PNG
// without an alpha channel (the game turns black pixels of such a file transparent).
void checkDecodable(const std::string& dir, Report& report);

}  // namespace dg
