// Location arithmetic of the hydrograph store: addh and sumhyd.
//
// Reads the current command (ihout, inum1, inum2), ievent, nstep, mvaro and
// the day (and step) values of the locations; writes location ihout, slots
// 29..mvaro of the inputs' day values, and shyd(1..8, ihout).
#include "network/hydrograph_ops.h"

#include <algorithm>

#include "state/parm.h"

namespace zelk {

void addh(Parm& p) {
    const int o = p.ihout;
    const int a = p.inum1;
    const int b = p.inum2;
    auto& v = p.varoute;

    for (int k = 1; k <= p.mvaro; ++k) v(k, o) = 0.0f;

    const float w = v(2, a) + v(2, b);
    if (w > kMixWater) {
        for (int k : {1, 18, 19}) v(k, o) = (v(k, a) * v(2, a) + v(k, b) * v(2, b)) / w;
    }
    for (int k = 2; k <= p.mvaro; ++k) {
        if (bacteria_slot(k)) continue;
        v(k, o) = v(k, a) + v(k, b);
    }
    v(2, o) = std::max(0.0f, v(2, o));

    // The steps as the day: temperature and bacteria mixed by water (a step
    // of too little water keeps its temperature and carries no bacteria),
    // the rest added.
    if (p.ievent > 0) {
        auto& h = p.hhvaroute;
        for (int s = 1; s <= p.nstep; ++s) {
            const float ws = h(2, a, s) + h(2, b, s);
            const bool mixed = ws > kMixWater;
            if (mixed) h(1, o, s) = (h(1, a, s) * h(2, a, s) + h(1, b, s) * h(2, b, s)) / ws;
            for (int k = 2; k <= p.mvaro; ++k) {
                if (!bacteria_slot(k)) {
                    h(k, o, s) = h(k, a, s) + h(k, b, s);
                } else {
                    h(k, o, s) = mixed ? (h(k, a, s) * h(2, a, s) + h(k, b, s) * h(2, b, s)) / ws : 0.0f;
                }
            }
        }
    }

    for (int k = 29; k <= p.mvaro; ++k) {
        v(k, a) = 0.0f;
        v(k, b) = 0.0f;
    }
}

void sumhyd(Parm& p) {
    const int l = p.ihout;
    p.shyd(1, l) += p.varoute(2, l);
    p.shyd(2, l) += p.varoute(3, l);
    p.shyd(3, l) += p.varoute(4, l);
    p.shyd(4, l) += p.varoute(5, l);
    p.shyd(5, l) += p.varoute(6, l);
    p.shyd(6, l) += p.varoute(7, l);
    p.shyd(7, l) += p.varoute(11, l);
    p.shyd(8, l) += p.varoute(12, l);
}

}  // namespace zelk
