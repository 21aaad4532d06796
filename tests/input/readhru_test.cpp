// HRU general file reader: the complete file, the missing trailing lines
// and their defaults, slope limits, compensation factors, the derived area,
// slope factor and pothole, and the errors of the required lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "input/input.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;
using ::testing::ExitedWithCode;

constexpr const char* kFull = "full.hru";
constexpr const char* kTest = "test.hru";

// A record whose basin values differ from every default of the file.
std::unique_ptr<Parm> new_parm() {
    auto p = make_parm();
    p->i = 1;
    p->sub_km(1) = 8.0f;
    p->depimp_bsn = 6000.0f;
    p->surlag_bsn = 4.0f;
    p->r2adj_bsn = 0.9f;
    p->cmn_bsn = 0.0003f;
    p->cdn_bsn = 1.4f;
    p->nperco_bsn = 0.2f;
    p->phoskd_bsn = 175.0f;
    p->psp_bsn = 0.4f;
    p->sdnco_bsn = 1.1f;
    for (int j = 1; j <= 2; ++j) {
        p->esco(j) = 0.85f;  // the basin values copied into every HRU
        p->epco(j) = 0.9f;
    }
    return p;
}

void read_hru(Parm& p, const std::string& file, int j = 2) {
    p.ihru = j;
    p.units.open_read(108, file);
    readhru(p);
}

// The USLE slope length and steepness factor, worked by hand:
//   s = sin(atan(slope)), m = 0.6 (1 - exp(-35.835 slope)),
//   LS = (L / 22.128)^m (65.41 s^2 + 4.56 s + 0.065).
// L 40 m, slope 0.05: s = 0.0499376, m = 0.499999,
//   1.807665^0.499999 = 1.344497, 0.163117 + 0.227716 + 0.065 = 0.455833.
constexpr float kLs40At005 = 0.612864f;
// slope 0.0001: s = 1e-4, m = 0.00214625, polynomial 0.0654566;
//   L 50 m: 2.259581^0.00214625 = 1.001751; L 40 m: 1.001271.
constexpr float kLs50At00001 = 0.0655713f;
constexpr float kLs40At00001 = 0.0655399f;
// slope 1: s = 0.707107, m = 0.6: 1.807665^0.6 = 1.426366, polynomial 36.000.
constexpr float kLs40At1 = 51.3459f;
// slope 0.3: s = 0.287348, m = 0.599987: 1.426354 * 6.776855.
constexpr float kLs40At03 = 9.66605f;

