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

void TempData::writeWav(const std::string& relative, int frames) const {
  std::string data;
  for (int i = 0; i < frames; ++i) put16(data, (i % 100) * 50 - 2500);
  std::string s = "RIFF";
  put32(s, static_cast<uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);      // PCM
  put16(s, 1);      // mono
  put32(s, 44100);  // rate
  put32(s, 88200);  // bytes per second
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

bool haveGeneratedData() { return fs::is_directory(fs::path(dataRoot()) / "dataEN"); }

}  // namespace pmtest
