#pragma once
// The crack-and-shatter animation of a 23-piece picture: the complete picture rests until the
// crack frame B, then the pieces crack group by group for 80 frames, burst apart with the glass
// sound and fall, spinning, glinting, shrinking and fading. The loading screen runs it on the
// title picture, the story intro on its story pictures.
#include <array>

#include "platform/gfx.h"

namespace pm {

constexpr int shatterpieces = 23;

// One piece: references into its owner's piece table, and its image (handle at the centre).
struct ShatterPiece {
  int* x = nullptr;  // current centre
  int* y = nullptr;
  float* rx = nullptr;  // exact centre
  float* ry = nullptr;
  float* lx = nullptr;  // speed, pixels per frame
  float* ly = nullptr;
  float* rotation = nullptr;  // spin: the horizontal scale factor
  float* sc = nullptr;        // scale
  float* lsc = nullptr;       // scale lost per frame
  gfx::Image image = 0;
};

struct ShatterPicture {
  gfx::Image complete = 0;  // quarter size, drawn at scale 4 from (0, 0)
  std::array<ShatterPiece, shatterpieces + 1> piece;  // 1..23
};

// A crack sound: played in frame B + offset.
struct CrackSound {
  int offset;
  int id;
};
using CrackSounds = std::array<CrackSound, 6>;

// Crack sounds played at this x take a random x from 0 to 1024, drawn anew for each sound.
constexpr int crackrandomx = -1;

// Frame c of the animation with crack frame B and base alpha A. Returns 0.
int crackandshatter(const ShatterPicture& pic, int c, int B, float A, const CrackSounds& sounds,
                    int soundx);

// The frame from which piece i (1..23) shows its crack, as an offset from B.
int crackoffset(int i);

}  // namespace pm
