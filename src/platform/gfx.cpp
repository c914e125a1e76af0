// Drawing state, image handles and the draw log, shared by all three backends. The window and
// software backends put pixels on a screen through gfx_render.cpp; the null backend only records.
#include "platform/gfx.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/globals.h"
#include "platform/files.h"
#include "platform/gfx_internal.h"

namespace pm::gfx {

using detail::DrawState;
using detail::ImageData;

namespace {

Backend current = Backend::null;
bool open = false;
bool fullscreenNow = false;
bool recording = false;
std::string caption;
DrawState state;
std::vector<DrawRecord> log;
// Handles are indexes + 1 and never reused, so a stale handle can never reach a new image.
std::vector<std::unique_ptr<ImageData>> images;
// Pictures decoded ahead by prefetchImages, by file, until loadImage takes them.
std::map<std::string, std::unique_ptr<ImageData>> prefetched;

bool drawsPixels() { return current != Backend::null && open; }

void resetGfx() {
  state = DrawState{};
  log.clear();
  recording = false;
}
PM_REGISTER_RESET(resetGfx);

// Keeps only the box of pixels that are not fully transparent, and one clear pixel around it:
// nothing further out can show or overlap, and the memory and the drawing of the empty rest are
// saved. The clear ring stays because filtering mixes it into the edge, and our pictures give
// their clear pixels the colour of the edge next to them (black there would darken the edge of
// every scaled or turned picture: a dark line where two tiles of the chapter picture meet).
void trimToVisible(ImageData& d) {
  int x0 = d.w, y0 = d.h, x1 = -1, y1 = -1;
  for (int y = 0; y < d.h; ++y) {
    const uint32_t* row = d.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(d.w);
    for (int x = 0; x < d.w; ++x) {
      if ((row[x] & 0xff) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) {
    x0 = y0 = x1 = y1 = 0;  // wholly transparent: one clear pixel stands for it
  } else {
    d.ringL = x0 > 0, d.ringT = y0 > 0, d.ringR = x1 < d.w - 1, d.ringB = y1 < d.h - 1;
    x0 -= d.ringL, y0 -= d.ringT, x1 += d.ringR, y1 += d.ringB;
  }
  if (x0 == 0 && y0 == 0 && x1 == d.w - 1 && y1 == d.h - 1) return;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint32_t> kept(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::copy_n(d.pixels.data() + static_cast<size_t>(y + y0) * static_cast<size_t>(d.w) + x0, w,
                kept.data() + static_cast<size_t>(y) * static_cast<size_t>(w));
  d.pixels.swap(kept);
  d.ox = x0, d.oy = y0, d.w = w, d.h = h;
}

Image addImage(std::unique_ptr<ImageData> data) {
  if (data->fullW == 0) {
    data->fullW = data->w;
    data->fullH = data->h;
  }
  images.push_back(std::move(data));
  images.back()->handle = static_cast<Image>(images.size());
  return images.back()->handle;
}

}  // namespace

namespace detail {

ImageData* imageData(Image img) {
  if (img <= 0 || static_cast<size_t>(img) > images.size()) return nullptr;
  return images[static_cast<size_t>(img) - 1].get();
}

std::vector<ImageData*> allImages() {
  std::vector<ImageData*> all;
  for (auto& p : images)
    if (p) all.push_back(p.get());
  return all;
}

}  // namespace detail

// ---------------------------------------------------------------- display

void init(Backend b) {
  if (open) detail::render::close();
  open = false;
  current = b;
}

Backend backend() { return current; }

void shutdown() {
  // The display goes first: its screen may still hold draws of the images.
  if (open && current != Backend::null) detail::render::close();
  for (ImageData* img : detail::allImages()) detail::render::dropTexture(*img);
  images.clear();
  prefetched.clear();
  open = false;
  log.clear();
}

void probeDriver() {
  if (current == Backend::window) detail::render::probeDriver();
}

void setCaption(const std::string& text) {
  caption = text;
  if (drawsPixels()) detail::render::setCaption(text);
}

bool openDisplay(bool fullscreen) {
  fullscreenNow = fullscreen;
  if (current == Backend::null) {
    open = true;
    return true;
  }
  open = detail::render::open(current, fullscreen, caption);
  return open;
}

bool displayOpen() { return open; }
bool isFullscreen() { return fullscreenNow; }

void hideSystemPointer() {
  if (drawsPixels()) detail::render::hidePointer();
}

void* window() { return drawsPixels() ? detail::render::window() : nullptr; }

void cls() {
  log.clear();
  if (drawsPixels()) detail::render::clear();
}

void flip() {
  if (drawsPixels()) detail::render::present();
}

// ---------------------------------------------------------------- drawing state

void setColor(float r, float g, float b) {
  state.r = r;
  state.g = g;
  state.b = b;
}
float colorRed() { return state.r; }
float colorGreen() { return state.g; }
float colorBlue() { return state.b; }
void setAlpha(float a) { state.a = a; }
float alpha() { return state.a; }
void setBlend(int mode) { state.blend = mode; }
int blend() { return state.blend; }
void setScale(float sx, float sy) {
  state.sx = sx;
  state.sy = sy;
}
float scaleX() { return state.sx; }
float scaleY() { return state.sy; }
void setRotation(float degrees) { state.rotation = degrees; }
float rotation() { return state.rotation; }
void setClip(int x, int y, int w, int h) { state.clip = Rect{x, y, w, h}; }
Rect clip() { return state.clip; }
void resetState() { state = DrawState{}; }

// ---------------------------------------------------------------- images

namespace {

// A picture file made ready to keep: decoded, black made transparent where it has no alpha
// channel, trimmed. Null when it cannot be read. Safe to run on several threads at once.
std::unique_ptr<ImageData> decodePicture(const std::string& file) {
  auto data = std::make_unique<ImageData>();
  bool hasAlpha = true;
  if (!detail::decodeImageFile(file, data->w, data->h, data->pixels, hasAlpha)) return nullptr;
  if (!hasAlpha) {
    // Pictures without an alpha channel use black as their transparent colour.
    for (uint32_t& p : data->pixels)
      if ((p & 0xffffff00u) == 0) p = 0;
  }
  data->fullW = data->w;
  data->fullH = data->h;
  trimToVisible(*data);
  return data;
}

std::thread startThread(const std::function<void()>& work) { return std::thread(work); }

detail::ThreadStarter threadStarter = startThread;

}  // namespace

void detail::setThreadStarter(ThreadStarter starter) { threadStarter = starter ? starter : startThread; }

void prefetchImages(const std::vector<std::string>& paths) {
  prefetched.clear();  // whatever an earlier batch left untaken
  std::vector<std::string> fileNames;
  for (const std::string& p : paths) fileNames.push_back(files::resolve(p));
  std::vector<std::unique_ptr<ImageData>> decoded(fileNames.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < fileNames.size(); i = next++) decoded[i] = decodePicture(fileNames[i]);
  };
  const unsigned helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1);
  std::vector<std::thread> pool;
  try {
    for (unsigned t = 0; t < helpers && t + 1 < fileNames.size(); ++t) pool.push_back(threadStarter(work));
  } catch (const std::system_error&) {
    // Out of threads (a process limit): the helpers that did start and this thread share it all.
  }
  work();
  for (std::thread& t : pool) t.join();
  for (size_t i = 0; i < fileNames.size(); ++i)
    if (decoded[i]) prefetched[fileNames[i]] = std::move(decoded[i]);
}

Image loadImage(const std::string& path) {
  const std::string file = files::resolve(path);
  std::unique_ptr<ImageData> data;
  if (auto it = prefetched.find(file); it != prefetched.end()) {
    data = std::move(it->second);
    prefetched.erase(it);
  } else {
    data = decodePicture(file);
  }
  return data ? addImage(std::move(data)) : 0;
}

Image createImage(int w, int h, const std::vector<uint32_t>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return 0;
  auto data = std::make_unique<ImageData>();
  data->w = w;
  data->h = h;
  data->pixels = rgba;
  return addImage(std::move(data));
}

void freeImage(Image& img) {
  if (ImageData* data = detail::imageData(img)) {
    detail::render::dropTexture(*data);
    detail::render::retire(std::move(images[static_cast<size_t>(img) - 1]));
  }
  img = 0;
}

bool valid(Image img) { return detail::imageData(img) != nullptr; }

int imageWidth(Image img) {
  ImageData* d = detail::imageData(img);
  return d ? d->fullW : 0;
}

int imageHeight(Image img) {
  ImageData* d = detail::imageData(img);
  return d ? d->fullH : 0;
}

void midHandle(Image img) {
  // Whole pixels, so an unscaled image drawn at a whole position stays on the pixel grid.
  if (ImageData* d = detail::imageData(img)) setHandle(img, static_cast<float>(d->fullW / 2), static_cast<float>(d->fullH / 2));
}

void setHandle(Image img, float hx, float hy) {
  if (ImageData* d = detail::imageData(img)) {
    d->hx = hx;
    d->hy = hy;
  }
}

float handleX(Image img) {
  ImageData* d = detail::imageData(img);
  return d ? d->hx : 0;
}

float handleY(Image img) {
  ImageData* d = detail::imageData(img);
  return d ? d->hy : 0;
}

void drawImage(Image img, float x, float y) {
  ImageData* d = detail::imageData(img);
  if (!d) return;
  if (recording || current == Backend::null) {
    log.push_back(DrawRecord{img, x, y, state.r, state.g, state.b, state.a, state.blend, state.sx,
                             state.sy, state.rotation, state.clip});
  }
  if (drawsPixels()) detail::render::draw(*d, state, x, y);
}

// ---------------------------------------------------------------- read-back

uint32_t readPixel(int x, int y) {
  if (!drawsPixels() || x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return 0;
  return detail::render::pixel(x, y);
}

bool saveScreenshot(const std::string& path) {
  if (current != Backend::software || !open) return false;
  std::vector<uint32_t> pixels;
  if (!detail::render::readScreen(pixels)) return false;
  return detail::writePng(path, screenWidth, screenHeight, pixels);
}

const std::vector<DrawRecord>& drawLog() { return log; }
void setRecording(bool on) { recording = on; }

}  // namespace pm::gfx
