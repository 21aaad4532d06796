// Records of the management event log "output.mgt".
//
// Reads, for HRU j: subnum, hruno, hru_km (km2), phubase, phuacc, sol_sw
// (mm), bio_ms, sol_rsd(1, j), sol_sumno3, sol_sumsolp (kg/ha), the clock
// (iyr, i_mo, iida) and, for the harvest records, the stress-day sums and
// the yields of the operation. Writes one line to unit 143 when imgt is 1.
//
// The notes of the schedules go to the input echo "input.std" (unit 24),
// whose tables are all written before the first day: the run summary's
// tables are written as the run goes, and a note there, which can come on
// any day, would stand among the rows of a table.
#include "management/mgt_log.h"

#include <string>
#include <string_view>

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kMgtUnit = 143;
constexpr int kEchoUnit = 24;  // "input.std"
constexpr int kHeadItems = 15;

// The common head, columns 1-140, followed by a record's own tail.
Layout record_layout(std::string_view tail) {
    std::string text = "(A5,1X,A4,3I6,1X,E10.5,1X,2A15,7F10.2";
    text += tail;
    return compile_layout(text);
}

// The record layouts, compiled once.
struct MgtLayouts {
    Layout plain = record_layout(")");
    Layout amount = record_layout(",20X,F10.2)");
    Layout fert = record_layout(",20X,F10.2,10X,5F10.2)");
    Layout irrigate = record_layout(",10X,F10.2,70X,2I7)");
    Layout autoirr = record_layout(",10X,F10.2,70X,I10,10X,I10)");
    Layout tillage = record_layout(",30X,F10.2)");
    Layout harvkill = record_layout(",F10.2,30X,5F10.2)");
    Layout harvest = record_layout(",F10.2,30X,5F10.2,14X,6F10.2)");
};

const MgtLayouts& layouts() {
    static const MgtLayouts l;
    return l;
}

// The items of a record: the common head, then the tail.
struct Record {
    OutItem items[kHeadItems + 12];
    int n = 0;

    Record(const Parm& p, int j, std::string_view name, std::string_view label, float biomass) {
        add(out(p.subnum(j)));
        add(out(p.hruno(j)));
        add(out(p.iyr));
        add(out(p.i_mo));
        add(out(p.iida));
        add(out(p.hru_km(j)));
        add(out(name));
        add(out(label));
        add(out(p.phubase(j)));
        add(out(p.phuacc(j)));
        add(out(p.sol_sw(j)));
        add(out(biomass));
        add(out(p.sol_rsd(1, j)));
        add(out(p.sol_sumno3(j)));
        add(out(p.sol_sumsolp(j)));
    }
    Record(const Parm& p, int j, std::string_view name, std::string_view label)
        : Record(p, j, name, label, p.bio_ms(j)) {}

    void add(const OutItem& it) { items[n++] = it; }
    void stress_sums(const Parm& p, int j) {
        add(out(p.strsn_sum(j)));
        add(out(p.strsp_sum(j)));
        add(out(p.strstmp_sum(j)));
        add(out(p.strsw_sum(j)));
        add(out(p.strsa_sum(j)));
    }
    void write(Parm& p, const Layout& fmt) const {
        p.units.unit(UnitRole::output, kMgtUnit).write_items(fmt, items, n);
    }
};

}  // namespace

void mgt_log(Parm& p, int j, std::string_view name, std::string_view label) {
    if (p.imgt != 1) return;
    Record(p, j, name, label).write(p, layouts().plain);
}

void mgt_log_amount(Parm& p, int j, std::string_view name, std::string_view label, float amount) {
    if (p.imgt != 1) return;
    Record r(p, j, name, label);
    r.add(out(amount));
    r.write(p, layouts().amount);
}

void mgt_log_fert(Parm& p, int j, std::string_view name, std::string_view label, float amount,
                  float no3, float nh3, float orgn, float solp, float orgp) {
    if (p.imgt != 1) return;
    Record r(p, j, name, label);
    r.add(out(amount));
    r.add(out(no3));
    r.add(out(nh3));
    r.add(out(orgn));
    r.add(out(solp));
    r.add(out(orgp));
    r.write(p, layouts().fert);
}

void mgt_log_irrigate(Parm& p, int j, float depth, int source, int number) {
    if (p.imgt != 1) return;
    Record r(p, j, "", "IRRIGATE");
    r.add(out(depth));
    r.add(out(source));
    r.add(out(number));
    r.write(p, layouts().irrigate);
}

void mgt_log_autoirr(Parm& p, int j, float depth, int source, int number) {
    if (p.imgt != 1) return;
    Record r(p, j, "", " AUTOIRR");
    r.add(out(depth));
    r.add(out(source));
    r.add(out(number));
    r.write(p, layouts().autoirr);
}

void mgt_log_tillage(Parm& p, int j, std::string_view name, float mixing) {
    if (p.imgt != 1) return;
    Record r(p, j, name, "TILLAGE");
    r.add(out(mixing));
    r.write(p, layouts().tillage);
}

void mgt_log_harvkill(Parm& p, int j, std::string_view name, float biomass) {
    if (p.imgt != 1) return;
    Record r(p, j, name, "HARV/KILL", biomass);
    r.add(out(p.yield));
    r.stress_sums(p, j);
    r.write(p, layouts().harvkill);
}

void mgt_log_harvest(Parm& p, int j, std::string_view name) {
    if (p.imgt != 1) return;
    Record r(p, j, name, "HARVEST ONLY");
    r.add(out(p.yield));
    r.stress_sums(p, j);
    r.add(out(p.yieldgrn));
    r.add(out(p.yieldbms));
    r.add(out(p.yieldtbr));
    r.add(out(p.yieldrsd));
    r.add(out(p.yieldn));
    r.add(out(p.yieldp));
    r.write(p, layouts().harvest);
}

void mgt_echo_note(Parm& p, std::string_view line) {
    if (!p.units.is_open(UnitRole::output, kEchoUnit)) return;
    Unit& echo = p.units.unit(UnitRole::output, kEchoUnit);
    echo.write_text("");
    echo.write_text(line);
}

}  // namespace zelk
