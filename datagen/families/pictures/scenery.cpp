/*
 * Paints a scene layer by layer onto a Raster. There are three drawing paths: per-pixel shaders
 * through Raster::shade, cairo paths filled into a Mask and then coloured per pixel by paintMask,
 * and cairo drawing on a transparent layer that overlay composites in. Call order matters.
 * paintSea and paintBeach read pixels already painted above their horizon for reflections, so the
 * sky has to come first. addGlow, paintSun and the stars add light to what is already there.
 * Random placement comes from Rng instances and noise seeded from arguments.
 */
#include "families/pictures/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/gradient.h"
#include "toolkit/rng.h"

namespace dg {

namespace {

constexpr float kPi = 3.14159265f;

// Draws with cairo on a transparent layer of the picture's size, then blends the layer in.
template <typename Fn>
void overlay(Raster& r, Fn draw, float alpha = 1) {
  Canvas layer(r.width(), r.height());
  draw(layer.cr());
  r.composite(layer, alpha);
}

void setColour(cairo_t* cr, Col c, float a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

}  // namespace

void paintSky(Raster& r, const Ramp& ramp, int horizon) {
  // ramp.back() requires at least one stop. Rows below the horizon take the last colour, so the
  // sky leaves no row unpainted.
  r.vgradient(0, horizon, ramp);
  Col last = ramp.back().second;
  r.shade(horizon, r.height(), [&](int, int, Col& p) { p = last; });
}

void addGlow(Raster& r, float cx, float cy, float radius, Col colour, float strength, int yMax) {
  // Precomputing 1/r² makes d2 the squared distance measured in radii.
  float inv = 1.0f / (radius * radius);
  r.shade(0, yMax, [&](int x, int y, Col& p) {
    float d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) * inv;
    // A Gaussian core (65%) plus a slow tail (35%). At the centre f = strength; at one radius f ≈
    // (0.239 + 0.28) * strength ≈ 0.52 * strength.
    float f = strength * (0.65f * std::exp(-d2) + 0.35f / (1.0f + 0.25f * d2));
    p = p + colour * f;
  });
}

void paintSun(Raster& r, float cx, float cy, float radius, Col colour, int yMax) {
  // The rows cover the disc plus a 2 px margin for the antialiased rim.
  int y0 = static_cast<int>(cy - radius - 2), y1 = std::min(yMax, static_cast<int>(cy + radius + 2));
  r.shade(y0, y1, [&](int x, int y, Col& p) {
    float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    // The reversed edges give 1 inside radius - 1 and 0 beyond radius + 1, which makes a 2 px soft
    // rim.
    float a = smoothstep(radius + 1.0f, radius - 1.0f, d);
    // Added, not painted over: the disc always outshines the glow around it.
    if (a > 0) p = p + colour * a;
  });
}

void paintMoon(Raster& r, float cx, float cy, float radius, Col colour, Col halo, uint32_t seed) {
  // The halo is a glow of 2.2 radii at strength 0.35, laid down before the disc.
  addGlow(r, cx, cy, radius * 2.2f, halo, 0.35f, r.height());
  int y0 = static_cast<int>(cy - radius - 2), y1 = static_cast<int>(cy + radius + 2);
  r.shade(y0, y1, [&](int x, int y, Col& p) {
    float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
    float a = smoothstep(radius + 1.0f, radius - 1.0f, d);
    if (a <= 0) return;
    // Noise over disc-relative coordinates marks the seas, which darken the disc by up to 22%
    // where the noise passes 0.65.
    float seas = fbm(dx / radius * 1.8f, dy / radius * 1.8f, 4, seed);
    // Limb darkening: the factor is 1 at the centre and 0.82 at the rim.
    float limb = 1 - 0.18f * (d / radius) * (d / radius);
    float k = limb * (1 - 0.22f * smoothstep(0.45f, 0.65f, seas));
    // Mixed over the pixel, not added, so the disc covers the halo beneath it.
    p = mix(p, colour * k, a);
  });
}

void paintClouds(Raster& r, const Clouds& c) {
  // Cover 0 gives a threshold of 0.75 and cover 1 gives 0.25, so more cover lets more of the noise
  // through. The softness widens the smoothstep band around the threshold.
  float th = 0.75f - c.cover * 0.5f;
  float lo = th - c.softness * 0.5f, hi = th + c.softness * 0.5f;
  // Noise coordinates on a cloud plane seen in perspective: flatter and smaller near the horizon.
  auto density = [&](float x, float y) {
    float v = std::max(1.0f, c.horizon - y);
    // Depth of the cloud plane: v = 470 gives z = 1 and v = 1 gives z ≈ 16, so rows near the
    // horizon sample far-off cloud and compress it.
    float z = 500.0f / (v + 30.0f);
    // Columns are centred on x 512 and spread by depth, so distant rows cover more of the plane.
    float px = (x - 512.0f) * z / 500.0f / c.scale + c.drift;
    float pz = z * c.stretch / c.scale;
    return fbm(px * 1.7f, pz * 1.2f, 5, c.seed);
  };
  r.shade(c.yTop, c.horizon, [&](int x, int y, Col& p) {
    float n = density(x + 0.5f, y + 0.5f);
    float d = smoothstep(lo, hi, n);
    // Skips nearly clear pixels before the second density sample.
    if (d <= 0.002f) return;
    float lx = c.lightX - x, ly = c.lightY - y, len = std::max(1.0f, std::hypot(lx, ly));
    // A second sample 10 px toward the light. Where this pixel is denser than the sample, it faces
    // the light and brightens: light = 0.55 + (n - n2) * 5.
    float n2 = density(x + lx / len * 10.0f, y + ly / len * 10.0f);
    float light = clamp01(0.55f + (n - n2) * 5.0f);
    Col col = mix(c.shade, c.lit, light);
    // Peaks at d = 0.5 (value 0.5), adding 12.5% of the lit colour along the soft edges.
    float rim = d * (1 - d) * 2.0f;
    col = col + c.lit * (rim * 0.25f);
    float v = c.horizon - y;
    // Clouds fade to 35% opacity at the horizon and reach full opacity 80 rows above it.
    float a = d * c.opacity * (0.35f + 0.65f * smoothstep(0.0f, 80.0f, v));
    p = mix(p, col, a);
  });
}

void paintStars(Raster& r, uint32_t seed, int count, int yMax, float brightness, bool milkyWay) {
  Rng rng(seed);
  if (milkyWay) {
    // A faint diagonal band of dust with many small stars.
    r.shade(0, yMax, [&](int x, int y, Col& p) {
      // Perpendicular distance from the line y = 0.42x + 80; 1.09 approximates sqrt(1 + 0.42²).
      float dist = (0.42f * x - y + 80.0f) / 1.09f;
      // A Gaussian across the band with a 70 px sigma.
      float band = std::exp(-dist * dist / (2 * 70.0f * 70.0f));
      float dust = fbm(x / 90.0f, y / 90.0f, 5, seed + 5);
      float dark = smoothstep(0.55f, 0.75f, fbm(x / 40.0f, y / 40.0f, 4, seed + 9));
      float f = band * (0.5f * dust + 0.15f) * (1 - 0.6f * dark) * brightness * smoothstep(0, 120.0f, yMax - y);
      p = p + Col{0.55f, 0.6f, 0.8f} * (f * 0.35f);
    });
  }
  for (int i = 0; i < count; ++i) {
    // Each star takes its random draws in a fixed order. Adding or reordering a draw shifts every
    // later star for the same seed.
    float x = static_cast<float>(rng.range(0, r.width()));
    // The power biases stars toward the top: a draw of 0.5 lands at about 0.41 * yMax.
    float y = static_cast<float>(std::pow(rng.uniform(), 1.3) * yMax);
    // The cube keeps most stars faint: with brightness 1, only draws above about 0.82 pass 0.55
    // and get the cross below.
    float b = static_cast<float>(std::pow(rng.uniform(), 3.0)) * brightness;
    if (milkyWay && rng.uniform() < 0.4) {
      // Crowd some stars into the band.
      float t = static_cast<float>(rng.range(0, r.width()));
      x = t;
      y = 0.42f * t + 80 + static_cast<float>(rng.range(-60, 60));
      // Stars pushed off the sky are dropped without a replacement, so fewer than count get drawn.
      if (y < 0 || y >= yMax) continue;
    }
    float tint = static_cast<float>(rng.uniform());
    Col col = tint < 0.3f ? Col{1.0f, 0.9f, 0.8f} : (tint < 0.6f ? Col{0.8f, 0.88f, 1.0f} : Col{1, 1, 1});
    float fade = smoothstep(0, 60.0f, yMax - y);
    float rad = 0.6f + b * 1.2f;
    // A 7 x 7 footprint; rad runs from 0.6 to 1.8 px, so the Gaussian falls off mostly inside it.
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
        if (px < 0 || py < 0 || px >= r.width() || py >= yMax) continue;
        float d2 = (px + 0.5f - x) * (px + 0.5f - x) + (py + 0.5f - y) * (py + 0.5f - y);
        // The 0.25 floor keeps even the faintest stars visible.
        float f = (0.25f + b) * std::exp(-d2 / (rad * rad)) * fade;
        r.at(px, py) = r.at(px, py) + col * f;
      }
    if (b > 0.55f) {
      // The brightest few get a little cross of light.
      for (int k = 4; k <= 9; ++k) {
        // The arms fall off linearly, from 0.6 of the step at k = 4 to 0.1 at k = 9.
        float f = b * 0.35f * (1 - k / 10.0f) * fade;
        int px = static_cast<int>(x), py = static_cast<int>(y);
        for (auto [ox, oy] : {std::pair{k, 0}, {-k, 0}, {0, k}, {0, -k}}) {
          int qx = px + ox, qy = py + oy;
          if (qx >= 0 && qy >= 0 && qx < r.width() && qy < yMax) r.at(qx, qy) = r.at(qx, qy) + col * f;
        }
      }
    }
  }
}

