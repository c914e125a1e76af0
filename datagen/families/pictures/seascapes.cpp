// The level backdrops, the title background and the picture board: open views of the same
// coast at every hour, painted from a table. Backdrops are soft and quiet where the board, the
// left panel and the top rows are, and keep their detail along the right and bottom edges.
#include <cmath>

#include "families/pictures/scenery.h"
#include "families/pictures/scenes.h"

namespace dg {

namespace {

constexpr int W = 1024, H = 768;
constexpr float kBoardFrame = 22;  // width of the picture board's frame

struct Seascape {
  Ramp sky;
  int horizon;
  Col seaFar, seaNear;
  float waves;
  // Light: a sun (disc) or a moon; none when radius is 0.
  float lightX, lightY, lightR;
  bool moon;
  Col light;
  // Clouds
  float cover;
  Col cloudLit, cloudShade;
  // Night sky
  int stars;
  bool milkyWay, aurora;
  // Land: headland heights on the left and right (0 = none) and their colour.
  float headLeft, headRight;
  Col land;
  bool lighthouse, boat, rocks;
  uint32_t seed;
};

// Seventeen hours of the coast. Backdrops 5 and 6 are also the last two pictures of the story
// intro: a boat setting out at sunrise, and the lighthouse at dusk.
const Seascape kSeascapes[kBackdrops + 1] = {
    {},
    // 1 clear morning
    {{{0, hex(0x3a7ac0)}, {0.7f, hex(0x98c4e4)}, {1, hex(0xe8f0ee)}}, 420, hex(0x9cc4d8), hex(0x1f5a7a), 0.8f,
     820, 120, 0, false, hex(0xfff4d8), 0.3f, hex(0xffffff), hex(0xa8b8d0), 0, false, false, 0, 90, hex(0x5a6e6a),
     false, false, true, 1},
    // 2 pastel dawn
    {{{0, hex(0x4a4a80)}, {0.55f, hex(0xc08aa8)}, {0.9f, hex(0xf4c0a8)}, {1, hex(0xffe2c0)}}, 430, hex(0xd8a8b0),
     hex(0x3a4a78), 0.5f, 300, 415, 20, false, hex(0xfff0d0), 0.35f, hex(0xffc8b0), hex(0x8a7aa8), 0, false, false,
     60, 0, hex(0x5a4a70), false, false, false, 2},
    // 3 lagoon
    {{{0, hex(0x2f8ac8)}, {0.7f, hex(0x8ed0e8)}, {1, hex(0xe0f4f0)}}, 400, hex(0x7ad0d0), hex(0x1a8a9a), 0.5f, 150,
     100, 0, false, hex(0xfff8e0), 0.25f, hex(0xffffff), hex(0xb0c8dc), 0, false, false, 0, 0, hex(0x4a7a5a), false,
     false, true, 3},
    // 4 golden afternoon
    {{{0, hex(0x3c6aa8)}, {0.6f, hex(0xa8b8c8)}, {0.9f, hex(0xf2d8a8)}, {1, hex(0xf8e4b8)}}, 440, hex(0xc8c0a8),
     hex(0x2a5068), 0.7f, 760, 250, 22, false, hex(0xfff2cc), 0.3f, hex(0xfff0d0), hex(0x98a0b8), 0, false, false, 0,
     70, hex(0x6a6250), false, true, false, 4},
    // 5 sunrise, a boat setting out
    {{{0, hex(0x283870)}, {0.45f, hex(0x7a6aa0)}, {0.75f, hex(0xf0a088)}, {1, hex(0xffd8a0)}}, 440, hex(0xe0a890),
     hex(0x2a3a68), 0.6f, 660, 430, 30, false, hex(0xfff0c8), 0.4f, hex(0xffc098), hex(0x6a5a90), 0, false, false,
     50, 0, hex(0x3a3050), false, true, false, 5},
    // 6 lighthouse at dusk
    {{{0, hex(0x1a1e48)}, {0.5f, hex(0x4a4a80)}, {0.85f, hex(0xc0789a)}, {1, hex(0xf0a88a)}}, 450, hex(0xa07890),
     hex(0x141c38), 0.5f, 0, 0, 0, false, hex(0xffffff), 0.3f, hex(0xe0909a), hex(0x2a2a58), 120, false, false, 0,
     200, hex(0x141428), true, false, false, 6},
    // 7 misty morning
    {{{0, hex(0x8a9aa0)}, {0.7f, hex(0xc8d0c8)}, {1, hex(0xe8ece0)}}, 410, hex(0xb8c4bc), hex(0x4a6a68), 0.35f, 600,
     200, 0, false, hex(0xffffff), 0.5f, hex(0xf0f0ea), hex(0xa8b0b0), 0, false, false, 40, 40, hex(0x8a9a98),
     false, false, false, 7},
    // 8 lavender evening
    {{{0, hex(0x3a3a70)}, {0.6f, hex(0x8a7ab0)}, {1, hex(0xe0c0d8)}}, 430, hex(0xb8a0c8), hex(0x2a2a58), 0.5f, 0, 0,
     0, false, hex(0xffffff), 0.35f, hex(0xe8c8e0), hex(0x5a4a80), 40, false, false, 0, 60, hex(0x2a2440), false,
     false, true, 8},
    // 9 moonlit night
    {{{0, hex(0x081030)}, {0.6f, hex(0x182858)}, {1, hex(0x3a4a80)}}, 440, hex(0x2a3a68), hex(0x060c20), 0.5f, 760,
     200, 34, true, hex(0xf8f0d8), 0.25f, hex(0xa8b0d0), hex(0x182048), 240, false, false, 50, 0, hex(0x0c1228),
     false, false, false, 9},
    // 10 stormy teal
    {{{0, hex(0x2a3438)}, {0.6f, hex(0x5a6a6a)}, {1, hex(0xa8b4a8)}}, 430, hex(0x6a7a72), hex(0x1a2a2a), 1.3f, 0, 0,
     0, false, hex(0xffffff), 0.75f, hex(0x8a9898), hex(0x242c30), 0, false, false, 0, 80, hex(0x1a2224), false,
     false, true, 10},
    // 11 sunset orange
    {{{0, hex(0x3a2a60)}, {0.5f, hex(0xb04a60)}, {0.85f, hex(0xf89050)}, {1, hex(0xffc870)}}, 430, hex(0xe08a5a),
     hex(0x3a2040), 0.7f, 380, 420, 36, false, hex(0xfff0b0), 0.4f, hex(0xffa060), hex(0x4a2450), 0, false, false,
     0, 90, hex(0x2a1430), false, true, false, 11},
    // 12 silver overcast
    {{{0, hex(0x7a8090)}, {0.7f, hex(0xb8bcc4)}, {1, hex(0xdcdcdc)}}, 420, hex(0xa8acb0), hex(0x3a4450), 0.6f, 0, 0,
     0, false, hex(0xffffff), 0.7f, hex(0xe0e0e4), hex(0x7a8090), 0, false, false, 80, 0, hex(0x4a4e58), false,
     false, true, 12},
    // 13 aurora night
    {{{0, hex(0x03060f)}, {0.6f, hex(0x0a1630)}, {1, hex(0x183050)}}, 460, hex(0x102038), hex(0x03070f), 0.12f, 0, 0,
     0, false, hex(0xffffff), 0, hex(0xffffff), hex(0xffffff), 400, false, true, 0, 40, hex(0x050a14), false, false,
     false, 13},
    // 14 purple twilight
    {{{0, hex(0x14143a)}, {0.5f, hex(0x3a2a6a)}, {0.9f, hex(0x9a6a9a)}, {1, hex(0xd89a8a)}}, 440, hex(0x8a6a8a),
     hex(0x140c28), 0.45f, 0, 0, 0, false, hex(0xffffff), 0.2f, hex(0xc08aa0), hex(0x2a1a48), 200, false, false, 70,
     0, hex(0x140c20), false, false, false, 14},
    // 15 bright noon
    {{{0, hex(0x2a70c0)}, {0.7f, hex(0x88c0e8)}, {1, hex(0xdceef4)}}, 450, hex(0x70b0d0), hex(0x185a88), 0.9f, 0, 0,
     0, false, hex(0xffffff), 0.45f, hex(0xffffff), hex(0x9ab0cc), 0, false, false, 0, 0, hex(0x5a7a5a), false,
     true, false, 15},
    // 16 rose-gold evening
    {{{0, hex(0x38305a)}, {0.55f, hex(0xa06880)}, {0.9f, hex(0xf0b090)}, {1, hex(0xffd8b0)}}, 420, hex(0xd8a098),
     hex(0x302a4a), 0.6f, 640, 405, 26, false, hex(0xfff0d8), 0.3f, hex(0xffd0b8), hex(0x6a4a70), 0, false, false,
     100, 0, hex(0x3a2838), false, false, true, 16},
    // 17 starry night
    {{{0, hex(0x04060f)}, {0.6f, hex(0x0c1630)}, {1, hex(0x1e2e50)}}, 450, hex(0x142040), hex(0x03060f), 0.3f, 0, 0,
     0, false, hex(0xffffff), 0, hex(0xffffff), hex(0xffffff), 800, true, false, 0, 60, hex(0x04060c), false, false,
     true, 17},
};

void paintSeascape(Raster& r, const Seascape& s) {
  const int hz = s.horizon;
  paintSky(r, s.sky, hz);
  if (s.stars) paintStars(r, s.seed * 7 + 1, s.stars, hz, 0.9f, s.milkyWay);
  if (s.aurora) paintAurora(r, s.seed * 7 + 2, hz - 160, 140, hz);
  if (s.lightR > 0 && s.moon) paintMoon(r, s.lightX, s.lightY, s.lightR, s.light, hex(0x8a98c8), s.seed * 7 + 3);
  if (s.lightR > 0 && !s.moon) {
    addGlow(r, s.lightX, s.lightY, 260, s.light * 0.6f, 0.35f, hz);
    addGlow(r, s.lightX, s.lightY, 60, s.light, 0.6f, hz);
  }
  if (s.cover > 0) {
    float lx = s.lightR > 0 ? s.lightX : 512, ly = s.lightR > 0 ? s.lightY : hz;
    paintClouds(r, {.seed = s.seed * 7 + 4, .horizon = hz, .cover = s.cover, .softness = 0.3f, .scale = 1.4f,
                    .stretch = 3.5f, .opacity = 0.85f, .lit = s.cloudLit, .shade = s.cloudShade, .lightX = lx,
                    .lightY = ly});
  }
  if (s.lightR > 0 && !s.moon) paintSun(r, s.lightX, s.lightY, s.lightR, mix(s.light, Col{1, 1, 1}, 0.5f), hz);
  Col air = s.sky.back().second;
  if (s.headLeft > 0)
    paintProfile(r, [&](float x) { return hz - s.headLeft * smoothstep(360, 0, x) * (0.7f + 0.5f * fbm1(x / 60.0f, 4, s.seed)); },
                 hz + 1, [&](int, int) { return mix(s.land, air, 0.35f); });
  if (s.headRight > 0)
    paintProfile(r, [&](float x) { return hz - s.headRight * smoothstep(660, 1024, x) * (0.7f + 0.5f * fbm1(x / 60.0f, 4, s.seed + 1)); },
                 hz + 1, [&](int, int) { return s.land; });
  float glitterX = s.lightR > 0 ? s.lightX : -1;
  Col glitter = s.moon ? hex(0xdde2f0) : mix(s.light, hex(0xffd090), 0.4f);
  paintSea(r, {.seed = s.seed * 7 + 5, .horizon = hz, .far = s.seaFar, .near = s.seaNear, .reflect = 0.75f,
               .waves = s.waves, .glitterX = glitterX, .glitterWidth = 45, .glitter = glitter, .glitterStrength = 0.8f});
  if (s.lighthouse)
    paintLighthouse(r, {.x = 975, .base = static_cast<float>(hz - s.headRight * 0.8f), .height = 130, .width = 28,
                        .wall = hex(0x9a98a8), .band = hex(0x7a2a34), .shadow = hex(0x2a2a40), .lit = true,
                        .beamAngle = 196});
  if (s.boat) paintBoat(r, 150, 690, 150, s.land * 0.8f, s.land, true, 0.35f);
  if (s.rocks) {
    paintRock(r, 960, 740, 110, 60, s.seed * 7 + 6, mix(s.land, Col{0.8f, 0.8f, 0.8f}, 0.3f), s.land * 0.4f);
    paintRock(r, 860, 765, 60, 30, s.seed * 7 + 7, mix(s.land, Col{0.8f, 0.8f, 0.8f}, 0.3f), s.land * 0.4f);
  }
}

// Quiet where the game draws: the board window, the left panel and the top rows get a blurred,
// slightly darkened copy; the right and bottom edges keep their detail.
void calm(Raster& r, float strength) {
  Raster soft = r;
  soft.boxBlur(9);
  soft.boxBlur(9);
  r.shade(0, H, [&](int x, int y, Col& p) {
    float right = smoothstep(880, 1000, x), bottom = smoothstep(640, 760, y);
    float edge = std::max(right, bottom);
    float w = strength * (1 - edge);
    p = mix(p, soft.at(x, y), w) * (1 - 0.12f * w);
  });
}

}  // namespace

void paintBackdrop(int n, Raster& r) {
  if (n < 1 || n > kBackdrops) return;
  paintSeascape(r, kSeascapes[n]);
  // The two story pictures stay a little crisper: they are also seen full-screen.
  calm(r, n == 5 || n == 6 ? 0.7f : 0.9f);
  vignette(r, 0.3f);
}

void paintTitleBackground(Raster& r) {
  Seascape s{{{0, hex(0x1e2a5a)}, {0.4f, hex(0x5a5a96)}, {0.75f, hex(0xd894a8)}, {0.92f, hex(0xf8c4a4)}, {1, hex(0xffe4c0)}},
             470, hex(0xe0b0b0), hex(0x2a3868), 0.45f, 512, 468, 30, false, hex(0xfff0d0), 0.4f, hex(0xffc8b0),
             hex(0x6a5a96), 60, false, false, 70, 60, hex(0x3a3058), false, false, false, 99};
  paintSeascape(r, s);
  // Softer overall than a chapter: the menu's signs and the logo lie on top.
  Raster soft = r;
  soft.boxBlur(3);
  r = soft;
  vignette(r, 0.35f);
}

// The chart drawn on the picture board's bed: a fine grid of degrees, the depth lines of a coast
// and a compass rose in the middle, in faded ink, like the chart table a navigator lays out.
void drawChart(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_source_rgba(cr, 0.32, 0.24, 0.14, 0.16);
  cairo_set_line_width(cr, 1);
  for (int x = 64; x < W; x += 64) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, H);
  }
  for (int y = 64; y < H; y += 64) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, W, y + 0.5);
  }
  cairo_stroke(cr);
  // The rose: a ring with ticks, and sixteen points, the four main ones long.
  const double cx = W / 2.0, cy = H / 2.0;
  cairo_set_source_rgba(cr, 0.36, 0.26, 0.14, 0.26);
  for (double r : {150.0, 142.0, 60.0}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, r == 142 ? 1.0 : 1.6);
    cairo_stroke(cr);
  }
  for (int t = 0; t < 64; ++t) {
    double a = t * M_PI / 32, in = t % 4 ? 146 : 138;
    cairo_move_to(cr, cx + in * std::cos(a), cy + in * std::sin(a));
    cairo_line_to(cr, cx + 150 * std::cos(a), cy + 150 * std::sin(a));
  }
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int k = 0; k < 16; ++k) {
    double a = k * M_PI / 8 - M_PI / 2, len = k % 4 == 0 ? 132 : k % 2 == 0 ? 92 : 64, half = k % 4 == 0 ? 16 : 10;
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
      cairo_line_to(cr, cx + half * std::cos(a + side * M_PI / 4), cy + half * std::sin(a + side * M_PI / 4));
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 0.36, 0.26, 0.14, side < 0 ? 0.26 : 0.12);
      cairo_fill(cr);
    }
  }
}

