// One HRU of two layers with one fertiliser record, for the tests of
// fertiliser applications.
#pragma once

#include <memory>

#include "land/one_hru.h"
#include "state/parm.h"

namespace zelk::fertiliser_test {

// The parts of fertiliser record 1: mineral N, the ammonium share of it,
// organic N, mineral P and organic P.
struct Product {
    float fminn, fnh3n, forgn, fminp, forgp;
};

// HRU 1, `hru_dafr` of the watershed, of two layers 10 and 300 mm deep,
// with `f` as fertiliser record 1, under carbon model `czelk`, in run year 1.
inline std::unique_ptr<Parm> fertiliser_hru(const Product& f, int czelk, float hru_dafr) {
    auto p = land_test::one_hru(2);
    p->sol_z(1, 1) = 10.0f;
    p->sol_z(2, 1) = 300.0f;
    p->fminn(1) = f.fminn;
    p->fnh3n(1) = f.fnh3n;
    p->forgn(1) = f.forgn;
    p->fminp(1) = f.fminp;
    p->forgp(1) = f.forgp;
    p->czelk = czelk;
    p->hru_dafr(1) = hru_dafr;
    p->curyr = 1;
    return p;
}

}  // namespace zelk::fertiliser_test
