// Surface process driver and its canopy, crack and snow-band steps.
//
// surface reads and changes what its steps do (see each routine); itself it
// reads idplt, isnow, icrk, ovrlnd, ovrlnd_dt, ri_luflg, ri_totpvol (m3),
// ri_subkm, hru_km (km2), fimp, urblu, sol_ul, qird (mm), and writes
// irmmdt (mm per step), sol_st (mm), surfq, qird, qday (mm).
// canopyint reads blai, canmx (mm), laiday, ievent, nstep; changes
// precipday, precipdt, canstor (mm).
// crackvol reads sol_nly, crdep, sol_fc, sol_st, sol_sw, sol_sumfc,
// volcrmin (mm); writes volcr, voltot (mm).
// crackflow reads voltot, ievent, nstep; changes surfq, hhqday (mm).
#include "land/surface.h"

#include <algorithm>

#include "land/erosion.h"
#include "land/peak.h"
#include "land/runoff.h"
#include "land/snom.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

constexpr int kSnowUnit = 115;  // "output.snw"

const Layout& snow_row_layout() {
    static const Layout row = compile_layout("(2(I4,1X),A5,A4,1X,10F8.3)");
    return row;
}

// Water pumped from the subbasin's retention-irrigation basins, spread over
// the pervious part of the irrigated HRUs (irmmdt, mm over that part) and
// placed into the soil from the top layer down, each layer up to
// saturation. The soil water is a depth over the whole HRU, so the layers
// take the pumped volume as a depth over the whole HRU (irmmdt times the
// pervious share): the soil gains what the basins gave, no more. Water that
// no layer can hold is not placed.
void retention_irrigation(Parm& p, int j) {
    const int s = p.hru_sub(j);
    const float fimp = p.urblu(j) > 0 ? p.fimp(p.urblu(j)) : 0.0f;
    const float pervious = (1.0f - fimp) * p.hru_km(j);  // km2
    // No irrigated area in the subbasin, or no pervious part here: no water.
    if (p.ri_subkm(s) <= 0.0f || pervious <= 0.0f) return;
    for (int k = 1; k <= p.nstep; ++k) {
        const float share = p.ri_totpvol(k) * p.hru_km(j) * (1.0f - fimp) / p.ri_subkm(s);  // m3
        p.irmmdt(k) = share / (pervious * 1000.0f);
        float left = p.irmmdt(k) * (1.0f - fimp);
        for (int ly = 1; ly <= p.sol_nly(j) && left > 0.0f; ++ly) {
            const float room = p.sol_ul(ly, j) - p.sol_st(ly, j);
            if (room > left) {
                p.sol_st(ly, j) += left;
                left = 0.0f;
            } else {
                p.sol_st(ly, j) = p.sol_ul(ly, j);
                left -= room;
            }
        }
    }
}

}  // namespace

void surface(Parm& p, int j) {
    for (int k = 1; k <= p.nstep; ++k) p.irmmdt(k) = 0.0f;

    if (p.idplt(j) > 0) canopyint(p, j);
    snom(p, j);
    if (p.isnow == 1) write_snow_bands(p, j);
    if (p.icrk == 1) crackvol(p, j);

    // Run-on from upslope.
    p.precipday += p.ovrlnd(j);
    for (int k = 1; k <= p.nstep; ++k) p.precipdt(k + 1) += p.ovrlnd_dt(j, k);

    if (p.ri_luflg(j) == 1) retention_irrigation(p, j);

    dailycn(p, j);
    if (p.precipday > 0.1f) {
        volq(p, j);
        if (p.surfq(j) > 0.0f && p.icrk == 1) crackflow(p, j);
    }

    // Runoff of the day's irrigation; in sub-daily runs it runs off evenly
    // over the steps, or it would never reach the stream.
    p.surfq(j) += p.qird(j);
    if (p.ievent > 0 && p.nstep > 0) {
        const float share = p.qird(j) / static_cast<float>(p.nstep);
        for (int k = 1; k <= p.nstep; ++k) p.hhqday(k) += share;
    }
    p.qird(j) = 0.0f;

    surfst_h2o(p, j);
    if (p.precipday > 0.01f) alph(p, j, 0);
    if (p.qday > 0.0001f) pkq(p, j, 0);
    if (p.qday > 0.0001f && p.peakr > 0.0f) {
        tran(p, j);
        eiusle(p, j);
        ovr_sed(p, j);
    }
    cfactor(p, j);
    if (p.surfq(j) > 0.000001f && p.peakr > 0.000001f) ysed(p, j, 0);

    p.qday = std::max(0.0f, p.qday);
}

void canopyint(Parm& p, int j) {
    const float blai = p.blai(p.idplt(j));
    if (blai < 0.001f) return;
    const float cap = p.canmx(j) * p.laiday(j) / blai;

    if (p.ievent == 0) {
        const float water = p.precipday;
        p.precipday -= cap - p.canstor(j);
        if (p.precipday < 0.0f) {
            p.precipday = 0.0f;
            p.canstor(j) += water;
        } else {
            p.canstor(j) = cap;
        }
    } else if (p.ievent == 1) {
        // The steps fill the canopy in turn; what they give up no longer
        // reaches the surface today.
        const float store0 = p.canstor(j);
        for (int k = 1; k <= p.nstep; ++k) {
            const float w = p.precipdt(k + 1);
            const float room = cap - p.canstor(j);
            if (w >= room) {
                p.precipdt(k + 1) = w - room;
                p.canstor(j) = cap;
            } else {
                p.precipdt(k + 1) = 0.0f;
                p.canstor(j) += w;
            }
        }
        p.precipday = std::max(0.0f, p.precipday - (p.canstor(j) - store0));
    }
}

void crackvol(Parm& p, int j) {
    const bool dry = p.sol_sw(j) < 0.9f * p.sol_sumfc(j);
    p.voltot = 0.0f;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) {
        // Crack volume that the layer's dryness allows; a layer that holds
        // no water at field capacity does not crack.
        const float fc = p.sol_fc(ly, j);
        const float vnew = fc > 0.0f ? p.crdep(ly, j) * (fc - p.sol_st(ly, j)) / fc : 0.0f;
        float& v = p.volcr(ly, j);
        if (dry && v < vnew) {
            v = 0.99f * v + 0.01f * vnew;
        } else {
            v = vnew;
        }
        v = std::max(0.0f, v);
        p.voltot += v + p.volcrmin;
    }
}

void crackflow(Parm& p, int j) {
    p.surfq(j) = p.surfq(j) > p.voltot ? p.surfq(j) - p.voltot : 0.0f;
    if (p.ievent <= 0) return;
    float open = p.voltot;
    for (int k = 1; k <= p.nstep; ++k) {
        if (p.hhqday(k) > open) {
            p.hhqday(k) -= open;
            break;
        }
        open -= p.hhqday(k);
        p.hhqday(k) = 0.0f;
    }
}

void write_snow_bands(Parm& p, int j) {
    p.units.unit(UnitRole::output, kSnowUnit)
        .write_fmt(snow_row_layout(), p.i, p.iyr, p.subnum(j), p.hruno(j), out_run(&p.snoeb(1, j), 10));
}

}  // namespace zelk
