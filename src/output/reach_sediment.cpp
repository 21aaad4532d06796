// Rows of the reach sediment table "output.sed".
//
// Reads: subtot, subgis(j), rch_dakm(j) (km2), rchdy, rchmono, rchyro,
// rchaao (slot, reach), iida, mo_chk, iyr, idlast. Writes: rows of unit 84;
// rsedyr also rchyro(58, j).
#include "output/reach_sediment.h"

#include <array>

#include "output/finite_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kSedUnit = 84;
constexpr int kValues = 19;
using Slots = std::array<int, kValues>;

// Where the 19 values come from: the daily record rchdy and the period
// sums. The last value of a period row is its mean concentration.
constexpr Slots kDaySlots = {5, 6, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
constexpr Slots kPeriodSlots = {3, 4, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};

struct SedLayouts {
    Layout row = compile_layout("('REACH ',I4,1X,I8,1X,I5,20E12.4)");
    Layout annual = compile_layout("('REACH ',I4,1X,I8,1X,F5.1,20E12.4)");
};

const SedLayouts& layouts() {
    static const SedLayouts l;
    return l;
}

// One row of reach j: the period field, the area and the 19 values of
// column j of `sums` (slot, reach) at `slots`, the last one `conc` instead.
template <class Field>
void write_row(Parm& p, const Layout& fmt, int j, Field period, const Array2<float>& sums, const Slots& slots,
               float conc) {
    float v[kValues];
    for (int k = 0; k < kValues - 1; ++k) v[k] = sums(slots[static_cast<std::size_t>(k)], j);
    v[kValues - 1] = conc;
    check_row(p, ObjectKind::reach, j, RowNames{"output.sed"}, v, kValues);
    OutItem items[4 + kValues];
    items[0] = out(j);
    items[1] = out(p.subgis(j));
    items[2] = out(period);
    items[3] = out(p.rch_dakm(j));
    for (int k = 0; k < kValues; ++k) items[4 + k] = out(v[k]);
    p.units.unit(UnitRole::output, kSedUnit).write_items(fmt, items, 4 + kValues);
}

}  // namespace

void rseday(Parm& p) {
    for (int j = 1; j <= p.subtot; ++j) {
        write_row(p, layouts().row, j, p.iida, p.rchdy, kDaySlots, p.rchdy(kDaySlots.back(), j));
    }
}

void rsedmon(Parm& p, int days) {
    for (int j = 1; j <= p.subtot; ++j) {
        const float conc = p.rchmono(kPeriodSlots.back(), j) / static_cast<float>(days);
        write_row(p, layouts().row, j, p.mo_chk, p.rchmono, kPeriodSlots, conc);
    }
}

void rsedyr(Parm& p) {
    for (int j = 1; j <= p.subtot; ++j) {
        float& conc = p.rchyro(kPeriodSlots.back(), j);
        conc = conc / static_cast<float>(p.idlast);
        write_row(p, layouts().row, j, p.iyr, p.rchyro, kPeriodSlots, conc);
    }
}

void rsedaa(Parm& p, float years) {
    for (int j = 1; j <= p.subtot; ++j) {
        write_row(p, layouts().annual, j, years, p.rchaao, kPeriodSlots, p.rchaao(kPeriodSlots.back(), j));
    }
}

}  // namespace zelk
