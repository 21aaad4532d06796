// The fixture project read from "file.cio" to its last subbasin: the
// subbasin reader with two subbasins of two HRUs each (HRU numbering, the
// per-HRU readers in their order, the derived subbasin values, elevation
// bands with sub-zero temperatures), a subbasin without HRUs, the band
// fraction check, a missing HRU file, and a soil with a blank first depth
// among soils of two layers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "input/getallo.h"
#include "input/input.h"
#include "land/random.h"
#include "bound_cases.h"
#include "startup_fixture.h"
#include "state/allocate.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

// The start-up of the program up to the routing command file, in the
// project folder that is the working folder.
std::unique_ptr<Parm> read_project() {
    auto p = std::make_unique<Parm>();
    getallo(*p, p->units);
    allocate_parms(*p);
    ::testing::internal::CaptureStdout();
    startup_test::read_start_up(*p);
    readfig(*p);
    ::testing::internal::GetCapturedStdout();
    return p;
}

TEST(Readsub, TwoSubbasinsOfTwoHrusEach) {
    TempProject tp("project");
    auto p = read_project();
    const Parm& q = *p;

    // Numbering: the HRUs of each subbasin in the order of its HRU lines.
    EXPECT_EQ(q.subtot, 2);
    EXPECT_EQ(q.nhru, 4);
    EXPECT_EQ(q.hru1(1), 1);
    EXPECT_EQ(q.hru1(2), 3);
    EXPECT_EQ(q.hrutot(1), 2);
    EXPECT_EQ(q.hrutot(2), 2);
    const int sub[] = {1, 1, 2, 2};
    const int seq[] = {1, 2, 1, 2};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(q.hru_sub(j), sub[j - 1]) << j;
        EXPECT_EQ(q.hru_seq(j), seq[j - 1]) << j;
        EXPECT_EQ(q.hrugis(j), sub[j - 1]) << j;  // the GIS numbers of the commands are 1 and 2
    }

    // Each HRU's own files: shares, curve numbers, soils, aquifers, practices.
    const float fr[] = {0.6f, 0.4f, 0.3f, 0.7f};
    // Silt loam 3 layers + a 10-mm surface layer; sandy loam 4 + 1; clay
    // loam 2 + 1; silt loam again.
    const int layers[] = {4, 5, 3, 4};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(q.hru_fr(j), fr[j - 1]) << j;
        EXPECT_EQ(q.sol_nly(j), layers[j - 1]) << j;
    }
    EXPECT_EQ(q.mlyr, 8);  // 4 layers at most in the files, plus 4
    EXPECT_FLOAT_EQ(q.hru_km(3), 0.3f * 8.0f);
    EXPECT_FLOAT_EQ(q.cn2(1), 77.0f);
    EXPECT_FLOAT_EQ(q.cn2(2), 60.0f);
    // Urban HRU 3 (high density: impervious 0.6, impervious curve number 98):
    // 85 + (98 - 85) x 0.6.
    EXPECT_FLOAT_EQ(q.cn2(3), 92.8f);
    EXPECT_FLOAT_EQ(q.shallst(2), 1500.0f);
    EXPECT_FLOAT_EQ(q.ch_revap(2), 0.02f);
    EXPECT_EQ(q.iops, 2);          // the practice file of HRU 4
    EXPECT_EQ(q.mgt_ops(1, 4), 3);  // contouring on 1 May 2001
    EXPECT_EQ(q.iopday(1, 4), 121);
    EXPECT_EQ(q.iopyr(2, 4), 2002);
    EXPECT_EQ(q.mgt_ops(1, 3), 0);  // HRU 3 has none

    // Derived subbasin values.
    EXPECT_FLOAT_EQ(q.sub_cn2(1), 77.0f * 0.6f + 60.0f * 0.4f);
    EXPECT_NEAR(q.sub_cn2(2), 92.8f * 0.3f + 77.0f * 0.7f, 1.0e-4f);
    EXPECT_FLOAT_EQ(q.da_km, 20.5f);
    // 0.42 x 12.5^-0.125 = 0.42 x 0.729267; 0.42 x 8^-0.125 = 0.42 x 0.771105.
    EXPECT_NEAR(q.dratio(1), 0.306292f, 2.0e-6f);
    EXPECT_NEAR(q.dratio(2), 0.323864f, 2.0e-6f);
    // 0.005 x (10^(-0.0562356 x 6.0 - 2.5889) + 0.2267), and with 4.5 m.
    EXPECT_NEAR(q.driftco(1), 0.00113942f, 1.0e-8f);
    EXPECT_NEAR(q.driftco(4), 0.00114069f, 1.0e-8f);
    // The urban HRU drains to the practices: 240 ha of which 0.6 impervious.
    EXPECT_EQ(q.bmpdrain(3), 1);
    EXPECT_EQ(q.bmpdrain(4), 0);
    EXPECT_FLOAT_EQ(q.sub_ha_urb(2), 240.0f);
    EXPECT_FLOAT_EQ(q.sub_ha_imp(2), 144.0f);
    // Drainage areas by location: subbasins 12.5 and 8 km2; the first route
    // passes on 12.5, the add makes 20.5, the second route passes it on; the
    // reservoir and the record leave theirs at 0. The impervious 2.4 km2 x
    // 0.6 of subbasin 2 travels with it.
    const float area[] = {12.5f, 8.0f, 12.5f, 20.5f, 20.5f, 0.0f, 0.0f, 0.0f};
    const float impervious[] = {0.0f, 1.44f, 0.0f, 1.44f, 1.44f, 0.0f, 0.0f, 0.0f};
    for (int loc = 1; loc <= 8; ++loc) {
        EXPECT_FLOAT_EQ(q.subdr_km(loc), area[loc - 1]) << loc;
        EXPECT_NEAR(q.subdr_ickm(loc), impervious[loc - 1], 1.0e-6f) << loc;
    }

    // Elevation bands of subbasin 2 through its snow file: the basin values
    // (1.5, 0.5, 5.5, 3.5, 0.8) where a band gives none, sub-zero
    // temperatures kept. Subbasin 1 has no snow file.
    const float sftmp[] = {1.0f, 1.5f, -1.0f, 1.5f};
    const float smtmp[] = {0.5f, 0.5f, -0.5f, 0.5f};
    for (int b = 1; b <= 4; ++b) {
        EXPECT_FLOAT_EQ(q.sub_sftmp(b, 2), sftmp[b - 1]) << b;
        EXPECT_FLOAT_EQ(q.sub_smtmp(b, 2), smtmp[b - 1]) << b;
        EXPECT_FLOAT_EQ(q.sub_sftmp(b, 1), 1.5f) << b;
    }
    EXPECT_FLOAT_EQ(q.sub_smfmx(3, 2), 5.0f);
    EXPECT_FLOAT_EQ(q.sub_smfmx(4, 2), 5.5f);
    EXPECT_FLOAT_EQ(q.sub_timp(10, 2), 0.8f);
    EXPECT_FLOAT_EQ(q.elevb_fr(2, 2), 0.45f);
    EXPECT_FLOAT_EQ(q.elevb(3, 2), 300.0f);
    // The lapse rate per wet day of the generator. Its wet days come from
    // the wet-day probabilities: days x pw1 / (1 - pw2 + pw1) by month (the
    // input year has a 29-day February): 8.26667 + 8.01316 + 10.05405 +
    // 10.54054 + 11.16 + 9.47368 + 8.24051 + 7.75 + 7.40260 + 7.75 + 8.4 +
    // 8.79730 = 105.84851, and 12 / 105.84851 = 0.113370.
    EXPECT_NEAR(q.plaps(2), 0.113370f, 1.0e-6f);
    EXPECT_FLOAT_EQ(q.tlaps(2), -6.0f);

    // Pond and water-use files of subbasin 2 in both its HRUs.
    for (int j : {3, 4}) {
        EXPECT_FLOAT_EQ(q.pnd_fr(j), 0.15f);
        EXPECT_FLOAT_EQ(q.pnd_no3(j), 7.5f);  // 0.5 mg/L x 10 x 1.5 (10^4 m3)
        EXPECT_FLOAT_EQ(q.wupnd(5, j), 0.2f);
    }
    EXPECT_FLOAT_EQ(q.pnd_fr(1), 0.0f);
    EXPECT_EQ(q.ihru, 4);  // the last HRU of the last subbasin

    // The reservoir, the record set and the save file.
    EXPECT_EQ(q.res_sub(1), 2);
    EXPECT_FLOAT_EQ(q.flomon(1, 1, 1), 1500.0f * (1.0f + 0.05f + 0.1f));  // January 2001
    EXPECT_TRUE(p->units.is_open(UnitRole::save, 41));
}

