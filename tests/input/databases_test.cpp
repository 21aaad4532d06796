// Database readers: plants, tillage, pesticides, fertilizers, urban land
// types and septic systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

SmallCounts db_counts() {
    SmallCounts c;
    c.mcrdb = 5;
    c.mtil = 3;
    c.mpdb = 2;
    c.mfdb = 2;
    c.mudb = 2;
    c.msdb = 3;
    return c;
}

std::unique_ptr<Parm> read_plants(const SmallCounts& c = db_counts()) {
    auto p = make_parm(c);
    p->rsdco = 0.07f;  // basin residue decomposition, taken by plants without their own
    p->units.open_read(104, "plant.dat");
    readplant(*p);
    return p;
}

float curve(float b1, float b2, float x) { return x / (x + std::exp(b1 - b2 * x)); }

// ---------------------------------------------------------------- plants

TEST(Readplant, StoresEntriesAndFitsTheCurves) {
    TempProject tp("input/db");
    auto p = read_plants();
    EXPECT_FALSE(p->units.is_open(104));

    // A crop, as read.
    EXPECT_EQ(p->cpnm(1), "CORN");
    EXPECT_EQ(p->idc(1), 4);
    EXPECT_EQ(p->bio_e(1), 39.0f);
    EXPECT_EQ(p->hvsti(1), 0.5f);
    EXPECT_EQ(p->blai(1), 6.0f);
    EXPECT_EQ(p->dlai(1), 0.7f);
    EXPECT_EQ(p->chtmx(1), 2.5f);
    EXPECT_EQ(p->rdmx(1), 2.0f);
    EXPECT_EQ(p->t_opt(1), 25.0f);
    EXPECT_EQ(p->cpyld(1), 0.0016f);
    EXPECT_EQ(p->pltnfr(1, 1), 0.047f);
    EXPECT_EQ(p->pltnfr(2, 1), 0.0177f);
    EXPECT_EQ(p->pltnfr(3, 1), 0.0138f);
    EXPECT_EQ(p->pltpfr(1, 1), 0.0048f);
    EXPECT_EQ(p->pltpfr(2, 1), 0.0018f);
    EXPECT_EQ(p->pltpfr(3, 1), 0.0014f);
    EXPECT_EQ(p->wsyf(1), 0.3f);
    EXPECT_EQ(p->gsi(1), 0.007f);
    EXPECT_EQ(p->wavp(1), 7.2f);
    EXPECT_EQ(p->rsdco_pl(1), 0.06f);
    EXPECT_EQ(p->alai_min(1), 0.1f);
    EXPECT_EQ(p->ext_coef(1), 0.6f);
    EXPECT_EQ(p->bm_dieoff(1), 0.1f);
    EXPECT_EQ(p->rsr1(1), 0.3f);
    EXPECT_EQ(p->rsr2(1), 0.25f);
    EXPECT_FLOAT_EQ(p->cvm(1), std::log(0.2f));
    EXPECT_FLOAT_EQ(p->vpd2(1), (1.0f - 0.75f) / (4.0f - 1.0f));

    // Each fitted curve passes through its two points.
    EXPECT_NEAR(curve(p->leaf1(1), p->leaf2(1), 0.15f), 0.05f, 1e-5f);
    EXPECT_NEAR(curve(p->leaf1(1), p->leaf2(1), 0.5f), 0.95f, 1e-5f);
    EXPECT_NEAR(curve(p->wac21(1), p->wac22(1), 330.0f), 0.39f, 1e-5f);
    EXPECT_NEAR(curve(p->wac21(1), p->wac22(1), 660.0f), 0.45f, 1e-5f);
    {
        const float e = 0.047f, m = 0.0177f, l = 0.0138f, d = e - l;
        EXPECT_NEAR(curve(p->bio_n1(1), p->bio_n2(1), 0.5f), 1.0f - (m - l) / d, 1e-5f);
        EXPECT_NEAR(curve(p->bio_n1(1), p->bio_n2(1), 1.0f), 1.0f - 0.00001f / d, 1e-5f);
    }

    // Open water gets no curves; its fractions stay as read.
    EXPECT_EQ(p->cpnm(2), "WATR");
    EXPECT_EQ(p->idc(2), 6);
    EXPECT_EQ(p->leaf1(2), 0.0f);
    EXPECT_EQ(p->wac21(2), 0.0f);
    EXPECT_EQ(p->cvm(2), 0.0f);
    EXPECT_EQ(p->vpd2(2), 0.0f);
    EXPECT_EQ(p->bm_dieoff(2), 1.0f);

    // A code in lower case is not open water.
    EXPECT_EQ(p->cpnm(4), "watr");
    EXPECT_NE(p->leaf1(4), 0.0f);
    EXPECT_NE(p->bio_n1(4), 0.0f);

    // Number 0 ends the database: the entry after it is not stored.
    EXPECT_TRUE(p->cpnm(5).blank());
    EXPECT_EQ(p->bio_e(5), 0.0f);
}

