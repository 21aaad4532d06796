// The conservation practice schedule and the hydraulic table of a grassed
// waterway.
//
// schedule_ops reads, for HRU j: the practice rows (iopday, iopyr,
// mgt_ops and the parameters of each code), ioper, the clock (iida, iyr),
// hru_slp (m/m), slsubbsn (m), usle_k, usle_p, sol_rock(1, j) (the coarse
// fragment factor), sol_nly, sol_z (mm), t_ov (h), hru_km (km2). Writes,
// by code: 1 usle_ls, usle_mult and the curve number; 2 ddrain (mm),
// gdrain, tdrain (h), dep_imp (mm), ldrain, tile_ttime; 3 usle_mult and the
// curve number; 4 vfsi, vfsratio, vfscon, vfsch; 5 the curve number,
// usle_mult, tconc (h); 6 the curve number; 7 ngrwat, grwat_i, grwat_n,
// grwat_spcon, grwat_w (m), grwat_l (km), grwat_s, grwat_d (m), tc_gwat
// (h), wat_phi; 8 blai and hvsti of a plant record; 9 min_res (kg/ha);
// 10 bmp_flag and the fixed removals bmp_sed .. bmp_bac (%). Also iops,
// ioper and, for a row that can never be applied, a note in the input
// echo.
#include <algorithm>
#include <cmath>
#include <string>

#include "land/curno.h"
#include "land/manning.h"
#include "management/mgt_log.h"
#include "management/practices.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

std::string practice_name(int code) {
    switch (code) {
        case kTerrace: return "terrace";
        case kTileDrain: return "tile drain";
        case kContour: return "contouring";
        case kFilterStrip: return "filter strip";
        case kStripCrop: return "strip cropping";
        case kFire: return "fire";
        case kWaterway: return "grassed waterway";
        case kPlantUpdate: return "plant update";
        case kResidue: return "residue";
        case kFixedRemoval: return "fixed removal";
        default: return "code " + std::to_string(code);
    }
}

// "HRU 7 (subbasin 2, HRU 3 of the subbasin)".
std::string hru_label(const Parm& p, int j) {
    const int s = p.hru_sub(j);
    const int local = s >= 1 && s <= p.hru1.extent(1) ? j - p.hru1(s) + 1 : j;
    return "HRU " + std::to_string(j) + " (subbasin " + std::to_string(s) + ", HRU " + std::to_string(local) +
           " of the subbasin)";
}

// "row 2 of the practice file of HRU 7 (...), the contouring of day 120
// of 2005".
std::string row_label(const Parm& p, int j, int k) {
    return "row " + std::to_string(k) + " of the practice file of " + hru_label(p, j) + ", the " +
           practice_name(p.mgt_ops(k, j)) + " of day " + std::to_string(p.iopday(k, j)) + " of " +
           std::to_string(p.iopyr(k, j));
}

// A value that practice row k of HRU j divides by must be above 0; one it
// raises to a fractional power must not be negative.
void require_positive(const Parm& p, int j, int k, float value, const std::string& what) {
    if (value > 0.0f) return;
    fatal(row_label(p, j, k) + ", needs " + what + " above 0 (it is " + std::to_string(value) + ")");
}
void require_not_negative(const Parm& p, int j, int k, float value, const std::string& what) {
    if (value >= 0.0f) return;
    fatal(row_label(p, j, k) + ", needs " + what + " of 0 or more (it is " + std::to_string(value) + ")");
}

// A row of the table that no practice line filled.
bool row_unused(const Parm& p, int k, int j) {
    return p.iopday(k, j) == 0 && p.iopyr(k, j) == 0 && p.mgt_ops(k, j) == 0;
}

// Rows of the practice schedule: the smaller of the dated rows and the
// parameter tables (as many as the practice file reader fills).
int schedule_rows(const Parm& p) {
    return static_cast<int>(std::min({p.iopday.extent(1), p.iopyr.extent(1), p.mgt_ops.extent(1), p.terr_p.extent(1)}));
}

bool rows_after_unused(const Parm& p, int k, int j) {
    for (int r = k; r <= schedule_rows(p); ++r)
        if (!row_unused(p, r, j)) return false;
    return true;
}

// The USLE slope length and steepness factor of a slope length sl (m) on
// the HRU's slope.
float slope_factor(float sl, float slp) {
    const float s = std::sin(std::atan(slp));
    const float m = 0.6f * (1.0f - std::exp(-35.835f * slp));
    return std::pow(sl / 22.128f, m) * (65.41f * s * s + 4.56f * s + 0.065f);
}

