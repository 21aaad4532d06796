// Planting.
//
// Reads, for HRU j = ihru: idplt (set by the schedule driver), lai_init,
// bio_init (kg/ha), cnop, icrmx, sol_nly, sol_z (mm), rdmx (m) of the
// plant. Writes: igro, idorm, rwt, olai, phuacc, plantn, plantp, plt_et,
// plt_pet, laimxfr, hvstiadj, the five stress-day sums, icr, bio_ms and
// laiday (with an initial cover), sol_zmx (mm) and, through curno, the
// curve-number parameters.
#include <algorithm>

#include "land/curno.h"
#include "management/plant_ops.h"
#include "management/plantmod.h"
#include "state/parm.h"

namespace zelk {

void plantop(Parm& p) {
    const int j = p.ihru;
    const int k = plant_record(p, j);

    p.igro(j) = 1;
    p.idorm(j) = 0;
    p.rwt(j) = 0.0f;
    p.olai(j) = 0.0f;
    p.phuacc(j) = 0.0f;
    p.plantn(j) = 0.0f;
    p.plantp(j) = 0.0f;
    p.plt_et(j) = 0.0f;
    p.plt_pet(j) = 0.0f;
    p.laimxfr(j) = 0.0f;
    p.hvstiadj(j) = 0.0f;

    p.strsw_sum(j) = 0.0f;
    p.strstmp_sum(j) = 0.0f;
    p.strsn_sum(j) = 0.0f;
    p.strsp_sum(j) = 0.0f;
    p.strsa_sum(j) = 0.0f;

    p.icr(j) += 1;
    if (p.icr(j) > p.icrmx(j)) p.icr(j) = 1;

    if (p.lai_init > 0.0f) {
        p.bio_ms(j) = p.bio_init;
        p.laiday(j) = p.lai_init;
    }

    // The root zone: the soil's depth or the plant's root depth.
    const int nly = p.sol_nly(j);
    const float soil_depth = nly >= 1 ? p.sol_z(nly, j) : 0.0f;
    p.sol_zmx(j) = std::min(soil_depth, 1000.0f * p.rdmx(k));

    if (p.cnop > 0.0f) curno(p, p.cnop, j);
}

}  // namespace zelk
