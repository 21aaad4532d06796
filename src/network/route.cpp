// Reach-day driver.
//
// Reads the current command (inum1 reach, inum2 inflow location, inum3,
// inum5, rnum1, ihout), ievent, nstep, irte, iwq, i_subhw, trnsrch, da_ha
// (ha), the reach's icanal, ch_eqn, ch_revap, ch_l2 (km), ch_w(2) (m),
// alpha_bnke, wurch (10^4 m3 per day), and the subbasin of the reach's
// number (sub_pet, sub_fr, hru1, hrutot). Writes the reach-day scalars,
// bankst, rchstor (m3), vel_chan, dep_chan, ch_orgn, ch_orgp, rchdy(55..59),
// deepst of the HRUs of the reach's subbasin (mm), vartran of the reach
// (taken into the inflow location's day and steps).
// Calls the flow routing, the channel sediment, the in-stream water
// quality, pesticide and bacteria, the irrigation from the reach and the
// publication rtout.
#include "network/route.h"

#include <algorithm>

#include "channel/reach_bacteria.h"
#include "channel/reach_pesticide.h"
#include "channel/routing.h"
#include "channel/rtout.h"
#include "channel/sediment.h"
#include "channel/sediment_classes.h"
#include "channel/water_quality.h"
#include "management/irrigation.h"
#include "network/step_trace.h"
#include "network/transfer.h"
#include "state/parm.h"
#include "state/zero_fill.h"

namespace zelk {

namespace {

using zero_detail::clear;

void route_water(Parm& p) {
    if (p.ievent == 0) {
        if (p.irte == 0) {
            mark_step(p, Step::rtday);
            rtday(p);
        } else if (p.irte == 1) {
            mark_step(p, Step::rtmusk);
            rtmusk(p);
        }
    } else {
        if (p.irte == 0) {
            mark_step(p, Step::rtdt);
            rtdt(p);
        } else if (p.irte == 1) {
            mark_step(p, Step::rthmusk);
            rthmusk(p);
        }
    }
}

// Transmission losses into the bank storage (the share trnsrch to the deep
// aquifers of the reach's subbasin), revap and return flow from the banks.
void bank_storage(Parm& p, float outflow) {
    const int jrch = p.inum1;
    float b = p.bankst(jrch);
    if (p.rttlc > 0.0f) {
        b += p.rttlc * (1.0f - p.trnsrch);
        // Spread over the subbasin's HRUs as a depth; a subbasin without
        // area has no aquifer to take it.
        const float sub_ha = p.sub_fr(jrch) * p.da_ha;
        if (p.da_ha > 1.0e-9f && sub_ha > 0.0f) {
            const float d = p.rttlc * p.trnsrch / (10.0f * sub_ha);
            const int first = p.hru1(jrch);
            for (int j = first; j <= first + p.hrutot(jrch) - 1; ++j) p.deepst(j) += d;
        }
    }
    p.revapday = std::min(p.pet_day * p.ch_revap(jrch) * p.ch_l2(jrch) * p.ch_w(2, jrch), b);
    p.qdbank = (1.0f - p.alpha_bnke(jrch)) * (b - p.revapday);
    p.bankst(jrch) = b - p.revapday - p.qdbank;
    p.rtwtr = outflow + p.qdbank;
    if (p.ievent > 0 && p.nstep > 0) {
        const float share = p.qdbank / static_cast<float>(p.nstep);
        for (int k = 1; k <= p.nstep; ++k) p.hrtwtr(k) += share;
    }
}

void clear_sediment(Parm& p) {
    clear(p.sedrch, p.rch_san, p.rch_sil, p.rch_cla, p.rch_sag, p.rch_lag, p.rch_gra);
}

// A headwater reach passes the sediment of its inflow (less the share rnum1)
// on the days it carries water.
void pass_sediment(Parm& p) {
    const int in = p.inum2;
    const float f = 1.0f - p.rnum1;
    clear_sediment(p);
    if (p.ievent == 0) {
        if (p.rtwtr > 0.0f && p.rchdep > 0.0f) {
            p.sedrch = f * p.varoute(3, in);
            p.rch_san = f * p.varoute(23, in);
            p.rch_sil = f * p.varoute(24, in);
            p.rch_cla = f * p.varoute(25, in);
            p.rch_sag = f * p.varoute(26, in);
            p.rch_lag = f * p.varoute(27, in);
            p.rch_gra = f * p.varoute(28, in);
        }
        return;
    }
    float total = 0.0f;
    for (int k = 1; k <= p.nstep; ++k) {
        if (p.hrtwtr(k) > 0.0f && p.hdepth(k) > 0.0f) {
            p.hsedyld(k) = f * p.hhvaroute(3, in, k);
            total += p.hsedyld(k);
        }
    }
    p.sedrch = total;
    p.rch_sil = total;
}

void route_sediment(Parm& p) {
    clear_sediment(p);
    if (p.ievent != 0) {
        mark_step(p, Step::rthsed);
        rthsed(p);
        return;
    }
    switch (p.ch_eqn(p.inum1)) {
    case 0:
        mark_step(p, Step::rtsed);
        rtsed(p);
        break;
    case 1:
        mark_step(p, Step::rtsed_bagnold);
        rtsed_bagnold(p);
        break;
    case 2:
        mark_step(p, Step::rtsed_kodatie);
        rtsed_kodatie(p);
        break;
    case 3:
        mark_step(p, Step::rtsed_molinas_wu);
        rtsed_molinas_wu(p);
        break;
    case 4:
        mark_step(p, Step::rtsed_yangsand);
        rtsed_yangsand(p);
        break;
    default:
        break;
    }
}

void water_quality(Parm& p) {
    if (p.ievent == 0) {
        if (p.iwq == 0) {
            mark_step(p, Step::noqual);
            noqual(p);
        } else if (p.iwq == 1) {
            mark_step(p, Step::watqual);
            watqual(p);
        } else if (p.iwq == 2) {
            mark_step(p, Step::watqual2);
            watqual2(p);
        }
    } else {
        if (p.iwq == 0) {
            mark_step(p, Step::hhnoqual);
            hhnoqual(p);
        } else if (p.iwq == 1) {
            mark_step(p, Step::hhwatqual);
            hhwatqual(p);
        }
    }
}

}  // namespace

void rchinit(Parm& p) {
    const int jrch = p.inum1;
    const int in = p.inum2;
    const int o = p.ihout;

    deliver_transfers(p, jrch, in);

    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, o) = 0.0f;
    if (p.ievent > 0) {
        for (int s = 1; s <= p.nstep; ++s)
            for (int k = 1; k <= p.mvaro; ++k) p.hhvaroute(k, o, s) = 0.0f;
    }

