// Basin file reader: the complete file, files that end early, the defaults
// that replace zero values, the land-use line, the stream temperature sets,
// the range checks, the carbon-model files and the input errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "input/input.h"
#include "input/open_outputs.h"
#include "bound_cases.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::BoundCase;
using startup_test::expect_bounds_end_the_run;
using startup_test::make_parm;
using startup_test::TempProject;

constexpr const char* kBsn = "basin.bsn";

SmallCounts basin_counts() {
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    c.mpdb = 2;  // the routed pesticide of the file
    return c;
}

// Opens the basin file as the master-file reader leaves it (with the
// sub-daily step length `idt` of the master file, minutes) and reads it.
std::unique_ptr<Parm> read_basin(std::string* terminal = nullptr, int idt = 0) {
    auto p = make_parm(basin_counts());
    p->idt = idt;
    p->units.open_read(103, kBsn);
    testing::internal::CaptureStdout();
    readbsn(*p);
    const std::string out = testing::internal::GetCapturedStdout();
    if (terminal != nullptr) *terminal = out;
    return p;
}

struct FloatField {
    const char* name;
    float Parm::*field;
    float expected;
};
struct IntField {
    const char* name;
    int Parm::*field;
    int expected;
};

TEST(Readbsn, CompleteFileFillsEveryField) {
    TempProject tp("input/basin");
    std::string term;
    auto p = read_basin(&term);

    const FloatField floats[] = {
        {"sftmp", &Parm::sftmp, 1.5f}, {"smtmp", &Parm::smtmp, 0.5f}, {"smfmx", &Parm::smfmx, 5.5f},
        {"smfmn", &Parm::smfmn, 3.5f}, {"timp", &Parm::timp, 0.8f}, {"snocovmx", &Parm::snocovmx, 12.0f},
        {"sno50cov", &Parm::sno50cov, 0.4f}, {"evlai", &Parm::evlai, 2.5f}, {"ffcb", &Parm::ffcb, 0.7f},
        {"surlag_bsn", &Parm::surlag_bsn, 3.0f}, {"adj_pkr", &Parm::adj_pkr, 1.2f},
        {"prf_bsn", &Parm::prf_bsn, 1.1f}, {"spcon_bsn", &Parm::spcon_bsn, 0.002f},
        {"spexp_bsn", &Parm::spexp_bsn, 1.4f}, {"rcn_sub_bsn", &Parm::rcn_sub_bsn, 1.6f},
        {"cmn_bsn", &Parm::cmn_bsn, 0.0004f}, {"n_updis", &Parm::n_updis, 18.0f},
        {"p_updis", &Parm::p_updis, 15.0f}, {"nperco_bsn", &Parm::nperco_bsn, 0.25f},
        {"pperco_bsn", &Parm::pperco_bsn, 12.0f}, {"phoskd_bsn", &Parm::phoskd_bsn, 160.0f},
        {"psp_bsn", &Parm::psp_bsn, 0.45f}, {"rsdco", &Parm::rsdco, 0.06f}, {"percop", &Parm::percop, 0.55f},
        {"wdpq", &Parm::wdpq, 0.8f}, {"wgpq", &Parm::wgpq, 0.1f}, {"wdlpq", &Parm::wdlpq, 0.9f},
        {"wglpq", &Parm::wglpq, 0.2f}, {"wdps", &Parm::wdps, 0.7f}, {"wgps", &Parm::wgps, 0.05f},
        {"wdlps", &Parm::wdlps, 0.6f}, {"wglps", &Parm::wglps, 0.15f}, {"bactkdq", &Parm::bactkdq, 80.0f},
        {"thbact", &Parm::thbact, 1.08f}, {"wof_p", &Parm::wof_p, 0.3f}, {"wof_lp", &Parm::wof_lp, 0.35f},
        {"wdpf", &Parm::wdpf, 0.5f}, {"wgpf", &Parm::wgpf, 0.12f}, {"wdlpf", &Parm::wdlpf, 0.55f},
        {"wglpf", &Parm::wglpf, 0.22f}, {"msk_co1", &Parm::msk_co1, 0.6f}, {"msk_co2", &Parm::msk_co2, 0.4f},
        {"msk_x", &Parm::msk_x, 0.25f}, {"trnsrch", &Parm::trnsrch, 0.1f}, {"evrch", &Parm::evrch, 0.7f},
        {"cncoef", &Parm::cncoef, 0.9f}, {"cdn_bsn", &Parm::cdn_bsn, 1.5f}, {"sdnco_bsn", &Parm::sdnco_bsn, 1.2f},
        {"bact_swf", &Parm::bact_swf, 0.2f}, {"bactmx", &Parm::bactmx, 11.0f},
        {"bactminlp", &Parm::bactminlp, 0.01f}, {"bactminp", &Parm::bactminp, 0.02f},
        {"wdlprch", &Parm::wdlprch, 0.4f}, {"wdprch", &Parm::wdprch, 0.3f}, {"wdlpres", &Parm::wdlpres, 0.45f},
        {"wdpres", &Parm::wdpres, 0.35f}, {"tb_adj", &Parm::tb_adj, 0.5f},
        {"depimp_bsn", &Parm::depimp_bsn, 5000.0f}, {"ddrain_bsn", &Parm::ddrain_bsn, 1000.0f},
        {"tdrain_bsn", &Parm::tdrain_bsn, 24.0f}, {"gdrain_bsn", &Parm::gdrain_bsn, 48.0f},
        {"cn_froz", &Parm::cn_froz, 0.0009f}, {"dorm_hr", &Parm::dorm_hr, 2.0f}, {"smxco", &Parm::smxco, 0.9f},
        {"fixco", &Parm::fixco, 0.6f}, {"nfixmx", &Parm::nfixmx, 18.0f},
        {"anion_excl_bsn", &Parm::anion_excl_bsn, 0.3f}, {"ch_onco_bsn", &Parm::ch_onco_bsn, 0.5f},
        {"ch_opco_bsn", &Parm::ch_opco_bsn, 0.05f}, {"hlife_ngw_bsn", &Parm::hlife_ngw_bsn, 6.0f},
        {"bc1_bsn", &Parm::bc1_bsn, 0.2f}, {"bc2_bsn", &Parm::bc2_bsn, 0.3f}, {"bc3_bsn", &Parm::bc3_bsn, 0.03f},
        {"bc4_bsn", &Parm::bc4_bsn, 0.4f}, {"decr_min", &Parm::decr_min, 0.02f},
        {"rsd_covco", &Parm::rsd_covco, 0.25f}, {"vcrit", &Parm::vcrit, 0.8f},
        {"res_stlr_co", &Parm::res_stlr_co, 0.2f}, {"bf_flg", &Parm::bf_flg, 0.5f},
        {"uhalpha", &Parm::uhalpha, 1.5f}, {"eros_spl", &Parm::eros_spl, 1.1f},
        {"rill_mult", &Parm::rill_mult, 0.8f}, {"eros_expo", &Parm::eros_expo, 1.2f},
        {"c_factor", &Parm::c_factor, 0.03f}, {"ch_d50", &Parm::ch_d50, 50.0f}, {"sig_g", &Parm::sig_g, 1.6f},
        {"re_bsn", &Parm::re_bsn, 40.0f}, {"sdrain_bsn", &Parm::sdrain_bsn, 15000.0f},
        {"drain_co_bsn", &Parm::drain_co_bsn, 12.0f}, {"pc_bsn", &Parm::pc_bsn, 1.2f},
        {"latksatf_bsn", &Parm::latksatf_bsn, 1.5f}, {"iabstr", &Parm::iabstr, 0.6f},
        {"r2adj_bsn", &Parm::r2adj_bsn, 1.1f}, {"sstmaxd_bsn", &Parm::sstmaxd_bsn, 22.0f},
    };
    for (const auto& f : floats) EXPECT_EQ((*p).*(f.field), f.expected) << f.name;

    const IntField ints[] = {
        {"ipet", &Parm::ipet, 1},       {"ievent", &Parm::ievent, 0},       {"icrk", &Parm::icrk, 1},
        {"isubwq", &Parm::isubwq, 1},   {"ised_det", &Parm::ised_det, 1},   {"irte", &Parm::irte, 1},
        {"ideg", &Parm::ideg, 1},       {"iwq", &Parm::iwq, 1},             {"irtpest", &Parm::irtpest, 2},
        {"icn", &Parm::icn, 1},         {"icfac", &Parm::icfac, 1},         {"czelk", &Parm::czelk, 0},
        {"iuh", &Parm::iuh, 2},         {"sed_ch", &Parm::sed_ch, 1},       {"itdrn", &Parm::itdrn, 1},
        {"iwtdn", &Parm::iwtdn, 1},     {"sol_p_model", &Parm::sol_p_model, 1},
        {"iatmodep", &Parm::iatmodep, 0}, {"ismax", &Parm::ismax, 1},     {"iroutunit", &Parm::iroutunit, 1},
        {"basinlevelcheck", &Parm::basinlevelcheck, 1},
    };
    for (const auto& f : ints) EXPECT_EQ((*p).*(f.field), f.expected) << f.name;

    // Names: lower case, left-justified; the water-quality file is open for readwwq.
    EXPECT_EQ(p->petfile.view(), "pet.dat      ");
    EXPECT_TRUE(p->units.is_open(101));
    EXPECT_EQ(p->units.unit(101).name(), "basin.wwq");
    EXPECT_FALSE(p->units.is_open(103));

    // The compensation factors go to every HRU.
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(p->esco(j), 0.9f);
        EXPECT_EQ(p->epco(j), 0.8f);
    }

    EXPECT_EQ(p->lu_nodrain(1), "URBN");
    EXPECT_EQ(p->lu_nodrain(2), "URLD");
    EXPECT_EQ(p->lu_nodrain(3), "UCOM");
    EXPECT_TRUE(p->lu_nodrain(4).blank());

    // Two temperature sets of 8 values, the same in every subbasin (the
    // second averages the air temperature over 1.8, that is 1 day).
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(p->wtmpset(j), 2);
        for (int m = 1; m <= 8; ++m) {
            EXPECT_FLOAT_EQ(p->wtmppara(j, 1, m), 1.1f * static_cast<float>(m)) << j << " " << m;
            EXPECT_FLOAT_EQ(p->wtmppara(j, 2, m), m == 8 ? 1.8f : 0.1f * static_cast<float>(m)) << j << " " << m;
        }
        EXPECT_EQ(p->wtmppara(j, 3, 1), 0.0f);
    }

    // Derived values.
    EXPECT_EQ(p->ubw, 10.0f);
    EXPECT_EQ(p->uobw, 0.9999546f);
    EXPECT_FLOAT_EQ(p->uobn, 1.0f - std::exp(-18.0f));
    EXPECT_FLOAT_EQ(p->uobp, 1.0f - std::exp(-15.0f));
    auto cover = [&](float x) { return x / (x + std::exp(p->snocov1 - p->snocov2 * x)); };
    EXPECT_NEAR(cover(0.4f), 0.5f, 1e-5f);
    EXPECT_NEAR(cover(0.95f), 0.95f, 1e-5f);
    EXPECT_EQ(p->abstinit, 0.6f);
    for (int s = 1; s <= p->msub; ++s) EXPECT_EQ(p->sub_abstinit(s), 0.6f);
    EXPECT_EQ(p->nactfr, 0.02f);
    EXPECT_FLOAT_EQ(p->wp20p_plt, 0.5f - 0.12f);
    EXPECT_FLOAT_EQ(p->wp20lp_plt, 0.55f - 0.22f);
    EXPECT_FLOAT_EQ(p->wpq20, 0.8f - 0.1f);
    EXPECT_FLOAT_EQ(p->wlpq20, 0.9f - 0.2f);
    EXPECT_FLOAT_EQ(p->wps20, 0.7f - 0.05f);
    EXPECT_FLOAT_EQ(p->wlps20, 0.6f - 0.15f);

    // The working folder is reported on two lines.
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(term, " Current working directory is\n " + cwd + "\n");
    // No carbon file with czelk 0.
    EXPECT_FALSE(std::filesystem::exists("czelk_profile.txt"));
}

