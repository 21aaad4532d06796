// A small basin for the tests of the command walk, the subbasin day and the
// reach day: one subbasin of two land HRUs (a quarter and three quarters of
// its 100 ha), locations and command entries to spare, and the step trace
// of the drivers.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/result_files.h"
#include "common/test_sizes.h"
#include "input/input.h"
#include "network/step_trace.h"
#include "state/allocate.h"
#include "state/parm.h"

namespace zelk::test {

struct BasinSize {
    int hrus = 2;
    int subbasins = 1;
    int reaches = 2;
    int locations = 12;
    int steps = 0;  // sub-daily steps of the day (0: a daily run)
    int record_files = 1;  // numbers of the hourly, daily and quib record files and record sets
};

inline std::unique_ptr<Parm> small_basin(const BasinSize& z = {}) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = z.hrus;
    c.msub = z.subbasins;
    c.mch = z.reaches;
    c.mhyd = z.locations;
    c.nstep = z.steps > 0 ? z.steps + 1 : 2;
    c.mrech = c.mrecd = c.mrecm = c.mrecy = c.mrecc = z.record_files;
    c.mquib = z.record_files;
    set_counts(*p, c);
    allocate_parms(*p);
    // The period cycle of a walk over whole days writes its rows.
    static const ResultFiles files;
    files.open(*p);
    Parm& b = *p;
    b.mvaro = 33;
    if (z.steps > 0) {
        b.ievent = 1;
        b.nstep = z.steps;
        b.idt = 1440 / z.steps;
    }
    b.curyr = 2;
    b.nyskip = 0;
    b.iscen = 1;
    b.iyr = 2001;
    b.iida = 100;
    b.i_mo = 4;
    b.da_ha = 100.0f * static_cast<float>(z.subbasins);
    // HRUs share the subbasins in order, the first HRU of each a quarter.
    const int per = z.hrus / z.subbasins;
    for (int s = 1; s <= z.subbasins; ++s) {
        b.hru1(s) = (s - 1) * per + 1;
        b.hrutot(s) = per;
        b.sub_fr(s) = 1.0f / static_cast<float>(z.subbasins);
        b.subfr_nowtr(s) = 1.0f;
        b.sub_hru(s) = b.hru1(s);
        b.itb(s) = 1;
        b.uh(s, 1) = 1.0f;
    }
    for (int j = 1; j <= z.hrus; ++j) {
        const int s = (j - 1) / per + 1;
        const bool first = j == b.hru1(s);
        const float fr = per == 1 ? 1.0f : (first ? 0.25f : 0.75f / static_cast<float>(per - 1));
        b.hru_sub(j) = s;
        b.hru_seq(j) = j - b.hru1(s) + 1;
        b.hru_fr(j) = fr;
        b.hru_ha(j) = 100.0f * fr;
        b.hru_km(j) = b.hru_ha(j) / 100.0f;
        b.hru_dafr(j) = fr / static_cast<float>(z.subbasins);
        b.lat_ttime(j) = 1.0f;  // the lag store passes the day's flow on
        b.tile_ttime(j) = 1.0f;
    }
    return p;
}

// Command table entry e (the table grows to hold it).
inline void put_command(Parm& p, int e, int code, int ihout, int inum1, int inum2 = 0, int inum3 = 0) {
    p.icodes(e) = code;
    p.ihouts(e) = ihout;
    p.inum1s(e) = inum1;
    p.inum2s(e) = inum2;
    p.inum3s(e) = inum3;
    p.inum8s(e) = 1;
    if (e > p.mhyd_bsn) p.mhyd_bsn = e;
}

// Reservoir r of subbasin `sub` as the reservoir readers leave it: a
// reservoir file that names only its subbasin (every other value takes its
// default) and the lake defaults.
inline void read_reservoir(Parm& p, int r, int sub) {
    static const ResultFiles dir;
    const std::string path = dir.path("reservoir" + std::to_string(r) + ".res");
    std::ofstream(path) << "Reservoir " << r << "\n" << sub << "    | RES_SUB\n";
    p.units.open_read(105, path);
    const int day = p.i;  // the readers name the reservoir in i
    p.i = r;
    readres(p);
    lwqdef(p);
    p.i = day;
}

// True when the mark handed to a stand-in is step s.
inline bool is(int step, Step s) { return step == static_cast<int>(s); }

inline void start_trace(Parm& p, void (*stand_in)(Parm&, int) = nullptr) {
    p.step_trace.on = 1;
    p.step_trace.count = 0;
    p.step_trace.stand_in = stand_in;
}

// The marks since the trace started, as the routines' names.
inline std::string trace_text(const Parm& p) {
    std::string s;
    const int n = p.step_trace.count < StepTrace::capacity ? p.step_trace.count : StepTrace::capacity;
    for (int k = 0; k < n; ++k) {
        if (!s.empty()) s += ' ';
        s += step_name(static_cast<Step>(p.step_trace.id[k]));
    }
    return s;
}

inline bool traced(const Parm& p, Step step) {
    const std::string t = " " + trace_text(p) + " ";
    return t.find(std::string(" ") + step_name(step) + " ") != std::string::npos;
}

#ifdef ZELK_STEP_TRACE
#define ZELK_NEEDS_STEP_TRACE() (void)0
#else
#define ZELK_NEEDS_STEP_TRACE() GTEST_SKIP() << "the step trace exists in the checked build only"
#endif

}  // namespace zelk::test
