// Soil file reader: the complete file with its corrections and defaults, the
// surface layer, files that end early, unreadable values, the layer count,
// the rooting depth, the septic biozone split, the layer limits of the
// table, layersplit and estimate_ksat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;

constexpr const char* kSol = "soil.sol";
// The second of the two HRUs that soil_counts allocates, so that a write to the wrong column shows
// up in HRU 1.
constexpr int kJ = 2;  // the HRU read

// The reader needs mlyr to cover the file's layers and those it adds: the fixture's three depths
// and the surface layer take 4 of the default 7. mcrdb sizes the plant database, which makes plant
// 2 the last valid one and plant 3 an error.
SmallCounts soil_counts(int mlyr = 7) {
    SmallCounts c;
    c.mhru = 2;
    c.mlyr = mlyr;
    c.mcrdb = 2;
    return c;
}

// A layer line: 27 columns of label, then 12-column fields.
std::string layer_line(const std::vector<std::string>& fields) {
    std::string l = " Layer values             :";
    // Right-aligns a field: "600.0" gets 7 blanks before it, and an empty string becomes 12
    // blanks, a blank field. A field must not exceed 12 characters, because the unsigned
    // subtraction would wrap round.
    for (const auto& f : fields) l += std::string(12 - f.size(), ' ') + f;
    return l;
}

// Allocation is kept apart from reading so that a test can set basin, plant or septic values in
// between; the reader takes them into account while it reads.
std::unique_ptr<Parm> sized(int mlyr = 7) {
    auto p = make_parm(soil_counts(mlyr));
    p->ihru = kJ;
    return p;
}

// Needs ihru set beforehand, as sized() does. The unit is opened here but closed by readsol, which
// the complete-file test checks.
void read_soil(Parm& p) {
    p.units.open_read(107, kSol);
    readsol(p);
}

std::unique_ptr<Parm> read_soil(int mlyr = 7) {
    auto p = sized(mlyr);
    read_soil(*p);
    return p;
}

// Layers and HRUs count from 1, while the returned vector counts from 0: layer ly is at index ly -
// 1.
std::vector<float> column(const Array2<float>& a, int n) {
    std::vector<float> v;
    for (int ly = 1; ly <= n; ++ly) v.push_back(a(ly, kJ));
    return v;
}

// The length comes from the layer count the reader stored, so comparing the result with an
// expected vector checks the number of layers as well as their depths.
std::vector<float> depths(const Parm& p) {
    return column(p.sol_z, p.sol_nly(kJ));
}

// A pointer to member lets one loop check many layer arrays. The length of expected decides how
// many layers are compared.
struct LayerCase {
    const char* name;
    Array2<float> Parm::*field;
    std::vector<float> expected;
};

