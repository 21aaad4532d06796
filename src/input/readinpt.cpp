// Input finalisation and the hydrologic initialisation.
//
// readinpt runs once, after every input file has been read, and derives
// what needs the complete input, in a fixed order: the soil initialisers
// weight their watershed totals by hru_km / da_km before rteinit, and
// hydroinit needs the shares rteinit computes.
//
// h2omgt_init: the subbasin's monthly withdrawals (10^4 m3/day) become
// each HRU's share; an irrigation limit divmax of 0 takes the profile's
// water at field capacity (mm).
//
// hydroinit: per HRU the overland and channel times of concentration (h),
// the delivery term, the surface runoff, lateral and tile flow release
// factors, the tributary length scaled to the HRU; per subbasin the time of
// concentration, the reach hydraulic table, the bank storage factors and,
// in sub-daily runs, the unit hydrograph.
#include <algorithm>
#include <cmath>
#include <string>

#include "channel/hydraulics.h"
#include "input/initialise.h"
#include "land/soil_factors.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

constexpr float kMaxBaseTime = 48.0f;     // h
constexpr float kMinUhOrdinate = 0.0001f; // the gamma curve stops below this
constexpr float kMaxDelivery = 0.95f;

// Travel time in a channel of length l (km), roughness n and slope s
// draining area a (km2), h. No channel (l of 0) takes no time.
float channel_time(float l, float n, float a, float s, int k) {
    if (!(l > 0.0f)) return 0.0f;
    if (!(a > 0.0f) || !(s > 0.0f)) {
        fatal("subbasin " + std::to_string(k) + ": a tributary channel of " + std::to_string(l) +
              " km needs a drainage area and a slope above 0 (the subbasin file gives " + std::to_string(a) +
              " km2 and slope " + std::to_string(s) + ")");
    }
    return 0.62f * l * std::pow(n, 0.75f) / (std::pow(a, 0.125f) * std::pow(s, 0.375f));
}

void check_hru(const Parm& p, int j) {
    if (p.ov_n(j) < 0.0f || !(p.hru_slp(j) > 0.0f)) {
        fatal("HRU " + std::to_string(j) + " (subbasin " + std::to_string(p.hru_sub(j)) +
              "): the HRU general file \"" + hru_file(p, j, HruFile::hru) + "\" gives overland Manning's n " +
              std::to_string(p.ov_n(j)) + " and slope " +
              std::to_string(p.hru_slp(j)) + "; n must not be negative and the slope must be above 0");
    }
}

// Lateral flow release factor: from the travel time of the HRU file when
// it is given, else from the slope length and the most conductive layer.
// A travel time below kShortTravel (days) releases all of the store in the
// day, as 1 - exp(-1 / time) does in single precision.
float lateral_release(const Parm& p, int j) {
    constexpr float kShortTravel = 0.01f;
    float tt = p.lat_ttime(j);
    if (tt <= 0.0f) {
        float kmax = 0.0f;
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) kmax = std::max(kmax, p.sol_k(ly, j));
        if (!(kmax > 0.0f)) {
            fatal("HRU " + std::to_string(j) + " (subbasin " + std::to_string(p.hru_sub(j)) +
                  "): no soil layer conducts water, so no lateral travel time can be computed");
        }
        tt = 10.4f * p.slsoil(j) / kmax;
    }
    return tt >= kShortTravel ? 1.0f - std::exp(-1.0f / tt) : 1.0f;
}

// Ordinates uh(k, 1..itb(k)) divided by their sum.
void normalise(Parm& p, int k) {
    float sum = 0.0f;
    for (int s = 1; s <= p.itb(k); ++s) sum += p.uh(k, s);
    if (sum > 0.0f) {
        for (int s = 1; s <= p.itb(k); ++s) p.uh(k, s) /= sum;
    } else if (p.itb(k) >= 1) {
        // A curve too small to carry any water: all of it in the first step.
        for (int s = 1; s <= p.itb(k); ++s) p.uh(k, s) = 0.0f;
        p.uh(k, 1) = 1.0f;
    }
}