void paintAurora(Raster& r, uint32_t seed, float base, float height, int horizon) {
  struct Curtain {
    float base, height, strength;
    uint32_t seed;
  };
  // A main curtain plus one higher and fainter (base - 0.35 height, since y grows downward) and
  // one lower and fainter.
  const Curtain curtains[] = {{base, height, 1.0f, seed},
                              {base - height * 0.35f, height * 0.8f, 0.55f, seed + 1},
                              {base + height * 0.25f, height * 0.6f, 0.45f, seed + 2}};
  const Col green{0.25f, 1.0f, 0.6f}, teal{0.2f, 0.8f, 0.85f}, violet{0.6f, 0.3f, 0.95f};
  r.shade(0, horizon, [&](int x, int y, Col& p) {
    Col add;
    for (const auto& c : curtains) {
      // The lower edge of a curtain sways in folds.
      float edge = c.base + (fbm1(x / 260.0f, 3, c.seed) - 0.5f) * c.height * 1.1f +
                   std::sin(x / 140.0f + c.seed) * c.height * 0.15f;
      // Positive above the curtain's edge, because screen y grows downward.
      float above = edge - y;
      // Beyond 12 rows below the edge the tail is about 2.2 * e⁻³ ≈ 0.11, so it is cut off there.
      if (above < -12) continue;
      // Brightest along the lower edge, fading upward in rays and quickly below the edge.
      float profile = above >= 0 ? std::exp(-above / c.height) * (1 + 1.2f * std::exp(-above / 10.0f))
                                 : 2.2f * std::exp(above / 4.0f);
      float rays = 0.55f + 0.45f * fbm(x / 7.0f, y / 180.0f, 2, c.seed + 11);
      float fold = 0.4f + 0.6f * fbm1(x / 90.0f, 2, c.seed + 21);
      float f = profile * rays * fold * c.strength;
      float up = clamp01(above / (c.height * 1.4f));
      // Green at the edge, teal at 0.7 heights above it, violet from 1.4 heights up.
      Col col = up < 0.5f ? mix(green, teal, up * 2) : mix(teal, violet, (up - 0.5f) * 2);
      add = add + col * f;
    }
    // Adds the summed light of all curtains, scaled by 0.4.
    p = p + add * 0.4f;
  });
}

