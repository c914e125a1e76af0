#pragma once
// Where the adventure map puts things: the chapter pictures around their centres and the two
// header plates on which the game writes the player's name (font 5, text top y 60) and the points
// or the next level (font 1, text top y 100), centred on x 170 and x 854. The plates and the
// pictures must not meet, and the widest name the name entry accepts must fit its plate.
namespace dg::ui::mapgeo {

// Chapter picture centres, chapter 1..12.
inline constexpr int kChapter[13][2] = {{0, 0},     {180, 195}, {260, 335}, {180, 475}, {260, 615},
                                        {512, 175}, {512, 315}, {512, 455}, {512, 595}, {844, 195},
                                        {764, 335}, {844, 475}, {764, 615}};

// The chapter pictures (mapfull.png, map.png): 22 px of width per won level, and low enough
// that the top ones stay below the header plates.
inline constexpr int kThumbW = 218, kThumbH = 112;

// Header plates, screen x0, y0, x1, y1.
struct Plate {
  int x0, y0, x1, y1;
};
inline constexpr Plate kHeader[2] = {{8, 42, 332, 130}, {692, 42, 1016, 130}};
inline constexpr int kHeaderX[2] = {170, 854};

}  // namespace dg::ui::mapgeo
