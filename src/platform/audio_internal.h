#pragma once
// Sound decoding for the mixer. Not for the game.
#include <cstdint>
#include <string>
#include <vector>

namespace pm::audio::detail {

// Decodes an Ogg Vorbis or RIFF WAVE PCM file (told apart by content) into interleaved stereo
// 16-bit frames at sampleRate. False when the file is missing or cannot be decoded.
bool decodeSoundFile(const std::string& path, std::vector<int16_t>& stereo);

// Converts interleaved 16-bit samples of any channel count and rate to stereo at sampleRate.
std::vector<int16_t> toStereo(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace pm::audio::detail