// A file may end after line 72, 107 or 130. The values of
// the missing lines keep their initial values, then get the defaults; the
// working folder is reported only when line 130 was there.
TEST(Readbsn, FileEndingEarlyLeavesDefaults) {
    struct Case {
        int lines;
        bool reported;
    };
    for (const Case c : {Case{72, false}, Case{107, false}, Case{130, true}}) {
        SCOPED_TRACE("lines " + std::to_string(c.lines));
        TempProject tp("input/basin");
        TempProject::keep_lines(kBsn, c.lines);
        std::string term;
        auto p = read_basin(&term);
        EXPECT_EQ(term.find("Current working directory is") != std::string::npos, c.reported);
        EXPECT_EQ(p->wtmpset(1), 0);
        EXPECT_EQ(p->wtmpset(2), 0);
        EXPECT_EQ(p->basinlevelcheck, 0);
        EXPECT_EQ(p->bact_swf, 0.2f);  // line 72 is always there
        if (c.lines < 109) {
            EXPECT_TRUE(p->lu_nodrain(1).blank());
            EXPECT_EQ(p->drain_co_bsn, 10.0f);   // line 120 missing: default
            EXPECT_EQ(p->sstmaxd_bsn, 20.0f);    // line 129
            EXPECT_EQ(p->r2adj_bsn, 1.0f);       // line 128
            EXPECT_EQ(p->iroutunit, 0);
        }
        if (c.lines == 72) {
            EXPECT_EQ(p->cn_froz, 0.000862f);
            EXPECT_EQ(p->bc1_bsn, 0.1f);
            EXPECT_EQ(p->bactmx, 10.0f);
            EXPECT_EQ(p->ch_onco_bsn, 0.0f);
            EXPECT_EQ(p->ch_opco_bsn, 0.0f);
            EXPECT_EQ(p->dorm_hr, -1.0f);   // initial value, no default
            EXPECT_EQ(p->iuh, 1);
            EXPECT_EQ(p->uhalpha, 1.0f);
            EXPECT_EQ(p->czelk, 0);
            EXPECT_EQ(p->rsd_covco, 0.3f);
        } else {
            EXPECT_EQ(p->uhalpha, 1.5f);  // line 107
            EXPECT_EQ(p->iuh, 2);
        }
        if (c.lines == 130) {
            EXPECT_EQ(p->lu_nodrain(3), "UCOM");
            EXPECT_EQ(p->ismax, 1);
            EXPECT_EQ(p->iroutunit, 0);
        }
        EXPECT_FALSE(std::filesystem::exists("czelk_profile.txt"));
    }
}

