/*
 * Draws one frame of the crack-and-shatter animation for frame counter c and keeps no state of its
 * own. Each piece's position, speed and scale live in its owner's table, which ShatterPiece points
 * into. The burst frame seeds that table and fall advances it each frame after. Before B the
 * complete picture is drawn under the pieces.
 */
#include "core/shatter.h"

#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "platform/random.h"

namespace pm {

namespace {

constexpr int burstdelay = 80;  // the burst comes 80 frames after the crack frame

// Called only in the cracking frames B+1 to B+79, so a sound whose offset lies outside 1 to 79
// never plays.
void crackSoundsOf(int c, int B, const CrackSounds& sounds, int soundx) {
  for (const CrackSound& s : sounds) {
    if (c == B + s.offset) PlayS(s.id, soundx == crackrandomx ? rnd::Rand(0, 1024) : soundx);
  }
}

// Moves a piece that has burst loose, and draws its two additive glints.
void fall(const ShatterPiece& p, int i, int c, int B) {
  *p.rotation = static_cast<float>(cosDeg(static_cast<float>(2 * i + 40) * static_cast<float>(c) * 0.04f));
  *p.ly = *p.ly + 0.2f;
  *p.rx = *p.rx + *p.lx;
  *p.ry = *p.ry + *p.ly;
  *p.x = static_cast<int>(*p.rx);
  *p.y = static_cast<int>(*p.ry);
  *p.sc = *p.sc - *p.lsc;
  // rotation follows a cosine, so the horizontal scale swings between -sc and sc. Piece i turns by
  // (2i + 40) * 0.04 degrees per frame, which is 1.68 for piece 1.
  gfx::setScale(*p.rotation * *p.sc, *p.sc);
  const float glint = static_cast<float>(sinDeg((10.0f + 0.2f * static_cast<float>(i)) * static_cast<float>(c)));
  if (glint > 0) {
    gfx::setBlend(gfx::lightblend);
    gfx::setAlpha(glint);
    gfx::drawImage(p.image, static_cast<float>(*p.x), static_cast<float>(*p.y));
    gfx::drawImage(p.image, static_cast<float>(*p.x), static_cast<float>(*p.y));
  }
  gfx::setBlend(gfx::alphablend);
  // The piece fades to 0 at 250 frames after the burst, for example 0.5 at c = B + 205. The caller
  // draws the piece with this alpha, not with A.
  gfx::setAlpha(1.0f - static_cast<float>(c - (B + burstdelay)) * 0.004f);
}

}  // namespace

int crackoffset(int i) {
  switch (i) {
    case 1: case 2: case 3: return 1;
    case 4: case 5: case 6: case 19: return 20;
    case 7: case 8: case 9: case 20: return 40;
    case 10: case 11: case 12: case 21: return 45;
    case 13: case 14: case 15: case 22: return 60;
    default: return 65;  // 16, 17, 18, 23
  }
}

int crackandshatter(const ShatterPicture& pic, int c, int B, float A, const CrackSounds& sounds,
                    int soundx) {
  const bool cracking = B < c && c < B + burstdelay;
  const bool burst = c == B + burstdelay;
  const bool falling = c >= B + burstdelay;

  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(A);
  if (c < B) {
    gfx::setScale(4, 4);
    gfx::drawImage(pic.complete, 0, 0);
    gfx::setScale(1, 1);
  }
  if (burst) PlayS(soundglassbreak, 512);
  if (cracking) crackSoundsOf(c, B, sounds, soundx);

  for (int i = 1; i <= shatterpieces; ++i) {
    const ShatterPiece& p = pic.piece[i];
    // Each piece shrinks slightly from its crack frame until the burst; piece 5, for example, from
    // B + 20.
    if (cracking && c >= B + crackoffset(i)) gfx::setScale(0.995f, 0.995f);
    // Seeds each speed once. Horizontal is up to 5 pixels a frame either way; vertical is mostly
    // upward, up to 8.
    if (burst) {
      *p.lx = static_cast<float>(rnd::Rand(-100, 100)) * 0.05f;
      *p.ly = static_cast<float>(rnd::Rand(-100, 10)) * 0.08f;
    }
    if (falling) fall(p, i, c, B);
    gfx::drawImage(p.image, static_cast<float>(*p.x), static_cast<float>(*p.y));
    // Resets scale and alpha for the next piece, because the crack and fall steps change them.
    gfx::setScale(1, 1);
    gfx::setAlpha(A);
  }
  return 0;
}

}  // namespace pm
