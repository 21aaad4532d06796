// Soil water routing of the current HRU: percolation and lateral flow layer
// by layer, septic effluent, crack flow, saturation excess, the perched
// water table and the tile water taken from the layers.
//
// Reads: the water in (aird(j), inflpcp, pot_seep(j)), the layers' sol_z,
// sol_fc, sol_ul (mm), sol_k (mm/h), sol_tmp (deg C), hru_slp(j) (m/m),
// slsoil(j) (m), dep_imp(j) (mm), the crack volumes (icrk, voltot, volcr,
// volcrmin), the septic system (isep_opt, isep_typ, i_sep, qstemm and the
// effluent concentrations, mg/L), the water-table method (iwtdn, vwt), the
// drains (ddrain, itdrn), ievent, inum1 with bmp_recharge, brt(j).
// Writes: sol_st, sol_sw, sol_prk, flat, latq, sepbtm, qtile, sol_hk, the
// scratch values sepday, latlyr, sw_excess, sepcrktot, sepcrk, crk,
// wt_shall; wat_tbl, sol_stpwt, sol_swpwt; the septic loads of the biozone
// layer (kg/ha; under carbon model 1 the humus N in sol_n as well, under
// carbon model 2 the humus N in sol_hpn and the fresh N in the litter N),
// bz_perc, sep_tsincefail; pot_vol (mm) of an HRU with a pothole (pot_fr
// above 0); surfq, surqno3, surqsolp, qday and surf_bs(1, j) for septic
// effluent that reaches the surface.
// surface_excess reads brt(j), ievent, nstep; changes surfq(j), qday and
// the runoff lag store surf_bs(1, j), in sub-daily runs hhqday and
// hhsurf_bs(1, j, step) (mm).
#include <algorithm>
#include <cmath>

#include "land/carbon.h"
#include "land/septic.h"
#include "land/soil_factors.h"
#include "land/soil_water.h"
#include "state/parm.h"

namespace zelk {

namespace {

float layer_top(const Parm& p, int ly, int j) { return ly > 1 ? p.sol_z(ly - 1, j) : 0.0f; }

void sum_profile_water(Parm& p, int j) {
    float sw = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) sw += p.sol_st(ly, j);
    p.sol_sw(j) = sw;
}

// Nitrogen and phosphorus carried by e mm of septic effluent of record t,
// kg/ha; organic N and P are split evenly between the humic and fresh pools
// (the humic N in the pool the carbon model keeps it in).
struct EffluentLoads {
    float no3, nh3, orgn_half, orgp_half, solp;
};

EffluentLoads effluent_loads(const Parm& p, int t, float e) {
    const float f = kEffluentKgHa * e;
    return {(p.sptno3concs(t) + p.sptno2concs(t)) * f, p.sptnh4concs(t) * f,
            0.5f * p.sptorgnconcs(t) * f, 0.5f * p.sptorgps(t) * f, p.sptminps(t) * f};
}

// Takes at most what pool holds; returns the amount taken.
float take(float& pool, float amount) {
    const float a = std::min(amount, std::max(0.0f, pool));
    pool -= a;
    return a;
}

// Moves the loads of e mm of effluent from layer from to layer to (at most
// what layer from holds of each).
void move_effluent(Parm& p, int j, int from, int to, float e) {
    const EffluentLoads l = effluent_loads(p, p.isep_typ(j), e);
    p.sol_no3(to, j) += take(p.sol_no3(from, j), l.no3);
    p.sol_nh3(to, j) += take(p.sol_nh3(from, j), l.nh3);
    // Organic N moves through the pools its carbon model keeps it in.
    const auto move_n = [&](void (*add)(Parm&, int, int, float), float held) {
        const float n = std::min(l.orgn_half, std::max(0.0f, held));
        add(p, from, j, -n);
        add(p, to, j, n);
    };
    move_n(add_humus_n, p.sol_orgn(from, j));
    move_n(add_fresh_n, p.sol_fon(from, j));
    p.sol_orgp(to, j) += take(p.sol_orgp(from, j), l.orgp_half);
    p.sol_fop(to, j) += take(p.sol_fop(from, j), l.orgp_half);
    p.sol_solp(to, j) += take(p.sol_solp(from, j), l.solp);
}

// The day's septic effluent enters the biozone layer ly with its loads.
void add_effluent(Parm& p, int j, int ly) {
    const int t = p.isep_typ(j);
    const float e = p.qstemm(j);
    const EffluentLoads l = effluent_loads(p, t, e);
    p.sol_st(ly, j) += e;
    p.sol_no3(ly, j) += l.no3;
    p.sol_nh3(ly, j) += l.nh3;
    add_humus_n(p, ly, j, l.orgn_half);
    add_fresh_n(p, ly, j, l.orgn_half);
    p.sol_orgp(ly, j) += l.orgp_half;
    p.sol_fop(ly, j) += l.orgp_half;
    p.sol_solp(ly, j) += l.solp;
    p.bio_bod(j) += p.sptbodconcs(t) * kEffluentKgHa * e;
}

// Height of the perched water table above the impervious layer, wt_shall.
void perched_water_table(Parm& p, int j) {
    if (p.iwtdn == 0) {
        const float fc = p.sol_sumfc(j);
        if (p.sol_sw(j) > fc) {
            const float span = std::max(1.1f * fc, 0.5f * p.sol_sumul(j)) - fc;
            // A profile with no room between field capacity and saturation
            // counts as saturated.
            const float share = span > 0.0f ? std::min(1.0f, (p.sol_sw(j) - fc) / span) : 1.0f;
            p.wt_shall = p.dep_imp(j) * share;
        }
        return;
    }
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        p.wat_tbl(j) = std::min(p.dep_imp(j), std::max(0.0f, p.wat_tbl(j) + (p.sol_stpwt(ly, j) -
                                                                              p.sol_st(ly, j)) *
                                                                                 p.vwt(ly, j)));
        p.sol_stpwt(ly, j) = p.sol_st(ly, j);
    }
    p.sol_swpwt(j) = p.sol_sw(j);
    p.wt_shall = p.dep_imp(j) - p.wat_tbl(j);
}

