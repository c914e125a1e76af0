// The SDL renderer backend behind the window and the software surface. One texture per image,
// made on its first draw; colour mod for the tint, alpha mod, a blend mode per draw, and
// SDL_RenderCopyExF for scale, mirroring and rotation about the handle.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"

namespace pm::gfx::detail::render {

namespace {

SDL_Window* win = nullptr;
SDL_Renderer* ren = nullptr;
SDL_Surface* surface = nullptr;  // the software backend's screen
bool weStartedVideo = false;
bool outputScaled = false;  // the window shows the 1024 x 768 picture at another size
SDL_Rect currentClip{0, 0, screenWidth, screenHeight};

uint8_t clampByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return v >= 255 ? 255 : static_cast<uint8_t>(v);
}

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

bool nearWhole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// An unrotated, unscaled draw under a clip rectangle, done as a copy of the visible part of the
// image: the renderer's clip state stays as it is, so consecutive draws stay in one batch.
// False when the edges do not fall on whole pixels (the caller then clips the usual way).
bool copyVisiblePart(ImageData& img, const DrawState& s, float x, float y, const SDL_Rect& clip,
                     SDL_RendererFlip flip) {
  float left = s.sx > 0 ? x - img.hx : x - (static_cast<float>(img.w) - img.hx);
  float top = s.sy > 0 ? y - img.hy : y - (static_cast<float>(img.h) - img.hy);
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
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    weStartedVideo = true;
  }
  Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  if (win) {
    // Reopening keeps the window and its renderer, so every texture stays valid.
    SDL_SetWindowFullscreen(win, mode);
    if (!fullscreen) {
      SDL_SetWindowSize(win, screenWidth, screenHeight);
      SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return true;
  }
  win = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         screenWidth, screenHeight, mode);
  if (!win) return false;
  // No vsync request: the frame pacer sets the rate.
  ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
  if (!ren) ren = SDL_CreateRenderer(win, -1, 0);
  if (!ren) {
    SDL_DestroyWindow(win);
    win = nullptr;
    return false;
  }
  SDL_RenderSetLogicalSize(ren, screenWidth, screenHeight);
  return true;
}

bool openSoftware() {
  if (ren) return true;
  surface = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  ren = SDL_CreateSoftwareRenderer(surface);
  if (!ren) {
    SDL_FreeSurface(surface);
    surface = nullptr;
    return false;
  }
  return true;
}

}  // namespace

bool open(Backend backend, bool fullscreen, const std::string& caption) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  bool ok = backend == Backend::software ? openSoftware() : openWindow(fullscreen, caption);
  if (!ok) return false;
  currentClip = SDL_Rect{0, 0, screenWidth, screenHeight};
  SDL_RenderSetClipRect(ren, nullptr);
  clear();
  return true;
}

void close() {
  for (ImageData* img : allImages()) dropTexture(*img);
  if (ren) SDL_DestroyRenderer(ren);
  ren = nullptr;
  if (win) SDL_DestroyWindow(win);
  win = nullptr;
  if (surface) SDL_FreeSurface(surface);
  surface = nullptr;
  if (weStartedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  weStartedVideo = false;
}

void setCaption(const std::string& caption) {
  if (win) SDL_SetWindowTitle(win, caption.c_str());
}

void clear() {
  if (!ren) return;
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
  int w = screenWidth, h = screenHeight;
  if (win) SDL_GetRendererOutputSize(ren, &w, &h);
  outputScaled = w != screenWidth || h != screenHeight;
}

void present() {
  if (ren) SDL_RenderPresent(ren);
}

void draw(ImageData& img, const DrawState& s, float x, float y) {
  if (!ren || s.sx == 0 || s.sy == 0 || !ensureTexture(img)) return;
  SDL_Rect clip = screenClip(s.clip);
  if (clip.w == 0 || clip.h == 0) return;

  // Stored values stay as the game set them; the renderer gets them clamped.
  SDL_SetTextureColorMod(img.texture, clampByte(s.r), clampByte(s.g), clampByte(s.b));
  float a = std::clamp(std::isnan(s.a) ? 0.0f : s.a, 0.0f, 1.0f);
  SDL_SetTextureAlphaMod(img.texture, static_cast<uint8_t>(std::lround(a * 255)));
  SDL_SetTextureBlendMode(img.texture, sdlBlend(s.blend));

  float angle = std::fmod(s.rotation, 360.0f);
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
  float hx = s.sx > 0 ? img.hx : static_cast<float>(img.w) - img.hx;
  float hy = s.sy > 0 ? img.hy : static_cast<float>(img.h) - img.hy;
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

uint32_t pixel(int x, int y) {
  if (!ren) return 0;
  SDL_Rect r{x, y, 1, 1};
  uint32_t value = 0;
  if (SDL_RenderReadPixels(ren, &r, SDL_PIXELFORMAT_RGBA8888, &value, 4) != 0) return 0;
  return value | 0xff;  // the screen is opaque, whatever alpha a solid draw left in it
}

bool readScreen(std::vector<uint32_t>& pixels) {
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

}  // namespace pm::gfx::detail::render
