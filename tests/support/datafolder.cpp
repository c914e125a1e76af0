#include "support/datafolder.h"

#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace pmtest {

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

void TempData::write(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(root_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

namespace {

void put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, uint32_t v) {
  put16(s, static_cast<int>(v & 0xffff));
  put16(s, static_cast<int>(v >> 16));
}

}  // namespace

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

void TempData::writePng(const std::string& relative, int w, int h, uint32_t rgba) const {
  fs::path p = fs::path(root_) / relative;
  fs::create_directories(p.parent_path());
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), rgba);
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&img, p.c_str(), 0, pixels.data(), 0, nullptr);
}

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

}  // namespace pmtest
