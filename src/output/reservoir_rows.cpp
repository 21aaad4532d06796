// Rows of the reservoir table.
//
// Reads: iscen, isproj, iprint, iida, iyr, mo_chk, i, id1, idlast, ndays,
// nres, inum1, iyres, mores, res_vol (m3), res_seci (m) and the reservoir
// sums resoutm, resouty. Writes: the rows to unit 8 or 22; the mean slots
// of resouty (made means in place by the yearly rows).
#include "output/reservoir_rows.h"

#include <algorithm>

#include "output/finite_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/reservoir.h"

namespace zelk {

namespace {

constexpr int kUnitRsv = 8;    // "output.rsv"
constexpr int kUnitRsv2 = 22;  // "output2.rsv"
constexpr int kValues = 41;

// The sums' slot shown in each of the 41 columns; kVolume and kSecchi are
// the reservoir's state at the period's end.
constexpr int kVolume = 0;
constexpr int kSecchi = -1;
constexpr std::array<int, kValues> kColumnSlot = {
    kVolume, 1,  2,  19, 17, 18, 3,  4,  5,  22, 23, 38, 24, 25, 36, 26, 27, 39, 28, 29, 40,
    30,      31, 41, 32, 33, 37, 34, 35, kSecchi, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Slots that hold sums of daily means: flows, and concentrations.
bool flow_slot(int s) { return s == 1 || s == 2; }
bool conc_slot(int s) { return s == 5 || s == 15 || s == 16 || (s >= 36 && s <= 41); }

struct RsvLayouts {
    Layout row = compile_layout("('RES   ',I8,1X,I4,41E12.4)");
    Layout row_year = compile_layout("('RES   ',I8,1X,I4,41E12.4,1X,I4)");
};

const RsvLayouts& layouts() {
    static const RsvLayouts l;
    return l;
}

// The row's values of reservoir j: column k from sums(slot, j) divided by
// `days` for a mean slot.
std::array<float, kValues> period_values(const Parm& p, const Array2<float>& sums, int j, float days) {
    std::array<float, kValues> v{};
    for (int k = 0; k < kValues; ++k) {
        const int s = kColumnSlot[static_cast<std::size_t>(k)];
        float x = 0.0f;
        if (s == kVolume) {
            x = p.res_vol(j);
        } else if (s == kSecchi) {
            x = p.res_seci(j);
        } else {
            x = sums(s, j);
            if (flow_slot(s) || conc_slot(s)) x /= days;
        }
        v[static_cast<std::size_t>(k)] = x;
    }
    return v;
}

// Reservoir j's row, whose values must be finite numbers.
void write_row(const Parm& p, Unit& u, int j, int period, const std::array<float, kValues>& v, bool with_year,
               int year) {
    check_row(p, ObjectKind::reservoir, j,
              RowNames{p.isproj == 1 ? "output2.rsv" : "output.rsv", nullptr, p.hedrsv.data(), kValues}, v.data(),
              kValues);
    const RsvLayouts& l = layouts();
    if (with_year) {
        u.write_fmt(l.row_year, j, period, out_run(v.data(), kValues), year);
    } else {
        u.write_fmt(l.row, j, period, out_run(v.data(), kValues));
    }
}

// Days of the year iyr in which reservoir j operated, up to day i.
int operating_days(const Parm& p, int j) {
    if (p.iyres(j) < p.iyr) return p.idlast;
    if (p.iyres(j) > p.iyr || p.mores(j) > 12) return 0;
    const int start = p.mores(j) <= 1 ? 1 : p.ndays(p.mores(j)) + 1;
    return std::max(0, p.i - std::max(p.id1, start) + 1);
}

}  // namespace

Unit* rsv_unit(Parm& p) {
    if (p.isproj == 1) return &p.units.unit(UnitRole::output, kUnitRsv2);
    if (p.iscen == 1 && (p.isproj == 0 || p.isproj == 2)) return &p.units.unit(UnitRole::output, kUnitRsv);
    return nullptr;
}

void rsv_day_row(Parm& p, const std::array<float, 41>& day) {
    Unit* u = rsv_unit(p);
    if (u == nullptr) return;
    const int j = p.inum1;
    std::array<float, kValues> v{};
    for (int k = 0; k < kValues; ++k) {
        const int s = kColumnSlot[static_cast<std::size_t>(k)];
        if (s == kVolume) {
            v[static_cast<std::size_t>(k)] = p.res_vol(j);
        } else if (s == kSecchi) {
            v[static_cast<std::size_t>(k)] = p.res_seci(j);
        } else if (s == 11) {
            v[static_cast<std::size_t>(k)] = p.difus;  // the day's row shows the diffusion as computed
        } else {
            v[static_cast<std::size_t>(k)] = day[static_cast<std::size_t>(s - 1)];
        }
    }
    write_row(p, *u, j, p.iida, v, true, p.iyr);
}

void rsv_month_rows(Parm& p) {
    Unit* u = rsv_unit(p);
    if (u == nullptr) return;
    const float days = static_cast<float>(std::max(p.idlast, 1));
    for (int j = 1; j <= p.nres; ++j) {
        if (!res_built(p, j, p.mo_chk)) continue;
        write_row(p, *u, j, p.mo_chk, period_values(p, p.resoutm, j, days), p.isproj == 2, p.iyr);
    }
}

void rsv_year_rows(Parm& p) {
    const float days = static_cast<float>(std::max(p.idlast, 1));
    for (int j = 1; j <= p.nres; ++j) {
        const int op = operating_days(p, j);
        const float op_days = static_cast<float>(std::max(op, 1));
        for (int s = 1; s <= kValues; ++s) {
            if (flow_slot(s)) p.resouty(s, j) /= days;
            if (conc_slot(s)) p.resouty(s, j) /= op_days;
        }
    }
    Unit* u = rsv_unit(p);
    if (u == nullptr) return;
    for (int j = 1; j <= p.nres; ++j) {
        if (p.iyres(j) > p.iyr) continue;
        write_row(p, *u, j, p.iyr, period_values(p, p.resouty, j, 1.0f), p.isproj == 2, p.iyr);
    }
}

}  // namespace zelk
