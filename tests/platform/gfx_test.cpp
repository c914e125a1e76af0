// Drawing state, images, the draw log and the overlap test, on the null backend.
#include "platform/gfx.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/globals.h"
#include "platform/gfx_internal.h"
#include "support/memory_limit.h"
#include "support/temp_home.h"

using namespace pm::gfx;

namespace {

// Colours are 0xRRGGBBAA words: opaqueRed is red ff with alpha ff, and black is opaque black.
constexpr uint32_t opaqueRed = 0xff0000ff, white = 0xffffffff, black = 0x000000ff;

class GfxTest : public ::testing::Test {
 protected:
  // Each test starts from reset globals on the null backend, so drawing is checked through the
  // draw log and image data.
  void SetUp() override {
    pm::resetglobals();
    init(Backend::null);
    ASSERT_TRUE(openDisplay(false));
    dir = pmtest::makeTempDir("gfx");
  }
  std::string dir;
};

Image solid(int w, int h, uint32_t colour = opaqueRed) {
  // A w by h picture in one colour; solid(9, 6) has 54 pixels.
  return createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), colour));
}

// An RGB PNG (no alpha channel) from 0xRRGGBBAA words, alpha ignored.
void writeRgbPng(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
  std::vector<uint8_t> bytes;
  // Packs three bytes per pixel, R, G and B from the top three bytes, to match PNG_FORMAT_RGB.
  for (uint32_t p : px) {
    bytes.push_back(static_cast<uint8_t>(p >> 24));
    bytes.push_back(static_cast<uint8_t>(p >> 16));
    bytes.push_back(static_cast<uint8_t>(p >> 8));
  }
  // The simplified libpng API needs a zeroed png_image with its version set; row stride 0 means
  // rows packed at width times three bytes.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr));
}

void writeJpeg(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 100 keeps colours near their source, but JPEG stays lossy, so callers compare with
  // thresholds.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Each row holds three bytes per pixel and is written as one scanline.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[static_cast<size_t>(y * w + x)];
      row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(p >> 24);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(p >> 16);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(p >> 8);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(f);
}

// The picture's pixel at (x, y); outside the box a loaded picture keeps, it is transparent.
uint32_t pixelOf(Image img, int x, int y) {
  const detail::ImageData* d = detail::imageData(img);
  // Moves into the stored box's coordinates; anything outside the box reads as transparent 0.
  x -= d->ox;
  y -= d->oy;
  if (x < 0 || y < 0 || x >= d->w || y >= d->h) return 0;
  return d->pixels[static_cast<size_t>(y * d->w + x)];
}

}  // namespace

TEST_F(GfxTest, StateReadsBackUnclamped) {
  // Setters keep out-of-range values as given.
  setColor(300, -5, 127.5f);
  setAlpha(1.5f);
  setBlend(lightblend);
  setScale(-1, 2.5f);
  setRotation(720);
  setClip(-10, 20, 2000, -3);
  EXPECT_EQ(colorRed(), 300);
  EXPECT_EQ(colorGreen(), -5);
  EXPECT_EQ(colorBlue(), 127.5f);
  EXPECT_EQ(alpha(), 1.5f);
  EXPECT_EQ(blend(), lightblend);
  EXPECT_EQ(scaleX(), -1);
  EXPECT_EQ(scaleY(), 2.5f);
  EXPECT_EQ(rotation(), 720);
  EXPECT_EQ(clip(), (Rect{-10, 20, 2000, -3}));
  // resetState restores colour 255, alpha 1, alphablend, scale 1, rotation 0 and a clip covering
  // 1024 by 768.
  resetState();
  EXPECT_EQ(colorRed(), 255);
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(blend(), alphablend);
  EXPECT_EQ(scaleX(), 1);
  EXPECT_EQ(rotation(), 0);
  EXPECT_EQ(clip(), (Rect{0, 0, 1024, 768}));
}

