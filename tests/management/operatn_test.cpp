// The management schedule driver: a two-year rotation read from its
// management file and run day by day over three years (rows on their days
// and heat-unit fractions, the cursor at each year end, the event log), the
// date and heat-unit triggers and their edge cases, and the state and
// defaults each operation code leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "input/startup_fixture.h"
#include "management/operatn.h"
#include "plant_fixture.h"
#include "state/calendar.h"

namespace zelk {
namespace {

using plant_test::one_hru;
using startup_test::TempProject;

constexpr int kEndOfYear = 17;

int code_at_cursor(const Parm& p) { return p.mgtop(p.nop(1), 1); }

// The year end of HRU 1 as the day loop makes it: pending heat-unit rows,
// then the cursor to the next year, then the end-of-year rows passed.
void year_end(Parm& p) {
    if (code_at_cursor(p) != kEndOfYear) {
        p.dorm_flag = 1;
        operatn(p);
        p.dorm_flag = 0;
    }
    p.nop(1) += 1;
    if (p.nop(1) > p.nopmx(1)) p.nop(1) = 1;
    p.yr_skip(1) = 0;
    p.phubase(1) = 0.0f;
    if (code_at_cursor(p) == kEndOfYear) {
        p.nop(1) += 1;
        if (code_at_cursor(p) == kEndOfYear) p.yr_skip(1) = 1;
    }
}

// Runs HRU 1 over `years` years of 365 days from 2001. Each day the base
// heat-unit index grows by 1/128 before the operations and a growing plant
// by 1/64 of its heat units (and 10 kg/ha) after them, as growth follows
// the day's operations. Returns the cursor after each year end.
std::vector<int> run_years(Parm& p, int years) {
    std::vector<int> cursor;
    p.ndays.copy_from(p.ndays_noleap);
    for (int y = 1; y <= years; ++y) {
        p.curyr = y;
        p.iyr = 2000 + y;
        for (int d = 1; d <= 365; ++d) {
            p.iida = d;
            xmon(p);
            p.phubase(1) += 1.0f / 128.0f;
            if (p.yr_skip(1) == 0) operatn(p);
            if (p.igro(1) == 1) {
                p.phuacc(1) += 1.0f / 64.0f;
                p.bio_ms(1) += 10.0f;
            }
        }
        year_end(p);
        cursor.push_back(p.nop(1));
    }
    return cursor;
}

std::unique_ptr<Parm> rotation(int imgt) {
    auto p = one_hru();
    p->fertnm(1) = "Elem-N";
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->sol_sw(1) = 150.0f;
    p->stsol_rd(1) = 600.0f;
    p->subnum(1) = "00001";
    p->hruno(1) = "0001";
    p->hru_km(1) = 1.0f;
    p->nop(1) = 1;
    p->icr(1) = 0;
    p->icrmx(1) = 0;
    p->imgt = imgt;
    if (imgt == 1) p->units.open_write(UnitRole::output, 143, "output.mgt");
    p->units.open_read(109, "rotation.mgt");
    readmgt(*p);
    return p;
}

struct Event {
    int year, day;
    std::string label;
};

TEST(Operatn, TwoYearRotation) {
    TempProject dir("management");
    auto p = rotation(1);
    ASSERT_EQ(p->nopmx(1), 7);
    ASSERT_EQ(p->mgtop(4, 1), kEndOfYear);
    const std::vector<int> cursor = run_years(*p, 3);
    // Year 1 ends on its marker (row 4) and starts year 2 at row 5; year 2
    // ends on row 7 and returns to row 1; year 3 again to row 5.
    EXPECT_EQ(cursor, (std::vector<int>{5, 1, 5}));
    // The second planting's 600 heat units were taken as 1700 and kept so.
    EXPECT_EQ(p->mgt4op(5, 1), 1700.0f);
    // The harvest and kill of year 2 gave curve number 70; the plant of
    // year 3 was harvested too.
    EXPECT_EQ(p->cn2(1), 70.0f);
    EXPECT_EQ(p->igro(1), 0);
    EXPECT_EQ(p->icr(1), 1);  // plantings 1, 2, 1 of a rotation of two

    p->units.close(UnitRole::output, 143);
    const auto lines = TempProject::lines("output.mgt");
    std::vector<Event> got;
    for (const auto& l : lines) {
        got.push_back({std::stoi(l.substr(10, 6)), std::stoi(l.substr(22, 6)),
                       l.substr(55, 15).substr(l.substr(55, 15).find_first_not_of(' '))});
    }
    // Fertiliser on 15 April (105) and planting on 1 May (121); harvest when
    // the plant passes 1.2 of its heat units: 77 growing days (77 / 64 =
    // 1.203) after the planting day; in year 2 planting when the base index
    // passes 0.15 (day 20: 20 / 128 = 0.156; day 19: 0.148) and harvest on
    // 15 October (288).
    const std::vector<Event> expect = {
        {2001, 105, "FERT"}, {2001, 121, "PLANT"}, {2001, 198, "HARV/KILL"},
        {2002, 20, "PLANT"}, {2002, 288, "HARV/KILL"},
        {2003, 105, "FERT"}, {2003, 121, "PLANT"}, {2003, 198, "HARV/KILL"},
    };
    ASSERT_EQ(got.size(), expect.size());
    for (std::size_t n = 0; n < expect.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(got[n].year, expect[n].year);
        EXPECT_EQ(got[n].day, expect[n].day);
        EXPECT_EQ(got[n].label, expect[n].label);
    }
    // The fertiliser and plant names; the harvest record shows the biomass
    // before the harvest (77 days x 10 kg/ha) and the base index 198 / 128.
    EXPECT_EQ(lines[0].substr(40, 15), "       Elem-N  ");
    EXPECT_EQ(lines[1].substr(40, 15), "           CORN");
    EXPECT_EQ(lines[2].substr(70, 10), "      1.55");
    EXPECT_EQ(lines[2].substr(100, 10), "    770.00");
    EXPECT_EQ(lines[3].substr(70, 10), "      0.16");
}

TEST(Operatn, NothingWrittenWithoutTheSwitch) {
    TempProject dir("management");
    auto p = rotation(0);
    run_years(*p, 2);
    EXPECT_EQ(p->cn2(1), 70.0f);  // the schedule ran
    EXPECT_FALSE(std::filesystem::exists("output.mgt"));
}

// A schedule of HRU 1 given row by row: code, date, heat-unit fraction,
// integer parameter 1; nopmx set.
struct R {
    int code, day;
    float hu;
    int p1;
};
void set_rows(Parm& p, const std::vector<R>& rows) {
    int n = 0;
    for (const R& r : rows) {
        ++n;
        p.mgtop(n, 1) = r.code;
        p.idop(n, 1) = r.day;
        p.phu_op(n, 1) = r.hu;
        p.mgt1iop(n, 1) = r.p1;
    }
    p.nopmx(1) = n;
    p.nop(1) = 1;
}

TEST(Operatn, DateRows) {
    // Two rows of day 100 run that day in file order (release/impound rows
    // leave their parameter in imp_trig).
    auto p = one_hru();
    set_rows(*p, {{13, 100, 0, 1}, {13, 100, 0, 2}, {13, 150, 0, 3}, {kEndOfYear, 150, 0, 0}});
    p->iida = 99;
    operatn(*p);
    EXPECT_EQ(p->nop(1), 1);
    p->iida = 100;
    operatn(*p);
    EXPECT_EQ(p->imp_trig(1), 2);
    EXPECT_EQ(p->nop(1), 3);
    // The row of day 150 and the marker behind it, taken at once.
    p->iida = 150;
    operatn(*p);
    EXPECT_EQ(p->imp_trig(1), 3);
    EXPECT_EQ(p->nop(1), 4);
    EXPECT_EQ(p->yr_skip(1), 1);

    // A row of day 100 that becomes current on day 101 (behind a heat-unit
    // row) waits for day 100 of a later year.
    auto q = one_hru();
    set_rows(*q, {{13, 0, 0.5f, 1}, {13, 100, 0, 2}, {kEndOfYear, 100, 0, 0}});
    q->phubase(1) = 0.6f;
    q->iida = 101;
    operatn(*q);
    EXPECT_EQ(q->imp_trig(1), 1);
    EXPECT_EQ(q->nop(1), 2);
    for (int d = 102; d <= 365; ++d) {
        q->iida = d;
        operatn(*q);
    }
    EXPECT_EQ(q->nop(1), 2);
    q->iida = 100;
    operatn(*q);
    EXPECT_EQ(q->imp_trig(1), 2);
    EXPECT_EQ(q->yr_skip(1), 1);
}

TEST(Operatn, HeatUnitRows) {
    // At an index equal to the row's fraction the row waits; above, it runs.
    auto p = one_hru();
    set_rows(*p, {{13, 0, 0.25f, 1}, {13, 200, 0, 2}, {kEndOfYear, 200, 0, 0}});
    p->phubase(1) = 0.25f;
    operatn(*p);
    EXPECT_EQ(p->nop(1), 1);
    p->phubase(1) = 0.2501f;
    operatn(*p);
    EXPECT_EQ(p->nop(1), 2);
    // A growing plant's own heat units are the index, not the base index.
    auto g = one_hru();
    set_rows(*g, {{13, 0, 0.25f, 1}, {kEndOfYear, 0, 0.25f, 0}});
    g->igro(1) = 1;
    g->phubase(1) = 0.9f;
    g->phuacc(1) = 0.1f;
    operatn(*g);
    EXPECT_EQ(g->nop(1), 1);

    // dorm_flag 1: every pending heat-unit row runs, up to the first row
    // without a fraction...
    auto d = one_hru();
    set_rows(*d, {{13, 0, 0.3f, 1}, {13, 0, 0.6f, 2}, {13, 200, 0, 3}, {kEndOfYear, 200, 0, 0}});
    d->dorm_flag = 1;
    operatn(*d);
    EXPECT_EQ(d->imp_trig(1), 2);
    EXPECT_EQ(d->nop(1), 3);
    // ...or up to the end-of-year row, which it takes as well.
    auto e = one_hru();
    set_rows(*e, {{13, 0, 0.3f, 1}, {13, 0, 0.6f, 2}, {kEndOfYear, 0, 0.6f, 0}});
    e->dorm_flag = 1;
    operatn(*e);
    EXPECT_EQ(e->nop(1), 3);
    EXPECT_EQ(e->yr_skip(1), 1);
}

TEST(Operatn, CursorAndRowsWithoutAnOperation) {
    // Codes 0 and 18 do nothing and are passed over; after the last row
    // comes row 1.
    auto p = one_hru();
    set_rows(*p, {{0, 10, 0, 0}, {18, 10, 0, 0}, {13, 10, 0, 5}, {kEndOfYear, 10, 0, 0}});
    p->iida = 10;
    operatn(*p);
    EXPECT_EQ(p->imp_trig(1), 5);
    EXPECT_EQ(p->nop(1), 4);
    EXPECT_EQ(p->yr_skip(1), 1);
    // After the last row comes row 1.
    set_rows(*p, {{13, 0, 0.1f, 6}, {13, 0, 0.9f, 7}});
    p->nop(1) = 2;
    p->phubase(1) = 1.0f;
    p->yr_skip(1) = 0;
    sched_mgt(*p);
    EXPECT_EQ(p->nop(1), 1);
    // Without an end-of-year row the rows of the same day would come round
    // for ever: one pass over the rows at the most (nopmx + 1 calls: rows
    // 1, 2, 3 and 1 again).
    auto r = one_hru();
    set_rows(*r, {{0, 10, 0, 0}, {18, 10, 0, 0}, {13, 10, 0, 5}});
    r->iida = 10;
    operatn(*r);
    EXPECT_EQ(r->nop(1), 2);
    auto q = one_hru();
    set_rows(*q, {{13, 0, 0.1f, 1}, {13, 0, 0.1f, 2}});
    q->dorm_flag = 1;
    operatn(*q);
    EXPECT_EQ(q->nop(1), 2);  // rows 1, 2, 1 run: nopmx + 1 calls
}

// One row of code `code` at the cursor, executed.
std::unique_ptr<Parm> executed(int code, int p1, int p2, int p3, const std::vector<float>& real,
                               int p10 = 0, void (*before)(Parm&) = nullptr) {
    auto p = one_hru();
    p->mgtop(1, 1) = code;
    p->mgt1iop(1, 1) = p1;
    p->mgt2iop(1, 1) = p2;
    p->mgt3iop(1, 1) = p3;
    Array2<float>* cols[] = {&p->mgt4op, &p->mgt5op, &p->mgt6op, &p->mgt7op, &p->mgt8op, &p->mgt9op};
    for (std::size_t k = 0; k < real.size(); ++k) (*cols[k])(1, 1) = real[k];
    p->mgt10iop(1, 1) = static_cast<float>(p10);
    p->mgtop(2, 1) = kEndOfYear;
    p->nopmx(1) = 2;
    p->nop(1) = 1;
    p->irrsc(1) = 3;
    p->irrno(1) = 4;
    if (before != nullptr) before(*p);
    sched_mgt(*p);
    EXPECT_EQ(p->nop(1), 2);
    return p;
}

// The biomass target of a planting, given in t/ha, is kept in kg/ha; a
// target of 0 or less is none, however far below 0 (1000 times -1e36
// overflowed).
TEST(SchedMgt, PlantingBiomassTarget) {
    const struct {
        float given;
        float kept;
    } cases[] = {{-1.0e36f, 0.0f}, {-3.0e38f, 0.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {2.5f, 2500.0f}, {1.0e5f, 1.0e8f}};
    for (const auto& c : cases) {
        auto p = executed(1, 1, 0, 3, {1400.0f, 0.5f, 300.0f, 0.45f, c.given});
        EXPECT_EQ(p->bio_targ(1), c.kept) << c.given;
        EXPECT_EQ(p->igro(1), 1);
    }
}

TEST(SchedMgt, DefaultsOfTheOperations) {
    {
        // Planting: 600 heat units are taken as 1700 and kept in the row; a
        // tree age of 0 lifts the age cap; the biomass target in t/ha.
        auto p = executed(1, 1, 0, 0, {600.0f, 0.5f, 300.0f, 0.45f, 2.5f});
        EXPECT_EQ(p->phu_plt(1), 1700.0f);
        EXPECT_EQ(p->mgt4op(1, 1), 1700.0f);
        EXPECT_EQ(p->igrotree(1), 1);
        EXPECT_EQ(p->hi_targ(1), 0.45f);
        EXPECT_EQ(p->bio_targ(1), 2500.0f);
        EXPECT_EQ(p->igro(1), 1);
        EXPECT_EQ(p->laiday(1), 0.5f);
        EXPECT_EQ(p->bio_ms(1), 300.0f);
        auto q = executed(1, 1, 0, 3, {1400.0f});
        EXPECT_EQ(q->phu_plt(1), 1400.0f);
        EXPECT_EQ(q->curyr_mat(1), 3);
        EXPECT_EQ(q->igrotree(1), 0);
    }
    {
        // Scheduled irrigation: the HRU's source, then its own subbasin.
        auto p = executed(2, 0, 0, 0, {25.0f, 0.0f, 0.0f, 0.1f});
        EXPECT_EQ(p->irr_sc(1), 3);
        EXPECT_EQ(p->irr_no(1), 4);
        EXPECT_EQ(p->irramt(1), 25.0f);
        EXPECT_EQ(p->irrefm(1), 1.0f);
        EXPECT_EQ(p->irrsq(1), 0.1f);
        EXPECT_EQ(p->irr_flag(1), 1);
        auto q = executed(2, 0, 1, 0, {25.0f, 0.0f, 0.7f}, 9);
        EXPECT_EQ(q->irr_sc(1), 1);
        EXPECT_EQ(q->irr_no(1), 9);
        EXPECT_EQ(q->irrefm(1), 0.7f);
        auto r = executed(2, 0, 0, 0, {25.0f}, 0, [](Parm& x) {
            x.irrno(1) = 0;
            x.hru_sub(1) = 1;
        });
        EXPECT_EQ(r->irr_no(1), 1);  // the HRU's own subbasin
    }
    {
        // Fertiliser: 0.2 to the surface layer when not given.
        auto p = executed(3, 1, 0, 0, {150.0f});
        EXPECT_EQ(p->ifrttyp, 1);
        EXPECT_EQ(p->frt_kg, 150.0f);
        EXPECT_EQ(p->frt_surface, 0.2f);
        EXPECT_EQ(executed(3, 1, 0, 0, {150.0f, 0.6f})->frt_surface, 0.6f);
    }
    {
        auto p = executed(4, 1, 0, 0, {2.0f, 10.0f});
        EXPECT_EQ(p->ipest, 1);
        EXPECT_EQ(p->pst_kg, 2.0f);
        EXPECT_EQ(p->pst_dep, 10.0f);
        EXPECT_EQ(p->hrupest(1), 1);
    }
    {
        // Grazing: manure 0.95 of the biomass eaten when not given.
        auto p = executed(9, 20, 1, 0, {30.0f, 10.0f});
        EXPECT_EQ(p->grz_days(1), 20);
        EXPECT_EQ(p->manure_id(1), 1);
        EXPECT_EQ(p->bio_eat(1), 30.0f);
        EXPECT_EQ(p->bio_trmp(1), 10.0f);
        EXPECT_FLOAT_EQ(p->manure_kg(1), 28.5f);
        EXPECT_EQ(p->igrz(1), 1);
        EXPECT_EQ(p->ndeat(1), 0);
    }
    {
        // Automatic irrigation: efficiency 1.5 or 0 stored as 1.0, 0.8 kept;
        // the largest depth 25.4 mm when not given; trigger kind 1.
        struct Case {
            float eff, stored;
        };
        for (const Case c : {Case{1.5f, 1.0f}, Case{0.0f, 1.0f}, Case{0.8f, 0.8f}}) {
            auto p = executed(10, 0, 0, 0, {0.9f, c.eff, 0.0f, 0.05f});
            EXPECT_EQ(p->irr_eff(1), c.stored) << c.eff;
            EXPECT_EQ(p->irr_mx(1), 25.4f);
            EXPECT_EQ(p->wstrs_id(1), 1);
            EXPECT_EQ(p->irr_sca(1), 3);
            EXPECT_EQ(p->irr_noa(1), 4);
            EXPECT_EQ(p->auto_wstr(1), 0.9f);
            EXPECT_EQ(p->irr_asq(1), 0.05f);
        }
        auto p = executed(10, 2, 1, 0, {10.0f, 0.8f, 40.0f}, 6);
        EXPECT_EQ(p->wstrs_id(1), 2);
        EXPECT_EQ(p->irr_sca(1), 1);
        EXPECT_EQ(p->irr_noa(1), 6);
        EXPECT_EQ(p->irr_mx(1), 40.0f);
    }
    {
        // Automatic fertilisation with its real parameters 0: 250, 350,
        // 1.3, 0.8; the first N target 150 x cnyld x bio_e = 150 x 0.014 x 30.
        auto p = executed(11, 1, 0, 0, {0.9f});
        EXPECT_EQ(p->iafrttyp(1), 1);
        EXPECT_EQ(p->auto_nstrs(1), 0.9f);
        EXPECT_EQ(p->auto_napp(1), 250.0f);
        EXPECT_EQ(p->auto_nyr(1), 350.0f);
        EXPECT_EQ(p->auto_eff(1), 1.3f);
        EXPECT_EQ(p->afrt_surface(1), 0.8f);
        EXPECT_FLOAT_EQ(p->tnylda(1), 63.0f);
    }
    {
        // Continuous fertiliser and pesticide periods.
        auto p = executed(14, 30, 1, 5, {20.0f});
        EXPECT_EQ(p->fert_days(1), 30);
        EXPECT_EQ(p->cfrt_id(1), 1.0f);
        EXPECT_EQ(p->ifrt_freq(1), 5);
        EXPECT_EQ(p->iday_fert(1), 5);
        EXPECT_EQ(p->cfrt_kg(1), 20.0f);
        EXPECT_EQ(p->icfrt(1), 1);
        EXPECT_EQ(p->ndcfrt(1), 0);
        auto q = executed(15, 1, 10, 2, {0.5f});
        EXPECT_EQ(q->cpst_id(1), 1.0f);
        EXPECT_EQ(q->pest_days(1), 10);
        EXPECT_EQ(q->ipst_freq(1), 2);
        EXPECT_EQ(q->iday_pest(1), 2);
        EXPECT_EQ(q->cpst_kg(1), 0.5f);
        EXPECT_EQ(q->icpst(1), 1);
    }
    {
        EXPECT_EQ(executed(16, 0, 0, 0, {0.3f})->burn_frlb, 0.3f);
        EXPECT_EQ(executed(6, 1, 0, 0, {72.0f})->idtill, 1);
        EXPECT_EQ(executed(13, 4, 0, 0, {})->imp_trig(1), 4);
    }
}

TEST(SchedMgt, HarvestAndKillRows) {
    {
        // Harvest only: efficiency 1.0 when not given; the plant keeps
        // growing.
        auto p = one_hru();
        p->igro(1) = 1;
        p->bio_ms(1) = 1000.0f;
        p->mgtop(1, 1) = 7;
        p->nopmx(1) = 1;
        p->nop(1) = 1;
        sched_mgt(*p);
        EXPECT_EQ(p->harveff, 1.0f);
        EXPECT_EQ(p->igro(1), 1);
        EXPECT_EQ(p->nop(1), 1);  // the only row: back to row 1
    }
    for (int code : {5, 8}) {
        // Harvest and kill, and kill: the plant ends; heat units and the base
        // index are 0 afterwards.
        auto p = one_hru();
        p->igro(1) = 1;
        p->bio_ms(1) = 1000.0f;
        p->phuacc(1) = 0.9f;
        p->phubase(1) = 0.7f;
        p->stsol_rd(1) = 600.0f;
        p->mgtop(1, 1) = code;
        p->nopmx(1) = 1;
        p->nop(1) = 1;
        sched_mgt(*p);
        EXPECT_EQ(p->igro(1), 0) << code;
        EXPECT_EQ(p->phuacc(1), 0.0f) << code;
        EXPECT_EQ(p->phubase(1), 0.0f) << code;
    }
}

TEST(SchedMgt, NoReadOutsideThePlantDatabase) {
    // A harvest on an HRU that never had a plant harvests nothing but
    // still takes the row's curve number.
    auto p = one_hru();
    p->idplt(1) = 0;
    p->sol_sumfc(1) = 200.0f;
    p->sol_sumul(1) = 300.0f;
    p->cn2(1) = 80.0f;
    p->mgtop(1, 1) = 5;
    p->mgt4op(1, 1) = 72.0f;
    p->mgtop(2, 1) = 7;
    p->nopmx(1) = 2;
    p->nop(1) = 1;
    sched_mgt(*p);
    EXPECT_EQ(p->yield, 0.0f);
    EXPECT_EQ(p->cn2(1), 72.0f);
    sched_mgt(*p);
    EXPECT_EQ(p->yield, 0.0f);
    // A planting of a number the database does not hold ends the run with
    // a message naming the HRU and the number.
    auto q = one_hru();
    q->mgtop(1, 1) = 1;
    q->mgt1iop(1, 1) = 9;
    q->nopmx(1) = 1;
    q->nop(1) = 1;
    EXPECT_EXIT(sched_mgt(*q), testing::ExitedWithCode(1), "HRU 1: plant number 9 .*plant growth database");
}

}  // namespace
}  // namespace zelk