// Zero, negative and tiny values are replaced by the defaults.
TEST(Readbsn, DefaultsReplaceZeroAndTinyValues) {
    struct Case {
        int line;
        const char* input;
        const char* name;
        float Parm::*field;
        float expected;
    };
    const Case cases[] = {
        {128, "0.0000005", "r2adj_bsn", &Parm::r2adj_bsn, 1.0f},
        {120, "0", "drain_co_bsn", &Parm::drain_co_bsn, 10.0f},
        {129, "0", "sstmaxd_bsn", &Parm::sstmaxd_bsn, 20.0f},
        {104, "0", "res_stlr_co", &Parm::res_stlr_co, 0.184f},
        {81, "0", "depimp_bsn", &Parm::depimp_bsn, 6000.0f},
        {72, "0", "bact_swf", &Parm::bact_swf, 0.15f},
        {21, "-1", "adj_pkr", &Parm::adj_pkr, 1.0f},
        {23, "0", "spcon_bsn", &Parm::spcon_bsn, 0.0001f},
        {24, "0", "spexp_bsn", &Parm::spexp_bsn, 1.0f},
        {22, "0", "prf_bsn", &Parm::prf_bsn, 1.0f},
        {36, "0", "percop", &Parm::percop, 0.5f},
        {28, "0", "n_updis", &Parm::n_updis, 20.0f},
        {29, "0", "p_updis", &Parm::p_updis, 20.0f},
        {30, "0", "nperco_bsn", &Parm::nperco_bsn, 0.2f},
        {31, "0", "pperco_bsn", &Parm::pperco_bsn, 10.0f},
        {34, "0", "rsdco", &Parm::rsdco, 0.05f},
        {32, "0", "phoskd_bsn", &Parm::phoskd_bsn, 175.0f},
        {33, "0", "psp_bsn", &Parm::psp_bsn, 0.4f},
        {27, "0", "cmn_bsn", &Parm::cmn_bsn, 0.0003f},
        {6, "0", "smfmx", &Parm::smfmx, 4.5f},
        {7, "0", "smfmn", &Parm::smfmn, 4.5f},
        {8, "0", "timp", &Parm::timp, 1.0f},
        {9, "0", "snocovmx", &Parm::snocovmx, 1.0f},
        {10, "-0.2", "sno50cov", &Parm::sno50cov, 0.5f},
        {20, "0", "surlag_bsn", &Parm::surlag_bsn, 4.0f},
        {66, "0", "evrch", &Parm::evrch, 0.6f},
        {48, "0", "bactkdq", &Parm::bactkdq, 75.0f},
        {49, "0", "thbact", &Parm::thbact, 1.07f},
        {61, "0", "msk_x", &Parm::msk_x, 0.2f},
        {59, "0", "msk_co1", &Parm::msk_co1, 0.75f},
        {60, "-1", "msk_co2", &Parm::msk_co2, 0.25f},
        {15, "0", "evlai", &Parm::evlai, 3.0f},
        {69, "0", "cncoef", &Parm::cncoef, 1.0f},
        {70, "0", "cdn_bsn", &Parm::cdn_bsn, 1.4f},
        {71, "0", "sdnco_bsn", &Parm::sdnco_bsn, 1.3f},
        {73, "-1", "bactmx", &Parm::bactmx, 10.0f},
        {74, "-1", "bactminlp", &Parm::bactminlp, 0.0f},
        {75, "-1", "bactminp", &Parm::bactminp, 0.0f},
        {85, "0", "cn_froz", &Parm::cn_froz, 0.000862f},
        {87, "0", "smxco", &Parm::smxco, 1.0f},
        {88, "0", "fixco", &Parm::fixco, 0.5f},
        {89, "0", "nfixmx", &Parm::nfixmx, 20.0f},
        {90, "0.0000005", "anion_excl_bsn", &Parm::anion_excl_bsn, 0.2f},
        {91, "0.0000005", "ch_onco_bsn", &Parm::ch_onco_bsn, 0.0f},
        {92, "0.000001", "ch_opco_bsn", &Parm::ch_opco_bsn, 0.0f},
        {93, "0", "hlife_ngw_bsn", &Parm::hlife_ngw_bsn, 5.0f},
        {26, "0", "rcn_sub_bsn", &Parm::rcn_sub_bsn, 1.0f},
        {95, "0", "bc1_bsn", &Parm::bc1_bsn, 0.1f},
        {96, "0", "bc2_bsn", &Parm::bc2_bsn, 0.1f},
        {97, "0", "bc3_bsn", &Parm::bc3_bsn, 0.02f},
        {98, "0", "bc4_bsn", &Parm::bc4_bsn, 0.35f},
        {99, "0", "decr_min", &Parm::decr_min, 0.01f},
        {101, "0", "rsd_covco", &Parm::rsd_covco, 0.3f},
    };
    TempProject tp("input/basin");
    for (const auto& c : cases) TempProject::set_line(kBsn, c.line, std::string(c.input) + "  | changed");
    TempProject::set_line(kBsn, 106, "3");    // iuh neither 1 nor 2
    TempProject::set_line(kBsn, 100, "-2");   // icfac below 0
    auto p = read_basin();
    for (const auto& c : cases) EXPECT_EQ((*p).*(c.field), c.expected) << c.name << " from " << c.input;
    EXPECT_EQ(p->iuh, 1);
    EXPECT_EQ(p->icfac, 0);
    // uobn follows the default of n_updis; the snow cover curve is fitted at 0.5.
    EXPECT_FLOAT_EQ(p->uobn, 1.0f - std::exp(-20.0f));
    EXPECT_NEAR(p->snocov1 - p->snocov2 * 0.5f, std::log(0.5f / 0.5f - 0.5f) + 0.0f, 1e-5f);
}

