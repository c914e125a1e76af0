// Whole-file decoders for the mixer: Ogg Vorbis through vorbisfile, and our own reader for RIFF
// WAVE PCM (8 or 16 bit, any channel count).
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/files.h"

namespace pm::audio::detail {

namespace {

// vorbisfile writes its 16-bit samples in the byte order asked for: ours.
constexpr int hostBigEndian = std::endian::native == std::endian::big ? 1 : 0;

// What decoding may take: the source's samples and the stereo frames made of them each stay
// within maxBytes.
struct Budget {
  size_t maxBytes;
  size_t maxFrames() const { return maxBytes / 4; }
  // True when `samples` source samples, `inFrames` frames at `rate`, pass the budget.
  bool exceeded(size_t samples, size_t inFrames, int rate) const {
    return samples > maxBytes / 2 ||
           static_cast<double>(inFrames) * sampleRate / rate > static_cast<double>(maxFrames());
  }
};

// Bytes from the reading position to the end of the file.
size_t bytesLeft(std::FILE* f) {
  long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
  long end = std::ftell(f);
  std::fseek(f, here, SEEK_SET);
  return end > here ? static_cast<size_t>(end - here) : 0;
}

size_t fileRead(void* ptr, size_t size, size_t n, void* f) {
  return std::fread(ptr, size, n, static_cast<std::FILE*>(f));
}
int fileSeek(void* f, ogg_int64_t offset, int whence) {
  return std::fseek(static_cast<std::FILE*>(f), static_cast<long>(offset), whence);
}
int fileClose(void* f) { return std::fclose(static_cast<std::FILE*>(f)); }
long fileTell(void* f) { return std::ftell(static_cast<std::FILE*>(f)); }

Decoded decodeOgg(std::FILE* f, Budget budget, std::vector<int16_t>& stereo) {
  OggVorbis_File vf;
  ov_callbacks callbacks{fileRead, fileSeek, fileClose, fileTell};
  if (ov_open_callbacks(f, &vf, nullptr, 0, callbacks) != 0) {
    std::fclose(f);
    return Decoded::unreadable;
  }
  vorbis_info* info = ov_info(&vf, -1);
  int channels = info ? info->channels : 0;
  int rate = info ? static_cast<int>(info->rate) : 0;
  // Only the first two channels are kept while decoding, so memory follows the length alone.
  const size_t kept = channels > 2 ? 2 : static_cast<size_t>(channels);
  std::vector<int16_t> samples;
  char buf[16384];
  Decoded result = channels > 0 && usefulRate(rate) ? Decoded::ok : Decoded::unreadable;
  while (result == Decoded::ok) {
    int section = 0;
    long n = ov_read(&vf, buf, sizeof buf, hostBigEndian, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE) continue;  // a gap in the stream; keep what follows
      result = Decoded::unreadable;
      break;
    }
    vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != channels) {  // chained streams of another layout: stop here
      break;
    }
    size_t frames = static_cast<size_t>(n) / 2 / static_cast<size_t>(channels);
    if (kept == static_cast<size_t>(channels)) {
      size_t old = samples.size();
      samples.resize(old + frames * kept);
      std::memcpy(samples.data() + old, buf, frames * kept * 2);
    } else {
      for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < kept; ++c) {
          int16_t v;
          std::memcpy(&v, buf + (i * static_cast<size_t>(channels) + c) * 2, 2);
          samples.push_back(v);
        }
      }
    }
    if (budget.exceeded(samples.size(), samples.size() / kept, rate)) result = Decoded::tooLarge;
  }
  ov_clear(&vf);  // closes the file
  if (result != Decoded::ok) return result;
  if (samples.empty()) return Decoded::unreadable;
  stereo = toStereo(samples, static_cast<int>(kept), rate, budget.maxFrames());
  return stereo.empty() ? Decoded::unreadable : Decoded::ok;
}

