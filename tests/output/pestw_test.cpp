// The pesticide summary: its two blocks per pesticide (golden lines
// produced by the program and checked by hand against their layouts), the
// file of each pass, the conversions to mg/ha that happen whether or not a
// block is written, and the final amounts over the HRUs that carry
// pesticide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/pestw.h"
#include "support/units.h"
#include "waterbodies/res_fixture.h"

namespace zelk {
namespace {

using res_test::res_record;
using res_test::TempDir;

// One pesticide in use (number 1, a name of 17 characters); average annual
// sums: 0.0015 kg/ha applied, 0.0005 degraded, 12.5 and 3.25 mg/ha in
// surface runoff, 2e-5 kg/ha leached and 1e-6 in lateral flow. HRU 1 (0.6
// of the basin) holds 0.001 kg/ha on its plants and 0.002 and 0.003 in its
// two layers; HRU 2 has pools but carries no pesticide.
std::unique_ptr<Parm> summary_record() {
    auto p = res_record(0, 2);
    Parm& q = *p;
    q.units.open_write(UnitRole::output, 26, "output.std");
    q.units.open_write(UnitRole::output, 19, "output2.std");
    q.npmx = 1;
    q.npno(1) = 1;
    q.pname(1).assign("ATRAZINE-DESETHYL");
    q.wshd_pstap(1) = 0.0015f;
    q.wshd_pstdg(1) = 0.0005f;
    q.wpstaao(1, 1) = 12.5f;
    q.wpstaao(1, 2) = 3.25f;
    q.wpstaao(1, 3) = 2.0e-5f;
    q.wpstaao(1, 4) = 1.0e-6f;
    q.hrupest(1) = 1;
    q.hru_dafr(1) = 0.6f;
    q.plt_pst(1, 1) = 0.001f;
    q.sol_nly(1) = 2;
    q.sol_pst(1, 1, 1) = 0.002f;
    q.sol_pst(1, 1, 2) = 0.003f;
    q.hrupest(2) = 0;
    q.hru_dafr(2) = 0.4f;
    q.sol_nly(2) = 1;
    q.plt_pst(1, 2) = 1.0f;
    q.sol_pst(1, 2, 1) = 1.0f;
    return p;
}

std::vector<std::string> flushed(Parm& p, int unit, const char* name) {
    p.units.unit(UnitRole::output, unit).flush();
    return TempDir::lines(name);
}

// The blocks, checked by hand: an empty line, the title with the number
// in I3 and the first 16 characters of the name, six labels from column 20
// each with its value in F15.4 and " mg/ha"; then an empty line and the
// two final amounts. Applied 0.0015 kg/ha = 1500 mg/ha, degraded 500,
// runoff 12.5 and 3.25 as kept, leached 20, lateral 1; plant 0.001 x 0.6
// x 1e6 = 600, soil 0.005 x 0.6 x 1e6 = 3000 (HRU 2 adds nothing).
const std::vector<std::string> kBlocks = {
    "",
    "AVERAGE ANNUAL PESTICIDE SUMMARY DATA, PESTICIDE #  1: ATRAZINE-DESETHY",
    "                   APPLIED =       1500.0000 mg/ha",
    "                   DECAYED =        500.0000 mg/ha",
    "                   IN SURFACE RUNOFF ENTERING STREAM (DISSOLVED) =         12.5000 mg/ha",
    "                   IN SURFACE RUNOFF ENTERING STREAM (SORBED) =          3.2500 mg/ha",
    "                   LEACHED OUT OF SOIL PROFILE =         20.0000 mg/ha",
    "                   IN LATERAL FLOW ENTERING STREAM =          1.0000 mg/ha",
    "",
    "                   FINAL AMOUNT OF PESTICIDE ON PLANT =        600.0000 mg/ha",
    "                   FINAL AMOUNT OF PESTICIDE IN GROUND =       3000.0000 mg/ha",
};

TEST(Pestw, TheBlocksOfAPesticide) {
    TempDir dir;
    auto p = summary_record();
    p->iscen = 1;
    pestw(*p);
    const auto lines = flushed(*p, 26, "output.std");
    ASSERT_EQ(lines.size(), kBlocks.size());
    for (std::size_t n = 0; n < lines.size(); ++n) EXPECT_EQ(lines[n], kBlocks[n]) << n;
}

TEST(Pestw, TheFileOfEachPass) {
    struct Case {
        int iscen, isproj;
        std::size_t std1, std2;  // lines in "output.std" and "output2.std"
    } cases[] = {{1, 0, 11, 0}, {1, 1, 11, 0}, {2, 1, 0, 11}, {2, 0, 0, 0}, {3, 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iscen) + " " + std::to_string(c.isproj));
        TempDir dir;
        auto p = summary_record();
        p->iscen = c.iscen;
        p->isproj = c.isproj;
        pestw(*p);
        EXPECT_EQ(flushed(*p, 26, "output.std").size(), c.std1);
        EXPECT_EQ(flushed(*p, 19, "output2.std").size(), c.std2);
        // The sums are in mg/ha afterwards in every case; the runoff
        // values were already.
        EXPECT_FLOAT_EQ(p->wshd_pstap(1), 1500.0f);
        EXPECT_FLOAT_EQ(p->wshd_pstdg(1), 500.0f);
        EXPECT_FLOAT_EQ(p->wpstaao(1, 1), 12.5f);
        EXPECT_FLOAT_EQ(p->wpstaao(1, 3), 20.0f);
        EXPECT_FLOAT_EQ(p->wpstaao(1, 4), 1.0f);
    }
}

TEST(Pestw, NoPesticideInUseWritesNothing) {
    TempDir dir;
    auto p = summary_record();
    p->iscen = 1;
    p->npmx = 0;
    pestw(*p);
    EXPECT_TRUE(flushed(*p, 26, "output.std").empty());
    EXPECT_FLOAT_EQ(p->wshd_pstap(1), 0.0015f);
}

}  // namespace
}  // namespace zelk