// Tile flow of the day: the perched water table, then the drains when the
// table stands above them.
void tile_flow(Parm& p, int j) {
    p.wt_shall = p.dep_imp(j);
    if (p.sol_tmp(2, j) <= 0.0f) {  // a frozen second layer stops the drains
        p.qtile = 0.0f;
        return;
    }
    perched_water_table(p, j);
    if (p.ddrain(j) <= 0.0f) {
        p.qtile = 0.0f;
        return;
    }
    const float h = p.dep_imp(j) - p.ddrain(j);
    if (h < p.wt_shall) {
        if (p.itdrn == 1) {
            drains(p);
        } else {
            origtile(p, h);
            p.qtile = std::max(0.0f, p.qtile);
        }
    } else {
        p.qtile = 0.0f;
    }
}

// The tile water comes out of the layers' water above field capacity, from
// the top; what the layers cannot give is not drained.
void take_tile_water(Parm& p, int j) {
    if (p.qtile <= 0.0f) return;
    float rest = p.qtile;
    for (int ly = 1; ly <= p.sol_nly(j) && rest > 0.0f; ++ly) {
        const float excess = p.sol_st(ly, j) - p.sol_fc(ly, j);
        if (excess <= 0.0f) continue;
        const float t = std::min(excess, rest);
        p.sol_st(ly, j) -= t;
        rest -= t;
    }
    if (rest > 0.0f) p.qtile = std::max(0.0f, p.qtile - rest);
}

// Saturation excess of the bottom layer pushed up through the layers above;
// returns what the top layer cannot hold (mm).
float push_up(Parm& p, int j, int ly) {
    float carry = p.sol_st(ly, j) - p.sol_ul(ly, j);
    p.sol_st(ly, j) = p.sol_ul(ly, j);
    for (int k = ly - 1; k >= 1; --k) {
        p.sol_st(k, j) += carry;
        carry = p.sol_st(k, j) - p.sol_ul(k, j);
        if (carry <= 0.0f) return 0.0f;
        p.sol_st(k, j) = p.sol_ul(k, j);
    }
    return carry;
}

// Effluent that layer 1 cannot hold runs off at the surface with its
// nitrate and soluble P, through the runoff lag store (by step in sub-daily
// runs). A failing system's count of days toward its rehabilitation starts
// when its effluent first reaches the surface; an active system's starts no
// count.
void septic_to_surface(Parm& p, int j) {
    const float e1 = p.sol_st(1, j) - p.sol_ul(1, j);
    p.sol_st(1, j) = p.sol_ul(1, j);
    const EffluentLoads l = effluent_loads(p, p.isep_typ(j), e1);
    p.surqno3(j) += take(p.sol_no3(1, j), l.no3);
    p.surqsolp(j) += take(p.sol_solp(1, j), l.solp);
    surface_excess(p, j, e1);
    if (p.isep_opt(j) == 2 && p.sep_tsincefail(j) == 0) p.sep_tsincefail(j) = 1;
}

