#pragma once
// The nine stone colours, shared by every per-colour image (stones, glows, dirt, arrows, target
// cells, coloured stars, map stones). Index 1..9: red, orange, yellow, green, cyan, blue, violet,
// pink, white. Lightness varies as well as hue so colour-blind players can tell them apart: every
// pair of this table stays at least 22 CIELAB units apart under simulated protanopia,
// deuteranopia and tritanopia; the stone check measures the drawn stones too (at least 17 there,
// where facets and shading narrow the gaps).
namespace dg {

struct Rgb {
  double r, g, b;  // 0..1
};

inline Rgb stoneColour(int c) {
  static const Rgb table[10] = {
      {0.50, 0.50, 0.50},  // unused
      {0.84, 0.07, 0.06},  // 1 red (L 45)
      {1.00, 0.47, 0.07},  // 2 orange (L 66)
      {1.00, 0.87, 0.40},  // 3 yellow (L 89, very light)
      {0.06, 0.60, 0.33},  // 4 green (L 56, leaning to teal)
      {0.28, 0.86, 1.00},  // 5 cyan (L 82)
      {0.03, 0.09, 0.77},  // 6 blue (L 26, darkest)
      {0.80, 0.28, 1.00},  // 7 violet (L 56)
      {0.92, 0.56, 0.70},  // 8 pink (L 70)
      {0.96, 0.97, 0.97},  // 9 white (L 97)
  };
  return table[(c >= 1 && c <= 9) ? c : 0];
}

}  // namespace dg