void paintProfile(Raster& r, const std::function<float(float)>& profile, float yBottom,
                  const std::function<Col(int, int)>& colour, float alpha) {
  Mask m(r.width(), r.height());
  cairo_t* cr = m.cr();
  // A closed polygon from yBottom up along the profile, sampled every 3 px and starting past both
  // screen edges. min() keeps the outline from dropping below yBottom.
  cairo_move_to(cr, -2, yBottom);
  for (float x = -2; x <= r.width() + 4; x += 3) cairo_line_to(cr, x, std::min(yBottom, profile(x)));
  cairo_line_to(cr, r.width() + 4, yBottom);
  cairo_close_path(cr);
  cairo_fill(cr);
  r.paintMask(m, colour, alpha);
}

void paintShape(Raster& r, const std::function<void(cairo_t*)>& path, const std::function<Col(int, int)>& colour,
                float alpha) {
  Mask m(r.width(), r.height());
  // The callback only builds the path; it is filled here and then coloured per pixel through the
  // mask.
  path(m.cr());
  cairo_fill(m.cr());
  r.paintMask(m, colour, alpha);
}

std::function<float(float)> ridgeProfile(float base, float amp, float freq, int octaves, uint32_t seed) {
  // Captures by value, so the returned function outlives the arguments. Higher noise gives a
  // higher ridge, meaning a smaller y.
  return [=](float x) { return base - amp * fbm1(x * freq, octaves, seed); };
}

// Fractal wave height with the octaves that would alias at this distance faded out.
static float waveHeight(float x, float z, float pixelZ, uint32_t seed) {
  float sum = 0, norm = 0, amp = 1, fx = 1.1f, fz = 2.2f;
  for (int o = 0; o < 5; ++o) {
    // fz * pixelZ is the octave's cycles per pixel row. Octaves fade out between 0.25 and 0.6,
    // around the 0.5 limit where they would alias.
    float keep = 1 - smoothstep(0.25f, 0.6f, fz * pixelZ);
    // The 13.1 offset keeps the octaves from lining up.
    sum += amp * keep * (valueNoise(x * fx + o * 13.1f, z * fz, seed + o) - 0.5f);
    // norm counts the faded octaves too, so fading pulls the height toward 0 instead of
    // renormalising.
    norm += amp;
    amp *= 0.55f;
    fx *= 2.1f;
    fz *= 2.0f;
  }
  return sum / norm;  // about -0.5 .. 0.5, 0 where everything is too fine to see
}

void paintSea(Raster& r, const Sea& s) {
  const int H = r.height();
  // Depth counts every row below the horizon, so t reaches 1 only at the picture's bottom even
  // when s.bottom stops earlier.
  const float depth = static_cast<float>(H - s.horizon);
  r.shade(s.horizon, s.bottom, [&](int x, int y, Col& p) {
    float v = y - s.horizon + 0.5f;
    float t = v / depth;
    // z is the depth of the water plane and pixelZ its change per row (400/v²). At v = 20, z = 20
    // and pixelZ = 1.
    float z = 400.0f / v, pixelZ = 400.0f / (v * v);
    // Dividing by v makes one screen offset span more water in the distance.
    float wx = (x - 512.0f) / v;
    float h = waveHeight(wx, z, pixelZ, s.seed) * s.waves;
    float h2 = waveHeight(wx + 3.7f, z + 1.3f, pixelZ, s.seed + 3) * s.waves;
    // Mirrored sky, shifted by the wave slopes (more for nearer water).
    float sx = x + h2 * v * 0.35f;
    // The row mirrored about the horizon, pushed further up by the wave height. It reads sky
    // already in the raster, so the sky must be painted first.
    float sy = s.horizon - v - std::fabs(h) * v * 0.6f - 0.5f;
    Col refl = r.sample(sx, std::max(0.0f, sy));
    Col body = mix(s.far, s.near, std::pow(t, 0.7f));
    // Reflection falls from s.reflect at the horizon to 45% of it at t = 1.
    float fres = s.reflect * (1 - 0.55f * std::pow(t, 0.8f));
    Col c = mix(body, refl, fres);
    c = c * (1 + h * 0.5f);
    if (s.glitterX >= 0) {
      // The glitter path widens toward the viewer, from 0.25 to 1.85 times glitterWidth.
      float w = s.glitterWidth * (0.25f + 1.6f * t);
      float g = std::exp(-(x - s.glitterX) * (x - s.glitterX) / (w * w));
      float sparkle = smoothstep(0.62f, 0.85f, valueNoise(x / 2.5f, y / 1.2f, s.seed + 17) + h * 0.8f);
      // Extra brightness in the first 14 rows below the horizon.
      float near = 1 - smoothstep(0, 14.0f, v);
      c = c + s.glitter * (g * s.glitterStrength * (0.12f + sparkle * 0.9f * (0.4f + 0.6f * s.waves) + near * 0.4f));
    }
    p = c;
  });
}

