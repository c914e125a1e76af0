/*
 * Builds test data folders on disk: raw files, WAV, Ogg Vorbis and PNG files under a TempData
 * root, placeholder images for start-up, and checks on and partial copies of the generated data
 * set. InFolder switches the current directory for a scope, and haveGeneratedData uses it so that
 * the manifest's relative paths are looked up inside dataRoot(). generatedDataWithout mirrors
 * dataEN through symbolic links, leaving one path empty.
 */
#include "support/datafolder.h"

#include <png.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace pmtest {

// The previous directory is saved before the change, and the file index is dropped on both sides
// so no lookup keeps answering for the other folder.
InFolder::InFolder(const std::string& folder) : previous_(fs::current_path().string()) {
  fs::current_path(folder);
  pm::files::forgetIndex();
}

InFolder::~InFolder() {
  fs::current_path(previous_);
  pm::files::forgetIndex();
}

TempData::TempData() : root_(makeTempDir("data")) {}
TempData::TempData(const std::string& root) : root_(root) {}

// Any existing file at the path is overwritten.
void TempData::write(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(root_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

namespace {

// Little-endian, low byte first; a negative value gives its two's-complement bytes, for example
// -2500 (0xF63C) becomes 3C F6.
void put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, uint32_t v) {
  put16(s, static_cast<int>(v & 0xffff));
  put16(s, static_cast<int>(v >> 16));
}

}  // namespace

// Each frame is one 16-bit sample on a sawtooth from -2500 up to 2450 that repeats every 100
// frames. The RIFF size is 36 plus the data: "WAVE" (4), the fmt chunk with its header (24) and
// the data chunk header (8). For 100 frames that is 200 data bytes and a RIFF size of 236.
void TempData::writeWav(const std::string& relative, int frames, int rate) const {
  std::string data;
  for (int i = 0; i < frames; ++i) put16(data, (i % 100) * 50 - 2500);
  std::string s = "RIFF";
  put32(s, static_cast<uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);      // PCM
  put16(s, 1);      // mono
  put32(s, static_cast<uint32_t>(rate));
  put32(s, static_cast<uint32_t>(rate * 2));  // bytes per second
  put16(s, 2);      // block align
  put16(s, 16);     // bits
  s += "data";
  put32(s, static_cast<uint32_t>(data.size()));
  write(relative, s + data);
}

namespace {

// Writes every page the stream has ready (all of them when `flush`).
void writePages(ogg_stream_state& os, std::ofstream& out, bool flush) {
  ogg_page page;
  // pageout returns only full pages, while flush also forces out a partly filled one.
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

// The folders are created even when encoder setup fails. The file itself is opened only after the
// VBR setup at quality 0.4 has succeeded.
bool TempData::writeOgg(const std::string& relative, int frames, int rate, float amplitude) const {
  fs::path p = fs::path(root_) / relative;
  fs::create_directories(p.parent_path());
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::ofstream out(p, std::ios::binary);
  ogg_packet header, comments, code;
  // The three header packets are flushed before any audio, so audio pages always follow them.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &code);
  writePages(os, out, true);
  // In pieces, so a long track never needs all its samples at once.
  constexpr int piece = 4096;
  // For example, 10000 frames go in as pieces of 4096, 4096 and 1808, then one pass with n = 0
  // marks the end of the stream and drains the last blocks before the break. The tone advances
  // 0.05 radians per frame, about 351 Hz at 44100.
  for (int done = 0;; done += piece) {
    const int n = std::max(0, std::min(piece, frames - done));
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i) buffer[0][i] = amplitude * std::sin(static_cast<float>(done + i) * 0.05f);
    }
    vorbis_analysis_wrote(&vd, n);  // 0: the end of the stream
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        writePages(os, out, false);
      }
    }
    if (n == 0) break;
  }
  writePages(os, out, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // Reports only whether the output stream had no write error.
  return static_cast<bool>(out);
}

void TempData::writePng(const std::string& relative, int w, int h, uint32_t rgba) const {
  fs::path p = fs::path(root_) / relative;
  fs::create_directories(p.parent_path());
  // Every pixel is the same value. The write passes a row stride of 0, so libpng works it out from
  // the width, and its result is ignored.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), rgba);
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&img, p.c_str(), 0, pixels.data(), 0, nullptr);
}

// 12 complete backgrounds, 23 tiles of the first background and 14 further files, 49 paths in all.
std::vector<std::string> startupImageFiles() {
  std::vector<std::string> files;
  for (int n = 1; n <= 12; ++n) files.push_back("dataEN/BG/bg" + std::to_string(n) + "/complete.png");
  for (int i = 1; i <= 23; ++i) files.push_back("dataEN/BG/bg1/tile" + std::to_string(i) + ".png");
  for (const char* f : {"dataEN/UI/cursor.png", "dataEN/UI/cursor2.png", "dataEN/BG/titleover.png",
                        "dataEN/BG/drops/1/title2.png", "dataEN/BG/drops/2/title2.png",
                        "dataEN/BG/drops/3/title2.png", "dataEN/BG/drops/4/title2.png",
                        "dataEN/UI/loadbar.png", "dataEN/UI/loadtext.png", "dataEN/UI/loadfill.png",
                        "dataEN/UI/logo2.png", "dataEN/UI/logoglow.png", "dataEN/logos/brightmoor.png",
                        "dataEN/logos/qrv.jpg"})
    files.push_back(f);
  return files;
}

void writeStartupPlaceholders(const std::string& root) {
  TempData writer(root);
  for (const std::string& f : startupImageFiles()) writer.writePng(f, 6, 4, 0xff808080);
}

// The generator's list of every data file.
fs::path manifestPath() { return PM_DATA_MANIFEST; }

bool haveGeneratedData() {
  // Checked only once per process; later calls return the cached answer. Blank lines and lines
  // starting with '#' are skipped, and only the text before the first tab is taken as a path. A
  // manifest with no paths counts as incomplete.
  static const bool complete = [] {
    if (!fs::is_directory(fs::path(dataRoot()) / "dataEN")) return false;
    std::ifstream list(manifestPath());
    if (!list) return false;
    InFolder in(dataRoot());
    std::string line;
    int files = 0;
    while (std::getline(list, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::string path = line.substr(0, line.find('\t'));
      if (!pm::files::fileExists(path)) return false;
      ++files;
    }
    return files > 0;
  }();
  return complete;
}

std::string generatedDataWithout(const std::string& name, const std::string& replaced) {
  const fs::path root = makeTempDir(name);
  fs::create_symlink(fs::path(dataRoot()) / "icon.ico", root / "icon.ico");
  fs::path from = fs::path(dataRoot()) / "dataEN", to = root / "dataEN";
  const fs::path left = replaced;
  // At each level the directory is created and every entry except the next component is linked.
  // For "BG/bg1/tile1.png": dataEN links everything but BG, dataEN/BG everything but bg1, and
  // dataEN/BG/bg1 everything but tile1.png. An empty `replaced` creates no dataEN.
  for (auto step = left.begin(); step != left.end(); ++step) {
    fs::create_directory(to);
    for (const auto& e : fs::directory_iterator(from))
      if (e.path().filename() != *step) fs::create_symlink(e.path(), to / e.path().filename());
    from /= *step;
    to /= *step;
  }
  return root.string();
}

}  // namespace pmtest
