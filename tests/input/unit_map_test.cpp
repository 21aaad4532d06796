// Files kept open whose unit numbers coincide with those of other files:
// each pair of the unit map keeps two streams, whichever opens first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "input/unit_map.h"
#include "startup_fixture.h"

namespace zelk {
namespace {

using startup_test::TempProject;
namespace um = unit_map;

// True for the two roles opened for writing. The test uses it to choose how a file is opened and
// whether its first line can be read back.
bool writes(UnitRole r) { return r == UnitRole::output || r == UnitRole::save; }

// A file to be read must exist first, so two lines starting with its own name are written. The
// temporary stream closes at the end of that statement, so the text is on disk before the read
// opens it.
Unit& open(UnitTable& t, um::UnitAddress a, const std::string& name) {
    if (writes(a.role)) return um::open_write(t, a, name);
    std::ofstream(name) << name << " line 1\n" << name << " line 2\n";
    return um::open_read(t, a, name);
}

TEST(UnitMap, CollidingNumbersKeepTheirOwnStreams) {
    struct Pair {
        const char* what;
        um::UnitAddress a, b;
    };
    // Built by hand from role and number; 122 is also the number of quib file 10 and temperature
    // file 4.
    const um::UnitAddress lup{UnitRole::plain, 122};  // the land-use update table
    // The pairs follow from offsets: quib file n has number 112 + n and temperature file n has 118
    // + n, so quib file 9 and temperature file 3 both give 121.
    const Pair pairs[] = {
        {"quib file 1 / snow file", um::quib_record(1), um::snow_file()},
        {"quib file 2 / weather generator file", um::quib_record(2), um::weather_generator_file()},
        {"quib file 3 / output.snw", um::quib_record(3), um::output(115)},
        {"quib file 9 / output.snu", um::quib_record(9), um::output(121)},
        {"quib file 9 / temperature file 3", um::quib_record(9), um::temperature(3)},
        {"quib file 10 / lup.dat", um::quib_record(10), lup},
        {"quib file 13 / output.pot", um::quib_record(13), um::output(125)},
        {"quib file 15 / deposition file", um::quib_record(15), um::deposition()},
        {"saveconc 32 / output.wql", um::saveconc_file(32), um::output(82)},
        {"saveconc 33 / hourq.out", um::saveconc_file(33), um::output(83)},
        {"saveconc 34 / output.sed", um::saveconc_file(34), um::output(84)},
        {"saveconc 48 / carbon profile", um::saveconc_file(48), um::output(98)},
        {"saveconc 50 / carbon profile", um::saveconc_file(50), um::output(100)},
        {"daily outflow of reservoir 50 / gwtmp.dat", um::reservoir_outflow(50), um::groundwater_temperature_file()},
        {"precipitation file 15 / output.snw", um::precipitation(15), um::output(115)},
        {"temperature file 3 / output.snu", um::temperature(3), um::output(121)},
        {"temperature file 4 / lup.dat", um::temperature(4), lup},
        {"temperature file 7 / output.pot", um::temperature(7), um::output(125)},
        {"temperature file 9 / deposition file", um::temperature(9), um::deposition()},
        {"temperature file 11 / output.swr", um::temperature(11), um::output(129)},
    };
    TempProject tp("input/fig");
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        // Guards the table itself: a pair collides only if the numbers are equal, and only the
        // role can then tell the two apart.
        ASSERT_EQ(p.a.number, p.b.number);
        ASSERT_NE(p.a.role, p.b.role);
        for (bool a_first : {true, false}) {
            // A new table for each order, so no unit stays open from the round before.
            UnitTable t;
            const um::UnitAddress first = a_first ? p.a : p.b;
            const um::UnitAddress second = a_first ? p.b : p.a;
            open(t, first, "first.txt");
            open(t, second, "second.txt");
            // Looked up after the second open, so a stream replaced by it would show the name
            // "second.txt".
            Unit& u = um::unit(t, first);
            ASSERT_TRUE(u.is_open());
            EXPECT_EQ(u.name(), "first.txt");
            EXPECT_EQ(um::unit(t, second).name(), "second.txt");
            // The name alone doesn't prove which stream is behind the unit; the first line read
            // does.
            if (!writes(first.role)) {
                std::string line;
                u.req_line(line);
                EXPECT_EQ(line, "first.txt line 1");
            }
            t.close_all();
            std::filesystem::remove("first.txt");
            std::filesystem::remove("second.txt");
        }
    }
}

}  // namespace
}  // namespace zelk