TEST_F(GfxTest, DrawsAreRecordedWithTheirStateUntilCls) {
  Image img = solid(4, 4);
  setColor(128, 300, 0);
  setAlpha(0.5f);
  setScale(-2, 1);
  setRotation(30);
  setClip(1, 2, 3, 4);
  // Each record keeps the state at the moment of drawing, so the later resetState does not alter
  // it.
  drawImage(img, 10.5f, 20);
  resetState();
  drawImage(img, 0, 0);
  Image none = 0;
  // Handle 0 adds no record, hence two records in the log.
  drawImage(none, 1, 1);  // no image, nothing drawn
  ASSERT_EQ(drawLog().size(), 2u);
  const DrawRecord& d = drawLog()[0];
  EXPECT_EQ(d.image, img);
  EXPECT_EQ(d.x, 10.5f);
  EXPECT_EQ(d.y, 20);
  EXPECT_EQ(d.g, 300);
  EXPECT_EQ(d.a, 0.5f);
  EXPECT_EQ(d.sx, -2);
  EXPECT_EQ(d.rotation, 30);
  EXPECT_EQ(d.clip, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(drawLog()[1].r, 255);
  // cls empties the log.
  cls();
  EXPECT_TRUE(drawLog().empty());
}

TEST_F(GfxTest, HandlesAndSizes) {
  Image img = solid(9, 6);
  EXPECT_EQ(imageWidth(img), 9);
  EXPECT_EQ(imageHeight(img), 6);
  EXPECT_EQ(handleX(img), 0);
  midHandle(img);
  // Half the size rounded down: 9 gives 4 and 6 gives 3.
  EXPECT_EQ(handleX(img), 4);  // whole pixels
  EXPECT_EQ(handleY(img), 3);
  setHandle(img, 1.5f, 2);
  EXPECT_EQ(handleX(img), 1.5f);
  Image other = solid(1, 1);
  Image freed = img;
  // freeImage zeroes the variable it is given; img keeps the old number, which no longer names an
  // image.
  freeImage(freed);
  EXPECT_EQ(freed, 0);
  EXPECT_FALSE(valid(img));
  EXPECT_EQ(imageWidth(img), 0);
  // A new image gets a fresh handle, so the stale img never names another picture.
  EXPECT_NE(solid(2, 2), img);  // handles are never reused
  EXPECT_TRUE(valid(other));
  // Too few pixels for 2 by 2, or a zero width, gives no image.
  EXPECT_EQ(createImage(2, 2, {1, 2, 3}), 0);
  EXPECT_EQ(createImage(0, 5, {}), 0);
}

TEST_F(GfxTest, PngWithAlphaKeepsItsPixels) {
  std::vector<uint32_t> px = {black, 0x00000000, 0x11223380, 0xffffff7f};
  std::string path = dir + "/a.png";
  // writePng keeps alpha, so every pixel comes back unchanged, even fully transparent 0x00000000.
  ASSERT_TRUE(detail::writePng(path, 2, 2, px));
  Image img = loadImage(path);
  ASSERT_TRUE(valid(img));
  EXPECT_EQ(imageWidth(img), 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pixelOf(img, i % 2, i / 2), px[static_cast<size_t>(i)]) << i;
  // The overlap test takes alpha 128 and above.
  Image dot = createImage(1, 1, {0xffffffff});
  // Alpha 0xff and 0x80 are solid and 0x00 and 0x7f are not, which puts the threshold at 128.
  const bool solid[4] = {true, false, true, false};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(imagesCollide(img, {}, dot, {static_cast<float>(i % 2), static_cast<float>(i / 2)}), solid[i]) << i;
}

TEST_F(GfxTest, FilesWithoutAlphaMakeBlackTransparent) {
  std::vector<uint32_t> px(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) px[static_cast<size_t>(y * 16 + x)] = x < 8 ? black : white;
  // Red 1 is not pure black, so this pixel stays opaque.
  px[15 * 16 + 15] = 0x010000ff;  // almost black stays
  writeRgbPng(dir + "/rgb.png", 16, 16, px);
  writeJpeg(dir + "/logo.jpg", 16, 16, px);

  Image png = loadImage(dir + "/rgb.png");
  ASSERT_TRUE(valid(png));
  // Pure black in a file without alpha becomes transparent 0.
  EXPECT_EQ(pixelOf(png, 0, 0), 0u);
  EXPECT_EQ(pixelOf(png, 10, 0), white);
  EXPECT_EQ(pixelOf(png, 15, 15), 0x010000ffu);

  Image jpg = loadImage(dir + "/logo.jpg");
  ASSERT_TRUE(valid(jpg));
  EXPECT_EQ(imageWidth(jpg), 16);
  EXPECT_EQ(pixelOf(jpg, 0, 0), 0u);
  // The JPEG's white side is checked only for opaque alpha and red above 0xf0, which allows for
  // lossy coding.
  EXPECT_EQ(pixelOf(jpg, 12, 4) & 0xff, 0xffu);
  EXPECT_GT(pixelOf(jpg, 12, 4) >> 24, 0xf0u);
}

TEST_F(GfxTest, MissingOrBrokenFilesGiveNoImage) {
  // A missing file, a PNG signature followed by junk, a cut JPEG header and plain text all give
  // handle 0.
  EXPECT_EQ(loadImage(dir + "/none.png"), 0);
  std::ofstream(dir + "/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
  EXPECT_EQ(loadImage(dir + "/broken.png"), 0);
  std::ofstream(dir + "/broken.jpg", std::ios::binary) << "\xff\xd8\xff\xe0 truncated";
  EXPECT_EQ(loadImage(dir + "/broken.jpg"), 0);
  std::ofstream(dir + "/text.png") << "hello";
  EXPECT_EQ(loadImage(dir + "/text.png"), 0);
}

TEST_F(GfxTest, OverlapFollowsPositionHandleScaleAndRotation) {
  Image dot = solid(2, 2);
  midHandle(dot);  // (1, 1)
  Image bar = solid(40, 4);
  midHandle(bar);  // (20, 2)
  std::vector<uint32_t> ring(10 * 10, opaqueRed);
  for (int y = 3; y < 7; ++y)
    for (int x = 3; x < 7; ++x) ring[static_cast<size_t>(y * 10 + x)] = 0xff00007f;  // hole: alpha 127
  Image holed = createImage(10, 10, ring);
  Image wedge = createImage(2, 1, {opaqueRed, 0});  // solid only on its left pixel

  // The 40 by 4 bar with handle (20, 2) at (100, 100) spans x 80 to 120. The 2 by 2 dot with
  // handle (1, 1) at 119 covers 118 to 120 and hits; at 122 it covers 121 to 123 and misses. Scale
  // 2 stretches the bar to 60 to 140, so 138 hits and 142 misses. Dots at 10 and 12 share only an
  // edge, while dots at 10 and 11 share a pixel.
  struct Case {
    const char* what;
    Image a;
    Placement pa;
    Image b;
    Placement pb;
    bool hit;
  } cases[] = {
      {"bar centre", bar, {100, 100}, dot, {100, 100}, true},
      {"bar end", bar, {100, 100}, dot, {119, 100}, true},
      {"past bar end", bar, {100, 100}, dot, {122, 100}, false},
      {"scaled bar reaches", bar, {100, 100, 2, 1}, dot, {138, 100}, true},
      {"scaled bar ends", bar, {100, 100, 2, 1}, dot, {142, 100}, false},
      {"rotated 90 vertical", bar, {100, 100, 1, 1, 90}, dot, {100, 118}, true},
      {"rotated 90 not horizontal", bar, {100, 100, 1, 1, 90}, dot, {118, 100}, false},
      {"rotated 45 scaled 2 on the diagonal", bar, {100, 100, 2, 1, 45}, dot, {125, 125}, true},
      {"rotated 45 scaled 2 other diagonal", bar, {100, 100, 2, 1, 45}, dot, {125, 75}, false},
      {"rotated 45 scaled 2 beyond the tip", bar, {100, 100, 2, 1, 45}, dot, {133, 133}, false},
      {"rotated -45 other diagonal", bar, {100, 100, 2, 1, -45}, dot, {125, 75}, true},
      {"hole of alpha 127 is not solid", holed, {0, 0}, dot, {5, 5}, false},
      {"ring is solid", holed, {0, 0}, dot, {2, 2}, true},
      {"wedge solid side", wedge, {50, 50}, dot, {50, 50}, true},
      {"wedge transparent side", wedge, {50, 50}, dot, {52, 50}, false},
      {"mirrored wedge", wedge, {50, 50, -1, 1}, dot, {49, 50}, true},
      {"mirrored wedge old side", wedge, {50, 50, -1, 1}, dot, {51, 50}, false},
      {"zero scale", bar, {100, 100, 0, 1}, dot, {100, 100}, false},
      {"touching edges only", dot, {10, 10}, dot, {12, 10}, false},
      {"one pixel shared", dot, {10, 10}, dot, {11, 11}, true},
  };
  for (const Case& c : cases) {
    // Every case is checked both ways round, so the answer must not depend on argument order.
    EXPECT_EQ(imagesCollide(c.a, c.pa, c.b, c.pb), c.hit) << c.what;
    EXPECT_EQ(imagesCollide(c.b, c.pb, c.a, c.pa), c.hit) << c.what << " (swapped)";
  }
  // Handle 0 collides with nothing.
  EXPECT_FALSE(imagesCollide(0, {}, dot, {}));
}

namespace {

// Rewrites the width and height in a PNG file's header (and the header's checksum).
void claimSize(const std::string& path, uint32_t w, uint32_t h) {
  // After the 8-byte signature and 4-byte chunk length, offset 12 starts "IHDR", then width and
  // height as big-endian 32-bit words.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  uint8_t ihdr[17];  // "IHDR" and its 13 bytes, from offset 12
  f.seekg(12);
  f.read(reinterpret_cast<char*>(ihdr), 17);
  for (int i = 0; i < 4; ++i) {
    ihdr[4 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
    ihdr[8 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
  }
  // The chunk CRC covers the type and the 13 data bytes, and it follows them directly, so it is
  // written right after.
  uint32_t crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), ihdr, 17));
  uint8_t crcBytes[4] = {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                         static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)};
  f.seekp(12);
  f.write(reinterpret_cast<char*>(ihdr), 17);
  f.write(reinterpret_cast<char*>(crcBytes), 4);
}

}  // namespace

