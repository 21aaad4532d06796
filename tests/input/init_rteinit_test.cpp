// Drainage areas and area fractions: a branching network summed down, a
// record command read before it stands in the file, open-water shares and
// the routing-unit shares of HRUs.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "input/initialise.h"
#include "state/object_files.h"
#include "support/fatal.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using ::testing::ExitedWithCode;

void command(Parm& p, int row, int code, int ihout, int inum1, int inum2 = 0, float rnum1 = 0.0f) {
    p.icodes(row) = code;
    p.ihouts(row) = ihout;
    p.inum1s(row) = inum1;
    p.inum2s(row) = inum2;
    p.rnum1s(row) = rnum1;
}

// Subbasins of 2, 3 and 5 km2 (HRUs 1-2, 3 and 4); watershed 10 km2.
std::unique_ptr<Parm> basin() {
    SmallCounts c;
    c.mhru = 4;
    c.msub = 3;
    c.mch = 4;
    c.mhyd = 14;
    c.mcrdb = 2;
    auto p = make_parm(c);
    Parm& q = *p;
    q.subtot = 3;
    q.nhru = 4;
    q.da_km = 10.0f;
    const float sub_km[] = {2.0f, 3.0f, 5.0f};
    for (int k = 1; k <= 3; ++k) q.sub_km(k) = sub_km[k - 1];
    const int sub[] = {1, 1, 2, 3};
    const float fr[] = {0.4f, 0.6f, 1.0f, 1.0f};
    for (int j = 1; j <= 4; ++j) {
        q.hru_sub(j) = sub[j - 1];
        q.hru_fr(j) = fr[j - 1];
        q.hru_km(j) = fr[j - 1] * sub_km[sub[j - 1] - 1];
    }
    q.hru1(1) = 1;
    q.hrutot(1) = 2;
    q.hru1(2) = 3;
    q.hrutot(2) = 1;
    q.hru1(3) = 4;
    q.hrutot(3) = 1;
    q.bio_e(1) = 30.0f;    // a crop
    q.bio_e(2) = 1.0e-6f;  // open water
    q.idplt(1) = 1;
    q.idplt(2) = 2;
    q.idplt(3) = 0;  // no plant
    q.idplt(4) = 1;
    return p;
}

TEST(Rteinit, BranchingNetworkSumsAreasDown) {
    auto p = basin();
    Parm& q = *p;
    command(q, 1, 1, 1, 1);          // subbasin 1 -> 1
    command(q, 2, 1, 2, 2);          // subbasin 2 -> 2
    command(q, 3, 2, 3, 1, 1);       // reach 1 from 1 -> 3
    command(q, 4, 2, 4, 2, 2);       // reach 2 from 2 -> 4
    command(q, 5, 5, 5, 3, 4);       // add 3 + 4 -> 5
    command(q, 6, 1, 6, 3);          // subbasin 3 -> 6
    command(q, 7, 5, 7, 5, 6);       // add 5 + 6 -> 7
    command(q, 8, 2, 8, 3, 7);       // reach 3 from 7 -> 8
    command(q, 9, 5, 10, 8, 11);     // add 8 + the record of row 10
    command(q, 10, 11, 11, 1, 0, 2.5f);  // constant record of 2.5 km2
    command(q, 11, 2, 12, 4, 13);    // reach 4 from a location nothing wrote
    command(q, 12, 0, 0, 0);         // finish
    command(q, 13, 1, 13, 1);        // after the end: not walked
    rteinit(q);

    EXPECT_FLOAT_EQ(q.da_ha, 1000.0f);
    EXPECT_FLOAT_EQ(q.sub_fr(1), 0.2f);
    EXPECT_FLOAT_EQ(q.sub_fr(2), 0.3f);
    EXPECT_FLOAT_EQ(q.sub_fr(3), 0.5f);
    EXPECT_FLOAT_EQ(q.sub_fr(1) + q.sub_fr(2) + q.sub_fr(3), 1.0f);
    float dafr = 0.0f;
    for (int j = 1; j <= 4; ++j) dafr += q.hru_dafr(j);
    EXPECT_FLOAT_EQ(dafr, 1.0f);
    EXPECT_FLOAT_EQ(q.hru_dafr(2), 0.12f);  // 0.6 x 2 / 10

    const float area[] = {2.0f, 3.0f, 2.0f, 3.0f, 5.0f, 5.0f, 10.0f, 10.0f, 0.0f, 12.5f, 2.5f, 0.0f, 0.0f};
    for (int loc = 1; loc <= 13; ++loc) EXPECT_FLOAT_EQ(q.hyd_dakm(loc), area[loc - 1]) << "location " << loc;
    EXPECT_FLOAT_EQ(q.rch_dakm(1), 2.0f);
    EXPECT_FLOAT_EQ(q.rch_dakm(2), 3.0f);
    EXPECT_FLOAT_EQ(q.rch_dakm(3), 10.0f);  // the route, not the subbasin of the same number
    EXPECT_FLOAT_EQ(q.rch_dakm(4), 0.0f);
}