TEST(Readplant, DefaultsAndLimits) {
    TempProject tp("input/db");
    auto p = read_plants();
    struct Case {
        const char* name;
        float value;
        float expected;
    };
    const Case cases[] = {
        {"blai 15 limited to 13", p->blai(3), 13.0f},
        {"ext_coef blank", p->ext_coef(3), 0.65f},
        {"bm_dieoff 0", p->bm_dieoff(3), 1.0f},
        {"rsr1 0", p->rsr1(3), 0.4f},
        {"rsr2 -1", p->rsr2(3), 0.2f},
        {"rsdco_pl 0 takes the basin value", p->rsdco_pl(3), 0.07f},
        {"tree biomass 0.5 thousand", p->bmx_trees(3), 500.0f},
        {"bio_leaf", p->bio_leaf(3), 0.3f},
        {"nitrogen at half season moved below emergence", p->pltnfr(2, 3), 0.0499f},
        {"nitrogen at maturity kept", p->pltnfr(3, 3), 0.02f},
        {"phosphorus at maturity cut to 3/4", p->pltpfr(3, 3), 0.0225f},
        {"phosphorus at half season kept", p->pltpfr(2, 3), 0.03f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.value, c.expected) << c.name;
    EXPECT_EQ(p->mat_yrs(3), 30);
    EXPECT_FLOAT_EQ(p->cvm(3), std::log(0.001f));
    // An elevated CO2 of exactly 330 is taken as 660.
    EXPECT_NEAR(curve(p->wac21(3), p->wac22(3), 330.0f), 0.15f, 1e-5f);
    EXPECT_NEAR(curve(p->wac21(3), p->wac22(3), 660.0f), 0.16f, 1e-5f);
}

// An unreadable value stops the transfer of its line: the values after it
// stay 0 and reading goes on with the next line.
TEST(Readplant, UnreadableValueLeavesTheRestOfItsLine) {
    TempProject tp("input/db");
    TempProject::set_line("plant.dat", 4, "0.3 0.2 0.007 4 0.75 7.2 660 45 x 0.1");
    TempProject::set_line("plant.dat", 5, "   0.000  xx5   0.000   0.600   0.100   0.300   0.250");
    auto p = read_plants();
    EXPECT_EQ(p->wavp(1), 7.2f);
    EXPECT_EQ(p->rsdco_pl(1), 0.07f);  // not transferred: 0, so the basin value
    EXPECT_EQ(p->alai_min(1), 0.0f);
    EXPECT_EQ(p->mat_yrs(1), 0);
    EXPECT_EQ(p->ext_coef(1), 0.65f);  // not transferred: the earlier value 0 gives the default
    EXPECT_EQ(p->wsyf(1), 0.3f);  // the next line is read as usual
    EXPECT_EQ(p->cpnm(3), "FRSD");
}

TEST(Readplant, EmptyDatabaseStoresNothing) {
    TempProject tp("input/db");
    TempProject::write("plant.dat", {});
    auto p = read_plants();
    EXPECT_TRUE(p->cpnm(1).blank());
}

TEST(Readplant, NumberBelowOneEndsTheDatabase) {
    TempProject tp("input/db");
    TempProject::set_line("plant.dat", 6, "   -2  WATR 6");
    auto p = read_plants();
    EXPECT_EQ(p->cpnm(1), "CORN");  // the entry before is kept
    EXPECT_TRUE(p->cpnm(2).blank());
    EXPECT_TRUE(p->cpnm(3).blank());  // nothing after it is read
}

// The reader notes the plant numbers it stored and where a number below 1
// ended the file, so that the readers of the HRU files can refuse a plant
// of the tables that no entry gave.
TEST(Readplant, NotesThePlantNumbersItHolds) {
    const struct {
        int line;          // 0: the fixture as it is
        const char* text;  // of that line
        std::vector<int> numbers;
        int end_line;
        int end_number;
    } cases[] = {
        {0, "", {1, 2, 3, 4}, 21, 0},
        {6, "   -2  WATR 6", {1}, 6, -2},
        {11, "    5  FRSD 7", {1, 2, 4, 5}, 21, 0},  // renumbered: no plant 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject tp("input/db");
        if (c.line > 0) TempProject::set_line("plant.dat", c.line, c.text);
        auto p = read_plants();
        const DatabaseEntries& held = p->plant_entries;
        EXPECT_TRUE(held.read);
        EXPECT_EQ(held.numbers, c.numbers);
        EXPECT_EQ(held.end_line, c.end_line);
        EXPECT_EQ(held.end_number, c.end_number);
        for (int n = 1; n <= 5; ++n) {
            const bool in = std::find(c.numbers.begin(), c.numbers.end(), n) != c.numbers.end();
            EXPECT_EQ(held.holds(n), in) << n;
        }
    }
    // An empty database holds no plant; a record whose plant tables no
    // reader filled counts each of their numbers as held.
    TempProject tp("input/db");
    TempProject::write("plant.dat", {});
    auto p = read_plants();
    EXPECT_FALSE(p->plant_entries.holds(1));
    EXPECT_EQ(p->plant_entries.end_line, 0);
    EXPECT_TRUE(make_parm(db_counts())->plant_entries.holds(1));
}

TEST(ReadplantDeath, FaultyDatabases) {
    {
        TempProject tp("input/db");
        SmallCounts c = db_counts();
        c.mcrdb = 3;  // the tables hold 3 plants, the file names a fourth
        EXPECT_EXIT(read_plants(c), ExitedWithCode(1), "plant.dat.*line 16.*plant number 4 is outside 1..3");
    }
    {
        TempProject tp("input/db");
        TempProject::set_line("plant.dat", 6, "  two  WATR 6");
        EXPECT_EXIT(read_plants(), ExitedWithCode(1), "plant.dat.*line 6.*two");
    }
    {
        TempProject tp("input/db");
        std::filesystem::remove("plant.dat");
        EXPECT_EXIT(read_plants(), ExitedWithCode(1), "plant growth database \"plant.dat\" does not exist");
    }
}

// An entry whose curves cannot be fitted does not end the run: it is noted
// with its line, its faulty coefficients are 0 (never NaN), and the entries
// around it are stored as usual. A later entry of the same number that can
// be used replaces it, note and all.
TEST(Readplant, UnusableEntriesAreNoted) {
    struct Fault {
        int line;
        const char* text;
        const char* why;
    };
    const Fault faults[] = {
        {4, "0.3 0.2 0.007 1 0.75 7.2 660 45 0.06 0.1", "the vapour-pressure deficit of its second conductance point is 1"},
        {2, "39 0.5 6 0.5 0.05 0.5 0.95 0.7 2.5 2", "the values of its leaf-area curve give no curve"},
        {4, "0.3,0.2,0.007,4,0.75,7.2,660,,0.06,0.1", "the values of its CO2 response curve give no curve"},  // blank elevated-CO2 value
        {3, "25 8 0.014 0.0016 0 0 0 0.0048 0.0018 0.0014", "the nitrogen fractions at emergence and at maturity are equal"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.why);
        TempProject tp("input/db");
        TempProject::set_line("plant.dat", f.line, f.text);
        auto p = read_plants();
        ASSERT_EQ(p->unusable_plants.size(), 1u);
        const UnusablePlant& u = p->unusable_plants[0];
        EXPECT_EQ(u.number, 1);
        EXPECT_EQ(u.line, 1);
        EXPECT_EQ(u.database, "plant.dat");
        EXPECT_EQ(u.why, f.why);
        EXPECT_EQ(p->unusable_plant(1), &u);
        EXPECT_EQ(p->unusable_plant(3), nullptr);
        for (float v : {p->leaf1(1), p->leaf2(1), p->wac21(1), p->wac22(1), p->bio_n1(1), p->bio_n2(1),
                        p->bio_p1(1), p->bio_p2(1), p->vpd2(1)})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(p->cpnm(3), "FRSD");  // read on past it
    }
    // The same number again, with values that can be used.
    TempProject tp("input/db");
    TempProject::set_line("plant.dat", 4, "0.3 0.2 0.007 1 0.75 7.2 660 45 0.06 0.1");
    auto lines = TempProject::lines("plant.dat");
    {
        auto p = read_plants();
        EXPECT_NE(p->unusable_plant(1), nullptr);
    }
    lines.insert(lines.begin() + 10, {"    1  CORN 4", "39 0.5 6 0.15 0.05 0.5 0.95 0.7 2.5 2",
                                      "25 8 0.014 0.0016 0.047 0.0177 0.0138 0.0048 0.0018 0.0014",
                                      "0.3 0.2 0.007 4 0.75 7.2 660 45 0.06 0.1",
                                      "   0.000    0   0.000   0.600   0.100   0.300   0.250"});
    TempProject::write("plant.dat", lines);
    auto p = read_plants();
    EXPECT_TRUE(p->unusable_plants.empty());
    EXPECT_NE(p->vpd2(1), 0.0f);
}

// ---------------------------------------------------------------- tillage, pesticides, fertilizers

TEST(Readtill, LaterEntryReplacesEarlierAndZeroEnds) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    p->units.open_read(105, "till.dat");
    readtill(*p);
    EXPECT_EQ(p->tillnm(1), "MOLDBRD");
    EXPECT_EQ(p->effmix(1), 0.9f);
    EXPECT_EQ(p->deptil(1), 200.0f);
    EXPECT_EQ(p->ranrns(1), 50.0f);
    EXPECT_EQ(p->tillnm(3), "ZEROCULT");
    EXPECT_EQ(p->effmix(3), 0.25f);
    EXPECT_TRUE(p->tillnm(2).blank());  // after the entry numbered 0
    EXPECT_EQ(p->effmix(2), 0.0f);
    EXPECT_FALSE(p->units.is_open(105));
}

