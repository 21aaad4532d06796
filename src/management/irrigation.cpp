// Irrigation: the application of a depth to an HRU, scheduled and automatic
// irrigation from the aquifers of a subbasin or from outside the basin, and
// the irrigation of the HRUs served by a reach or a reservoir.
//
// Reads, for the irrigated HRU j: hru_ha (ha), sol_sumfc, sol_sw (mm),
// strsw, pot_fr, the scheduled settings (irr_sc, irr_no, irramt (mm),
// irrefm, irrsq, irr_flag), the automatic settings (wstrs_id, auto_wstr,
// irr_sca, irr_noa, irr_mx (mm), irr_asq, irr_eff), the reach limits
// (flowmin (m3/s), flowfr, divmax (mm, or 10^4 m3 when negative)); for the
// source subbasin n: hru1, hrutot, hru_ha of its HRUs; the clock (curyr,
// nyskip, ievent, nstep); for a reach: inum1, rtwtr, hrtwtr, rchstor (m3),
// sedrch and its classes, hsedyld (t); for a reservoir: inum1, res_vol (m3).
// Writes: aird, qird (mm), aairr, irn, hrumono(22, .), irrsc, irrno,
// irramt (reservoir), sq_rto, pot_vol (mm over the HRU), shallst, deepst,
// shallirr, deepirr (mm over the source HRU), rchstor, rtwtr, hrtwtr (m3),
// the reach sediment (t), res_vol (m3) and the " AUTOIRR" records.
#include <algorithm>

#include "management/irrigation.h"
#include "management/mgt_log.h"
#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kM3PerMmHa = 10.0f;        // 1 mm over 1 ha
constexpr float kSecondsPerDay = 86400.0f;
constexpr float kM3Per10e4M3 = 10000.0f;   // divmax below 0 is in 10^4 m3
constexpr float kNoPothole = 0.000001f;    // pot_fr up to this: no pothole
constexpr float kNoDepth = 0.000001f;      // irramt below this: the profile's fill


// Irrigation efficiency of HRU j: the share of the water taken from the
// source that reaches the field (1 when none is set).
float efficiency(const Parm& p, int j) { return p.irr_eff(j) > 0.0f ? p.irr_eff(j) : 1.0f; }

// m3 per mm over HRU j.
float m3_per_mm(const Parm& p, int j) { return p.hru_ha(j) * kM3PerMmHa; }

bool drains_to_pothole(const Parm& p, int j) { return p.pot_fr(j) > kNoPothole; }

// Water `v` m3 into the pothole of HRU j, whose water is kept in mm over
// the HRU.
void to_pothole(Parm& p, int j, float v) { p.pot_vol(j) += v / m3_per_mm(p, j); }

// The HRUs of subbasin n (none for a number that names no subbasin).
struct HruRange {
    int first = 1;
    int last = 0;
};

HruRange subbasin_hrus(const Parm& p, int n) {
    if (n < 1 || n > p.hrutot.extent(1)) return {};
    return {p.hru1(n), p.hru1(n) + p.hrutot(n) - 1};
}

// Store of aquifer source s (shallow or deep) of HRU k, mm, and what
// irrigation drew from it today.
float& aquifer(Parm& p, int s, int k) { return s == kSourceShallow ? p.shallst(k) : p.deepst(k); }
float& drawn(Parm& p, int s, int k) { return s == kSourceShallow ? p.shallirr(k) : p.deepirr(k); }

// Water the aquifers of source s of subbasin n hold, m3.
float aquifer_volume(Parm& p, int s, int n) {
    float v = 0.0f;
    const HruRange r = subbasin_hrus(p, n);
    for (int k = r.first; k <= r.last; ++k) v += aquifer(p, s, k) * m3_per_mm(p, k);
    return v;
}

// Takes `w` m3 from the aquifers of source s of subbasin n that hold `vs`
// m3 in all, each in proportion to what it holds (nothing when take is
// false); no aquifer goes below 0.
void draw_aquifers(Parm& p, int s, int n, float vs, float w, bool take) {
    const HruRange r = subbasin_hrus(p, n);
    for (int k = r.first; k <= r.last; ++k) {
        float& store = aquifer(p, s, k);
        float mm = take ? store * w / vs : 0.0f;  // share of w as mm over HRU k
        store -= mm;
        if (store < 0.0f) {
            mm += store;
            store = 0.0f;
        }
        drawn(p, s, k) += mm;
    }
}