TEST(Rteinit, OpenWaterShares) {
    auto p = basin();
    rteinit(*p);
    // HRU 1 a crop (0.4), HRU 2 open water, HRU 3 no plant yet (bare land,
    // whose water the subbasin's sums must not lose), HRU 4 a crop.
    EXPECT_FLOAT_EQ(p->subfr_nowtr(1), 0.4f);
    EXPECT_FLOAT_EQ(p->subfr_nowtr(2), 1.0f);
    EXPECT_FLOAT_EQ(p->subfr_nowtr(3), 1.0f);
}

// Subbasin 1 of 2 km2 in two routing units of 1.5 and 0.5 km2: unit 1 lies
// 60 % in HRU 1 and 40 % in HRU 2, unit 2 wholly in HRU 2.
void routing_units(Parm& q) {
    q.daru_km(1, 1) = 1.5f;
    q.daru_km(1, 2) = 0.5f;
    q.hru_rufr(1, 1) = 0.6f;
    q.hru_rufr(1, 2) = 0.4f;
    q.hru_rufr(2, 2) = 1.0f;
    command(q, 1, 1, 1, 1);
    command(q, 2, 17, 2, 1, 1, 1.5f);
    command(q, 3, 17, 3, 2, 1, 0.5f);
    command(q, 4, 1, 4, 2);
    command(q, 5, 0, 0, 0);
}

TEST(Rteinit, RoutingUnitsGiveTheHruShares) {
    auto p = basin();
    Parm& q = *p;
    q.iroutunit = 1;
    routing_units(q);
    rteinit(q);
    // HRU 1: 1.5 x 0.6 = 0.9 km2 of 2 (of 10); HRU 2: 1.5 x 0.4 + 0.5 = 1.1.
    EXPECT_FLOAT_EQ(q.hru_fr(1), 0.45f);
    EXPECT_FLOAT_EQ(q.hru_fr(2), 0.55f);
    EXPECT_FLOAT_EQ(q.hru_dafr(1), 0.09f);
    EXPECT_FLOAT_EQ(q.hru_dafr(2), 0.11f);
    EXPECT_FLOAT_EQ(q.hyd_dakm(2), 1.5f);
    EXPECT_FLOAT_EQ(q.hyd_dakm(3), 0.5f);
    // Subbasin 2 lies in no routing unit: its HRU has no share.
    EXPECT_EQ(q.hru_fr(3), 0.0f);
    EXPECT_EQ(q.hru_dafr(3), 0.0f);
    // Subbasin 3 has no subbasin command: its HRU keeps what it read.
    EXPECT_EQ(q.hru_fr(4), 1.0f);
}

TEST(Rteinit, RoutingUnitsAddToTheFractionsReadWithoutTheSwitch) {
    auto p = basin();
    Parm& q = *p;
    routing_units(q);
    rteinit(q);
    EXPECT_FLOAT_EQ(q.hru_fr(1), 0.4f + 0.45f);
    EXPECT_FLOAT_EQ(q.hru_dafr(2), 0.12f + 0.11f);
    EXPECT_FLOAT_EQ(q.hru_fr(3), 1.0f);
}

// The message check_hru_fractions ends the run with ("" when it passes).
std::string fractions_message(const Parm& q) {
    const FatalDeferral defer;
    try {
        check_hru_fractions(q);
    } catch (const DeferredFatal& e) {
        return e.message;
    }
    return {};
}

