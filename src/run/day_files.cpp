// Day-by-day input files back at their first data records between passes.
//
// Each file is rewound and its heading passed over, so that its reader
// (whose first-read flag the restart has set to 1) reads forward to the
// record of the first simulated day exactly as in the first pass: hourly,
// daily and quib record files of the command table, measured weather files,
// daily reservoir outflow files. The daily deposition file is put back at
// the record of the first simulated day, and the monthly deposition index
// is counted again from the series' first month at the start of the pass.
#include "input/input.h"
#include "run/run_detail.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kDepositionUnit = 127;

void rewind_past(Parm& p, UnitRole role, int unit, int heading_lines) {
    Unit& u = p.units.unit(role, unit);
    u.rewind();
    u.req_skip(heading_lines);
}

// The daily deposition file back at the record of the first simulated day.
void reposition_daily_deposition(Parm& p) {
    Unit& u = p.units.unit(UnitRole::deposition, kDepositionUnit);
    u.rewind();
    u.req_skip(5);
    position_daily_deposition(p, u);
}

}  // namespace

void reposition_day_files(Parm& p) {
    for (int row = 1; row <= p.icodes.extent(1); ++row) {
        const int n = p.inum1s(row);
        switch (p.icodes(row)) {
            case 6: rewind_past(p, UnitRole::hourly_record, 200 + n, 6); break;
            case 10: rewind_past(p, UnitRole::daily_record, 555 + n, 6); break;
            case 13: rewind_past(p, UnitRole::inflow_record, 112 + n, 9); break;
            default: break;
        }
    }
    for (int k = 1; k <= p.nrgage && k <= p.rfile.count; ++k)
        if (!p.rfile(k).blank()) rewind_past(p, UnitRole::weather, 100 + k, 4);
    for (int k = 1; k <= p.ntgage && k <= p.tfile.count; ++k)
        if (!p.tfile(k).blank()) rewind_past(p, UnitRole::weather, 118 + k, 4);
    if (!p.slrfile.blank()) rewind_past(p, UnitRole::weather, 137, 1);
    if (!p.rhfile.blank()) rewind_past(p, UnitRole::weather, 138, 1);
    if (!p.wndfile.blank()) rewind_past(p, UnitRole::weather, 139, 1);
    if (!p.petfile.blank()) rewind_past(p, UnitRole::weather, 140, 1);
    for (int k = 1; k <= p.nres && k <= p.iresco.extent(1); ++k)
        if (p.iresco(k) == 3) rewind_past(p, UnitRole::reservoir_outflow, 350 + k, 1);

    if (p.iatmodep == 2 && !p.atmofile.blank()) reposition_daily_deposition(p);
    p.mo_atmo = 0;
    p.ifirstatmo = 1;
}

}  // namespace zelk