// Water above saturation climbs up from the biozone layer ly, which passes
// water down only as its clogging lets it (none when failing): each layer
// that then holds more than at saturation passes its excess up with the
// effluent loads it carries, and what layer 1 cannot hold runs off.
void septic_excess_up(Parm& p, int j, int ly) {
    for (int ii = ly; ii >= 2; --ii) {
        bool moved = false;
        const float e = p.sol_st(ii, j) - p.sol_ul(ii, j);
        if (e > 0.0f) {
            p.sol_st(ii, j) = p.sol_ul(ii, j);
            p.sol_st(ii - 1, j) += e;
            move_effluent(p, j, ii, ii - 1, e);
            moved = true;
        }
        if (ii == 2) {
            if (p.sol_st(1, j) > p.sol_ul(1, j)) septic_to_surface(p, j);
            return;
        }
        if (!moved) return;
    }
}

}  // namespace

float percmain(Parm& p) {
    const int j = p.ihru;
    const int nly = p.sol_nly(j);
    float above = 0.0f;  // what the profile could not hold, mm

    p.sepday = p.aird(j) + p.inflpcp + p.pot_seep(j);
    p.pot_seep(j) = 0.0f;
    if (p.icrk == 1) {
        percmacro(p);
        p.sepday -= p.sepcrktot;
    }

    for (int ly = 1; ly <= nly; ++ly) {
        p.sol_st(ly, j) += p.sepday;  // from above: the water in, or the layer above's percolation
        if (ly == p.i_sep(j) && p.sol_tmp(ly, j) > 0.0f && p.isep_opt(j) != 0) add_effluent(p, j, ly);

        p.sepday = 0.0f;
        p.latlyr = 0.0f;
        p.sw_excess = p.sol_st(ly, j) - p.sol_fc(ly, j);
        if (p.sw_excess > 1.0e-5f) {
            percmicro(p, ly);
            p.sol_st(ly, j) = std::max(1.0e-6f, p.sol_st(ly, j) - p.sepday - p.latlyr);
            above += sat_excess(p, ly);
        }
        if (ly == nly) p.sepbtm(j) += p.sepday;

        p.sol_prk(ly, j) += p.sepday;
        p.latq(j) += p.latlyr;
        if (p.latq(j) < 1.0e-6f) p.latq(j) = 0.0f;
        p.flat(ly, j) = p.latlyr < 1.0e-6f ? 0.0f : p.latlyr;
    }

    if (p.ievent > 0) p.sepbtm(j) += p.bmp_recharge(p.inum1);
    sum_profile_water(p, j);

    tile_flow(p, j);
    take_tile_water(p, j);
    sum_profile_water(p, j);

    // A pothole takes what the profile could not hold; without one it is
    // the caller's to place.
    if (p.pot_fr(j) > 0.0f) {
        p.pot_vol(j) += above;
        return 0.0f;
    }
    return above;
}

void surface_excess(Parm& p, int j, float e) {
    if (!(e > 0.0f)) return;
    p.surfq(j) += e;
    if (p.ievent == 0 || p.nstep <= 0) {
        const float released = p.brt(j) * e;
        p.qday += released;
        p.surf_bs(1, j) += e - released;
        return;
    }
    // Even shares over the steps, each step's store releasing its share brt.
    const float share = e / static_cast<float>(p.nstep);
    float kept = 0.0f;  // what the store holds more than before
    for (int k = 1; k <= p.nstep; ++k) {
        kept += share;
        const float released = p.brt(j) * kept;
        kept -= released;
        p.hhqday(k) += released;
        p.hhsurf_bs(1, j, k) += kept;
        p.qday += released;
    }
}