uint32_t le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool decodeWav(std::FILE* f, Budget budget, std::vector<int16_t>& stereo, bool& tooLarge) {
  uint8_t header[12];
  if (std::fread(header, 1, 12, f) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0)
    return false;
  int channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  uint8_t chunk[8];
  while (std::fread(chunk, 1, 8, f) == 8) {
    uint32_t size = le32(chunk + 4);
    long padded = static_cast<long>(size) + (size & 1);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      uint8_t fmt[16];
      if (size < 16 || std::fread(fmt, 1, 16, f) != 16) return false;
      int tag = le16(fmt);
      channels = le16(fmt + 2);
      rate = static_cast<int>(le32(fmt + 4));
      bits = le16(fmt + 14);
      if (tag != 1 && tag != 0xfffe) return false;  // PCM (plain or extensible)
      if (channels < 1 || channels > 8 || !usefulRate(rate)) return false;
      if (bits != 8 && bits != 16) return false;
      haveFormat = true;
      if (std::fseek(f, padded - 16, SEEK_CUR) != 0) return false;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      size_t bytesPerSample = static_cast<size_t>(bits / 8);
      // The declared size counts for no more than the file holds: a cut file keeps what it has,
      // and a header that claims gigabytes never gets them allocated.
      size_t count = std::min<size_t>(size, bytesLeft(f)) / bytesPerSample;
      if (budget.exceeded(count, count / static_cast<size_t>(channels), rate)) {
        tooLarge = true;
        return false;
      }
      std::vector<uint8_t> raw(count * bytesPerSample);
      count = std::fread(raw.data(), bytesPerSample, count, f);
      count -= count % static_cast<size_t>(channels);
      std::vector<int16_t> samples(count);
      for (size_t i = 0; i < count; ++i) {
        samples[i] = bits == 8 ? static_cast<int16_t>((raw[i] - 128) << 8)
                               : static_cast<int16_t>(le16(&raw[i * 2]));
      }
      if (samples.empty()) return false;
      stereo = toStereo(samples, channels, rate, budget.maxFrames());
      return !stereo.empty();
    } else if (std::fseek(f, padded, SEEK_CUR) != 0) {
      return false;
    }
  }
  return false;
}

}  // namespace

bool usefulRate(long rate) { return rate >= 1000 && rate <= 384000; }

std::vector<int16_t> toStereo(const std::vector<int16_t>& samples, int channels, int rate, size_t maxFrames) {
  size_t inFrames = samples.size() / static_cast<size_t>(channels);
  auto sampleAt = [&](size_t frame, int side) -> int {
    // Mono goes to both sides; more than two channels keep the first two.
    int ch = channels == 1 ? 0 : side;
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
  };
  size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) * sampleRate / rate);
  if (outFrames > maxFrames) return {};
  std::vector<int16_t> out(outFrames * 2);
  double step = static_cast<double>(rate) / sampleRate;
  for (size_t i = 0; i < outFrames; ++i) {
    // Linear interpolation between the two nearest source frames.
    double at = static_cast<double>(i) * step;
    size_t a = static_cast<size_t>(at);
    size_t b = a + 1 < inFrames ? a + 1 : a;
    double t = at - static_cast<double>(a);
    for (int side = 0; side < 2; ++side) {
      double v = sampleAt(a, side) * (1 - t) + sampleAt(b, side) * t;
      out[i * 2 + static_cast<size_t>(side)] = static_cast<int16_t>(v);
    }
  }
  return out;
}

struct OggStream::File {
  OggVorbis_File vf;
};

std::unique_ptr<OggStream> OggStream::open(const std::string& path) {
  std::FILE* f = files::openRegular(path);
  if (!f) return nullptr;
  std::unique_ptr<OggStream> stream(new OggStream);
  stream->file_ = std::make_unique<File>();
  ov_callbacks callbacks{fileRead, fileSeek, fileClose, fileTell};
  if (ov_open_callbacks(f, &stream->file_->vf, nullptr, 0, callbacks) != 0) {
    std::fclose(f);
    stream->file_.reset();
    return nullptr;
  }
  vorbis_info* info = ov_info(&stream->file_->vf, -1);
  stream->channels_ = info ? info->channels : 0;
  stream->rate_ = info && usefulRate(info->rate) ? static_cast<int>(info->rate) : 0;
  stream->sourceLength_ = ov_pcm_total(&stream->file_->vf, -1);
  if (stream->rate_ > 0 && stream->sourceLength_ > 0)  // as toStereo counts them
    stream->length_ = static_cast<int64_t>(static_cast<double>(stream->sourceLength_) * sampleRate / stream->rate_);
  const bool streams = stream->rate_ > 0 && (stream->channels_ == 1 || stream->channels_ == 2) &&
                       ov_streams(&stream->file_->vf) == 1 && stream->length_ > 0;
  if (!streams) return nullptr;  // the destructor closes the file
  return stream;
}