TEST(Readbsn, DefaultsLeaveValuesInRange) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 59, "0");     // msk_co1 0, msk_co2 0.3: both kept
    TempProject::set_line(kBsn, 60, "0.3");
    TempProject::set_line(kBsn, 100, "5");    // icfac 5 kept
    TempProject::set_line(kBsn, 106, "0");    // iuh 0 becomes 1
    TempProject::set_line(kBsn, 74, "0");     // bactminlp 0 kept
    auto p = read_basin();
    EXPECT_EQ(p->msk_co1, 0.0f);
    EXPECT_EQ(p->msk_co2, 0.3f);
    EXPECT_EQ(p->icfac, 5);
    EXPECT_EQ(p->iuh, 1);
    EXPECT_EQ(p->bactminlp, 0.0f);
}

TEST(Readbsn, LandUseNamesAreCounted) {
    struct Case {
        const char* line;
        int n;
    };
    const Case cases[] = {
        {"URBN,URLD,UCOM", 3}, {"  URBN URLD", 2}, {"URBN, URLD", 2}, {"URB", 0}, {"", 0}, {"UTRN,,  UINS ,", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 109, c.line);
        auto p = read_basin();
        for (int k = 1; k <= 30; ++k) EXPECT_EQ(!p->lu_nodrain(k).blank(), k <= c.n) << k;
        if (c.n == 2) {
            EXPECT_EQ(p->lu_nodrain(2), c.line[0] == 'U' && c.line[1] == 'T' ? "UINS" : "URLD");
        }
        // The line after it is still line 110: the rest of the file is read in step.
        EXPECT_EQ(p->eros_spl, 1.1f);
        EXPECT_EQ(p->wtmpset(1), 2);
    }
}

