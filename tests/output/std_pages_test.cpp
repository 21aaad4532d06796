// The input echo and the run-start pages: the opening of "input.std",
// "output.std" and "output2.std", the settings page for a table of switch
// settings (each conditional line written once over the table), the
// "hyd.out" and "chan.deg" headings, the seven input summary tables with a
// bare HRU and every HRU mark, both channel-table layouts, the "chan.deg"
// rows, and the yearly page header by pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headings_fixture.h"
#include "output/std_pages.h"
#include "state/parm.h"

namespace zelk {
namespace {

using headings_test::Files;
using headings_test::OutputRun;
using headings_test::prog80;
using headings_test::tail;
using headings_test::title_block;

const std::string b9(9, ' ');  // T10

// The title block and the two lines on years and area that open each page:
// T10 and I4 of 10; F12.3 of 1234.5678 is "    1234.568".
std::vector<std::string> opening() {
    auto l = title_block();
    l.push_back(b9 + "Number of years in run:   10");
    l.push_back(b9 + "Area of watershed:     1234.568 km2");
    return l;
}

void set_basin(Parm& p) {
    p.nbyr = 10;
    p.da_km = 1234.5678f;
    // The streams' seeds of HRU 1 and a shuffled assignment of streams to
    // uses: use k takes stream idg(k).
    for (int s = 1; s <= 10; ++s) p.rndseed(s, 1) = 1000 * s + 7;
    const int streams[9] = {3, 1, 2, 10, 4, 5, 6, 9, 8};
    for (int k = 1; k <= 9; ++k) p.idg(k) = streams[k - 1];
}

// The seed lines for those streams: label of 47 columns, 1X, I14.
std::vector<std::string> seed_lines() {
    const std::string head = b9 + "Initial random number seed: ";
    return {"",
            head + "wet/dry day prob  " + "           3007",
            head + "radiation         " + "           1007",
            head + "precipitation     " + "           2007",
            head + "0.5 hr rainfall   " + "          10007",
            head + "wind speed        " + "           4007",
            head + "irrigation        " + "           5007",
            head + "relative humidity " + "           6007",
            head + "max temperature   " + "           9007",
            head + "min temperature   " + "           8007"};
}

struct Switches {
    int igen, pcpsim, ievent, idt, tmpsim, ipet, irte, ideg, isubwq, iwq, icrk;
};

void set_switches(Parm& p, const Switches& s) {
    p.igen = s.igen;
    p.pcpsim = s.pcpsim;
    p.ievent = s.ievent;
    p.idt = s.idt;
    p.tmpsim = s.tmpsim;
    p.ipet = s.ipet;
    p.irte = s.irte;
    p.ideg = s.ideg;
    p.isubwq = s.isubwq;
    p.iwq = s.iwq;
    p.icrk = s.icrk;
}

TEST(Std1, SettingsPageForEachSwitchSetting) {
    const std::string t10 = b9, t11(10, ' '), t12(11, ' '), t14(13, ' ');
    struct Case {
        const char* what;
        Switches s;
        std::vector<std::string> first;  // the cycles line
        std::vector<std::string> rest;   // from the precipitation title on
    };
    const Case cases[] = {
        {"daily, measured, first of every switch",
         {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
         {t10 + "Random number generator cycles: 0, use default numbers"},
         {"", t10 + "Precipitation data used in run:", t11 + "Multiple gages read for watershed",
          t14 + "Daily rainfall data used", "", t10 + "Temperature data used in run:",
          t11 + "Multiple gages read for watershed", "", t10 + "PET method used: Priestley-Taylor",
          "", t10 + "Rainfall/Runoff/Routing Option:", t11 + "Daily rainfall data",
          t11 + "Runoff estimated with curve number method", t11 + "Daily stream routing",
          t12 + "Variable Storage routing method", t12 + "Channel dimensions remain constant",
          t12 + "Subbasin algae/CBOD loadings not modeled",
          t12 + "In-stream nutrient transformations not modeled"}},
        {"sub-daily, second of every switch",
         {7, 1, 1, 15, 2, 1, 1, 1, 1, 1, 1},
         {t10 + "Random number generator cycles:    7"},
         {"", t10 + "Precipitation data used in run:", t11 + "Multiple gages read for watershed",
          t14 + "Subdaily rainfall data used, summarized every 15min", "",
          t10 + "Temperature data used in run:", t11 + "Multiple gages simulated for watershed",
          "", t10 + "PET method used: Penman-Monteith", "",
          t10 + "Rainfall/Runoff/Routing Option:", t11 + "Subdaily rainfall data",
          t11 + "Runoff estimated with Green & Ampt method", t11 + "Hourly stream routing",
          t12 + "Muskingum routing method",
          t12 + "Channel dimensions change due to deposition/degradation",
          t12 + "Subbasin algae/CBOD loadings modeled",
          t12 + "In-stream nutrient transformations modeled using QUAL2E equations", "",
          t10 + "Crack flow modeled"}},
        {"generated rain, Hargreaves; values without a line leave theirs out",
         {-3, 2, 2, 5, 3, 2, 2, 2, 2, 2, 2},
         {t10 + "Random number generator cycles:   -3"},
         {"", t10 + "Precipitation data used in run:", t11 + "Multiple gages simulated for watershed",
          "", t10 + "Temperature data used in run:", "", t10 + "PET method used: Hargreaves", "",
          t10 + "Rainfall/Runoff/Routing Option:"}},
        {"no weather step, PET read in",
         {1, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0},
         {t10 + "Random number generator cycles:    1"},
         {"", t10 + "Precipitation data used in run:", "", t10 + "Temperature data used in run:",
          "", t10 + "PET method used: read in values", "", t10 + "Rainfall/Runoff/Routing Option:",
          t11 + "Daily rainfall data", t11 + "Runoff estimated with curve number method",
          t11 + "Daily stream routing", t12 + "Variable Storage routing method",
          t12 + "Channel dimensions remain constant",
          t12 + "Subbasin algae/CBOD loadings not modeled",
          t12 + "In-stream nutrient transformations not modeled"}},
        {"PET method 4 has no line",
         {0, 1, 0, 0, 1, 4, 0, 0, 0, 0, 0},
         {t10 + "Random number generator cycles: 0, use default numbers"},
         {"", t10 + "Precipitation data used in run:", t11 + "Multiple gages read for watershed",
          t14 + "Daily rainfall data used", "", t10 + "Temperature data used in run:",
          t11 + "Multiple gages read for watershed", "", t10 + "Rainfall/Runoff/Routing Option:",
          t11 + "Daily rainfall data", t11 + "Runoff estimated with curve number method",
          t11 + "Daily stream routing", t12 + "Variable Storage routing method",
          t12 + "Channel dimensions remain constant",
          t12 + "Subbasin algae/CBOD loadings not modeled",
          t12 + "In-stream nutrient transformations not modeled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputRun run;
        Parm& p = run.p();
        set_basin(p);
        set_switches(p, c.s);
        std1(p);
        auto expect = opening();
        expect.insert(expect.end(), c.first.begin(), c.first.end());
        const auto seeds = seed_lines();
        expect.insert(expect.end(), seeds.begin(), seeds.end());
        expect.insert(expect.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(run.lines("input.std"), expect);
    }
}

TEST(Std1, RunSummaryOpeningAndSmallHeadings) {
    for (const int isproj : {0, 1}) {
        SCOPED_TRACE("isproj " + std::to_string(isproj));
        Files f;
        f.twins = isproj == 1;
        OutputRun run(SmallCounts{}, f);
        Parm& p = run.p();
        set_basin(p);
        p.isproj = isproj;
        std1(p);
        EXPECT_EQ(run.lines("output.std"), opening());
        if (isproj == 1) {
            EXPECT_EQ(run.lines("output2.std"), opening());
        }
        // Each literal placed at its column: T11 'ic', T14 'inum1', ...
        EXPECT_EQ(run.lines("hyd.out"),
                  (std::vector<std::string>{
                      "  icode   ic inum1 inum2 inum3   subed  recmonps reccnstps  flow(m^3)   "
                      "sed(t)      orgn(kg)    orgp(kg)    nitrate(kg) sol.p(kg)   sol.pst(mg) "
                      "sor.pst(mg)"}));
        EXPECT_EQ(run.lines("chan.deg"),
                  (std::vector<std::string>{"", " Initial Dimen Channel Dimensions ",
                                            " Reach    Depth (m)  Width (m)  Slope (m/m)"}));
    }
}

// Two subbasins and three HRUs: subbasin 1 holds HRUs 1 and 2, subbasin 2
// HRU 3. HRU 1 grows corn, HRU 2 is bare, HRU 3 carries every mark.
std::unique_ptr<OutputRun> summary_project(int irte) {
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    auto run = std::make_unique<OutputRun>(c);
    Parm& p = run->p();
    p.subtot = 2;
    p.nhru = 3;
    p.nrch = 2;
    p.irte = irte;
    p.hru1(1) = 1;
    p.hrutot(1) = 2;
    p.hru1(2) = 3;
    p.hrutot(2) = 1;
    p.sub_lat(1) = 38.95f;
    p.sub_elev(1) = 256.4f;
    p.sub_lat(2) = -12.5f;
    p.sub_elev(2) = 1000.0f;
    p.pnd_fr(1) = 0.1f;      // subbasin 1: pond mark from its first HRU
    p.elevb_fr(1, 2) = 0.3f;  // subbasin 2: bands and wetland marks
    p.wet_fr(3) = 0.2f;
    const int sub[3] = {1, 1, 2};
    for (int j = 1; j <= 3; ++j) {
        p.hru_sub(j) = sub[j - 1];
        p.hru_ha(j) = 120.5f * static_cast<float>(j);
        p.hru_slp(j) = 0.035f;
        p.slsubbsn(j) = 60.98f;
        p.ov_n(j) = 0.14f;
        p.cn1(j) = 59.1f;
        p.cn2(j) = 77.0f;
        p.cn3(j) = 89.2f;
        p.tconc(j) = 1.234f;
        p.esco(j) = 0.95f;
        p.epco(j) = 1.0f;
        p.snam(j) = "MEXICO SILT LOAM";
        p.hydgrp(j) = "C";
        p.sol_zmx(j) = 1500.0f;
        p.sol_alb(j) = 0.13f;
        p.usle_k(j) = 0.28f;
        p.usle_p(j) = 1.0f;
        p.usle_ls(j) = 0.61f;
        p.sol_sumwp(j) = 150.3f;
        p.sol_sumfc(j) = 220.7f;
        p.sol_sumul(j) = 380.0f;
        p.sol_sw(j) = 180.25f;
        p.delay(j) = 31.0f;
        p.alpha_bf(j) = 0.048f;
        p.gwqmn(j) = 1000.0f;
        p.gw_revap(j) = 0.02f;
        p.revapmn(j) = 750.0f;
        p.rchrg_dp(j) = 0.05f;
        p.kirr(j) = " ";
    }
    p.cpnm(2) = "CORN";
    p.idplt(1) = 2;
    p.idplt(2) = 0;
    p.idplt(3) = 2;
    p.snam(3) = "SHORT";
    p.iurban(3) = 2;
    p.ddrain(3) = 900.0f;
    p.pot_fr(3) = 0.4f;
    p.hrupest(3) = 1;
    p.biomix(3) = 0.2f;
    p.isep_hru(3) = 1;
    p.hru_fr(1) = 0.5f;
    p.ch_l1(1) = 2.5f;
    p.hru_fr(3) = 0.0f;  // no share: no tributary length
    p.ch_l1(3) = 4.0f;
    for (int i = 1; i <= 2; ++i) {
        p.ch_s(1, i) = 0.012f;
        p.ch_w(1, i) = 3.5f;
        p.ch_k(1, i) = 0.5f;
        p.ch_n(1, i) = 0.05f;
        p.ch_l2(i) = 8.2f;
        p.ch_s(2, i) = 0.004f;
        p.ch_w(2, i) = 12.0f;
        p.ch_d(i) = 1.25f;
        p.ch_k(2, i) = 2.0f;
        p.ch_n(2, i) = 0.035f;
    }
    p.msk_co1 = 0.75f;
    p.msk_co2 = 0.25f;
    p.phi(10, 1) = 4.0f;
    p.phi(13, 1) = 8.0f;
    return run;
}

TEST(Std2, InputSummaryTables) {
    auto run = summary_project(0);
    std2(run->p());
    // Prefix of an HRU row: T10, I4 subbasin, 1X, I6 HRU, F11.2 area.
    auto hru = [](int sub, int j, const char* area) {
        return b9 + "   " + std::to_string(sub) + "      " + std::to_string(j) + area;
    };
    const char* area[3] = {"     120.50", "     241.00", "     361.50"};
    const std::string heads = b9 + " Sub   HRU   Area(ha)";
    std::vector<std::string> expect = {
        "", b9 + "Subbasin Input Summary:",
        b9 + " Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd",
        // I4, 2F9.2, I6, 3X, A1, 6X, A1, 7X, A1: the blank marks are written.
        b9 + "   1    38.95   256.40     2   x               ",
        b9 + "   2   -12.50  1000.00     1          x       x",
        "", b9 + "HRU Input Summary Table 1:",
        heads + " Slope SlpLgth(m) Ovrlnd_N CondII_CN TimeConc(hr) ESCO EPCO"};
    // F6.3, F11.2, F9.3, F10.2, F13.3, 2F5.2
    for (int j = 1; j <= 3; ++j)
        expect.push_back(hru(j < 3 ? 1 : 2, j, area[j - 1]) +
                         " 0.035      60.98    0.140     77.00        1.234 0.95 1.00");
    expect.insert(expect.end(),
                  {"", b9 + "HRU CN Input Summary Table:",
                   heads + "  LULC      Soil    CN1    CN2    CN3  Wilting Point (mm H2O)  Field "
                           "Capacity (mm H2O)  Saturation (mm H2O)"});
    // 2X, A4, 2X, A8, 3F7.1, 18X, F6.1, 19X, F6.1, 15X, F6.1
    const std::string water = std::string(18, ' ') + " 150.3" + std::string(19, ' ') + " 220.7" +
                              std::string(15, ' ') + " 380.0";
    expect.push_back(hru(1, 1, area[0]) + "  CORN  MEXICO S   59.1   77.0   89.2" + water);
    expect.push_back(hru(1, 2, area[1]) + "  BARR  MEXICO S   59.1   77.0   89.2" + water);
    expect.push_back(hru(2, 3, area[2]) + "  CORN  SHORT      59.1   77.0   89.2" + water);
    expect.insert(expect.end(),
                  {"", b9 + "HRU Input Summary Table 2:",
                   heads + "         SoilName Hydgrp MaxRtDpth(mm) Albedo USLE_K USLE_P USLE_LS "
                           "ProfileAWC(mm) IniSoilH2O(mm)"});
    // 1X, A16, 3X, A1, 3X, F14.2, 3F7.2, F8.2, F11.3, F15.3
    const std::string soil = "   C          1500.00   0.13   0.28   1.00    0.61    220.700        180.250";
    expect.push_back(hru(1, 1, area[0]) + " MEXICO SILT LOAM" + soil);
    expect.push_back(hru(1, 2, area[1]) + " MEXICO SILT LOAM" + soil);
    // The soil name is stored blank-padded to its 16 characters.
    expect.push_back(hru(2, 3, area[2]) + " SHORT           " + soil);
    expect.insert(expect.end(),
                  {"", b9 + "HRU Input Summary Table 3:",
                   heads + " Urban Irrig DrainTiles Pothole Pstcide Biomix Septic"});
    // 3X, A1, 5X, A1, 8X, A1, 8X, A1, 6X, A1, 5X, F6.2, 1X, A1
    const std::string unmarked = "                                          0.00  ";
    expect.push_back(hru(1, 1, area[0]) + unmarked);
    expect.push_back(hru(1, 2, area[1]) + unmarked);
    expect.push_back(hru(2, 3, area[2]) + "   x              x        x      x       0.20 x");
    expect.insert(expect.end(),
                  {"", b9 + "HRU Input Summary Table 4 (Groundwater):",
                   heads + " GWdelay(days), GWalpha(days) GWQmin(mm) GWrevap Revapmin(mm) Deepfr "
                           "NO3(ppm) SolP(ppm)"});
    // 2F14.3, F11.3, F8.3, F13.3, F7.3, F9.3, F10.3
    for (int j = 1; j <= 3; ++j)
        expect.push_back(hru(j < 3 ? 1 : 2, j, area[j - 1]) +
                         "        31.000         0.048   1000.000   0.020      750.000  0.050    "
                         "0.000     0.000");
    expect.insert(expect.end(),
                  {"", b9 + "Tributary/Main Channel Characteristics",
                   b9 + "     |--------------Tributary--------------------|---------------------"
                        "Main---------------------------|",
                   b9 + " Sub  Length(km) Slope Width(m) Cond(mm/hr)     N Length(km) Slope "
                        "Width(m) Depth(m) Cond(mm/hr)     N"});
    // I4, 2X, F10.2, F6.3, F9.2, F12.4, 1X, F5.3, 1X, F10.2, F6.3, 2F9.2,
    // F12.4, 1X, F5.3. Tributary length: 2.5 km / 0.5 = 5.00; subbasin 2's
    // first HRU has no share of the area, so no length.
    const std::string rest =
        " 0.012     3.50      0.5000 0.050       8.20 0.004    12.00     1.25      2.0000 0.035";
    expect.push_back(b9 + "   1        5.00" + rest);
    expect.push_back(b9 + "   2        0.00" + rest);
    EXPECT_EQ(tail(run->lines("input.std"), 0), expect);
    // I4, 3F12.4 for each reach.
    EXPECT_EQ(run->lines("chan.deg"),
              (std::vector<std::string>{"   1      1.2500     12.0000      0.0040",
                                        "   2      1.2500     12.0000      0.0040"}));
}

// Muskingum routing: the subbasin in I6 and the storage constant 0.75 x 4 +
// 0.25 x 8 = 5 h in F8.2 after one blank.
TEST(Std2, MuskingumChannelTable) {
    auto run = summary_project(1);
    std2(run->p());
    const auto l = run->lines("input.std");
    ASSERT_GE(l.size(), 4u);
    const std::vector<std::string> last(l.end() - 4, l.end());
    const std::string rest =
        " 0.012     3.50      0.5000 0.050       8.20 0.004    12.00     1.25      2.0000 0.035";
    EXPECT_EQ(last, (std::vector<std::string>{
                        b9 + "     |--------------Tributary--------------------|---------------------"
                             "Main-------------------------------------|",
                        b9 + " Sub  Length(km) Slope Width(m) Cond(mm/hr)     N Length(km) Slope "
                             "Width(m) Depth(m) Cond(mm/hr)     N      MSK_K",
                        b9 + "     1        5.00" + rest + "     5.00",
                        b9 + "     2        0.00" + rest + "     0.00"}));
}

TEST(Std3, YearlyPageHeaderByPass) {
    // The basin heading of three lines, each literal at its column.
    const std::vector<std::string> columns = {
        "UNIT                                    PERCO    TILE                           WATER     "
        "SED     NO3     NO3     NO3     NO3        N       P       P",
        "TIME     PREC    SURQ    LATQ     GWQ    LATE       Q     SW       ET     PET   YIELD   "
        "YIELD    SURQ    LATQ    PERC    CROP  ORGANIC SOLUBLE ORGANIC TILENO3",
        "         (mm)    (mm)    (mm)    (mm)    (mm)    (mm)    (mm)    (mm)    (mm)    (mm)    "
        "(mm)   ------------------(kg nutrient/ha)-------------------- (kg/ha)"};
    auto page = [&](int year) {
        // No date or time: the program line ends after column 84.
        std::vector<std::string> l = {"1", "    " + prog80()};
        const auto t = title_block();
        l.insert(l.end(), t.begin() + 2, t.end());
        l.push_back("Annual Summary for Watershed in year    " + std::to_string(year) +
                    " of simulation");
        l.push_back("");
        l.insert(l.end(), columns.begin(), columns.end());
        return l;
    };
    struct Case {
        int iscen, isproj;
        bool first, second;  // page in output.std, in output2.std
    };
    const Case cases[] = {{1, 0, true, false}, {1, 1, true, false}, {2, 1, false, true},
                          {2, 0, false, false}, {3, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("iscen " + std::to_string(c.iscen) + " isproj " + std::to_string(c.isproj));
        Files f;
        f.twins = true;
        OutputRun run(SmallCounts{}, f);
        Parm& p = run.p();
        p.iscen = c.iscen;
        p.isproj = c.isproj;
        p.iyr = 2003;  // the page names the year of the run, not this
        for (p.curyr = 1; p.curyr <= 2; ++p.curyr) std3(p);
        auto two = page(1);
        const auto second = page(2);
        two.insert(two.end(), second.begin(), second.end());
        EXPECT_EQ(run.lines("output.std"), c.first ? two : std::vector<std::string>{});
        EXPECT_EQ(run.lines("output2.std"), c.second ? two : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zelk