void paintBeach(Raster& r, const Beach& b) {
  const int W = r.width(), H = r.height();
  // Foam lines in the shallow water just off the waterline.
  overlay(r, [&](cairo_t* cr) {
    for (int i = 0; i < b.foamLines; ++i) {
      // Each line sits further out: offsets 5, 19 and 43 for i = 0, 1 and 2.
      float off = 5.0f + i * (9.0f + i * 5.0f);
      float width = 2.2f - i * 0.4f;
      // Each line has its own Rng, so changing one line's draws does not move the others.
      Rng rng(b.seed * 31 + i);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // Broken into runs so the foam does not look drawn with a ruler.
      for (float x = -20; x < W + 20;) {
        float len = static_cast<float>(rng.range(40, 180));
        float gap = static_cast<float>(rng.range(8, 60)) * (1 + i);
        float alpha = static_cast<float>(rng.range(0.35, 0.8)) * (1 - i * 0.22f);
        cairo_move_to(cr, x, b.shore(x) - off);
        for (float u = x; u <= x + len; u += 4)
          cairo_line_to(cr, u, b.shore(u) - off + std::sin(u * 0.05f + i) * 1.5f);
        setColour(cr, b.foam, alpha);
        cairo_set_line_width(cr, std::max(0.8f, width));
        cairo_stroke(cr);
        // Each run and gap advances x, and gaps grow with the line index.
        x += len + gap;
      }
    }
  });
  r.shade(0, H, [&](int x, int y, Col& p) {
    float sy = b.shore(x + 0.5f);
    float d = y + 0.5f - sy;
    // Only pixels from 1 px above the shoreline down are sand; the smoothstep antialiases across
    // ±1 px.
    if (d < -1) return;
    float edge = smoothstep(-1.0f, 1.0f, d);
    // Wetness decays by a factor of e every wetBand rows below the shore.
    float wet = std::exp(-std::max(0.0f, d) / b.wetBand);
    float n = fbm(x / 50.0f, y / 14.0f, 4, b.seed);
    float ripple = std::sin(y * 0.55f + x * 0.02f + n * 9.0f) * 0.5f + 0.5f;
    Col sand = mix(b.dry, b.wet, wet);
    sand = sand * (0.92f + 0.12f * n + b.ripples * 0.06f * (ripple - 0.5f) * (1 - wet));
    // Wet sand mirrors a little of the sky.
    float my = std::max(0.0f, 2.0f * b.horizon - y);
    Col sky = r.sample(x, std::min(my, b.horizon - 1.0f));
    sand = mix(sand, sky, wet * wet * 0.35f);
    // A thin shine right at the waterline.
    sand = sand + b.foam * (0.25f * std::exp(-std::max(0.0f, d) / 2.5f));
    p = mix(p, sand, edge);
  });
}