// The HRUs of a subbasin cover its area: fractions that add up to within
// 1 % of 1 pass, others end the run naming the subbasin file, the sum and
// the HRUs with their files and the lines that gave their fractions; a
// subbasin without HRUs has none to add up. The sum shows the digits that
// put it off 1 by more than 1 % (1.0101 is not 1.01, 0.98995 not 0.99).
TEST(CheckHruFractions, FractionsOffOneEndTheRun) {
    struct Case {
        float hru1, hru2;  // fractions of subbasin 1's two HRUs
        const char* message;  // null: the check passes
    };
    const Case cases[] = {
        {0.4f, 0.6f, nullptr},
        {0.4f, 0.595f, nullptr},  // 0.995
        {0.4f, 0.609f, nullptr},  // 1.009
        {0.9f, 0.45f,
         "subbasin 1 (subbasin file \"000010000.sub\"): the area fractions of its 2 HRUs add up to 1.35, not to 1 "
         "(within 1 %): HRU 1 0.9 (\"000010001.hru\", HRU_FR on line 2), HRU 2 0.45 (\"000010002.hru\", HRU_FR on "
         "line 4)"},
        {0.4f, 0.58f, "subbasin 1 .*add up to 0\\.98, not to 1"},
        {0.4f, 0.6101f, "subbasin 1 .*add up to 1\\.0101, not to 1"},
        {0.4f, 0.58995f, "subbasin 1 .*add up to 0\\.98995, not to 1"},
        {1.0e-7f, 1.0e-7f, "subbasin 1 .*add up to 2e-07, not to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hru1 << " + " << c.hru2);
        auto p = basin();
        Parm& q = *p;
        q.hru_fr(1) = c.hru1;
        q.hru_fr(2) = c.hru2;
        note_file(q.sub_files, 1, "000010000.sub");
        note_file(q.hru_files, 1, "000010001.hru");
        note_file(q.hru_files, 2, "000010002.hru");
        q.hru_fr_line(1) = 2;
        q.hru_fr_line(2) = 4;  // two blank lines before it
        q.hrutot(3) = 0;  // subbasin 3 without HRUs
        q.hru_fr(4) = 0.0f;
        const std::string m = fractions_message(q);
        if (c.message == nullptr) {
            EXPECT_EQ(m, "");
        } else if (std::string(c.message).find(".*") == std::string::npos) {
            EXPECT_EQ(m, c.message);
        } else {
            EXPECT_TRUE(std::regex_search(m, std::regex(c.message))) << m;
        }
    }
    // The run ends on it.
    auto p = basin();
    p->hru_fr(1) = 0.9f;
    EXPECT_EXIT(check_hru_fractions(*p), ExitedWithCode(1), "subbasin 1: the area fractions of its 2 HRUs add up to 1\\.5");
}

// One message names every subbasin whose fractions do not add up: 14 of a
// project's 20 subbasins, the first five with their HRUs, the others with
// their sums; beyond 40 the rest are counted.
TEST(CheckHruFractions, EverySubbasinOffOneIsNamedInOneMessage) {
    // File names as the example's: "000070000.sub", "000070013.hru".
    const auto padded = [](int n, int width) {
        std::string t = std::to_string(n);
        return std::string(static_cast<std::size_t>(width) - t.size(), '0') + t;
    };
    const auto sub_file = [&](int k) { return padded(k, 5) + "0000.sub"; };
    const auto hru_file = [&](int k, int j) { return padded(k, 5) + padded(j, 4) + ".hru"; };
    const auto project = [&](int subbasins, auto off) {
        SmallCounts c;
        c.mhru = 2 * subbasins;
        c.msub = subbasins;
        c.mch = subbasins;
        c.mhyd = 2 * subbasins + 2;
        auto p = make_parm(c);
        for (int k = 1; k <= subbasins; ++k) {
            p->hru1(k) = 2 * k - 1;
            p->hrutot(k) = 2;
            p->hru_fr(2 * k - 1) = 0.5f;
            p->hru_fr(2 * k) = off(k) ? 0.52f : 0.5f;
            note_file(p->sub_files, k, sub_file(k));
            for (int j : {2 * k - 1, 2 * k}) {
                note_file(p->hru_files, j, hru_file(k, j));
                p->hru_fr_line(j) = 2;
            }
        }
        return p;
    };
    const auto detailed = [&](int k) {
        const int j = 2 * k - 1;
        return "subbasin " + std::to_string(k) + " (subbasin file \"" + sub_file(k) +
               "\"): the area fractions of its 2 HRUs add up to 1.02, not to 1 (within 1 %): HRU " + std::to_string(j) +
               " 0.5 (\"" + hru_file(k, j) + "\", HRU_FR on line 2), HRU " + std::to_string(j + 1) + " 0.52 (\"" +
               hru_file(k, j + 1) + "\", HRU_FR on line 2)";
    };
    const auto summed = [&](int k) { return "subbasin " + std::to_string(k) + " (\"" + sub_file(k) + "\") 1.02"; };

    // Subbasins 4, 8, 12, 15, 18 and 19 add up to 1.
    const auto some = [](int k) { return k != 4 && k != 8 && k != 12 && k != 15 && k != 18 && k != 19; };
    std::string expected = "the area fractions of the HRUs of 14 subbasins do not add up to 1 (within 1 %): ";
    for (int k : {1, 2, 3, 5, 6}) expected += (k > 1 ? "; " : "") + detailed(k);
    expected += "; the sums of 9 more: ";
    for (int k : {7, 9, 10, 11, 13, 14, 16, 17, 20}) expected += (k > 7 ? ", " : "") + summed(k);
    EXPECT_EQ(fractions_message(*project(20, some)), expected);

    // Every one of 50.
    const std::string all = fractions_message(*project(50, [](int) { return true; }));
    EXPECT_EQ(all.rfind("the area fractions of the HRUs of 50 subbasins do not add up to 1 (within 1 %): " +
                            detailed(1) + "; " + detailed(2),
                        0),
              0u)
        << all;
    EXPECT_NE(all.find("; " + detailed(5) + "; the sums of 35 more: " + summed(6) + ", " + summed(7) + ", "),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find(detailed(6)), std::string::npos) << all;
    const std::string tail = ", " + summed(40) + "; and 10 more subbasins";
    ASSERT_GE(all.size(), tail.size());
    EXPECT_EQ(all.substr(all.size() - tail.size()), tail);
    EXPECT_EQ(all.find("subbasin 41 "), std::string::npos) << all;
}

// Fractions rebuilt from routing units are named with the units' area and
// the subbasin's; without IROUTUNIT 1 the units add to the fractions read.
TEST(CheckHruFractions, RoutingUnitsThatDoNotMatchTheSubbasinArea) {
    for (int iroutunit : {1, 0}) {
        SCOPED_TRACE(iroutunit);
        auto p = basin();
        Parm& q = *p;
        q.iroutunit = iroutunit;
        routing_units(q);
        q.sub_km(1) = 1.0f;  // the units hold 2 km2
        q.hru_fr(3) = 1.0f;
        rteinit(q);
        const char* how = iroutunit == 1
                              ? "; with IROUTUNIT 1 of the basin file they are the HRUs' shares of its 2 routing "
                                "units of 2 km2 in the routing command file over its area SUB_KM 1 km2"
                              : "; they are the HRU files' HRU_FR plus the HRUs' shares of its 2 routing units of 2 "
                                "km2 in the routing command file over its area SUB_KM 1 km2 \\(line 2 of the "
                                "subbasin file\\), since IROUTUNIT of the basin file is not 1";
        EXPECT_EXIT(check_hru_fractions(q), ExitedWithCode(1),
                    std::string("subbasin 1: the area fractions of its 2 HRUs add up to ") +
                        (iroutunit == 1 ? "2" : "3") + ", not to 1 .*HRU 1 .*, HRU 2 .*" + how);
    }
    // Units that cover subbasin 1, none in subbasin 2, whose HRU the
    // subbasin command has cleared.
    auto p = basin();
    Parm& q = *p;
    q.iroutunit = 1;
    routing_units(q);
    rteinit(q);
    EXPECT_EXIT(check_hru_fractions(q), ExitedWithCode(1),
                "subbasin 2: the area fractions of its 1 HRUs add up to 0, not to 1 \\(within 1 %\\): HRU 3 0; with "
                "IROUTUNIT 1 of the basin file \\(line 131\\) they come from routing units alone, and no routing unit "
                "of the routing command file lies in the subbasin");
}

TEST(Rteinit, WatershedWithoutAreaEndsTheRun) {
    auto p = basin();
    p->da_km = 0.0f;
    EXPECT_EXIT(rteinit(*p), ExitedWithCode(1), "watershed has no area");
}

}  // namespace
}  // namespace zelk