// The fixture: layers 200, 600, 1200 mm, so a 10-mm surface layer that
// copies the first layer is added; every correction and default of the
// reader applies to one of its values.
TEST(Readsol, CompleteFileWithCorrectionsAndDefaults) {
    TempProject tp("input/sol");
    auto p = sized();
    // Must be set before the read. Adding the surface layer copies layer 1 and shifts the others
    // down: nitrate 4, 2 becomes 4, 4, 2, and the 7 in layer 3 ends in layer 4.
    p->sol_no3(1, kJ) = 4.0f;  // the chemistry file's values move with their layers
    p->sol_no3(2, kJ) = 2.0f;
    p->sol_solp(3, kJ) = 7.0f;
    p->anion_excl_bsn = 0.4f;
    read_soil(*p);

    EXPECT_EQ(p->snam(kJ), "Brookfield Loam");
    EXPECT_EQ(p->hydgrp(kJ), "B");
    EXPECT_EQ(p->sol_nly(kJ), 4);
    EXPECT_FLOAT_EQ(p->sol_zmx(kJ), 2000.0f);
    EXPECT_FLOAT_EQ(p->anion_excl(kJ), 0.4f);
    EXPECT_FLOAT_EQ(p->sol_crk(kJ), 0.5f);
    EXPECT_FLOAT_EQ(p->sol_alb(kJ), 0.1f);
    EXPECT_FLOAT_EQ(p->usle_k(kJ), 0.28f);

    // Apart from sol_z, the first two values of a row are equal, because the surface layer copies
    // the first layer of the file. Nitrogen follows from the corrected carbon divided by 11, so
    // the first layer gives 0.1 / 11.
    const LayerCase cases[] = {
        {"sol_z", &Parm::sol_z, {10.0f, 200.0f, 600.0f, 1200.0f}},
        {"sol_bd", &Parm::sol_bd, {1.4f, 1.4f, 2.0f, 1.3f}},
        {"sol_awc", &Parm::sol_awc, {0.8f, 0.8f, 0.01f, 0.15f}},
        {"sol_k", &Parm::sol_k, {20.0f, 20.0f, 12.5f, 3.0f}},
        {"sol_cbn", &Parm::sol_cbn, {0.1f, 0.1f, 1.2f, 0.5f}},
        {"sol_n", &Parm::sol_n, {0.1f / 11.0f, 0.1f / 11.0f, 1.2f / 11.0f, 0.5f / 11.0f}},
        {"sol_clay", &Parm::sol_clay, {20.0f, 20.0f, 25.0f, 30.0f}},
        {"sol_silt", &Parm::sol_silt, {40.0f, 40.0f, 35.0f, 30.0f}},
        {"sol_sand", &Parm::sol_sand, {40.0f, 40.0f, 40.0f, 40.0f}},
        {"sol_rock", &Parm::sol_rock, {98.0f, 98.0f, 5.0f, 0.0f}},
        {"sol_ec", &Parm::sol_ec, {0.1f, 0.1f, 0.2f, 0.3f}},
        {"sol_cal", &Parm::sol_cal, {2.8f, 2.8f, 1.5f, 3.0f}},
        {"sol_ph", &Parm::sol_ph, {6.5f, 6.5f, 7.2f, 6.8f}},
        {"sol_no3", &Parm::sol_no3, {4.0f, 4.0f, 2.0f, 0.0f}},
        {"sol_solp", &Parm::sol_solp, {0.0f, 0.0f, 0.0f, 7.0f}},
    };
    for (const auto& c : cases) {
        const auto got = column((*p).*(c.field), 4);
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_FLOAT_EQ(got[k], c.expected[k]) << c.name << " layer " << k + 1;
        }
    }
    EXPECT_FLOAT_EQ(p->sol_z(1, 1), 0.0f) << "another HRU's column";
    EXPECT_FALSE(p->units.is_open(107));
}

// The threshold is exclusive: 10.1 itself adds no layer, while 10.2 yields a layer to 10 mm and a
// thin one from there to 10.2. The vectors are compared exactly, so the parsed depths must equal
// the float literals.
TEST(Readsol, SurfaceLayerOnlyBelowAFirstLayerOfMoreThan10_1Millimetres) {
    struct Case {
        const char* first;
        std::vector<float> expected;
    } cases[] = {
        {"10.1", {10.1f, 600.0f, 1200.0f}},
        {"10.0", {10.0f, 600.0f, 1200.0f}},
        {"10.2", {10.0f, 10.2f, 600.0f, 1200.0f}},
    };
    for (const auto& c : cases) {
        TempProject tp("input/sol");
        TempProject::set_line(kSol, 8, layer_line({c.first, "600.0", "1200.0"}));
        auto p = read_soil();
        EXPECT_EQ(depths(*p), c.expected) << c.first;
    }
}

