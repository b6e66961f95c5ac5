#pragma once
// Smooth two-dimensional Perlin noise in [0, 1], repeating every 256 units.

namespace eng {

float PerlinNoise(float x, float y);

}  // namespace eng