void percmicro(Parm& p, int ly) {
    const int j = p.ihru;
    if (p.sol_tmp(ly, j) <= 0.0f) {  // frozen: nothing moves
        p.sepday = 0.0f;
        return;
    }
    const float k = p.sol_k(ly, j);
    const float thick = p.sol_z(ly, j) - layer_top(p, ly, j);
    const float ul_fc = p.sol_ul(ly, j) - p.sol_fc(ly, j);

    // Lateral flow from the saturated thickness of the layer's excess water.
    // A layer without drainable pores or thickness has no saturated zone; a
    // slope of no length has no hillslope to flow along.
    const float h_sat = (ul_fc > 0.0f && thick > 0.0f) ? 2.0f * p.sw_excess / (ul_fc / thick) : 0.0f;
    float lat = p.slsoil(j) > 0.0f ? 0.024f * h_sat * k * p.hru_slp(j) / p.slsoil(j) : 0.0f;
    lat = std::clamp(lat, 0.0f, p.sw_excess);

    // Percolation travel time; a layer that conducts nothing passes nothing.
    float tt = k > 0.0f ? ul_fc / k : kNoPercolationTime;
    const bool biozone = ly == p.i_sep(j);
    float keff = 0.0f;
    if (biozone && p.isep_opt(j) == 1) {
        keff = ul_fc > 0.0f
                   ? std::min(k, std::max(1.0e-6f, (p.sol_st(ly, j) - p.sol_fc(ly, j)) * k / ul_fc))
                   : k;
        tt = keff > 0.0f ? ul_fc / keff : kNoPercolationTime;
    } else if (biozone && p.isep_opt(j) == 2) {
        tt = kNoPercolationTime;
    }
    p.sol_hk(ly, j) = std::max(2.0f, tt);
    // The biozone's water capacities change as it clogs and recovers; every
    // other layer's share is fixed for the run.
    const float share = biozone ? 1.0f - std::exp(-24.0f / p.sol_hk(ly, j)) : p.perc_fr(ly, j);
    float perc = p.sw_excess * share;

    if (biozone && p.isep_opt(j) == 1) {
        perc = std::min(perc, 24.0f * keff);
        p.bz_perc(j) = perc;
    }

    // The impervious layer below the profile holds back the seepage.
    if (ly == p.sol_nly(j)) {
        const float xx = (p.dep_imp(j) - p.sol_z(ly, j)) / 1000.0f;  // m
        perc = xx < 0.0001f ? 0.0f : perc * xx / (xx + std::exp(8.833f - 2.598f * xx));
    }

    if (perc + lat > p.sw_excess) {
        p.sepday = p.sw_excess * perc / (perc + lat);
        p.latlyr = p.sw_excess - p.sepday;
    } else {
        p.sepday = perc;
        p.latlyr = lat;
    }
}

void percmacro(Parm& p) {
    const int j = p.ihru;
    const int nly = p.sol_nly(j);
    p.sepcrktot = std::min(p.voltot, p.inflpcp);
    p.sepcrk = p.sepcrktot;
    if (p.sepcrktot <= 0.0001f || nly < 1) return;

    for (int ly = nly; ly >= 1 && p.sepcrk >= 1.0e-6f; --ly) {
        if (ly == nly) {
            // The bottom layer's cracks let part of the water leave the profile.
            const float thick = p.sol_z(ly, j) - layer_top(p, ly, j);
            const float crk =
                thick > 0.0f ? 0.5f * (p.volcr(ly, j) / thick * p.voltot - p.volcrmin) : 0.0f;
            p.crk = std::max(0.0f, crk);
            const float out = std::min(p.sepcrk, p.crk);
            p.sepbtm(j) += out;
            p.sol_prk(ly, j) += out;
            p.sepcrk -= out;
        }
        const float room = p.sol_fc(ly, j) - p.sol_st(ly, j);
        if (room > 0.0f) {
            const float fill = std::min(p.sepcrk, room);
            p.sol_st(ly, j) += fill;
            if (ly > 1) p.sol_prk(ly - 1, j) += fill;
            p.sepcrk -= fill;
        }
    }
    if (p.sepcrk > 0.0001f) {
        p.sepbtm(j) += p.sepcrk;
        p.sol_prk(nly, j) += p.sepcrk;
    }
}

float sat_excess(Parm& p, int ly) {
    const int j = p.ihru;
    // The biozone of a septic system, active or failing, keeps no water
    // above saturation: it goes up with the effluent loads it carries.
    if (p.isep_opt(j) != 0 && ly == p.i_sep(j)) {
        if (p.sol_st(ly, j) > 0.0f) septic_excess_up(p, j, ly);
        return 0.0f;
    }
    const float excess = p.sol_st(ly, j) - p.sol_ul(ly, j);
    if (excess <= 0.0001f) return 0.0f;
    if (ly < p.sol_nly(j)) {
        p.sepday += excess;
        p.sol_st(ly, j) = p.sol_ul(ly, j);
        return 0.0f;
    }
    return push_up(p, j, ly);
}

}  // namespace zelk