TEST(Readsol, BlankFirstDepthCountsTenLayersAsThePreScanDoes) {
    TempProject tp("input/sol");
    TempProject::set_line(kSol, 8, layer_line({"", "600.0", "1200.0"}));
    // The tables hold 14 layers so that the ten counted ones fit. The first depth reads as 0,
    // which is not more than 10.1, so no surface layer is added and 600 stays in layer 2.
    auto p = read_soil(14);
    EXPECT_EQ(p->sol_nly(kJ), 10);
    EXPECT_FLOAT_EQ(p->sol_z(2, kJ), 600.0f);
    EXPECT_FLOAT_EQ(p->sol_bd(10, kJ), 1.3f) << "defaults reach all ten layers";
}

// 27 depths on one line: the pre-scan reads 25 of them and counts 25 layers
// (mlyr 29); the reader counts the same 25 and leaves the rest.
TEST(Readsol, DepthLineIsCutAtTwentyFiveValues) {
    TempProject tp("input/sol");
    std::vector<std::string> f;
    // Depths run 10, 20, ... 270. Starting at exactly 10 keeps the surface layer out, which would
    // otherwise raise the count from 25 to 26. The 25th depth is 250, and the 26th, 260, must not
    // arrive.
    for (int k = 1; k <= 27; ++k) f.push_back(std::to_string(10 * k) + ".0");
    TempProject::set_line(kSol, 8, layer_line(f));
    auto p = read_soil(29);
    EXPECT_EQ(p->sol_nly(kJ), 25);
    EXPECT_FLOAT_EQ(p->sol_z(25, kJ), 250.0f);
    EXPECT_FLOAT_EQ(p->sol_z(26, kJ), 0.0f);
}

TEST(Readsol, FileEndingAfterAnyOptionalLineKeepsWhatWasRead) {
    struct Case {
        int keep;
        float ec2, cal2, ph2;
    } cases[] = {
        {18, 0.0f, 2.8f, 6.5f},
        {19, 0.1f, 2.8f, 6.5f},
        {20, 0.1f, 2.8f, 6.5f},  // calcium line read: layer 1 is 0 -> 2.8
    };
    for (const auto& c : cases) {
        // Needed anew in each case: keep_lines shortens the file, and the lines cut for one case
        // are wanted by the next.
        TempProject tp("input/sol");
        TempProject::keep_lines(kSol, c.keep);
        auto p = read_soil();
        EXPECT_FLOAT_EQ(p->sol_ec(2, kJ), c.ec2) << c.keep;
        EXPECT_FLOAT_EQ(p->sol_cal(2, kJ), c.cal2) << c.keep;
        EXPECT_FLOAT_EQ(p->sol_ph(2, kJ), c.ph2) << c.keep;
        // Loose bounds that hold for file values and defaults alike: the lowest pH expected here
        // is 6.5 and the lowest calcium 1.5. A layer left at 0 would fail.
        for (int ly = 1; ly <= 4; ++ly) {
            EXPECT_GT(p->sol_ph(ly, kJ), 6.0f);
            EXPECT_GT(p->sol_cal(ly, kJ), 1.0f);
        }
        if (c.keep == 20) {
            EXPECT_FLOAT_EQ(p->sol_cal(3, kJ), 1.5f);
        }
    }
}

TEST(Readsol, UnreadableOptionalValueLeavesTheRestOfItsLineAndReadsOn) {
    TempProject tp("input/sol");
    // The value before the bad one is kept and the one after it is lost: the third field, 3.00,
    // never reaches layer 4, which takes the default 2.8 just as the unreadable layer does.
    TempProject::set_line(kSol, 20, layer_line({"1.75", "x", "3.00"}));
    auto p = read_soil();
    EXPECT_EQ(column(p->sol_cal, 4), (std::vector<float>{1.75f, 1.75f, 2.8f, 2.8f}));
    EXPECT_EQ(column(p->sol_ph, 4), (std::vector<float>{6.5f, 6.5f, 7.2f, 6.8f})) << "pH line still read";
}

