// Pre-scan of the HRU files of one subbasin.
//
// Per HRU line of the subbasin file (unit 25): the soil file (unit 9) gives
// the layer count from its depth line, the management file (unit 10) the
// schedule rows, plantings and applied pesticides, the chemical file (unit
// 11) further pesticides, the conservation practice file (unit 12, when the
// HRU names one) its practice rows. Writes mlyr, iopera, mcr (largest
// per-HRU counts so far), pstflg and ils_nofig.
#include <algorithm>
#include <cmath>
#include <string>

#include "support/caps.h"
#include "input/getallo.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

// Layer count of a soil from its depth line: the depths before the first
// one at or below 0.001 mm. A soil whose first depth is at or below 0.001
// is stored by the soil reader with 10 layers, so it counts 10 here.
int soil_layers(const float (&depth)[25]) {
    int n = 25;
    for (int k = 0; k < 25; ++k) {
        if (depth[k] <= 0.001f) {
            n = k;
            break;
        }
    }
    return n == 0 ? 10 : n;
}

// A pesticide number used by an HRU file: flagged in pstflg, which has one
// entry per pesticide database number (`database` names the database).
void flag_pesticide(Parm& p, int number, const Unit& u, const std::string& database) {
    if (number > p.mpdb) {
        fatal("file \"" + u.name() + "\", line " + std::to_string(u.line_number()) +
              ": pesticide number " + std::to_string(number) + " " + database);
    }
    p.pstflg(number) = 1;
}

// Each scan opens the file `name` that the HRU line `origin` names (a
// missing or unnamed file says where it was named).
void scan_soil(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& name, HruScanNotes& notes,
               const std::string& origin) {
    Unit& u = units.open_read(9, name.trimmed(), origin);
    float depth[25] = {};
    u.req_skip(7);
    u.req_fmt(fmt.soil_depths, in_run(depth, 25));
    for (int k = 0; k < 25; ++k) {
        if (!std::isfinite(depth[k])) {
            fatal(at_line("soil file", u) + ": the depth of layer " + std::to_string(k + 1) +
                  " is not a finite number");
        }
    }
    const int layers = soil_layers(depth);
    p.mlyr = std::max(p.mlyr, layers);
    notes.layers.note(layers, at_line("soil file", u) + ": " + std::to_string(layers) + " layers");
    units.close(9);
}

// Every schedule row after the 30 heading lines counts; the schedule tables
// are sized for all of them.
// The rows of a schedule file: each row is a line, and the count is held
// below the largest a project can hold.
void count_row(const Unit& u, std::int64_t& rows) {
    ++rows;
    if (rows > kMaxCount) check_count(at_line("file", u), rows, "schedule rows");
}

void scan_management(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& name,
                     HruScanNotes& notes, const std::string& origin) {
    Unit& u = units.open_read(10, name.trimmed(), origin);
    u.req_skip(30);
    std::int64_t rows = 0;
    std::int64_t plantings = 0;
    for (;;) {
        int mgt_op = 0;
        int number = 0;
        if (!u.keep_fmt(fmt.mgt_row, mgt_op, number)) break;
        count_row(u, rows);
        if (mgt_op == 1) ++plantings;
        if ((mgt_op == 4 || mgt_op == 15) && number > 0) flag_pesticide(p, number, u, notes.pesticides);
    }
    const std::string file = "management file \"" + u.name() + "\": ";
    p.iopera = std::max(p.iopera, static_cast<int>(rows + 1));
    notes.rows.note(rows + 1, file + std::to_string(rows) + " schedule rows");
    p.mcr = std::max(p.mcr, static_cast<int>(plantings));
    notes.plantings.note(plantings, file + std::to_string(plantings) + " plantings");
    units.close(10);
}

// The practice lines after the title share the schedule's row count.
void scan_practices(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& name,
                    HruScanNotes& notes, const std::string& origin) {
    Unit& u = units.open_read(12, name.trimmed(), origin);
    std::int64_t rows = 0;
    if (u.skip_lines(1) == ReadStatus::ok) {
        Text<1> first;
        while (u.keep_fmt(fmt.ops_line, first)) count_row(u, rows);
    }
    p.iopera = std::max(p.iopera, static_cast<int>(rows));
    notes.rows.note(rows, "conservation practice file \"" + u.name() + "\": " + std::to_string(rows) + " practice rows");
    units.close(12);
}

void scan_chemicals(Parm& p, UnitTable& units, const Text<13>& name, const std::string& origin,
                    const HruScanNotes& notes) {
    Unit& u = units.open_read(11, name.trimmed(), origin);
    if (u.skip_lines(11) == ReadStatus::ok) {
        for (;;) {
            int number = 0;
            if (!u.keep_list(number)) break;
            if (number > 0) flag_pesticide(p, number, u, notes.pesticides);
        }
    }
    units.close(11);
}

}  // namespace

void hruallo(Parm& p, UnitTable& units, const HruScanLayouts& fmt, HruScanNotes& notes) {
    Unit& sub = units.unit(25);
    for (int j = p.mhru1; j <= p.mhru; ++j) {
        Text<13> hrufile, mgtfile, solfile, chmfile, gwfile, opsfile;
        int routing = 0;
        if (!sub.keep_fmt(fmt.hru_line, hrufile, mgtfile, solfile, chmfile, gwfile, opsfile, routing)) return;
        if (routing > 0) p.ils_nofig = 1;

        caps(mgtfile);
        caps(solfile);
        caps(chmfile);
        caps(opsfile);

        const std::string origin = at_line("subbasin file", sub);
        scan_soil(p, units, fmt, solfile, notes, origin);
        scan_management(p, units, fmt, mgtfile, notes, origin);
        scan_chemicals(p, units, chmfile, origin, notes);
        if (!opsfile.blank()) scan_practices(p, units, fmt, opsfile, notes, origin);
    }
}

}  // namespace zelk