TEST(Readpest, DecayFactorsAndRoutedPesticide) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    p->irtpest = 2;
    p->units.open_read(106, "pest.dat");
    readpest(*p);
    EXPECT_EQ(p->pname(1), "Atrazine");
    EXPECT_EQ(p->skoc(1), 100.0f);
    EXPECT_EQ(p->pst_wof(1), 0.45f);
    EXPECT_EQ(p->hlife_f(1), 5.0f);
    EXPECT_EQ(p->hlife_s(1), 60.0f);
    EXPECT_EQ(p->ap_ef(1), 0.75f);
    EXPECT_EQ(p->pst_wsol(1), 33.0f);
    EXPECT_FLOAT_EQ(p->decay_f(1), std::exp(-0.693f / 5.0f));
    EXPECT_FLOAT_EQ(p->decay_s(1), std::exp(-0.693f / 60.0f));
    EXPECT_EQ(p->decay_f(2), 0.0f);                // no half-life on foliage
    EXPECT_NEAR(p->decay_s(2), 0.500f, 0.0005f);  // one day in the soil
    EXPECT_FLOAT_EQ(p->pest_sol, 120500.0f);      // the routed pesticide, x 1000
}

TEST(Readfert, StoresEveryColumn) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    p->units.open_read(107, "fert.dat");
    readfert(*p);
    EXPECT_EQ(p->fertnm(1), "Elem-N");
    EXPECT_EQ(p->fminn(1), 1.0f);
    EXPECT_EQ(p->fertnm(2), "Fresh-Mn");
    EXPECT_EQ(p->fminn(2), 0.007f);
    EXPECT_EQ(p->fminp(2), 0.005f);
    EXPECT_EQ(p->forgn(2), 0.031f);
    EXPECT_EQ(p->forgp(2), 0.008f);
    EXPECT_EQ(p->fnh3n(2), 0.99f);
    EXPECT_EQ(p->bactpdb(2), 1000.0f);
    EXPECT_EQ(p->bactlpdb(2), 10000.0f);
    EXPECT_EQ(p->bactkddb(2), 0.9f);
}