// The first layer of the fixture lacks a usable conductivity, so the group letter supplies it: A
// 50, B 20, C 5, D 2. The letter is case-sensitive, and a lower-case or blank one gives 10. The
// second layer has its own 12.5, which no letter may change.
TEST(Readsol, HydrologicGroupGivesTheMissingConductivity) {
    struct Case {
        const char* line;
        float k;
    } cases[] = {
        {" Soil Hydrologic Group: A", 50.0f}, {" Soil Hydrologic Group: B", 20.0f},
        {" Soil Hydrologic Group: C", 5.0f},  {" Soil Hydrologic Group: D", 2.0f},
        {" Soil Hydrologic Group: b", 10.0f}, {" Soil Hydrologic Group:", 10.0f},
    };
    for (const auto& c : cases) {
        TempProject tp("input/sol");
        TempProject::set_line(kSol, 3, c.line);
        auto p = read_soil();
        EXPECT_FLOAT_EQ(p->sol_k(2, kJ), c.k) << c.line;
        EXPECT_FLOAT_EQ(p->sol_k(3, kJ), 12.5f);
    }
}

TEST(Readsol, AnionExclusionResidueAndConductivityEstimate) {
    TempProject tp("input/sol");
    auto p = sized();
    // The basin value stands in for the one in the file and is itself capped, so 1.0 arrives as
    // 0.99.
    p->anion_excl_bsn = 1.0f;
    p->rsdin(kJ) = 1500.0f;
    // With this setting the surface layer's conductivity is estimated from its clay content
    // instead of copied: 9.464 rather than the 20 that hydrologic group B gives the layer below.
    p->isproj = 2;
    read_soil(*p);
    EXPECT_FLOAT_EQ(p->anion_excl(kJ), 0.99f);
    EXPECT_FLOAT_EQ(p->sol_rsd(1, kJ), 1500.0f);
    // Only the added surface layer takes the clay estimate (clay 20 %).
    EXPECT_NEAR(p->sol_k(1, kJ), 9.464f, 0.002f);
    EXPECT_FLOAT_EQ(p->sol_k(2, kJ), 20.0f);
    EXPECT_FLOAT_EQ(p->sol_k(3, kJ), 12.5f);
}

// The result is the smaller of the soil's depth in mm and the plant's in m times 1000: 2000
// against 1.3 m gives 1300, while 800 against 1.3 m stays 800. A soil depth of 0 counts as not
// given, leaving the plant's depth or, without a plant, the bottom of the profile.
TEST(Readsol, RootingDepthFromSoilAndInitialPlant) {
    struct Case {
        const char* zmx;
        int idplt, idc;
        float rdmx, expected;
    } cases[] = {
        {"2000.00", 1, 4, 1.3f, 1300.0f},
        {"2000.00", 1, 0, 1.3f, 2000.0f},  // plant of no land-cover class
        {"2000.00", 0, 4, 1.3f, 2000.0f},  // no initial plant
        {"0.00", 1, 4, 0.5f, 500.0f},
        {"0.00", 0, 0, 0.0f, 1200.0f},     // the profile depth
        {"800.00", 2, 4, 1.3f, 800.0f},
    };
    for (const auto& c : cases) {
        TempProject tp("input/sol");
        // The label fills 27 columns; one blank and a 12-column right-aligned field follow, so the
        // number ends in column 40 whatever its length.
        TempProject::set_line(kSol, 4, std::string(" Maximum rooting depth(m) :") + " " +
                                           std::string(12 - std::string(c.zmx).size(), ' ') + c.zmx);
        auto p = sized();
        p->idplt(kJ) = c.idplt;
        // idc and rdmx are indexed by plant number, idplt by HRU. Both plants get the case's
        // values, so the row that names plant 2 finds them too.
        p->idc(1) = c.idc;
        p->rdmx(1) = c.rdmx;
        p->idc(2) = c.idc;
        p->rdmx(2) = c.rdmx;
        read_soil(*p);
        EXPECT_FLOAT_EQ(p->sol_zmx(kJ), c.expected) << c.zmx << " plant " << c.idplt;
    }
}

