// The pesticide summary.
//
// Reads: iscen, isproj, npmx, npno, pname, nhru, hrupest, hru_dafr,
// sol_nly, plt_pst, sol_pst (kg/ha) and the average annual sums wpstaao
// (values 1 and 2 in mg/ha, 3 and 4 in kg/ha), wshd_pstap, wshd_pstdg
// (kg/ha). Changes: wpstaao(k, 3), wpstaao(k, 4), wshd_pstap, wshd_pstdg
// (to mg/ha). Writes unit 26 ("output.std") or 19 ("output2.std").
#include "output/pestw.h"

#include <string_view>

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUnitStd = 26;   // "output.std"
constexpr int kUnitStd2 = 19;  // "output2.std"
constexpr float kMgPerKg = 1.0e6f;

struct PestwLayouts {
    Layout summary = compile_layout(
        "(/,'AVERAGE ANNUAL PESTICIDE SUMMARY DATA, PESTICIDE #',I3,': ',A16,/,"
        "T20,'APPLIED = ',F15.4,' mg/ha',/,"
        "T20,'DECAYED = ',F15.4,' mg/ha',/,"
        "T20,'IN SURFACE RUNOFF ENTERING STREAM (DISSOLVED) = ',F15.4,' mg/ha',/,"
        "T20,'IN SURFACE RUNOFF ENTERING STREAM (SORBED) = ',F15.4,' mg/ha',/,"
        "T20,'LEACHED OUT OF SOIL PROFILE = ',F15.4,' mg/ha',/,"
        "T20,'IN LATERAL FLOW ENTERING STREAM = ',F15.4,' mg/ha')");
    Layout final_amounts = compile_layout(
        "(/,T20,'FINAL AMOUNT OF PESTICIDE ON PLANT = ',F15.4,' mg/ha',/,"
        "T20,'FINAL AMOUNT OF PESTICIDE IN GROUND = ',F15.4,' mg/ha')");
};

const PestwLayouts& layouts() {
    static const PestwLayouts l;
    return l;
}

// The summary file of the pass, or none.
Unit* summary_unit(Parm& p) {
    if (p.iscen == 1) return &p.units.unit(UnitRole::output, kUnitStd);
    if (p.isproj == 1) return &p.units.unit(UnitRole::output, kUnitStd2);
    return nullptr;
}

std::string_view pesticide_name(const Parm& p, int n) {
    return n >= 1 && n <= p.pname.count ? p.pname(n).view() : std::string_view();
}

// Pesticide k left on the plants and in the soil of the HRUs that carry
// pesticide, mg/ha of the basin.
struct Left {
    float plant, soil;
};

Left left_at_end(const Parm& p, int k) {
    Left l{0.0f, 0.0f};
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.hrupest(j) != 1) continue;
        const float f = p.hru_dafr(j);
        l.plant += p.plt_pst(k, j) * f;
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) l.soil += p.sol_pst(k, j, ly) * f;
    }
    l.plant *= kMgPerKg;
    l.soil *= kMgPerKg;
    return l;
}

}  // namespace

void pestw(Parm& p) {
    Unit* u = summary_unit(p);
    const PestwLayouts& l = layouts();
    for (int k = 1; k <= p.npmx; ++k) {
        p.wpstaao(k, 3) *= kMgPerKg;
        p.wpstaao(k, 4) *= kMgPerKg;
        p.wshd_pstap(k) *= kMgPerKg;
        p.wshd_pstdg(k) *= kMgPerKg;
        if (u == nullptr) continue;

        const int n = p.npno(k);
        u->write_fmt(l.summary, n, pesticide_name(p, n), p.wshd_pstap(k), p.wshd_pstdg(k), p.wpstaao(k, 1),
                     p.wpstaao(k, 2), p.wpstaao(k, 3), p.wpstaao(k, 4));
        const Left left = left_at_end(p, k);
        u->write_fmt(l.final_amounts, left.plant, left.soil);
    }
}

}  // namespace zelk
