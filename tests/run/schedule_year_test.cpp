// The management year of a schedule against the calendar of a run: for
// every first day and both hemispheres, a first year that starts late runs
// only the operations on or after its first day, and every later year runs
// the whole year of its rotation, year after year: from its first day on,
// a late start performs what a run from day 1 performs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_sizes.h"
#include "management/operatn.h"
#include "run/run_detail.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {
namespace {

// One schedule row: a release/impound row (code 13) whose parameter is its
// own label, due on `day` or past the heat-unit fraction `phu`; or the end
// of a year of the rotation (day and phu 0, label 0).
struct Row {
    int day;
    float phu;
    int label;
};
constexpr Row kEnd{0, 0.0f, 0};

// An operation that ran: the calendar year, the day (366: at the year-end
// rollover) and the row's label.
struct Done {
    int year, day, label;
    bool operator==(const Done& o) const { return year == o.year && day == o.day && label == o.label; }
};

std::string text(const std::vector<Done>& v) {
    std::string s;
    for (const Done& d : v) s += std::to_string(d.year) + "/" + std::to_string(d.day) + ":" + std::to_string(d.label) + " ";
    return s;
}

std::unique_ptr<Parm> hru_with(const std::vector<Row>& rows, float latitude, int idaf) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = 1;
    c.msub = 1;
    c.iopera = static_cast<int>(rows.size());
    set_counts(*p, c);
    allocate_parms(*p);
    p->nhru = 1;
    p->hru_sub(1) = 1;
    p->sub_lat(1) = latitude;
    p->idaf = idaf;
    p->iyr = 2001;
    p->ndays.copy_from(p->ndays_noleap);
    // Normals whose heat units come to 1/365 of the year's a day, as the
    // days of three_years add them.
    for (int m = 1; m <= 12; ++m) p->tmpmx(m, 1) = p->tmpmn(m, 1) = 1.0f;
    p->phutot(1) = 365.0f;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int r = static_cast<int>(n) + 1;
        p->mgtop(r, 1) = rows[n].label == 0 ? 17 : 13;
        p->idop(r, 1) = rows[n].day;
        p->phu_op(r, 1) = rows[n].phu;
        p->mgt1iop(r, 1) = rows[n].label;
    }
    p->nopmx(1) = static_cast<int>(rows.size());
    p->nop(1) = 1;
    p->imp_trig(1) = 0;
    return p;
}

// Three common years of the run's calendar for the HRU: its day runs the
// schedule while its year is open, with the heat-unit index rising evenly
// to 1 over a calendar year (the rollover sets it back to 0).
std::vector<Done> three_years(Parm& p) {
    std::vector<Done> done;
    const auto note = [&](int day) {
        if (p.imp_trig(1) == 0) return;
        done.push_back({p.iyr, day, p.imp_trig(1)});
        p.imp_trig(1) = 0;
    };
    for (p.curyr = 1; p.curyr <= 3; ++p.curyr) {
        p.id1 = p.curyr == 1 && p.idaf > 0 ? p.idaf : 1;
        if (p.curyr == 1) schedule_first_day(p);
        for (p.i = p.id1; p.i <= 365; ++p.i) {
            p.iida = p.i;
            p.phubase(1) += 1.0f / 365.0f;
            if (p.yr_skip(1) == 0) {
                p.ihru = 1;
                operatn(p);
            }
            note(p.i);
        }
        schedule_year_end(p, 1);
        note(366);
        p.iyr += 1;
    }
    return done;
}