TEST(Readbsn, TemperatureSetCounts) {
    {
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 132, "0");
        auto p = read_basin();
        EXPECT_EQ(p->basinlevelcheck, 0);
        EXPECT_EQ(p->wtmpset(1), 0);
        EXPECT_EQ(p->wtmpset(2), 0);
        EXPECT_EQ(p->wtmppara(1, 1, 1), 0.0f);
    }
    {
        // A negative count names no set: the run ends at its line (the
        // routing commands' check would refuse it later, naming no file).
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 132, "-1");
        EXPECT_EXIT(read_basin(), ::testing::ExitedWithCode(1),
                    "line 132: gives -1 stream temperature parameter sets; the count cannot be negative");
    }
    {
        TempProject tp("input/basin");
        TempProject::keep_lines(kBsn, 131);  // no set count: reading stops after the report
        std::string term;
        auto p = read_basin(&term);
        EXPECT_NE(term.find("irectory is"), std::string::npos);
        EXPECT_EQ(p->iroutunit, 1);
        EXPECT_EQ(p->wtmpset(1), 0);
    }
}

// On the optional lines an unreadable value leaves its field as it was and
// reading goes on with the next line.
TEST(Readbsn, UnreadableOptionalValueKeepsOldValue) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 80, "abc  | TB_ADJ");
    TempProject::set_line(kBsn, 86, "x2   | DORM_HR");
    TempProject::set_line(kBsn, 123, "1.5  | ITDRN as a real");
    auto p = read_basin();
    EXPECT_EQ(p->tb_adj, 0.0f);
    EXPECT_EQ(p->dorm_hr, -1.0f);
    EXPECT_EQ(p->itdrn, 0);
    EXPECT_EQ(p->depimp_bsn, 5000.0f);  // line 81
    EXPECT_EQ(p->iwtdn, 1);             // line 124
    EXPECT_EQ(p->wtmpset(1), 2);
}

