#pragma once
// A block of audio as the generator handles it: float samples in -1..1, interleaved by channel.
#include <cstddef>
#include <string>
#include <vector>

namespace dg::audio {

constexpr int kRate = 44100;

struct Sound {
  int rate = kRate;
  int channels = 1;
  std::vector<float> data;  // interleaved frames

  size_t frames() const { return channels > 0 ? data.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  float& at(size_t frame, int ch) { return data[frame * channels + ch]; }
  float at(size_t frame, int ch) const { return data[frame * channels + ch]; }
};

// Level figures in dBFS (full scale = 1.0).
struct Levels {
  double peakDb = -200;     // largest absolute sample
  double rmsDb = -200;      // RMS over the whole sound, all channels
  double loudestDb = -200;  // RMS of the loudest 50 ms window: how loud the sound feels at its height
  size_t clipped = 0;       // samples at or beyond full scale
};

Levels measure(const Sound& s);

double toDb(double amplitude);
double fromDb(double db);

// Scales the sound so that its largest absolute sample is fromDb(peakDb).
void normalisePeak(Sound& s, double peakDb);

// Brings the sound to the given RMS level, then tames the few peaks above ceilingDb with a soft
// look-ahead limiter. The limiter treats the sound as a loop: its gain at the end runs smoothly
// into its gain at the start.
void levelLoop(Sound& s, double rmsDb, double ceilingDb);

// Ogg Vorbis (quality 0..1 as libvorbisenc takes it) and 16-bit RIFF PCM. Both writers give the
// same bytes for the same sound: the Ogg stream serial number is fixed and nothing is dithered.
bool writeOgg(const std::string& path, const Sound& s, float quality);
bool writeWav(const std::string& path, const Sound& s);

// Decoders for the checks; on failure they return false and say why in err.
bool readOgg(const std::string& path, Sound& out, std::string& err);
bool readWav(const std::string& path, Sound& out, std::string& err);

}  // namespace dg::audio
