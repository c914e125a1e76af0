#pragma once
// Display, 2D drawing state and images. The only drawing API the game uses.
//
// Three backends share the drawing-state code: a real window (SDL renderer, GL where available),
// an offscreen software surface for screenshots, and a null backend that draws nothing but
// records every draw so logic tests can assert on it.
#include <cstdint>
#include <string>
#include <vector>

namespace pm::gfx {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

enum class Backend { window, software, null };

// Blend modes of the drawing state.
enum Blend { solidblend = 1, alphablend = 2, lightblend = 3 };

using Image = int;  // 0 = no image

struct Rect {
  int x = 0, y = 0, w = screenWidth, h = screenHeight;
  bool operator==(const Rect&) const = default;
};

// Chooses the backend; call once before openDisplay. The null and software backends need no
// video driver.
void init(Backend backend);
Backend backend();
// Frees every image and closes the display.
void shutdown();
// For the window: starts finding out, in a short-lived child process, which OpenGL driver the
// window would get; openDisplay takes the answer. Call it while the process has no other thread
// yet: a child forked from a threaded process may wait for ever on a lock that one of the
// threads it does not have held at the fork. Nothing for the other backends, nor when video is
// already running.
void probeDriver();

void setCaption(const std::string& caption);
// Opens, or reopens, the 1024 x 768 display. Loaded images survive a reopen.
bool openDisplay(bool fullscreen);
bool displayOpen();
bool isFullscreen();
void hideSystemPointer();
// The SDL window of the window backend, else nullptr. Used by the operating-system services.
void* window();

// Clears the back buffer to black (and empties the draw log).
void cls();
// Shows the back buffer.
void flip();

// ---- drawing state: every value reads back exactly as it was set (unclamped) ----
void setColor(float r, float g, float b);
float colorRed();
float colorGreen();
float colorBlue();
void setAlpha(float a);
float alpha();
void setBlend(int mode);
int blend();
void setScale(float sx, float sy);
float scaleX();
float scaleY();
void setRotation(float degrees);
float rotation();
void setClip(int x, int y, int w, int h);
Rect clip();
// Puts colour, alpha, blend, scale, rotation and clip back to their start values
// (255,255,255 / 1 / alphablend / 1,1 / 0 / whole screen).
void resetState();

// ---- images ----
// Loads a PNG or JPEG whole; a file without alpha gets its black pixels transparent.
// Returns 0 when the file is missing or cannot be decoded. The handle starts at the top-left.
Image loadImage(const std::string& path);
// Decodes these pictures on several threads at once, ahead of the loadImage calls that then take
// them: a frame that loads many pictures waits for its share of the work, not for all of it.
void prefetchImages(const std::vector<std::string>& paths);
// Makes an image from RGBA pixels (straight alpha), for tests and generated pictures. Pixels are
// 32-bit words 0xRRGGBBAA, rows top to bottom; readPixel() uses the same layout.
Image createImage(int w, int h, const std::vector<uint32_t>& rgba);
void freeImage(Image& img);
bool valid(Image img);
int imageWidth(Image img);
int imageHeight(Image img);
void midHandle(Image img);
void setHandle(Image img, float hx, float hy);
float handleX(Image img);
float handleY(Image img);
// Draws the image with its handle at (x, y) under the current drawing state.
void drawImage(Image img, float x, float y);

// Where and how an image stands for an overlap test.
struct Placement {
  float x = 0, y = 0;
  float sx = 1, sy = 1;
  float rotation = 0;
};
// Pixel-exact overlap: true when a pixel of alpha >= 128 of each image covers the same screen
// pixel, with each image placed by its handle, scale and rotation.
bool imagesCollide(Image a, const Placement& pa, Image b, const Placement& pb);

// ---- read-back (software backend) and the draw log (null backend) ----
// RGBA of a pixel of the back buffer (0 on the null backend).
uint32_t readPixel(int x, int y);
// Writes the back buffer as a PNG; software backend only.
bool saveScreenshot(const std::string& path);

struct DrawRecord {
  Image image;
  float x, y;
  float r, g, b, a;
  int blend;
  float sx, sy, rotation;
  Rect clip;
};
// Every draw since the last cls(), in order (kept by all backends while recording is on;
// always on for the null backend).
const std::vector<DrawRecord>& drawLog();
void setRecording(bool on);

}  // namespace pm::gfx
