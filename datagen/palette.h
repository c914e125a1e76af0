#pragma once
// The nine stone colours, shared by every per-colour image (stones, glows, dirt, arrows, target
// cells, coloured stars, map stones). Index 1..9: red, orange, yellow, green, cyan, blue, violet,
// pink, white. Lightness varies as well as hue so colour-blind players can tell them apart.
namespace dg {

struct Rgb {
  double r, g, b;  // 0..1
};

inline Rgb stoneColour(int c) {
  static const Rgb table[10] = {
      {0.50, 0.50, 0.50},  // unused
      {0.86, 0.12, 0.14},  // 1 red (deep)
      {1.00, 0.55, 0.10},  // 2 orange
      {1.00, 0.90, 0.25},  // 3 yellow (very light)
      {0.20, 0.68, 0.25},  // 4 green (mid)
      {0.35, 0.90, 0.95},  // 5 cyan (light)
      {0.12, 0.30, 0.85},  // 6 blue (dark)
      {0.55, 0.25, 0.80},  // 7 violet
      {1.00, 0.55, 0.78},  // 8 pink (light)
      {0.95, 0.96, 0.98},  // 9 white
  };
  return table[(c >= 1 && c <= 9) ? c : 0];
}

}  // namespace dg
