#pragma once
// Shared between the drawing-state code (gfx.cpp), the image codecs, the overlap test and the
// SDL renderer backend. Not for the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx.h"

struct SDL_Texture;

namespace pm::gfx::detail {

// A stretch of one row of an image that is either fully opaque or translucent; the pixels
// between runs are fully transparent.
struct Run {
  int x = 0, n = 0;
  bool opaque = false;
};

// Pixels are 0xRRGGBBAA words, straight alpha, rows top to bottom. A loaded picture keeps only
// the box of its pixels that are not fully transparent: w x h pixels whose top-left is (ox, oy)
// in the whole picture of fullW x fullH. The handle (hx, hy) counts in the whole picture.
struct ImageData {
  Image handle = 0;  // never reused: a draw of another picture never looks like one of this
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  int ox = 0, oy = 0;
  int fullW = 0, fullH = 0;
  float hx = 0, hy = 0;
  SDL_Texture* texture = nullptr;  // made on first draw by the renderer backend
  int textureFilter = -1;          // scale mode last set on the texture
  // The runs of each row (rowRuns[y] .. rowRuns[y + 1]), made on the first draw into a canvas.
  // Half-size copies for drawing far smaller than the picture (made on the first such draw).
  std::unique_ptr<ImageData> half;
  // The clear pixels (0 or 1) kept on each side of the visible box: filtering mixes them into the
  // edge; the half-size copy, which weighs colours by alpha, leaves them out.
  int ringL = 0, ringT = 0, ringR = 0, ringB = 0;
  std::vector<Run> runs;
  std::vector<uint32_t> rowRuns;
  bool runsBuilt = false;
  // The image in screen pixels under the tint it was last drawn solid with: a tinted backdrop
  // stays the same from frame to frame, so it is worked out once and then copied.
  std::vector<uint32_t> tinted;
  uint32_t tintKey = 0;
  // How far the visible pixels lie from the handle (reachHx, reachHy), worked out on the first
  // turned draw about it.
  float reachHx = -1e30f, reachHy = -1e30f;
  double reach = 0;
  // The handle measured from the kept box.
  float boxHx() const { return hx - static_cast<float>(ox); }
  float boxHy() const { return hy - static_cast<float>(oy); }
};

// A colour or alpha factor of the drawing state as the screen takes it: stored values stay as the
// game set them, the pixels get them clamped (NaN as 0).
inline uint8_t clampByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return v >= 255 ? 255 : static_cast<uint8_t>(v);
}
inline uint8_t alphaByte(float a) {
  return static_cast<uint8_t>(std::lround(std::clamp(std::isnan(a) ? 0.0f : a, 0.0f, 1.0f) * 255));
}
// Whether a position lies on the pixel grid (to within float noise).
inline bool nearWhole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

struct DrawState {
  float r = 255, g = 255, b = 255;
  float a = 1;
  int blend = alphablend;
  float sx = 1, sy = 1;
  float rotation = 0;
  Rect clip;
};

ImageData* imageData(Image img);
// Every live image, for the backend to drop its textures.
std::vector<ImageData*> allImages();

// Starts one of prefetchImages' helper threads; throws std::system_error when the system has
// no thread to give. Tests put in one that fails; nullptr puts std::thread back.
using ThreadStarter = std::thread (*)(const std::function<void()>& work);
void setThreadStarter(ThreadStarter starter);

// ---- codecs (gfx_codec.cpp) ----
// Decodes a PNG or JPEG file (told apart by content) to RGBA. hasAlpha is false for a file
// without an alpha channel.
bool decodeImageFile(const std::string& path, int& w, int& h, std::vector<uint32_t>& pixels,
                     bool& hasAlpha);
bool decodePngMemory(const uint8_t* data, size_t size, int& w, int& h,
                     std::vector<uint32_t>& pixels);
bool writePng(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels);

