#pragma once
// Angles are in degrees everywhere in the game: rotations, pulses, waves.
#include <cmath>
#include <numbers>

namespace pm {

inline double sinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
inline double cosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

}  // namespace pm
