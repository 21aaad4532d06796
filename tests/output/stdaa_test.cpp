// The run-end summary: its sections in order, the irrigation and plant
// sections by what the HRUs hold, the HRU statistics and monthly rows, and
// the file of the pass.
//
// Golden lines were produced by the program and checked by hand against the
// layouts when first committed.
#include <gtest/gtest.h>

#include <string>

#include "output/output_record.h"
#include "output/summary.h"

namespace zelk {
namespace {

using output_test::OutputRecord;

// Two HRUs: HRU 1 irrigated with a two-crop rotation, HRU 2 bare.
void set_summary(Parm& p) {
    p.prog = "ZELK test banner";
    for (int k = 1; k <= 60; ++k) p.title(k) = "T" + std::to_string(k);
    p.aairr(1) = 25.5f;
    p.irn(1) = 3;
    p.aairr(2) = 0.00005f;  // below the row threshold
    p.mcrhru(1) = 2;
    p.idplrot(1, 1) = 1;
    p.idplrot(2, 1) = 2;
    p.cpnm(1) = "CORN";
    p.cpnm(2) = "SOYB";
    p.yldn(1, 1) = 4500.0f;
    p.bio_aahv(1, 1) = 9000.0f;
    p.yldn(2, 1) = 2500.5f;
    p.bio_aahv(2, 1) = 5000.25f;
    p.mcrhru(2) = 0;
    p.hru_sub(1) = 1;
    p.hru_sub(2) = 1;
    p.snam(1) = "LONGSOILNAME";
    p.snam(2) = "SAND";
    p.hru_km(1) = 0.25f;
    p.hru_km(2) = 1.5f;
    p.cn2(1) = 75.0f;
    p.sol_sumfc(1) = 120.0f;
    p.usle_ls(1) = 0.5f;
    for (int s = 1; s <= 73; ++s) p.hruaao(s, 1) = static_cast<float>(s);
    p.sumix(1) = 0.75f;
    p.bio_aams(1) = 8.5f;
    p.yldaa(1) = 4.25f;
    for (int c = 1; c <= 8; ++c) p.wshd_aamon(3, c) = static_cast<float>(c);
    for (int s = 1; s <= 113; ++s) p.wshdaao(s) = static_cast<float>(s) + 0.5f;
    p.wshd_sepmm = 1.25f;
    p.basno3i = 10.0f;
    p.basno3f = 11.0f;
}

// The page header: "1", the banner from column 5 (its 80 characters), an
// empty line and the title, 20 words a line from column 5.
void expect_page_header(const std::vector<std::string>& l, std::size_t at) {
    ASSERT_GE(l.size(), at + 6);
    EXPECT_EQ(l[at], "1");
    EXPECT_EQ(l[at + 1], "    ZELK test banner" + std::string(64, ' '));
    EXPECT_EQ(l[at + 2], "");
    EXPECT_EQ(l[at + 3].substr(0, 16), "    T1  T2  T3  ");
    EXPECT_EQ(l[at + 5].substr(0, 12), "    T41 T42 ");
    EXPECT_EQ(l[at + 5].size(), 84u);
}

TEST(StdAa, SectionsInOrder) {
    OutputRecord r;
    Parm& p = r.p();
    set_summary(p);
    stdaa(p);
    const auto l = r.lines("output.std");
    expect_page_header(l, 0);
    EXPECT_EQ(l[6], "    FINAL VALUES");
    EXPECT_EQ(l[7], "");
    // Irrigation: two empty lines, three heading lines, one empty line, the
    // row of HRU 1 (11X,I6,9X,I4,13X,F8.3); HRU 2 is below 0.0001 mm.
    EXPECT_EQ(l[10], "                    IRRIGATION - AVE. ANNUAL");
    EXPECT_EQ(l[14], "                1            3               25.500");
    expect_page_header(l, 15);
    EXPECT_EQ(l[21], "                                            Average Plant Values (kg/ha)");
    EXPECT_EQ(l[23], "  HRU       1 SUB   1 CORN  Yld =  4500.0 BIOM =   9000.0  "
                     "SOYB  Yld =  2500.5 BIOM =   5000.2");
    EXPECT_EQ(l[24], "  HRU       2 BARE");
    EXPECT_EQ(l[26], "    HRU STATISTICS");
    // (I7,I4,3X,A8,3X,E8.3,17F8.2): the soil name's first 8 characters,
    // the area one column short of 0.250E+00; IRR slot 22, AUTON 28, AUTOP
    // 29, MIXEF, PREC 1, SURQGEN 19, GWQ 5 + 6, ET 12, SED 14, NO3 37 + 38,
    // ORGN 35, BIOM, YLD, SURQ 4.
    EXPECT_EQ(l[31], "      1   1   LONGSOIL   .250E+00   75.00  120.00    0.50   22.00   28.00"
                     "   29.00    0.75    1.00   19.00   11.00   12.00   14.00   75.00   35.00"
                     "    8.50    4.25    4.00");
    EXPECT_EQ(l[32].substr(0, 30), "      2   1   SAND       .150E");
    EXPECT_EQ(l[36], "                AVE MONTHLY BASIN VALUES");
    EXPECT_EQ(l[40], "    1     0.00     0.00     0.00     0.00     0.00     0.00     0.00     0.00");
    EXPECT_EQ(l[42], "    3     1.00     2.00     3.00     4.00     5.00     6.00     7.00     8.00");
    EXPECT_EQ(l[53], "     AVE ANNUAL BASIN STRESS DAYS");
    expect_page_header(l, 59);
    // Basin slots 1, 39, ..., 12 (each slot s holds s + 0.5), septic inflow.
    EXPECT_EQ(l[67], "              PRECIP =      1.5 MM");
    EXPECT_EQ(l[68], "              SNOW FALL =   39.50 MM");
    EXPECT_EQ(l[73], "              TILE Q =   109.50 MM");
    EXPECT_EQ(l[82], "              PET =    108.5MM");
    EXPECT_EQ(l[84], "              SEPTIC INFLOW =       1.25 MM");
    EXPECT_EQ(l[85], "              TOTAL SEDIMENT LOADING =    12.500 T/HA");
    EXPECT_EQ(l[89], "              OVERFLOW FROM IMPOUNDED WATER =    0.000 (MM)");
    expect_page_header(l, 90);
    EXPECT_EQ(l[96], "              AVE ANNUAL BASIN VALUES");
    EXPECT_EQ(l[99], "              NUTRIENTS");
    EXPECT_EQ(l[104], "                   NO3 YIELD (TILE) =  111.500 (KG/HA)");
    EXPECT_EQ(l[125], "                   INITIAL NO3 IN SOIL =      10.000 (KG/HA)");
    EXPECT_EQ(l[126], "                   FINAL NO3 IN SOIL =        11.000 (KG/HA)");
    EXPECT_EQ(l[142], "                   NO3 EVAP-LAYER 2 TO 1 =    0.000");
    // Bacteria: an empty line, ten lines, an empty line; then the septic
    // loads, the last line of the summary.
    EXPECT_EQ(l[143], "");
    EXPECT_EQ(l[144], "                   DIE-GRO P Q =       0.0 (No/HA)");
    EXPECT_EQ(l[154], "");
    EXPECT_EQ(l[155], "                   NITRATE SEPTIC =         0.00 (kg/ha)");
    ASSERT_EQ(l.size(), 163u);
    EXPECT_EQ(l[162], "                   BOD SEPTIC =         0.00 (kg/ha)");
}

// Bacteria counts per ha run into millions: a count too wide for F8.1
// takes the exponent form of the same 8 columns (ES8.1), a count that fits
// keeps F8.1, whatever its sign.
TEST(StdAa, BacteriaCountsTooWideForTheirFieldsTakeTheExponentForm) {
    OutputRecord r;
    Parm& p = r.p();
    set_summary(p);
    p.sdiegropq = 999999.9f;    // the widest that fits
    p.sdiegrolpq = 12345678.0f;  // 1.2345678E+07
    p.sdiegrops = -25000000.0f;
    p.sdiegrolps = -99999.9f;
    stdaa(p);
    const auto l = r.lines("output.std");
    ASSERT_GE(l.size(), 155u);
    EXPECT_EQ(l[143], "");
    EXPECT_EQ(l[144], "                   DIE-GRO P Q =  999999.9 (No/HA)");
    EXPECT_EQ(l[145], "                   DIE-GRO LP Q =   1.2E+07 (No/HA)");
    EXPECT_EQ(l[146], "                   DIE-GRO P SED = -2.5E+07 (No/HA)");
    EXPECT_EQ(l[147], "                   DIE-GRO LP SED = -99999.9 (No/HA)");
    EXPECT_EQ(l[153], "                   BACT LP INCORP =      0.0 (No/HA)");
    EXPECT_EQ(l[154], "");
}

TEST(StdAa, NoIrrigationSection) {
    OutputRecord r;
    Parm& p = r.p();
    set_summary(p);
    p.aairr.fill(0.0f);
    stdaa(p);
    const auto l = r.lines("output.std");
    EXPECT_EQ(l[6], "    FINAL VALUES");
    EXPECT_EQ(l[7], "");
    expect_page_header(l, 8);
}

TEST(StdAa, CropRowsOfTheSecondFileAndLongRotations) {
    OutputRecord r;
    Parm& p = r.p();
    set_summary(p);
    p.iscen = 2;
    p.isproj = 1;
    stdaa(p);
    EXPECT_EQ(r.text("output.std"), "");
    auto l = r.lines("output2.std");
    // Without the subbasin and the labels: (1X,'HRU ',I6,1X,6(A4,2F8.1,2X)).
    EXPECT_EQ(l[23], " HRU      1 CORN  4500.0  9000.0  SOYB  2500.5  5000.2");
    EXPECT_EQ(l[24], "  HRU       2 BARE");

    // Eight crop slots: the seventh and eighth on a second line that starts
    // with the plant code; a slot without a plant shows NOCR.
    OutputRecord r2(2, 1, 2, 8);
    Parm& q = r2.p();
    set_summary(q);
    q.mcrhru(1) = 8;
    for (int k = 1; k <= 8; ++k) {
        q.idplrot(k, 1) = k % 2 + 1;
        q.yldn(k, 1) = 100.0f * static_cast<float>(k);
    }
    q.idplrot(8, 1) = 0;
    stdaa(q);
    l = r2.lines("output.std");
    EXPECT_EQ(l[23].substr(0, 43), "  HRU       1 SUB   1 SOYB  Yld =   100.0 B");
    EXPECT_EQ(l[24], "SOYB  Yld =   700.0 BIOM =      0.0  NOCR  Yld =   800.0 BIOM =      0.0");
    EXPECT_EQ(l[25], "  HRU       2 BARE");
}

TEST(StdAa, LaterForecastPassWritesNothing) {
    OutputRecord r;
    Parm& p = r.p();
    set_summary(p);
    p.iscen = 2;
    stdaa(p);
    EXPECT_EQ(r.text("output.std"), "");
    EXPECT_EQ(r.text("output2.std"), "");
}

}  // namespace
}  // namespace zelk
