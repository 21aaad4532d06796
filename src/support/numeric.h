// Numeric conversions of the model's rules, on float and int as the model
// uses them.
#pragma once

#include <cmath>
#include <cstdlib>

namespace zelk {

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline int nint(float x) { return static_cast<int>(std::lround(x)); }

// Truncation toward zero, as an integer and as a real.
inline int itrunc(float x) { return static_cast<int>(x); }
inline float aint(float x) { return std::trunc(x); }

// Remainder with the sign of the dividend.
inline int mod(int a, int b) { return a % b; }
inline float amod(float a, float b) { return std::fmod(a, b); }

// Positive difference: a - b when positive, else 0.
inline int dim(int a, int b) { return a > b ? a - b : 0; }
inline float dim(float a, float b) { return a > b ? a - b : 0.0f; }

// |a| with the sign of b (b = 0 counts as positive for integers; a real
// -0.0 carries its sign).
inline int sign(int a, int b) { int m = std::abs(a); return b >= 0 ? m : -m; }
inline float sign(float a, float b) { return std::copysign(std::fabs(a), b); }

// Single-precision complementary error function.
inline float erfc_f(float x) { return std::erfc(x); }

}  // namespace zelk
