// Placeholder until the SDL renderer backend lands: the window and software backends open nothing.
#include "platform/gfx_internal.h"

namespace pm::gfx::detail::render {

bool open(Backend, bool, const std::string&) { return false; }
void close() {}
void setCaption(const std::string&) {}
void clear() {}
void present() {}
void draw(ImageData&, const DrawState&, float, float) {}
void dropTexture(ImageData& img) { img.texture = nullptr; }
uint32_t pixel(int, int) { return 0; }
bool readScreen(std::vector<uint32_t>&) { return false; }
void hidePointer() {}
void* window() { return nullptr; }

}  // namespace pm::gfx::detail::render
