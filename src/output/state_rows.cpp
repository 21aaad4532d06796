// Daily rows of soil water, channel velocity and depth, and the year-end
// channel dimensions.
//
// Reads: isto, itemp, ideg, nhru, nrch, iida, iyr, sol_nly, sol_st (mm),
// vel_chan (m/s), dep_chan (m), ch_d (m), ch_w(2, :) (m), ch_s(2, :) (m/m).
// Writes units 129, 141, 142 and 16. A line of more than 500 layers or
// reaches goes on in further lines.
#include "output/state_rows.h"

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUnitSwr = 129;    // "output.swr"
constexpr int kUnitVel = 141;    // "output.vel"
constexpr int kUnitDep = 142;    // "output.dep"
constexpr int kUnitChanDeg = 16;  // "chan.deg"

struct StateLayouts {
    Layout swr = compile_layout("(I5,1X,I5,1X,(500E12.4))");
    Layout flow = compile_layout("(2I5,(500F12.4))");
    Layout deg_head = compile_layout(
        "(/,' Year End',I5,' Channel Dimensions ',/,' Reach','    Depth (m)','  Width (m)','  Slope (m/m)')");
    Layout deg_row = compile_layout("(I4,3F12.4)");
};

const StateLayouts& layouts() {
    static const StateLayouts l;
    return l;
}

}  // namespace

void soil_water_rows(Parm& p) {
    if (p.isto <= 0) return;
    Unit& u = p.units.unit(UnitRole::output, kUnitSwr);
    const Layout& fmt = layouts().swr;
    for (int j = 1; j <= p.nhru; ++j) {
        const int nly = p.sol_nly(j);
        if (nly > 0) {
            u.write_fmt(fmt, p.iida, j, out_run(&p.sol_st(1, j), nly));
        } else {
            u.write_fmt(fmt, p.iida, j);
        }
    }
}

void channel_flow_rows(Parm& p) {
    if (p.itemp != 1 || p.nrch <= 0) return;
    const Layout& fmt = layouts().flow;
    p.units.unit(UnitRole::output, kUnitVel).write_fmt(fmt, p.iida, p.iyr, out_run(&p.vel_chan(1), p.nrch));
    p.units.unit(UnitRole::output, kUnitDep).write_fmt(fmt, p.iida, p.iyr, out_run(&p.dep_chan(1), p.nrch));
}

void channel_dimension_rows(Parm& p) {
    if (p.ideg != 1) return;
    Unit& u = p.units.unit(UnitRole::output, kUnitChanDeg);
    const StateLayouts& l = layouts();
    u.write_fmt(l.deg_head, p.iyr);
    for (int j = 1; j <= p.nrch; ++j) u.write_fmt(l.deg_row, j, p.ch_d(j), p.ch_w(2, j), p.ch_s(2, j));
}

}  // namespace zelk
