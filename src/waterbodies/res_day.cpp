// The reservoir's start of operation and its values of the day.
//
// Reads: iyr, iyres, mores; the reservoir-day values of the day (resflwi,
// resflwo, ressedi, ressedo, the pesticide terms, resev, ressep, respcp,
// the nutrient outflows), varoute(4 .. 7, 13 .. 15; inum2) and the
// reservoir's res_sed, res_vol, nutrient amounts and pesticide
// concentrations.
#include "state/parm.h"
#include "waterbodies/reservoir.h"

namespace zelk {

bool res_built(const Parm& p, int jres, int month) {
    return p.iyr > p.iyres(jres) || (p.iyr == p.iyres(jres) && month >= p.mores(jres));
}

std::array<float, 41> res_day_values(const Parm& p) {
    const int j = p.inum1;
    const int in = p.inum2;
    // Concentration in the water, mg/L, of an amount in kg.
    const float per_m3 = 1000.0f / (p.res_vol(j) + 0.1f);
    std::array<float, 41> d{};
    auto slot = [&d](int s) -> float& { return d[static_cast<std::size_t>(s - 1)]; };
    slot(1) = p.resflwi / 86400.0f;
    slot(2) = p.resflwo / 86400.0f;
    slot(3) = p.ressedi;
    slot(4) = p.ressedo;
    slot(5) = 1.0e6f * p.res_sed(j);
    slot(6) = p.respesti;
    slot(7) = p.reactw;
    slot(8) = p.volatpst;
    slot(9) = p.setlpst;
    slot(10) = p.resuspst;
    slot(11) = -p.difus;
    slot(12) = p.reactb;
    slot(13) = p.bury;
    slot(14) = p.solpesto + p.sorpesto;
    slot(15) = p.lkpst_conc(j);
    slot(16) = p.lkspst_conc(j);
    slot(17) = p.resev;
    slot(18) = p.ressep;
    slot(19) = p.respcp;
    slot(20) = p.resflwi;
    slot(21) = p.resflwo;
    slot(22) = p.varoute(4, in);
    slot(23) = p.resorgno;
    slot(24) = p.varoute(5, in);
    slot(25) = p.resorgpo;
    slot(26) = p.varoute(6, in);
    slot(27) = p.resno3o;
    slot(28) = p.varoute(15, in);
    slot(29) = p.resno2o;
    slot(30) = p.varoute(14, in);
    slot(31) = p.resnh3o;
    slot(32) = p.varoute(7, in);
    slot(33) = p.ressolpo;
    slot(34) = p.varoute(13, in);
    slot(35) = p.reschlao;
    slot(36) = p.res_orgp(j) * per_m3;
    slot(37) = p.res_solp(j) * per_m3;
    slot(38) = p.res_orgn(j) * per_m3;
    slot(39) = p.res_no3(j) * per_m3;
    slot(40) = p.res_no2(j) * per_m3;
    slot(41) = p.res_nh3(j) * per_m3;
    return d;
}

}  // namespace zelk
