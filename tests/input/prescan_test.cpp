// Sizing pre-scan on small projects: one base project under
// tests/fixtures/prescan/base and, per case, the few lines or files that
// differ from it. Each case runs getallo in a fresh copy of the project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/getallo.h"
#include "state/parm.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// A copy of the base project in a temporary folder.
class Project {
public:
    explicit Project(const std::string& tag) {
        dir_ = fs::temp_directory_path() /
               ("zelk_prescan_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(fs::path(ZELK_FIXTURES) / "prescan" / "base", dir_,
                 fs::copy_options::recursive);
    }
    ~Project() { fs::remove_all(dir_); }

    std::vector<std::string> lines(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::vector<std::string> v;
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
    void write(const std::string& name, const std::vector<std::string>& v) const {
        std::ofstream out(dir_ / name);
        for (const auto& l : v) out << l << '\n';
    }
    // Replaces line n (1-based) of a file.
    void set_line(const std::string& name, int n, const std::string& text) const {
        auto v = lines(name);
        if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
        v[static_cast<std::size_t>(n - 1)] = text;
        write(name, v);
    }
    void truncate(const std::string& name, int keep) const {
        auto v = lines(name);
        v.resize(static_cast<std::size_t>(keep));
        write(name, v);
    }
    void remove(const std::string& name) const { fs::remove(dir_ / name); }

    // Runs the pre-scan in the project folder.
    std::unique_ptr<Parm> scan() const {
        auto p = std::make_unique<Parm>();
        const fs::path back = fs::current_path();
        fs::current_path(dir_);
        {
            UnitTable units;
            getallo(*p, units);
            EXPECT_EQ(units.open_count(), 0);
        }
        fs::current_path(back);
        return p;
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

std::string value_line(int v) { return std::string(15 - std::to_string(v).size(), ' ') + std::to_string(v) + "    | value"; }

std::string command(const std::string& name, int icode, int ihout, int inum1 = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%-10s%6d%6d%6d%6d%6d", name.c_str(), icode, ihout, inum1, 0, 0);
    return buf;
}

std::vector<std::string> header(const std::string& what, int n) {
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k) v.push_back(what + " line " + std::to_string(k));
    return v;
}

std::string mgt_row(int op, int number) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%16s%2d %4d", "", op, number);
    return buf;
}

std::string soil_depths(const std::vector<float>& d) {
    std::string s = " Depth                [mm]:";
    char buf[16];
    for (float x : d) {
        std::snprintf(buf, sizeof buf, "%12.2f", static_cast<double>(x));
        s += buf;
    }
    return s;
}

std::string hru_line(const std::string& mgt, const std::string& sol, const std::string& chm,
                     int route) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-13s%-13s%-13s%-13s%52s%6d", "hru.hru", mgt.c_str(),
                  sol.c_str(), chm.c_str(), "", route);
    return buf;
}

// Counts the pre-scan sets; -1 means "as in the base project".
struct Counts {
    int mhru = 3, msub = 2, mch = 2, mres = 1, mtran = 1, nsave = 1, mhyd = 12, mru = 1;
    int mrech = 4, mrecm = 1, mrecy = 1, mrecd = 2, mrecc = 1, mquib = 0;
    int mlyr = 9, mcr = 3, iopera = 6, mpst = 4, mrg = 7, myr = 5, nstep = 25;
    int mcrdb = 7, mudb = 3, msdb = 2, mfdb = 54, mpdb = 5, mtil = 12;
    int ils_nofig = 0;
};

void expect_counts(const Parm& p, const Counts& c) {
#define ZELK_CHECK(n) EXPECT_EQ(p.n, c.n) << #n;
    ZELK_CHECK(mhru) ZELK_CHECK(msub) ZELK_CHECK(mch) ZELK_CHECK(mres) ZELK_CHECK(mtran)
    ZELK_CHECK(nsave) ZELK_CHECK(mhyd) ZELK_CHECK(mru) ZELK_CHECK(mrech) ZELK_CHECK(mrecm)
    ZELK_CHECK(mrecy) ZELK_CHECK(mrecd) ZELK_CHECK(mrecc) ZELK_CHECK(mquib) ZELK_CHECK(mlyr)
    ZELK_CHECK(mcr) ZELK_CHECK(iopera) ZELK_CHECK(mpst) ZELK_CHECK(mrg) ZELK_CHECK(myr)
    ZELK_CHECK(nstep) ZELK_CHECK(mcrdb) ZELK_CHECK(mudb) ZELK_CHECK(msdb) ZELK_CHECK(mfdb)
    ZELK_CHECK(mpdb) ZELK_CHECK(mtil) ZELK_CHECK(ils_nofig)
#undef ZELK_CHECK
    EXPECT_EQ(p.mgr, 1);
    EXPECT_EQ(p.mnr, 1);
}

