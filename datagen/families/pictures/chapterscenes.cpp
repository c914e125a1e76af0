// The twelve chapter pictures: one walk along the silent shore from first light to the aurora.
#include <cmath>

#include "families/pictures/scenery.h"
#include "families/pictures/scenes.h"
#include "toolkit/rng.h"

namespace dg {

namespace {

// Every scene lays itself out for this 1024 by 768 canvas, and x = 512 is the centre column that
// the ground-plane mappings and centred suns use.
constexpr int W = 1024, H = 768;

// An irregular closed outline around (cx, cy), for pools and boulders.
void blobPath(cairo_t* cr, float cx, float cy, float rx, float ry, uint32_t seed, float wobble) {
  // The 65 samples run from angle 0 to a full turn, so the last point lands on the first. The
  // noise is read on a circle of radius 1.4 around (5, 5), so the radius wobble is continuous and
  // matches where the outline closes. Radius scale k = 1 + wobble * 2 * (fbm - 0.5); for example,
  // wobble 0.18 and fbm 0.6 give k = 1.036.
  for (int i = 0; i <= 64; ++i) {
    float a = i / 64.0f * 6.2831853f;
    float k = 1 + wobble * (fbm(std::cos(a) * 1.4f + 5, std::sin(a) * 1.4f + 5, 3, seed) - 0.5f) * 2;
    float x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  // Closing the path joins the last sample back to the first, so the outline can be filled as a
  // closed shape.
  cairo_close_path(cr);
}

// Colour of a distant silhouette: its own colour pulled toward the air between.
Col hazed(Col c, Col air, float amount) { return mix(c, air, amount); }

// Layers are drawn back to front, so each call paints over what came before: sky, glows, clouds,
// sun, headland, sea, beach, rocks, birds, then vignette. hz is the horizon row that the sky,
// clouds, sea and beach share.
void dawnBeach(Raster& r) {
  const int hz = 404;
  paintSky(r, {{0.0f, hex(0x2a3566)}, {0.3f, hex(0x5d5f9a)}, {0.62f, hex(0xc98fa8)}, {0.85f, hex(0xf4c2a0)},
               {1.0f, hex(0xffe6bf)}},
           hz);
  // Two glows share one centre: a wide, faint warm one and then a small, strong one on top that
  // brightens the core around the sun.
  addGlow(r, 650, hz - 6, 260, hex(0xff9a70), 0.22f, hz);
  addGlow(r, 650, hz - 6, 70, hex(0xffd890), 0.55f, hz);
  paintClouds(r, {.seed = 11, .horizon = hz, .cover = 0.42f, .softness = 0.3f, .scale = 1.2f, .stretch = 4,
                  .opacity = 0.75f, .lit = hex(0xffc6a8), .shade = hex(0x8a7aa6), .lightX = 650, .lightY = hz});
  paintSun(r, 650, hz - 10, 24, hex(0xfff4d8), hz);
  // A far headland on the left, pale in the morning air.
  Col air = hex(0xe9b9b0);
  // t falls from 1 at x = 0 to 0 at x = 470 and stays 0 beyond, so the headland dies out there. At
  // x = 235, t = 0.5 and 0.5^1.6 ≈ 0.33; with noise 0.5 the outline sits about 26 + 2 rows above
  // hz, near y = 376. The haze amount rises from 0.3 at hz - 80 to 0.6 at the horizon.
  paintProfile(r, [](float x) {
    float t = clamp01(1 - x / 470.0f);
    return hz - 78 * std::pow(t, 1.6f) * (0.75f + 0.5f * fbm1(x / 60.0f, 4, 4)) - 4 * t;
  }, hz + 1, [&](int, int y) { return hazed(hex(0x4a3f6a), air, 0.3f + 0.3f * clamp01((y - (hz - 80)) / 80.0f)); });
  // glitterX matches the sun's x of 650, so the glitter column lies under the sun.
  paintSea(r, {.seed = 12, .horizon = hz, .far = hex(0xd7a7aa), .near = hex(0x3c4f7a), .reflect = 0.85f,
               .waves = 0.55f, .glitterX = 650, .glitterWidth = 34, .glitter = hex(0xffd6a0), .glitterStrength = 0.9f});
  // The shoreline starts near y = 560 at the left edge and falls by 0.11 per column. The sine term
  // bows it, and noise adds up to ±7 rows. At x = 1024 it sits near 560 + 113 - 2 ≈ 671.
  auto shore = [](float x) { return 560 + x * 0.11f - 40 * std::sin(x / 330.0f) + 14 * (fbm1(x / 90.0f, 3, 15) - 0.5f); };
  paintBeach(r, {.seed = 13, .shore = shore, .horizon = hz, .wet = hex(0x8a7488), .dry = hex(0xd8b39a),
                 .wetBand = 60, .ripples = 0.8f, .foamLines = 3, .foam = hex(0xfff1e4)});
  paintRock(r, 150, 720, 70, 34, 17, hex(0x9c7f86), hex(0x3a3048));
  paintRock(r, 230, 735, 34, 18, 18, hex(0x9c7f86), hex(0x3a3048));
  paintBirds(r, 19, 5, 300, 150, 520, 260, hex(0x3d3452));
  vignette(r, 0.25f);
}

// The sea is painted before the rock shelf, so the shelf covers it from its outline down to the
// bottom row.
void tidePools(Raster& r) {
  const int hz = 318;
  paintSky(r, {{0.0f, hex(0x3f78b8)}, {0.55f, hex(0x8fbde0)}, {0.9f, hex(0xd6e8ee)}, {1.0f, hex(0xf2efdc)}}, hz);
  addGlow(r, 820, 90, 180, hex(0xfff2c8), 0.25f, hz);
  paintClouds(r, {.seed = 21, .horizon = hz, .cover = 0.38f, .softness = 0.22f, .scale = 1.4f, .stretch = 2.5f,
                  .opacity = 0.85f, .lit = hex(0xffffff), .shade = hex(0xa5b7cf), .lightX = 820, .lightY = 60});
  paintSea(r, {.seed = 22, .horizon = hz, .far = hex(0x9cc3d6), .near = hex(0x2f6f8c), .reflect = 0.6f, .waves = 0.8f,
               .glitterX = 820, .glitterWidth = 50, .glitter = hex(0xfff6dc), .glitterStrength = 0.5f});
  // The rock shelf of the foreground.
  auto shelf = [](float x) { return 470 - 40 * std::sin(x / 260.0f + 1) + 30 * (fbm1(x / 60.0f, 4, 23) - 0.5f); };
  // The shelf curve wanders around y = 470 by ±40 rows plus noise, which keeps it well below hz =
  // 318. The row offset v below is therefore always positive here.
  paintProfile(r, shelf, H, [&](int x, int y) {
    // depth runs from 0 at the shelf edge to 1 at 300 rows below it, and shifts the rock tone
    // slightly darker with depth.
    float depth = clamp01((y - shelf(x)) / 300.0f);
    // Texture laid on the ground plane: flatter and finer toward the horizon.
    float v = y - hz, gx = (x - 512.0f) * 8 / v, gz = 3200 / v;
    // gx and gz map the pixel onto the ground. At y = 518 (v = 200), gz = 16 and a pixel 100 right
    // of centre gives gx = 4. At y = 718 (v = 400) those halve to 8 and 2, so the same screen step
    // covers half the ground distance.
    float n = fbm(gx, gz, 5, 24);
    // 1 - |2f - 1| peaks at 1 where the noise crosses 0.5, which turns smooth noise into thin
    // ridged lines used as cracks.
    float crack = 1 - std::fabs(2 * fbm(gx / 3, gz / 3, 3, 27) - 1);
    // The weed mask switches on over the narrow band where the noise goes from 0.55 to 0.65,
    // giving patches with soft but short edges.
    float weed = smoothstep(0.55f, 0.65f, fbm(gx / 4, gz / 4, 3, 25));
    Col rock = mix(hex(0x9a8878), hex(0x4a4040), (1 - n) * 0.8f + depth * 0.2f);
    // Only crack values above about 0.9 darken the rock, by up to 20%.
    rock = rock * (1 - 0.2f * smoothstep(0.9f, 0.98f, crack));
    rock = mix(rock, mix(hex(0x3e5a2c), hex(0x6a7a3a), n), weed * 0.6f);
    // Wet and shining where the sea has just left it.
    float wet = std::exp(-(y - shelf(x)) / 25.0f);
    // wet is 1 at the shelf edge and about 0.37 at 25 rows down. At the edge the rock takes 35% of
    // the already-painted sky colour 20 rows above the horizon, dimmed to 85%, so the sky must be
    // drawn before this.
    return mix(rock, r.sample(x, hz - 20.0f) * 0.85f, wet * 0.35f);
  });
  // Pools mirror the sky; a dark wet rim and a little weed frame each one.
  const struct {
    // Centre and half-width and half-height of each pool's ellipse, before the blob wobble.
    float x, y, rx, ry;
  } pools[] = {{250, 565, 150, 34}, {650, 625, 185, 42}, {905, 520, 85, 20}, {450, 705, 115, 28}, {95, 680, 70, 18}};
  // seed is incremented before use, so the five pools get 261 to 265. A pool's rim and water share
  // one seed, so both outlines wobble alike.
  uint32_t seed = 260;
  for (const auto& p : pools) {
    ++seed;
    // The rim is drawn first, 5% wider, 15% taller and 2 rows lower. The water drawn next covers
    // all but a dark band that is thickest along the bottom.
    paintShape(r, [&](cairo_t* cr) { blobPath(cr, p.x, p.y + 2, p.rx * 1.05f, p.ry * 1.15f, seed, 0.18f); },
               [&](int x, int y) { return mix(hex(0x2a2a28), hex(0x4a5430), fbm(x / 6.0f, y / 4.0f, 3, seed)); }, 0.6f);
    paintShape(r, [&](cairo_t* cr) { blobPath(cr, p.x, p.y, p.rx, p.ry, seed, 0.18f); }, [&](int x, int y) {
      float n = fbm(x / 20.0f, y / 6.0f, 3, 26);
      // across is 0 at the pool's top edge and 1 at its bottom edge.
      float across = clamp01((y - (p.y - p.ry)) / (2 * p.ry));
      // The far edge of the pool mirrors the sky high up, the near edge the sky near the horizon.
      Col sky = r.sample(x + (n - 0.5f) * 10, hz * (0.15f + 0.8f * across));
      Col deep = mix(hex(0x2a4a50), hex(0x6a7a60), n);
      // The share of dark water colour is 0.35 at the pool's middle row and rises to 0.5 at the
      // top and bottom edges.
      return mix(sky, deep, 0.35f + 0.3f * std::fabs(across - 0.5f));
    });
  }
  // The rocks are drawn after the pools, so they can overlap pool edges.
  paintRock(r, 120, 520, 90, 55, 27, hex(0x9a8a78), hex(0x2e2a2e));
  paintRock(r, 780, 760, 160, 80, 28, hex(0x8f8070), hex(0x2a2628));
  paintRock(r, 980, 470, 70, 40, 29, hex(0xa09080), hex(0x36302f));
  paintBirds(r, 30, 3, 400, 120, 600, 200, hex(0x405060));
  vignette(r, 0.2f);
}

void dunes(Raster& r) {
  const int hz = 380;
  paintSky(r, {{0.0f, hex(0x3d83c6)}, {0.6f, hex(0x9ccbe8)}, {1.0f, hex(0xf3eed8)}}, hz);
  addGlow(r, 200, 80, 200, hex(0xfff0c0), 0.3f, hz);
  paintClouds(r, {.seed = 31, .horizon = hz, .cover = 0.3f, .softness = 0.2f, .scale = 1.1f, .stretch = 3,
                  .opacity = 0.85f, .lit = hex(0xffffff), .shade = hex(0xb3c2d8), .lightX = 200, .lightY = 60});
  paintSea(r, {.seed = 32, .horizon = hz, .far = hex(0x8fc0d8), .near = hex(0x3f86a8), .reflect = 0.5f, .waves = 0.7f});
  // Three rows of dunes, the far ones paler. Faces toward the sun (left) are lighter.
  struct Dune {
    float base, amp, len;
    uint32_t seed;
    Col lit, shade;
    float air;
  };
  // Rows are listed far to near, so nearer rows are drawn over farther ones. base moves down from
  // 420 to 660, amp grows from 40 to 110, and the haze share drops from 0.45 to 0.
  const Dune rows[] = {{420, 40, 240, 33, hex(0xf0d8b0), hex(0xc4a27e), 0.45f},
                       {520, 70, 300, 34, hex(0xefcfa0), hex(0xb88c66), 0.2f},
                       {660, 110, 380, 35, hex(0xf2cc94), hex(0xa97a52), 0.0f}};
  for (const auto& d : rows) {
    // Adding the row's seed to u shifts each row's phase, so the crests of the three rows don't
    // line up.
    auto prof = [d](float x) {
      float u = x / d.len + d.seed;
      // Asymmetric crests: a gentle windward slope and a steeper lee side.
      float s = std::sin(u * 3.1f) + 0.35f * std::sin(u * 6.2f + 1.3f);
      // s lies within ±1.35. With s = 1 and noise 0.5, the crest rises 0.9 * amp above base; for
      // the nearest row that is 660 - 99 = 561.
      return d.base - d.amp * (0.5f + 0.4f * s + 0.3f * (fbm1(u * 1.5f, 3, d.seed) - 0.5f));
    };
    paintProfile(r, prof, H, [&](int x, int y) {
      // Lit by its slope near the crest, then evening out and darkening down the face.
      float slope = prof(x + 2.0f) - prof(x - 2.0f);
      float below = y - prof(x);
      // Near the crest, light follows the slope. Over the first 140 rows down the face it eases to
      // an even 0.5.
      float light = mixf(clamp01(0.55f + slope * 0.35f), 0.5f, smoothstep(0, 140, below));
      // A further darkening of up to 25% comes in between 20 and 220 rows below the crest.
      light *= 1 - 0.25f * smoothstep(20, 220, below);
      // Sine bands of about 14 rows, bent by noise, change brightness by ±3% to suggest wind
      // ripples.
      float ripple = std::sin((y + fbm(x / 80.0f, y / 40.0f, 3, d.seed) * 30) * 0.45f) * 0.03f;
      Col c = mix(d.shade, d.lit, light) * (1 + ripple);
      return hazed(c, hex(0xe8eef0), d.air);
    });
    Col grass = hazed(hex(0x6f7d3c), hex(0xe8eef0), d.air);
    // Grass arguments scale with amp, so the nearer, taller rows get larger values. 90 + amp gives
    // 130, 160 and 200, and 18 + amp / 4 gives 28, 35.5 and 45.5.
    paintGrass(r, d.seed + 100, static_cast<int>(90 + d.amp), 0, W, prof, 18 + d.amp * 0.25f, grass, 0.9f);
    // Clumps further down the faces.
    auto clumps = [&](float x) { return prof(x) + 10 + d.amp * 0.8f * fbm1(x / 40.0f, 2, d.seed + 7); };
    // The clump line sits 10 rows plus up to 0.8 * amp (times the noise) below the crest. Seed
    // offset +200 keeps it apart from the crest grass at +100.
    paintGrass(r, d.seed + 200, static_cast<int>(d.amp * 1.2f), 0, W, clumps, 12 + d.amp * 0.2f, grass, 0.85f);
  }
  paintBirds(r, 36, 4, 550, 110, 850, 220, hex(0x3a4a5c));
  vignette(r, 0.18f);
}

void harbour(Raster& r) {
  const int hz = 372;
  paintSky(r, {{0.0f, hex(0x4a86c0)}, {0.6f, hex(0xa6cde6)}, {1.0f, hex(0xeef0e4)}}, hz);
  paintClouds(r, {.seed = 41, .horizon = hz, .cover = 0.45f, .softness = 0.25f, .scale = 1.5f, .stretch = 2.5f,
                  .opacity = 0.9f, .lit = hex(0xffffff), .shade = hex(0xa9b9cf), .lightX = 700, .lightY = 40});
  // The far shore with the village.
  Col air = hex(0xdfe8ea);
  // The far shore rises 26 rows plus up to 30 times noise above hz. Right of x = 620 the noise
  // term decays with a 90-column scale, so at x = 800 only exp(-2) ≈ 0.14 of it remains.
  paintProfile(r, [](float x) { return hz - 26 - 30 * fbm1(x / 200.0f, 3, 42) * (x < 620 ? 1.0f : std::exp(-(x - 620) / 90.0f)); },
               hz + 2, [&](int, int) { return hazed(hex(0x4f6a5a), air, 0.45f); });
  // The houses take the same haze colour as the shore, in slightly smaller amounts, so they read
  // as the same distance.
  paintHouses(r, 43, 40, 560, hz - 2, 0.7f, hazed(hex(0xe8dcc8), air, 0.25f), hazed(hex(0xb0523e), air, 0.3f), 0);
  paintSea(r, {.seed = 44, .horizon = hz, .far = hex(0x9cbfcf), .near = hex(0x2d5f78), .reflect = 0.75f, .waves = 0.4f});
  // The stone quay from the right, and its small light.
  paintProfile(r, [](float x) { return x > 700 ? 430 - (x - 700) * 0.1f : 900.0f; }, 470, [&](int x, int y) {
    // The quay outline returns 900, below the canvas, for x ≤ 700, so nothing is painted there.
    // Right of 700 its top rises 0.1 row per column, reaching about 398 at x = 1024.
    float n = fbm(x / 12.0f, y / 6.0f, 3, 45);
    // Rows below 452 are dimmed to 70%, giving the quay a shaded lower face down to its bottom at
    // 470.
    return mix(hex(0x7d7a78), hex(0xb2aca2), n) * (y > 452 ? 0.7f : 1.0f);
  });
  // At x = 980 the quay top is 430 - 280 * 0.1 = 402, which is exactly this base, so the tower
  // stands on the quay.
  paintLighthouse(r, {.x = 980, .base = 402, .height = 70, .width = 18, .wall = hex(0xf0ece4), .band = hex(0xc23b2f),
                      .shadow = hex(0x6a7078)});
  paintBoat(r, 250, 470, 120, hex(0x2d5c8a), hex(0xf2efe6), true, 0.35f);
  paintBoat(r, 470, 430, 70, hex(0xb8473a), hex(0xf0e8d8), true, 0.35f);
  paintBoat(r, 700, 560, 190, hex(0xf1ede2), hex(0x3a6e8e), true, 0.35f);
  paintBoat(r, 120, 640, 150, hex(0x2e7a5e), hex(0xf2e8d2), false, 0.3f);
  paintBirds(r, 46, 6, 200, 100, 800, 260, hex(0x48505a));
  vignette(r, 0.2f);
}

// Sun, glow, cloud light and sea glitter all share x = 230, so the light reads from one source on
// the left.
void cliffs(Raster& r) {
  const int hz = 430;
  paintSky(r, {{0.0f, hex(0x3c6fae)}, {0.6f, hex(0x9bbfd8)}, {0.9f, hex(0xf0dcb8)}, {1.0f, hex(0xf7e2b8)}}, hz);
  addGlow(r, 230, 170, 160, hex(0xffe2a0), 0.45f, hz);
  paintSun(r, 230, 170, 20, hex(0xfffbea), hz);
  paintClouds(r, {.seed = 51, .horizon = hz, .cover = 0.35f, .softness = 0.3f, .scale = 1.2f, .stretch = 3,
                  .opacity = 0.8f, .lit = hex(0xfff2d8), .shade = hex(0x9aa6c0), .lightX = 230, .lightY = 170});
  paintSea(r, {.seed = 52, .horizon = hz, .far = hex(0xa9c4cf), .near = hex(0x1f5a73), .reflect = 0.6f, .waves = 1.0f,
               .glitterX = 230, .glitterWidth = 45, .glitter = hex(0xfff0c8), .glitterStrength = 0.7f});
  // The cliff: a steep face on its left, a grassy top.
  auto top = [](float x) {
    // Left of 560 the top is 1000, below the canvas, so the cliff begins at x = 560.
    if (x < 560) return 1000.0f;
    float rise = smoothstep(560, 650, x);
    // rise goes 0 to 1 between x = 560 and 650, lifting the top from 760 to about 290. Beyond that
    // it sinks 0.06 row per column, so at x = 845 it is near 302 ± 9. This matches the lighthouse
    // base of 300 there.
    return 760 - rise * (470 + 18 * (fbm1(x / 50.0f, 3, 53) - 0.5f)) + (x - 650) * 0.06f * rise;
  };
  // Farther headlands, pale with distance.
  Col air = hex(0xe8dcc4);
  // The far headland is a bump that fades in between x = 20 and 90. The reversed-edge smoothstep
  // fades it out between 240 and 330, and rows up to 12 of noise sit on top.
  paintProfile(r, [](float x) { return hz - 90 * smoothstep(20, 90, x) * smoothstep(330, 240, x) - 12 * fbm1(x / 30.0f, 3, 64); },
               hz + 1, [&](int, int y) { return hazed(mix(hex(0xb89a80), hex(0x8a7a70), (y - 340) / 90.0f), air, 0.55f); });
  // The near cliff: stacked blocks of stone, lighter toward the sunlit top, a turf cap.
  paintProfile(r, top, H, [&](int x, int y) {
    // Weathered streaks running down the face, a few deep cracks, faint strata across them,
    // lighter toward the sunlit top.
    float warp = fbm(x / 90.0f, y / 90.0f, 3, 59);
    // warp shifts the column used for tone and cracks. The vertical stretch (y / 170) makes
    // streaks run down the face, and the warp bends them.
    float tone = fbm(x / 22.0f + warp * 2, y / 170.0f, 4, 54);
    float crack = 1 - std::fabs(2 * fbm(x / 60.0f + warp * 1.5f, y / 260.0f, 3, 55) - 1);
    // The strata sine has a period of 2π * 15 ≈ 94 rows, shifted up to 60 rows by the warp, so the
    // bands wave.
    float strata = std::sin((y + warp * 60) / 15.0f) * 0.5f + 0.5f;
    float grain = fbm(x / 5.0f, y / 7.0f, 3, 61);
    // height goes from 0 at row 300 to 1 at the bottom row 768, and it both darkens and cools the
    // rock toward the foot.
    float height = clamp01((y - 300) / 468.0f);
    // sun is 1 left of about x = 590 and 0 past 700. The boundary shifts 0.15 column per row, so
    // lower rows lose the light sooner.
    float sun = smoothstep(700, 590, x + (y - 300) * 0.15f);
    Col rock = mix(hex(0xe8cca6), hex(0x9c7a5e), tone * 0.6f + strata * 0.15f + grain * 0.25f);
    rock = rock * (1 - 0.28f * smoothstep(0.93f, 0.99f, crack)) * (1.08f - 0.3f * height) * (0.92f + 0.15f * sun);
    rock = mix(rock, hex(0x7a8aa0), 0.15f * height);  // cool shade near the foot
    // Turf covers rows within about 5 of the top and is gone by 18, with the boundary jittered by
    // ±5 rows of noise.
    float grass = smoothstep(18, 5, y - top(x) + (fbm(x / 14.0f, 1, 2, 62) - 0.5f) * 10);
    Col turf = mix(hex(0x5d7a34), hex(0x8aa44a), grain);
    Col col = mix(rock, turf, grass);
    // lip darkens by up to 25% in a band roughly 14 to 40 rows under the top, a shadow beneath the
    // turf cap.
    float lip = smoothstep(14, 24, y - top(x)) * smoothstep(40, 22, y - top(x));
    return col * (1 - 0.25f * lip);
  });
  paintRock(r, 585, 740, 75, 42, 55, hex(0x9c8470), hex(0x3c302c));
  paintRock(r, 495, 762, 42, 22, 56, hex(0x9c8470), hex(0x3c302c));
  // Surf where the sea meets the cliff foot and the rocks.
  r.shade(560, H, [&](int x, int y, Col& p) {
    float edge = 565 + (y - 560) * 0.12f;
    float d = std::fabs(x - edge);
    float foam = std::exp(-d / 18.0f) * smoothstep(0.45f, 0.65f, fbm(x / 10.0f, y / 4.0f, 3, 57));
    float rocks = std::exp(-std::fabs(y - 735.0f) / 20.0f) * smoothstep(660, 540, x) * smoothstep(420, 480, x) *
                  smoothstep(0.5f, 0.7f, fbm(x / 8.0f, y / 3.0f, 3, 63));
    p = mix(p, hex(0xf4f8f8), clamp01(foam + rocks) * 0.8f);
  });
  // The lighthouse is drawn after the rocks and surf, on the cliff top at base 300.
  paintLighthouse(r, {.x = 845, .base = 300, .height = 200, .width = 44, .wall = hex(0xf4f0e6), .band = hex(0xc8372c),
                      .shadow = hex(0x7a7e8e)});
  paintBirds(r, 58, 5, 500, 120, 760, 220, hex(0x404856));
  vignette(r, 0.2f);
}

void saltMarsh(Raster& r) {
  const int hz = 350;
  paintSky(r, {{0.0f, hex(0x6a8cb0)}, {0.55f, hex(0xc3c8c8)}, {0.9f, hex(0xf0d9b0)}, {1.0f, hex(0xf5e2bc)}}, hz);
  addGlow(r, 760, 280, 200, hex(0xffd79a), 0.35f, hz);
  paintClouds(r, {.seed = 61, .horizon = hz, .cover = 0.4f, .softness = 0.45f, .scale = 1.3f, .stretch = 5,
                  .opacity = 0.6f, .lit = hex(0xffe6c0), .shade = hex(0xa7a2a8), .lightX = 760, .lightY = 280});
  paintSun(r, 760, 282, 18, hex(0xfff0d0), hz);
  // Flat marsh land, with the sea a thin line far off.
  paintSea(r, {.seed = 62, .horizon = hz, .far = hex(0xe0d2b8), .near = hex(0x7a8a90), .reflect = 0.8f, .waves = 0.2f});
  // The marsh is laid out on the ground plane: lateral position g = (x - 512) / v and depth
  // z = 300 / v, with v the rows below the horizon. Channels meander in that plane, so their
  // bends crowd together and narrow toward the horizon.
  // The main channel, and two creeks that branch off it as they come nearer.
  auto mainAt = [](float z) { return -0.02f + 0.14f * std::sin(z * 2.6f + 0.3f) + 0.05f * (fbm1(z * 1.5f, 3, 65) - 0.5f); };
  // spread is how far a creek drifts from the main channel per unit of depth nearer than its join.
  // join is the depth where it meets the channel. width is the water's half-width in ground units,
  // and wiggle adds a sine meander.
  struct Creek {
    float spread, join, width, wiggle;
  };
  // The first entry, with join 99 and no spread or wiggle, is the main channel itself. Its join
  // above 50 makes it always fully present. The two creeks join at depths 2.8 and 2.0.
  const Creek creeks[] = {{0.0f, 99, 0.03f, 0}, {0.2f, 2.8f, 0.012f, 0.03f}, {-0.24f, 2.0f, 0.009f, 0.025f}};
  auto creekAt = [&](const Creek& c, float z) {
    // away is 0 at and beyond the join and grows nearer the viewer, so the creek fans out
    // linearly. For the second creek at z = 1.8, away = 1 and it sits 0.2 from the main channel.
    float away = std::max(0.0f, c.join - z);
    return mainAt(z) + c.spread * away + c.wiggle * std::sin(z * 7 + c.join);
  };
  // Only rows from hz + 6 down are repainted, so the sea shows as the thin strip between the
  // horizon and landTop.
  const float landTop = hz + 6;
  r.shade(static_cast<int>(landTop), H, [&](int x, int y, Col& p) {
    // Sampling at pixel centres keeps v positive from the first repainted row. Depth z = 300 / v
    // is 2.8 at v ≈ 107 and 2.0 at v = 150, so the two creeks appear from about rows 457 and 500
    // downward.
    float v = y + 0.5f - hz, g = (x + 0.5f - 512) / v * 0.4f, z = 300 / v;
    // t goes from 0 at the horizon to 1 at the bottom row, 418 rows down.
    float t = clamp01(v / (H - hz));
    float n = fbm(g * 12, z * 8, 5, 64);
    Col land = mix(hex(0xb4a470), hex(0x5c6438), std::sqrt(t));
    land = mix(land, hex(0xa05a46), smoothstep(0.58f, 0.7f, fbm(g * 6, z * 4, 3, 66)) * 0.4f);  // samphire
    land = land * (0.82f + 0.35f * n);
    // Distance haze, strongest at the horizon.
    land = mix(land, hex(0xe8d8b8), (1 - t) * (1 - t) * (1 - t) * 0.7f);
    // One column step changes g by 0.4 / v, so using this as the smoothstep width keeps channel
    // edges about one pixel soft at every depth.
    float pixel = 0.4f / v;  // width of one pixel in the ground plane
    Col c = land;
    for (const Creek& ch : creeks) {
      // Creeks are skipped at depths beyond their join, where they don't exist yet.
      if (z > ch.join) continue;
      float d = std::fabs(g - creekAt(ch, z));
      // The bank edge sits at 1.35 times the water width and is applied first, so the water sits
      // inside a dark rim.
      float bank = 1 - smoothstep(ch.width * 1.35f, ch.width * 1.35f + pixel, d);
      float water = 1 - smoothstep(ch.width, ch.width + pixel, d);
      // Creeks fade in over 0.15 of depth nearer than their join instead of starting abruptly.
      float start = ch.join > 50 ? 1.0f : smoothstep(ch.join, ch.join - 0.15f, z);
      c = mix(c, hex(0x4a4030) * (0.9f + 0.2f * n), bank * start * 0.8f);
      // Water mirrors the sky at row hz - 3 - 0.7v, which is 277 at v = 100. It is clamped to at
      // least row 2 for the nearest rows, where the formula would leave the canvas.
      Col sky = r.sample(x + (n - 0.5f) * 6, std::max(2.0f, hz - 3 - v * 0.7f));
      c = mix(c, sky * 0.86f, water * start);
    }
    // Blending over 1.5 rows at landTop softens the edge between land and the sea strip.
    p = mix(p, c, smoothstep(landTop, landTop + 1.5f, y + 0.5f));
  });
  // A dark line of bushes on the far edge, and reeds in front.
  paintProfile(r, [](float x) { return hz + 6 - 5 * fbm1(x / 25.0f, 3, 63) * smoothstep(0.35f, 0.55f, fbm1(x / 200.0f, 2, 70)); },
               hz + 7, [](int, int) { return hex(0x7a7458); });
  // The foreground grass line sits at the bottom row, raised by up to 10 rows of noise.
  paintGrass(r, 68, 320, 0, W, [](float x) { return 768 - 10 * fbm1(x / 50.0f, 2, 69); }, 110, hex(0x4a4a2a), 0.95f);
  paintBirds(r, 72, 7, 200, 150, 600, 260, hex(0x4a4a52));
  vignette(r, 0.2f);
}

void stormFront(Raster& r) {
  const int hz = 440;
  paintSky(r, {{0.0f, hex(0x23262f)}, {0.5f, hex(0x3f4652)}, {0.85f, hex(0x6f7580)}, {1.0f, hex(0xd8c89a)}}, hz);
  paintClouds(r, {.seed = 81, .horizon = hz, .cover = 0.8f, .softness = 0.35f, .scale = 1.6f, .stretch = 2.5f,
                  .opacity = 0.95f, .lit = hex(0x8c93a0), .shade = hex(0x1c1f26), .lightX = 700, .lightY = hz});
  // A gap of light near the horizon and a shaft falling through it.
  addGlow(r, 700, hz - 20, 150, hex(0xf0d890), 0.35f, hz);
  // The shaft centre line runs from x = 546 at the top row to x = 700 at the horizon. Brightness
  // falls off as a Gaussian with a 70-column spread and fades in from row 0 to 300. It is added,
  // not mixed, so it only brightens.
  r.shade(0, hz, [&](int x, int y, Col& p) {
    float d = (x - 700) - (y - hz) * 0.35f;
    float shaft = std::exp(-d * d / (2 * 70.0f * 70.0f)) * smoothstep(0, 300, y);
    p = p + hex(0xe8d8a8) * (shaft * 0.18f);
  });
  // Rain veils under the clouds on the left.
  r.shade(0, hz, [&](int x, int y, Col& p) {
    // Adding y / 300 to the noise column slants the veils. They fade in from row 150 to the
    // horizon and are confined to the left, fading out between x = 200 and 600.
    float veil = smoothstep(0.45f, 0.7f, fbm(x / 60.0f + y / 300.0f, 0.3f, 3, 82)) * smoothstep(150, hz, y);
    p = mix(p, hex(0x4c525c), veil * 0.5f * smoothstep(600, 200, x));
  });
  paintSea(r, {.seed = 83, .horizon = hz, .far = hex(0x6c7470), .near = hex(0x1f2e2c), .reflect = 0.35f, .waves = 1.5f,
               .glitterX = 700, .glitterWidth = 70, .glitter = hex(0xcfc6a0), .glitterStrength = 0.4f});
  // Streaks of foam on the rough water, laid on the sea's surface so they flatten with distance.
  r.shade(hz + 4, H, [&](int x, int y, Col& p) {
    // This uses the same ground mapping as the salt marsh, so foam streaks narrow and crowd toward
    // the horizon.
    float v = y + 0.5f - hz, g = (x + 0.5f - 512) / v * 0.4f, z = 300 / v;
    float ridge = 1 - std::fabs(2 * fbm(g * 10, z * 5, 4, 84) - 1);
    float patch = smoothstep(0.5f, 0.7f, fbm(g * 3, z * 1.5f, 3, 88));
    // Foam appears only on ridge values above about 0.86, inside the patch mask. It is suppressed
    // within 6 rows of the horizon, where the streaks would shrink below a pixel.
    float foam = smoothstep(0.86f, 0.97f, ridge) * patch * smoothstep(6, 80, v);
    p = mix(p, hex(0xd8e0de), foam * 0.55f);
  });
  // Surf around the rock.
  r.shade(440, 500, [&](int x, int y, Col& p) {
    // d is 1 on an ellipse 130 wide and 14 tall around (880, 468). Surf peaks on that ring and
    // drops by e for each sixth of a unit away.
    float d = std::hypot((x - 880) / 130.0f, (y - 468) / 14.0f);
    float surf = std::exp(-std::fabs(d - 1) * 6) * smoothstep(0.4f, 0.6f, fbm(x / 6.0f, y / 3.0f, 3, 89));
    p = mix(p, hex(0xe8eeee), surf * 0.7f);
  });
  // The rock is drawn after the surf, so it covers the ring's inside and leaves foam only around
  // its edge.
  paintRock(r, 880, 470, 120, 50, 85, hex(0x4a4c52), hex(0x15171a));
  paintLighthouse(r, {.x = 890, .base = 432, .height = 60, .width = 14, .wall = hex(0xb8b8b8), .band = hex(0x8a3a34),
                      .shadow = hex(0x3a3c44), .lit = true, .beamAngle = 190});
  // Rain is drawn after the scene, over the sky, sea, rock and lighthouse alike.
  paintRain(r, 86, 900, hex(0xc8d0d8), 0.18f);
  paintBirds(r, 87, 2, 300, 200, 500, 300, hex(0xdcdcdc));
  vignette(r, 0.35f);
}

void rainPier(Raster& r) {
  const int hz = 400;
  paintSky(r, {{0.0f, hex(0x545a72)}, {0.5f, hex(0x8a8aa0)}, {0.85f, hex(0xc8b8c0)}, {1.0f, hex(0xe8d2c4)}}, hz);
  paintClouds(r, {.seed = 91, .horizon = hz, .cover = 0.55f, .softness = 0.5f, .scale = 2.2f, .stretch = 2.5f,
                  .opacity = 0.8f, .lit = hex(0xe0d2d8), .shade = hex(0x72768a), .lightX = 300, .lightY = hz});
  addGlow(r, 300, hz - 30, 200, hex(0xffd8c0), 0.2f, hz);
  paintSea(r, {.seed = 92, .horizon = hz, .far = hex(0xb8aab4), .near = hex(0x3c4258), .reflect = 0.85f, .waves = 0.3f});
  // The pier is drawn over the sea, and the rain after it falls across both.
  paintPier(r, 250, 880, 660, 414, 460, hex(0x7a665a), hex(0x2a2228), hz, 4);
  paintRain(r, 94, 700, hex(0xdcdce6), 0.14f);
  vignette(r, 0.3f);
}

void sunsetBay(Raster& r) {
  const int hz = 420;
  paintSky(r, {{0.0f, hex(0x2b2555)}, {0.35f, hex(0x7a3b6e)}, {0.65f, hex(0xd9604e)}, {0.88f, hex(0xf8a050)},
               {1.0f, hex(0xffd27a)}},
           hz);
  addGlow(r, 512, hz - 12, 320, hex(0xff7a40), 0.3f, hz);
  addGlow(r, 512, hz - 12, 80, hex(0xffd070), 0.6f, hz);
  paintClouds(r, {.seed = 101, .horizon = hz, .cover = 0.45f, .softness = 0.25f, .scale = 1.2f, .stretch = 5,
                  .opacity = 0.85f, .lit = hex(0xffb070), .shade = hex(0x5a2c58), .lightX = 512, .lightY = hz + 40});
  paintSun(r, 512, hz - 14, 44, hex(0xfff0b8), hz);
  // Headlands that hold the bay.
  paintProfile(r, [](float x) { return hz - 110 * smoothstep(330, 0, x) - 20 * fbm1(x / 40.0f, 3, 102) * smoothstep(360, 0, x) + (x > 360 ? 80 : 0); },
               hz + 1, [](int, int) { return hex(0x3a1f3e); });
  // Each headland adds 80 rows outside its own side (x > 360 for the left, x < 700 for the right).
  // This puts its outline below the hz + 1 bottom, so each stays on its side of the bay.
  paintProfile(r, [](float x) { return hz - 70 * smoothstep(720, 1024, x) - 15 * fbm1(x / 40.0f, 3, 103) * smoothstep(700, 1024, x) + (x < 700 ? 80 : 0); },
               hz + 1, [](int, int) { return hex(0x4a2646); });
  paintSea(r, {.seed = 104, .horizon = hz, .far = hex(0xe0805a), .near = hex(0x3a2448), .reflect = 0.85f, .waves = 0.7f,
               .glitterX = 512, .glitterWidth = 55, .glitter = hex(0xffc070), .glitterStrength = 1.1f});
  // Headland reflections darken the water at the sides.
  r.shade(hz, H, [&](int x, int y, Col& p) {
    // The reflections start at the horizon and fade downward, on the left with a 90-row scale and
    // on the right with a 60-row scale.
    float v = y - hz;
    float left = smoothstep(340, 0, x) * std::exp(-v / 90.0f), right = smoothstep(700, 1024, x) * std::exp(-v / 60.0f);
    p = mix(p, hex(0x2c1630), clamp01(left + right) * 0.8f);
  });
  // Hull and cabin get the same dark colour, so the boat is a silhouette against the glitter.
  paintBoat(r, 330, 520, 90, hex(0x261426), hex(0x261426), true, 0.4f);
  paintBirds(r, 105, 6, 600, 160, 900, 280, hex(0x2a1a30));
  vignette(r, 0.3f);
}

void moonrise(Raster& r) {
  const int hz = 450;
  paintSky(r, {{0.0f, hex(0x0b1030)}, {0.5f, hex(0x1e2a5c)}, {0.85f, hex(0x4a5588)}, {1.0f, hex(0x8a84a8)}}, hz);
  // Stars come before the moon, and the moon before the clouds, so clouds can pass in front of it.
  // The cloud light point and sea glitter share the moon's x of 690.
  paintStars(r, 111, 260, hz, 0.7f, false);
  paintMoon(r, 690, 300, 52, hex(0xfbf3da), hex(0xa0a8d0), 112);
  paintClouds(r, {.seed = 113, .horizon = hz, .cover = 0.28f, .softness = 0.3f, .scale = 1.3f, .stretch = 5,
                  .opacity = 0.7f, .lit = hex(0xb8bcd8), .shade = hex(0x20284c), .lightX = 690, .lightY = 300});
  // Dark hills with a village whose windows are lit.
  paintProfile(r, [](float x) { return hz - 60 * smoothstep(520, 0, x) * (0.6f + 0.5f * fbm1(x / 120.0f, 3, 114)); },
               hz + 1, [](int, int) { return hex(0x141a30); });
  paintHouses(r, 115, 60, 330, hz - 8, 0.55f, hex(0x1c2038), hex(0x121528), 0.6f);
  paintSea(r, {.seed = 116, .horizon = hz, .far = hex(0x3a4270), .near = hex(0x0c1228), .reflect = 0.8f, .waves = 0.55f,
               .glitterX = 690, .glitterWidth = 40, .glitter = hex(0xdde2f0), .glitterStrength = 0.9f});
  vignette(r, 0.3f);
}

void starlitCove(Raster& r) {
  const int hz = 430;
  paintSky(r, {{0.0f, hex(0x050816)}, {0.6f, hex(0x0f1a38)}, {1.0f, hex(0x243458)}}, hz);
  paintStars(r, 121, 900, hz, 1.0f, true);
  paintSea(r, {.seed = 122, .horizon = hz, .far = hex(0x1a2848), .near = hex(0x050a18), .reflect = 0.8f, .waves = 0.25f});
  // The cove's arms: rocky slopes that run down from the sides into the water.
  auto arm = [&](bool left, uint32_t seed, Col c) {
    // The outline starts off the left edge at row 250 and slopes down to the waterline at x = 420.
    // It then turns back along the inner shore to about x = 100 at the bottom. X mirrors every
    // column as W - x, so one path serves both arms.
    paintShape(r, [&](cairo_t* cr) {
      auto X = [&](float x) { return left ? x : W - x; };
      cairo_move_to(cr, X(-2), 250);
      for (float x = 0; x <= 420; x += 4) {
        float t = x / 420;
        // The noise term is scaled by (1 - t), so the ridge is rough high up and smooth where it
        // meets the water. The -14t(1 - t) term lifts the middle of the slope by up to 3.5 rows.
        float y = 250 + (hz - 250) * std::pow(t, 1.3f) + 40 * (fbm1(x / 40.0f, 4, seed) - 0.5f) * (1 - t) - 14 * t * (1 - t);
        cairo_line_to(cr, X(x), y);
      }
      // The inner shore comes back toward the viewer.
      for (float y = hz; y <= H + 2; y += 6) {
        float t = (y - hz) / (H - hz);
        // t runs 0 at the horizon to 1 at the bottom, so the shore sweeps from x = 420 to about
        // 100, with up to ±12.5 columns of noise growing toward the viewer.
        float x = 420 - 320 * std::pow(t, 1.4f) + 25 * (fbm1(y / 30.0f, 3, seed + 1) - 0.5f) * t;
        cairo_line_to(cr, X(x), y);
      }
      cairo_line_to(cr, X(-2), H + 2);
      cairo_close_path(cr);
    }, [&](int x, int y) {
      float n = fbm(x / 18.0f, y / 18.0f, 4, seed + 2);
      return c * (0.85f + 0.3f * n);
    });
  };
  arm(true, 123, hex(0x0a0d18));
  arm(false, 124, hex(0x0c1020));
  // Two small rocks sit just below the horizon between the arms, at the cove's mouth.
  paintRock(r, 430, hz + 6, 26, 12, 130, hex(0x161a26), hex(0x040508));
  paintRock(r, 598, hz + 10, 20, 9, 131, hex(0x161a26), hex(0x040508));
  // A little beach at the cove's head, its waterline glowing faintly blue.
  auto shore = [](float x) { return 640 + 60 * std::pow((x - 512) / 400.0f, 2.0f) + 10 * (fbm1(x / 80.0f, 3, 125) - 0.5f); };
  paintBeach(r, {.seed = 126, .shore = shore, .horizon = hz, .wet = hex(0x141a28), .dry = hex(0x262630), .wetBand = 40,
                 .ripples = 0.3f, .foamLines = 2, .foam = hex(0x4aa8d8)});
  // d is the distance above the shoreline: 640 rows at x = 512 and about 700 at x = 112 or 912.
  // Pixels below the line return unchanged. Above it the blue glow decays with a 20-row scale and
  // is added to the water.
  r.shade(hz, H, [&](int x, int y, Col& p) {
    float d = shore(x) - y;
    if (d < 0) return;
    float glow = std::exp(-d / 20.0f) * (0.5f + 0.5f * fbm(x / 30.0f, y / 8.0f, 3, 127));
    p = p + hex(0x2aa8e0) * (glow * 0.35f);
  });
  paintRock(r, 200, 700, 90, 60, 128, hex(0x20242e), hex(0x06070c));
  paintRock(r, 860, 730, 120, 70, 129, hex(0x20242e), hex(0x06070c));
  vignette(r, 0.3f);
}

void aurora(Raster& r) {
  const int hz = 470;
  paintSky(r, {{0.0f, hex(0x03060f)}, {0.6f, hex(0x0a1630)}, {1.0f, hex(0x183050)}}, hz);
  paintStars(r, 131, 600, hz, 0.9f, false);
  // Stars are drawn before the aurora, so the aurora lies over them.
  paintAurora(r, 132, 330, 150, hz);
  // A faint glow along the horizon, and low islands far out: each rises to a hill at one end.
  addGlow(r, 512, hz + 40, 420, hex(0x1a5a5a), 0.12f, hz);
  paintProfile(r, [](float x) {
    // Island a rises between x = 70 and 250 and falls away between 270 and 430, up to about 34
    // rows tall. Island b starts at 620 to 700 and tapers by a squared fade from 760 to 990.
    float a = 34 * std::pow(smoothstep(70, 250, x), 1.5f) * smoothstep(430, 270, x) * (0.8f + 0.4f * fbm1(x / 30.0f, 3, 133));
    float b = 20 * smoothstep(620, 700, x) * std::pow(smoothstep(990, 760, x), 2.0f) * (0.8f + 0.4f * fbm1(x / 25.0f, 3, 134));
    return hz - a - b;
  }, hz + 1, [](int, int) { return hex(0x060b16); });
  // The very low wave value keeps the sea still, in line with the chapter title.
  paintSea(r, {.seed = 135, .horizon = hz, .far = hex(0x0e1c34), .near = hex(0x03070f), .reflect = 0.85f, .waves = 0.12f});
  paintRock(r, 130, 760, 200, 60, 136, hex(0x1a2630), hex(0x03050a));
  vignette(r, 0.25f);
}

}  // namespace

// Entry 0 is empty so chapter numbers index the table directly. Any number outside 1 to 12 also
// returns an empty string.
const char* chapterName(int chapter) {
  static const char* names[13] = {"",          "Dawn Beach",  "Tide Pools",   "The Dunes",     "Fishing Harbour",
                                  "The Lighthouse Cliffs",       "Salt Marsh",   "Storm Front",   "The Rain-Washed Pier",
                                  "Sunset Bay", "Moonrise",    "Starlit Cove", "Aurora over the Still Sea"};
  return (chapter >= 1 && chapter <= 12) ? names[chapter] : "";
}

// Chapter numbers map to the same scenes in the same order as the names in chapterName. Any other
// number leaves the raster untouched.
void paintChapter(int chapter, Raster& r) {
  switch (chapter) {
    case 1: dawnBeach(r); break;
    case 2: tidePools(r); break;
    case 3: dunes(r); break;
    case 4: harbour(r); break;
    case 5: cliffs(r); break;
    case 6: saltMarsh(r); break;
    case 7: stormFront(r); break;
    case 8: rainPier(r); break;
    case 9: sunsetBay(r); break;
    case 10: moonrise(r); break;
    case 11: starlitCove(r); break;
    case 12: aurora(r); break;
    default: break;
  }
}

}  // namespace dg
