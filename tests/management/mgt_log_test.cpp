// The management event log: the common head of a record column by column,
// the names and labels right-justified and cut to 15 columns, the tails of
// the records that carry values, and no file touched with imgt 0.
#include <gtest/gtest.h>

#include <string>

#include "input/startup_fixture.h"
#include "management/mgt_log.h"
#include "plant_fixture.h"

namespace zelk {
namespace {

using plant_test::one_hru;
using startup_test::TempProject;

// An HRU of 1.2345 km2 in subbasin 1 on day 121 (May) of 2001.
std::unique_ptr<Parm> logging_hru() {
    auto p = one_hru();
    p->imgt = 1;
    p->subnum(1) = "00001";
    p->hruno(1) = "0001";
    p->iyr = 2001;
    p->i_mo = 5;
    p->iida = 121;
    p->hru_km(1) = 1.2345f;
    p->phubase(1) = 0.5f;
    p->phuacc(1) = 0.0f;
    p->sol_sw(1) = 123.456f;
    p->bio_ms(1) = 300.0f;
    p->sol_rsd(1, 1) = 1000.0f;
    p->sol_sumno3(1) = 25.5f;
    p->sol_sumsolp(1) = 3.25f;
    p->units.open_write(UnitRole::output, 143, "output.mgt");
    return p;
}

std::vector<std::string> written(Parm& p) {
    p.units.close(UnitRole::output, 143);
    return TempProject::lines("output.mgt");
}

TEST(MgtLog, HeadOfARecord) {
    TempProject dir("management");
    auto p = logging_hru();
    mgt_log(*p, 1, "ABCD", " PLANT");
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 1u);
    // A5, 1X, A4, 3I6, 1X, E10.5, 1X, 2A15, 7F10.2
    EXPECT_EQ(l[0],
              "00001 0001  2001     5   121 .12345E+01            ABCD          PLANT"
              "      0.50      0.00    123.46    300.00   1000.00     25.50      3.25");
}

TEST(MgtLog, NamesAreCutToFifteen) {
    TempProject dir("management");
    auto p = logging_hru();
    mgt_log_amount(*p, 1, "ABCDEFGHIJKLMNOPQ", "   PEST", 1.5f);
    mgt_log(*p, 1, "", "RELEASE/IMPOUND");
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].substr(40, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(l[0].substr(55, 15), "           PEST");
    EXPECT_EQ(l[0].substr(140), std::string(20, ' ') + "      1.50");  // 161-170
    EXPECT_EQ(l[1].substr(40, 30), std::string(15, ' ') + "RELEASE/IMPOUND");
}

TEST(MgtLog, TailsOfTheRecords) {
    TempProject dir("management");
    auto p = logging_hru();
    p->yield = 4000.0f;
    p->strsn_sum(1) = 1.0f;
    p->strsp_sum(1) = 2.0f;
    p->strstmp_sum(1) = 3.0f;
    p->strsw_sum(1) = 4.0f;
    p->strsa_sum(1) = 5.0f;
    p->yieldgrn = 10.0f;
    p->yieldbms = 11.0f;
    p->yieldtbr = 12.0f;
    p->yieldrsd = 13.0f;
    p->yieldn = 14.0f;
    p->yieldp = 15.0f;
    mgt_log_harvkill(*p, 1, "CORN", 8000.0f);
    mgt_log_harvest(*p, 1, "CORN");
    mgt_log_irrigate(*p, 1, 25.0f, 3, 12);
    mgt_log_autoirr(*p, 1, 20.0f, 1, 7);
    p->fertnm(1) = "Elem-N";  // an 8-character name, blanks included
    mgt_log_fert(*p, 1, p->fertnm(1).view(), "   FERT", 150.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
    mgt_log_tillage(*p, 1, "FALLDSK", 0.55f);
    const auto l = written(*p);
    ASSERT_EQ(l.size(), 6u);
    const std::string sums = "      1.00      2.00      3.00      4.00      5.00";
    // HARV/KILL: the biomass before the harvest; yield 141-150, sums 181-230.
    EXPECT_EQ(l[0].substr(100, 10), "   8000.00");
    EXPECT_EQ(l[0].substr(140), "   4000.00" + std::string(30, ' ') + sums);
    // HARVEST ONLY: the same, then 14X and the six yields (245-304).
    EXPECT_EQ(l[1].substr(100, 10), "    300.00");
    EXPECT_EQ(l[1].substr(230), std::string(14, ' ') +
                                    "     10.00     11.00     12.00     13.00     14.00     15.00");
    EXPECT_EQ(l[1].size(), 304u);
    // IRRIGATE: depth 151-160, source 231-237, number 238-244.
    EXPECT_EQ(l[2].substr(40, 30), std::string(22, ' ') + "IRRIGATE");
    EXPECT_EQ(l[2].substr(140), std::string(10, ' ') + "     25.00" + std::string(70, ' ') + "      3     12");
    // AUTOIRR: depth 151-160, source 231-240, number 251-260.
    EXPECT_EQ(l[3].substr(140), std::string(10, ' ') + "     20.00" + std::string(70, ' ') + "         1" +
                                    std::string(10, ' ') + "         7");
    // FERT: amount 161-170, the five parts 181-230.
    EXPECT_EQ(l[4].substr(40, 15), "       Elem-N  ");
    EXPECT_EQ(l[4].substr(140), std::string(20, ' ') + "    150.00" + std::string(10, ' ') +
                                    "      1.00      2.00      3.00      4.00      5.00");
    // TILLAGE: mixing efficiency 171-180.
    EXPECT_EQ(l[5].substr(140), std::string(30, ' ') + "      0.55");
}

TEST(MgtLog, NothingWithoutTheSwitch) {
    TempProject dir("management");
    auto p = one_hru();
    p->imgt = 0;
    mgt_log(*p, 1, "CORN", " PLANT");
    mgt_log_harvest(*p, 1, "CORN");
    mgt_log_irrigate(*p, 1, 1.0f, 1, 1);
    EXPECT_FALSE(p->units.is_open(UnitRole::output, 143));
    EXPECT_FALSE(std::filesystem::exists("output.mgt"));
}

}  // namespace
}  // namespace zelk
