// Daily curve number and curve-number runoff.
//
// dailycn reads: sol_sw (mm), wrt(1..2, j), smx, sci (mm), r2adj, icn,
// sol_tmp(2, j) (deg C), cn_froz (1/mm); writes cnday, sol_cnsw (mm).
// surq_daycn reads: cnday, precipday (mm), iurban, urblu, fcimp; writes
// surfq (mm) when the day makes runoff.
#include "land/runoff.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"

namespace zelk {
namespace {

constexpr float kMinRetention = 3.0f;  // mm: caps the day's curve number at 98.83

// Impervious surfaces run off at curve number 98: retention 254 (100/98 - 1)
// mm, whose initial abstraction is 0.2 of it and whose denominator term is
// 0.8 of it (as formed in single precision).
constexpr float kImpAbstraction = 1.0367371f;
constexpr float kImpDenominator = 4.1469483f;

}  // namespace

void dailycn(Parm& p, int j) {
    const float sw = p.sol_sw(j);
    const float xx = std::clamp(p.wrt(1, j) - p.wrt(2, j) * sw, -20.0f, 20.0f);

    float r2 = 0.0f;
    if (p.icn <= 0) {
        const float ex = std::exp(xx);
        if (sw + ex > 0.001f) r2 = p.r2adj(j) * p.smx(j) * (1.0f - sw / (sw + ex));
    } else {
        r2 = std::max(kMinRetention, p.sci(j));
    }

    // Frozen soil holds less water back.
    if (p.sol_tmp(2, j) <= 0.0f) r2 = p.smx(j) * (1.0f - std::exp(-p.cn_froz * r2));
    r2 = std::max(kMinRetention, r2);

    p.cnday(j) = 25400.0f / (r2 + 254.0f);
    p.sol_cnsw(j) = sw;
}

void volq(Parm& p, int j) {
    if (p.ievent == 0) {
        surq_daycn(p, j);
    } else if (p.ievent == 1) {
        surq_greenampt(p, j);
    }
}

void surq_daycn(Parm& p, int j) {
    const float r2 = 25400.0f / p.cnday(j) - 254.0f;
    const float pe = p.precipday - 0.2f * r2;
    if (pe > 0.0f) p.surfq(j) = pe * pe / (p.precipday + 0.8f * r2);

    if (p.iurban(j) >= 1) {
        const float pi = p.precipday - kImpAbstraction;
        const float qimp = p.precipday > kImpAbstraction ? pi * pi / (p.precipday + kImpDenominator) : 0.0f;
        const float f = p.fcimp(p.urblu(j));
        p.surfq(j) = (1.0f - f) * p.surfq(j) + f * qimp;
    }
}

}  // namespace zelk
