// Evaporation of a reservoir: the daily balance by the reservoir's
// evaporation coefficient (10 evrsv m3 per mm of potential evaporation and
// ha of surface), the sub-daily balance by a fixed 6 m3 per mm and ha
// whatever the coefficient, and the sub-daily day's water balance closing
// with it.
#include <gtest/gtest.h>

#include "waterbodies/res_fixture.h"
#include "waterbodies/reservoir.h"

namespace zelk {
namespace {

using res_test::dbl;
using res_test::expect_rel;
using res_test::res_record;
using res_test::start_day;
using res_test::worked_reservoir;

TEST(ReservoirEvaporation, DailyByTheCoefficientSubDailyByTheFixedFactor) {
    // The worked reservoir's 10 ha under 5 mm of potential evaporation.
    struct Case {
        float evrsv;
        double daily;  // m3: 10 evrsv 5 10
    };
    const Case cases[] = {{0.3f, 150.0}, {0.1f, 50.0}, {0.6f, 300.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evrsv);
        auto d = res_record(0);
        worked_reservoir(*d);
        d->evrsv(1) = c.evrsv;
        d->iresco(1) = 1;
        start_day(*d, 10000.0f);
        res(*d);
        expect_rel(d->resev, c.daily, "daily evaporation");

        // Four steps of 6 hours: 6 x 5 x 10 / 4 = 75 m3 each, 300 m3 a day.
        auto h = res_record(4);
        worked_reservoir(*h);
        h->evrsv(1) = c.evrsv;
        h->iresco(1) = 1;
        h->res_out(1, 4, 1) = 40000.0f;
        for (int t = 1; t <= 4; ++t) {
            h->hhvaroute(2, 1, t) = 2500.0f;
            h->sub_subp_dt(1, t) = 0.5f;
        }
        const double start = dbl(h->res_vol(1));
        start_day(*h, 0.0f);
        reshr(*h);
        expect_rel(h->resev, 300.0, "sub-daily evaporation");
        // start + in + rain - evaporation - seepage - (out - returned use) -
        // use = end.
        const double end = start + dbl(h->resflwi) + dbl(h->respcp) - dbl(h->resev) - dbl(h->ressep) -
                           (dbl(h->resflwo) - 500.0) - 2000.0;
        expect_rel(h->res_vol(1), end, "storage by the balance");
    }
}

}  // namespace
}  // namespace zelk