// bz_z is the depth of the biozone's top and bz_thk its thickness, both in mm. The reader may move
// the top, hence bz_z_after. i_sep is the number of the layer that ends at the biozone's bottom.
struct SepticCase {
    const char* name;
    std::vector<std::string> depth_fields;
    float bz_z, bz_thk;
    std::vector<float> expected;
    float bz_z_after;
    int i_sep;
};

TEST(Readsol, SepticBiozoneBecomesALayer) {
    // Top and bottom become layer boundaries. 500 with 20 adds 500 and 520. For 306 the boundary
    // at 300 is near enough to move, and only 356 is added. A top of 1500 in a 1000-mm profile
    // rises to 1000 - 100 = 900. In the 25-mm profile the top goes to 25 and a layer down to 45 is
    // added. A top of 4 lies in the surface layer, so only 24 is added.
    const SepticCase cases[] = {
        {"inside", {"10.0", "300.0", "1000.0"}, 500.0f, 20.0f, {10, 300, 500, 520, 1000}, 500.0f, 4},
        {"near boundary moves", {"10.0", "300.0", "1000.0"}, 306.0f, 50.0f, {10, 306, 356, 1000}, 306.0f, 3},
        {"raised to the bottom", {"10.0", "300.0", "1000.0"}, 1500.0f, 100.0f, {10, 300, 900, 1000}, 900.0f, 4},
        {"deepened", {"10.0", "25.0"}, 500.0f, 20.0f, {10, 25, 45}, 25.0f, 3},
        {"top in the surface layer", {"10.0", "300.0"}, 4.0f, 20.0f, {10, 24, 300}, 4.0f, 2},
    };
    for (const auto& c : cases) {
        TempProject tp("input/sol");
        // The rows start at 10.0, so no surface layer is added and the extra layers come from the
        // biozone alone.
        TempProject::set_line(kSol, 8, layer_line(c.depth_fields));
        auto p = sized(9);
        p->isep_opt(kJ) = 1;
        p->bz_z(kJ) = c.bz_z;
        p->bz_thk(kJ) = c.bz_thk;
        read_soil(*p);
        EXPECT_EQ(depths(*p), c.expected) << c.name;
        EXPECT_FLOAT_EQ(p->bz_z(kJ), c.bz_z_after) << c.name;
        EXPECT_EQ(p->i_sep(kJ), c.i_sep) << c.name;
    }
}

// isep_opt is left unset here; the biozone's depth and thickness alone must not split a layer or
// set i_sep.
TEST(Readsol, InactiveSepticLeavesTheProfile) {
    TempProject tp("input/sol");
    auto p = sized();
    p->bz_z(kJ) = 500.0f;
    p->bz_thk(kJ) = 20.0f;
    read_soil(*p);
    EXPECT_EQ(depths(*p), (std::vector<float>{10, 200, 600, 1200}));
    EXPECT_EQ(p->i_sep(kJ), 0);
}

