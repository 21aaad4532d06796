// Rows of the impoundment table "output.wtr": the daily row against its
// layout, the monthly, yearly and average-annual rows from their sums,
// which HRUs have rows, the land-cover label, the concentrations of a
// nearly empty pond, and a run without the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "output/impound_rows.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "support/units.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;


// Two HRUs of 100 ha in subbasin 1 ("00001" "0001" and "0002"), HRU 1
// growing plant 1 "CORN" with a pond and a pothole; the table open.
std::unique_ptr<Parm> wtr_record(const ResultFiles& files) {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p, 2);
    allocate_parms(*p);
    Parm& q = *p;
    q.nhru = 2;
    q.iwtr = 1;
    q.iyr = 2001;
    q.iida = 280;
    q.mo_chk = 10;
    q.cpnm(1) = "CORN";
    for (int j = 1; j <= 2; ++j) {
        q.hru_sub(j) = 1;
        q.hru_ha(j) = 100.0f;
        q.hru_km(j) = 1.0f;
        q.nmgt(j) = 7;
        q.subnum(j) = "00001";
        q.hruno(j) = j == 1 ? "0001" : "0002";
    }
    q.idplt(1) = 1;
    q.pnd_fr(1) = 0.5f;
    q.pot_fr(1) = 0.3f;
    q.pnd_vol(1) = 10000.0f;
    q.pnd_orgn(1) = 20.0f;
    q.pnd_no3(1) = 10.0f;
    q.pnd_no3s(1) = 5.0f;
    q.pnd_no3g(1) = 5.0f;
    q.pnd_orgp(1) = 10.0f;
    q.pnd_solp(1) = 5.0f;
    q.pnd_psed(1) = 3.0f;
    q.pnd_solpg(1) = 2.0f;
    q.pnd_chla(1) = 1.0f;
    q.pnd_seci(1) = 0.5f;
    q.pot_vol(1) = 44.1f;
    q.potsa(1) = 5.16f;
    q.units.open_write(UnitRole::output, 29, files.path("output.wtr"));
    return p;
}

// Value k (1-40) of a row: 34 columns of labels and numbers, the area in
// 10 columns, then 10 columns a value.
double value(const std::string& row, int k) {
    return std::stod(row.substr(static_cast<std::size_t>(34 + 10 * k), 10));
}

// The daily row of HRU 1, produced by the program and checked by hand
// against its layout (A4,I5,1X,A5,A4,1X,I4,1X,I4,1X,I4,8F10.3,E10.4,
// 13F10.3,E10.4,13F10.3,E10.4,5F10.3): "CORN", HRU 1 in 5 columns, a blank,
// "00001" "0001", a blank, subbasin 1, a blank, management 7, a blank, day
// 280, the area 1 km2; pond rain 200 m3 = 0.2 mm, inflow 1.5 mm, sediment
// in 5 t = 0.05 t/ha, evaporation 0.04, seepage 0.24, outflow 0.3 mm,
// sediment out 0.01 t/ha, storage 0.1000E+05 m3, organic N 1000 * 20 /
// 10000 = 2 mg/L, nitrate 2, organic P 1, mineral P 1, chlorophyll a 0.1,
// Secchi depth 0.5; no wetland (storage 0.0000E+00); pothole rain 1.2 mm,
// inflow 6000 m3 = 6 mm, sediment 3.5 t = 0.035 t/ha, evaporation 4,
// seepage 2.9, outflow 5 mm, sediment out 0.001 t/ha, storage 0.4410E+02
// mm, area 5.16 ha; runoff 14 + 1 mm of transmission losses, plant and
// soil evaporation 2.5 and 1.25 mm; the last F10.3 has no value.
TEST(ImpoundRows, DailyRowLayout) {
    ResultFiles files;
    auto p = wtr_record(files);
    Parm& q = *p;
    q.ihru = 1;
    q.inum1 = 1;
    q.pndpcp = 200.0f;
    q.pndflwi = 1500.0f;
    q.pndsedin = 5.0f;
    q.pndev = 40.0f;
    q.pndsep = 240.0f;
    q.pndflwo = 300.0f;
    q.pndsedo = 1.0f;
    q.potpcpmm = 1.2f;
    q.potflwi(1) = 6000.0f;
    q.potsedi(1) = 3.5f;
    q.potevmm = 4.0f;
    q.potsepmm = 2.9f;
    q.potflwo = 5.0f;
    q.potsedo = 0.1f;
    q.qday = 14.0f;
    q.tloss = 1.0f;
    q.ep_day = 2.5f;
    q.es_day = 1.25f;
    impndday(q);
    q.ihru = 2;  // no impoundment: no row
    impndday(q);
    const auto rows = files.lines(q, "output.wtr");
    ASSERT_EQ(rows.size(), 1u);
    const std::string zero7 = "     0.000     0.000     0.000     0.000     0.000     0.000     0.000";
    EXPECT_EQ(rows[0], "CORN    1 000010001    1    7  280     1.000     0.200     1.500     0.050     0.040"
                       "     0.240     0.300     0.0100.1000E+05     2.000     2.000     1.000     1.000"
                       "     0.100     0.500" +
                           zero7 + "0.0000E+00     0.000     0.000     0.000     0.000     0.000     0.000"
                                   "     1.200     6.000     0.035     4.000     2.900     5.000     0.0010.4410E+02"
                                   "     5.160    15.000     2.500     1.250");
}

