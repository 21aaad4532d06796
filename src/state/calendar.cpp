// Calendar conversions on the cumulative-day tables (ndays and its kin).
#include "state/calendar.h"
#include "state/parm.h"

namespace zelk {

void xmon(Parm& p) {
    const int d = p.iida;
    if (d <= p.ndays(2)) {
        p.i_mo = 1;
        return;
    }
    for (int m = 2; m <= 12; ++m) {
        if (d <= p.ndays(m + 1)) {
            p.i_mo = m;
            return;
        }
    }
    p.i_mo = 1;  // the day after the last day of the year
}

int jdt(const Array1<int>& numdays, int day, int month) {
    if (month < 1 || month > 12) return 0;
    if (month <= 2) return day + numdays(month);
    return day + numdays(month) - 1;
}

int icl(const Parm& p, int day) { return day - p.ndays(p.i_mo); }

}  // namespace zelk