TEST(DatabasesDeath, NumbersOutsideTheTables) {
    struct Case {
        int unit;
        const char* file;
        const char* line;
        void (*reader)(Parm&);
        const char* message;
    };
    const Case cases[] = {
        {105, "till.dat", "   4   DEEPRIP            0.950         150.000          60.000", readtill,
         "till.dat.*tillage number 4 is outside 1..3"},
        {105, "till.dat", "  -1   DEEPRIP            0.950         150.000          60.000", readtill,
         "till.dat.*tillage number -1 is outside"},
        {106, "pest.dat", "  3Other                 100.0 0.45     5.0    60.0 0.75     33.000", readpest,
         "pest.dat.*pesticide number 3 is outside 1..2"},
        {107, "fert.dat", "   9 Elem-N     1.000", readfert, "fert.dat.*fertilizer number 9 is outside 1..2"},
        {105, "till.dat", "  x1   DEEPRIP            0.950         150.000          60.000", readtill,
         "till.dat.*line 1.*unreadable"},
        // An entry of two lines is told at its first, which holds its number.
        {108, "urban.dat", " -3 URHD Residential-High Density                                  0.600   0.440",
         readurban, "urban\\.dat\", line 1: urban land type number -3 is outside 1\\.\\.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempProject tp("input/db");
        TempProject::set_line(c.file, 1, c.line);
        auto p = make_parm(db_counts());
        p->units.open_read(c.unit, c.file);
        EXPECT_EXIT(c.reader(*p), ExitedWithCode(1), c.message);
    }
    {
        // A septic entry of three lines after the four heading lines.
        TempProject tp("input/db");
        TempProject::set_line("septwq.dat", 5, " -1 GCON Generic type 1, conventional");
        auto p = make_parm(db_counts());
        p->septdb = "septwq.dat";
        EXPECT_EXIT(readseptwq(*p), ExitedWithCode(1), "septwq\\.dat\", line 5: septic system type number -1");
    }
    // The name table holds 550 tillage names, whatever the numeric tables hold.
    TempProject tp("input/db");
    TempProject::set_line("till.dat", 1, " 551   DEEPRIP            0.950         150.000          60.000");
    SmallCounts c = db_counts();
    c.mtil = 600;
    auto p = make_parm(c);
    p->units.open_read(105, "till.dat");
    EXPECT_EXIT(readtill(*p), ExitedWithCode(1), "till.dat.*tillage number 551 is outside 1..550");
}

// A value outside its bound ends the run naming the database, the line,
// the variable and the value: a plant's optimal temperature (whose
// temperature stress overflows), a negative radiation-use efficiency, a
// nitrogen share above 1, a mixing efficiency above 1, a pesticide wash-off
// share, a manure's solution share of bacteria above 1 (which would make
// bacteria), a negative wash-off coefficient, an urban nitrogen content
// that is not a number, and a negative septic flow.
TEST(DatabasesDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int unit;
        const char* file;
        int line;
        const char* text;
        void (*reader)(Parm&);
        const char* message;
    };
    const Case cases[] = {
        {104, "plant.dat", 3, "1e38 8 0.014 0.0016 0.047 0.0177 0.0138 0.0048 0.0018 0.0014", readplant,
         "plant\\.dat\", line 3: T_OPT 1e\\+38 is outside -100 to 100"},
        {104, "plant.dat", 2, "-1e38 0.5 6 0.15 0.05 0.5 0.95 0.7 2.5 2", readplant,
         "line 2: BIO_E -1e\\+38 is outside 0 to 1000"},
        {104, "plant.dat", 3, "25 8 0.014 0.0016 1.5 0.0177 0.0138 0.0048 0.0018 0.0014", readplant,
         "line 3: PLTNFR1 1\\.5 is outside 0 to 1"},
        {104, "plant.dat", 5, "   0.000    0   0.000   0.600   0.100   0.300  1.0e38", readplant,
         "line 5: RSR2 1e\\+38 is above 10"},
        {105, "till.dat", 1, "   1   FALLPLOW           1.950         150.000          60.000", readtill,
         "till\\.dat\", line 1: EFFMIX 1\\.95 is outside 0 to 1"},
        {106, "pest.dat", 1, "  1Atrazine              100.0 1.45     5.0    60.0 0.75     33.000", readpest,
         "pest\\.dat\", line 1: WOF 1\\.45 is outside 0 to 1"},
        {107, "fert.dat", 2, "   2 Fresh-Mn   0.007   0.005   0.031   0.008   0.9901000.000      10000         15",
         readfert, "fert\\.dat\", line 2: BACTKDDB 15 is outside 0 to 1"},
        {108, "urban.dat", 2, "      -0.240   0.180 225.000   0.750 550.000 223.000   7.200  98.0", readurban,
         "urban\\.dat\", line 2: CURBDEN \\(urban type 1\\) -0\\.24 is outside 0 to 100"},
        {108, "urban.dat", 2, "       0.240   0.180 225.000   0.750     NaN 223.000   7.200  98.0", readurban,
         "line 2: TNCONC \\(urban type 1\\) nan is not a finite number"},
        {171, "septwq.dat", 6, "      -0.227 160.000  75.000  50.000                   0.000  10.000   6.000", readseptwq,
         "septwq\\.dat\", line 7: SPTQ \\(septic type 1\\) -0\\.227 is outside 0 to 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject tp("input/db");
        TempProject::set_line(c.file, c.line, c.text);
        auto p = make_parm(db_counts());
        if (c.unit == 171) {
            p->septdb = c.file;
        } else {
            p->units.open_read(c.unit, c.file);
        }
        EXPECT_EXIT(c.reader(*p), ExitedWithCode(1), c.message);
    }
}

// Values that a default or a limit replaces are not refused, however far
// outside: the leaf area and cover factor limits, the extinction
// coefficient, root:shoot ratios and die-off share defaults, the
// impervious share limits, the build-up defaults, a half-life of 0 or
// less (no decay).
TEST(Databases, ValuesThatTakeTheirDefaultsAreNotRefused) {
    TempProject tp("input/db");
    TempProject::set_line("plant.dat", 2, "39 0.5 1e38 0.15 0.05 0.5 0.95 0.7 2.5 2");
    TempProject::set_line("plant.dat", 4, "0.3 -1e38 0.007 4 0.75 7.2 660 45 0.06 0.1");
    TempProject::set_line("plant.dat", 5, "   0.000    0   0.000-99999.0   0.100-99999.0   0.250");
    auto p = read_plants();
    EXPECT_EQ(p->blai(1), 13.0f);
    EXPECT_FLOAT_EQ(p->cvm(1), std::log(0.001f));
    EXPECT_FLOAT_EQ(p->ext_coef(1), 0.65f);
    EXPECT_FLOAT_EQ(p->rsr1(1), 0.4f);

    TempProject::set_line("urban.dat", 1, TempProject::lines("urban.dat")[0].substr(0, 64) + "  1.0e38-99999.0");
    TempProject::set_line("urban.dat", 2, "       0.240   0.180-99999.0-99999.0 550.000 223.000   7.200-9999.");
    TempProject::set_line("pest.dat", 1, "  1Atrazine              100.0 0.45 -1.0e38    60.0 0.75     33.000");
    auto q = make_parm(db_counts());
    q->units.open_read(108, "urban.dat");
    readurban(*q);
    q->units.open_read(106, "pest.dat");
    readpest(*q);
    EXPECT_FLOAT_EQ(q->fimp(1), 0.99f);
    EXPECT_FLOAT_EQ(q->fcimp(1), 0.05f);
    EXPECT_FLOAT_EQ(q->dirtmx(1), 1000.0f);
    EXPECT_FLOAT_EQ(q->thalf(1), 1.0f);
    EXPECT_FLOAT_EQ(q->urbcn2(1), 98.0f);
    EXPECT_EQ(q->decay_f(1), 0.0f);
}

TEST(DatabasesDeath, MissingDatabase) {
    TempProject tp("input/db");
    std::filesystem::remove("fert.dat");
    auto p = make_parm(db_counts());
    p->units.open_read(107, "fert.dat");
    EXPECT_EXIT(readfert(*p), ExitedWithCode(1), "fertilizer database \"fert.dat\" does not exist");
}

// ---------------------------------------------------------------- urban land types

TEST(Readurban, LimitsAndDefaults) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    p->units.open_read(108, "urban.dat");
    readurban(*p);
    EXPECT_EQ(p->urbname(1), "URHD");
    EXPECT_EQ(p->fimp(1), 0.6f);
    EXPECT_EQ(p->fcimp(1), 0.44f);
    EXPECT_EQ(p->curbden(1), 0.24f);
    EXPECT_EQ(p->urbcoef(1), 0.18f);
    EXPECT_EQ(p->dirtmx(1), 225.0f);
    EXPECT_EQ(p->thalf(1), 0.75f);
    EXPECT_EQ(p->tnconc(1), 550.0f);
    EXPECT_EQ(p->tpconc(1), 223.0f);
    EXPECT_EQ(p->tno3conc(1), 7.2f);
    EXPECT_EQ(p->urbcn2(1), 98.0f);

    struct Case {
        const char* name;
        float value;
        float expected;
    };
    const Case cases[] = {
        {"fimp 1.0", p->fimp(2), 0.99f},    {"fcimp 0", p->fcimp(2), 0.05f},
        {"dirtmx 0", p->dirtmx(2), 1000.0f}, {"thalf 0", p->thalf(2), 1.0f},
        {"urbcn2 blank", p->urbcn2(2), 98.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_FALSE(p->units.is_open(108));
}

TEST(Readurban, EntryCutByTheEndOfTheFileIsNotStored) {
    TempProject tp("input/db");
    TempProject::keep_lines("urban.dat", 3);
    auto p = make_parm(db_counts());
    p->units.open_read(108, "urban.dat");
    readurban(*p);
    EXPECT_EQ(p->urbname(1), "URHD");
    EXPECT_TRUE(p->urbname(2).blank());
}

// An unreadable value leaves the rest of its entry untransferred; the
// entry's other lines are passed over, so the next entry is read from its
// own first line.
TEST(Readurban, UnreadableValueLeavesTheRestOfItsEntry) {
    TempProject tp("input/db");
    TempProject::set_line("urban.dat", 1,
                          "  1 URHD Residential-High Density                                  0.6x0   0.440");
    auto p = make_parm(db_counts());
    p->units.open_read(108, "urban.dat");
    readurban(*p);
    EXPECT_EQ(p->urbname(1), "URHD");
    EXPECT_EQ(p->fimp(1), 0.05f);     // not transferred: 0, then the default
    EXPECT_EQ(p->curbden(1), 0.0f);   // line 2 of the entry not transferred
    EXPECT_EQ(p->urbcn2(1), 98.0f);
    EXPECT_EQ(p->urbname(2), "UIDU");  // the next entry as usual
    EXPECT_EQ(p->fimp(2), 0.99f);
    EXPECT_EQ(p->tnconc(2), 500.0f);
}

// ---------------------------------------------------------------- septic systems

TEST(Readseptwq, NitrogenAndPhosphorusDefaults) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    p->septdb = "septwq.dat";
    readseptwq(*p);
    EXPECT_FALSE(p->units.is_open(171));
    // Type 1: total nitrogen 50 and blank ammonium and nitrate; total P 6 with blank mineral and organic P.
    EXPECT_EQ(p->sptqs(1), 0.227f);
    EXPECT_EQ(p->sptbodconcs(1), 160.0f);
    EXPECT_EQ(p->spttssconcs(1), 75.0f);
    EXPECT_EQ(p->spttnconcs(1), 50.0f);
    EXPECT_EQ(p->sptnh4concs(1), 40.0f);
    EXPECT_EQ(p->sptno3concs(1), 10.0f);
    EXPECT_EQ(p->sptorgnconcs(1), 10.0f);
    EXPECT_EQ(p->spttpconcs(1), 6.0f);
    EXPECT_EQ(p->sptminps(1), 0.0f);
    EXPECT_EQ(p->sptorgps(1), 0.0f);
    EXPECT_EQ(p->sptfcolis(1), 1.0e7f);
    // Type 2: no phosphorus columns at all.
    EXPECT_EQ(p->sptnh4concs(2), 30.0f);
    EXPECT_EQ(p->sptno3concs(2), 8.0f);
    EXPECT_EQ(p->sptno2concs(2), 0.5f);
    EXPECT_EQ(p->spttpconcs(2), 0.0f);
    EXPECT_EQ(p->sptminps(2), 5.1f);
    EXPECT_EQ(p->sptorgps(2), 0.9f);
    // Type 3: everything given.
    EXPECT_EQ(p->sptminps(3), 6.0f);
    EXPECT_EQ(p->sptorgps(3), 2.0f);
    EXPECT_EQ(p->sptfcolis(3), 5.0e6f);
}

TEST(Readseptwq, UnreadableValueLeavesTheRestOfItsEntry) {
    TempProject tp("input/db");
    TempProject::set_line("septwq.dat", 6,
                          "       0.227 160.000  7x.000  50.000                   0.000  10.000   6.000        ");
    auto p = make_parm(db_counts());
    p->septdb = "septwq.dat";
    readseptwq(*p);
    EXPECT_EQ(p->sptbodconcs(1), 160.0f);
    EXPECT_EQ(p->spttssconcs(1), 0.0f);  // the value and the rest of the entry not transferred
    EXPECT_EQ(p->sptfcolis(1), 0.0f);
    EXPECT_EQ(p->sptnh4concs(2), 30.0f);  // the types after it as usual
    EXPECT_EQ(p->sptfcolis(3), 5.0e6f);
}

TEST(Readseptwq, BlankNameOpensNothing) {
    TempProject tp("input/db");
    auto p = make_parm(db_counts());
    readseptwq(*p);
    EXPECT_EQ(p->units.find(UnitRole::plain, 171), nullptr);
    EXPECT_EQ(p->sptqs(1), 0.0f);
    EXPECT_EQ(p->sptminps(1), 0.0f);
}

TEST(ReadseptwqDeath, MissingFileOrHeading) {
    {
        TempProject tp("input/db");
        auto p = make_parm(db_counts());
        p->septdb = "nosuch.dat";
        EXPECT_EXIT(readseptwq(*p), ExitedWithCode(1), "septic database \"nosuch.dat\" does not exist");
    }
    {
        TempProject tp("input/db");
        TempProject::keep_lines("septwq.dat", 3);
        auto p = make_parm(db_counts());
        p->septdb = "septwq.dat";
        EXPECT_EXIT(readseptwq(*p), ExitedWithCode(1), "unit 171.*septwq.dat.*end of file after line 3");
    }
    {
        TempProject tp("input/db");
        SmallCounts c = db_counts();
        c.msdb = 1;  // tables of 2 types; the file has 3
        auto p = make_parm(c);
        p->septdb = "septwq.dat";
        EXPECT_EXIT(readseptwq(*p), ExitedWithCode(1), "septwq.dat.*septic system type number 3 is outside 1..2");
    }
}

// ---------------------------------------------------------------- what each database holds

// The databases by their readers, as the tests below read them.
struct DatabaseFile {
    const char* file;
    int unit;  // 171: the septic database, opened by its reader
    void (*reader)(Parm&);
    DatabaseEntries Parm::*entries;
};
const DatabaseFile kPlant = {"plant.dat", 104, readplant, &Parm::plant_entries};
const DatabaseFile kTill = {"till.dat", 105, readtill, &Parm::till_entries};
const DatabaseFile kPest = {"pest.dat", 106, readpest, &Parm::pest_entries};
const DatabaseFile kFert = {"fert.dat", 107, readfert, &Parm::fert_entries};
const DatabaseFile kUrban = {"urban.dat", 108, readurban, &Parm::urban_entries};
const DatabaseFile kSeptic = {"septwq.dat", 171, readseptwq, &Parm::septic_entries};

// The fixture's database `db` read into a record with the tables of
// db_counts and the master file's names noted (septwq.dat on line 78).
std::unique_ptr<Parm> read_database(const DatabaseFile& db) {
    auto p = make_parm(db_counts());
    p->rsdco = 0.07f;
    p->basin_files.create("basin_files", 10);
    const std::pair<BasinFile, const char*> files[] = {
        {BasinFile::plant, "plant.dat"}, {BasinFile::till, "till.dat"}, {BasinFile::pest, "pest.dat"},
        {BasinFile::fert, "fert.dat"},   {BasinFile::urban, "urban.dat"}};
    const int lines[] = {49, 50, 51, 52, 53};
    for (int k = 0; k < 5; ++k) note_basin_file(*p, files[k].first, files[k].second, lines[k]);
    p->septdb = "septwq.dat";
    note_basin_file(*p, BasinFile::septic, "septwq.dat", 78);
    if (db.unit != 171) p->units.open_read(db.unit, db.file);
    db.reader(*p);
    return p;
}

// The fixture's first `keep` lines of a database and then `more`.
void cut_to(const char* file, int keep, const std::vector<std::string>& more) {
    auto lines = TempProject::lines(file);
    lines.resize(static_cast<std::size_t>(keep));
    lines.insert(lines.end(), more.begin(), more.end());
    TempProject::write(file, lines);
}

// An entry that the end of the file cuts short is not stored and ends the
// database, whatever its number (9 is beyond the plant tables of 5, 3
// beyond the urban tables of 2): the entries before it keep what they
// hold, an earlier entry of the same number included, and the reader notes
// the cut entry's number and first line. The values of its lines are not
// looked at (a BIO_E of -1). An entry of one line (tillage, pesticide,
// fertilizer) is never cut short: a short line is read with blanks, and
// the entry is stored.
TEST(Databases, AnEntryCutShortByTheEndOfTheFileIsNotStored) {
    const std::string plant1 = "    9  BARL 5";
    const std::string plant2 = "24 0.5 4 0.15 0.05 0.5 0.95 0.7 1 1.3";
    const std::string plant3 = "25 0 0.0234 0.0033 0.059 0.0226 0.0132 0.006 0.0022 0.0016";
    const std::string plant4 = "0.3 0.01 0.006 4 0.75 8.5 660 36 0.05 0.1";
    const std::string urban1 = "  3 UNEW New land type                                              0.500   0.400";
    const std::string septic1 = "  3 GALL Generic type 3, all values                                               1";
    const std::string septic2 = "       0.300 150.000  70.000  45.000  35.000   9.000   0.400   0.600   8.000   6.000";
    struct Case {
        const char* name;
        const DatabaseFile* db;
        int keep;                       // lines of the fixture kept
        std::vector<std::string> more;  // then these lines
        std::vector<int> numbers;       // the entries held
        int cut_line;                   // 0: no entry cut short
        int cut_number;
        std::function<void(const Parm&)> check;
    };
    const auto plants_kept = [](const Parm& p) {
        EXPECT_EQ(p.cpnm(1), "CORN");
        EXPECT_EQ(p.bio_e(1), 39.0f);
        EXPECT_EQ(p.cpnm(4), "watr");
    };
    const Case cases[] = {
        {"plant entry of its first line", &kPlant, 20, {plant1}, {1, 2, 3, 4}, 21, 9, plants_kept},
        {"plant entry cut within its first line", &kPlant, 20, {"    9  BARL"}, {1, 2, 3, 4}, 21, 9, plants_kept},
        {"plant entry of three lines", &kPlant, 20, {plant1, plant2, plant3}, {1, 2, 3, 4}, 21, 9, plants_kept},
        {"plant entry of four lines", &kPlant, 20, {plant1, plant2, plant3, plant4}, {1, 2, 3, 4}, 21, 9,
         plants_kept},
        {"plant entry with a value no entry may hold", &kPlant, 20,
         {plant1, "-1 0.5 4 0.15 0.05 0.5 0.95 0.7 1 1.3"}, {1, 2, 3, 4}, 21, 9, plants_kept},
        {"plant entry of a number held before", &kPlant, 5, {"    1  BARL 5", plant2, plant3}, {1}, 6, 1,
         [](const Parm& p) {
             EXPECT_EQ(p.cpnm(1), "CORN");
             EXPECT_EQ(p.bio_e(1), 39.0f);
             EXPECT_EQ(p.idc(1), 4);
         }},
        {"urban entry of its first line", &kUrban, 4, {urban1}, {1, 2}, 5, 3,
         [](const Parm& p) {
             EXPECT_EQ(p.urbname(2), "UIDU");
             EXPECT_EQ(p.fimp(2), 0.99f);
         }},
        {"urban entry of a number held before", &kUrban, 2, {"  1 UNEW" + urban1.substr(8)}, {1}, 3, 1,
         [](const Parm& p) {
             EXPECT_EQ(p.urbname(1), "URHD");
             EXPECT_EQ(p.fimp(1), 0.6f);
         }},
        {"septic entry of its first line", &kSeptic, 10, {septic1}, {1, 2}, 11, 3,
         [](const Parm& p) {
             EXPECT_EQ(p.sptqs(2), 0.2f);
             EXPECT_EQ(p.sptqs(3), 0.0f);
         }},
        {"septic entry of two lines", &kSeptic, 10, {septic1, septic2}, {1, 2}, 11, 3,
         [](const Parm& p) {
             EXPECT_EQ(p.sptnh4concs(2), 30.0f);
             EXPECT_EQ(p.sptqs(3), 0.0f);
             EXPECT_EQ(p.sptminps(3), 0.0f);  // no default either
         }},
        {"tillage line cut after its name", &kTill, 3, {"   2   SHORT"}, {1, 2, 3}, 0, 0,
         [](const Parm& p) {
             EXPECT_EQ(p.tillnm(2), "SHORT");
             EXPECT_EQ(p.effmix(2), 0.0f);
         }},
        {"pesticide line cut after its name", &kPest, 1, {"  2Short"}, {1, 2}, 0, 0,
         [](const Parm& p) {
             EXPECT_EQ(p.pname(2), "Short");
             EXPECT_EQ(p.skoc(2), 0.0f);
         }},
        {"fertilizer line cut after its name", &kFert, 1, {"   2 Short"}, {1, 2}, 0, 0,
         [](const Parm& p) {
             EXPECT_EQ(p.fertnm(2), "Short");
             EXPECT_EQ(p.fminn(2), 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject tp("input/db");
        cut_to(c.db->file, c.keep, c.more);
        auto p = read_database(*c.db);
        const DatabaseEntries& held = (*p).*(c.db->entries);
        EXPECT_TRUE(held.read);
        EXPECT_EQ(held.numbers, c.numbers);
        EXPECT_EQ(held.cut_line, c.cut_line);
        EXPECT_EQ(held.cut_number, c.cut_number);
        EXPECT_EQ(held.end_line, 0);
        c.check(*p);
        EXPECT_FALSE(p->units.is_open(c.db->unit));
    }
}

// Each reader notes what its database holds: an empty or blank database
// holds no entry; an entry number that ends the database is noted where
// entries come after it, and not where only blank lines follow; blank
// lines at the end of a database of fixed-format entries read as an entry
// number of 0 (cut short or not) and end it without a note.
TEST(Databases, EachReaderNotesWhatItsDatabaseHolds) {
    struct Case {
        const char* name;
        const DatabaseFile* db;
        std::function<void()> edit;
        std::vector<int> numbers;
        int end_line;
        int end_number;
    };
    const auto none = [] {};
    const auto empty = [](const char* f) { return [f] { TempProject::write(f, {}); }; };
    const auto blank = [](const char* f) { return [f] { TempProject::write(f, {"", "   ", ""}); }; };
    const Case cases[] = {
        {"tillage as it is", &kTill, none, {1, 3}, 4, 0},
        {"tillage ended by blank lines", &kTill, [] { cut_to("till.dat", 3, {"", ""}); }, {1, 3}, 0, 0},
        {"tillage, empty", &kTill, empty("till.dat"), {}, 0, 0},
        {"pesticides as they are", &kPest, none, {1, 2}, 0, 0},
        {"pesticides, blank", &kPest, blank("pest.dat"), {}, 0, 0},
        {"fertilizers, empty", &kFert, empty("fert.dat"), {}, 0, 0},
        {"urban types as they are", &kUrban, none, {1, 2}, 0, 0},  // only the entry numbered 0 follows
        {"urban types ended by one blank line", &kUrban, [] { cut_to("urban.dat", 4, {""}); }, {1, 2}, 0, 0},
        {"urban types, first entry 0", &kUrban,
         [] {
             auto l = TempProject::lines("urban.dat");
             l.insert(l.begin(), {"  0 NONE", ""});
             TempProject::write("urban.dat", l);
         },
         {}, 1, 0},
        {"urban types, blank", &kUrban, blank("urban.dat"), {}, 0, 0},
        {"septic types as they are", &kSeptic, none, {1, 2, 3}, 0, 0},
        {"septic types, heading only", &kSeptic, [] { cut_to("septwq.dat", 4, {}); }, {}, 0, 0},
        {"plants, blank", &kPlant, blank("plant.dat"), {}, 0, 0},
        {"plants ended by an entry numbered 0 at the end", &kPlant, [] { cut_to("plant.dat", 25, {}); },
         {1, 2, 3, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject tp("input/db");
        c.edit();
        auto p = read_database(*c.db);
        const DatabaseEntries& held = (*p).*(c.db->entries);
        EXPECT_TRUE(held.read);
        EXPECT_EQ(held.numbers, c.numbers);
        EXPECT_EQ(held.end_line, c.end_line);
        EXPECT_EQ(held.end_number, c.end_number);
        EXPECT_EQ(held.cut_line, 0);
        for (int n = 1; n <= 3; ++n) {
            const bool in = std::find(c.numbers.begin(), c.numbers.end(), n) != c.numbers.end();
            EXPECT_EQ(held.holds(n), in) << n;
        }
    }
}

// A use of a number that its database does not hold ends the run naming
// the database, the line of file.cio that named it and why the number is
// not there; a number it holds passes. `use.mgt` stands for the file of
// the use.
TEST(DatabasesDeath, AUseOfANumberTheDatabaseDoesNotHoldSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        const DatabaseFile* db;
        BasinFile file;
        std::function<void()> edit;
        const char* what;
        int number;
        int largest;
        const char* message;  // after "file "use.mgt", line 1: "
    };
    const auto none = [] {};
    const Case cases[] = {
        {"a plant entry cut short, beyond the tables", &kPlant, BasinFile::plant,
         [] { cut_to("plant.dat", 20, {"    9  BARL 5", "24 0.5 4 0.15 0.05 0.5 0.95 0.7 1 1.3"}); },
         "plant number", 9, 5,
         "plant number 9 is not in the plant growth database \"plant\\.dat\" \\(file\\.cio line 49\\), whose last "
         "entry, numbered 9 at line 21, is cut short by the end of the file"},
        {"a septic entry cut short, within the tables", &kSeptic, BasinFile::septic,
         [] { cut_to("septwq.dat", 11, {}); }, "septic system type", 3, 3,
         "septic system type 3 is not in the septic database \"septwq\\.dat\" \\(file\\.cio line 78\\), whose last "
         "entry, numbered 3 at line 11, is cut short by the end of the file"},
        {"beyond a septic database cut short", &kSeptic, BasinFile::septic, [] { cut_to("septwq.dat", 11, {}); },
         "septic system type", 4, 3,
         "septic system type 4 is outside 1\\.\\.3, the entries of the septic database \"septwq\\.dat\" "
         "\\(file\\.cio line 78\\)"},
        {"an empty database", &kFert, BasinFile::fert, [] { TempProject::write("fert.dat", {}); },
         "fertilizer number", 1, 2,
         "fertilizer number 1 is not in the fertilizer database \"fert\\.dat\" \\(file\\.cio line 52\\), which "
         "holds no entry"},
        {"beyond a blank database", &kTill, BasinFile::till, [] { TempProject::write("till.dat", {"", ""}); },
         "tillage number", 3, 1,
         "tillage number 3 is not in the tillage database \"till\\.dat\" \\(file\\.cio line 50\\), which holds "
         "no entry"},
        {"a database whose first entry ends it", &kUrban, BasinFile::urban,
         [] {
             auto l = TempProject::lines("urban.dat");
             l.insert(l.begin(), {"  0 NONE", ""});
             TempProject::write("urban.dat", l);
         },
         "urban land type", 2, 2,
         "urban land type 2 is not in the urban database \"urban\\.dat\" \\(file\\.cio line 53\\), which holds no "
         "entry: its first entry, at line 1, is numbered 0 \\(a number of 0, or none, ends the database\\)"},
        {"a database whose only entry is cut short", &kUrban, BasinFile::urban,
         [] { TempProject::write("urban.dat", {"  5 UONE"}); }, "urban land type", 2, 2,
         "urban land type 2 is not in the urban database \"urban\\.dat\" \\(file\\.cio line 53\\), which holds no "
         "entry: its only entry, numbered 5 at line 1, is cut short by the end of the file"},
        {"a number after the entry that ends the database", &kTill, BasinFile::till, none, "tillage number", 2, 3,
         "tillage number 2 is not in the tillage database \"till\\.dat\" \\(file\\.cio line 50\\), whose entries "
         "end at line 4 with an entry numbered 0 \\(a number of 0, or none, ends the database\\)"},
        {"a number no entry gives", &kPest, BasinFile::pest,
         [] { TempProject::set_line("pest.dat", 2, "  1" + TempProject::lines("pest.dat")[1].substr(3)); },
         "pesticide number", 2, 2,
         "pesticide number 2 is not in the pesticide database \"pest\\.dat\" \\(file\\.cio line 51\\): none of "
         "its entries has that number"},
        {"beyond the tables", &kTill, BasinFile::till, none, "tillage number", 7, 3,
         "tillage number 7 is outside 1\\.\\.3, the entries of the tillage database \"till\\.dat\" "
         "\\(file\\.cio line 50\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject tp("input/db");
        c.edit();
        TempProject::write("use.mgt", {"a line that uses the number"});
        auto p = read_database(*c.db);
        Unit& u = p->units.open_read(109, "use.mgt");
        u.req_skip(1);
        EXPECT_EXIT(startup_io::check_database_number(*p, u, c.file, c.what, c.number, c.largest),
                    ExitedWithCode(1), std::string("file \"use\\.mgt\", line 1: ") + c.message);
    }
    // Numbers the databases hold pass.
    TempProject tp("input/db");
    cut_to("septwq.dat", 11, {});
    TempProject::write("use.mgt", {"a line that uses the number"});
    const struct {
        const DatabaseFile* db;
        BasinFile file;
        int number;
    } held[] = {{&kSeptic, BasinFile::septic, 1}, {&kSeptic, BasinFile::septic, 2}, {&kTill, BasinFile::till, 3},
                {&kPlant, BasinFile::plant, 4}, {&kUrban, BasinFile::urban, 2}};
    for (const auto& h : held) {
        auto p = read_database(*h.db);
        const Unit& u = p->units.open_read(109, "use.mgt");
        startup_io::check_database_number(*p, u, h.file, "number", h.number, 5);
    }
}

}  // namespace
}  // namespace zelk