// Depth source s can give HRU j when every mm applied takes 1 / eff mm
// from it: at most the profile's field-capacity water; `vs` m3 in the
// aquifers. 0 for a source that is not an aquifer or outside the basin.
float available_depth(const Parm& p, int j, int s, float vs, float eff) {
    switch (s) {
        case kSourceShallow:
        case kSourceDeep:
            return std::min(p.sol_sumfc(j), eff * vs / m3_per_mm(p, j));
        case kSourceOutside:
            return p.sol_sumfc(j);
        default:
            return 0.0f;
    }
}

// The trigger of the automatic irrigation of HRU j (both tests strict):
// the plant's water stress factor below the threshold (wstrs_id 1), or the
// profile short of field capacity by more than the threshold, mm (2).
bool automatic_trigger(const Parm& p, int j) {
    switch (p.wstrs_id(j)) {
        case 1: return p.strsw(j) < p.auto_wstr(j);
        case 2: return p.sol_sumfc(j) - p.sol_sw(j) > p.auto_wstr(j);
        default: return false;
    }
}

// Depth of the scheduled irrigation of HRU j: the row's, or the profile's
// field-capacity water when the row gives none.
float scheduled_amount(const Parm& p, int j) { return p.irramt(j) < kNoDepth ? p.sol_sumfc(j) : p.irramt(j); }

}  // namespace

void irrigate(Parm& p, int j, float depth) {
    const float soil = depth * (1.0f - p.sq_rto);
    p.aird(j) += soil;
    p.qird(j) += depth * p.sq_rto;
    if (p.curyr > p.nyskip) {
        p.aairr(j) += soil;
        p.irn(j) += 1;
        // Slot 22 of the HRU period sums is the irrigation applied (IRRmm);
        // slot 23 holds what the shallow aquifer gave (SA_IRRmm).
        p.hrumono(22, j) += soil;
    }
}

void irrsub(Parm& p, int j) {
    p.irrsc(j) = p.irr_sc(j);
    p.irrno(j) = p.irr_no(j);
    const int s = p.irrsc(j);
    const int n = p.irrno(j);
    if (!(p.hru_ha(j) > 0.0f)) return;  // no field to irrigate

    // The shallow aquifers drop the traces they hold before they are counted.
    if (s == kSourceShallow) {
        const HruRange r = subbasin_hrus(p, n);
        for (int k = r.first; k <= r.last; ++k)
            if (p.shallst(k) < 0.000001f) p.shallst(k) = 0.0f;
    }
    // The row's efficiency factor: every mm applied takes 1 / irrefm mm.
    const float eff = p.irrefm(j) > 0.0f ? p.irrefm(j) : 1.0f;
    const float vs = s == kSourceShallow || s == kSourceDeep ? aquifer_volume(p, s, n) : 0.0f;
    const float ds = available_depth(p, j, s, vs, eff);
    if (ds <= 0.0f) return;

    const float depth = std::min(scheduled_amount(p, j), ds);
    const float v = m3_per_mm(p, j) * depth;
    if (drains_to_pothole(p, j)) {
        to_pothole(p, j, v);
    } else {
        p.sq_rto = p.auto_wstr(j) > 0.0f ? p.irr_asq(j) : p.irrsq(j);
        irrigate(p, j, depth);
    }
    if (s == kSourceShallow || s == kSourceDeep) draw_aquifers(p, s, n, vs, v / eff, eff * vs > 0.01f);
}

void autoirr(Parm& p, int j) {
    p.irrsc(j) = p.irr_sca(j);
    p.irrno(j) = p.irr_noa(j);
    const int s = p.irrsc(j);
    const int n = p.irrno(j);

    if (!automatic_trigger(p, j)) return;
    if (!(p.hru_ha(j) > 0.0f)) return;

    const float eff = efficiency(p, j);
    const float vs = s == kSourceShallow || s == kSourceDeep ? aquifer_volume(p, s, n) : 0.0f;
    const float ds = available_depth(p, j, s, vs, eff);
    if (ds <= 0.0f) return;

    const float depth = std::min(ds, p.irr_mx(j));
    p.sq_rto = p.irr_asq(j);
    irrigate(p, j, depth);
    // The whole depth applied, runoff part included, came from the source.
    if (s == kSourceShallow || s == kSourceDeep) draw_aquifers(p, s, n, vs, m3_per_mm(p, j) * depth / eff, vs > 0.0001f);
    mgt_log_autoirr(p, j, depth * (1.0f - p.sq_rto), p.irrsc(j), p.irrno(j));
}

