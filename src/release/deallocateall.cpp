// deallocateall: gives back the storage of every created array of the
// record, one array after another; the order has no effect, since nothing
// is read or computed on the way.
// Reads: whether each array is created. Changes: every created array
// becomes not created and holds no storage; the list of the HRUs' columns
// (hru_columns), which points into that storage, is emptied. Nothing else.
#include "release/release.h"

#include "state/parm.h"

namespace zelk {

void deallocateall(Parm& p) {
    const auto release = [](const char*, auto& a) {
        if (a.created()) a.release();
    };
    p.visit_arrays(release);
    p.WeatherWork::visit_arrays(release);
    p.DayWork::visit_arrays(release);
    p.ObjectFiles::visit_arrays(release);
    std::vector<HruColumn>().swap(p.hru_columns);
}

}  // namespace zelk