struct Case {
    const char* name;
    std::function<void(const Project&)> change;
    std::function<void(Counts&)> expect;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"base", [](const Project&) {}, [](Counts&) {}},
        // Sub-daily steps: 1440 / t + 1, or 2 without a step.
        {"step7", [](const Project& pr) { pr.set_line("file.cio", 15, value_line(7)); },
         [](Counts& c) { c.nstep = 206; }},
        {"step0", [](const Project& pr) { pr.set_line("file.cio", 15, value_line(0)); },
         [](Counts& c) { c.nstep = 2; }},
        {"step_negative", [](const Project& pr) { pr.set_line("file.cio", 15, value_line(-15)); },
         [](Counts& c) { c.nstep = 2; }},
        {"step_over_a_day", [](const Project& pr) { pr.set_line("file.cio", 15, value_line(2000)); },
         [](Counts& c) { c.nstep = 1; }},
        {"years", [](const Project& pr) { pr.set_line("file.cio", 8, value_line(20)); },
         [](Counts& c) { c.myr = 22; }},
        // Gauge totals as the master-file reader derives them.
        {"gauges_derived",
         [](const Project& pr) {
             pr.set_line("file.cio", 18, value_line(3));
             pr.set_line("file.cio", 19, value_line(0));
             pr.set_line("file.cio", 20, value_line(0));
         },
         [](Counts& c) { c.mrg = 30; }},
        {"temperature_gauges_derived",
         [](const Project& pr) {
             pr.set_line("file.cio", 22, value_line(2));
             pr.set_line("file.cio", 23, value_line(-1));
             pr.set_line("file.cio", 24, value_line(6));
         },
         [](Counts& c) { c.mrg = 12; }},
        {"wind_gauges", [](const Project& pr) { pr.set_line("file.cio", 30, value_line(40)); },
         [](Counts& c) { c.mrg = 40; }},
        // Gauge products beyond the int range (the master-file reader
        // refuses such counts later) stay at the largest int.
        {"gauges_beyond_int",
         [](const Project& pr) {
             pr.set_line("file.cio", 18, value_line(2147483647));
             pr.set_line("file.cio", 19, value_line(0));
             pr.set_line("file.cio", 20, value_line(2147483647));
         },
         [](Counts& c) { c.mrg = 2147483647; }},
        {"no_gauges",
         [](const Project& pr) {
             for (int l : {18, 19, 20, 22, 23, 24, 26, 28, 30}) pr.set_line("file.cio", l, value_line(0));
         },
         [](Counts& c) { c.mrg = 1; }},
        // Septic database: none named, or a master file ending before line 78.
        {"septic_blank", [](const Project& pr) { pr.set_line("file.cio", 78, "             "); },
         [](Counts& c) { c.msdb = 0; }},
        {"master_71_lines", [](const Project& pr) { pr.truncate("file.cio", 71); },
         [](Counts& c) { c.msdb = 0; }},
        {"septic_empty_records",
         [](const Project& pr) { pr.write("septwq.dat", header("septic", 4)); },
         [](Counts& c) { c.msdb = 1; }},
        // Empty or missing databases count 1.
        {"databases_missing",
         [](const Project& pr) {
             for (const char* f : {"plant.dat", "till.dat", "fert.dat", "urban.dat"}) pr.remove(f);
         },
         [](Counts& c) { c.mcrdb = c.mtil = c.mfdb = c.mudb = 1; }},
        // An urban record without its second line does not count.
        {"urban_incomplete",
         [](const Project& pr) {
             auto v = pr.lines("urban.dat");
             v.push_back(" 40 URHX");
             pr.write("urban.dat", v);
         },
         [](Counts&) {}},
        // Unreadable database numbers count 0.
        {"fert_bad_number",
         [](const Project& pr) {
             auto v = pr.lines("fert.dat");
             v.push_back("9x9x FERTX");
             pr.write("fert.dat", v);
         },
         [](Counts&) {}},
        // Record-file counts follow the order of the commands.
        {"rechour_ascending",
         [](const Project& pr) {
             pr.set_line("fig.fig", 11, command("rechour", 6, 6, 1));
             pr.set_line("fig.fig", 13, command("rechour", 6, 7, 3));
         },
         [](Counts& c) { c.mrech = 3; }},
        // A comment line right after a command is that command's file line.
        {"comment_as_file_line",
         [](const Project& pr) { pr.set_line("fig.fig", 12, "* rec3.hr"); }, [](Counts&) {}},
        // Landscape routing: an HRU line asks for it, routing units and
        // hydrograph locations grow with the subbasins.
        {"landscape_routing",
         [](const Project& pr) {
             auto sub = pr.lines("sub2.sub");
             sub[61] = hru_line("000020001.mgt", "000010001.sol", "000020001.chm", 2);
             pr.write("sub2.sub", sub);
             auto fig = pr.lines("fig.fig");
             fig.insert(fig.begin() + 4, {command("subbasin", 1, 10, 3), "          sub2.sub",
                                          command("routeunit", 17, 11, 1), "          ru1.ru",
                                          command("routeunit", 17, 12, 2), "          ru2.ru"});
             pr.write("fig.fig", fig);
         },
         [](Counts& c) {
             c.ils_nofig = 1;
             c.msub = 3;
             c.mhru = 4;
             c.mru = 6;                   // larger of 1 + 2 and 2 x 3
             c.mhyd = 12 + 1 + 1 + 1 + 18;  // largest ihout 12, + 6 x msub
         }},
        // Without saves and transfers, mhyd is the largest location + 1.
        {"only_subbasins",
         [](const Project& pr) {
             pr.write("fig.fig", {command("subbasin", 1, 1, 1), "          Sub1.SUB",
                                  command("subbasin", 1, 2, 2), "          sub2.sub",
                                  command("finish", 0, 0)});
         },
         [](Counts& c) {
             c.mch = 1;
             c.mres = 1;
             c.mtran = 0;
             c.nsave = 0;
             c.mhyd = 3;
             c.mrech = 1;
             c.mrecd = 1;
         }},
        // No command at all: every floor of 1.
        {"no_commands",
         [](const Project& pr) { pr.write("fig.fig", {command("finish", 0, 0)}); },
         [](Counts& c) {
             c = Counts{};
             c.mhru = 1;
             c.msub = 1;
             c.mch = 1;
             c.mres = 1;
             c.mtran = 0;
             c.nsave = 0;
             c.mhyd = 2;
             c.mrech = c.mrecd = 1;
             c.mlyr = 4;
             c.mcr = 2;
             c.iopera = 0;  // not scanned: the initial values set it to 1
             c.mpst = 1;
         }},
        // A blank line ends the routing command file like code 0 (followed
        // by nothing but blank lines, comments and notes: a command after
        // it is refused).
        {"blank_line_ends_routing",
         [](const Project& pr) {
             auto fig = pr.lines("fig.fig");
             fig.resize(2);
             fig.insert(fig.end(), {"", "* the subbasins end here", "# notes", ""});
             pr.write("fig.fig", fig);
         },
         [](Counts& c) {
             c = Counts{};
             c.mhru = 2;
             c.msub = 1;
             c.mch = 1;
             c.mres = 1;
             c.mtran = 0;
             c.nsave = 0;
             c.mhyd = 2;
             c.mrech = c.mrecd = 1;
             c.mpst = 4;
             c.mlyr = 9;
             c.iopera = 6;
             c.mcr = 3;
         }},
        // What follows a finish line is not scanned, nor a blank line and a
        // note before the finish line.
        {"lines_after_the_end_of_routing",
         [](const Project& pr) {
             auto fig = pr.lines("fig.fig");
             fig.insert(fig.end() - 1, {"", "# the end"});
             fig.insert(fig.end(), {command("subbasin", 1, 30, 3), "          sub3.sub", "", "text"});
             pr.write("fig.fig", fig);
         },
         [](Counts&) {}},
        // Object numbers beyond the count get room.
        {"routing_unit_number_beyond_count",
         [](const Project& pr) {
             auto fig = pr.lines("fig.fig");
             fig.insert(fig.begin() + 4, {command("routeunit", 17, 3, 5), "          ru5.ru"});
             pr.write("fig.fig", fig);
         },
         [](Counts& c) { c.mru = 5; }},
        // Soil layers: a soil the reader stores with 10 layers counts 10;
        // trailing blank fields end the layers.
        {"soil_first_depth_zero",
         [](const Project& pr) { pr.set_line("000010002.sol", 8, soil_depths({0.0f, 100.0f})); },
         [](Counts& c) { c.mlyr = 14; }},
        {"soil_25_layers",
         [](const Project& pr) {
             std::vector<float> d;
             for (int k = 1; k <= 25; ++k) d.push_back(100.0f * static_cast<float>(k));
             pr.set_line("000010002.sol", 8, soil_depths(d));
         },
         [](Counts& c) { c.mlyr = 29; }},
        {"soil_threshold",
         [](const Project& pr) {
             pr.set_line("000010002.sol", 8, soil_depths({100, 200, 300, 400, 500, 600, 0.001f, 800}));
         },
         [](Counts& c) { c.mlyr = 10; }},
        // Management: every schedule row counts, beyond 1000 too.
        {"management_1200_rows",
         [](const Project& pr) {
             auto v = header("management", 30);
             for (int k = 1; k <= 1200; ++k) v.push_back(mgt_row(k > 1100 ? 1 : 3, 1));
             v.push_back(mgt_row(4, 5));
             pr.write("000010002.mgt", v);
         },
         [](Counts& c) {
             c.iopera = 1202;
             c.mcr = 101;
             c.mpst = 4;  // 2, 4, 5 (3 was only in the replaced file)
         }},
        {"management_only_heading",
         [](const Project& pr) {
             pr.write("000010001.mgt", header("management", 30));
             pr.write("000010002.mgt", header("management", 30));
             pr.write("000020001.mgt", header("management", 30));
         },
         [](Counts& c) {
             c.iopera = 1;
             c.mcr = 2;
             c.mpst = 3;  // 2 and 4 from the chemical files
         }},
        {"management_pesticide_zero_and_bad",
         [](const Project& pr) {
             auto v = header("management", 30);
             v.push_back(mgt_row(4, 0));
             v.push_back("                xx 9999");
             v.push_back(mgt_row(1, 0));
             v.push_back(mgt_row(1, 0));
             v.push_back(mgt_row(1, 0));
             pr.write("000010002.mgt", v);
         },
         [](Counts& c) {
             c.mpst = 3;  // 2 and 4 only
             c.mcr = 4;   // three plantings
         }},
        // Chemical files: too short to hold pesticides, or missing.
        {"chemical_short_and_missing",
         [](const Project& pr) {
             pr.write("000010001.chm", header("chemical", 11));
             pr.remove("000010002.chm");
         },
         [](Counts& c) { c.mpst = 3; }},  // 2 and 3 from the management files
        // A conservation practice file longer than any management schedule:
        // its rows size the schedule tables too.
        {"practice_rows",
         [](const Project& pr) {
             auto sub = pr.lines("sub1.sub");
             char buf[160];
             std::snprintf(buf, sizeof buf, "%-13s%-13s%-13s%-13s%-13s%-13s%26s%6d", "hru.hru",
                           "000010002.mgt", "000010002.sol", "000010002.chm", "000010002.gw",
                           "Terrace.OPS", "", 0);
             sub[62] = buf;
             pr.write("sub1.sub", sub);
             std::vector<std::string> ops{"practices"};
             for (int k = 1; k <= 9; ++k) ops.push_back("  6 15     2005  2                    900.00000");
             pr.write("terrace.ops", ops);
         },
         [](Counts& c) { c.iopera = 9; }},
        // Only the finish command (or a blank line) ends the file: a negative
        // code is stored by the routing command reader, which reads on.
        {"negative_code_reads_on",
         [](const Project& pr) { pr.set_line("fig.fig", 5, command("bad", -1, 20)); },
         [](Counts& c) { c.mhyd = 20 + 1 + 1 + 1; }},
        // The command table holds every command line even where they share
        // output locations.
        {"more_commands_than_locations",
         [](const Project& pr) {
             pr.write("fig.fig", {command("subbasin", 1, 1, 1), "          Sub1.SUB",
                                  command("subbasin", 1, 2, 2), "          sub2.sub",
                                  command("add", 5, 1, 1), command("add", 5, 1, 1), command("add", 5, 1, 1),
                                  command("add", 5, 2, 1), command("finish", 0, 0)});
         },
         [](Counts& c) {
             c.mch = 1;
             c.mres = 1;
             c.mtran = 0;
             c.nsave = 0;
             c.mhyd = 7;  // 7 command lines; the locations alone would give 3
             c.mrech = 1;
             c.mrecd = 1;
         }},
        // Fewer HRU lines than the subbasin's count: no error, all counted.
        {"subbasin_short_of_hru_lines",
         [](const Project& pr) { pr.set_line("sub2.sub", 53, value_line(4)); },
         [](Counts& c) { c.mhru = 6; }},
    };
    return list;
}