// ---------------------------------------------------------------- reaches and reservoirs

namespace {

enum Flag : int { kNone = 0, kScheduled = 1, kAutomatic = 2 };

// Whether HRU k is to be irrigated from its reach or reservoir today: a
// scheduled irrigation armed today, or the trigger of its automatic
// irrigation, which takes precedence. Refreshes the HRU's source and the
// runoff share from the settings that apply; an HRU with neither keeps its
// source.
int irrigation_flag(Parm& p, int k) {
    int flag = p.irr_flag(k) == 1 ? kScheduled : kNone;
    if (p.auto_wstr(k) > 0.0f && automatic_trigger(p, k)) flag = kAutomatic;
    if (flag == kScheduled) {
        p.sq_rto = p.irrsq(k);
        p.irrsc(k) = p.irr_sc(k);
        p.irrno(k) = p.irr_no(k);
    } else {
        p.sq_rto = p.irr_asq(k);
        if (flag == kAutomatic || p.auto_wstr(k) > 0.0f) {
            p.irrsc(k) = p.irr_sca(k);
            p.irrno(k) = p.irr_noa(k);
        }
    }
    return flag;
}

// Depth that HRU k asks for today, at most `da` mm.
float asked_depth(const Parm& p, int k, int flag, float da) {
    if (flag == kScheduled) return std::min(scheduled_amount(p, k), da);
    return std::min(p.irr_mx(k), da);
}

// Applies `depth` mm to HRU k, or sends it into the HRU's pothole; returns
// the volume applied, m3.
float apply(Parm& p, int k, float depth) {
    const float v = depth * m3_per_mm(p, k);
    if (drains_to_pothole(p, k)) {
        to_pothole(p, k, v);
    } else {
        irrigate(p, k, depth);
    }
    return v;
}

// The soil part of `depth` mm applied to HRU k (0 for a pothole's water).
float soil_part(const Parm& p, int k, float depth) {
    return drains_to_pothole(p, k) ? 0.0f : depth * (1.0f - p.sq_rto);
}

// The reach's sediment leaving today, and in sub-daily runs its step
// outflows and their sediment, times f.
void scale_outflow(Parm& p, float f) {
    for (float* x : {&p.sedrch, &p.rch_san, &p.rch_sil, &p.rch_cla, &p.rch_sag, &p.rch_lag, &p.rch_gra}) *x *= f;
    if (p.sedrch < 0.000001f) {
        for (float* x : {&p.sedrch, &p.rch_san, &p.rch_sil, &p.rch_cla, &p.rch_sag, &p.rch_lag, &p.rch_gra})
            *x = 0.0f;
    }
    if (p.ievent <= 0) return;
    for (int ii = 1; ii <= p.nstep; ++ii) {
        p.hrtwtr(ii) *= f;
        p.hsedyld(ii) *= f;
    }
}

}  // namespace

namespace {

// Whether HRU k's scheduled or automatic irrigation may be armed today.
bool irrigation_set(const Parm& p, int k) { return p.irr_flag(k) == 1 || p.auto_wstr(k) > 0.0f; }

// The reach HRU k draws on when its irrigation is set (0: none of the
// nrch reaches).
int source_reach(const Parm& p, int k, int nrch) {
    const int n = p.irrno(k);
    return p.irrsc(k) == kSourceReach && n >= 1 && n <= nrch ? n : 0;
}

// Forms the lists of the HRUs irrigated from each reach: every HRU with its
// irrigation set has its source refreshed (as a walk over all HRUs for each
// reach would) and joins the list of its reach, in HRU order. The list of
// reach n is irr_rch_hru(irr_rch_first(n) .. irr_rch_first(n + 1) - 1).
void reach_irrigation_lists(Parm& p) {
    Array1<int>& first = p.irr_rch_first;
    const int nrch = static_cast<int>(first.extent(1)) - 1;
    first.fill(0);
    p.irr_rch_last = 0;
    for (int k = 1; k <= p.nhru; ++k) {
        if (!irrigation_set(p, k)) continue;
        irrigation_flag(p, k);
        p.irr_rch_last = k;
        const int n = source_reach(p, k, nrch);
        if (n > 0) first(n) += 1;
    }
    // Counts to the positions that follow each list, then back to the
    // first positions while the HRUs are put in from the last one down.
    int next = 1;
    for (int n = 1; n <= nrch; ++n) {
        next += first(n);
        first(n) = next;
    }
    first(nrch + 1) = next;
    for (int k = p.irr_rch_last; k >= 1; --k) {
        if (!irrigation_set(p, k)) continue;
        const int n = source_reach(p, k, nrch);
        if (n == 0) continue;
        first(n) -= 1;
        p.irr_rch_hru(first(n)) = k;
    }
    p.irr_rch_stale = 0;
}

}  // namespace

