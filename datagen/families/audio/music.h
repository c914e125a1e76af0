#pragma once
#include <string>

namespace dg::audio {

// How far an effect's loudest 50 ms may rise above the loudest 50 ms of the music.
constexpr double kEffectHeadroomDb = 2.0;

// The loudest 50 ms window over all music files in dir (dBFS); -200 when none can be read.
double loudestMusicDb(const std::string& dir);

}  // namespace dg::audio