// The calls build on one another: each works on the profile the one before it left, so their order
// matters. iseptic returns the number of the layer that ends at the requested depth, or one more
// than the layer count when the depth lies below the profile.
TEST(Layersplit, InsertsMovesOrPassesBeyondTheProfile) {
    auto p = sized();
    const float z[] = {10.0f, 300.0f, 1000.0f};
    for (int ly = 1; ly <= 3; ++ly) {
        p->sol_z(ly, kJ) = z[ly - 1];
        // Distinct values per layer show where each one ends up. Splitting layer 3 at 600 gives
        // both halves its 300 and its density 3, so these are copied, not shared out.
        p->sol_mc(ly, kJ) = 100.0f * static_cast<float>(ly);
        p->sol_bd(ly, kJ) = static_cast<float>(ly);
    }
    p->sol_nly(kJ) = 3;

    layersplit(*p, 600.0f);
    EXPECT_EQ(p->iseptic, 3);
    EXPECT_EQ(depths(*p), (std::vector<float>{10, 300, 600, 1000}));
    EXPECT_EQ(column(p->sol_mc, 4), (std::vector<float>{100, 200, 300, 300}));
    EXPECT_EQ(column(p->sol_bd, 4), (std::vector<float>{1, 2, 3, 3}));

    layersplit(*p, 991.0f);  // 9 mm above a boundary: that boundary moves
    EXPECT_EQ(p->iseptic, 4);
    EXPECT_EQ(depths(*p), (std::vector<float>{10, 300, 600, 991}));

    layersplit(*p, 1500.0f);
    EXPECT_EQ(p->iseptic, 5);
    EXPECT_EQ(p->sol_nly(kJ), 4);

    // Near two boundaries of a thin layer: the one that stays in order moves.
    p->sol_z(3, kJ) = 305.0f;
    layersplit(*p, 308.0f);
    EXPECT_EQ(p->iseptic, 3);
    EXPECT_EQ(depths(*p), (std::vector<float>{10, 300, 308, 991}));

    // A depth within the surface layer, or at its bottom, leaves the
    // profile as it is (a boundary there would make a layer of no
    // thickness under the surface layer).
    for (float dep : {5.0f, 10.0f}) {
        layersplit(*p, dep);
        EXPECT_EQ(p->iseptic, 1) << dep;
        EXPECT_EQ(depths(*p), (std::vector<float>{10, 300, 308, 991})) << dep;
    }

    // Shortens the profile to its 10-mm layer. The deeper entries still stand in the table but no
    // longer count, so 500 is beyond the profile and gives 1 + 1 = 2.
    p->sol_nly(kJ) = 1;
    layersplit(*p, 500.0f);
    EXPECT_EQ(p->iseptic, 2);
    EXPECT_EQ(p->sol_nly(kJ), 1);
}

TEST(EstimateKsat, ClayBasedConductivity) {
    struct Case {
        float clay, ksat;
    } cases[] = {{20.0f, 9.4635f}, {0.0f, 13.0089f}, {60.0f, 1.2567f}, {100.0f, 1.0f}};
    for (const auto& c : cases) {
        // Starts at a value the estimate cannot yield, so a call that left its output argument
        // alone would fail.
        float k = -1.0f;
        estimate_ksat(c.clay, k);
        EXPECT_NEAR(k, c.ksat, 0.002f) << c.clay;
    }
}

using ReadsolDeath = ::testing::Test;

TEST(ReadsolDeath, MissingRequiredLineOrBadValueEndsTheRun) {
    struct Case {
        int keep;
        const char* pattern;
    } cases[] = {
        {0, "unit 107"}, {7, "unit 107.*soil.sol"}, {12, "unit 107.*soil.sol"}, {17, "unit 107.*soil.sol"},
    };
    for (const auto& c : cases) {
        TempProject tp("input/sol");
        TempProject::keep_lines(kSol, c.keep);
        // The reader runs in a child process, so the run it ends does not end the test; the
        // pattern is matched against what the child writes to stderr.
        EXPECT_EXIT(read_soil(), ::testing::ExitedWithCode(1), c.pattern) << c.keep;
    }
    TempProject tp("input/sol");
    // An unreadable value on a required line is fatal, unlike one on the optional calcium line,
    // which is passed over.
    TempProject::set_line(kSol, 11, layer_line({"2.0", "abc", "3.0"}));
    EXPECT_EXIT(read_soil(), ::testing::ExitedWithCode(1), "soil.sol.*line 11");
}

// Blank lines read as zeros in the file's columns: a soil file of nothing
// else holds no soil, and is told with the line that named it.
TEST(ReadsolDeath, BlankFileTellsWhereItWasNamed) {
    TempProject tp("input/sol");
    // Twenty lines reach past the 18 required ones, so the run cannot end merely because the file
    // is too short.
    TempProject::write(kSol, std::vector<std::string>(20, "   "));
    auto p = sized();
    // Opened here rather than through read_soil, because the third argument carries the place that
    // named the file, which the message has to repeat.
    p->units.open_read(107, kSol, "subbasin file \"sub1.sub\", line 62");
    EXPECT_EXIT(readsol(*p), ::testing::ExitedWithCode(1),
                "unit 107, file \"soil\\.sol\": the file has only blank lines \\(named in subbasin file "
                "\"sub1\\.sub\", line 62\\)");
}

