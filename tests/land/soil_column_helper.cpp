/*
 * Copies a list of soil layers into one HRU's arrays, then stores the profile totals and derived
 * factors.
 */
#include "land/soil_column.h"

#include "land/soil_factors.h"
#include "state/parm.h"

namespace zelk {

void set_profile(Parm& p, int j, std::initializer_list<SoilLayer> layers) {
    int ly = 0;
    float sumfc = 0.0f, sumul = 0.0f, sw = 0.0f;
    for (const SoilLayer& l : layers) {
        // Raised before use: layers are numbered from 1, and ly ends as the layer count.
        ++ly;
        p.sol_z(ly, j) = l.z;
        p.sol_fc(ly, j) = l.fc;
        p.sol_ul(ly, j) = l.ul;
        p.sol_k(ly, j) = l.k;
        p.sol_st(ly, j) = l.st;
        p.sol_tmp(ly, j) = 10.0f;
        sumfc += l.fc;
        sumul += l.ul;
        sw += l.st;
    }
    p.sol_nly(j) = ly;
    p.sol_sumfc(j) = sumfc;
    p.sol_sumul(j) = sumul;
    p.sol_sw(j) = sw;
    // Runs last, as the factors are formed from the layer values stored above.
    soil_factors(p, j);
}

}  // namespace zelk
