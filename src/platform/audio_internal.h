#pragma once
// Sound decoding for the mixer. Not for the game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pm::audio::detail {

enum class Decoded { ok, unreadable, tooLarge };

// Decodes an Ogg Vorbis or RIFF WAVE PCM file (told apart by content) into interleaved stereo
// 16-bit frames at sampleRate. Stops with tooLarge as soon as the file's samples or the stereo
// frames would take more than maxBytes, so a file that decodes to far more than its size never
// gets that memory.
Decoded decodeSoundFile(const std::string& path, size_t maxBytes, std::vector<int16_t>& stereo);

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
  // Back to the first frame; false when the file cannot be sought any more.
  bool rewind();

 private:
  OggStream() = default;
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int64_t length_ = 0;
};

// Converts interleaved 16-bit samples of any channel count and rate to stereo at sampleRate;
// empty when that would make more than maxFrames frames.
std::vector<int16_t> toStereo(const std::vector<int16_t>& samples, int channels, int rate, size_t maxFrames);

}  // namespace pm::audio::detail