TEST(Prescan, CountRules) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        Project pr(c.name);
        c.change(pr);
        Counts want;
        c.expect(want);
        auto p = pr.scan();
        expect_counts(*p, want);
        ASSERT_TRUE(p->pstflg.created());
        EXPECT_EQ(p->pstflg.extent(1), p->mpdb);
    }
}

// The inputs that gave the counts which size the record, for the message
// of a record too large for the memory.
TEST(Prescan, CountSources) {
    Project pr("sources");
    pr.set_line("file.cio", 26, value_line(9));  // solar radiation gauges
    auto p = pr.scan();
    std::map<std::string, std::string> got;
    for (const CountSource& s : p->count_sources) got[s.count] = s.input;
    const std::map<std::string, std::string> want = {
        {"mhru", "3 HRUs in 2 subbasin files, the most (subbasin file \"sub1.sub\", line 53: 2 HRUs)"},
        {"msub", "routing command file \"fig.fig\": 2 subbasin commands"},
        {"mch", "routing command file \"fig.fig\": 1 reach commands"},
        {"mres", "routing command file \"fig.fig\": 1 reservoir commands"},
        {"mhyd", "routing command file \"fig.fig\": 11 commands"},
        {"mlyr", "soil file \"000010002.sol\", line 8: 5 layers"},
        {"iopera", "management file \"000010001.mgt\": 5 schedule rows"},
        {"mcr", "management file \"000010001.mgt\": 2 plantings"},
        {"mrg", "file.cio line 26: 9 solar radiation gauges"},
        {"myr", "file.cio line 8: 3 simulated years"},
        {"nstep", "file.cio line 15: time steps of 60 minutes"},
        {"mcrdb", "plant growth database \"plant.dat\", line 11: plant numbers up to 7"},
    };
    for (const auto& [count, input] : want) EXPECT_EQ(got[count], input) << count;
}

