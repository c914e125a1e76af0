#pragma once
// The elements of our coast pictures: sky, light, clouds, stars, aurora, hills, sea, beach, rocks
// and the few man-made things (lighthouse, boats, pier, houses). Each element paints into a
// Raster; a scene is a short list of them (scenes.cpp).
#include <cstdint>
#include <functional>

#include "toolkit/noise.h"
#include "toolkit/raster.h"

namespace dg {

// Sky from the top (t = 0) down to the horizon (t = 1); rows below the horizon get the last stop.
void paintSky(Raster& r, const Ramp& ramp, int horizon);

// Adds light around (cx, cy): a soft halo of the given radius, only on rows above yMax.
void addGlow(Raster& r, float cx, float cy, float radius, Col colour, float strength, int yMax);

// A bright disc with a soft edge (the sun).
void paintSun(Raster& r, float cx, float cy, float radius, Col colour, int yMax);

// A pale moon with faint seas on its face and a halo.
void paintMoon(Raster& r, float cx, float cy, float radius, Col colour, Col halo, uint32_t seed);

struct Clouds {
  uint32_t seed = 1;
  int horizon = 400;   // clouds flatten toward the horizon
  float cover = 0.45f; // 0 clear .. 1 overcast
  float softness = 0.25f;
  float scale = 1;     // larger = bigger clouds
  float stretch = 3;   // horizontal stretch of the cloud shapes
  float opacity = 0.9f;
  Col lit, shade;      // colours facing and away from the light
  float lightX = 512, lightY = 300;
  int yTop = 0;        // clouds only between yTop and the horizon
  float drift = 0;     // shifts the pattern
};
void paintClouds(Raster& r, const Clouds& c);

// Stars above yMax, brightest near the top; `milkyWay` adds a faint band of dust.
void paintStars(Raster& r, uint32_t seed, int count, int yMax, float brightness, bool milkyWay);

// Green and violet curtains of light rising from `base`.
void paintAurora(Raster& r, uint32_t seed, float base, float height, int horizon);

// A silhouette: the region below profile(x) down to the bottom edge (or yBottom), filled by
// colour(x, y).
void paintProfile(Raster& r, const std::function<float(float)>& profile, float yBottom,
                  const std::function<Col(int, int)>& colour, float alpha = 1);

// Any shape: `path` adds a path to the context (not filled yet); it is filled by colour(x, y).
void paintShape(Raster& r, const std::function<void(cairo_t*)>& path, const std::function<Col(int, int)>& colour,
                float alpha = 1);

// A ridge profile from fractal noise: base - amp * fbm.
std::function<float(float)> ridgeProfile(float base, float amp, float freq, int octaves, uint32_t seed);

struct Sea {
  uint32_t seed = 1;
  int horizon = 400;
  int bottom = 768;       // the sea ends here (a beach may follow)
  Col far, near;          // body colour at the horizon and in front
  float reflect = 0.7f;   // share of mirrored sky near the horizon
  float waves = 1;        // 0 mirror-still .. 1.5 rough
  float glitterX = -1;    // x of the light path on the water (-1 none)
  float glitterWidth = 60;
  Col glitter{1, 0.95f, 0.8f};
  float glitterStrength = 1;
};
// Paints the water below the horizon; the reflection mirrors what is above the horizon.
void paintSea(Raster& r, const Sea& s);

// Sandy or muddy ground below shore(x); wet near the water (reflecting the sky a little).
struct Beach {
  uint32_t seed = 1;
  std::function<float(float)> shore;  // y of the waterline
  int horizon = 400;
  Col wet, dry;
  float wetBand = 80;                 // depth of the wet strip below the waterline
  float ripples = 0.5f;               // sand ripples in the dry part
  int foamLines = 3;
  Col foam{0.97f, 0.97f, 0.95f};
};
void paintBeach(Raster& r, const Beach& b);

// A weathered boulder centred at (cx, cy), lit from the upper left.
void paintRock(Raster& r, float cx, float cy, float rx, float ry, uint32_t seed, Col light, Col dark);

// Birds as small soft "v" strokes.
void paintBirds(Raster& r, uint32_t seed, int count, float x0, float y0, float x1, float y1, Col colour);

// Thin reeds or dune grass standing on base(x) between x0 and x1.
void paintGrass(Raster& r, uint32_t seed, int count, float x0, float x1, const std::function<float(float)>& base,
                float height, Col colour, float alpha = 1);

struct Lighthouse {
  float x = 0, base = 0;  // foot of the tower
  float height = 200, width = 40;
  Col wall{0.95f, 0.94f, 0.9f}, band{0.75f, 0.2f, 0.18f}, shadow{0.3f, 0.3f, 0.38f};
  bool lit = false;       // the lamp shines (with a beam)
  float beamAngle = 0;    // degrees, 0 = to the right
};
void paintLighthouse(Raster& r, const Lighthouse& l);

// A small fishing boat floating on `water` (its waterline) with a reflection below.
void paintBoat(Raster& r, float x, float water, float length, Col hull, Col cabin, bool mast, float reflect);

// A row of simple harbour houses along baseline y.
void paintHouses(Raster& r, uint32_t seed, float x0, float x1, float base, float scale, Col wall, Col roof,
                 float windowsLit);

// A wooden pier on piles from the near point (nx, ny) toward the far point (fx, fy), with
// `lamps` lit lamp posts on its left rail.
void paintPier(Raster& r, float nx, float ny, float fx, float fy, float nearWidth, Col wood, Col dark,
               int horizon, int lamps);

// Faint slanted rain.
void paintRain(Raster& r, uint32_t seed, int count, Col colour, float alpha);

// Darkens the corners a little.
void vignette(Raster& r, float strength);

// Pulls everything toward a haze colour by `amount` on rows y0..y1 (stronger at y0).
void haze(Raster& r, int y0, int y1, Col colour, float amount);

}  // namespace dg