TEST(ScheduleYear, LateFirstYearsAndEveryLaterYear) {
    // Calendar-year rotations: year A on days 100 and 250, year B on days
    // 120 and 300.
    const std::vector<Row> calendar = {{100, 0, 100}, {250, 0, 250}, kEnd, {120, 0, 120}, {300, 0, 300}, kEnd};
    // Rotations written for a year from day 181 to day 180: A on day 250
    // and on day 60, B on 300 and 90; and one whose years end before the
    // calendar year does.
    const std::vector<Row> across = {{250, 0, 250}, {60, 0, 60}, kEnd, {300, 0, 300}, {90, 0, 90}, kEnd};
    const std::vector<Row> within = {{220, 0, 220}, {330, 0, 330}, kEnd, {240, 0, 240}, {350, 0, 350}, kEnd};
    // A year with heat-unit rows ahead of and behind a dated row.
    const std::vector<Row> heat = {{0, 0.1f, 901}, {100, 0, 100}, {0, 0.5f, 902}, kEnd, {120, 0, 120}, kEnd};
    // A last year whose dated row, behind a late heat-unit row, still waits
    // at the year end, right before the rotation's last end-of-year row.
    const std::vector<Row> waiting = {{100, 0, 100}, {250, 0, 250}, kEnd, {0, 0.9f, 903}, {280, 0, 280}, kEnd};
    struct Case {
        const char* what;
        const std::vector<Row>* rows;
        float latitude;
        int idaf;
        std::vector<Done> done;
    };
    const Case cases[] = {
        {"north, day 1", &calendar, 39.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 150", &calendar, 39.0f, 150,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 200", &calendar, 39.0f, 200,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 280", &calendar, 39.0f, 280,
         {{2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        // South of the equator too, whatever the first day.
        {"south, day 1", &calendar, -35.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"south, day 150", &calendar, -35.0f, 150,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"south, day 200", &calendar, -35.0f, 200,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        // A year whose rows are not in date order: the row dated before the
        // first day waits behind the later one, as it does from day 1, and
        // the year end passes over it.
        {"south, day 200, a year across the calendar", &across, -35.0f, 200,
         {{2001, 250, 250}, {2002, 300, 300}, {2003, 250, 250}}},
        {"south, day 1, a year across the calendar", &across, -35.0f, 1,
         {{2001, 250, 250}, {2002, 300, 300}, {2003, 250, 250}}},
        {"south, day 200, years within the calendar", &within, -35.0f, 200,
         {{2001, 220, 220}, {2001, 330, 330}, {2002, 240, 240}, {2002, 350, 350}, {2003, 220, 220}, {2003, 330, 330}}},
        {"south, day 230", &within, -35.0f, 230,
         {{2001, 330, 330}, {2002, 240, 240}, {2002, 350, 350}, {2003, 220, 220}, {2003, 330, 330}}},
        // A late start takes the heat-unit rows whose fraction the normals
        // pass before its first day as done, and starts its index where
        // the normals leave it.
        {"north, day 200, heat units", &heat, 39.0f, 200,
         {{2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100}, {2003, 183, 902}}},
        {"south, day 150, heat units", &heat, -35.0f, 150,
         {{2001, 183, 902}, {2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100}, {2003, 183, 902}}},
        // The waiting row is passed over and the rotation starts again.
        {"north, day 1, a row waiting at the end of the rotation", &waiting, 39.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 329, 903}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 1, heat units", &heat, 39.0f, 1,
         {{2001, 37, 901}, {2001, 100, 100}, {2001, 183, 902}, {2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100},
          {2003, 183, 902}}},
    };
    for (const Case& c : cases) {
        auto p = hru_with(*c.rows, c.latitude, c.idaf);
        const std::vector<Done> done = three_years(*p);
        EXPECT_EQ(text(done), text(c.done)) << c.what;
    }
}

// The operations of the day-1 run from day `from` of the first year on.
std::vector<Done> from_day(const std::vector<Done>& all, int from) {
    std::vector<Done> v;
    for (const Done& d : all)
        if (d.year > 2001 || d.day >= from) v.push_back(d);
    return v;
}

TEST(ScheduleYear, ALateStartPerformsFromItsFirstDayWhatADayOneRunDoes) {
    // Rows dated in and out of order, several on one day, a year of one
    // row, a year whose rows all come before most first days, a year
    // without rows, and heat-unit rows ahead of, behind and between dated
    // rows.
    const std::vector<std::vector<Row>> rotations = {
        {{0, 0.1f, 901}, {100, 0, 100}, {0, 0.5f, 902}, kEnd, {120, 0, 120}, kEnd},
        {{100, 0, 100}, {0, 0.3f, 903}, {250, 0, 250}, kEnd, {0, 0.2f, 904}, {0, 0.6f, 905}, {300, 0, 300}, kEnd},
        {{100, 0, 100}, {250, 0, 250}, kEnd, {0, 0.9f, 906}, {280, 0, 280}, kEnd},
        {{100, 0, 100}, {250, 0, 250}, kEnd, {120, 0, 120}, {300, 0, 300}, kEnd},
        {{250, 0, 250}, {60, 0, 60}, kEnd, {300, 0, 300}, {90, 0, 90}, kEnd},
        {{300, 0, 300}, {100, 0, 100}, {200, 0, 200}, kEnd, {50, 0, 50}, kEnd},
        {{150, 0, 150}, {150, 0, 151}, {181, 0, 181}, kEnd, {179, 0, 179}, {180, 0, 180}, kEnd},
        {{20, 0, 20}, {40, 0, 40}, kEnd, kEnd, {365, 0, 365}, kEnd},
    };
    for (const float latitude : {39.0f, -35.0f}) {
        for (std::size_t n = 0; n < rotations.size(); ++n) {
            auto day_one = hru_with(rotations[n], latitude, 1);
            const std::vector<Done> all = three_years(*day_one);
            for (const int idaf : {2, 60, 101, 150, 180, 181, 182, 200, 251, 301, 365}) {
                auto late = hru_with(rotations[n], latitude, idaf);
                EXPECT_EQ(text(three_years(*late)), text(from_day(all, idaf)))
                    << "rotation " << n + 1 << ", latitude " << latitude << ", first day " << idaf;
            }
        }
    }
}

}  // namespace
}  // namespace zelk
