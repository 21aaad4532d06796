// The programs run end to end in a copy of a fixture project: terminal
// texts, exit status and the end marker "fin.fin", after a normal end and
// after an input error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/file_text.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using test_files::slurp;

// Runs the two built programs as child processes, each in its own copy of the fixture project, and
// compares what they leave behind. ProjectRun owns the copy: run() starts a program there with
// both output streams sent to files, and the tests then read those files and the end marker. Input
// is changed with write(), remove() or set_master_line() before run(), since the program works
// from what is on disk. Destruction deletes the folder, so results have to be read while the
// object lives.
class ProjectRun {
public:
    explicit ProjectRun(const std::string& tag) {
        // The tag keeps the folders of one test process apart, the process id those of processes
        // running side by side.
        dir_ = fs::temp_directory_path() / ("zelk_program_" + tag + "_" + std::to_string(::getpid()));
        // A folder of the same name, left by a process that ended before its destructor ran, would
        // mix old files into the copy.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(fs::path(ZELK_FIXTURES) / "run" / "project", dir_, fs::copy_options::recursive);
        // The tests compare dir() with the directory the program prints, so symbolic links in the
        // temporary path are resolved. canonical() needs an existing path and therefore comes
        // last.
        dir_ = fs::canonical(dir_);
    }
    ~ProjectRun() { fs::remove_all(dir_); }

    // Runs a program in the project folder; returns its exit status.
    int run(const char* program) {
        // The redirections take effect after the cd, so both text files land in the project
        // folder. If the cd fails, && keeps the program from starting and the status is not 0.
        const std::string cmd = "cd '" + dir_.string() + "' && '" + program +
                                "' > stdout.txt 2> stderr.txt";
        const int st = std::system(cmd.c_str());
        // system() gives a wait status, not the exit code itself. Where the shell did not exit
        // normally, -1 stands in, which no test can take for success.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::string file(const std::string& name) const { return slurp(dir_ / name); }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a later run() starts.
        std::ofstream(dir_ / name) << text;
    }
    void remove(const std::string& name) const { fs::remove(dir_ / name); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

const char* kBanner =
    "                ZELK2012               \n"
    "               Rev. 637              \n"
    "      Zelk Basin Simulation Engine    \n"
    "               PC Version             \n"
    " Program reading from file.cio . . . executing\n"
    "======================================\n"
    "Hydroclimatological stream temperature model\n"
    "\n";

TEST(Program, NormalEndOfTheFullBuild) {
    ProjectRun pr("full");
    // The old marker has other text, so the last check holds only if the program replaces the file
    // instead of keeping it or appending to it.
    pr.write("fin.fin", " left by an earlier run\n");
    EXPECT_EQ(pr.run(ZELK_PROGRAM), 0) << pr.file("stderr.txt");
    const std::string expect = std::string(kBanner) + " Current working directory is\n " +
                               pr.dir().string() + "\n" +
                               "  Executing year    1\n"
                               "  Executing year    2\n"
                               "  Executing year    3\n"
                               "\n"
                               " Execution successfully completed \n";
    EXPECT_EQ(pr.file("stdout.txt"), expect);
    EXPECT_EQ(pr.file("fin.fin"), " Execution successful\n");
}

// Replaces line n (1-based) of the project's master file.
void set_master_line(const ProjectRun& pr, int n, const std::string& text) {
    std::istringstream in(pr.file("file.cio"));
    std::string out, line;
    // A number past the last line changes nothing.
    for (int k = 1; std::getline(in, line); ++k) out += (k == n ? text : line) + "\n";
    pr.write("file.cio", out);
}

TEST(Program, PassesOfTheRun) {
    struct Case {
        const char* tag;
        int line;
        const char* text;
        int passes;
    };
    // Each case changes one master line alone. The first makes the three years run twice, the
    // second not at all, and both still end normally.
    const Case cases[] = {
        {"two_passes", 55, "               1    | ISPROJ", 2},
        {"no_pass", 56, "               4    | ICLB", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ProjectRun pr(c.tag);
        set_master_line(pr, c.line, c.text);
        EXPECT_EQ(pr.run(ZELK_PROGRAM), 0) << pr.file("stderr.txt");
        std::string years;
        // With 0 passes the string stays empty, and the closing text follows the directory
        // directly.
        for (int k = 0; k < c.passes; ++k)
            years += "  Executing year    1\n  Executing year    2\n  Executing year    3\n";
        const std::string expect = std::string(kBanner) + " Current working directory is\n " +
                                   pr.dir().string() + "\n" + years +
                                   "\n Execution successfully completed \n";
        EXPECT_EQ(pr.file("stdout.txt"), expect);
        EXPECT_EQ(pr.file("fin.fin"), " Execution successful\n");
    }
}

TEST(Program, NormalEndOfTheEarlierVariant) {
    ProjectRun pr("static");
    EXPECT_EQ(pr.run(ZELK_PROGRAM_STATIC), 0) << pr.file("stderr.txt");
    const std::string out = pr.file("stdout.txt");
    // Searching backwards from position 0 can match only at the start, so 0 means the output
    // begins with this heading.
    EXPECT_EQ(out.rfind(" "
                        "       Running ZELK2012 - Rev. 637               \n"
                        "\n",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("  Executing year    3\n\n Execution successfully completed \n"),
              std::string::npos);
    EXPECT_EQ(pr.file("fin.fin"), " Execution successful\n");
}

TEST(Program, InputErrorLeavesNoEndMarker) {
    struct Fault {
        const char* tag;
        const char* file;  // removed from the project
        const char* message;
    };
    const Fault faults[] = {
        {"no_master", "file.cio", "file.cio"},
        {"no_gwtmp", "gwtmp.dat", "gwtmp.dat"},
        {"no_soil", "000010002.sol", "000010002.sol"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.tag);
        ProjectRun pr(f.tag);
        // With a marker already there, its absence afterwards shows that the program deleted it,
        // not merely that it wrote none.
        pr.write("fin.fin", " Execution successful\n");  // from an earlier run
        pr.remove(f.file);
        EXPECT_NE(pr.run(ZELK_PROGRAM), 0);
        EXPECT_FALSE(pr.exists("fin.fin"));
        EXPECT_NE(pr.file("stderr.txt").find(f.message), std::string::npos) << pr.file("stderr.txt");
        EXPECT_EQ(pr.file("stdout.txt").find("Execution successfully completed"), std::string::npos);
    }
}

}  // namespace
}  // namespace zelk
