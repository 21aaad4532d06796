// A one-HRU record for the plant and management tests: a soil of three
// layers (100, 300 and 600 mm), one subbasin, a plant record 1 ("CORN", a
// warm-season annual) with simple parameters, and the basin's uptake
// parameters as the basin reader leaves them.
#pragma once

#include <cmath>
#include <memory>

#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::plant_test {

inline SmallCounts plant_counts() {
    SmallCounts c;
    c.mhru = 2;
    c.mlyr = 14;  // up to ten layers
    c.mcr = 3;
    c.iopera = 10;
    c.mcrdb = 3;
    c.mfdb = 2;
    c.mtil = 2;
    c.mpdb = 2;
    c.mpst = 3;
    return c;
}

inline std::unique_ptr<Parm> one_hru() {
    auto p = std::make_unique<Parm>();
    set_counts(*p, plant_counts());
    allocate_parms(*p);
    Parm& q = *p;
    q.nhru = 1;
    q.ihru = 1;
    for (int j = 1; j <= 2; ++j) {
        q.hru_sub(j) = 1;
        q.hru_dafr(j) = 1.0f;
        q.epco(j) = 1.0f;
        q.icr(j) = 1;
        q.icrmx(j) = 1;
    }
    q.co2(1) = 330.0f;
    q.tmp_an(1) = 12.0f;
    q.ubw = 10.0f;
    q.uobw = 1.0f - std::exp(-10.0f);
    q.n_updis = 20.0f;
    q.p_updis = 20.0f;
    q.uobn = 1.0f - std::exp(-20.0f);
    q.uobp = 1.0f - std::exp(-20.0f);
    q.fixco = 0.5f;
    q.nfixmx = 20.0f;

    // Soil: layers ending at 100, 300 and 600 mm.
    q.sol_nly(1) = 3;
    q.sol_z(1, 1) = 100.0f;
    q.sol_z(2, 1) = 300.0f;
    q.sol_z(3, 1) = 600.0f;
    q.sol_zmx(1) = 600.0f;

    // Plant 1: a warm-season annual.
    q.cpnm(1) = "CORN";
    q.idc(1) = 4;
    q.t_base(1) = 5.0f;
    q.t_opt(1) = 25.0f;
    q.bio_e(1) = 30.0f;
    q.wavp(1) = 8.0f;
    q.ext_coef(1) = 0.65f;
    q.blai(1) = 5.0f;
    q.dlai(1) = 0.7f;
    q.leaf1(1) = 3.05515f;  // the curve through (0.15, 0.05) and (0.5, 0.95)
    q.leaf2(1) = 13.3855f;
    q.chtmx(1) = 2.0f;
    q.rdmx(1) = 2.0f;
    q.rsr1(1) = 0.4f;
    q.rsr2(1) = 0.2f;
    q.hvsti(1) = 0.5f;
    q.wsyf(1) = 0.3f;
    q.cnyld(1) = 0.014f;
    q.cpyld(1) = 0.002f;
    q.alai_min(1) = 0.0f;
    // Constant optimal fractions: 2 % N and 0.3 % P whatever the stage.
    for (int k = 1; k <= 3; ++k) {
        q.pltnfr(k, 1) = 0.02f;
        q.pltpfr(k, 1) = 0.003f;
    }
    q.idplt(1) = 1;
    return p;
}

}  // namespace zelk::plant_test
