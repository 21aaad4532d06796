// Random-number streams of the weather generator and of the stochastic
// land-phase draws.
//
// One multiplicative congruential generator (multiplier 16807, modulus
// 2^31 - 1) advances separate integer seeds; each kind of draw has its own
// stream, rndseed(idg(k), j) for use k of HRU j, so every stream is
// reproducible on its own. Row 10 of rndseed serves the sub-daily storm
// shape.
#pragma once

namespace zelk {

struct Parm;

// Uniform draw in (0, 1); advances the seed in place.
float aunif(int& seed);

// (Re)seeds the streams of every HRU 1..mhru from the fixed seeds: idg,
// rndseed (rows 1-10) and the stored uniforms rnd2, rnd3, rnd8, rnd9. A
// non-zero generator offset igen burns in the nine seeds of HRU 1 and
// shuffles idg. The same igen always gives the same streams.
void gcycl(Parm& p);

// Triangular draw with lower bound a, mode c and upper bound b, rescaled so
// that its mean is the mode and kept within [0.001, 0.99]; advances seed.
float atri(float a, float c, float b, int& seed);

// Standard normal deviate from two uniforms (cosine half of Box-Muller).
float dstn1(float u1, float u2);

// exp(x) with x held to [-20, 20].
float expo(float x);

}  // namespace zelk