TEST_F(GfxTest, PicturesLargerThan4096OnASideAreRefused) {
  struct Case {
    int w, h;
    bool loads;
  } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
  for (const Case& c : cases) {
    std::vector<uint32_t> px(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), white);
    ASSERT_TRUE(detail::writePng(dir + "/side.png", c.w, c.h, px));
    writeJpeg(dir + "/side.jpg", c.w, c.h, px);
    for (const char* file : {"/side.png", "/side.jpg"}) {
      Image img = loadImage(dir + file);
      EXPECT_EQ(valid(img), c.loads) << file << " " << c.w << " x " << c.h;
      freeImage(img);
    }
  }
}

TEST_F(GfxTest, HugeDeclaredPictureIsRefusedBeforeItsPixelsAreAllocated) {
  // A small file whose header claims 16384 x 16384 (1 GB of pixels).
  std::vector<uint32_t> px(64, white);
  ASSERT_TRUE(detail::writePng(dir + "/huge.png", 64, 1, px));
  claimSize(dir + "/huge.png", 16384, 16384);
  std::string path = dir + "/huge.png";
  // 16384 squared times 4 bytes is 1 GiB, while the child may grow its address space by only 256
  // MiB. Allocating before checking the header would fail there instead of exiting 0 with a
  // refusal.
  EXPECT_EXIT(
      {
        pmtest::limitAddressSpaceGrowth(size_t{256} << 20);
        int w = 0;
        int h = 0;
        bool alpha = false;
        std::vector<uint32_t> pixels;
        _exit(detail::decodeImageFile(path, w, h, pixels, alpha) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A helper thread that cannot start (the process is at its thread limit) leaves its share to
// the threads that did start: every picture is still decoded ahead and nothing is thrown.
TEST_F(GfxTest, PrefetchDecodesOnTheCallingThreadWhenNoHelperCanStart) {
  // Static, so the starter lambda can use them without capturing.
  static int startsAllowed = 0;
  static int started = 0;
  struct PutBack {
    // Removes the test's starter when the test leaves, also when an ASSERT returns early.
    ~PutBack() { detail::setThreadStarter(nullptr); }
  } putBack;
  detail::setThreadStarter([](const std::function<void()>& work) {
    // Once startsAllowed threads have started, each further start throws the error std::thread
    // gives when no thread can be made.
    if (started == startsAllowed) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    ++started;
    return std::thread(work);
  });
  for (int allowed : {0, 1}) {
    startsAllowed = allowed;
    started = 0;
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
      paths.push_back(dir + "/t" + std::to_string(allowed) + "-" + std::to_string(i) + ".png");
      ASSERT_TRUE(detail::writePng(paths.back(), 4, i + 1, std::vector<uint32_t>(static_cast<size_t>(4 * (i + 1)), 0xff00ffffu)));
    }
    EXPECT_NO_THROW(prefetchImages(paths)) << allowed << " helper(s) started";
    // Only what was decoded ahead can still load.
    for (const std::string& p : paths) std::filesystem::remove(p);
    for (int i = 0; i < 6; ++i) {
      Image img = loadImage(paths[static_cast<size_t>(i)]);
      ASSERT_TRUE(valid(img)) << allowed << " helper(s) started, picture " << i;
      // Heights 1 to 6 show each path got its own picture.
      EXPECT_EQ(imageHeight(img), i + 1);
    }
  }
}

// Pictures decoded ahead on several threads load exactly as if read one by one; a missing one
// still gives no image, and a picture not asked for ahead is read as usual.
TEST_F(GfxTest, PrefetchedPicturesLoadAsThoughReadOneByOne) {
  std::vector<std::string> paths;
  for (int i = 0; i < 9; ++i) {
    std::vector<uint32_t> px(static_cast<size_t>(12 * (i + 3)), 0);
    // Picture i is 12 by i + 3, with every fifth pixel from index i set to a colour made from i,
    // so pictures differ in size and content.
    for (size_t k = static_cast<size_t>(i); k < px.size(); k += 5) px[k] = 0x10203040u * static_cast<uint32_t>(i + 1) | 0xff;
    paths.push_back(dir + "/p" + std::to_string(i) + ".png");
    ASSERT_TRUE(detail::writePng(paths.back(), 12, i + 3, px));
  }
  std::vector<Image> direct;
  // Loaded one by one before any prefetch, as the reference.
  for (const std::string& p : paths) direct.push_back(loadImage(p));
  // The order is mixed, a missing path is included, and paths[7] is left out so it loads the usual
  // way.
  prefetchImages({paths[0], paths[3], dir + "/missing.png", paths[8], paths[5], paths[1], paths[2], paths[4], paths[6]});
  EXPECT_EQ(loadImage(dir + "/missing.png"), 0);
  for (size_t i = 0; i < paths.size(); ++i) {
    Image again = loadImage(paths[i]);
    ASSERT_TRUE(valid(again)) << i;
    EXPECT_EQ(imageWidth(again), imageWidth(direct[i])) << i;
    EXPECT_EQ(imageHeight(again), imageHeight(direct[i])) << i;
    for (int y = 0; y < imageHeight(again); ++y)
      for (int x = 0; x < imageWidth(again); ++x)
        ASSERT_EQ(pixelOf(again, x, y), pixelOf(direct[i], x, y)) << i << " at " << x << "," << y;
  }
}
