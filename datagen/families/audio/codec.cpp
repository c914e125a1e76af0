// Writers and readers for Ogg Vorbis and 16-bit RIFF PCM, plus the level figures of a sound.
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "families/audio/sound.h"

namespace dg::audio {

// Amplitudes at or below 1e-10, silence included, give -200 dB rather than minus infinity;
// fromDb(-6) is about 0.501.
double toDb(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

Levels measure(const Sound& s) {
  Levels lv;
  double peak = 0, sum = 0;
  for (float v : s.data) {
    double a = std::fabs(v);
    peak = std::max(peak, a);
    sum += a * a;
    if (a >= 1.0) ++lv.clipped;
  }
  lv.peakDb = toDb(peak);
  if (!s.data.empty()) lv.rmsDb = toDb(std::sqrt(sum / s.data.size()));
  // Loudest 50 ms window, hopping by 10 ms; a sound shorter than one window counts whole.
  size_t win = std::max<size_t>(1, s.rate / 20) * s.channels;
  size_t hop = std::max<size_t>(1, s.rate / 100) * s.channels;
  double loudest = 0;
  // The start == 0 test runs one window even on a sound shorter than a window; that window is cut
  // at the data's end and the break stops the loop.
  for (size_t start = 0; start == 0 || start + win <= s.data.size(); start += hop) {
    size_t end = std::min(s.data.size(), start + win);
    double w = 0;
    for (size_t i = start; i < end; ++i) w += static_cast<double>(s.data[i]) * s.data[i];
    if (end > start) loudest = std::max(loudest, w / (end - start));
    if (end == s.data.size()) break;
  }
  lv.loudestDb = toDb(std::sqrt(loudest));
  return lv;
}

void normalisePeak(Sound& s, double peakDb) {
  float peak = 0;
  for (float v : s.data) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  float gain = static_cast<float>(fromDb(peakDb) / peak);
  for (float& v : s.data) v *= gain;
}

// One gain sets the overall RMS to rmsDb, then a smooth per-frame envelope pulls samples over
// ceilingDb back under it. Indexes wrap modulo n, treating the sound as a loop, so the gain at its
// end matches its start.
void levelLoop(Sound& s, double rmsDb, double ceilingDb) {
  const size_t n = s.frames();
  if (n == 0) return;
  float gain = static_cast<float>(fromDb(rmsDb - measure(s).rmsDb));
  for (float& v : s.data) v *= gain;
  // The gain each frame needs to stay under the ceiling.
  const double ceiling = fromDb(ceilingDb);
  // need[i] is the largest gain keeping every channel of frame i under the ceiling, never above 1.
  std::vector<float> need(n, 1.0f);
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < s.channels; ++c)
      need[i] =
          std::min(need[i], static_cast<float>(ceiling / std::max(1e-9, std::fabs(static_cast<double>(s.at(i, c))))));
  // Hold each frame's need for 5 ms before it, let the gain recover over about 150 ms, and
  // smooth the result over the same 5 ms: the gain glides down before a peak and is at its
  // lowest when the peak arrives.
  const size_t w = static_cast<size_t>(s.rate / 200);
  std::vector<float> held(n, 1.0f);
  for (size_t i = 0; i < n; ++i)
    if (need[i] < 1.0f)
      for (size_t j = 0; j <= w; ++j) {
        float& h = held[(i + n - j) % n];
        h = std::min(h, need[i]);
      }
  // One-pole recovery with a 0.15 s time constant, about 1/6615 of the gap per frame at 44100 Hz;
  // the minimum with held lets the gain drop at once.
  const double recover = 1.0 - std::exp(-1.0 / (0.15 * s.rate));
  double g = 1.0;
  for (int pass = 0; pass < 2; ++pass)  // the second pass starts from the loop's end state
    for (size_t i = 0; i < n; ++i) {
      g = std::min<double>(held[i], g + (1.0 - g) * recover);
      // Only the second pass is stored; the first exists to bring g to its state at the loop's
      // end.
      if (pass == 1) held[i] = static_cast<float>(g);
    }
  std::vector<float> env(n);
  double sum = 0;
  // Seed the sum with held[n-w-1..n-1]; the first step adds held[0] and drops held[n-w-1], so
  // env[i] averages the w + 1 values ending at i.
  for (size_t j = 1; j <= w + 1; ++j) sum += held[(n - j) % n];
  for (size_t i = 0; i < n; ++i) {
    sum += held[i] - held[(i + n - w - 1) % n];
    env[i] = static_cast<float>(sum / (w + 1));
  }
  // Each term of env[i]'s average is at most need[i], since the hold covered frames i-w..i and
  // recovery only lowers values, so the peak frame stays under the ceiling.
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < s.channels; ++c) s.at(i, c) *= env[i];
}