TEST(ReadsolDeath, ProfileThatDoesNotFitTheLayerTables) {
    {
        // Tables of two layers read two depths: with no end of the list
        // among them the profile counts ten layers, which do not fit.
        TempProject tp("input/sol");
        EXPECT_EXIT(read_soil(2), ::testing::ExitedWithCode(1),
                    "soil.sol.*line 8.*10 soil layers; the layer tables hold 2");
    }
    {
        // A blank first depth counts ten layers.
        TempProject tp("input/sol");
        TempProject::set_line(kSol, 8, layer_line({"", "600.0"}));
        EXPECT_EXIT(read_soil(7), ::testing::ExitedWithCode(1), "soil.sol.*10 soil layers; the layer tables hold 7");
    }
    {
        // Ten depths fill tables of ten (no end of the list among them:
        // ten layers); the surface layer does not fit.
        TempProject tp("input/sol");
        std::vector<std::string> f;
        // The first depth is 200, more than 10.1, so the surface layer is due and would be the
        // eleventh.
        for (int k = 1; k <= 10; ++k) f.push_back(std::to_string(200 * k) + ".0");
        TempProject::set_line(kSol, 8, layer_line(f));
        EXPECT_EXIT(read_soil(10), ::testing::ExitedWithCode(1),
                    "HRU 2, soil file \"soil.sol\": the 10-mm surface layer would give 11 soil layers; the layer tables hold 10");
    }
    {
        // Four layers fit; the biozone boundaries do not.
        TempProject tp("input/sol");
        // The fixture gives 10, 200, 600, 1200. The biozone's top at 300 is near no boundary and
        // fills the fifth and last place; its bottom at 300 + 50 = 350 would need a sixth.
        auto p = sized(5);
        p->isep_opt(kJ) = 1;
        p->bz_z(kJ) = 300.0f;
        p->bz_thk(kJ) = 50.0f;
        EXPECT_EXIT(read_soil(*p), ::testing::ExitedWithCode(1),
                    "soil.sol.*layer boundary at 350.0 mm would give 6 soil layers; the layer tables hold 5");
    }
    {
        TempProject tp("input/sol");
        auto p = sized();
        p->idplt(kJ) = 3;
        EXPECT_EXIT(read_soil(*p), ::testing::ExitedWithCode(1), "HRU 2: plant number 3 .*plant database \\(2\\)");
    }
}

// A value outside its bounds ends the run naming the file, the line, the
// variable, the layer and the value.
TEST(ReadsolDeath, ValuesOutsideTheirBoundsEndTheRun) {
    // Layers in the messages are numbered as in the file, before a surface layer is added. A bound
    // is one-sided where values beyond the other end are replaced instead: carbon is only refused
    // above 100, rock only below 0.
    const BoundCase cases[] = {
        {12, layer_line({"NaN", "1.2", "0.5"}), "soil\\.sol\", line 12: SOL_CBN \\(layer 1\\) nan is not a finite number"},
        {12, layer_line({"0.0", "1.0e38", "0.5"}), "line 12: SOL_CBN \\(layer 2\\) 1e\\+38 is above 100"},
        {13, layer_line({"20.0", "25.0", "-5.0"}), "line 13: SOL_CLAY \\(layer 3\\) -5 is outside 0 to 100"},
        {16, layer_line({"-1.0e38", "5.0", "0.0"}), "line 16: SOL_ROCK \\(layer 1\\) -1e\\+38 is below 0"},
        {11, layer_line({"0.0", "1.0e20", "3.0"}), "line 11: SOL_K \\(layer 2\\) 1e\\+20 is above 1e\\+05"},
        {9, layer_line({"1.4", "NaN", "0.0"}), "line 9: SOL_BD \\(layer 2\\) nan is not a finite number"},
        {8, layer_line({"200.0", "1.0e38", "1200.0"}), "line 8: SOL_Z \\(layer 2\\) 1e\\+38 is outside 0 to 1e\\+06"},
        {8, layer_line({"200.0", "600.0", "500.0"}),
         "line 8: SOL_Z \\(layer 3\\) 500 mm is not below the layer above \\(600 mm\\)"},
        {6, " Crack volume potential of soil: 1.500", "line 6: SOL_CRK 1\\.5 is outside 0 to 1"},
        {18, layer_line({"-0.28"}), "line 18: USLE_K -0\\.28 is outside 0 to 10"},
        {21, layer_line({"0.0", "70.0", "6.8"}), "line 21: SOL_PH \\(layer 2\\) 70 is above 14"},
    };
    expect_bounds_end_the_run({.folder = "input/sol", .file = kSol}, cases, [] { read_soil(); });
}

