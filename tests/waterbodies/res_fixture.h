// Small records for the reservoir tests: one reservoir in subbasin 1 with
// inflow location 1 and output location 2, a worked geometry of constant
// surface area, and a temporary working folder for the files a test needs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_sizes.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::res_test {

namespace fs = std::filesystem;

// A fresh temporary folder as the working folder for the test's life.
class TempDir {
public:
    TempDir() : old_(fs::current_path()) {
        std::string tmpl = (fs::temp_directory_path() / "zelk_res_XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        dir_ = tmpl;
        fs::current_path(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    static void write(const std::string& name, const std::string& text) {
        std::ofstream f(name, std::ios::trunc);
        f << text;
    }
    static std::vector<std::string> lines(const std::string& name) {
        std::ifstream f(name);
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }

private:
    fs::path old_;
    fs::path dir_;
};

// A record of `reservoirs` reservoirs (number 1 in subbasin 1), `hrus`
// HRUs, all in subbasin 1 (of `subbasins`), `locations` hydrograph
// locations and `steps` sub-daily steps (0: a daily run); the clock on day
// 100 (10 April) of 2001, run year 1.
inline std::unique_ptr<Parm> res_record(int steps = 0, int hrus = 2, int locations = 4, int reservoirs = 1,
                                        int subbasins = 1) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = hrus;
    c.mhyd = locations;
    c.mres = reservoirs;
    c.msub = subbasins;
    c.mch = subbasins + 1;
    c.nstep = steps + 1;
    set_counts(*p, c);
    allocate_parms(*p);
    Parm& q = *p;
    q.nstep = steps;
    q.ievent = steps > 0 ? 1 : 0;
    q.idt = steps > 0 ? 1440 / steps : 0;
    q.nres = reservoirs;
    q.nhru = hrus;
    q.nbyr = 1;
    q.curyr = 1;
    q.nyskip = 0;
    q.iyr = 2001;
    q.i = 100;
    q.iida = 100;
    q.i_mo = 4;
    q.mo_chk = 4;
    q.id1 = 1;
    q.iscen = 1;
    for (int m = 1; m <= 13; ++m) q.ndays(m) = q.ndays_noleap(m);
    q.inum1 = 1;
    q.inum2 = 1;
    q.ihout = 2;
    q.nostep = 24;
    q.ires_nut = 1;
    q.da_ha = 1000.0f;
    q.sub_fr(1) = 1.0f;
    q.hru1(1) = 1;
    q.hrutot(1) = hrus;
    for (int h = 1; h <= hrus; ++h) q.hru_sub(h) = 1;
    return p;
}

// The worked reservoir j: a surface of 10 ha at any positive volume (br1
// 10, br2 0), principal and emergency volumes 1e6 and 1.5e6 m3, 1.1e6 m3
// held; on a day 5 mm of potential evaporation (evrsv 0.6: 300 m3), a
// bottom of 0.5 mm/h (1200 m3 of seepage) and 2 mm of rain (200 m3); a
// water use of 2000 m3 a day of which a quarter returns; no sediment, no
// nutrients; built in January 1990.
inline void worked_reservoir(Parm& p, int j = 1) {
    p.res_sub(j) = 1;
    p.iyres(j) = 1990;
    p.mores(j) = 1;
    p.br1(j) = 10.0f;
    p.br2(j) = 0.0f;
    p.res_psa(j) = 10.0f;
    p.res_esa(j) = 15.0f;
    p.res_pvol(j) = 1.0e6f;
    p.res_evol(j) = 1.5e6f;
    p.res_vol(j) = 1.1e6f;
    p.evrsv(j) = 0.6f;
    p.res_k(j) = 0.5f;
    p.ndtargr(j) = 5;
    p.wurtnf(j) = 0.25f;
    for (int m = 1; m <= 12; ++m) p.wuresn(m, j) = 2000.0f;
    p.sed_stlr(j) = 1.0f;
    p.velsetlr(j) = 0.0f;
    p.weirc(j) = 1.0f;
    p.weirk(j) = 150000.0f;
    p.weirw(j) = 2.0f;
    p.acoef(j) = 1.0f;
    p.bcoef(j) = 1.75f;
    p.ccoef(j) = 1.0f;
    p.chlar(j) = 1.0f;
    p.seccir(j) = 1.0f;
    p.theta_n(j) = 1.08f;
    p.theta_p(j) = 1.08f;
    p.lkpst_rea(j) = 0.007f;
    p.lkpst_vol(j) = 0.01f;
    p.lkpst_stl(j) = 1.0f;
    p.lkpst_rsp(j) = 0.002f;
    p.lkpst_mix(j) = 0.001f;
    p.lkspst_rea(j) = 0.05f;
    p.lkspst_bry(j) = 0.002f;
    p.lkspst_act(j) = 0.03f;
    p.sub_pet(1) = 5.0f;
    p.sub_subp(1) = 2.0f;
}

// What the reservoir driver sets before the balance of reservoir inum1:
// the day's values at 0, the inflow of water (m3) and sediment (t, all of
// it silt), pet_day from the subbasin.
inline void start_day(Parm& p, float water, float sediment = 0.0f) {
    p.resflwo = p.resev = p.ressep = p.respcp = p.ressa = p.ressedc = p.ressedo = 0.0f;
    p.ressano = p.ressilo = p.resclao = p.ressago = p.reslago = p.resgrao = 0.0f;
    p.resorgno = p.resorgpo = p.resno3o = p.resnh3o = p.resno2o = p.ressolpo = p.reschlao = 0.0f;
    p.respesti = p.reactw = p.volatpst = p.setlpst = p.resuspst = p.difus = p.reactb = p.bury = 0.0f;
    p.solpesto = p.sorpesto = 0.0f;
    p.resflwi = water;
    p.ressedi = sediment;
    p.ressani = p.resclai = p.ressagi = p.reslagi = p.resgrai = 0.0f;
    p.ressili = sediment;
    p.pet_day = p.sub_pet(p.res_sub(p.inum1));
}

// A model value for sums and balances kept in double.
inline double dbl(float x) { return static_cast<double>(x); }

// |got - want| within a relative 1e-5 (and an absolute 1e-6).
inline void expect_rel(float got, double want, const char* what) {
    EXPECT_NEAR(got, want, std::fabs(want) * 1.0e-5 + 1.0e-6) << what;
}

}  // namespace zelk::res_test
