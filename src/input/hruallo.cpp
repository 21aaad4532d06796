// Pre-scan of the HRU files of one subbasin.
//
// Per HRU line of the subbasin file (unit 25): the soil file (unit 9) gives
// the layer count from its depth line, the management file (unit 10) the
// schedule rows, plantings and applied pesticides, the chemical file (unit
// 11) further pesticides, the conservation practice file (unit 12, when the
// HRU names one) its practice rows. Writes mlyr, iopera, mcr (largest
// per-HRU counts so far), pstflg and ils_nofig.
#include <algorithm>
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
// entry per pesticide database number.
void flag_pesticide(Parm& p, int number, const Unit& u) {
    if (number > p.mpdb) {
        fatal("file \"" + u.name() + "\", line " + std::to_string(u.line_number()) +
              ": pesticide number " + std::to_string(number) +
              " is above the largest number of the pesticide database (" +
              std::to_string(p.mpdb) + ")");
    }
    p.pstflg(number) = 1;
}

void scan_soil(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& name) {
    Unit& u = units.open_read(9, name.trimmed());
    float depth[25] = {};
    u.req_skip(7);
    u.req_fmt(fmt.soil_depths, in_run(depth, 25));
    p.mlyr = std::max(p.mlyr, soil_layers(depth));
    units.close(9);
}

// Every schedule row after the 30 heading lines counts; the schedule tables
// are sized for all of them.
void scan_management(Parm& p, UnitTable& units, const HruScanLayouts& fmt,
                     const Text<13>& name) {
    Unit& u = units.open_read(10, name.trimmed());
    u.req_skip(30);
    int rows = 0;
    int plantings = 0;
    for (;;) {
        int mgt_op = 0;
        int number = 0;
        if (!u.keep_fmt(fmt.mgt_row, mgt_op, number)) break;
        ++rows;
        if (mgt_op == 1) ++plantings;
        if ((mgt_op == 4 || mgt_op == 15) && number > 0) flag_pesticide(p, number, u);
    }
    p.iopera = std::max(p.iopera, rows + 1);
    p.mcr = std::max(p.mcr, plantings);
    units.close(10);
}

// The practice lines after the title share the schedule's row count.
void scan_practices(Parm& p, UnitTable& units, const HruScanLayouts& fmt, const Text<13>& name) {
    Unit& u = units.open_read(12, name.trimmed());
    int rows = 0;
    if (u.skip_lines(1) == ReadStatus::ok) {
        Text<1> first;
        while (u.keep_fmt(fmt.ops_line, first)) ++rows;
    }
    p.iopera = std::max(p.iopera, rows);
    units.close(12);
}

void scan_chemicals(Parm& p, UnitTable& units, const Text<13>& name) {
    Unit& u = units.open_read(11, name.trimmed());
    if (u.skip_lines(11) == ReadStatus::ok) {
        for (;;) {
            int number = 0;
            if (!u.keep_list(number)) break;
            if (number > 0) flag_pesticide(p, number, u);
        }
    }
    units.close(11);
}

}  // namespace

void hruallo(Parm& p, UnitTable& units, const HruScanLayouts& fmt) {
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

        scan_soil(p, units, fmt, solfile);
        scan_management(p, units, fmt, mgtfile);
        scan_chemicals(p, units, chmfile);
        if (!opsfile.blank()) scan_practices(p, units, fmt, opsfile);
    }
}

}  // namespace zelk