TEST(Readbsn, RangeMessagesInDailyRuns) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 114, "3");
    TempProject::set_line(kBsn, 105, "1.5");
    std::string term;
    auto p = read_basin(&term);
    EXPECT_EQ(p->sed_ch, 3);
    EXPECT_EQ(p->bf_flg, 1.5f);
    EXPECT_NE(term.find(" The range of BFLO_DIST in bsn file should be 0-1\n"), std::string::npos);
    EXPECT_NE(term.find(" Error in choosing channel erosion model: \t 0-Bagnold, 1-Brownlie, 2-Yang\n"
                        " Check *.bsn file to correct the error\n"),
              std::string::npos);
}

TEST(Readbsn, CarbonModelFiles) {
    {
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 103, "1");
        auto p = read_basin();
        open_startup_outputs(*p);
        p->units.close_all();
        EXPECT_EQ(TempProject::text("czelk_profile.txt"), " year ; day ; hru ; cmass ; sol_rsd ; mancmass\n");
        EXPECT_FALSE(std::filesystem::exists("czelk_daily.txt"));
    }
    {
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 103, "2");
        auto p = read_basin();
        open_startup_outputs(*p);
        EXPECT_TRUE(p->units.is_open(UnitRole::output, 98));
        EXPECT_TRUE(p->units.is_open(UnitRole::output, 1001));
        p->units.close_all();
        const auto prof = TempProject::lines("czelk_profile.txt");
        ASSERT_EQ(prof.size(), 1u);
        EXPECT_EQ(prof[0].size(), 15u + 22u * 15u);
        EXPECT_EQ(prof[0].substr(0, 30), " year  day  lay            hru");
        EXPECT_EQ(prof[0].substr(prof[0].size() - 15), "       sol_solp");
        const auto daily = TempProject::lines("czelk_daily.txt");
        ASSERT_EQ(daily.size(), 1u);
        EXPECT_EQ(daily[0].size(), 16u + 47u * 16u);
        EXPECT_EQ(daily[0].substr(0, 32), "year day     hru            rsdc");
        EXPECT_EQ(daily[0].substr(daily[0].size() - 32), "          WFSC10          WFSC11");
        EXPECT_NE(daily[0].find("      Tillfactor             SW1"), std::string::npos);
    }
}

