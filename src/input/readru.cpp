// Routing-unit file: the overland slope length and slope of one landscape
// routing unit and the share of the unit lying in each HRU of its subbasin.
//
// Reads unit 113, opened (and closed) by the routing command reader with iru
// the routing unit and isub its subbasin. Writes ru_ovsl, ru_ovs, ru_k and
// ru_ktc at (isub, iru) and hru_rufr(iru, k) for the k-th HRU of the
// subbasin. The ten heading lines may be missing at the end of the file;
// every HRU of the subbasin needs its line.

#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/text.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::keep_bounded;
using startup_io::check_number;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kRuUnit = 113;

// A slope length below 1e-6 m takes 50 m: no lower bound.
constexpr Bound kOvsl = {"RU_OVSL", -kNoBound, 1.0e5f};  // m
constexpr Bound kOvs = {"RU_OVS", 0.0f, 10.0f};          // m/m
constexpr Bound kShare = {"HRU_RUFR", 0.0f, 1.0f};       // share of the unit in the HRU

// Lines 1-10; reading stops at the end of the file, leaving 0.
void read_heading(Unit& u, float& ovsl, float& ovs) {
    Text<80> title;
    if (!u.opt_line(title)) return;
    float unused = 0.0f;
    if (!u.keep_list(in(unused))) return;
    if (!keep_bounded(u, ovsl, kOvsl)) return;
    if (!keep_bounded(u, ovs, kOvs)) return;
    for (int n = 5; n <= 10; ++n) {
        if (!u.keep_list(in(unused))) return;
    }
}

}  // namespace

void readru(Parm& p) {
    Unit& u = p.units.unit(kRuUnit);
    const int iru = p.iru;
    const int isub = p.isub;
    check_number(u, "routing unit", iru, p.ru_ovsl.extent(2));
    check_number(u, "subbasin", isub, p.ru_ovsl.extent(1));

    float ovsl = 0.0f;
    float ovs = 0.0f;
    read_heading(u, ovsl, ovs);
    if (ovsl < 1.0e-6f) ovsl = 50.0f;

    const int nhru = p.hrutot(isub);
    if (nhru > p.hru_rufr.extent(2)) {
        input_error(u, "subbasin " + std::to_string(isub) + " has " + std::to_string(nhru) +
                           " HRUs, more than the " + std::to_string(p.hru_rufr.extent(2)) +
                           " the routing-unit shares hold");
    }
    float rk = 0.0f;
    for (int k = 1; k <= nhru; ++k) {
        float unused = 0.0f;
        u.req_list(in(unused), in(p.hru_rufr(iru, k)));
        check_bound(u, kShare, p.hru_rufr(iru, k), "HRU " + std::to_string(k));
        const int h = p.hru1(isub) + k - 1;
        check_number(u, "HRU", h, p.usle_k.extent(1));
        rk += p.usle_k(h) * p.hru_rufr(iru, k);
    }

    p.ru_ovsl(isub, iru) = ovsl;
    p.ru_ovs(isub, iru) = ovs;
    p.ru_k(isub, iru) = rk;
    p.ru_ktc(isub, iru) = 0.0f;
}

}  // namespace zelk
