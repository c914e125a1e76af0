#pragma once
// Shared between the drawing-state code (gfx.cpp), the image codecs, the overlap test and the
// SDL renderer backend. Not for the game.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

struct SDL_Texture;

namespace pm::gfx::detail {

// Pixels are 0xRRGGBBAA words, straight alpha, rows top to bottom.
struct ImageData {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> mask;  // 1 where alpha >= 128
  float hx = 0, hy = 0;
  SDL_Texture* texture = nullptr;  // made on first draw by the renderer backend
  int textureFilter = -1;          // scale mode last set on the texture
};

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

// ---- codecs (gfx_codec.cpp) ----
// Decodes a PNG or JPEG file (told apart by content) to RGBA. hasAlpha is false for a file
// without an alpha channel.
bool decodeImageFile(const std::string& path, int& w, int& h, std::vector<uint32_t>& pixels,
                     bool& hasAlpha);
bool decodePngMemory(const uint8_t* data, size_t size, int& w, int& h,
                     std::vector<uint32_t>& pixels);
bool writePng(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels);

// ---- renderer backend (gfx_render.cpp): the window and the software surface ----
namespace render {
bool open(Backend backend, bool fullscreen, const std::string& caption);
void close();
void setCaption(const std::string& caption);
void clear();
void present();
void draw(ImageData& img, const DrawState& state, float x, float y);
void dropTexture(ImageData& img);
uint32_t pixel(int x, int y);
bool readScreen(std::vector<uint32_t>& pixels);
void hidePointer();
void* window();
}  // namespace render

}  // namespace pm::gfx::detail
