// Rows of the pesticide table.
//
// Reads: iprp, nhru, npmx, hrupest, subnum, hruno, iyr, iida, mo_chk and
// values 1 and 2 (dissolved and sorbed pesticide in surface runoff, mg) of
// hrupstd, hrupstm, hrupsty (pesticide, value, HRU). Writes unit 30.
#include "output/pesticide_rows.h"

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kUnitPst = 30;  // "output.pst"
constexpr int kRowValues = 250;

struct PstLayouts {
    Layout day = compile_layout("(1X,A5,A4,1X,I4,1X,I3,1X,250(E16.4,1X))");
    Layout year = compile_layout("(1X,A5,A4,1X,I4,4X,1X,250(E16.4,1X))");
    Layout more = compile_layout("(250(E16.4,1X))");  // the lines that go on
};

const PstLayouts& layouts() {
    static const PstLayouts l;
    return l;
}

// The rows of one period's sums; `period` is the day or month of the
// label, or 0 for the yearly rows.
void pst_rows(Parm& p, const Array3<float>& sums, const Layout& head, int period) {
    if (p.iprp != 1 || p.npmx < 1) return;
    Unit& u = p.units.unit(UnitRole::output, kUnitPst);
    const PstLayouts& l = layouts();
    for (int j = 1; j <= p.nhru; ++j) {
        if (p.hrupest(j) != 1) continue;
        float load = 0.0f;
        for (int k = 1; k <= p.npmx; ++k) load += sums(k, 1, j) + sums(k, 2, j);
        if (load <= 0.0f) continue;

        float v[kRowValues];
        int n = 0;
        bool first = true;
        auto flush = [&] {
            if (first) {
                const OutItem vals = out_run(v, n);
                if (period > 0) {
                    u.write_fmt(head, p.subnum(j), p.hruno(j), p.iyr, period, vals);
                } else {
                    u.write_fmt(head, p.subnum(j), p.hruno(j), p.iyr, vals);
                }
                first = false;
            } else {
                u.write_fmt(l.more, out_run(v, n));
            }
            n = 0;
        };
        for (int k = 1; k <= p.npmx; ++k) {
            if (n == kRowValues) flush();
            v[n++] = sums(k, 1, j);
            v[n++] = sums(k, 2, j);
        }
        flush();
    }
}

}  // namespace

void pst_day_rows(Parm& p) { pst_rows(p, p.hrupstd, layouts().day, p.iida); }

void pst_month_rows(Parm& p) { pst_rows(p, p.hrupstm, layouts().day, p.mo_chk); }

void pst_year_rows(Parm& p) { pst_rows(p, p.hrupsty, layouts().year, 0); }

}  // namespace zelk
