/*
 * Every image and audio file named in the manifest is fully decoded to prove it can be read.
 * `loadOgg` and `loadWav` fill only the format and frame count of a `Sound`, not its samples.
 * `checkDecodable` builds one job per existing file, decodes the jobs in parallel with the largest
 * first, and then reports the failures sorted by manifest entry.
 */
#include "decode.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "manifest.h"
#include "toolkit/parallel.h"
#include "toolkit/paths.h"

namespace dg {

bool loadOgg(const std::string& path, Sound& snd, std::string& err) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    err = "not an Ogg Vorbis file";
    return false;
  }
  vorbis_info* info = ov_info(&vf, -1);
  snd.channels = info->channels;
  snd.rate = info->rate;
  snd.frames = 0;
  char buf[16384];
  int section = 0;
  bool ok = true;
  for (;;) {
    // Decodes to little-endian (0), 16-bit (2), signed (1) samples; the result is only counted.
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      ok = false;
      err = "damaged Vorbis stream";
      break;
    }
    // n is a byte count; for example, 4096 bytes of 16-bit stereo are 1024 frames.
    snd.frames += n / (2 * snd.channels);
  }
  // Runs after a successful `ov_fopen` on every path, including a damaged stream, so the file is
  // closed.
  ov_clear(&vf);
  if (ok && snd.frames == 0) {
    err = "no samples";
    ok = false;
  }
  return ok;
}

// The top byte is widened to 32 bits before shifting so it never lands in the sign bit of an int.
static uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
static uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool loadWav(const std::string& path, Sound& snd, std::string& err) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    err = "not a RIFF WAVE file";
    return false;
  }
  int bits = 0;
  bool haveFmt = false;
  // Each chunk has an 8-byte header (id and little-endian size); the loop stops when no whole
  // header is left.
  for (size_t pos = 12; pos + 8 <= b.size();) {
    uint32_t size = le32(&b[pos + 4]);
    const uint8_t* body = &b[pos + 8];
    if (pos + 8 + size > b.size()) {
      err = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
      // Format code 1 is integer PCM; other codes are rejected.
      if (le16(body) != 1) {
        err = "not integer PCM";
        return false;
      }
      snd.channels = le16(body + 2);
      snd.rate = le32(body + 4);
      bits = le16(body + 14);
      haveFmt = snd.channels > 0 && snd.rate > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    } else if (std::memcmp(&b[pos], "data", 4) == 0) {
      if (!haveFmt) {
        err = "no valid fmt chunk before the data";
        return false;
      }
      // Example: 1000 data bytes of 16-bit stereo are 1000 / (2 * 2) = 250 frames.
      snd.frames = size / (snd.channels * (bits / 8));
      if (snd.frames == 0) {
        err = "no samples";
        return false;
      }
      return true;
    }
    // Chunk bodies of odd size are followed by one pad byte.
    pos += 8 + size + (size & 1);
  }
  err = "no data chunk";
  return false;
}

void checkDecodable(const std::string& dir, Report& report) {
  struct Job {
    const ManifestEntry* entry;
    std::string path;  // as spelled on disk
    uintmax_t size;
    std::string problem;
  };
  std::vector<Job> jobs;
  for (const auto& e : manifest()) {
    std::string ext = lowerExtension(e.path);
    if (ext != "png" && ext != "jpg" && ext != "ogg" && ext != "wav") continue;
    std::string path = findOnDisk(dir, e.path);
    // Missing files are skipped here; only files found on disk are decoded.
    if (!path.empty()) jobs.push_back({&e, path, std::filesystem::file_size(path), ""});
  }
  // Longest files (music) first keeps the cores busy to the end.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.size > b.size; });
  // Each task writes only its own job's `problem`, so the threads share no written state.
  parallelFor(jobs.size(), [&](size_t i) {
    const std::string& path = jobs[i].path;
    std::string ext = lowerExtension(path), err;
    if (ext == "png" || ext == "jpg") {
      Image img;
      if (!loadImage(path, img, err))
        jobs[i].problem = err;
      else if (img.w <= 0 || img.h <= 0)
        jobs[i].problem = "empty image";
      else if (ext == "png" && !img.hasAlpha)
        jobs[i].problem = "PNG without an alpha channel";
    } else {
      Sound snd;
      if (!(ext == "ogg" ? loadOgg(path, snd, err) : loadWav(path, snd, err))) jobs[i].problem = err;
    }
  });
  // Sorts by the address of the manifest entry, so failures come out in that order and not by file
  // size.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.entry < b.entry; });
  for (const auto& j : jobs)
    if (!j.problem.empty()) report.fail(j.entry->path, j.problem);
}

}  // namespace dg
