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
// Files of one or two channels stream at any rate usefulRate takes, resampled to sampleRate
// frame for frame as toStereo does; others are decoded whole.
class OggStream {
 public:
  static std::unique_ptr<OggStream> open(const std::string& path);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  // Length in stereo frames at sampleRate.
  int64_t length() const { return length_; }
  // Decodes up to `frames` stereo frames at sampleRate into out; fewer (0) at the end of the file.
  int read(int16_t* out, int frames);
  // Back to the first frame; false when the file cannot be sought any more.
  bool rewind();

 private:
  OggStream() = default;
  // Decodes up to `frames` stereo frames at the file's own rate.
  int readSource(int16_t* out, int frames);
  // Makes the source frames a..b (a <= b) the ones held; false when the file ends before b.
  bool holdSource(int64_t a, int64_t b);
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int rate_ = 0;
  int64_t sourceLength_ = 0;  // frames at the file's rate
  int64_t length_ = 0;        // frames at sampleRate
  // Resampling: the source frames held (stereo), the index of the first, and the frames given.
  static constexpr int heldMost = 4096;
  int16_t held_[heldMost * 2] = {};
  int heldCount_ = 0;
  int64_t heldFirst_ = 0;
  int64_t given_ = 0;
};

// Whether a sound at `rate` frames a second is one we play (resampled when not sampleRate).
bool usefulRate(long rate);

// Converts interleaved 16-bit samples of any channel count and rate to stereo at sampleRate;
// empty when that would make more than maxFrames frames.
std::vector<int16_t> toStereo(const std::vector<int16_t>& samples, int channels, int rate, size_t maxFrames);

}  // namespace pm::audio::detail
