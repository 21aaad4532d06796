// Rows of the daily soil nutrient table.
//
// Reads: nhru, i, czelk, subnum, hruno, sol_nly, sol_rsd, sol_solp,
// sol_no3, sol_orgn, sol_n, sol_hpn, sol_hsn, sol_orgp (kg/ha), cnday.
// Writes: the rows to unit 121.
#include "output/soil_nutrients.h"

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUnitSnu = 121;  // "output.snu"

// The row under the heading "DAY GISnum SOL_RSD SOL_P NO3 ORG_N ORG_P CN".
const Layout& row_layout() {
    static const Layout l = compile_layout("('SNU   ',I4,1X,A5,A4,1X,6F10.2)");
    return l;
}

// Organic N of layer ly of HRU j by the carbon model, kg/ha.
float organic_n(const Parm& p, int ly, int j) {
    switch (p.czelk) {
        case 0: return p.sol_orgn(ly, j);
        case 1: return p.sol_n(ly, j);
        case 2: return p.sol_hpn(ly, j) + p.sol_hsn(ly, j);
        default: return 0.0f;
    }
}

}  // namespace

void soil_write(Parm& p) {
    Unit& u = p.units.unit(UnitRole::output, kUnitSnu);
    const Layout& f = row_layout();
    for (int j = 1; j <= p.nhru; ++j) {
        float solp = 0.0f;
        float no3 = 0.0f;
        float orgn = 0.0f;
        float orgp = 0.0f;
        for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
            solp += p.sol_solp(ly, j);
            no3 += p.sol_no3(ly, j);
            orgn += organic_n(p, ly, j);
            orgp += p.sol_orgp(ly, j);
        }
        u.write_fmt(f, p.i, p.subnum(j), p.hruno(j), p.sol_rsd(1, j), solp, no3, orgn, orgp, p.cnday(j));
    }
}

}  // namespace zelk