namespace {

// Every stream we write carries this serial number, so the files never differ between runs.
constexpr int kOggSerial = 0x50454c4c;

bool putPage(std::FILE* f, const ogg_page& pg) {
  return std::fwrite(pg.header, 1, pg.header_len, f) == static_cast<size_t>(pg.header_len) &&
         std::fwrite(pg.body, 1, pg.body_len, f) == static_cast<size_t>(pg.body_len);
}

void putLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t getLE(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

bool writeOgg(const std::string& path, const Sound& s, float quality) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, s.channels, s.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, kOggSerial);

  bool ok = true;
  ogg_packet hdr, hdrComment, hdrCode;
  ogg_page pg;
  // The three header packets are flushed onto pages of their own before any audio.
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComment, &hdrCode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComment);
  ogg_stream_packetin(&os, &hdrCode);
  while (ogg_stream_flush(&os, &pg)) ok = putPage(f, pg) && ok;

  const size_t frames = s.frames();
  const size_t chunk = 4096;
  // Feeds 4096 frames a call, split from interleaved data into one buffer per channel; n becomes 0
  // once pos reaches frames.
  for (size_t pos = 0;;) {
    size_t n = std::min(chunk, frames - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (int c = 0; c < s.channels; ++c)
        for (size_t i = 0; i < n; ++i) buf[c][i] = s.at(pos + i, c);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));  // n = 0 marks the end of the stream
    // Pages are written as the stream fills them; a failed write leaves ok false, but encoding
    // carries on.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg)) ok = putPage(f, pg) && ok;
      }
    }
    // Breaking only after the empty write drains the encoder's last blocks; the flush below writes
    // the final partial page.
    if (n == 0) break;
    pos += n;
  }
  while (ogg_stream_flush(&os, &pg)) ok = putPage(f, pg) && ok;

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(f) == 0 && ok;
}

bool writeWav(const std::string& path, const Sound& s) {
  const uint32_t dataBytes = static_cast<uint32_t>(s.data.size() * 2);
  std::string out;
  out += "RIFF";
  // The RIFF size counts the 36 header bytes after it plus two bytes per sample.
  putLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLE(out, 16, 4);  // fmt chunk size
  putLE(out, 1, 2);   // PCM
  putLE(out, s.channels, 2);
  putLE(out, s.rate, 4);
  putLE(out, s.rate * s.channels * 2, 4);  // bytes per second
  putLE(out, s.channels * 2, 2);           // bytes per frame
  putLE(out, 16, 2);                       // bits per sample
  out += "data";
  putLE(out, dataBytes, 4);
  for (float v : s.data) {
    // 0.5 becomes 16384 (16383.5 rounded away from zero) and -1 becomes -32767; the mask keeps the
    // two's-complement bits.
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    putLE(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xffff, 2);
  }
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

bool readOgg(const std::string& path, Sound& out, std::string& err) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    err = "not an Ogg Vorbis file";
    return false;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  out = Sound{};
  out.rate = static_cast<int>(vi->rate);
  out.channels = vi->channels;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) out.data.reserve(static_cast<size_t>(total) * out.channels);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // Gives frames per channel in one array per channel, 0 at the end and a negative code on a
    // damaged packet; the frames are interleaved into out.data.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      err = "decoding failed";
      ov_clear(&vf);
      return false;
    }
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < out.channels; ++c) out.data.push_back(pcm[c][i]);
  }
  ov_clear(&vf);
  return true;
}

bool readWav(const std::string& path, Sound& out, std::string& err) {
  std::ifstream f(path, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto* p = reinterpret_cast<const unsigned char*>(b.data());
  if (b.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
    err = "not a RIFF WAVE file";
    return false;
  }
  out = Sound{};
  bool haveFmt = false;
  // Walks the chunks after the 12-byte RIFF header, each a tag and a little-endian size; a data
  // chunk met before fmt is skipped.
  for (size_t pos = 12; pos + 8 <= b.size();) {
    uint32_t size = getLE(p + pos + 4, 4);
    size_t body = pos + 8;
    if (body + size > b.size()) {
      err = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(p + pos, "fmt ", 4) == 0 && size >= 16) {
      // In fmt: format tag at 0 (1 = PCM), channels at 2, rate at 4, bits per sample at 14.
      if (getLE(p + body, 2) != 1 || getLE(p + body + 14, 2) != 16) {
        err = "not 16-bit PCM";
        return false;
      }
      out.channels = static_cast<int>(getLE(p + body + 2, 2));
      out.rate = static_cast<int>(getLE(p + body + 4, 4));
      haveFmt = out.channels > 0;
    } else if (std::memcmp(p + pos, "data", 4) == 0 && haveFmt) {
      // Stops at the first data chunk; an odd byte count drops its last byte, and dividing by
      // 32768 reads -32768 as exactly -1.
      out.data.resize(size / 2);
      for (size_t i = 0; i < out.data.size(); ++i)
        out.data[i] = static_cast<int16_t>(getLE(p + body + 2 * i, 2)) / 32768.0f;
      return true;
    }
    // Chunks are padded to an even length, and the pad byte is not counted in the size.
    pos = body + size + (size & 1);
  }
  err = haveFmt ? "no data chunk" : "no PCM format chunk";
  return false;
}

}  // namespace dg::audio
