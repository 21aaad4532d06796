// Uniform generator, stream seeding and the small distributions built on it.
//
// gcycl reads igen and mhru; writes idg(1..9), rndseed(1..10, 1..mhru) and
// rnd2, rnd3, rnd8, rnd9 (1..mhru).
#include "land/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "state/parm.h"

namespace zelk {

namespace {

// Starting seeds of streams 1 to 9 of every HRU.
constexpr int kSeeds[9] = {748932582, 1985072130, 1631331038, 67377721,  366304404,
                           1094585182, 1767585417, 1980520317, 392682216};
// Seed of the burn-in that a generator offset applies.
constexpr int kBurnInSeed = 64298628;
constexpr std::int64_t kModulus = 2147483647;

// The seed after n further draws: each draw multiplies the seed by 16807
// modulo 2^31 - 1, so n draws multiply it by 16807^n. Computed by
// squaring, a large generator offset costs a few dozen steps, not hundreds
// of millions of draws.
int advance(int seed, std::int64_t n) {
    std::int64_t x = seed;
    std::int64_t factor = 16807;
    while (n > 0) {
        if (n & 1) x = x * factor % kModulus;
        factor = factor * factor % kModulus;
        n >>= 1;
    }
    return static_cast<int>(x);
}

}  // namespace

float aunif(int& seed) {
    // x = 16807 x mod (2^31 - 1) without overflow (Schrage: 127773 = m / a,
    // 2836 = m mod a).
    int x = seed;
    const int k = x / 127773;
    x = 16807 * (x - k * 127773) - k * 2836;
    if (x < 0) x += 2147483647;
    seed = x;
    return static_cast<float>(static_cast<double>(x) * 4.656612875e-10);
}

void gcycl(Parm& p) {
    for (int k = 1; k <= 9; ++k) p.idg(k) = k;

    for (int j = 1; j <= p.mhru; ++j)
        for (int k = 1; k <= 9; ++k) p.rndseed(k, j) = kSeeds[k - 1];

    if (p.igen != 0) {
        int x = kBurnInSeed;
        const float scale = static_cast<float>(static_cast<std::int64_t>(p.igen) * 100);
        for (int k = 1; k <= 9; ++k) {
            const float u = aunif(x);
            x = advance(x, static_cast<std::int64_t>(scale * u));
            if (p.mhru >= 1) p.rndseed(k, 1) = x;
        }
        for (int k = 9; k >= 1; --k) {
            const float u = aunif(x);
            // A seed just below the modulus gives a uniform that rounds to
            // 1.0 in single precision: the slot stays inside the table.
            const int m = std::min(static_cast<int>(u * static_cast<float>(k) + 1.0f), 9);
            std::swap(p.idg(k), p.idg(m));
        }
    }

    for (int j = 1; j <= p.mhru; ++j) p.rndseed(10, j) = p.rndseed(p.idg(6), j);

    for (int j = 1; j <= p.mhru; ++j) {
        p.rnd2(j) = aunif(p.rndseed(p.idg(2), j));
        p.rnd3(j) = aunif(p.rndseed(p.idg(3), j));
        p.rnd8(j) = aunif(p.rndseed(p.idg(8), j));
        p.rnd9(j) = aunif(p.rndseed(p.idg(9), j));
    }
}

float atri(float a, float c, float b, int& seed) {
    const float u = aunif(seed);
    float x;
    // A triangle without width compares as the division by zero would.
    const float span = b - a;
    const bool lower_side = span != 0.0f ? (c - a) / span >= u : c - a > 0.0f;
    if (lower_side) {
        const float r = u * (b - a) * (c - a);
        x = a + (r > 0.0f ? std::sqrt(r) : 0.0f);
    } else {
        const float r = (b - c) * (b - c) - 2.0f * (b - c) * (u * (b - a) / 2.0f - (c - a) / 2.0f);
        x = b - (r > 0.0f ? std::sqrt(r) : 0.0f);
    }
    const float amn = (a + c + b) / 3.0f;
    if (amn == 0.0f) return x * c > 0.0f ? 0.99f : 0.001f;  // no finite ratio
    const float r = x * c / amn;
    if (r >= 1.0f) return 0.99f;
    if (!(r > 0.0f)) return 0.001f;  // also a degenerate triangle (no finite value)
    return r;
}

float dstn1(float u1, float u2) {
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.283185f * u2);
}

float expo(float x) { return std::exp(std::min(20.0f, std::max(-20.0f, x))); }

}  // namespace zelk