// Sub-daily unit hydrograph of subbasin k from its time of concentration.
void unit_hydrograph(Parm& p, int k) {
    const float tb = std::min(kMaxBaseTime, 0.5f + 0.6f * p.sub_tc(k) + p.tb_adj);
    const float steps = 60.0f * tb / static_cast<float>(p.idt);
    int nb = static_cast<int>(std::ceil(steps));
    int tp = static_cast<int>(0.375f * steps);
    if (tp == 0) tp = 1;
    // The base lasts at least one step past the peak (also for a base time
    // that the adjustment makes negative).
    if (nb <= tp) nb = tp + 1;

    if (p.iuh == 1) {
        p.itb(k) = nb;
        float q_prev = 0.0f;
        for (int s = 1; s <= nb; ++s) {
            float q = s < tp ? static_cast<float>(s) / static_cast<float>(tp)
                             : static_cast<float>(nb - s) / static_cast<float>(nb - tp);
            q = std::max(q, 0.0f);
            p.uh(k, s) = 0.5f * (q_prev + q);
            q_prev = q;
        }
        normalise(p, k);
    } else if (p.iuh == 2) {
        const int smax = static_cast<int>(p.uh.extent(2));
        float q_prev = 0.0f;
        int s = 0;
        for (;;) {
            ++s;
            const float x = static_cast<float>(s) / static_cast<float>(tp);
            const float q = std::max(0.0f, std::pow(x, p.uhalpha) * std::exp((1.0f - x) * p.uhalpha));
            p.uh(k, s) = 0.5f * (q_prev + q);
            q_prev = q;
            if (s + 1 > 3 * p.nstep || s + 1 > smax || q <= kMinUhOrdinate) break;
        }
        p.itb(k) = s;
        normalise(p, k);
    } else {
        p.itb(k) = nb;
    }
}

}  // namespace

void h2omgt_init(Parm& p) {
    for (int j = 1; j <= p.nhru; ++j) {
        for (int m = 1; m <= 12; ++m) {
            p.wupnd(m, j) *= p.hru_fr(j);
            p.wushal(m, j) *= p.hru_fr(j);
            p.wudeep(m, j) *= p.hru_fr(j);
        }
    }
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.divmax(j) > -1.0e-6f && p.divmax(j) < 1.0e-6f) p.divmax(j) = p.sol_sumfc(j);
    }
}

void hydroinit(Parm& p) {
    if (p.ievent > 0 && p.idt <= 0) fatal("a sub-daily run needs a time step above 0 minutes (master file)");
    for (int j = 1; j <= p.nhru; ++j) {
        const int k = p.hru_sub(j);
        check_hru(p, j);
        if (!(p.sub_fr(k) > 0.0f)) {
            fatal("subbasin " + std::to_string(k) + " has no share of the watershed area: its subbasin file gives " +
                  std::to_string(p.sub_km(k)) + " km2");
        }

        p.t_ov(j) = 0.0556f * std::pow(p.slsubbsn(j) * p.ov_n(j), 0.6f) / std::pow(p.hru_slp(j), 0.3f);
        p.sub_tc(k) = p.t_ov(j) + channel_time(p.ch_l1(j), p.ch_n(1, k), p.da_km * p.sub_fr(k), p.ch_s(1, k), k);
        p.ch_l1(j) = p.ch_l1(j) * p.hru_dafr(j) / p.sub_fr(k);
        p.tconc(j) = p.t_ov(j) + channel_time(p.ch_l1(j), p.ch_n(1, k), p.da_km * p.hru_dafr(j), p.ch_s(1, k), k);
        p.dr_sub(j) = p.sub_tc(k) > 0.0f ? std::min(kMaxDelivery, std::sqrt(p.tconc(j) / p.sub_tc(k)))
                                         : kMaxDelivery;

        // Share of the lagged surface runoff released per day (per step in
        // sub-daily runs); with no travel time all of it.
        float lag_time = p.tconc(j);
        if (p.ievent > 0) lag_time = p.tconc(j) / (static_cast<float>(p.idt) / 60.0f);
        p.brt(j) = lag_time > 0.0f ? 1.0f - std::exp(-p.surlag(j) / lag_time) : 1.0f;
        if (p.isproj == 2) p.brt(j) = 1.0f;

        p.lat_ttime(j) = lateral_release(p, j);
        p.tile_ttime(j) = (p.ldrain(j) > 0 && p.gdrain(j) > 0.01f) ? 1.0f - std::exp(-24.0f / p.gdrain(j)) : 0.0f;

        if (p.ch_l2(k) > 0.0f && k <= p.phi.ubound(2)) ttcoef(p, k);

        if (j == p.hru1(k)) {
            if (p.alpha_bnk(k) <= 0.0f) p.alpha_bnk(k) = p.alpha_bf(j);
            p.alpha_bnke(k) = std::exp(-p.alpha_bnk(k));
        }
    }

    if (p.ievent > 0) {
        for (int k = 1; k <= p.msub; ++k) unit_hydrograph(p, k);
    }
}

void readinpt(Parm& p) {
    p.sol_woc.fill(0.0f);
    p.sol_won.fill(0.0f);

    // The basin file's reader held IRTPEST to the pesticide database.
    if (p.irtpest > 0) p.irtpest = p.nope(p.irtpest);

    p.npmx = 0;
    for (int k = 1; k <= p.pstflg.ubound(1); ++k) p.npmx += p.pstflg(k);

    for (p.i = 1; p.i <= p.nhru; ++p.i) {
        soil_chem(p);
        soil_phys(p);
        if (p.czelk == 1) soil_humus(p);
        soil_factors(p, p.i);
    }

    rteinit(p);
    check_hru_fractions(p);
    h2omgt_init(p);
    hydroinit(p);
    impnd_init(p);

    check_initialised(p);
}

}  // namespace zelk