void paintRock(Raster& r, float cx, float cy, float rx, float ry, uint32_t seed, Col light, Col dark) {
  // A soft contact shadow first, then an angular outline with a rounded-off top.
  r.shade(static_cast<int>(cy - ry * 0.3f), static_cast<int>(cy + ry * 0.5f), [&](int x, int y, Col& p) {
    float dx = (x - cx) / (rx * 1.15f), dy = (y - cy - ry * 0.05f) / (ry * 0.3f);
    float d = dx * dx + dy * dy;
    if (d < 1) p = p * (1 - 0.45f * (1 - d));
  });
  Rng rng(seed);
  Mask m(r.width(), r.height());
  cairo_t* cr = m.cr();
  const int corners = 11;
  for (int i = 0; i <= corners; ++i) {
    // Angles π..2π have a negative sine, so the corners trace the top. The end corners keep k = 1
    // so they meet the flat base.
    float a = kPi + i / static_cast<float>(corners) * kPi;  // the upper half, left to right
    float k = i == 0 || i == corners ? 1.0f : static_cast<float>(rng.range(0.8, 1.08));
    float px = cx + std::cos(a) * rx * k, py = cy + std::sin(a) * ry * k;
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  // Closes with a flat base just below the centre.
  cairo_line_to(cr, cx + rx * 0.9f, cy + ry * 0.12f);
  cairo_line_to(cr, cx - rx * 0.9f, cy + ry * 0.12f);
  cairo_close_path(cr);
  cairo_fill(cr);
  r.paintMask(m, [&](int x, int y) {
    float nx = (x - cx) / rx, ny = (y - cy) / ry;
    // A bumpy dome: its slope gives the light.
    auto height = [&](float u, float v) {
      // Above the centre (v < 0) this is a dome; below it, only u counts, so the lower part shades
      // like a cylinder. The fbm term adds bumps.
      float d = 1 - u * u - std::min(v, 0.0f) * std::min(v, 0.0f);
      return std::sqrt(std::max(0.0f, d)) + 0.35f * fbm(u * 3 + seed, v * 3, 4, seed + 3);
    };
    float e = 0.04f;
    // Central differences of the height give the slope that the fixed light direction turns into a
    // lambert term, plus 0.15 ambient.
    float gx = (height(nx + e, ny) - height(nx - e, ny)) / (2 * e);
    float gy = (height(nx, ny + e) - height(nx, ny - e)) / (2 * e);
    float len = std::sqrt(gx * gx + gy * gy + 1);
    float lam = clamp01((0.55f * gx + 0.65f * gy + 0.55f) / len + 0.15f);
    float tex = fbm(x / 6.0f, y / 6.0f, 3, seed + 5);
    float lichen = smoothstep(0.62f, 0.7f, fbm(x / 14.0f, y / 10.0f, 3, seed + 7));
    // Darkens the rock by up to 60% from just above its centre downward.
    float base = smoothstep(-0.1f, 0.15f, ny);  // darker where it meets the ground
    Col c = mix(dark, light, clamp01(lam * (0.75f + 0.5f * tex)) * (1 - 0.6f * base));
    return mix(c, c * Col{1.1f, 1.05f, 0.8f} + Col{0.06f, 0.06f, 0.02f}, lichen * 0.5f);
  });
}

void paintBirds(Raster& r, uint32_t seed, int count, float x0, float y0, float x1, float y1, Col colour) {
  Rng rng(seed);
  overlay(r, [&](cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
      float x = static_cast<float>(rng.range(x0, x1)), y = static_cast<float>(rng.range(y0, y1));
      float s = static_cast<float>(rng.range(4, 9));
      float flap = static_cast<float>(rng.range(0.2, 0.7));
      cairo_move_to(cr, x - s, y - s * flap * 0.5f);
      // Two curves meet at (x, y). flap raises the wingtips to y - s * flap * 0.5, and the control
      // points go higher.
      cairo_curve_to(cr, x - s * 0.6f, y - s * flap, x - s * 0.2f, y - s * 0.3f, x, y);
      cairo_curve_to(cr, x + s * 0.2f, y - s * 0.3f, x + s * 0.6f, y - s * flap, x + s, y - s * flap * 0.5f);
      setColour(cr, colour, 0.8f);
      cairo_set_line_width(cr, std::max(1.0f, s * 0.16f));
      cairo_stroke(cr);
    }
  });
}

void paintGrass(Raster& r, uint32_t seed, int count, float x0, float x1, const std::function<float(float)>& base,
                float height, Col colour, float alpha) {
  Rng rng(seed);
  overlay(r, [&](cairo_t* cr) {
    for (int i = 0; i < count; ++i) {
      float x = static_cast<float>(rng.range(x0, x1));
      // The blade's base starts 3 px below the profile line.
      float y = base(x) + 3;
      float h = height * static_cast<float>(rng.range(0.45, 1.0));
      float lean = static_cast<float>(rng.range(-0.45, 0.55)) * h;
      float w = static_cast<float>(rng.range(0.8, 1.8));
      float shade = static_cast<float>(rng.range(0.75, 1.15));
      cairo_move_to(cr, x - w, y);
      // A closed, tapered blade: 2w wide at the base, with its tip leaned to (x + lean, y - h).
      cairo_curve_to(cr, x - w * 0.5f, y - h * 0.5f, x + lean * 0.4f, y - h * 0.8f, x + lean, y - h);
      cairo_curve_to(cr, x + lean * 0.4f + w * 0.3f, y - h * 0.8f, x + w * 0.5f, y - h * 0.5f, x + w, y);
      cairo_close_path(cr);
      setColour(cr, colour * shade, alpha);
      cairo_fill(cr);
    }
  });
}