void terrace(Parm& p, int j, int k) {
    require_not_negative(p, j, k, p.terr_sl(k, j), "the terrace slope length");
    p.usle_ls(j) = slope_factor(p.terr_sl(k, j), p.hru_slp(j));
    p.usle_mult(j) = p.sol_rock(1, j) * 11.8f * p.usle_k(j) * p.terr_p(k, j) * p.usle_ls(j);
    if (p.terr_cn(k, j) > 0.000001f) curno(p, p.terr_cn(k, j), j);
}

void tile_drain(Parm& p, int j, int k) {
    p.ddrain(j) = p.drain_d(k, j);
    p.gdrain(j) = p.drain_g(k, j);
    p.tdrain(j) = p.drain_t(k, j);
    p.dep_imp(j) = p.drain_idep(k, j);
    if (p.ddrain(j) <= 0.0f) {
        p.ldrain(j) = 0;
    } else {
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
            if (p.sol_z(ly, j) > p.ddrain(j)) {
                p.ldrain(j) = ly;
                break;
            }
        }
    }
    p.tile_ttime(j) = p.ldrain(j) >= 1 && p.gdrain(j) > 0.01f ? 1.0f - std::exp(-24.0f / p.gdrain(j)) : 0.0f;
}

// The erosion factor with the support practice factor `practice_p` in
// place of the HRU's usle_p.
void support_practice(Parm& p, int j, int k, float practice_p) {
    require_positive(p, j, k, p.usle_p(j), "the USLE support practice factor usle_p of its management file");
    p.usle_mult(j) = practice_p * p.usle_mult(j) / p.usle_p(j);
}

void filter_strip(Parm& p, int j, int k) {
    p.vfsi(j) = p.filter_i(k, j);
    p.vfsratio(j) = std::clamp(p.filter_ratio(k, j), 0.0f, 300.0f);
    const float con = p.filter_con(k, j) <= 0.0f ? 0.5f : p.filter_con(k, j);
    p.vfscon(j) = std::clamp(con, 0.1f, 0.95f);
    p.vfsch(j) = std::clamp(p.filter_ch(k, j), 0.0f, 0.95f);
}

void strip_cropping(Parm& p, int j, int k) {
    curno(p, p.strip_cn(k, j), j);
    support_practice(p, j, k, p.strip_p(k, j));
    require_positive(p, j, k, p.hru_slp(j), "the slope hru_slp of its HRU file");
    const float length = p.slsubbsn(j) * p.strip_n(k, j);
    require_not_negative(p, j, k, length, "the strip roughness times the slope length");
    p.tconc(j) = p.tconc(j) + 0.0556f * std::pow(length, 0.6f) / std::pow(p.hru_slp(j), 0.3f) - p.t_ov(j);
}

void waterway(Parm& p, int j, int k) {
    require_positive(p, j, k, p.gwatw(k, j), "the waterway width");
    require_positive(p, j, k, p.gwats(k, j), "the waterway slope (or, when the row gives none, the HRU's slope)");
    require_positive(p, j, k, p.gwatn(k, j), "the waterway's Manning's n");
    require_positive(p, j, k, p.hru_km(j), "the HRU's area");
    p.ngrwat(j) = std::max(0, p.ngrwat(j)) + 1;
    p.grwat_i(j) = p.gwati(k, j);
    p.grwat_n(j) = p.gwatn(k, j);
    p.grwat_spcon(j) = p.gwatspcon(k, j);
    p.grwat_w(j) = p.gwatw(k, j);
    p.grwat_l(j) = p.gwatl(k, j);
    p.grwat_s(j) = p.gwats(k, j);
    p.tc_gwat(j) = std::pow(p.gwatn(k, j), 0.6f) * 0.62f * p.gwatl(k, j) /
                       (std::pow(p.hru_km(j), 0.125f) * std::pow(p.gwats(k, j), 0.375f)) +
                   p.t_ov(j);
    const float d = p.gwatd(k, j);
    p.grwat_d(j) = (p.gwatw(k, j) - 2.0f) * 8.0f * d > 0.0f ? d : 0.046875f * p.gwatw(k, j);
    ttcoef_wway(p, j);
}

void plant_update(Parm& p, int k, int j) {
    const int c = static_cast<int>(p.cropno_upd(k, j));
    p.blai(c) = p.laimx_upd(k, j);
    p.hvsti(c) = p.hi_upd(k, j);
}