TEST(Prescan, PesticideFlagsAndNames) {
    Project pr("flags");
    auto p = pr.scan();
    const int want[5] = {0, 1, 1, 1, 0};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p->pstflg(k), want[k - 1]) << k;
    EXPECT_EQ(p->septdb, "septwq.dat");
    EXPECT_EQ(p->mhru1, 4);
}

// A pesticide number beyond the pesticide database names the database; one
// that file.cio names but that does not exist (and so holds no entry) is
// said not to exist.
TEST(PrescanDeathTest, PesticideAboveDatabase) {
    {
        Project pr("pest_above");
        auto v = pr.lines("000010002.mgt");
        v.push_back(mgt_row(4, 6));
        pr.write("000010002.mgt", v);
        EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1),
                    "000010002.mgt.*line 33.*pesticide number 6.*pesticide database \"pest\\.dat\" \\(5; file\\.cio line 51\\)");
    }
    {
        // A blank line among the master file's values is passed over by
        // the free-format reads, so the names come from one line further
        // down: the message says which line named the database it used.
        Project pr("pest_shifted");
        pr.set_line("file.cio", 23, "");
        auto v = pr.lines("000010002.mgt");
        v.push_back(mgt_row(4, 60));
        pr.write("000010002.mgt", v);
        EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1),
                    "pesticide number 60 is above the largest number of the pesticide database \"fert\\.dat\" "
                    "\\([0-9]+; file\\.cio line 52\\)");
    }
    {
        // An empty or blank one holds no entry: its one table entry is none.
        for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"", "  "}}) {
            Project pr("pest_empty");
            pr.write("pest.dat", lines);
            EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1),
                        "pesticide number [2-5] is not in the pesticide database \"pest\\.dat\" "
                        "\\(file\\.cio line 51\\), which holds no entry");
        }
    }
    {
        Project pr("pest_missing");
        pr.remove("pest.dat");
        EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1),
                    "pesticide number [2-5] is not in the pesticide database \"pest\\.dat\", "
                    "which does not exist \\(file\\.cio line 51\\)");
    }
}

