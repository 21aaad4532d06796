// Litter pool bookkeeping of carbon model 2.
//
// Reads phuacc(j); changes, in layer ly of HRU j, sol_lm, sol_lmc,
// sol_lmn, sol_ls, sol_lsc, sol_lsn, sol_lsl, sol_lslc, sol_lslnc (kg/ha)
// and takes the share `mineral` of sol_no3 and sol_nh3 (kg N/ha).
#include "management/litter.h"

#include <algorithm>
#include <cmath>

#include "state/parm.h"

namespace zelk {

namespace {

constexpr float kLitterCarbon = 0.42f;   // carbon share of litter dry matter
constexpr float kStructuralCn = 150.0f;  // C:N of the structural litter
constexpr float kNGuard = 1.0e-25f;      // added to the metabolic N at every step

}  // namespace

void add_litter(Parm& p, int ly, int j, float mass, float rn, float mineral, LigninForm form, LigninShare share) {
    // Lignin rises with the growth stage toward a tenth of the mass.
    const float f = p.phuacc(j);
    const float lig = 0.1f * f / (f + std::exp(7.6032796f - 12.198404f * f)) * mass;
    float lf = form == LigninForm::a ? lig / (mass + 0.00001f) : (lig / 1000.0f) / (mass / 1000.0f + 0.00001f);
    lf = std::min(0.8f, lf);
    const float mf = std::clamp(0.85f - 0.018f * lig / (rn + 0.00001f), 0.01f, 0.7f);

    const float metabolic = mass * mf;
    const float structural = mass * (1.0f - mf);
    p.sol_lm(ly, j) += metabolic;
    p.sol_ls(ly, j) += structural;
    p.sol_lmc(ly, j) += kLitterCarbon * metabolic;
    p.sol_lsc(ly, j) += kLitterCarbon * structural;
    const float s = share == LigninShare::structural ? 1.0f - mf : 1.0f;
    p.sol_lsl(ly, j) += mass * lf * s;
    p.sol_lslc(ly, j) += kLitterCarbon * mass * lf * s;
    p.sol_lslnc(ly, j) = p.sol_lsc(ly, j) - p.sol_lslc(ly, j);

    const float need = kLitterCarbon * structural / kStructuralCn;
    const float avail = rn + mineral * (p.sol_no3(ly, j) + p.sol_nh3(ly, j));
    if (avail < need) {
        p.sol_lsn(ly, j) += avail;
        p.sol_lmn(ly, j) += kNGuard;
    } else {
        p.sol_lsn(ly, j) += need;
        p.sol_lmn(ly, j) += avail - need + kNGuard;
    }
    p.sol_no3(ly, j) *= 1.0f - mineral;
    p.sol_nh3(ly, j) *= 1.0f - mineral;
}

}  // namespace zelk
