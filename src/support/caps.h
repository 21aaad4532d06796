// Small shared helpers of the input readers: file-name normalisation and the
// two-point fit of the S-shaped curve y = x / (x + exp(b1 - b2 x)), and the
// curve's value, which the day's processes take.
#pragma once

#include "support/text.h"

namespace zelk {

// Lower-cases the letters A-Z of the first n characters of name (nothing
// else changes) and moves leading blanks to the end, so that the name starts
// in its first column. Embedded blanks stay.
void caps(char* name, int n);

template <int N>
inline void caps(Text<N>& name) { caps(name.c, N); }

// Shape coefficients b1, b2 of y = x / (x + exp(b1 - b2 x)) through the
// points (x1, y1) and (x2, y2). Needs x1 != x2 and 0 < y < 1 at positive x;
// outside that the coefficients are not finite and are returned as they are.
void ascrv(float y1, float y2, float x1, float x2, float& b1, float& b2);

// The fitted curve at x: x / (x + exp(b1 - b2 x)), the exponent held to
// -80 .. 80. Beyond that the curve is 0 or 1 in single precision anyway,
// where the exponential would overflow (a steep fit through two close or
// near-zero points) or leave 0 / 0 at x = 0.
float scurve(float x, float b1, float b2);

}  // namespace zelk