void irr_rch(Parm& p) {
    const int jrch = p.inum1;
    const float q0 = p.rtwtr;  // outflow before any withdrawal, m3
    float q = q0;

    // An HRU with neither a scheduled irrigation armed today nor an
    // automatic one keeps its settings and receives nothing; the others
    // have their sources refreshed when the lists are formed.
    if (p.irr_rch_stale != 0) reach_irrigation_lists(p);
    const int nrch = static_cast<int>(p.irr_rch_first.extent(1)) - 1;
    const int from = jrch >= 1 && jrch <= nrch ? p.irr_rch_first(jrch) : 1;
    const int to = jrch >= 1 && jrch <= nrch ? p.irr_rch_first(jrch + 1) : 1;
    for (int n = from; n < to; ++n) {
        const int k = p.irr_rch_hru(n);
        const int flag = irrigation_flag(p, k);
        p.aird(k) = 0.0f;
        const float keep = p.flowmin(k) * kSecondsPerDay;
        if (flag == kNone || !(q > keep)) continue;

        const float c = m3_per_mm(p, k);
        if (!(c > 0.0f)) continue;  // no field to irrigate
        const float eff = efficiency(p, k);
        const float dmax = p.divmax(k) < 0.0f ? -p.divmax(k) * kM3Per10e4M3 / c : p.divmax(k);
        const float allowed = (q + p.rchstor(jrch) - keep) * p.flowfr(k);  // m3 that may be diverted
        // The depth asked, within divmax and what may be diverted; every mm
        // applied diverts 1 / eff mm. When the diversion that allows is
        // short of that, the field gets eff times what is diverted.
        const float asked = asked_depth(p, k, flag, std::min(allowed / c, dmax));
        const float d = std::min(asked * c / eff, allowed);  // the diversion, m3
        const float depth = asked * c / eff <= allowed ? asked : eff * d / c;
        float soil = 0.0f;
        if (depth > 0.0f) {
            soil = soil_part(p, k, depth);
            apply(p, k, depth);
            if (d <= p.rchstor(jrch)) {
                p.rchstor(jrch) -= d;
            } else {
                const float rest = d - p.rchstor(jrch);
                p.rchstor(jrch) = 0.0f;
                q = std::max(0.0f, q - rest);
                p.rtwtr = q;
            }
        }
        mgt_log_autoirr(p, k, soil, p.irrsc(k), p.irrno(k));
    }
    // The runoff share is left as the refresh of the last armed HRU sets it.
    if (p.irr_rch_last > 0) irrigation_flag(p, p.irr_rch_last);

    // What leaves the reach with its outflow falls with that outflow.
    if (q < q0 && q0 > 0.01f) scale_outflow(p, q / q0);
}

void irr_res(Parm& p) {
    const int jres = p.inum1;
    for (int k = 1; k <= p.nhru; ++k) {
        if (p.irrsc(k) != kSourceReservoir || p.irrno(k) != jres) continue;
        const int flag = irrigation_flag(p, k);
        if (flag == kNone) continue;

        const float c = m3_per_mm(p, k);
        if (!(c > 0.0f)) continue;  // no field to irrigate
        const float eff = efficiency(p, k);
        // Every mm applied takes 1 / eff mm from the reservoir; one that
        // holds less gives all it holds, and the field gets eff times that.
        const float depth = asked_depth(p, k, flag, eff * p.res_vol(jres) / c);
        if (!(depth > 0.0f)) continue;
        const float soil = soil_part(p, k, depth);
        const float v = apply(p, k, depth);
        p.irramt(k) = depth;
        mgt_log_autoirr(p, k, soil, p.irrsc(k), p.irrno(k));
        p.res_vol(jres) = std::max(0.0f, p.res_vol(jres) - v / eff);
    }
}

}  // namespace zelk