// Period rows: value k from its impoundment sum slot (pond rain 3, inflow
// 4, sediment in 5, evaporation 1, seepage 2, outflow 6, sediment out 7;
// wetland 8 .. 14; pothole rain 15, inflow 19, sediment 20, evaporation
// 16, seepage 17, outflow 18, sediment out 21), values 38-40 from the HRU
// sums 4, 15, 16 of the same period, the states as they stand; the
// monthly row carries the month, the yearly one the year, the
// average-annual one the years (F4.1).
TEST(ImpoundRows, PeriodRowsFromTheirSums) {
    ResultFiles files;
    auto p = wtr_record(files);
    Parm& q = *p;
    for (int s = 1; s <= 40; ++s) {
        q.wtrmon(s, 1) = static_cast<float>(s);
        q.wtryr(s, 1) = 10.0f * static_cast<float>(s);
        q.wtraa(s, 1) = 100.0f * static_cast<float>(s);
    }
    for (int s = 1; s <= 73; ++s) {
        q.hrumono(s, 1) = 0.5f * static_cast<float>(s);
        q.hruyro(s, 1) = 5.0f * static_cast<float>(s);
        q.hruaao(s, 1) = 50.0f * static_cast<float>(s);
    }
    impndmon(q);
    impndyr(q);
    impndaa(q, 3.0f);
    const auto rows = files.lines(q, "output.wtr");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 34), "CORN    1 000010001    1    7   10");
    EXPECT_EQ(rows[1].substr(0, 34), "CORN    1 000010001    1    7 2001");
    EXPECT_EQ(rows[2].substr(0, 34), "CORN    1 000010001    1    7  3.0");
    const int slot_of[] = {0, 3, 4, 5, 1, 2, 6, 7};
    const double scale[] = {1.0, 10.0, 100.0};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        for (int k = 1; k <= 7; ++k) EXPECT_DOUBLE_EQ(value(rows[r], k), scale[r] * slot_of[k]);
        EXPECT_DOUBLE_EQ(value(rows[r], 15), scale[r] * 8);
        EXPECT_DOUBLE_EQ(value(rows[r], 21), scale[r] * 14);
        EXPECT_DOUBLE_EQ(value(rows[r], 29), scale[r] * 15);
        EXPECT_DOUBLE_EQ(value(rows[r], 30), scale[r] * 19);
        EXPECT_DOUBLE_EQ(value(rows[r], 31), scale[r] * 20);
        EXPECT_DOUBLE_EQ(value(rows[r], 34), scale[r] * 18);
        EXPECT_DOUBLE_EQ(value(rows[r], 35), scale[r] * 21);
        EXPECT_DOUBLE_EQ(value(rows[r], 8), 10000.0);  // the state, in every row
        EXPECT_DOUBLE_EQ(value(rows[r], 9), 2.0);
        EXPECT_DOUBLE_EQ(value(rows[r], 37), 5.16);
        EXPECT_DOUBLE_EQ(value(rows[r], 38), scale[r] * 2.0);   // HRU sum 4
        EXPECT_DOUBLE_EQ(value(rows[r], 39), scale[r] * 7.5);   // HRU sum 15
        EXPECT_DOUBLE_EQ(value(rows[r], 40), scale[r] * 8.0);   // HRU sum 16
    }
}

// Which HRUs have rows: a pond only above 0.01 of the HRU (the share at
// which it is balanced), a wetland above 0, any pothole; an HRU without
// a land cover is "BARR"; a pond of 1 m3 or less shows no concentrations.
TEST(ImpoundRows, WhichHrusAndLabels) {
    struct Case {
        const char* what;
        float pnd, wet, pot;
        bool row;
    } cases[] = {
        {"pond of 0.01", 0.01f, 0.0f, 0.0f, false},
        {"pond of 0.011", 0.011f, 0.0f, 0.0f, true},
        {"wetland of 0.005", 0.0f, 0.005f, 0.0f, true},
        {"pothole of 0.001", 0.0f, 0.0f, 0.001f, true},
        {"none", 0.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultFiles files;
        auto p = wtr_record(files);
        Parm& q = *p;
        q.pnd_fr(2) = c.pnd;
        q.wet_fr(2) = c.wet;
        q.pot_fr(2) = c.pot;
        q.pnd_vol(2) = 1.0f;
        q.pnd_orgn(2) = 5.0f;
        impndyr(q);
        const auto rows = files.lines(q, "output.wtr");
        ASSERT_EQ(rows.size(), c.row ? 2u : 1u);
        if (c.row) {
            EXPECT_EQ(rows[1].substr(0, 9), "BARR    2");
            EXPECT_DOUBLE_EQ(value(rows[1], 8), 1.0);
            EXPECT_DOUBLE_EQ(value(rows[1], 9), 0.0);
        }
    }
}

// Without the table (iwtr 0) the writers write nothing: the unit is not
// even open.
TEST(ImpoundRows, NoTable) {
    ResultFiles files;
    auto p = wtr_record(files);
    Parm& q = *p;
    q.units.close(UnitRole::output, 29);
    fs::remove(files.path("output.wtr"));
    q.iwtr = 0;
    q.ihru = 1;
    impndday(q);
    impndmon(q);
    impndyr(q);
    impndaa(q, 2.0f);
    EXPECT_FALSE(fs::exists(files.path("output.wtr")));
}

}  // namespace
}  // namespace zelk
