// Save, saveconc and sub-daily hydrograph rows.
//
// Reads: the current command (ihout, inum1, inum2, inum3), the clock (iyr,
// iida, i, curyr, nyskip), ievent, nstep, idt (min), iphr, mvaro and the
// location's day and step values (varoute, hhvaroute). Writes: the rows to
// the save units (40 + n, 50 + n) and to unit 83; saveconc in a sub-daily
// run also rebuilds varoute(:, ihout) from the steps.
#include "network/saves.h"

#include <array>

#include "network/hydrograph_ops.h"
#include "network/records.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kSaveFiles = 10;
constexpr int kSaveconcFiles = 50;
constexpr int kSaveUnit = 40;
constexpr int kSaveconcUnit = 50;
constexpr int kHourqUnit = 83;
constexpr int kConcValues = 19;
constexpr float kDayWater = 0.1f;     // m3 below which a day row is zeros
constexpr float kStepWater = 0.001f;  // the same for a step row
constexpr float kSecondsPerDay = 86400.0f;

// The layouts of the rows, next to the headings the routing command reader
// writes (" DAY YEAR HR  WATER m^3 ..."; " Year  Day Step  FLOWm^3/s ...").
struct SaveLayouts {
    Layout day_dated = compile_layout("(1X,I3,1X,I4,4X,18(E11.5,1X),F11.1)");
    Layout undated = compile_layout("(18(E11.5,','),F11.1)");
    Layout step_dated = compile_layout("(1X,I3,1X,I4,1X,I2,1X,18(E11.5,1X),F11.1)");
    Layout conc_day = compile_layout("(1X,I4,2X,I3,3X,A4,19(1X,E10.3))");
    Layout conc_step = compile_layout("(1X,I4,2X,I3,1X,I4,19(1X,E10.3))");
    Layout hourq = compile_layout("(4I6,1X,E10.5)");
};

const SaveLayouts& layouts() {
    static const SaveLayouts l;
    return l;
}

// Slot values of one location (a day, or a step).
struct Slots {
    const Parm& p;
    int l;
    int s;  // 0: the day values
    float operator()(int k) const { return s == 0 ? p.varoute(k, l) : p.hhvaroute(k, l, s); }
};

// The 18 loads in record order and the temperature.
std::array<float, kRecordLoads> loads_of(const Slots& v) {
    std::array<float, kRecordLoads> out{};
    for (int n = 0; n < kRecordLoads; ++n)
        out[static_cast<std::size_t>(n)] = v(kRecordLoadSlot[static_cast<std::size_t>(n)]);
    return out;
}

// The 19 values of a saveconc row from water w (m3) over `seconds`; the
// bacteria, concentrations in the day and in the steps, as they are.
std::array<float, kConcValues> concentrations(const Slots& v, float seconds, bool step_row) {
    std::array<float, kConcValues> c{};
    const float w = v(2);
    if (!(w > (step_row ? kStepWater : kDayWater))) return c;
    const float per_kg = 1000.0f / w;  // kg in w m3 to mg/L
    c[0] = w / seconds;
    c[1] = v(3) * 1.0e6f / w;
    c[2] = v(4) * per_kg;
    c[3] = v(5) * per_kg;
    c[4] = v(6) * per_kg;
    c[5] = v(14) * per_kg;
    c[6] = v(15) * per_kg;
    c[7] = v(7) * per_kg;
    c[8] = v(16) * per_kg;
    c[9] = v(17) * per_kg;
    c[10] = v(13) * 1.0e6f / w;
    c[11] = v(11) / (1000.0f * w);
    c[12] = v(12) / (1000.0f * w);
    c[13] = v(18);
    c[14] = v(19);
    c[15] = v(20) * per_kg;
    c[16] = v(21) * per_kg;
    c[17] = v(22) * per_kg;
    c[18] = v(1);
    return c;
}

// A sub-daily day rebuilt from its steps: the water summed; with more than
// 0.1 m3 every load summed, the temperature and the bacteria mixed by
// water.
void day_from_steps(Parm& p, int l) {
    for (int k = 1; k <= p.mvaro; ++k) p.varoute(k, l) = 0.0f;
    float w = 0.0f;
    for (int s = 1; s <= p.nstep; ++s) w += p.hhvaroute(2, l, s);
    p.varoute(2, l) = w;
    if (!(w > kDayWater)) return;
    for (int s = 1; s <= p.nstep; ++s) {
        const float ws = p.hhvaroute(2, l, s);
        for (int k = 3; k <= p.mvaro; ++k) {
            if (bacteria_slot(k)) continue;
            p.varoute(k, l) += p.hhvaroute(k, l, s);
        }
        for (int k : {1, 18, 19}) p.varoute(k, l) += ws * p.hhvaroute(k, l, s);
    }
    for (int k : {1, 18, 19}) p.varoute(k, l) /= w;
}

}  // namespace

void save(Parm& p) {
    const int n = p.inum1;
    if (n < 1 || n > kSaveFiles) return;
    Unit& u = p.units.unit(UnitRole::save, kSaveUnit + n);
    const SaveLayouts& f = layouts();
    const int l = p.ihout;
    const bool dated = p.inum3 == 0;

    if (p.ievent == 1 && p.inum2 == 1) {
        for (int s = 1; s <= p.nstep; ++s) {
            const Slots v{p, l, s};
            const auto a = loads_of(v);
            if (dated) {
                u.write_fmt(f.step_dated, p.iida, p.iyr, s - 1, out_run(a.data(), kRecordLoads), v(1));
            } else {
                u.write_fmt(f.undated, out_run(a.data(), kRecordLoads), v(1));
            }
        }
        return;
    }
    const Slots v{p, l, 0};
    const auto a = loads_of(v);
    if (dated) {
        u.write_fmt(f.day_dated, p.iida, p.iyr, out_run(a.data(), kRecordLoads), v(1));
    } else {
        u.write_fmt(f.undated, out_run(a.data(), kRecordLoads), v(1));
    }
}

void saveconc(Parm& p) {
    const int n = p.inum1;
    if (n < 1 || n > kSaveconcFiles) return;
    Unit& u = p.units.unit(UnitRole::save, kSaveconcUnit + n);
    const SaveLayouts& f = layouts();
    const int l = p.ihout;

    if (p.ievent == 1 && p.inum2 == 1) {
        if (p.curyr <= p.nyskip) return;
        const float seconds = 60.0f * static_cast<float>(p.idt);
        for (int s = 1; s <= p.nstep; ++s) {
            const auto c = concentrations(Slots{p, l, s}, seconds, true);
            u.write_fmt(f.conc_step, p.iyr, p.iida, s - 1, out_run(c.data(), kConcValues));
        }
        return;
    }
    if (p.ievent == 1) day_from_steps(p, l);
    const auto c = concentrations(Slots{p, l, 0}, kSecondsPerDay, false);
    u.write_fmt(f.conc_day, p.iyr, p.iida, "   0", out_run(c.data(), kConcValues));
}

void print_hyd(Parm& p) {
    if (p.iphr < 1 || p.curyr <= p.nyskip) return;
    Unit& u = p.units.unit(UnitRole::output, kHourqUnit);
    const Layout& f = layouts().hourq;
    const int l = p.ihout;
    for (int s = 1; s <= p.nstep; ++s) u.write_fmt(f, p.iyr, p.i, s, l, p.hhvaroute(2, l, s));
}

}  // namespace zelk
