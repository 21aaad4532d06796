// The management year of a schedule against the calendar of a run: for
// every first day and both hemispheres, a first year that starts late runs
// only the operations on or after its first day, and every later year runs
// the whole year of its rotation, year after year: from its first day on,
// a late start performs what a run from the first day of the management
// year performs (day 1; day 181 south of the equator in a run that starts
// after day 180, whose schedules run from July to June).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "land/weather.h"
#include "management/operatn.h"
#include "management/plant_fixture.h"
#include "management/plantmod.h"
#include "run/run_detail.h"
#include "state/parm.h"

namespace zelk {
namespace {

constexpr int kPlanted = 71;    // curve number a planting row sets, its label
constexpr int kHarvested = 72;  // curve number a harvest-and-kill row sets, its label

// One schedule row, due on `day` or past the heat-unit fraction `phu`: a
// release/impound row (code 13) whose parameter is its own label; a
// planting (code 1) of the harness's plant, or a harvest and kill (code
// 5), each labelled by the curve number it sets; a harvest (code 7) of
// half the shoots; or the end of a year of the rotation (day and phu 0,
// label 0).
struct Row {
    int day;
    float phu;
    int label;
    int code = 13;
};
constexpr Row kEnd{0, 0.0f, 0, 17};
constexpr Row plant_at(int day, float phu) { return {day, phu, kPlanted, 1}; }
constexpr Row harvest_at(int day, float phu) { return {day, phu, kHarvested, 5}; }
constexpr Row cut_at(int day, float phu, int label) { return {day, phu, label, 7}; }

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

// A plant growing from the input: its land-cover class and the share of
// its heat units it starts with.
struct Growing {
    int idc;
    float phuacc;
};

// The harness's normal weather: a mean of 10 deg C every day, so that the
// base index gains 10 / 3650 = 1/365 of the year's heat units a day and
// the plant (base temperature 0, 1280 heat units) 1/128 of its own.
constexpr float kMean = 10.0f;
constexpr float kYearHeat = 3650.0f;
constexpr float kPlantHeat = 1280.0f;

std::unique_ptr<Parm> hru_with(const std::vector<Row>& rows, float latitude, int idaf, const Growing* g = nullptr) {
    auto p = plant_test::one_hru();
    p->hru_sub(1) = 1;
    p->sub_lat(1) = latitude;
    p->idaf = idaf;
    p->iyr = 2001;
    p->ndays.copy_from(p->ndays_noleap);
    for (int m = 1; m <= 12; ++m) p->tmpmx(m, 1) = p->tmpmn(m, 1) = kMean;
    p->phutot(1) = kYearHeat;
    // Day lengths and the dormancy limit of the latitude.
    const float x = latitude / 57.2958f;
    p->latsin(1) = std::sin(x);
    p->latcos(1) = std::cos(x);
    p->daylmn(1) = 7.6394f * std::acos(0.4348f * std::abs(std::tan(x)));
    p->dormhr(1) = (std::abs(latitude) - 20.0f) / 20.0f;
    p->t_base(1) = 0.0f;
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->icrmx(1) = 1000;  // plantings counted, never wrapping
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int r = static_cast<int>(n) + 1;
        p->mgtop(r, 1) = rows[n].code;
        p->idop(r, 1) = rows[n].day;
        p->phu_op(r, 1) = rows[n].phu;
        if (rows[n].code == 13 || rows[n].code == 7) p->mgt1iop(r, 1) = rows[n].label;
        if (rows[n].code == 7) p->mgt5op(r, 1) = 0.5f;
        if (rows[n].code == 1) {
            p->mgt1iop(r, 1) = 1;
            p->mgt4op(r, 1) = kPlantHeat;
            p->mgt9op(r, 1) = static_cast<float>(rows[n].label);
        }
        if (rows[n].code == 5) p->mgt4op(r, 1) = static_cast<float>(rows[n].label);
    }
    p->nopmx(1) = static_cast<int>(rows.size());
    p->nop(1) = 1;
    p->imp_trig(1) = 0;
    p->igro(1) = 0;
    if (g) {
        p->igro(1) = 1;
        p->idplt(1) = 1;
        p->idc(1) = g->idc;
        p->phuacc(1) = g->phuacc;
        p->phu_plt(1) = kPlantHeat;
        p->bio_ms(1) = 1000.0f;
    }
    return p;
}

// The label of row r of the HRU's schedule.
int label_of(const Parm& p, int r) {
    switch (p.mgtop(r, 1)) {
        case 1: return static_cast<int>(p.mgt9op(r, 1));
        case 5: return static_cast<int>(p.mgt4op(r, 1));
        default: return p.mgt1iop(r, 1);
    }
}

// Three common years of the run's calendar for the HRU: its day runs the
// schedule while its year is open, with the base heat-unit index rising
// evenly to 1 over a calendar year (a rollover sets it back to 0); then a
// growing plant gains its heat units unless dormant, and its dormancy
// follows the day length. The rollover of day 180 and of the year end run
// as the day loop runs them. A day's operations are the rows its cursor
// moved over; a rollover's, the last release row and the curve number it
// left.
std::vector<Done> three_years(Parm& p) {
    std::vector<Done> done;
    const auto rollover = [&](int day, const auto& step) {
        p.imp_trig(1) = 0;
        p.cn2(1) = 0.0f;
        step();
        if (p.imp_trig(1) != 0) done.push_back({p.iyr, day, p.imp_trig(1)});
        if (p.cn2(1) != 0.0f) done.push_back({p.iyr, day, static_cast<int>(p.cn2(1))});
    };
    for (p.curyr = 1; p.curyr <= 3; ++p.curyr) {
        p.id1 = p.curyr == 1 && p.idaf > 0 ? p.idaf : 1;
        if (p.curyr == 1) schedule_first_day(p);
        for (p.i = p.id1; p.i <= 365; ++p.i) {
            p.iida = p.i;
            p.ihru = 1;
            p.phubase(1) += kMean / kYearHeat;
            const int from = p.nop(1);
            if (p.yr_skip(1) == 0) operatn(p);
            for (int r = from, n = 0; r != p.nop(1) && n < p.nopmx(1); r = r % p.nopmx(1) + 1, ++n)
                if (p.mgtop(r, 1) != 17) done.push_back({p.iyr, p.i, label_of(p, r)});
            if (p.igro(1) == 1) {
                if (p.idorm(1) == 0) p.phuacc(1) += kMean / p.phu_plt(1);
                p.dayl(1) = day_length(p, 1, p.i);
                dormant(p);
            }
            rollover(p.i, [&] { schedule_day_end(p); });
        }
        rollover(366, [&] { schedule_year_end(p, 1); });
        p.iyr += 1;
    }
    return done;
}

// Calendar-year rotations: year A on days 100 and 250, year B on days 120
// and 300.
const std::vector<Row> kCalendar = {{100, 0, 100}, {250, 0, 250}, kEnd, {120, 0, 120}, {300, 0, 300}, kEnd};
// Rotations written for a year from July to June: A on day 250 and on day
// 60, B on 300 and 90; and one whose years end before the calendar year
// does.
const std::vector<Row> kAcross = {{250, 0, 250}, {60, 0, 60}, kEnd, {300, 0, 300}, {90, 0, 90}, kEnd};
const std::vector<Row> kWithin = {{220, 0, 220}, {330, 0, 330}, kEnd, {240, 0, 240}, {350, 0, 350}, kEnd};
// A year with heat-unit rows ahead of and behind a dated row.
const std::vector<Row> kHeat = {{0, 0.1f, 901}, {100, 0, 100}, {0, 0.5f, 902}, kEnd, {120, 0, 120}, kEnd};

TEST(ScheduleYear, LateFirstYearsAndEveryLaterYear) {
    // A crop sown on 15 October and harvested on 15 March, written from
    // July to June.
    const std::vector<Row> july_june = {{288, 0, 288}, {74, 0, 74}, kEnd};
    // A last year whose dated row, behind a late heat-unit row, still waits
    // at the year end, right before the rotation's last end-of-year row.
    const std::vector<Row> waiting = {{100, 0, 100}, {250, 0, 250}, kEnd, {0, 0.9f, 903}, {280, 0, 280}, kEnd};
    // A planting on heat units, with a row on the plant's heat units right
    // behind it, and a harvest on 27 October.
    const std::vector<Row> planted = {plant_at(0, 0.3f), {0, 0.1f, 921}, harvest_at(300, 0.0f), kEnd};
    // A row dated day 118 that its heat-unit fraction brings due on day 110.
    const std::vector<Row> either = {{118, 0.3f, 941}, {0, 0.5f, 942}, kEnd};
    // A plant growing from the input with 1/8 of its heat units, a row
    // below that and one above.
    const std::vector<Row> below = {{0, 0.0625f, 951}, {0, 0.5f, 952}, kEnd};
    const Growing annual{4, 0.125f};
    struct Case {
        const char* what;
        const std::vector<Row>* rows;
        float latitude;
        int idaf;
        std::vector<Done> done;
        const Growing* growing = nullptr;
    };
    const Case cases[] = {
        {"north, day 1", &kCalendar, 39.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 150", &kCalendar, 39.0f, 150,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 200", &kCalendar, 39.0f, 200,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 280", &kCalendar, 39.0f, 280,
         {{2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        // South of the equator from day 180 or earlier, the calendar year.
        {"south, day 1", &kCalendar, -35.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"south, day 150", &kCalendar, -35.0f, 150,
         {{2001, 250, 250}, {2002, 120, 120}, {2002, 300, 300}, {2003, 100, 100}, {2003, 250, 250}}},
        {"south, day 1, a year across the calendar", &kAcross, -35.0f, 1,
         {{2001, 250, 250}, {2002, 300, 300}, {2003, 250, 250}}},
        // South of the equator from a later day, a year from July to June
        // that rolls over on day 180: a crop sown in October is harvested
        // the next March, every year.
        {"south, day 200, sown in October and harvested in March", &july_june, -35.0f, 200,
         {{2001, 288, 288}, {2002, 74, 74}, {2002, 288, 288}, {2003, 74, 74}, {2003, 288, 288}}},
        {"south, day 200, a year across the calendar", &kAcross, -35.0f, 200,
         {{2001, 250, 250}, {2002, 60, 60}, {2002, 300, 300}, {2003, 90, 90}, {2003, 250, 250}}},
        {"south, day 200, years within the calendar", &kWithin, -35.0f, 200,
         {{2001, 220, 220}, {2001, 330, 330}, {2002, 240, 240}, {2002, 350, 350}, {2003, 220, 220}, {2003, 330, 330}}},
        {"south, day 230", &kWithin, -35.0f, 230,
         {{2001, 330, 330}, {2002, 240, 240}, {2002, 350, 350}, {2003, 220, 220}, {2003, 330, 330}}},
        // A calendar-year rotation read from July: the rows of January to
        // June come the year after the rows before them, or never.
        {"south, day 200, a calendar-year rotation", &kCalendar, -35.0f, 200, {{2002, 100, 100}, {2003, 120, 120}}},
        // The same crop in the north keeps the calendar year, and so is
        // harvested in no year.
        {"north, day 200, sown in October and harvested in March", &july_june, 39.0f, 200,
         {{2001, 288, 288}, {2002, 288, 288}, {2003, 288, 288}}},
        // A late start takes the heat-unit rows whose fraction the normals
        // pass before its first day as done, and starts its index where
        // the normals leave it (from day 181 for a year from July).
        {"north, day 200, heat units", &kHeat, 39.0f, 200,
         {{2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100}, {2003, 183, 902}}},
        {"south, day 150, heat units", &kHeat, -35.0f, 150,
         {{2001, 183, 902}, {2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100}, {2003, 183, 902}}},
        {"south, day 200, heat units", &kHeat, -35.0f, 200,
         {{2001, 217, 901}, {2002, 100, 100}, {2002, 100, 902}, {2003, 120, 120}, {2003, 217, 901}}},
        // The waiting row is passed over and the rotation starts again.
        {"north, day 1, a row waiting at the end of the rotation", &waiting, 39.0f, 1,
         {{2001, 100, 100}, {2001, 250, 250}, {2002, 329, 903}, {2003, 100, 100}, {2003, 250, 250}}},
        {"north, day 1, heat units", &kHeat, 39.0f, 1,
         {{2001, 37, 901}, {2001, 100, 100}, {2001, 183, 902}, {2002, 120, 120}, {2003, 37, 901}, {2003, 100, 100},
          {2003, 183, 902}}},
        // Planted on day 110, the row behind comes due 13 days later on
        // the plant's heat units; a late start in between has no plant and
        // takes it on its first day by the base index, once.
        {"north, day 1, a row behind a planting on heat units", &planted, 39.0f, 1,
         {{2001, 110, kPlanted}, {2001, 123, 921}, {2001, 300, kHarvested}, {2002, 110, kPlanted}, {2002, 123, 921},
          {2002, 300, kHarvested}, {2003, 110, kPlanted}, {2003, 123, 921}, {2003, 300, kHarvested}}},
        {"north, day 115, a row behind a planting on heat units", &planted, 39.0f, 115,
         {{2001, 115, 921}, {2001, 300, kHarvested}, {2002, 110, kPlanted}, {2002, 123, 921}, {2002, 300, kHarvested},
          {2003, 110, kPlanted}, {2003, 123, 921}, {2003, 300, kHarvested}}},
        // Dated 118, due on day 110 by its fraction: taken once, on 110.
        {"north, day 1, a row with a date and a fraction", &either, 39.0f, 1,
         {{2001, 110, 941}, {2001, 183, 942}, {2002, 110, 941}, {2002, 183, 942}, {2003, 110, 941}, {2003, 183, 942}}},
        {"north, day 115, a row with a date and a fraction", &either, 39.0f, 115,
         {{2001, 183, 942}, {2002, 110, 941}, {2002, 183, 942}, {2003, 110, 941}, {2003, 183, 942}}},
        // The plant's heat units from the input bring the row below them
        // due on day 1, and not again on a late first day.
        {"north, day 1, a plant growing from the input", &below, 39.0f, 1,
         {{2001, 1, 951}, {2001, 50, 952}, {2002, 1, 951}, {2002, 1, 952}, {2003, 1, 951}, {2003, 1, 952}}, &annual},
        {"north, day 20, a plant growing from the input", &below, 39.0f, 20,
         {{2001, 69, 952}, {2002, 1, 951}, {2002, 1, 952}, {2003, 1, 951}, {2003, 1, 952}}, &annual},
    };
    for (const Case& c : cases) {
        auto p = hru_with(*c.rows, c.latitude, c.idaf, c.growing);
        const std::vector<Done> done = three_years(*p);
        EXPECT_EQ(text(done), text(c.done)) << c.what;
    }
}

// The operations of a run starting on the first day of the management
// year from day `from` of the first year on.
std::vector<Done> from_day(const std::vector<Done>& all, int from) {
    std::vector<Done> v;
    for (const Done& d : all)
        if (d.year > 2001 || d.day >= from) v.push_back(d);
    return v;
}

// The first day of the management year of an HRU at `latitude` in a run
// that starts on day `idaf`.
int year_start(float latitude, int idaf) { return latitude < 0.0f && idaf > 180 ? 181 : 1; }

constexpr int kFirstDays[] = {2, 20, 40, 60, 101, 111, 115, 150, 180, 181, 182, 200, 251, 301, 365};

TEST(ScheduleYear, ALateStartPerformsFromItsFirstDayWhatARunFromTheYearsStartDoes) {
    // Rows dated in and out of order, several on one day, a year of one
    // row, a year whose rows all come before most first days, a year
    // without rows, heat-unit rows ahead of, behind and between dated
    // rows, and rows with both a date and a heat-unit fraction, due by
    // the one or the other first.
    const std::vector<std::vector<Row>> rotations = {
        kHeat,
        {{100, 0, 100}, {0, 0.3f, 903}, {250, 0, 250}, kEnd, {0, 0.2f, 904}, {0, 0.6f, 905}, {300, 0, 300}, kEnd},
        {{100, 0, 100}, {250, 0, 250}, kEnd, {0, 0.9f, 906}, {280, 0, 280}, kEnd},
        kCalendar,
        kAcross,
        {{300, 0, 300}, {100, 0, 100}, {200, 0, 200}, kEnd, {50, 0, 50}, kEnd},
        {{150, 0, 150}, {150, 0, 151}, {181, 0, 181}, kEnd, {179, 0, 179}, {180, 0, 180}, kEnd},
        {{20, 0, 20}, {40, 0, 40}, kEnd, kEnd, {365, 0, 365}, kEnd},
        {{118, 0.3f, 941}, {0, 0.5f, 942}, {300, 0.6f, 943}, kEnd},
    };
    for (const float latitude : {39.0f, -35.0f}) {
        for (std::size_t n = 0; n < rotations.size(); ++n) {
            for (const int idaf : kFirstDays) {
                const int start = year_start(latitude, idaf);
                if (idaf <= start) continue;
                auto whole = hru_with(rotations[n], latitude, start);
                const std::vector<Done> all = three_years(*whole);
                auto late = hru_with(rotations[n], latitude, idaf);
                EXPECT_EQ(text(three_years(*late)), text(from_day(all, idaf)))
                    << "rotation " << n + 1 << ", latitude " << latitude << ", first day " << idaf;
            }
        }
    }
}

// The rows a run performs in each management year (from day `start`), in
// order of year and label.
std::vector<std::pair<int, int>> by_year(const std::vector<Done>& v, int start) {
    std::vector<std::pair<int, int>> out;
    for (const Done& d : v) out.emplace_back(d.day < start ? d.year - 1 : d.year, d.label);
    std::sort(out.begin(), out.end());
    return out;
}

std::string text(const std::vector<std::pair<int, int>>& v) {
    std::string s;
    for (const auto& [year, label] : v) s += std::to_string(year) + ":" + std::to_string(label) + " ";
    return s;
}

TEST(ScheduleYear, ALateStartPerformsTheRowsOfAGrowingPlantOnce) {
    // Rows on a plant's heat units come due as the plant grows, which a
    // late start's plant has not done before its first day: the day may
    // move, but every year performs each row the run from the start of
    // the management year performs from that first day on, and no other.
    struct Rotation {
        std::vector<Row> rows;
        Growing growing;  // class 0: nothing grows from the input
    };
    const Rotation rotations[] = {
        // Planted on heat units or on a date, then rows on the plant's
        // heat units up to its harvest, and one on the base index behind.
        {{plant_at(0, 0.3f), {0, 0.1f, 921}, {0, 0.6f, 922}, harvest_at(0, 1.0f), {0, 0.2f, 923}, kEnd}, {0, 0.0f}},
        {{plant_at(118, 0.0f), {0, 0.1f, 924}, harvest_at(0, 0.8f), kEnd}, {0, 0.0f}},
        // A warm-season plant growing from the input with 1/8 of its heat
        // units: a row below them, one above.
        {{{0, 0.0625f, 951}, {0, 0.5f, 952}, kEnd}, {4, 0.125f}},
        // A harvest of half the shoots halves the plant's heat units, so
        // that the row behind it comes due later.
        {{cut_at(0, 0.3f, 961), {0, 0.4f, 962}, kEnd}, {4, 0.125f}},
        // A perennial growing from the input: dormant from its first short
        // day to the end of the winter, its heat units starting again at
        // the onset.
        {{{0, 0.0625f, 931}, {0, 0.25f, 932}, {0, 0.9f, 933}, kEnd}, {6, 0.125f}},
    };
    for (const float latitude : {39.0f, -35.0f}) {
        for (std::size_t n = 0; n < std::size(rotations); ++n) {
            const Rotation& rot = rotations[n];
            const Growing* g = rot.growing.idc != 0 ? &rot.growing : nullptr;
            for (const int idaf : kFirstDays) {
                const int start = year_start(latitude, idaf);
                if (idaf <= start) continue;
                auto whole = hru_with(rot.rows, latitude, start, g);
                const std::vector<Done> all = three_years(*whole);
                auto late = hru_with(rot.rows, latitude, idaf, g);
                EXPECT_EQ(text(by_year(three_years(*late), start)), text(by_year(from_day(all, idaf), start)))
                    << "rotation " << n + 1 << ", latitude " << latitude << ", first day " << idaf;
            }
        }
    }
}

}  // namespace
}  // namespace zelk