void paintLighthouse(Raster& r, const Lighthouse& l) {
  overlay(r, [&](cairo_t* cr) {
    // The tower tapers from the full width at the base to 72% at the top.
    float top = l.base - l.height, wb = l.width / 2, wt = l.width * 0.36f;
    // Rebuilds the path on each call, because cairo_fill consumes it; it is needed once for the
    // wall fill and once for the clip.
    auto tower = [&] {
      cairo_move_to(cr, l.x - wb, l.base);
      cairo_line_to(cr, l.x - wt, top);
      cairo_line_to(cr, l.x + wt, top);
      cairo_line_to(cr, l.x + wb, l.base);
      cairo_close_path(cr);
    };
    // Wall shaded across its round body.
    Gradient g = Gradient::linear(l.x - wb, 0, l.x + wb, 0);
    g.stop(0, l.wall.r * 0.85f, l.wall.g * 0.85f, l.wall.b * 0.85f);
    g.stop(0.35, l.wall.r, l.wall.g, l.wall.b);
    g.stop(1, l.shadow.r, l.shadow.g, l.shadow.b);
    tower();
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Two coloured bands, clipped to the tower.
    cairo_save(cr);
    tower();
    cairo_clip(cr);
    // Both band rectangles go into one path that the band gradient fills once.
    for (float f : {0.22f, 0.55f}) {
      float y = l.base - l.height * f;
      cairo_rectangle(cr, l.x - wb - 2, y - l.height * 0.09f, l.width + 4, l.height * 0.13f);
    }
    Gradient gb = Gradient::linear(l.x - wb, 0, l.x + wb, 0);
    gb.stop(0, l.band.r * 0.85f, l.band.g * 0.85f, l.band.b * 0.85f);
    gb.stop(0.35, l.band.r, l.band.g, l.band.b);
    gb.stop(1, l.band.r * 0.45f, l.band.g * 0.45f, l.band.b * 0.5f);
    cairo_set_source(cr, gb);
    cairo_fill(cr);
    // Removes the clip, so the gallery and lantern can extend past the tower's outline.
    cairo_restore(cr);
    // Gallery, lantern room and cap.
    Col dark = l.shadow * 0.6f;
    setColour(cr, dark);
    cairo_rectangle(cr, l.x - wt - 6, top - 4, 2 * wt + 12, 5);
    cairo_fill(cr);
    float lh = l.width * 0.42f, lw = wt * 1.3f;
    setColour(cr, l.lit ? Col{1.0f, 0.92f, 0.6f} : Col{0.55f, 0.62f, 0.68f});
    cairo_rectangle(cr, l.x - lw, top - 4 - lh, 2 * lw, lh);
    cairo_fill(cr);
    setColour(cr, dark);
    cairo_set_line_width(cr, 1.5);
    for (float f : {-0.5f, 0.0f, 0.5f}) {
      cairo_move_to(cr, l.x + f * lw * 1.6f, top - 4);
      cairo_line_to(cr, l.x + f * lw * 1.6f, top - 4 - lh);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, l.x - lw - 3, top - 4 - lh);
    cairo_curve_to(cr, l.x - lw, top - 4 - lh - lw * 1.2f, l.x + lw, top - 4 - lh - lw * 1.2f, l.x + lw + 3,
                   top - 4 - lh);
    cairo_close_path(cr);
    setColour(cr, l.band * 0.7f);
    cairo_fill(cr);
    if (l.lit) {
      // The beam: overlapping wedges, wide and faint over narrow and brighter, for a soft edge.
      float cy = top - 4 - lh / 2, a = l.beamAngle * kPi / 180;
      float len = 900;
      Gradient b = Gradient::radial(l.x, cy, 4, l.x, cy, len);
      b.stop(0, 1, 0.95, 0.75, 0.16);
      b.stop(0.5, 1, 0.95, 0.75, 0.06);
      b.stop(1, 1, 0.95, 0.75, 0);
      // The five wedges overlap, so the narrow centre, covered by all five, is the brightest part.
      for (float spread : {0.12f, 0.09f, 0.065f, 0.045f, 0.03f}) {
        cairo_move_to(cr, l.x, cy);
        cairo_line_to(cr, l.x + std::cos(a - spread) * len, cy + std::sin(a - spread) * len);
        cairo_line_to(cr, l.x + std::cos(a + spread) * len, cy + std::sin(a + spread) * len);
        cairo_close_path(cr);
        cairo_set_source(cr, b);
        cairo_fill(cr);
      }
    }
  });
  if (l.lit) {
    // Recomputes the lantern centre (top - 4 - lh/2, where lh/2 = 0.21 * width), so it must stay
    // in step with the lantern geometry above.
    float cy = l.base - l.height - 4 - l.width * 0.21f;
    addGlow(r, l.x, cy, l.width * 0.6f, {1.0f, 0.85f, 0.5f}, 0.6f, r.height());
  }
}

void paintBoat(Raster& r, float x, float water, float length, Col hull, Col cabin, bool mast, float reflect) {
  auto drawBoat = [&](cairo_t* cr, float a) {
    // The hull is 16% of the length high.
    float L = length / 2, h = length * 0.16f;
    cairo_move_to(cr, x - L, water - h * 1.05f);
    cairo_line_to(cr, x + L, water - h * 1.35f);
    cairo_curve_to(cr, x + L * 0.8f, water - h * 0.2f, x + L * 0.55f, water, x + L * 0.3f, water);
    cairo_line_to(cr, x - L * 0.75f, water);
    cairo_curve_to(cr, x - L * 0.9f, water - h * 0.2f, x - L, water - h * 0.6f, x - L, water - h * 1.05f);
    cairo_close_path(cr);
    setColour(cr, hull, a);
    cairo_fill(cr);
    // A light stripe along the gunwale.
    cairo_move_to(cr, x - L, water - h * 1.0f);
    cairo_line_to(cr, x + L * 0.98f, water - h * 1.28f);
    setColour(cr, mix(hull, Col{1, 1, 1}, 0.5f), a);
    cairo_set_line_width(cr, std::max(1.0f, h * 0.12f));
    cairo_stroke(cr);
    // A waterline stripe, then the wheelhouse with its roof and windows.
    cairo_move_to(cr, x - L * 0.8f, water - h * 0.12f);
    cairo_line_to(cr, x + L * 0.42f, water - h * 0.12f);
    setColour(cr, hull * 0.45f, a);
    cairo_set_line_width(cr, std::max(1.0f, h * 0.18f));
    cairo_stroke(cr);
    float cx0 = x - L * 0.45f, cw = L * 0.55f, ctop = water - h * 2.3f, ch = h * 1.3f;
    setColour(cr, cabin, a);
    cairo_rectangle(cr, cx0, ctop, cw, ch);
    cairo_fill(cr);
    setColour(cr, cabin * 0.7f, a);
    cairo_rectangle(cr, cx0 + cw * 0.7f, ctop, cw * 0.3f, ch);  // its shaded side
    cairo_fill(cr);
    setColour(cr, hull * 0.7f, a);
    cairo_rectangle(cr, cx0 - cw * 0.06f, ctop - h * 0.22f, cw * 1.12f, h * 0.25f);
    cairo_fill(cr);
    setColour(cr, Col{0.15f, 0.2f, 0.28f}, a);
    for (int i = 0; i < 2; ++i)
      cairo_rectangle(cr, cx0 + cw * (0.12f + i * 0.3f), ctop + ch * 0.2f, cw * 0.2f, ch * 0.35f);
    cairo_fill(cr);
    if (mast) {
      cairo_move_to(cr, x + L * 0.25f, water - h * 1.2f);
      cairo_line_to(cr, x + L * 0.25f, water - length * 0.75f);
      cairo_move_to(cr, x + L * 0.25f, water - length * 0.72f);
      cairo_line_to(cr, x - L * 0.9f, water - h * 1.1f);
      setColour(cr, hull * 0.6f, a);
      cairo_set_line_width(cr, std::max(1.0f, length * 0.012f));
      cairo_stroke(cr);
    }
  };
  overlay(r, [&](cairo_t* cr) {
    if (reflect > 0) {
      cairo_save(cr);
      // Translating by 2*water and then flipping y maps y to 2*water - y, which mirrors the boat
      // about the waterline. The reflection is drawn first, so the boat covers it.
      cairo_translate(cr, 0, 2 * water);
      cairo_scale(cr, 1, -1);
      drawBoat(cr, reflect);
      cairo_restore(cr);
    }
    drawBoat(cr, 1);
  });
}