void fixed_removal(Parm& p, int j, int k) {
    const bool on = p.ro_bmp_flag(k, j) == 1;
    p.bmp_flag(j) = on ? 1.0f : 0.0f;
    p.bmp_sed(j) = on ? p.ro_bmp_sed(k, j) : 0.0f;
    p.bmp_pp(j) = on ? p.ro_bmp_pp(k, j) : 0.0f;
    p.bmp_sp(j) = on ? p.ro_bmp_sp(k, j) : 0.0f;
    p.bmp_pn(j) = on ? p.ro_bmp_pn(k, j) : 0.0f;
    p.bmp_sn(j) = on ? p.ro_bmp_sn(k, j) : 0.0f;
    p.bmp_bac(j) = on ? p.ro_bmp_bac(k, j) : 0.0f;
}

void apply_row(Parm& p, int j, int k) {
    switch (p.mgt_ops(k, j)) {
        case kTerrace: terrace(p, j, k); break;
        case kTileDrain: tile_drain(p, j, k); break;
        case kContour:
            support_practice(p, j, k, p.cont_p(k, j));
            curno(p, p.cont_cn(k, j), j);
            break;
        case kFilterStrip: filter_strip(p, j, k); break;
        case kStripCrop: strip_cropping(p, j, k); break;
        case kFire: curno(p, p.fire_cn(k, j), j); break;
        case kWaterway: waterway(p, j, k); break;
        case kPlantUpdate: plant_update(p, k, j); break;
        case kResidue: p.min_res(j) = p.so_res_flag(k, j) == 1 ? p.so_res(k, j) : 0.0f; break;
        case kFixedRemoval: fixed_removal(p, j, k); break;
        default: break;  // not a practice: the row is passed over
    }
}

}  // namespace

void schedule_ops(Parm& p, int j) {
    const int rows = schedule_rows(p);
    while (p.ioper(j) >= 1 && p.ioper(j) <= rows) {
        const int k = p.ioper(j);
        if (row_unused(p, k, j) && rows_after_unused(p, k, j)) {
            p.ioper(j) = rows + 1;  // no row is left: the schedule is done
            return;
        }
        const int year = p.iopyr(k, j);
        const int day = p.iopday(k, j);
        if (year > p.iyr || (year == p.iyr && day > p.iida)) return;  // still to come
        if (year == p.iyr && day == p.iida) {
            p.iops = k;
            apply_row(p, j, k);
        } else {
            mgt_echo_note(p, row_label(p, j, k) + ", was reached on day " + std::to_string(p.iida) + " of " +
                                 std::to_string(p.iyr) + ", after its date: it is not applied");
        }
        p.ioper(j) += 1;
    }
}

void ttcoef_wway(Parm& p, int j) {
    for (int e = 1; e <= 13; ++e) p.wat_phi(e, j) = 0.0f;
    const float d = p.grwat_d(j);
    const float w = p.grwat_w(j);
    const float n = p.grwat_n(j);
    const float s = p.grwat_s(j);
    const float l = p.grwat_l(j);
    // Without a section or a slope nothing flows through the waterway.
    if (!(d > 0.0f) || !(w > 0.0f) || !(n > 0.0f) || !(s > 0.0f)) return;

    float z = 8.0f;  // side slope
    float b = w - 2.0f * d * 8.0f;
    if (b <= 0.0f) {
        b = 0.5f * w;
        z = (w - b) / (2.0f * d);
    }
    const float bank = std::sqrt(1.0f + z * z);

    const float a = (b + z * d) * d;
    const float r = a / (b + 2.0f * d * bank);
    p.wat_phi(1, j) = a;
    p.wat_phi(5, j) = qman(a, r, n, s);
    p.wat_phi(6, j) = b;
    p.wat_phi(7, j) = d;
    p.wat_phi(8, j) = qman(1.0f, r, n, s);
    p.wat_phi(9, j) = p.wat_phi(8, j) * 5.0f / 3.0f;
    p.wat_phi(10, j) = l / p.wat_phi(9, j) / 3.6f;

    const float d1 = 0.1f * d;
    const float a1 = (z * d1 + b) * d1;
    const float r1 = a1 / (b + 2.0f * d1 * bank);
    p.wat_phi(11, j) = qman(1.0f, r1, n, s);
    p.wat_phi(12, j) = p.wat_phi(11, j) * 5.0f / 3.0f;
    p.wat_phi(13, j) = l / p.wat_phi(12, j) / 3.6f;
}

}  // namespace zelk
