#pragma once
// Sound decoding for the mixer. Not for the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pm::audio::detail {

// Decodes an Ogg Vorbis or RIFF WAVE PCM file (told apart by content) into interleaved stereo
// 16-bit frames at sampleRate. False when the file is missing or cannot be decoded.
bool decodeSoundFile(const std::string& path, std::vector<int16_t>& stereo);

// An Ogg Vorbis file decoded as it plays: only the next few thousand frames are ever in memory.
// Only files at sampleRate with one or two channels stream; others are decoded whole.
class OggStream {
 public:
  static std::unique_ptr<OggStream> open(const std::string& path);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  // Length in sample frames.
  int64_t length() const { return length_; }
  // Decodes up to `frames` stereo frames into out; fewer (0) at the end of the file.
  int read(int16_t* out, int frames);
  void rewind();

 private:
  OggStream() = default;
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int64_t length_ = 0;
};

// Converts interleaved 16-bit samples of any channel count and rate to stereo at sampleRate.
std::vector<int16_t> toStereo(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace pm::audio::detail