TEST(PrescanDeathTest, ChemicalPesticideAboveDatabase) {
    Project pr("chm_above");
    pr.set_line("000020001.chm", 12, "  77  0.0");
    EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1), "000020001.chm.*pesticide number 77");
}

TEST(PrescanDeathTest, RequiredLinesAndFiles) {
    struct Death {
        const char* tag;
        std::function<void(const Project&)> change;
        const char* message;
    };
    const Death deaths[] = {
        {"no_master", [](const Project& pr) { pr.remove("file.cio"); }, "file.cio.*does not exist"},
        {"short_master", [](const Project& pr) { pr.truncate("file.cio", 52); }, "file.cio"},
        // The septic database's four heading lines are required: missing,
        // empty or cut short, it names the line of file.cio that named it.
        {"missing_septic", [](const Project& pr) { pr.remove("septwq.dat"); },
         "septwq.dat\" does not exist \\(named in file\\.cio line 78\\)"},
        {"empty_septic", [](const Project& pr) { pr.write("septwq.dat", {}); },
         "unit 171, file \"septwq.dat\": the file is empty \\(named in file\\.cio line 78\\)"},
        {"short_septic", [](const Project& pr) { pr.truncate("septwq.dat", 3); },
         "septwq.dat\": end of file after line 3 where more lines are required \\(named in file\\.cio line 78\\)"},
        {"routing_without_end", [](const Project& pr) { pr.truncate("fig.fig", 4); },
         "fig.fig\": end of file after line 4 where more lines are required \\(named in file\\.cio line 7\\)"},
        // A blank line or a note (code columns 11-16 blank) that ends the
        // commands before a later command, or before any command, and a
        // file of comments alone: the routing command reader's rule.
        {"blank_line_before_commands",
         [](const Project& pr) {
             auto fig = pr.lines("fig.fig");
             fig.insert(fig.begin() + 2, "");
             pr.write("fig.fig", fig);
         },
         "fig.fig\", line 3: this blank line ends the commands, as a finish line does, but line 4 after it holds a "
         "command \\(named in file\\.cio line 7\\)"},
        {"note_before_commands",
         [](const Project& pr) {
             auto fig = pr.lines("fig.fig");
             fig.insert(fig.begin() + 6, {"# reaches", "* and a comment"});
             pr.write("fig.fig", fig);
         },
         "fig.fig\", line 7: this line, whose code columns 11-16 are blank, ends the commands, as a finish line does, "
         "but line 9 after it holds a command \\(a comment line begins with \"\\*\"\\) \\(named in file\\.cio line 7\\)"},
        {"blank_first_line", [](const Project& pr) { pr.write("fig.fig", {"", "* nothing"}); },
         "fig.fig\", line 1: the file holds no command: this blank line ends the commands before the first one "
         "\\(named in file\\.cio line 7\\)"},
        {"comments_only", [](const Project& pr) { pr.write("fig.fig", {"* one", "* two"}); },
         "fig.fig\", line 2: the file holds no command before its end \\(named in file\\.cio line 7\\)"},
        // A file that a routing command or an HRU line names, missing or
        // not named at all: the message names the line that names it.
        {"missing_subbasin", [](const Project& pr) { pr.remove("sub2.sub"); },
         "sub2.sub\" does not exist \\(named in routing command file \"fig\\.fig\", line 4\\)"},
        {"unnamed_subbasin", [](const Project& pr) { pr.set_line("fig.fig", 4, ""); },
         "no file is named for this unit \\(named in routing command file \"fig\\.fig\", line 4\\)"},
        {"missing_soil", [](const Project& pr) { pr.remove("000010001.sol"); },
         "000010001.sol\" does not exist \\(named in subbasin file \"sub1\\.sub\", line 62\\)"},
        {"unnamed_soil",
         [](const Project& pr) {
             pr.set_line("sub2.sub", 62, "hru.hru      000020001.mgt             000020001.chm");
         },
         "unit 9: no file is named for this unit \\(named in subbasin file \"sub2\\.sub\", line 62\\)"},
        {"short_soil", [](const Project& pr) { pr.truncate("000010001.sol", 7); }, "000010001.sol"},
        {"bad_soil_depth",
         [](const Project& pr) { pr.set_line("000010001.sol", 8, " Depth                [mm]:      abc.00"); },
         "000010001.sol.*line 8"},
        {"soil_depth_not_a_number",
         [](const Project& pr) { pr.set_line("000010001.sol", 8, " Depth                [mm]:      300.00         NaN"); },
         "soil file \"000010001.sol\", line 8: the depth of layer 2 is not a finite number"},
        {"missing_management", [](const Project& pr) { pr.remove("000020001.mgt"); },
         "000020001.mgt\" does not exist \\(named in subbasin file \"sub2\\.sub\", line 62\\)"},
        // The routing command file, missing or empty, names the master
        // file's line; so does an empty or blank file of a subbasin.
        {"missing_routing", [](const Project& pr) { pr.remove("fig.fig"); },
         "fig.fig\" does not exist \\(named in file\\.cio line 7\\)"},
        {"empty_routing", [](const Project& pr) { pr.write("fig.fig", {}); },
         "fig.fig\": the file is empty \\(named in file\\.cio line 7\\)"},
        {"empty_management", [](const Project& pr) { pr.write("000020001.mgt", {}); },
         "000020001.mgt\": the file is empty \\(named in subbasin file \"sub2\\.sub\", line 62\\)"},
        {"blank_subbasin", [](const Project& pr) { pr.write("sub2.sub", {"", "   ", ""}); },
         "sub2.sub\": the file has only blank lines \\(named in routing command file \"fig\\.fig\", line 4\\)"},
        {"negative_hru_count", [](const Project& pr) { pr.set_line("sub1.sub", 53, value_line(-2)); },
         "sub1.sub.*line 53.*negative"},
        // Counts near the integer limit end the run before any size is
        // derived from them (one past the last HRU, six per subbasin).
        {"hru_count_overflow", [](const Project& pr) { pr.set_line("sub2.sub", 53, value_line(2147483647)); },
         "subbasin file \"sub2.sub\", line 53: the number of HRUs \\(2147483647\\) takes the project past "
         "268435455 HRUs"},
        {"hru_count_of_one_subbasin",
         [](const Project& pr) {
             pr.write("fig.fig", {command("subbasin", 1, 1, 1), "          sub1.sub", command("finish", 0, 0)});
             pr.set_line("sub1.sub", 53, value_line(2147483647));
         },
         "subbasin file \"sub1.sub\", line 53: the number of HRUs \\(2147483647\\)"},
        {"hru_counts_summed", [](const Project& pr) {
             pr.set_line("sub1.sub", 53, value_line(200000000));
             pr.set_line("sub2.sub", 53, value_line(100000000));
         },
         "subbasin file \"sub2.sub\", line 53: the number of HRUs \\(100000000\\) takes the project past"},
        {"plant_number_overflow", [](const Project& pr) { pr.set_line("plant.dat", 11, "2147483647  AGRL  4"); },
         "plant growth database \"plant.dat\", line 11: plant number 2147483647 is above 268435455"},
        {"years_overflow", [](const Project& pr) { pr.set_line("file.cio", 8, value_line(2147483647)); },
         "file.cio line 8: 2147483647 simulated years are too many"},
        {"reach_number_zero", [](const Project& pr) { pr.set_line("fig.fig", 7, command("route", 2, 4, 0)); },
         "fig.fig.*line 7.*reach number 0"},
        // A subbasin numbered beyond the subbasin commands, or a reach
        // beyond the subbasins, would size the record for it before the
        // readers refuse it.
        {"subbasin_number_beyond_count",
         [](const Project& pr) { pr.set_line("fig.fig", 3, command("subbasin", 1, 2, 999999)); },
         "routing command file \"fig.fig\", line 3: subbasin 999999 is numbered beyond the 2 subbasin commands"},
        {"reach_number_beyond_subbasins",
         [](const Project& pr) { pr.set_line("fig.fig", 7, command("route", 2, 4, 5)); },
         "routing command file \"fig.fig\", line 7: reach 5 is numbered beyond the 2 subbasins: a reach takes "
         "the number of its subbasin"},
    };
    for (const auto& d : deaths) {
        SCOPED_TRACE(d.tag);
        Project pr(d.tag);
        d.change(pr);
        EXPECT_EXIT(pr.scan(), ::testing::ExitedWithCode(1), d.message);
    }
}

}  // namespace
}  // namespace zelk
