// Basin file reader in the earlier variant: its working-folder line and its
// 8-parameter stream temperature sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/input.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::make_parm;
using startup_test::TempProject;

TEST(ReadbsnEarly, WorkingFolderLineAndTemperatureSets) {
    TempProject tp("input/basin");
    SmallCounts c;
    c.msub = 2;
    c.mpdb = 2;  // the routed pesticide of the file
    auto p = make_parm(c);
    p->units.open_read(103, "basin.bsn");
    testing::internal::CaptureStdout();
    readbsn(*p);
    const std::string term = testing::internal::GetCapturedStdout();
    EXPECT_EQ(term, " Current Working Directory is\n " + std::filesystem::current_path().string() + "\n");
    ASSERT_EQ(p->wtmppara.extent(3), 8);
    EXPECT_EQ(p->wtmpset(2), 2);
    EXPECT_FLOAT_EQ(p->wtmppara(2, 1, 8), 8.8f);
    EXPECT_FLOAT_EQ(p->wtmppara(2, 2, 1), 0.1f);
}

}  // namespace
}  // namespace zelk