void paintHouses(Raster& r, uint32_t seed, float x0, float x1, float base, float scale, Col wall, Col roof,
                 float windowsLit) {
  Rng rng(seed);
  overlay(r, [&](cairo_t* cr) {
    // Houses follow one another until x passes x1, so the last one can reach beyond x1.
    for (float x = x0; x < x1;) {
      float w = static_cast<float>(rng.range(28, 52)) * scale, h = static_cast<float>(rng.range(22, 40)) * scale;
      float roofH = static_cast<float>(rng.range(10, 20)) * scale;
      float shade = static_cast<float>(rng.range(0.85, 1.1));
      float b = base + static_cast<float>(rng.range(-3, 3)) * scale;
      setColour(cr, wall * shade);
      cairo_rectangle(cr, x, b - h, w, h);
      cairo_fill(cr);
      setColour(cr, roof * shade);
      cairo_move_to(cr, x - 3 * scale, b - h);
      cairo_line_to(cr, x + w / 2, b - h - roofH);
      cairo_line_to(cr, x + w + 3 * scale, b - h);
      cairo_close_path(cr);
      cairo_fill(cr);
      // About half the houses get a chimney.
      if (rng.uniform() < 0.5) {
        cairo_rectangle(cr, x + w * 0.7f, b - h - roofH * 0.9f, 5 * scale, roofH * 0.6f);
        cairo_fill(cr);
      }
      // One window per 12 * scale of width, rounded down: w = 40 at scale 1 gives 3.
      int windows = static_cast<int>(w / (12 * scale));
      for (int i = 0; i < windows; ++i) {
        bool lit = rng.uniform() < windowsLit;
        setColour(cr, lit ? Col{1.0f, 0.82f, 0.45f} : wall * 0.55f);
        cairo_rectangle(cr, x + 5 * scale + i * 12 * scale, b - h * 0.65f, 5 * scale, 7 * scale);
        cairo_fill(cr);
      }
      x += w + static_cast<float>(rng.range(2, 10)) * scale;
    }
  });
}

