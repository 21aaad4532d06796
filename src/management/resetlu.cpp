// The land-use update.
//
// land_use_due reads no_lup, the update table (ida_lup, iyr_lup, fname)
// and the clock (i, iyr); it moves no_lup past the entries that can never
// be applied. resetlu reads the update file of entry no_lup (unit 9123),
// nhru, hru_sub, sub_km, da_km (km2), pot_tilemm, pot_volxmm (mm); it
// changes, for the HRUs the file lists, hru_fr, hru_km (km2), hru_ha (ha),
// hru_dafr, pot_tile, pot_volx (mm), wushal, wudeep, wupnd (10^4 m3 a day,
// by month), pnd_psa, pnd_esa, wet_nsa, wet_mxsa (ha), pnd_pvol, pnd_evol,
// pnd_vol, wet_nvol, wet_mxvol, wet_vol (m3).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "management/landuse.h"
#include "management/mgt_log.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUpdateUnit = 9123;
constexpr float kLeastFraction = 0.0000001f;
constexpr float kShareTolerance = 0.05f;  // an update redistributes, within rounding
constexpr float kHaPerKm2 = 100.0f;

int table_entries(const Parm& p) { return std::min(p.ida_lup.count, std::min(p.iyr_lup.count, p.fname.count)); }

bool entry_unused(const Parm& p, int k) { return p.fname(k).blank() && p.ida_lup(k) == 0 && p.iyr_lup(k) == 0; }

bool entries_after_unused(const Parm& p, int k) {
    for (int e = k; e <= table_entries(p); ++e)
        if (!entry_unused(p, e)) return false;
    return true;
}

std::string entry_label(const Parm& p, int k) {
    return "land-use update " + std::to_string(k) + " of \"lup.dat\" (file \"" + std::string(p.fname(k).trimmed()) +
           "\", day " + std::to_string(p.ida_lup(k)) + " of " + std::to_string(p.iyr_lup(k)) + ")";
}

// The new fractions of the HRUs 1 .. n that a file lists (HRUs above n keep
// theirs): each subbasin's listed HRUs are rescaled to cover the share of
// the subbasin they covered before (kept as given where they covered none).
void rescale_to_subbasin_shares(const Parm& p, std::vector<float>& fr, int n, const std::string& file) {
    const auto subbasins = static_cast<std::size_t>(p.sub_km.extent(1));
    std::vector<float> before(subbasins + 1, 0.0f);
    std::vector<float> after(subbasins + 1, 0.0f);
    for (int j = 1; j <= n; ++j) {
        const auto s = static_cast<std::size_t>(p.hru_sub(j));
        before[s] += p.hru_fr(j);
        after[s] += fr[static_cast<std::size_t>(j)];
    }
    std::vector<float> scale(subbasins + 1, 1.0f);
    for (std::size_t s = 1; s <= subbasins; ++s) {
        const float b = before[s];
        const float a = after[s];
        if (!(a > 0.0f) || !(b > 0.0f)) continue;  // none listed, or none covered before
        if (std::fabs(a - b) > kShareTolerance * b) {
            fatal("land-use update file \"" + file + "\": the HRUs of subbasin " + std::to_string(s) +
                  " are given fractions that sum to " + std::to_string(a) + ", but they covered " +
                  std::to_string(b) +
                  " of the subbasin before the update; an update redistributes the subbasin's area among its "
                  "HRUs");
        }
        scale[s] = b / a;
    }
    for (int j = 1; j <= n; ++j) fr[static_cast<std::size_t>(j)] *= scale[static_cast<std::size_t>(p.hru_sub(j))];
}

// HRU j takes the fraction f: its areas, and every size held as the HRU's
// share, follow.
void take_fraction(Parm& p, int j, float f) {
    const float old = p.hru_fr(j);
    // Sizes scaled with a fraction of 0 hold nothing to rescale.
    const float q = old > 0.0f ? f / old : 1.0f;
    p.hru_fr(j) = f;
    for (int m = 1; m <= 12; ++m) {
        p.wushal(m, j) *= q;
        p.wudeep(m, j) *= q;
        p.wupnd(m, j) *= q;
    }
    for (float* x : {&p.pnd_psa(j), &p.pnd_esa(j), &p.pnd_pvol(j), &p.pnd_evol(j), &p.pnd_vol(j), &p.wet_nsa(j),
                     &p.wet_mxsa(j), &p.wet_nvol(j), &p.wet_mxvol(j), &p.wet_vol(j)})
        *x *= q;
    p.pot_tile(j) = p.pot_tilemm(j);
    p.pot_volx(j) = p.pot_volxmm(j);
    p.hru_km(j) = p.sub_km(p.hru_sub(j)) * f;
    p.hru_dafr(j) = p.da_km > 0.0f ? p.hru_km(j) / p.da_km : 0.0f;
    p.hru_ha(j) = kHaPerKm2 * p.hru_km(j);
}

}  // namespace

bool land_use_due(Parm& p) {
    const int last = table_entries(p);
    while (p.no_lup >= 1 && p.no_lup <= last) {
        const int k = p.no_lup;
        if (entry_unused(p, k) && entries_after_unused(p, k)) return false;  // no update is left
        const int year = p.iyr_lup(k);
        const int day = p.ida_lup(k);
        if (year > p.iyr || (year == p.iyr && day > p.i)) return false;  // still to come
        if (year == p.iyr && day == p.i) return true;
        mgt_echo_note(p, entry_label(p, k) + " was reached on day " + std::to_string(p.i) + " of " +
                             std::to_string(p.iyr) + ", after its date: it is not applied");
        p.no_lup += 1;
    }
    return false;
}

void resetlu(Parm& p) {
    const int k = p.no_lup;
    const std::string file(p.fname(k).trimmed());
    if (file.empty()) fatal(entry_label(p, k) + " names no update file");
    Unit& u = p.units.open_read(kUpdateUnit, file);
    u.set_origin(entry_label(p, k));
    std::string title;
    u.req_line(title);  // a missing or empty file ends the run here

    // The new fractions, HRU by HRU, until the file ends.
    std::vector<float> fr(static_cast<std::size_t>(p.nhru) + 1, 0.0f);
    int n = 0;
    while (n < p.nhru) {
        float ignored = 0.0f;
        float f = 0.0f;
        const ReadStatus st = u.read_list(ignored, f);
        if (st == ReadStatus::end_of_file) break;
        if (st != ReadStatus::ok) u.fail_read(st);
        n += 1;
        fr[static_cast<std::size_t>(n)] = f > 0.0f ? f : kLeastFraction;
    }
    p.units.close(kUpdateUnit);
    if (n < p.nhru) {
        mgt_echo_note(p, "land-use update file \"" + file + "\" lists " + std::to_string(n) + " of the " +
                             std::to_string(p.nhru) + " HRUs; the others keep their land use");
    }

    rescale_to_subbasin_shares(p, fr, n, file);
    for (int j = 1; j <= n; ++j) take_fraction(p, j, fr[static_cast<std::size_t>(j)]);
}

}  // namespace zelk
