// Daily rows of the carbon model 2 files.
//
// Reads, for HRU 1: sol_nly, sol_z (mm), sol_bd (Mg/m3), sol_rock (%),
// sol_st, sol_wpmm, sol_ul (mm), sol_por; the pools sol_ls, sol_lm,
// sol_lsc, sol_lmc, sol_hsc, sol_hpc, sol_bmc, sol_lsn, sol_lmn, sol_hpn,
// sol_hsn, sol_bmn, sol_no3, sol_nh3, sol_fop, sol_orgp, sol_actp,
// sol_stap, sol_solp (kg/ha); the day's carbon flows rsdc_d, sedc_d,
// percc_d, latc_d, emitc_d, grainc_d, surfqc_d, stoverc_d, nppc_d, foc_d,
// rspc_d (kg C/ha); bio_ms (kg/ha), rwt, tillage_factor, wdntl (kg N/ha),
// etday (mm), iyr, i. Writes units 98 and 1001.
#include "output/czelk_files.h"

#include <algorithm>

#include "land/carbon.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kProfileUnit = 98;   // "czelk_profile.txt" of carbon model 2
constexpr int kDailyUnit = 1001;   // "czelk_daily.txt"
constexpr int kHru = 1;            // the HRU the files follow
constexpr int kIntervals = 10;     // depth intervals of the water profile
constexpr float kIntervalBounds[kIntervals + 1] = {10.0f,  100.0f, 200.0f, 300.0f, 400.0f, 500.0f,
                                                   600.0f, 700.0f, 800.0f, 900.0f, 1000.0f};
constexpr float kLitterCarbon = 0.42f;  // carbon share of plant dry matter

struct CzelkLayouts {
    Layout profile = compile_layout("(I4,I4,I2,I8,21(F16.3))");
    Layout daily = compile_layout("(I4,I4,I8,48(F16.3))");
};

const CzelkLayouts& layouts() {
    static const CzelkLayouts l;
    return l;
}

// Water-filled share of a layer's pores times its porosity; 0 for a layer
// that holds no water at saturation.
float filled_share(float water, float full, float por) { return full > 0.0f ? water / full * por : 0.0f; }

}  // namespace

WaterProfile water_profile(const Parm& p, int j) {
    WaterProfile w;
    w.sw[0] = p.sol_st(1, j) + p.sol_wpmm(1, j);
    w.wfsc[0] = filled_share(w.sw[0], p.sol_wpmm(1, j) + p.sol_ul(1, j), p.sol_por(1, j));
    const int nly = p.sol_nly(j);
    for (int m = 0; m < kIntervals; ++m) {
        const float d1 = kIntervalBounds[m];
        const float d2 = kIntervalBounds[m + 1];
        float s = 0.0f, wsum = 0.0f, t = 0.0f;
        for (int l = 2; l <= nly; ++l) {
            const float zt = p.sol_z(l - 1, j);
            const float zb = p.sol_z(l, j);
            const float v = std::min(zb, d2) - std::max(zt, d1);
            if (v <= 0.0f) continue;
            const float f = v / (zb - zt);
            const float water = (p.sol_st(l, j) + p.sol_wpmm(l, j)) * f;
            const float full = (p.sol_ul(l, j) + p.sol_wpmm(l, j)) * f;
            s += v * water;
            wsum += v;
            t += v * filled_share(water, full, p.sol_por(l, j));
        }
        if (wsum > 0.0f) {
            w.sw[m + 1] = s / wsum;
            w.wfsc[m + 1] = t / wsum;
        }
    }
    return w;
}

void carbon_daily(Parm& p) {
    const int j = kHru;
    const CzelkLayouts& l = layouts();
    Unit& prof = p.units.unit(UnitRole::output, kProfileUnit);

    // Profile totals: soil mass, C, N, the carbon pools and mineral N.
    float tot[9] = {};
    for (int k = 1; k <= p.sol_nly(j); ++k) {
        const float mass = kadu2_soil_mass(p, k, j);
        const float c = p.sol_lsc(k, j) + p.sol_lmc(k, j) + p.sol_hpc(k, j) + p.sol_hsc(k, j) + p.sol_bmc(k, j);
        const float n = p.sol_lsn(k, j) + p.sol_lmn(k, j) + p.sol_hpn(k, j) + p.sol_hsn(k, j) + p.sol_bmn(k, j);
        const float row[21] = {mass,
                               c,
                               n,
                               p.sol_ls(k, j),
                               p.sol_lm(k, j),
                               p.sol_lsc(k, j),
                               p.sol_lmc(k, j),
                               p.sol_hsc(k, j),
                               p.sol_hpc(k, j),
                               p.sol_bmc(k, j),
                               p.sol_lsn(k, j),
                               p.sol_lmn(k, j),
                               p.sol_hpn(k, j),
                               p.sol_hsn(k, j),
                               p.sol_bmn(k, j),
                               p.sol_no3(k, j),
                               p.sol_fop(k, j),
                               p.sol_orgp(k, j),
                               p.sol_actp(k, j),
                               p.sol_stap(k, j),
                               p.sol_solp(k, j)};
        prof.write_fmt(l.profile, p.iyr, p.i, k, j, out_run(row, 21));
        tot[0] += mass;
        tot[1] += c;
        tot[2] += n;
        tot[3] += p.sol_lsc(k, j);
        tot[4] += p.sol_lmc(k, j);
        tot[5] += p.sol_hsc(k, j);
        tot[6] += p.sol_hpc(k, j);
        tot[7] += p.sol_bmc(k, j);
        tot[8] += p.sol_no3(k, j) + p.sol_nh3(k, j);
    }

    const WaterProfile w = water_profile(p, j);
    const float flows[11] = {p.rsdc_d(j),   p.sedc_d(j),   p.percc_d(j), p.latc_d(j),
                             p.emitc_d(j),  p.grainc_d(j), p.surfqc_d(j), p.stoverc_d(j),
                             p.nppc_d(j),   p.foc_d(j),    p.rspc_d(j)};
    const float plant[6] = {kLitterCarbon * p.bio_ms(j), p.rwt(j), tot[8], p.wdntl, p.etday, p.tillage_factor(j)};
    p.units.unit(UnitRole::output, kDailyUnit)
        .write_fmt(l.daily, p.iyr, p.i, j, out_run(flows, 11), out_run(tot, 8), out_run(plant, 6),
                   out_run(w.sw.data(), 11), out_run(w.wfsc.data(), 11));
}

}  // namespace zelk