// A subbasin without HRUs reads no HRU line and stores no HRU value; its
// defaults, area and files still count.
TEST(Readsub, SubbasinWithoutHrus) {
    TempProject tp("project");
    TempProject::set_line("000020000.sub", 53, "               0    | HRUTOT");
    TempProject::keep_lines("000020000.sub", 61);
    auto p = read_project();
    EXPECT_EQ(p->mhru, 2);
    EXPECT_EQ(p->nhru, 2);
    EXPECT_EQ(p->hrutot(2), 0);
    EXPECT_EQ(p->hru1(2), 0);
    EXPECT_FLOAT_EQ(p->da_km, 20.5f);
    EXPECT_NEAR(p->dratio(2), 0.323864f, 2.0e-6f);
    EXPECT_FLOAT_EQ(p->subdr_km(2), 8.0f);
    EXPECT_FLOAT_EQ(p->sub_cn2(2), 0.0f);
    EXPECT_FLOAT_EQ(p->co2(2), 330.0f);
    EXPECT_EQ(p->hru_sub(2), 1);
    EXPECT_EQ(p->ihru, 1);
}

// A soil whose first depth is blank holds 10 layers; the pre-scan makes
// room for them although every other soil has 2.
TEST(Readsub, BlankFirstDepthAmongSoilsOfTwoLayers) {
    TempProject tp("project");
    const std::string two = " Depth                [mm]:      300.00     1000.00";
    for (const char* f : {"000010002.sol", "000020001.sol", "000020002.sol"}) TempProject::set_line(f, 8, two);
    TempProject::set_line("000010001.sol", 8, " Depth                [mm]:                 1000.00     1500.00");
    auto p = read_project();
    EXPECT_EQ(p->mlyr, 14);
    EXPECT_EQ(p->sol_nly(1), 10);
    EXPECT_FLOAT_EQ(p->sol_z(2, 1), 1000.0f);
    for (int j = 2; j <= 4; ++j) EXPECT_EQ(p->sol_nly(j), 3) << j;  // two and the surface layer
}

