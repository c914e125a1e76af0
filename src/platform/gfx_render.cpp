// The SDL renderer backend behind the window and the software surface. One texture per image,
// made on its first draw; colour mod for the tint, alpha mod, a blend mode per draw, and
// SDL_RenderCopyExF for scale, mirroring and rotation about the handle.
//
// Where the only OpenGL is a software rasteriser (llvmpipe, softpipe, swrast), or there is none,
// the window is drawn like the software backend: no SDL renderer at all, our canvas draws every
// image, plain, scaled or turned, into a screen surface (gfx_screen.cpp records the draws and
// draws again only what changed). With a hardware OpenGL driver the window keeps SDL's GL renderer.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#ifdef __unix__
#include "platform/child_answer.h"
#endif
#include "platform/fullscreen.h"
#include "platform/gfx_internal.h"
#include "platform/viewport.h"
#include "platform/os.h"

namespace pm::gfx::detail::render {

namespace {

SDL_Window* win = nullptr;
SDL_Renderer* ren = nullptr;
SDL_Surface* surface = nullptr;  // the screen the canvas draws on
SDL_Surface* ownScreen = nullptr;  // our own screen, when the window's cannot be drawn on directly
bool canvasMode = false;  // no SDL renderer: the canvas draws every image into `surface`
bool weStartedVideo = false;
bool outputScaled = false;  // the window shows the 1024 x 768 picture at another size
bool showWhole = true;  // the CPU-drawn window must be shown whole, not only where it changed
// Something happened to the CPU-drawn window since the last frame was shown that may have lost
// its pixels or what shows of them.
bool windowDisturbed = true;
SDL_Rect currentClip{0, 0, screenWidth, screenHeight};

SDL_BlendMode sdlBlend(int mode) {
  switch (mode) {
    case solidblend:
      return SDL_BLENDMODE_NONE;
    case lightblend:
      return SDL_BLENDMODE_ADD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// The clip rectangle cut to the screen; empty when nothing can be drawn.
SDL_Rect screenClip(const Rect& c) {
  int x0 = std::max(c.x, 0), y0 = std::max(c.y, 0);
  int x1 = std::min(c.x + std::max(c.w, 0), screenWidth);
  int y1 = std::min(c.y + std::max(c.h, 0), screenHeight);
  return SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool wholeScreen(const SDL_Rect& r) {
  return r.x == 0 && r.y == 0 && r.w == screenWidth && r.h == screenHeight;
}

void useClip(const SDL_Rect& r) {
  if (r.x == currentClip.x && r.y == currentClip.y && r.w == currentClip.w && r.h == currentClip.h)
    return;
  currentClip = r;
  SDL_RenderSetClipRect(ren, wholeScreen(r) ? nullptr : &r);
}

bool ensureTexture(ImageData& img) {
  if (img.texture) return true;
  img.texture = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
  if (!img.texture) return false;
  SDL_UpdateTexture(img.texture, nullptr, img.pixels.data(), img.w * 4);
  img.textureFilter = -1;
  return true;
}

void useFilter(ImageData& img, bool smooth) {
  int mode = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  if (img.textureFilter == mode) return;
  // The filter is applied when the texture is bound, so draws already queued must go first.
  SDL_RenderFlush(ren);
  SDL_SetTextureScaleMode(img.texture, static_cast<SDL_ScaleMode>(mode));
  img.textureFilter = mode;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The OpenGL driver's name, asked of a hidden probe window; "" when there is no OpenGL.
std::string probeGlRenderer() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return "";
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    if (text) name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}

// A software rasteriser fills every pixel on the CPU, far more slowly than our canvas; no
// OpenGL at all ("") is drawn on the CPU too.
bool cpuDriver(const std::string& glRenderer) {
  const std::string name = lowerCase(glRenderer);
  if (name.empty()) return true;
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

canvas::Target screenPixels() {
  return canvas::Target{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
}

// A CPU-drawn window is drawn and shown again only where its frame changed. Whatever covered,
// hid or resized it needs the whole frame drawn and shown again.
int watchWindow(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      windowDisturbed = true;
      break;
    default:
      break;
  }
  return 0;
}

// PELLOMIRA_RENDERER ("software" or "gl") forces whether the canvas draws the window, for
// measuring one way against the other; nothing when it does not.
std::optional<bool> forcedCanvas() {
  const char* choice = std::getenv("PELLOMIRA_RENDERER");
  if (choice && std::string(choice) == "software") return true;
  if (choice && std::string(choice) == "gl") return false;
  return std::nullopt;
}

// SDL quietly falls back to its offscreen driver when the display cannot be reached; the game
// would then run unseen (and hold its instance lock) instead of saying that it cannot open.
bool startedUsableVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && usableVideoDriver(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) return true;
  SDL_SetError("no display to show the window on (SDL's %s video driver)", driver ? driver : "?");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

#ifdef __unix__
// Starting an OpenGL driver just to read its name costs tens of megabytes that are never given
// back (a software rasteriser sets up its threads and code generator), so a short-lived child
// asks. It is ended only once our own display connection is open: were its connection the X
// server's only one, closing it would reset the server and drop a connection of ours opened at
// that moment, and SDL would quietly carry on with its offscreen driver, showing nothing.
std::optional<os::ChildAnswer> driverProbe;
#endif

// Starts our video (unless whoever embeds us already did) and decides whether the window is
// drawn on the CPU by our canvas: when OpenGL is missing or is a software rasteriser.
bool startVideo() {
  const std::optional<bool> forced = forcedCanvas();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    // A child would share the display connection that is already open here: ask in this process.
    canvasMode = forced ? *forced : cpuDriver(probeGlRenderer());
    return true;
  }
#ifdef __unix__
  probeDriver();  // unless start-up has asked already
  auto glRenderer = [] { return driverProbe->answer(); };
#else
  auto glRenderer = [] { return probeGlRenderer(); };
#endif
  const bool started = startedUsableVideo();
  if (started) {
    os::watchDisplayLoss();
    canvasMode = forced ? *forced : cpuDriver(glRenderer());
  }
  weStartedVideo = started;
#ifdef __unix__
  driverProbe.reset();
#endif
  return started;
}

// The canvas draws on `target` from now on.
bool useScreen(SDL_Surface* target) {
  surface = target;
  if (surface) screen::use(screenPixels());
  return surface != nullptr;
}

bool drawsStraightOn(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return s->w == screenWidth && s->h == screenHeight && f->BytesPerPixel == 4 &&
         f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
}

// The window's surface is drawn on directly when it is the game's size and layout; otherwise
// the frame is drawn on a surface of our own and scaled into the window when shown. The window
// surface changes when the window does (full screen on and off), so this is checked each frame.
bool attachWindowSurface() {
  SDL_Surface* windowSurface = SDL_GetWindowSurface(win);
  if (!windowSurface) {
    // The pixels drawn on so far may be gone with the old surface.
    surface = nullptr;
    screen::use(canvas::Target{});
    return false;
  }
  if (drawsStraightOn(windowSurface)) return useScreen(windowSurface);
  if (!ownScreen) ownScreen = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  return ownScreen && useScreen(ownScreen);
}

// Shows our own screen in a window of another size: scaled to fit, the rest black.
void showScaled() {
  SDL_Surface* windowSurface = SDL_GetWindowSurface(win);
  if (!windowSurface) return;
  SDL_FillRect(windowSurface, nullptr, SDL_MapRGB(windowSurface->format, 0, 0, 0));
  const Rect area = pictureArea(windowSurface->w, windowSurface->h);
  SDL_Rect to{area.x, area.y, area.w, area.h};
  if (windowSurface->format->format == ownScreen->format->format) {
    SDL_SoftStretchLinear(ownScreen, nullptr, windowSurface, &to);
  } else {
    SDL_SetSurfaceBlendMode(ownScreen, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(ownScreen, nullptr, windowSurface, &to);
  }
}

// An unrotated, unscaled draw under a clip rectangle, done as a copy of the visible part of the
// image: the renderer's clip state stays as it is, so consecutive draws stay in one batch.
// False when the edges do not fall on whole pixels (the caller then clips the usual way).
bool copyVisiblePart(ImageData& img, const DrawState& s, float x, float y, const SDL_Rect& clip,
                     SDL_RendererFlip flip) {
  float left = s.sx > 0 ? x - img.boxHx() : x - (static_cast<float>(img.w) - img.boxHx());
  float top = s.sy > 0 ? y - img.boxHy() : y - (static_cast<float>(img.h) - img.boxHy());
  if (!nearWhole(left) || !nearWhole(top)) return false;
  int l = static_cast<int>(std::round(left)), t = static_cast<int>(std::round(top));
  int x0 = std::max(l, clip.x), y0 = std::max(t, clip.y);
  int x1 = std::min(l + img.w, clip.x + clip.w), y1 = std::min(t + img.h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return true;  // wholly clipped away
  SDL_Rect src{x0 - l, y0 - t, x1 - x0, y1 - y0};
  if (flip & SDL_FLIP_HORIZONTAL) src.x = img.w - (x1 - l);
  if (flip & SDL_FLIP_VERTICAL) src.y = img.h - (y1 - t);
  SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                static_cast<float>(y1 - y0)};
  useClip(SDL_Rect{0, 0, screenWidth, screenHeight});
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(ren, img.texture, &src, &dst);
  else
    SDL_RenderCopyExF(ren, img.texture, &src, &dst, 0, nullptr, flip);
  return true;
}

bool openWindow(bool fullscreen, const std::string& caption) {
  if (!win && !startVideo()) return false;
  if (win) {
    // Reopening keeps the window and its renderer, so every texture stays valid.
    setFullscreen(win, fullscreen);
    return !canvasMode || attachWindowSurface();
  }
  // Shown only once it has its size: full screen may have to be made by hand. An OpenGL renderer
  // makes its window anew, so the window takes its size once the renderer is there.
  win = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         screenWidth, screenHeight, SDL_WINDOW_HIDDEN);
  if (!win) return false;
  auto show = [fullscreen] {
    if (fullscreen) setFullscreen(win, true);
    SDL_ShowWindow(win);
  };
  if (canvasMode) {
    SDL_AddEventWatch(watchWindow, nullptr);
    windowDisturbed = true;
    show();
    if (attachWindowSurface()) return true;
    SDL_DestroyWindow(win);
    win = nullptr;
    return false;
  }
  // No vsync request: the frame pacer sets the rate.
  ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
  if (!ren) ren = SDL_CreateRenderer(win, -1, 0);
  if (!ren) {
    SDL_DestroyWindow(win);
    win = nullptr;
    return false;
  }
  SDL_RenderSetLogicalSize(ren, screenWidth, screenHeight);
  show();
  return true;
}

bool openSoftware() {
  if (surface) return true;
  canvasMode = true;
  ownScreen = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!ownScreen) return false;
  if (useScreen(ownScreen)) return true;
  SDL_FreeSurface(ownScreen);
  ownScreen = surface = nullptr;
  return false;
}

}  // namespace

void probeDriver() {
#ifdef __unix__
  if (driverProbe || forcedCanvas() || SDL_WasInit(SDL_INIT_VIDEO)) return;
  driverProbe.emplace([] { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? probeGlRenderer() : std::string(); });
#endif
}

bool usableVideoDriver(const std::string& driver, const char* requested) {
  const std::string name = lowerCase(driver);
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const std::string list = lowerCase(requested ? requested : "");
  size_t from = 0;
  while (from <= list.size()) {
    size_t to = list.find(',', from);
    if (to == std::string::npos) to = list.size();
    if (list.compare(from, to - from, name) == 0) return true;
    from = to + 1;
  }
  return false;
}

bool open(Backend backend, bool fullscreen, const std::string& caption) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // The window's own pixels, not a texture of another renderer, when the CPU draws the frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  bool ok = backend == Backend::software ? openSoftware() : openWindow(fullscreen, caption);
  if (!ok) return false;
  currentClip = SDL_Rect{0, 0, screenWidth, screenHeight};
  if (ren) SDL_RenderSetClipRect(ren, nullptr);
  clear();
  return true;
}

void close() {
#ifdef __unix__
  driverProbe.reset();  // asked for a window that never opened
#endif
  for (ImageData* img : allImages()) dropTexture(*img);
  if (ren) SDL_DestroyRenderer(ren);
  ren = nullptr;
  if (win) SDL_DestroyWindow(win);
  win = nullptr;
  if (ownScreen) SDL_FreeSurface(ownScreen);
  ownScreen = surface = nullptr;
  screen::detach();
  SDL_DelEventWatch(watchWindow, nullptr);
  canvasMode = false;
  if (weStartedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  weStartedVideo = false;
}

void setCaption(const std::string& caption) {
  if (win) SDL_SetWindowTitle(win, caption.c_str());
}

void clear() {
  if (canvasMode) {
    if (win && !attachWindowSurface()) return;
    screen::startFrame();
    return;
  }
  if (!ren) return;
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
  int w = screenWidth, h = screenHeight;
  if (win) SDL_GetRendererOutputSize(ren, &w, &h);
  outputScaled = w != screenWidth || h != screenHeight;
}

void present() {
  if (canvasMode) {
    if (win && windowDisturbed) {
      // The window's surface may have been made anew since the frame began (leaving full screen
      // on the way to the taskbar does), at the same address or another: the frame goes to the
      // surface there is now, drawn and shown whole.
      if (!attachWindowSurface()) return;
      screen::forget();
      showWhole = true;
      windowDisturbed = false;
    }
    screen::flush();
    const std::vector<Rect> changed = screen::takeDrawnAreas();
    if (!win || !surface) return;
    if (surface == ownScreen) {
      showScaled();
      showWhole = true;
    }
    int shown = 0;
    if (showWhole) {
      shown = SDL_UpdateWindowSurface(win);
      showWhole = false;
    } else if (!changed.empty()) {
      std::vector<SDL_Rect> rects;
      for (const Rect& r : changed) rects.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
      shown = SDL_UpdateWindowSurfaceRects(win, rects.data(), static_cast<int>(rects.size()));
    }
    if (shown != 0) windowDisturbed = true;  // the surface was lost before it could be shown
    return;
  }
  if (ren) SDL_RenderPresent(ren);
}

void draw(ImageData& img, const DrawState& s, float x, float y) {
  if (s.sx == 0 || s.sy == 0) return;
  SDL_Rect clip = screenClip(s.clip);
  if (clip.w == 0 || clip.h == 0) return;
  float angle = std::fmod(s.rotation, 360.0f);
  if (canvasMode) {
    if (surface) screen::draw(img, s, x, y, Rect{clip.x, clip.y, clip.w, clip.h}, angle);
    return;
  }
  if (!ren || !ensureTexture(img)) return;

  // Stored values stay as the game set them; the renderer gets them clamped.
  SDL_SetTextureColorMod(img.texture, clampByte(s.r), clampByte(s.g), clampByte(s.b));
  SDL_SetTextureAlphaMod(img.texture, alphaByte(s.a));
  SDL_SetTextureBlendMode(img.texture, sdlBlend(s.blend));

  bool rotated = angle != 0;
  float asx = std::fabs(s.sx), asy = std::fabs(s.sy);
  bool scaled = asx != 1 || asy != 1;
  useFilter(img, rotated || scaled || outputScaled);
  int flip = SDL_FLIP_NONE;
  if (s.sx < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (s.sy < 0) flip |= SDL_FLIP_VERTICAL;
  auto sdlFlip = static_cast<SDL_RendererFlip>(flip);

  if (!rotated && !scaled && !wholeScreen(clip) && copyVisiblePart(img, s, x, y, clip, sdlFlip))
    return;

  // The handle of a mirrored image counts from the far edge of the flipped picture.
  float hx = s.sx > 0 ? img.boxHx() : static_cast<float>(img.w) - img.boxHx();
  float hy = s.sy > 0 ? img.boxHy() : static_cast<float>(img.h) - img.boxHy();
  SDL_FRect dst{x - hx * asx, y - hy * asy, static_cast<float>(img.w) * asx,
                static_cast<float>(img.h) * asy};
  useClip(clip);
  if (!rotated && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(ren, img.texture, nullptr, &dst);
  } else {
    SDL_FPoint centre{hx * asx, hy * asy};
    SDL_RenderCopyExF(ren, img.texture, nullptr, &dst, angle, &centre, sdlFlip);
  }
}

void dropTexture(ImageData& img) {
  if (img.texture && ren) SDL_DestroyTexture(img.texture);
  img.texture = nullptr;
  img.textureFilter = -1;
}

void retire(std::unique_ptr<ImageData> img) {
  if (canvasMode) screen::retire(std::move(img));
}

uint32_t pixel(int x, int y) {
  if (canvasMode) {
    if (!surface) return 0;
    screen::flush();
    return (screenPixels().pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch / 4) + static_cast<size_t>(x)] << 8) | 0xff;
  }
  if (!ren) return 0;
  SDL_Rect r{x, y, 1, 1};
  uint32_t value = 0;
  if (SDL_RenderReadPixels(ren, &r, SDL_PIXELFORMAT_RGBA8888, &value, 4) != 0) return 0;
  return value | 0xff;  // the screen is opaque, whatever alpha a solid draw left in it
}

bool readScreen(std::vector<uint32_t>& pixels) {
  if (canvasMode) {
    if (!surface) return false;
    screen::flush();
    const canvas::Target t = screenPixels();
    pixels.resize(static_cast<size_t>(screenWidth) * screenHeight);
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x)
        pixels[static_cast<size_t>(y) * screenWidth + static_cast<size_t>(x)] =
            (t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.pitch) + static_cast<size_t>(x)] << 8) | 0xff;
    return true;
  }
  if (!ren) return false;
  pixels.assign(static_cast<size_t>(screenWidth) * screenHeight, 0);
  if (SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), screenWidth * 4) != 0)
    return false;
  for (uint32_t& p : pixels) p |= 0xff;
  return true;
}

void hidePointer() {
  if (win) SDL_ShowCursor(SDL_DISABLE);
}

void* window() { return win; }

Rect pointerArea() {
  // SDL's renderer maps the pointer to its logical size itself.
  if (!win || !canvasMode) return Rect{};
  int w = 0, h = 0;
  SDL_GetWindowSize(win, &w, &h);
  return pictureArea(w, h);
}

}  // namespace pm::gfx::detail::render