void paintPier(Raster& r, float nx, float ny, float fx, float fy, float nearWidth, Col wood, Col dark,
               int horizon, int lamps) {
  // Sizes shrink with the distance to the horizon (simple perspective); t = 0 near .. 1 far,
  // spaced evenly in depth.
  struct Station {
    float x, y, w;
  };
  auto at = [&](float t) {
    // Interpolates 1/v linearly, so equal steps in t are equal steps in depth. With ny 300 and fy
    // 30 rows below the horizon, t = 0.5 gives v ≈ 54.5. Both ends have to lie below the horizon.
    float inv = mixf(1.0f / (ny - horizon), 1.0f / (fy - horizon), t);
    float v = 1.0f / inv;
    // k is 0 at the far end and 1 at the near end by row, so the centre line is straight on
    // screen.
    float k = (v - (fy - horizon)) / ((ny - horizon) - (fy - horizon));
    // The width grows in proportion to the distance below the horizon.
    return Station{mixf(fx, nx, k), horizon + v, nearWidth * v / (ny - horizon)};
  };
  const int bays = 40;
  auto post = [&](cairo_t* cr, Station s, float side, float top, float bottom, float a) {
    float pw = std::max(1.2f, s.w * 0.045f), px = s.x + side * s.w;
    setColour(cr, dark, a);
    cairo_rectangle(cr, px - pw / 2, top, pw, bottom - top);
    cairo_fill(cr);
  };
  std::vector<Station> lampAt;
  overlay(r, [&](cairo_t* cr) {
    // Piles under the deck and their broken reflections.
    for (int i = 0; i <= bays; ++i) {
      Station s = at(i / static_cast<float>(bays));
      float water = s.y + s.w * 0.4f;
      for (float side : {-0.45f, 0.45f}) {
        post(cr, s, side, s.y, water, 1);
        // Five short dashes under each pile alternate ±0.01 to the side and fade, forming a broken
        // reflection.
        for (int k = 0; k < 5; ++k) {
          float y0 = water + k * s.w * 0.07f;
          post(cr, s, side + (k % 2 ? 0.01f : -0.01f), y0, y0 + s.w * 0.05f, 0.35f * (1 - k / 5.0f));
        }
      }
    }
    // The deck: its top and its near edge.
    Station n = at(0), f = at(1);
    cairo_move_to(cr, n.x - n.w / 2, n.y);
    cairo_line_to(cr, f.x - f.w / 2, f.y);
    cairo_line_to(cr, f.x + f.w / 2, f.y);
    cairo_line_to(cr, n.x + n.w / 2, n.y);
    cairo_close_path(cr);
    Gradient g = Gradient::linear(0, f.y, 0, n.y);
    g.stop(0, dark.r, dark.g, dark.b);
    g.stop(1, wood.r, wood.g, wood.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    for (int i = 0; i < bays * 2; ++i) {  // plank seams
      Station s = at(i / (bays * 2.0f));
      cairo_move_to(cr, s.x - s.w / 2, s.y);
      cairo_line_to(cr, s.x + s.w / 2, s.y);
      setColour(cr, dark, 0.35f);
      cairo_set_line_width(cr, std::max(0.6f, s.w * 0.006f));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, n.x - n.w / 2, n.y);
    cairo_line_to(cr, f.x - f.w / 2, f.y);
    cairo_line_to(cr, f.x - f.w / 2, f.y + f.w * 0.07f);
    cairo_line_to(cr, n.x - n.w / 2, n.y + n.w * 0.07f);
    cairo_close_path(cr);
    setColour(cr, dark);
    cairo_fill(cr);
    // The railing on the far side: uprights and a hand rail.
    for (float side : {-0.5f}) {
      for (int i = 0; i <= bays; ++i) {
        Station s = at(i / static_cast<float>(bays));
        post(cr, s, side * 0.96f, s.y - s.w * 0.13f, s.y, 1);
      }
      cairo_move_to(cr, n.x + side * n.w * 0.48f, n.y - n.w * 0.13f);
      cairo_line_to(cr, f.x + side * f.w * 0.48f, f.y - f.w * 0.13f);
      setColour(cr, dark);
      cairo_set_line_width(cr, std::max(1.0f, n.w * 0.02f));
      cairo_stroke(cr);
    }
    // Lamp posts along the left rail.
    for (int i = 0; i < lamps; ++i) {
      // The lamps are spaced evenly in depth within the nearest 90% of the pier.
      Station s = at((i + 0.5f) / lamps * 0.9f);
      float px = s.x - s.w * 0.48f, top = s.y - s.w * 0.75f;
      setColour(cr, dark);
      cairo_rectangle(cr, px - std::max(1.0f, s.w * 0.012f), top, std::max(2.0f, s.w * 0.024f), s.y - top);
      cairo_fill(cr);
      setColour(cr, Col{1.0f, 0.85f, 0.55f});
      cairo_rectangle(cr, px - s.w * 0.025f, top - s.w * 0.05f, s.w * 0.05f, s.w * 0.05f);
      cairo_fill(cr);
      // Records the lamp head and its station width for the glow, which is added to the raster
      // after the layer is composited.
      lampAt.push_back({px, top - s.w * 0.025f, s.w});
    }
  });
  for (const Station& l : lampAt) {
    addGlow(r, l.x, l.y, l.w * 0.06f, {1.0f, 0.8f, 0.5f}, 0.8f, r.height());
    // Its trail on the water below.
    float water = l.y + l.w * 1.0f;
    r.shade(static_cast<int>(water), r.height(), [&](int x, int y, Col& p) {
      // The trail widens with the distance below its start, and it fades downward over 0.9 station
      // widths.
      float dx = (x - l.x) / (l.w * 0.03f + (y - water) * 0.03f);
      float dy = (y - water) / (l.w * 0.9f);
      p = p + Col{1.0f, 0.7f, 0.4f} * (0.3f * std::exp(-dx * dx - dy * dy) *
                                        (0.5f + 0.5f * valueNoise(x / 3.0f, y / 1.5f, 93)));
    });
  }
}

void paintRain(Raster& r, uint32_t seed, int count, Col colour, float alpha) {
  Rng rng(seed);
  overlay(r, [&](cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
      float x = static_cast<float>(rng.range(-40, r.width() + 40)), y = static_cast<float>(rng.range(-20, r.height()));
      float len = static_cast<float>(rng.range(12, 30));
      cairo_move_to(cr, x, y);
      // Streaks slant left by 0.18 of their length. Starting y as high as -20 lets streaks enter
      // from above the top edge.
      cairo_line_to(cr, x - len * 0.18f, y + len);
      setColour(cr, colour, alpha * static_cast<float>(rng.range(0.3, 1.0)));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  });
}

void vignette(Raster& r, float strength) {
  float cx = r.width() / 2.0f, cy = r.height() / 2.0f;
  r.shade(0, r.height(), [&](int x, int y, Col& p) {
    float dx = (x - cx) / cx, dy = (y - cy) / cy;
    // d is 0 at the centre and 1 at the corners. The corners darken by strength, and the edge
    // midpoints (d = 0.5) by a quarter of it.
    float d = (dx * dx + dy * dy) * 0.5f;
    p = p * (1 - strength * d * d);
  });
}

void haze(Raster& r, int y0, int y1, Col colour, float amount) {
  r.shade(y0, y1, [&](int, int y, Col& p) {
    // t is 1 at y0 and falls to 0 at y1. Squaring it keeps the haze close to y0.
    float t = 1 - (y - y0) / static_cast<float>(y1 - y0);
    p = mix(p, colour, amount * t * t);
  });
}

}  // namespace dg