// The picture board: a bed of pale chart paper, sunk into a frame of night-blue wood with a
// golden bead, lit from the upper left, on which the chapter's tiles are laid. The picture fills
// the whole screen, so the frame runs along the screen's edge; the tiles laid later cover it, and
// while they are few it shows the whole they will fill.
void paintBoardBackdrop(Raster& r) {
  r.shade(0, H, [&](int x, int y, Col& p) {
    float n = fbm(x / 150.0f, y / 150.0f, 4, 911);
    float fibre = fbm(x / 2.5f, y / 2.5f, 2, 914);
    Col paper = mix(hex(0xcdbd98), hex(0xe6dabd), n) * (0.97f + 0.05f * fibre);
    // Depth lines of a coast: where the slow noise crosses a level, a faint line.
    float depth = fbm(x / 260.0f, y / 260.0f, 3, 916) * 9;
    float line = std::fabs(depth - std::round(depth));
    p = paper * (1 - 0.07f * std::exp(-line * line / 0.0012f));
  });
  Canvas chart(W, H);
  drawChart(chart);
  r.composite(chart);
  r.shade(0, H, [&](int x, int y, Col& p) {
    float inset = static_cast<float>(std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y)));
    float light = 1.05f - 0.25f * std::hypot((x - 260.0f) / W, (y - 180.0f) / H);
    if (inset < kBoardFrame) {
      // Wood: a grain along the side, darker toward the outer edge, a light rim on the outside
      // and the golden bead on the inside.
      bool across = std::min(x, W - 1 - x) < std::min(y, H - 1 - y);
      float along = across ? y : x, grain = fbm(along / 90.0f, inset / 3.0f, 4, 913);
      Col wood = mix(hex(0x16233c), hex(0x2a3e60), 0.35f + 0.5f * grain) * (0.8f + 0.2f * inset / kBoardFrame);
      float rim = std::exp(-inset / 1.2f) * 0.5f;
      float bead = std::exp(-std::fabs(inset - (kBoardFrame - 3.5f)) / 1.3f);
      p = mix(wood * light + hex(0xc8d8f0) * rim, hex(0xe8c078) * light, 0.85f * bead);
      return;
    }
    // The frame's edge casts a soft shadow into the bed, longest below and right of the light.
    float depth = inset - kBoardFrame;
    float topLeft = std::min(x, y) - kBoardFrame;
    float shade = 0.28f * std::exp(-depth / 7.0f) + 0.12f * std::exp(-std::max(0.0f, topLeft) / 16.0f);
    p = p * light * (1 - shade);
  });
}

}  // namespace dg
