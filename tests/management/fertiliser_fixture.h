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

// Automatic fertilisation of HRU 1 with fertiliser record 1 for a plant
// short of N (stress 0.5 below the threshold 0.9, no P stress) with a
// target of 150 kg N/ha: at most 250 kg/ha an application and 350 a year,
// 80 % at the surface.
inline void auto_fertilisation(Parm& p) {
    p.iafrttyp(1) = 1;
    p.auto_nstrs(1) = 0.9f;
    p.strsn(1) = 0.5f;
    p.strsp(1) = 1.0f;
    p.auto_napp(1) = 250.0f;
    p.auto_nyr(1) = 350.0f;
    p.afrt_surface(1) = 0.8f;
    p.tnylda(1) = 150.0f;
}

}  // namespace zelk::fertiliser_test