// ---------------------------------------------------------------- errors

using ::testing::ExitedWithCode;

TEST(ReadbsnDeath, UnreadableRequiredValue) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 20, "three  | SURLAG");
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*line 20.*three");
}

TEST(ReadbsnDeath, MissingRequiredLine) {
    TempProject tp("input/basin");
    TempProject::keep_lines(kBsn, 50);
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*end of file after line 50");
}

TEST(ReadbsnDeath, MissingBasinFile) {
    TempProject tp("input/basin");
    std::filesystem::remove(kBsn);
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*does not exist");
}

TEST(ReadbsnDeath, LandUseLineMissingAfterItsHeading) {
    TempProject tp("input/basin");
    TempProject::keep_lines(kBsn, 108);
    // Line 108 holds a word, so line 109 is required.
    TempProject::set_line(kBsn, 108, "Land-use");
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*end of file after line 108");
}

TEST(ReadbsnDeath, TooManyLandUseNames) {
    TempProject tp("input/basin");
    std::string names;
    for (int k = 1; k <= 31; ++k) names += "U" + std::to_string(k) + ",";
    TempProject::set_line(kBsn, 109, names);
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*line 109.*31 land-use names; at most 30");
}

TEST(ReadbsnDeath, TooManyTemperatureSets) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 132, "5");
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*line 132.*5 stream temperature parameter sets; at most 4");
}

// The stream temperature balance averages the air temperature over 1 to
// 30 days (the days kept); the 8th value of a set gives the count.
TEST(ReadbsnDeath, TemperatureLagOutsideItsDays) {
    const char* lines[] = {"  0.1  0.2  0.3  0.4  0.5  0.6  0.7  0.8", "  0.1  0.2  0.3  0.4  0.5  0.6  0.7  -3",
                           "  0.1  0.2  0.3  0.4  0.5  0.6  0.7  31"};
    const char* days[] = {"0", "-3", "31"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(lines[k]);
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 134, lines[k]);
        EXPECT_EXIT(read_basin(), ExitedWithCode(1),
                    std::string("basin.bsn.*line 134.*stream temperature parameter set 2: air temperature lag of ") +
                        days[k] + " is outside 1\\.\\.30, days");
    }
}

TEST(ReadbsnDeath, MissingTemperatureSetLine) {
    TempProject tp("input/basin");
    TempProject::keep_lines(kBsn, 133);
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*end of file after line 133");
}

TEST(ReadbsnDeath, UnreadableTemperatureSetValue) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 134, "0.1 0.2 x 0.4 0.5 0.6 0.7 0.8");
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*line 134.*\"x\"");
}

// A sub-daily run needs a channel sediment model: a value outside them is
// refused at its line, named with its range; a daily run only reports it.
TEST(ReadbsnDeath, ChannelErosionModelOutOfRangeInSubDailyRun) {
    for (const char* model : {"3", "-1"}) {
        SCOPED_TRACE(model);
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 18, "1");  // sub-daily
        TempProject::set_line(kBsn, 114, std::string(model) + "  | SUBD_CHSED");
        EXPECT_EXIT(read_basin(nullptr, 60), ExitedWithCode(1),
                    std::string("file \"basin\\.bsn\", line 114: SUBD_CHSED ") + model +
                        " is outside 0\\.\\.2, the channel sediment models of sub-daily runs");
    }
}

// Sub-daily steps are steps of the master file's IDT minutes, which must
// divide a day into one step or more.
TEST(ReadbsnDeath, SubDailyRunNeedsItsStepLength) {
    for (int idt : {0, -5, 1441}) {
        SCOPED_TRACE(idt);
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 18, "1");
        EXPECT_EXIT(read_basin(nullptr, idt), ExitedWithCode(1),
                    "file \"basin\\.bsn\", line 18: IEVENT 1 asks for sub-daily time steps, but file\\.cio line 15 "
                    "gives IDT " + std::to_string(idt) + ": .* need steps of 1 to 1440 minutes");
    }
    for (int idt : {1, 60, 1440}) {
        TempProject tp("input/basin");
        TempProject::set_line(kBsn, 18, "1");
        EXPECT_EQ(read_basin(nullptr, idt)->ievent, 1) << idt;
    }
    TempProject tp("input/basin");
    EXPECT_EQ(read_basin(nullptr, 0)->ievent, 0);  // a daily run needs no step
}

