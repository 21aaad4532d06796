// Watershed water-quality file: the basin-wide constants of the in-stream
// water-quality model.
//
// Reads unit 101 (opened by readbsn). Every line may be missing: reading
// stops at the end of the file and the fields left get their defaults; an
// unreadable value leaves its field as it was. Writes lao, igropt, ai0-ai6,
// mumax and rhoq (per day, per hour in sub-daily runs), tfact, k_l (stored
// × 0.06), k_n, k_p, lambda0-lambda2, p_n and chla_subco.

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::keep_bounded;
using startup_io::kNoBound;
using startup_io::skip_line_opt;

constexpr int kWwqUnit = 101;

// Bounds of lines 4 to 21 in order. Every value of 0 or less takes its
// default, so none has a lower bound; the upper bounds lie far beyond any
// stream, and shares stay shares.
constexpr Bound kWwqBounds[] = {
    {"AI0", -kNoBound, 1000.0f},       // ug chla/mg algae
    {"AI1", -kNoBound, 1.0f},          // share of algal biomass that is N
    {"AI2", -kNoBound, 1.0f},          // share that is P
    {"AI3", -kNoBound, 100.0f},        // mg O2/mg algae
    {"AI4", -kNoBound, 100.0f},        // mg O2/mg algae
    {"AI5", -kNoBound, 100.0f},        // mg O2/mg NH3-N
    {"AI6", -kNoBound, 100.0f},        // mg O2/mg NO2-N
    {"MUMAX", -kNoBound, 100.0f},      // 1/day
    {"RHOQ", -kNoBound, 100.0f},       // 1/day
    {"TFACT", -kNoBound, 1.0f},        // share of the radiation
    {"K_L", -kNoBound, 100.0f},        // kJ/(m2 min)
    {"K_N", -kNoBound, 100.0f},        // mg N/l
    {"K_P", -kNoBound, 100.0f},        // mg P/l
    {"LAMBDA0", -kNoBound, 100.0f},    // 1/m
    {"LAMBDA1", -kNoBound, 100.0f},    // 1/(m ug chla/l)
    {"LAMBDA2", -kNoBound, 100.0f},    // (1/m)(ug chla/l)^(-2/3)
    {"P_N", -kNoBound, 1.0f},          // preference for ammonia
    {"CHLA_SUBCO", -kNoBound, 1000.0f},
};

void read_wwq_lines(Parm& p, Unit& u) {
    if (!skip_line_opt(u)) return;  // title
    if (!u.keep_list(in(p.lao))) return;
    if (!u.keep_list(in(p.igropt))) return;
    float* const values[] = {&p.ai0,  &p.ai1,     &p.ai2,     &p.ai3,     &p.ai4,  &p.ai5,
                             &p.ai6,  &p.mumax,   &p.rhoq,    &p.tfact,   &p.k_l,  &p.k_n,
                             &p.k_p,  &p.lambda0, &p.lambda1, &p.lambda2, &p.p_n,  &p.chla_subco};
    static_assert(sizeof(values) / sizeof(values[0]) == sizeof(kWwqBounds) / sizeof(kWwqBounds[0]));
    int k = 0;
    for (float* v : values) {
        if (!keep_bounded(u, *v, kWwqBounds[k++])) return;
    }
}

}  // namespace

void readwwq(Parm& p) {
    Unit& u = p.units.unit(kWwqUnit);
    read_wwq_lines(p, u);

    if (p.igropt < 1) p.igropt = 2;
    // The inflow's algae are its chlorophyll-a over ai0: a ratio too small
    // to divide by takes the default as 0 does.
    below(p.ai0, 1.0e-6f, 50.0f);
    at_most(p.ai1, 0.0f, 0.08f);
    at_most(p.ai2, 0.0f, 0.015f);
    at_most(p.ai3, 0.0f, 1.6f);
    at_most(p.ai4, 0.0f, 2.0f);
    at_most(p.ai5, 0.0f, 3.5f);
    at_most(p.ai6, 0.0f, 1.07f);
    at_most(p.mumax, 0.0f, 2.0f);
    at_most(p.rhoq, 0.0f, 2.5f);
    at_most(p.tfact, 0.0f, 0.3f);
    at_most(p.k_l, 0.0f, 0.75f);
    at_most(p.k_n, 0.0f, 0.02f);
    at_most(p.k_p, 0.0f, 0.025f);
    at_most(p.lambda0, 0.0f, 1.0f);
    at_most(p.lambda1, 0.0f, 0.03f);
    at_most(p.lambda2, 0.0f, 0.054f);
    at_most(p.p_n, 0.0f, 0.5f);
    at_most(p.chla_subco, 0.0f, 40.0f);
    p.lao = 2;

    p.k_l = p.k_l * 0.06f;  // to the light units of the algal growth routine
    if (p.ievent > 0) {
        p.mumax = p.mumax / 24.0f;
        p.rhoq = p.rhoq / 24.0f;
    }
    p.units.close(kWwqUnit);
}

}  // namespace zelk