// A second-pass project reads the band snow parameters from line 3 of the
// subbasin file: sub-zero temperatures stay for every band.
TEST(Readsub, SecondPassSnowParametersOfLineThree) {
    TempProject tp("input/fig");
    TempProject::set_line("sub1.sub", 3, "  0.0023 1.0   4.500   1.500  -1.500  -0.500   1.000");
    SmallCounts c;
    c.msub = 1;
    auto p = make_parm(c);
    gcycl(*p);
    p->isproj = 2;
    p->i = 1;
    p->sftmp = 1.0f;
    p->smtmp = 0.5f;
    p->units.open_read(101, "sub1.sub");
    readsub(*p);
    for (int b = 1; b <= 10; ++b) {
        EXPECT_FLOAT_EQ(p->sub_sftmp(b, 1), -1.5f) << b;
        EXPECT_FLOAT_EQ(p->sub_smtmp(b, 1), -0.5f) << b;
        EXPECT_FLOAT_EQ(p->sub_smfmx(b, 1), 4.5f) << b;
    }
    EXPECT_FLOAT_EQ(p->harg_petco(1), 0.0023f);
    EXPECT_FLOAT_EQ(p->cncoef_sub(1), 1.0f);
    EXPECT_FALSE(p->units.is_open(101));
}

using ReadsubDeathTest = ::testing::Test;

// Band fractions all 0 or adding up to the area (0.99 .. 1.01) pass; any
// other sum ends the run.
TEST(ReadsubDeathTest, ElevationBandFractions) {
    struct Case {
        const char* line;
        bool ends;
    } cases[] = {
        {"   0.300   0.450   0.200", true},    // 0.95
        {"   0.300   0.450   0.450", true},    // 1.2
        {"   0.300   0.450   0.245", false},   // 0.995
        {"   0.000   0.000   0.000", false},   // no bands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempProject tp("project");
        TempProject::set_line("000020000.sub", 18, c.line);
        if (c.ends) {
            EXPECT_EXIT(read_project(), ExitedWithCode(1),
                        "ERROR: Elevation Band Fractions in Subbasin 2 do not add up to 100% of subbasin area! "
                        "\\(subbasin file \"000020000.sub\", line 18\\)");
        } else {
            EXPECT_FLOAT_EQ(read_project()->elevb_fr(3, 2), c.line[23] == '5' ? 0.245f : 0.0f);
        }
    }
}