TEST(ReadbsnDeath, SnowCoverCurveWithoutSlope) {
    TempProject tp("input/basin");
    TempProject::set_line(kBsn, 10, "0.95");
    EXPECT_EXIT(read_basin(), ExitedWithCode(1), "basin.bsn.*sno50cov");
}

// A real value outside its bounds ends the run naming the file, the line,
// the variable and the value: a snow melt temperature that would overflow
// the melt, a temperature factor whose power overflows, a share above 1, a
// negative bacteria growth rate, an exponent and a base time adjustment
// that overflow the unit hydrograph, a share of the snow pack above 1, a
// stream temperature set value, and a negative time step switch.
TEST(ReadbsnDeath, ValuesOutsideTheirBoundsEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BoundCase cases[] = {
        {5, "-1e38", "basin\\.bsn\", line 5: SMTMP -1e\\+38 is outside -100 to 100"},
        {49, "1e38", "line 49: THBACT 1e\\+38 is above 2"},
        {13, "1.5", "line 13: ESCO 1.5 is above 1"},
        {41, "-99999", "line 41: WGPQ -99999 is outside 0 to 10"},
        {107, "99999999999999999999", "line 107: UHALPHA 1e\\+20 is outside 0 to 50"},
        {80, "-1e38", "line 80: TB_ADJ -1e\\+38 is outside -10000 to 10000"},
        {10, "2", "line 10: SNO50COV 2 is above 1"},
        {122, "-1", "line 122: LATKSATF_BSN -1 is outside 0 to 100"},
        {134, "  0.1  0.2  1e38  0.4  0.5  0.6  0.7  1.8",
         "line 134: snowmelt coefficient \\(set 2\\) 1e\\+38 is outside -1000 to 1000"},
        {18, "-99999", "line 18: IEVENT -99999 is outside 0\\.\\."},
        // The routed pesticide is a number of the pesticide database.
        {67, "4", "basin\\.bsn\", line 67: IRTPEST 4 is outside 1\\.\\.2"},
    };
    expect_bounds_end_the_run({.folder = "input/basin", .file = kBsn, .tail = "  | changed"}, cases,
                              [] { read_basin(); });
}

// Where a zero, negative or tiny value takes a default, or a negative
// value has a meaning of its own, no value on that side is refused.
TEST(Readbsn, ValuesBelowTheirDefaultThresholdsAreNotRefused) {
    struct Case {
        int line;
        const char* input;
        float Parm::*field;
        float expected;
    };
    const Case cases[] = {
        {6, "-1e38", &Parm::smfmx, 4.5f},
        {49, "-99999", &Parm::thbact, 1.07f},
        {23, "-1e38", &Parm::spcon_bsn, 0.0001f},
        {93, "-99999", &Parm::hlife_ngw_bsn, 5.0f},
        {104, "-1e38", &Parm::res_stlr_co, 0.184f},
        {86, "-1e30", &Parm::dorm_hr, -1e30f},  // negative: from the latitude
        {105, "1.5", &Parm::bf_flg, 1.5f},      // reported, kept
        {21, "1e30", &Parm::adj_pkr, 1e30f},    // the peak share it scales is held to 0.95
    };
    TempProject tp("input/basin");
    for (const auto& c : cases) TempProject::set_line(kBsn, c.line, std::string(c.input) + "  | changed");
    // The compensation factors go to every HRU, whose reader takes an ESCO
    // of 0 or below to 0.95 and an EPCO of 0 or below or above 1 to 1.
    TempProject::set_line(kBsn, 13, "-1  | ESCO");
    TempProject::set_line(kBsn, 14, "1.2  | EPCO");
    auto p = read_basin();
    for (const auto& c : cases) EXPECT_EQ((*p).*(c.field), c.expected) << c.input << " on line " << c.line;
    for (int j = 1; j <= p->mhru; ++j) {
        EXPECT_EQ(p->esco(j), -1.0f) << "HRU " << j;
        EXPECT_EQ(p->epco(j), 1.2f) << "HRU " << j;
    }
    TempProject::set_line(kBsn, 14, "-1e30  | EPCO");
    EXPECT_EQ(read_basin()->epco(1), -1e30f);
}

}  // namespace
}  // namespace zelk