    p.bury = 0.0f;
    p.difus = 0.0f;
    clear(p.halgae, p.hbod, p.hchla, p.hdepth, p.hdisox, p.hharea, p.hhstor, p.hhtime, p.hnh4,
          p.hno2, p.hno3, p.horgn, p.horgp, p.hrchwtr, p.hrtwtr, p.hsdti, p.hsedst, p.hsedyld,
          p.hsolp, p.hsolpst, p.hsorpst);

    p.pet_day = p.sub_pet(jrch);
    p.rchwtr = p.rchstor(jrch);
    p.vel_chan(jrch) = 0.0f;

    clear(p.peakr, p.qdbank, p.rcharea, p.rchdep, p.reactb, p.reactw, p.revapday, p.resuspst,
          p.rtevp, p.rttime, p.rttlc, p.rtwtr, p.sdti, p.setlpst, p.solpesto, p.sorpesto, p.soxy,
          p.volatpst);
    clear_sediment(p);
    for (int k = 55; k <= 59; ++k) p.rchdy(k, jrch) = 0.0f;
}

void route(Parm& p) {
    const int jrch = p.inum1;
    p.isub = p.inum3;
    p.iru = p.inum5;
    mark_step(p, Step::rchinit);
    rchinit(p);
    p.vel_chan(jrch) = 0.0f;
    p.dep_chan(jrch) = 0.0f;

    route_water(p);
    p.dep_chan(jrch) = p.rchdep;
    canal_and_banks(p);

    p.ch_orgp(jrch) = 0.0f;
    p.ch_orgn(jrch) = 0.0f;
    for (int k = 55; k <= 59; ++k) p.rchdy(k, jrch) = 0.0f;

    if (p.i_subhw == 0 && p.inum2 == p.inum1) {
        pass_sediment(p);
    } else {
        route_sediment(p);
    }

    water_quality(p);
    if (p.ievent != 0) {
        mark_step(p, Step::rthpest);
        rthpest(p);
    } else {
        mark_step(p, Step::rtpest);
        rtpest(p);
    }
    mark_step(p, Step::rtbact);
    rtbact(p);
    mark_step(p, Step::irr_rch);
    irr_rch(p);
    mark_step(p, Step::rchuse);
    rchuse(p);
    mark_step(p, Step::rtout);
    rtout(p);
}

void canal_and_banks(Parm& p) {
    const int jrch = p.inum1;
    float outflow = p.rtwtr;
    if (p.icanal(jrch) == 1) {
        p.rchstor(jrch) += p.rtwtr;
        outflow = 0.0f;
    }
    bank_storage(p, outflow);
}

void rchuse(Parm& p) {
    const int jrch = p.inum1;
    const float use = 10000.0f * p.wurch(p.i_mo, jrch);
    const float w0 = p.rtwtr;
    p.rtwtr = std::max(0.0f, p.rtwtr - use);
    const bool steps = p.ievent > 0 && p.nstep > 0;
    if (steps) {
        const float per_step = use / static_cast<float>(p.nstep);
        for (int k = 1; k <= p.nstep; ++k) p.hrtwtr(k) = std::max(0.0f, p.hrtwtr(k) - per_step);
    }
    if (p.rtwtr == w0 || !(w0 > 0.01f)) return;

    auto kept = [&](float v) { return v * p.rtwtr / w0; };
    if (kept(p.sedrch) < 1.0e-6f) {
        clear_sediment(p);
    } else {
        p.sedrch = kept(p.sedrch);
        p.rch_san = kept(p.rch_san);
        p.rch_sil = kept(p.rch_sil);
        p.rch_cla = kept(p.rch_cla);
        p.rch_sag = kept(p.rch_sag);
        p.rch_lag = kept(p.rch_lag);
        p.rch_gra = kept(p.rch_gra);
    }
    if (steps) {
        for (int k = 1; k <= p.nstep; ++k)
            p.hsedyld(k) = p.hrtwtr(k) == 0.0f ? 0.0f : kept(p.hsedyld(k));
    }
}

}  // namespace zelk
