#pragma once
// Reads the data files back for the checks and the contact sheets: PNG, JPEG, Ogg Vorbis and WAV.
// Every function returns false with a short reason in err when the file does not decode.
#include <cstdint>
#include <string>
#include <vector>

#include "family.h"

namespace dg {

struct Image {
  int w = 0, h = 0;
  bool hasAlpha = false;       // the file itself carries an alpha channel
  std::vector<uint8_t> rgba;  // straight alpha, row by row (opaque for JPEG)
  uint8_t alphaAt(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

struct Sound {
  int channels = 0;
  long rate = 0;
  long long frames = 0;  // samples per channel
};

bool loadPng(const std::string& path, Image& img, std::string& err);
bool loadJpeg(const std::string& path, Image& img, std::string& err);
// Either of the two, by the file's extension.
bool loadImage(const std::string& path, Image& img, std::string& err);
// Decodes the whole stream, so a damaged packet anywhere fails.
bool loadOgg(const std::string& path, Sound& snd, std::string& err);
// RIFF WAVE with integer PCM samples.
bool loadWav(const std::string& path, Sound& snd, std::string& err);

// Decodes every PNG, JPEG, OGG and WAV of the manifest that is present under dir (missing files
// are the presence check's business) and reports each that does not decode, and each PNG
// without an alpha channel (the game turns black pixels of such a file transparent).
void checkDecodable(const std::string& dir, Report& report);

}  // namespace dg