// ---- the canvas (gfx_canvas.cpp): every CPU-drawn draw, plain, scaled or turned, into screen pixels ----
namespace canvas {
// 0xAARRGGBB (or 0xXXRRGGBB) pixels; pitch counts pixels.
struct Target {
  uint32_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
};
// Draws the image with its top-left pixel at (left, top), inside the clip, tinted by r, g, b,
// faded by a, in the blend mode (solidblend, alphablend or lightblend), touching only the pixels
// the image covers with something visible.
void blit(ImageData& img, const Target& target, int left, int top, const Rect& clip, uint8_t r,
          uint8_t g, uint8_t b, uint8_t a, int blend);
// The same draw one pixel at a time, without the vector arithmetic: blit must make exactly these
// pixels.
void blitReference(ImageData& img, const Target& target, int left, int top, const Rect& clip, uint8_t r,
                   uint8_t g, uint8_t b, uint8_t a, int blend);
// Draws the image scaled (negative mirrors) and rotated about its handle, which lands on
// (at.x, at.y); filtered (bilinear) unless it is only mirrored.
void transformBlit(ImageData& img, const Target& target, const Placement& at, const Rect& clip,
                   uint8_t r, uint8_t g, uint8_t b, uint8_t a, int blend);
// The same draw one pixel at a time, without the vector arithmetic (where the processor has it):
// transformBlit must make exactly these pixels.
void transformBlitReference(ImageData& img, const Target& target, const Placement& at, const Rect& clip,
                            uint8_t r, uint8_t g, uint8_t b, uint8_t a, int blend);
}  // namespace canvas

// ---- the screen the CPU draws (gfx_screen.cpp): draws recorded, only what changed drawn ----
namespace screen {
// A box of screen pixels, by its half-open edges.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
};
// What decides the pixels of a draw: two draws with equal keys make the same pixels. Every field
// here takes part in the comparison, so a new one cannot be left out of it.
struct DrawKey {
  Image image = 0;
  float hx = 0, hy = 0, x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  int blend = alphablend;
  float sx = 1, sy = 1, angle = 0;
  Rect clip;
  bool operator==(const DrawKey&) const = default;
};
// One draw of a frame: its key (draws compare by it alone) and what follows from the key to make
// the draw again.
struct Draw : DrawKey {
  ImageData* data = nullptr;
  bool turned = false;  // scaled, mirrored or turned
  int left = 0, top = 0;  // where an unturned draw puts the image's kept box
  double cornerX[4] = {}, cornerY[4] = {};  // where a turned one puts its corners, in order around
  double reach = 0;  // and how far from (x, y) its visible pixels lie
  Box box;  // every pixel it can change
};
// The areas where the screen made by `after` can differ from the one made by `before`.
std::vector<Rect> changedAreas(const std::vector<Draw>& before, const std::vector<Draw>& after);
// The screen to draw on; another one (or another size) is drawn whole on the next flush.
void use(const canvas::Target& screen);
// The screen's pixels are not what the last flush left: all of it is drawn again.
void forget();
void detach();
// A new frame: black, with nothing drawn.
void startFrame();
void draw(ImageData& img, const DrawState& state, float x, float y, const Rect& clip, float angle);
// Brings the screen up to date with the draws so far.
void flush();
// Keeps a freed picture until the frame that drew it has ended.
void retire(std::unique_ptr<ImageData> img);
// The areas drawn since the last call (the parts of a window to show again).
std::vector<Rect> takeDrawnAreas();
}  // namespace screen

// ---- renderer backend (gfx_render.cpp): the window and the software surface ----
namespace render {
// Starts asking which OpenGL driver the window would get (see gfx::probeDriver).
void probeDriver();
bool open(Backend backend, bool fullscreen, const std::string& caption);
void close();
void setCaption(const std::string& caption);
void clear();
void present();
void draw(ImageData& img, const DrawState& state, float x, float y);
void dropTexture(ImageData& img);
// Takes a freed picture: gone now, or once nothing drawn of it can be needed again.
void retire(std::unique_ptr<ImageData> img);
uint32_t pixel(int x, int y);
bool readScreen(std::vector<uint32_t>& pixels);
void hidePointer();
void* window();
// Where the picture lies in the coordinates of the window's mouse events: the whole screen unless
// the CPU-drawn window shows it at another size.
Rect pointerArea();
// Whether the window can live on the video driver SDL settled on: a driver that shows nothing
// (offscreen, dummy, evdev) only when `requested` (SDL_VIDEODRIVER, a comma list) names it.
bool usableVideoDriver(const std::string& driver, const char* requested);
}  // namespace render

}  // namespace pm::gfx::detail