OggStream::~OggStream() {
  if (file_) ov_clear(&file_->vf);  // closes the file
}

int OggStream::readSource(int16_t* out, int frames) {
  int done = 0;
  char buf[8192];
  while (done < frames) {
    const int want = std::min(frames - done, static_cast<int>(sizeof buf) / (2 * channels_));
    int section = 0;
    const long n = ov_read(&file_->vf, buf, want * 2 * channels_, hostBigEndian, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the stream; keep what follows
    if (n <= 0) break;
    const int got = static_cast<int>(n) / (2 * channels_);
    int16_t samples[sizeof buf / 2];
    std::memcpy(samples, buf, static_cast<size_t>(got) * 2 * static_cast<size_t>(channels_));
    for (int i = 0; i < got; ++i) {
      out[(done + i) * 2] = samples[i * channels_];
      out[(done + i) * 2 + 1] = samples[i * channels_ + channels_ - 1];
    }
    done += got;
  }
  return done;
}

bool OggStream::holdSource(int64_t a, int64_t b) {
  if (a >= heldFirst_ && b < heldFirst_ + heldCount_) return true;
  // Frames before a are passed for good: keep the rest at the front and fill up behind them.
  const int drop = static_cast<int>(std::clamp<int64_t>(a - heldFirst_, 0, heldCount_));
  std::memmove(held_, held_ + drop * 2, static_cast<size_t>(heldCount_ - drop) * 2 * sizeof(int16_t));
  heldCount_ -= drop;
  heldFirst_ += drop;
  while (heldFirst_ + heldCount_ <= b) {
    const int got = readSource(held_ + heldCount_ * 2, heldMost - heldCount_);
    if (got == 0) return false;
    if (heldFirst_ + heldCount_ + got <= a) {  // all of it before a (a rate far above ours)
      heldFirst_ += heldCount_ + got;
      heldCount_ = 0;
      continue;
    }
    heldCount_ += got;
  }
  return true;
}

int OggStream::read(int16_t* out, int frames) {
  if (rate_ == sampleRate) return readSource(out, frames);
  // Linear interpolation between the two nearest source frames, as toStereo does.
  const double step = static_cast<double>(rate_) / sampleRate;
  int done = 0;
  for (; done < frames && given_ < length_; ++done, ++given_) {
    const double at = static_cast<double>(given_) * step;
    const int64_t a = static_cast<int64_t>(at);
    const int64_t b = a + 1 < sourceLength_ ? a + 1 : a;
    if (!holdSource(a, b)) break;
    const double t = at - static_cast<double>(a);
    const int16_t* fa = held_ + (a - heldFirst_) * 2;
    const int16_t* fb = held_ + (b - heldFirst_) * 2;
    for (int side = 0; side < 2; ++side)
      out[done * 2 + side] = static_cast<int16_t>(fa[side] * (1 - t) + fb[side] * t);
  }
  return done;
}

bool OggStream::rewind() {
  heldCount_ = 0;
  heldFirst_ = 0;
  given_ = 0;
  return ov_pcm_seek(&file_->vf, 0) == 0;
}

Decoded decodeSoundFile(const std::string& path, size_t maxBytes, std::vector<int16_t>& stereo) {
  std::FILE* f = files::openRegular(path);
  if (!f) return Decoded::unreadable;
  char magic[4] = {};
  size_t n = std::fread(magic, 1, 4, f);
  std::rewind(f);
  const Budget budget{maxBytes};
  if (n == 4 && std::memcmp(magic, "OggS", 4) == 0) return decodeOgg(f, budget, stereo);  // takes f
  bool tooLarge = false;
  bool ok = n == 4 && std::memcmp(magic, "RIFF", 4) == 0 && decodeWav(f, budget, stereo, tooLarge);
  std::fclose(f);
  return ok ? Decoded::ok : tooLarge ? Decoded::tooLarge : Decoded::unreadable;
}

}  // namespace pm::audio::detail
