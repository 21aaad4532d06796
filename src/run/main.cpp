// Program entry: start-up in its fixed order, the scenario passes and the
// normal end of a run.
//
// Start-up: banner, pre-scan, allocation and initial values, the master and
// basin files, the output files of the start-up (created only once every
// input name of those two files is known, so that none of them is an
// output), the other readers, the first-HRU table, the derived parameters,
// the input echo, the weather files, the output headings and the row
// labels. Then the number of passes (with the snapshot of the initial state
// when more than one follows), the passes, the closing of the input units,
// every output closed, "fin.fin" written and, last, the end message.
//
// A run that fails ends inside the routine that meets the fault, through
// fatal(): no "fin.fin" and a non-zero exit status. The "fin.fin" of an
// earlier run (a file, or a link of any kind) is removed before anything
// else, and one that cannot be removed (a folder of that name, no
// permission) ends the run at once, so a failed run never looks
// successful. The end message is printed only after every output file is
// closed and the end marker written, so a close that fails is never
// reported after success was announced.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "input/initialise.h"
#include "input/input.h"
#include "input/open_outputs.h"
#include "output/finalbal.h"
#include "output/pestw.h"
#include "output/summary.h"
#include "run/run.h"
#include "run/run_detail.h"
#include "state/zero.h"
#include "state/allocate.h"
#include "input/getallo.h"
#include "output/headout.h"
#include "output/std_pages.h"
#include "network/command.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/fp_traps.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr const char* kProgramId = "ZELK May 6 2015    VER 2015/Rev 637";
constexpr const char* kEndMarker = "fin.fin";
constexpr int kEndMarkerUnit = 9999;

// Collects one formatted record (without its line end).
class FieldSink final : public TextSink {
public:
    void put(std::string_view text) override {
        for (char c : text)
            if (c != '\n' && n_ < sizeof buf_) buf_[n_++] = c;
    }
    std::string_view text() const { return std::string_view(buf_, n_); }
    void clear() { n_ = 0; }

private:
    char buf_[32];
    std::size_t n_ = 0;
};

}  // namespace

void write_banner() {
    TerminalSink out;
#ifdef ZELK_EARLY_VARIANT
    out.put(" ");
    out.put("       Running ZELK2012 - Rev. 637               \n");
    out.put("\n");
#else
    out.put(" ");
    out.put("               ZELK2012               \n");
    out.put("               Rev. 637              \n");
    out.put("      Zelk Basin Simulation Engine    \n");
    out.put("               PC Version             \n");
    out.put(" Program reading from file.cio . . . executing\n");
    out.put("======================================\n");
    out.put("Hydroclimatological stream temperature model\n");
    out.put("\n");
#endif
    std::fflush(stdout);
}

void write_end_message() {
    TerminalSink out;
    out.put("\n Execution successfully completed \n");
    std::fflush(stdout);
}

void remove_end_marker() {
    // unlink removes a file or a link (never what a link points to) and
    // refuses a folder.
    if (::unlink(kEndMarker) == 0 || errno == ENOENT) return;
    const int err = errno;
    std::error_code ec;
    const bool folder = std::filesystem::is_directory(std::filesystem::symlink_status(kEndMarker, ec));
    fatal(std::string("the end marker \"") + kEndMarker + "\" of an earlier run cannot be removed" +
          (folder ? " (it is a folder)" : std::string(": ") + std::strerror(err)) +
          "; remove it, so that the end of this run can be told");
}

void write_end_marker(Parm& p) {
    Unit& u = p.units.open_write(kEndMarkerUnit, kEndMarker);
    u.write_text(" Execution successful");
    p.units.close(kEndMarkerUnit);
}

// The local date and time at the start of the run, for the title blocks:
// year, month, day, offset from UTC (minutes), hour, minute, second,
// milliseconds.
void record_start_time(Parm& p) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    p.values(1) = local.tm_year + 1900;
    p.values(2) = local.tm_mon + 1;
    p.values(3) = local.tm_mday;
    p.values(4) = static_cast<int>(local.tm_gmtoff / 60);
    p.values(5) = local.tm_hour;
    p.values(6) = local.tm_min;
    p.values(7) = local.tm_sec;
    p.values(8) = static_cast<int>(ms.count());
}

void fill_sub_hru(Parm& p) {
    for (int k = 1; k <= p.msub; ++k) p.sub_hru(k) = p.mhru + 1;
    for (int j = p.mhru; j >= 1; --j) {
        const int k = p.hru_sub(j);
        if (k >= 1 && k <= p.msub) p.sub_hru(k) = j;
    }
}

void fill_hru_labels(Parm& p) {
    p.subnum.fill(Text<5>());
    p.hruno.fill(Text<4>());
    const Layout i5 = compile_layout("(i5.5)");
    const Layout i4 = compile_layout("(i4.4)");
    FieldSink field;
    for (int j = 1; j <= p.mhru; ++j) {
        field.clear();
        write_values(i5, field, p.hru_sub(j));
        p.subnum(j) = field.text();
        field.clear();
        write_values(i4, field, p.hru_seq(j));
        p.hruno(j) = field.text();
    }
}

void decide_passes(Parm& p) {
    if (p.isproj == 2) p.hi_targ.fill(0.0f);
    if (p.isproj == 1) {
        p.scenario = 2;
        storeinitial(p);
    } else if (p.fcstcycles > 1) {
        p.scenario = p.fcstcycles;
        storeinitial(p);
    } else {
        p.scenario = 1;
    }
}

int run_passes(Parm& p) {
    if (p.iclb == 4) return 0;
    int restarts = 0;
    const int passes = p.scenario;
    for (p.iscen = 1; p.iscen <= passes; ++p.iscen) {
        simulate(p);
        finalbal(p);
        writeaa(p);
        pestw(p);  // pesticide summary of the pass
        if (p.iscen < passes) {
            rewind_init(p);
            ++restarts;
        }
    }
    return restarts;
}

void start_up(Parm& p) {
    getallo(p, p.units);
    allocate_parms(p);
    record_start_time(p);

    readfile(p);
    readbsn(p);
    open_startup_outputs(p);
    readwwq(p);
    if (p.fcstyr >= 1 && p.fcstday >= 1) readfcst(p);
    readplant(p);
    readtill(p);
    readpest(p);
    readfert(p);
    readurban(p);
    readseptwq(p);
    readlup(p);
    readfig(p);

    fill_sub_hru(p);
    check_commands(p);

    bool stream_temperature = false;
    for (int k = 1; k <= p.msub; ++k) stream_temperature = stream_temperature || p.wtmpset(k) >= 1;
    if (stream_temperature) readgwtmp(p);

    readatmodep(p);
    readinpt(p);
    std1(p);
    std2(p);
    openwth(p);
    headout(p);

    fill_hru_labels(p);
}

int program_main() {
    enable_fp_traps();
    remove_end_marker();

    auto record = std::make_unique<Parm>();
    Parm& p = *record;
    p.prog = kProgramId;
    write_banner();

    start_up(p);

    decide_passes(p);
    run_passes(p);

    for (int unit = 101; unit <= 109; ++unit) p.units.close(UnitRole::weather, unit);
    p.units.close(UnitRole::weather, 124);

    // Every output file is complete on disk before the end marker says so,
    // and the end message comes last.
    p.units.close_all();
    write_end_marker(p);
    write_end_message();
    return 0;
}

}  // namespace zelk