// Values that a default or a limit replaces are taken however far out of
// range they lie.
TEST(Readsol, ValuesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject tp("input/sol");
    TempProject::set_line(kSol, 4, " Maximum rooting depth(m) :      -1.0e30");
    TempProject::set_line(kSol, 5, " Porosity fraction from which anions are excluded: -1e30");
    // Density and water capacity are limited at both ends: -1e30 gives a density of 1.3 and 1e30
    // gives 2.0, while the capacities become 0.8 and 0.01.
    TempProject::set_line(kSol, 9, layer_line({"-1.0e30", "1.0e30", "1.3"}));
    TempProject::set_line(kSol, 10, layer_line({"1.0e30", "-1.0e30", "0.15"}));
    TempProject::set_line(kSol, 11, layer_line({"-1.0e30", "12.5", "3.0"}));
    TempProject::set_line(kSol, 12, layer_line({"-1.0e30", "1.2", "0.5"}));
    TempProject::set_line(kSol, 16, layer_line({"1.0e30", "5.0", "0.0"}));
    TempProject::set_line(kSol, 17, layer_line({"-1.0e30"}));
    TempProject::set_line(kSol, 20, layer_line({"-1.0e30", "1.5", "3.0"}));
    TempProject::set_line(kSol, 21, layer_line({"-1.0e30", "7.2", "6.8"}));
    auto p = sized();
    p->anion_excl_bsn = 0.4f;
    read_soil(*p);
    // Layers 1 and 2 are the added surface layer and the first layer read.
    EXPECT_FLOAT_EQ(p->sol_zmx(kJ), 1200.0f);
    EXPECT_FLOAT_EQ(p->anion_excl(kJ), 0.4f);
    EXPECT_FLOAT_EQ(p->sol_alb(kJ), 0.1f);
    const LayerCase cases[] = {
        {"sol_bd", &Parm::sol_bd, {1.3f, 1.3f, 2.0f}},
        {"sol_awc", &Parm::sol_awc, {0.8f, 0.8f, 0.01f}},
        {"sol_k", &Parm::sol_k, {20.0f, 20.0f, 12.5f}},
        {"sol_cbn", &Parm::sol_cbn, {0.1f, 0.1f, 1.2f}},
        {"sol_rock", &Parm::sol_rock, {98.0f, 98.0f, 5.0f}},
        {"sol_cal", &Parm::sol_cal, {2.8f, 2.8f, 1.5f}},
        {"sol_ph", &Parm::sol_ph, {6.5f, 6.5f, 7.2f}},
    };
    for (const auto& c : cases) {
        // Three layers are enough: the two copies of the first file layer and the second one hold
        // the replaced values. The count must not be less than the length of expected, which the
        // inner loop runs over.
        const auto got = column((*p).*(c.field), 3);
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            EXPECT_FLOAT_EQ(got[k], c.expected[k]) << c.name << " layer " << k + 1;
        }
    }
}

}  // namespace
}  // namespace zelk
