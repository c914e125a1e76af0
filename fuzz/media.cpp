// Pictures, sounds and the window icon: decoded by the game's own loaders, then used once the
// way the game uses them (drawn and tested for overlap, mixed, made into a window icon image).
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/icon.h"
#include "sandbox.h"
#include "targets.h"

namespace pmfuzz {

namespace {

using namespace pm;

void picture(const char* file, const uint8_t* data, size_t size) {
  freshGame();
  const std::string path = sandbox() + "/" + file;
  writeFile(path, data, size);
  gfx::Image img = gfx::loadImage(path);
  if (!gfx::valid(img)) return;
  check(gfx::imageWidth(img) > 0 && gfx::imageHeight(img) > 0, "a loaded picture has pixels");
  gfx::midHandle(img);
  gfx::setScale(0.5f, 0.5f);
  gfx::setRotation(30);
  gfx::drawImage(img, 512, 384);
  gfx::resetState();
  // A stone's overlap test against the picture turned a little: reads its collision mask.
  gfx::imagesCollide(img, {512, 384, 1, 1, 0}, img, {520, 380, 0.5f, 0.5f, 45});
  gfx::freeImage(img);
}

void sound(const char* file, const uint8_t* data, size_t size) {
  freshGame();
  const std::string path = sandbox() + "/" + file;
  writeFile(path, data, size);
  audio::Sound s = audio::loadSound(path, false);
  if (!audio::valid(s)) return;
  check(audio::soundLength(s) > 0, "a loaded sound has frames");
  audio::Channel c = audio::cueSound(s);
  audio::setChannelPan(c, -0.5f);
  audio::playChannel(c);
  std::vector<int16_t> out(2 * 2048);
  audio::mix(out.data(), 2048);
  audio::stopChannel(c);
  audio::freeSound(s);
}

// Music as the game plays it: streamed from its file and looping. Two channels each read the
// file (the second opens it afresh), mixed on across the loop's seam.
void music(const char* file, const uint8_t* data, size_t size) {
  freshGame();
  const std::string path = sandbox() + "/" + file;
  writeFile(path, data, size);
  audio::Sound s = audio::streamSound(path, true);
  if (!audio::valid(s)) return;
  check(audio::soundLength(s) > 0, "a loaded track has frames");
  audio::Channel first = audio::cueSound(s);
  audio::Channel second = audio::cueSound(s);
  audio::playChannel(first);
  audio::playChannel(second);
  std::vector<int16_t> out(2 * 4096);
  for (int i = 0; i < 4; ++i) audio::mix(out.data(), 4096);
  audio::stopChannel(first);
  audio::stopChannel(second);
  audio::freeSound(s);
}

}  // namespace

void pngImage(const uint8_t* data, size_t size) { picture("picture.png", data, size); }
void jpegImage(const uint8_t* data, size_t size) { picture("picture.jpg", data, size); }
void oggSound(const uint8_t* data, size_t size) { sound("sound.ogg", data, size); }
void wavSound(const uint8_t* data, size_t size) { sound("sound.wav", data, size); }
void oggMusic(const uint8_t* data, size_t size) { music("music.ogg", data, size); }

void iconFile(const uint8_t* data, size_t size) {
  freshGame();
  std::vector<uint8_t> bytes(data, data + size);
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  if (!os::detail::decodeIcon(bytes, w, h, pixels)) return;
  check(w > 0 && h > 0 && pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h),
        "a decoded icon has exactly its width times its height in pixels");
  gfx::Image img = gfx::createImage(w, h, pixels);
  check(gfx::valid(img), "a decoded icon makes an image");
  gfx::freeImage(img);
}

}  // namespace pmfuzz