TEST(Readhru, CompleteFileFillsTheHru) {
    TempProject tp("input/hru");
    auto p = new_parm();
    read_hru(*p, kFull);
    const Parm& q = *p;
    const int j = 2;
    EXPECT_FALSE(q.units.is_open(108));

    struct Case { const char* name; float got, want; };
    const Case cases[] = {
        {"hru_fr", q.hru_fr(j), 0.25f},       {"slsubbsn", q.slsubbsn(j), 40.0f},
        {"hru_slp", q.hru_slp(j), 0.05f},     {"ov_n", q.ov_n(j), 0.14f},
        {"lat_ttime", q.lat_ttime(j), 3.5f},  {"lat_sed", q.lat_sed(j), 0.2f},
        {"slsoil", q.slsoil(j), 30.0f},       {"canmx", q.canmx(j), 2.5f},
        {"esco", q.esco(j), 0.8f},            {"epco", q.epco(j), 0.7f},
        {"rsdin", q.rsdin(j), 1200.0f},       {"erorgn", q.erorgn(j), 1.5f},
        {"erorgp", q.erorgp(j), 1.6f},        {"pot_fr", q.pot_fr(j), 0.3f},
        {"fld_fr", q.fld_fr(j), 0.1f},        {"rip_fr", q.rip_fr(j), 0.2f},
        {"pot_tilemm", q.pot_tilemm(j), 4.0f}, {"pot_volxmm", q.pot_volxmm(j), 150.0f},
        {"pot_volmm", q.pot_volmm(j), 60.0f}, {"pot_nsed", q.pot_nsed(j), 40.0f},
        {"pot_no3l", q.pot_no3l(j), 0.4f},    {"dep_imp", q.dep_imp(j), 900.0f},
        {"evpot", q.evpot(j), 0.6f},          {"dis_stream", q.dis_stream(j), 45.0f},
        {"cf", q.cf(j), 1.2f},                {"cfh", q.cfh(j), 1.3f},
        {"cfdec", q.cfdec(j), 0.07f},         {"sed_con", q.sed_con(j), 11.0f},
        {"orgn_con", q.orgn_con(j), 12.0f},   {"orgp_con", q.orgp_con(j), 13.0f},
        {"soln_con", q.soln_con(j), 14.0f},   {"solp_con", q.solp_con(j), 15.0f},
        {"pot_solpl", q.pot_solpl(j), 0.05f}, {"pot_k", q.pot_k(j), 0.9f},
        {"n_reduc", q.n_reduc(j), 310.0f},    {"n_lag", q.n_lag(j), 0.35f},
        {"n_ln", q.n_ln(j), 2.2f},            {"n_lnco", q.n_lnco(j), 2.3f},
        {"surlag", q.surlag(j), 3.1f},        {"r2adj", q.r2adj(j), 0.4f},
        {"cmn", q.cmn(j), 0.0004f},           {"cdn", q.cdn(j), 1.1f},
        {"nperco", q.nperco(j), 0.3f},        {"phoskd", q.phoskd(j), 190.0f},
        {"psp", q.psp(j), 0.45f},             {"sdnco", q.sdnco(j), 1.05f},
        // derived
        {"hru_km", q.hru_km(j), 2.0f},        {"hru_ha", q.hru_ha(j), 200.0f},
        {"usle_ls", q.usle_ls(j), kLs40At005},
        {"pot_vol", q.pot_vol(j), 60.0f},     {"pot_volx", q.pot_volx(j), 150.0f},
        {"pot_tile", q.pot_tile(j), 4.0f},
        {"pot_sed", q.pot_sed(j), 10.0f * 60.0f * 200.0f / 1.0e6f * 40.0f},
        {"pot_cla", q.pot_cla(j), 10.0f * 60.0f * 200.0f / 1.0e6f * 40.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
    // HRU 1 is untouched.
    EXPECT_EQ(q.hru_fr(1), 0.0f);
    EXPECT_EQ(q.usle_ls(1), 0.0f);
}

// A file of its 8 required lines, all zero: every default applies.
TEST(Readhru, EightZeroLinesGiveEveryDefault) {
    TempProject tp("input/hru");
    auto l = TempProject::lines(kFull);
    l.resize(8);
    for (int n = 2; n <= 8; ++n) l[static_cast<std::size_t>(n - 1)] = "0.0";
    TempProject::write(kTest, l);
    auto p = new_parm();
    p->pot_san(2) = 5.0f;  // the pothole starts empty of every other class
    p->epco(2) = 1.3f;     // a basin value above 1 becomes 1
    read_hru(*p, kTest);
    const Parm& q = *p;
    const int j = 2;

    struct Case { const char* name; float got, want; };
    const Case cases[] = {
        {"hru_fr", q.hru_fr(j), 1.0e-7f},      {"slsubbsn", q.slsubbsn(j), 50.0f},
        {"hru_slp", q.hru_slp(j), 0.0001f},    {"slsoil", q.slsoil(j), 50.0f},
        {"canmx", q.canmx(j), 0.0f},           {"esco", q.esco(j), 0.85f},
        {"epco", q.epco(j), 1.0f},             {"dep_imp", q.dep_imp(j), 6000.0f},
        {"evpot", q.evpot(j), 0.5f},           {"dis_stream", q.dis_stream(j), 35.0f},
        {"cf", q.cf(j), 1.0f},                 {"cfh", q.cfh(j), 1.0f},
        {"cfdec", q.cfdec(j), 0.055f},         {"n_reduc", q.n_reduc(j), 300.0f},
        {"n_lag", q.n_lag(j), 0.25f},          {"n_ln", q.n_ln(j), 2.0f},
        {"n_lnco", q.n_lnco(j), 2.0f},         {"surlag", q.surlag(j), 4.0f},
        {"r2adj", q.r2adj(j), 0.9f},           {"cmn", q.cmn(j), 0.0003f},
        {"cdn", q.cdn(j), 1.4f},               {"nperco", q.nperco(j), 0.2f},
        {"phoskd", q.phoskd(j), 175.0f},       {"psp", q.psp(j), 0.4f},
        {"sdnco", q.sdnco(j), 1.1f},           {"hru_km", q.hru_km(j), 8.0e-7f},
        {"hru_ha", q.hru_ha(j), 8.0e-5f},      {"usle_ls", q.usle_ls(j), kLs50At00001},
        {"pot_san", q.pot_san(j), 0.0f},       {"pot_sed", q.pot_sed(j), 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
    EXPECT_FALSE(q.units.is_open(108));
}

// The file stops after line n: what follows keeps its value, then defaults.
TEST(Readhru, TrailingLinesMayBeMissing) {
    TempProject tp("input/hru");
    {
        TempProject::keep_lines(kFull, 11);  // up to the plant uptake factor
        auto p = new_parm();
        read_hru(*p, kFull);
        EXPECT_FLOAT_EQ(p->canmx(2), 2.5f);
        EXPECT_FLOAT_EQ(p->esco(2), 0.8f);
        EXPECT_FLOAT_EQ(p->epco(2), 0.7f);
        EXPECT_FLOAT_EQ(p->rsdin(2), 0.0f);
        EXPECT_FLOAT_EQ(p->pot_volmm(2), 0.0f);
        EXPECT_FLOAT_EQ(p->sdnco(2), 1.1f);
    }
    {
        TempProject::keep_lines(kFull, 9);  // the compensation factors absent
        auto p = new_parm();
        p->esco(2) = 0.0f;
        read_hru(*p, kFull);
        EXPECT_FLOAT_EQ(p->canmx(2), 2.5f);
        EXPECT_FLOAT_EQ(p->esco(2), 0.95f);
        EXPECT_FLOAT_EQ(p->epco(2), 0.9f);
    }
}

TEST(Readhru, SlopeAndCompensationFactorLimits) {
    TempProject tp("input/hru");
    struct Case { float slp, slp_want, esco_in, esco_want, epco_in, epco_want, ls_want; };
    const Case cases[] = {
        {1.5f, 1.0f, 0.00005f, 0.85f, 1.2f, 1.0f, kLs40At1},   // too small a factor keeps the basin value
        {-0.2f, 0.0001f, 0.0002f, 0.0002f, 0.0001f, 0.9f, kLs40At00001},
        {0.3f, 0.3f, 1.0f, 1.0f, 1.0f, 1.0f, kLs40At03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slp);
        TempProject::write(kTest, TempProject::lines(kFull));
        TempProject::set_line(kTest, 4, std::to_string(c.slp));
        TempProject::set_line(kTest, 10, std::to_string(c.esco_in));
        TempProject::set_line(kTest, 11, std::to_string(c.epco_in));
        auto p = new_parm();
        read_hru(*p, kTest);
        EXPECT_FLOAT_EQ(p->hru_slp(2), c.slp_want);
        EXPECT_FLOAT_EQ(p->esco(2), c.esco_want);
        EXPECT_FLOAT_EQ(p->epco(2), c.epco_want);
        EXPECT_NEAR(p->usle_ls(2), c.ls_want, 2e-5f * c.ls_want);
    }
}

TEST(Readhru, SlopeFactorAtTheUnitPlotLength) {
    TempProject tp("input/hru");
    TempProject::set_line(kFull, 3, "22.128");
    TempProject::set_line(kFull, 4, "0.0001");
    auto p = new_parm();
    read_hru(*p, kFull);
    // (L / 22.128)^m is 1: only the steepness polynomial,
    // 65.41e-8 + 4.56e-4 + 0.065 = 0.0654567.
    EXPECT_NEAR(p->usle_ls(2), 0.0654567f, 1e-6f);
}

// The line that gave HRU_FR is noted for the check of the subbasin's
// fractions: line 2, or the line after the blank lines before it.
TEST(Readhru, TheLineOfTheFractionIsNoted) {
    TempProject tp("input/hru");
    for (int blanks : {0, 1, 3}) {
        SCOPED_TRACE(blanks);
        auto lines = TempProject::lines(kFull);
        lines.insert(lines.begin() + 1, static_cast<std::size_t>(blanks), std::string("   "));
        TempProject::write(kTest, lines);
        auto p = new_parm();
        read_hru(*p, kTest);
        EXPECT_EQ(p->hru_fr_line(2), 2 + blanks);
        EXPECT_EQ(p->hru_fr_line(1), 0);
        EXPECT_FLOAT_EQ(p->hru_fr(2), 0.25f);
        EXPECT_FLOAT_EQ(p->slsubbsn(2), 40.0f);
    }
}

// From line 9 on a value that cannot be read is passed over.
TEST(Readhru, UnreadableValueAfterLineEightIsPassedOver) {
    TempProject tp("input/hru");
    TempProject::set_line(kFull, 12, "lots");
    auto p = new_parm();
    p->rsdin(2) = 7.0f;
    read_hru(*p, kFull);
    EXPECT_FLOAT_EQ(p->rsdin(2), 7.0f);
    EXPECT_FLOAT_EQ(p->erorgn(2), 1.5f);
    EXPECT_FLOAT_EQ(p->sdnco(2), 1.05f);
}

TEST(ReadhruDeath, RequiredLinesEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    {
        TempProject::write(kTest, TempProject::lines(kFull));
        TempProject::keep_lines(kTest, 7);
        auto p = new_parm();
        EXPECT_EXIT(read_hru(*p, kTest), ExitedWithCode(1), "108.*test\\.hru");
    }
    {
        TempProject::write(kTest, TempProject::lines(kFull));
        TempProject::set_line(kTest, 5, "x5");
        auto p = new_parm();
        EXPECT_EXIT(read_hru(*p, kTest), ExitedWithCode(1), "108.*test\\.hru.*line 5");
    }
    {
        auto p = new_parm();
        EXPECT_EXIT(read_hru(*p, "absent.hru"), ExitedWithCode(1), "108.*absent\\.hru");
    }
}

// A value outside its bounds ends the run naming the file, the line, the
// variable and the value.
TEST(ReadhruDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempProject tp("input/hru");
    const BoundCase cases[] = {
        {9, "1e38", "test\\.hru\", line 9: CANMX 1e\\+38 is outside 0 to 1000"},
        {9, "-1e38", "line 9: CANMX -1e\\+38 is outside 0 to 1000"},
        {50, "1e38", "line 50: PSP 1e\\+38 is above 1"},
        {5, "-99999", "line 5: OV_N -99999 is outside 0 to 100"},
        {2, "99999999999999999999", "line 2: HRU_FR 1e\\+20 is above 1"},
        {8, "1e38", "line 8: SLSOIL 1e\\+38 is above 1e\\+05"},
        {15, "2", "line 15: POT_FR 2 is outside 0 to 1"},
        {23, "-0.5", "line 23: POT_NO3L -0\\.5 is outside 0 to 1"},
        {33, "-1e38", "line 33: SED_CON -1e\\+38 is outside 0 to 1e\\+06"},
    };
    expect_bounds_end_the_run({.file = kTest, .from = kFull, .tail = "    | X"}, cases, [] {
        auto p = new_parm();
        read_hru(*p, kTest);
    });
}

// Values that a default or a limit replaces are taken however far out of
// range they lie.
TEST(Readhru, ValuesThatTakeTheirDefaultsOrLimitsAreNotRefused) {
    TempProject tp("input/hru");
    TempProject::write(kTest, TempProject::lines(kFull));
    const std::pair<int, const char*> lines[] = {
        {2, "-1e30"}, {3, "-1e30"}, {4, "1e30"},  {10, "-1e30"}, {11, "1e30"}, {24, "-1e30"},
        {28, "-1e30"}, {40, "-1e30"}, {44, "-5"}, {50, "-1e30"},
    };
    for (const auto& [line, text] : lines) TempProject::set_line(kTest, line, text);
    auto p = new_parm();
    read_hru(*p, kTest);
    const Parm& q = *p;
    const int j = 2;
    struct Case { const char* name; float got, want; };
    const Case cases[] = {
        {"hru_fr", q.hru_fr(j), 1.0e-7f},   {"slsubbsn", q.slsubbsn(j), 50.0f}, {"hru_slp", q.hru_slp(j), 1.0f},
        {"esco", q.esco(j), 0.85f},         {"epco", q.epco(j), 1.0f},          {"dep_imp", q.dep_imp(j), 6000.0f},
        {"evpot", q.evpot(j), 0.5f},        {"n_reduc", q.n_reduc(j), 300.0f},  {"surlag", q.surlag(j), 4.0f},
        {"psp", q.psp(j), 0.4f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
}

}  // namespace
}  // namespace zelk
