// Records for the tests of the two carbon models: one HRU with a soil
// profile of given layers; the temporary working folder of the reservoir
// tests holds the carbon profile file that carbon model 1 writes.
#pragma once

#include <memory>
#include <vector>

#include "land/one_hru.h"
#include "land/soil_factors.h"
#include "state/parm.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"

namespace zelk::carbon_test {

using res_test::TempDir;  // a fresh temporary working folder for the test's life

// Physical properties of one layer (water in mm above the wilting point,
// as the soil tables hold it).
struct Layer {
    float z;     // depth to the bottom, mm
    float bd;    // bulk density, Mg/m3
    float tmp;   // temperature, deg C
    float st;    // water above the wilting point, mm
    float wpmm;  // water at the wilting point, mm
    float fc;    // field capacity above the wilting point, mm
    float ul;    // saturation above the wilting point, mm
    float por;   // porosity
    float clay;  // %
    float sand;  // %
};

// One HRU (area 1 ha, the whole watershed) with the given layers, run
// year 1 after no warm-up, decomposition parameters cf = cfh = 1, cfdec
// 0.055, denitrification rate cdn 1.4, on day 123 of 2001; the layers'
// factors formed (soil_factors: form them again after changing a layer).
inline std::unique_ptr<Parm> hru_with(const std::vector<Layer>& layers) {
    auto p = land_test::one_hru(static_cast<int>(layers.size()));
    for (std::size_t n = 0; n < layers.size(); ++n) {
        const int k = static_cast<int>(n) + 1;
        const Layer& l = layers[n];
        p->sol_z(k, 1) = l.z;
        p->sol_bd(k, 1) = l.bd;
        p->sol_tmp(k, 1) = l.tmp;
        p->sol_st(k, 1) = l.st;
        p->sol_wpmm(k, 1) = l.wpmm;
        p->sol_fc(k, 1) = l.fc;
        p->sol_ul(k, 1) = l.ul;
        p->sol_por(k, 1) = l.por;
        p->sol_clay(k, 1) = l.clay;
        p->sol_sand(k, 1) = l.sand;
    }
    p->cf(1) = 1.0f;
    p->cfh(1) = 1.0f;
    p->cfdec(1) = 0.055f;
    p->cdn(1) = 1.4f;
    p->hru_dafr(1) = 1.0f;
    p->hru_ha(1) = 1.0f;
    p->curyr = 1;
    p->nyskip = 0;
    p->iyr = 2001;
    p->i = 123;
    soil_factors(*p, 1);
    return p;
}

// The profile file of carbon model 1 on its unit, in the working folder.
inline void open_profile_file(Parm& p) { p.units.open_write(UnitRole::output, 100, "czelk_profile.txt"); }

}  // namespace zelk::carbon_test