TEST(ReadsubDeathTest, MissingFilesNameWhereTheyWereNamed) {
    {
        TempProject tp("project");
        std::filesystem::remove("000020002.hru");
        EXPECT_EXIT(read_project(), ExitedWithCode(1),
                    "unit 108: file \"000020002.hru\" does not exist \\(named in subbasin file \"000020000.sub\", line 63\\)");
    }
    {
        TempProject tp("project");
        std::filesystem::remove("000010000.wgn");
        EXPECT_EXIT(read_project(), ExitedWithCode(1),
                    "unit 114: file \"000010000.wgn\" does not exist \\(named in subbasin file \"000010000.sub\", line 12\\)");
    }
    {
        // The septic file must exist.
        TempProject tp("run/project");
        std::filesystem::remove("000010002.sep");
        EXPECT_EXIT(read_project(), ExitedWithCode(1),
                    "unit 172: file \"000010002.sep\" does not exist \\(named in subbasin file \"sub1.sub\", line 63\\)");
    }
    {
        // A negative landscape-routing flag is neither direct nor routed
        // (the sizing took it as direct, the tables as routed).
        TempProject tp("project");
        auto l = TempProject::lines("000020000.sub");
        std::string& hru = l[62];
        hru.resize(110, ' ');
        hru.replace(104, 6, "    -1");
        TempProject::write("000020000.sub", l);
        EXPECT_EXIT(read_project(), ExitedWithCode(1),
                    "000020000.sub\", line 63: landscape-routing flag -1 of HRU 4 is negative");
    }
    {
        // A subbasin file names fewer HRUs than its count.
        TempProject tp("project");
        TempProject::set_line("000020000.sub", 53, "               3    | HRUTOT");
        EXPECT_EXIT(read_project(), ExitedWithCode(1), "unit 101.*000020000.sub.*end of file after line 63");
    }
}

// A header value outside its bounds ends the run naming the file, the line,
// the variable (and its band or month) and the value.
TEST(ReadsubDeathTest, ValuesOutsideTheirBoundsEndTheRun) {
    const BoundCase cases[] = {
        {2, "1e38    | SUB_KM", "line 2: SUB_KM 1e\\+38 is above 1e\\+08"},
        {5, "95.0    | LATITUDE", "line 5: LATITUDE 95 is above 90"},
        {16, "   200.0  1.0e38", "line 16: ELEVB \\(band 2\\) 1e\\+38 is outside -10000 to 10000"},
        {18, "    -0.5     1.5", "line 18: ELEVB_FR \\(band 1\\) -0.5 is outside 0 to 1"},
        {22, "99999999999999999999    | TLAPS", "line 22: TLAPS 1e\\+20 is outside -100 to 100"},
        {27, "-1e38    | CH_W1", "line 27: CH_W1 -1e\\+38 is outside 0 to 10000"},
        {39, "     0.0  -200.0", "line 39: RFINC \\(month 8\\) -200 is outside -100 to 10000"},
    };
    expect_bounds_end_the_run(
        {.folder = "project", .file = "000010000.sub", .prefix = "unit 101, file \"000010000\\.sub\", "}, cases,
        [] { read_project(); });
}

// Header values that a default or a limit replaces are taken however far
// out of range they lie (a latitude below 1e-4 takes the station's); and
// the snow of a glacier, held by the subbasin and by its bands.
TEST(Readsub, ValuesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject tp("project");
    const std::pair<int, const char*> lines[] = {
        {2, "-1e30    | SUB_KM"}, {26, "-1e30    | CH_S1"}, {29, "1e30    | CH_N1"}, {35, "-1e30    | CO2"},
        {5, "-1e30    | LATITUDE"}, {20, "150000.0999999.9"}, {23, "150000.0    | SNO_SUB"},
    };
    for (const auto& [line, text] : lines) TempProject::set_line("000010000.sub", line, text);
    auto p = read_project();
    EXPECT_FLOAT_EQ(p->sub_km(1), 1.0f);
    EXPECT_FLOAT_EQ(p->ch_s(1, 1), 0.0001f);
    EXPECT_FLOAT_EQ(p->ch_n(1, 1), 0.7f);
    EXPECT_FLOAT_EQ(p->co2(1), 330.0f);
    EXPECT_FLOAT_EQ(p->sub_lat(1), 40.0f);  // the latitude of 000010000.wgn
    for (int j = 1; j <= 2; ++j) {
        EXPECT_FLOAT_EQ(p->sno_hru(j), 150000.0f) << "HRU " << j;
        EXPECT_FLOAT_EQ(p->snoeb(1, j), 150000.0f) << "HRU " << j;
        EXPECT_FLOAT_EQ(p->snoeb(2, j), 999999.9f) << "HRU " << j;
    }
}

}  // namespace
}  // namespace zelk
