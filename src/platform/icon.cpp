/*
 * Turns the bytes of an .ico file into 0xRRGGBBAA pixels, rows top to bottom. decodeIcon reads the
 * icon directory and picks one entry whose data lies wholly inside the file. It passes those bytes
 * to the PNG decoder when they start with the PNG signature, else to decodeBmp. decodeBmp reads
 * the bitmap header, any palette, the bottom-up colour rows and, when it fits, the 1-bit mask,
 * which sets alpha unless 32-bit pixels carry their own.
 */
#include "platform/icon.h"

#include <cstring>

#include "platform/gfx_internal.h"

namespace pm::os::detail {

namespace {

uint32_t le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

// A BMP image inside an icon: a BITMAPINFOHEADER whose height counts the colour rows and the
// 1-bit transparency mask rows together, bottom-up rows.
bool decodeBmp(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint32_t>& pixels) {
  if (size < 40) return false;
  uint32_t headerSize = le32(data);
  int32_t width = static_cast<int32_t>(le32(data + 4));
  // The stored height counts both colour and mask rows, so a stored 64 means 32 picture rows.
  int32_t height = static_cast<int32_t>(le32(data + 8)) / 2;
  int bits = le16(data + 14);
  uint32_t compression = le32(data + 16);
  uint32_t used = le32(data + 32);
  if (headerSize < 40 || headerSize > size || width <= 0 || height <= 0 || width > 1024 ||
      height > 1024 || (compression != 0 && compression != 3))
    return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // An 8-bit image with no used-colour count gets 256 entries of four bytes each (blue, green,
  // red, unused).
  size_t paletteSize = bits <= 8 ? (used ? used : (1u << bits)) : 0;
  if (paletteSize > 256) return false;
  // Compression 3 puts three 4-byte colour masks after the header, before the palette.
  size_t offset = headerSize + (compression == 3 ? 12 : 0);
  const uint8_t* palette = data + offset;
  offset += paletteSize * 4;
  // Rows are padded to whole 4-byte words: width 5 at 24 bits needs 15 bytes, stored as 16.
  size_t stride = ((static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32) * 4;
  size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  size_t colourBytes = stride * static_cast<size_t>(height);
  if (offset + colourBytes > size) return false;
  const uint8_t* colour = data + offset;
  const uint8_t* mask = nullptr;
  // A missing or truncated mask leaves mask null and keeps the alpha as read.
  if (offset + colourBytes + maskStride * static_cast<size_t>(height) <= size)
    mask = colour + colourBytes;

  w = width;
  h = height;
  pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  bool anyAlpha = false;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = colour + stride * static_cast<size_t>(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint8_t r, g, b, a = 255;
      if (bits == 32) {
        b = row[x * 4];
        g = row[x * 4 + 1];
        r = row[x * 4 + 2];
        a = row[x * 4 + 3];
        // An alpha channel that is zero everywhere counts as no alpha, so the mask decides
        // instead.
        anyAlpha = anyAlpha || a != 0;
      } else if (bits == 24) {
        b = row[x * 3];
        g = row[x * 3 + 1];
        r = row[x * 3 + 2];
      } else {
        int perByte = 8 / bits;
        // The leftmost pixel sits in the high bits: at 4 bits, x 3 is the low half of byte 1.
        int shift = (perByte - 1 - x % perByte) * bits;
        size_t index = (row[x / perByte] >> shift) & ((1 << bits) - 1);
        if (index >= paletteSize) index = 0;
        b = palette[index * 4];
        g = palette[index * 4 + 1];
        r = palette[index * 4 + 2];
      }
      pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = rgba(r, g, b, a);
    }
  }
  // Without real alpha the mask decides: a set bit is a transparent pixel.
  if ((bits != 32 || !anyAlpha) && mask) {
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = mask + maskStride * static_cast<size_t>(h - 1 - y);
      for (int x = 0; x < w; ++x) {
        uint32_t& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
        p = (p & 0xffffff00u) | (transparent ? 0 : 255);
      }
    }
  }
  return true;
}

}  // namespace

bool decodeIcon(const std::vector<uint8_t>& file, int& w, int& h, std::vector<uint32_t>& pixels) {
  if (file.size() < 6 || le16(file.data()) != 0 || le16(file.data() + 2) != 1) return false;
  size_t count = le16(file.data() + 4);
  if (6 + count * 16 > file.size()) return false;
  // The largest image, and the deepest of equal size.
  size_t best = count;
  long bestScore = -1;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = file.data() + 6 + i * 16;
    // A width or height byte of 0 means 256.
    long side = (e[0] ? e[0] : 256) * (e[1] ? e[1] : 256);
    // The score is area times 64 plus the bit count, so for bit counts under 64 the area ranks
    // first and depth breaks ties; 32x32 at 32 bits scores 65568.
    long score = side * 64 + le16(e + 6);
    uint32_t size = le32(e + 8), offset = le32(e + 12);
    // The size test subtracts rather than adds, so a huge size cannot wrap the sum past the end of
    // the file.
    if (offset < file.size() && size <= file.size() - offset && score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  // No entry had its data inside the file.
  if (best == count) return false;
  const uint8_t* e = file.data() + 6 + best * 16;
  const uint8_t* data = file.data() + le32(e + 12);
  size_t size = le32(e + 8);
  static const uint8_t pngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size >= 8 && std::memcmp(data, pngMagic, 8) == 0)
    return gfx::detail::decodePngMemory(data, size, w, h, pixels);
  return decodeBmp(data, size, w, h, pixels);
}

}  // namespace pm::os::detail
