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

using startup_io::skip_line_opt;

constexpr int kWwqUnit = 101;

void default_if_not_positive(float& x, float d) {
    if (x <= 0.0f) x = d;
}

void read_wwq_lines(Parm& p, Unit& u) {
    if (!skip_line_opt(u)) return;  // title
    if (!u.keep_list(in(p.lao))) return;
    if (!u.keep_list(in(p.igropt))) return;
    float* const values[] = {&p.ai0,  &p.ai1,     &p.ai2,     &p.ai3,     &p.ai4,  &p.ai5,
                             &p.ai6,  &p.mumax,   &p.rhoq,    &p.tfact,   &p.k_l,  &p.k_n,
                             &p.k_p,  &p.lambda0, &p.lambda1, &p.lambda2, &p.p_n,  &p.chla_subco};
    for (float* v : values) {
        if (!u.keep_list(in(*v))) return;
    }
}

}  // namespace

void readwwq(Parm& p) {
    Unit& u = p.units.unit(kWwqUnit);
    read_wwq_lines(p, u);

    if (p.igropt < 1) p.igropt = 2;
    default_if_not_positive(p.ai0, 50.0f);
    default_if_not_positive(p.ai1, 0.08f);
    default_if_not_positive(p.ai2, 0.015f);
    default_if_not_positive(p.ai3, 1.6f);
    default_if_not_positive(p.ai4, 2.0f);
    default_if_not_positive(p.ai5, 3.5f);
    default_if_not_positive(p.ai6, 1.07f);
    default_if_not_positive(p.mumax, 2.0f);
    default_if_not_positive(p.rhoq, 2.5f);
    default_if_not_positive(p.tfact, 0.3f);
    default_if_not_positive(p.k_l, 0.75f);
    default_if_not_positive(p.k_n, 0.02f);
    default_if_not_positive(p.k_p, 0.025f);
    default_if_not_positive(p.lambda0, 1.0f);
    default_if_not_positive(p.lambda1, 0.03f);
    default_if_not_positive(p.lambda2, 0.054f);
    default_if_not_positive(p.p_n, 0.5f);
    default_if_not_positive(p.chla_subco, 40.0f);
    p.lao = 2;

    p.k_l = p.k_l * 0.06f;  // to the light units of the algal growth routine
    if (p.ievent > 0) {
        p.mumax = p.mumax / 24.0f;
        p.rhoq = p.rhoq / 24.0f;
    }
    p.units.close(kWwqUnit);
}

}  // namespace zelk
