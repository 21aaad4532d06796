// Dimension counts of the record: set by the pre-scan (the output sizes by
// allocate_parms) before any array is created. pstflg and gwtmp_ann are
// declared here and created by the pre-scan and by the groundwater
// temperature reader.
#pragma once

#include <string>
#include <vector>

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

// The input that gave a dimension count its value, as the pre-scan found
// it, so that counts too large to be held are told by their inputs.
struct CountSource {
    const char* count;  // the dimension count ("mrg")
    std::string input;  // "file.cio line 19: 2147483647 precipitation gauges"
};

struct DimensionCounts {
    // --- counts from the pre-scan
    int mhru = 0;  // HRUs in the project (at least 1)
    int msub = 0;  // subbasins (at least 1)
    int mch = 0;  // reaches: route commands plus 1
    int mres = 0;  // reservoirs (at least 1)
    int mlyr = 0;  // soil layers of the deepest profile, plus 4
    int mpst = 0;  // pesticides in use, plus 1
    int mcr = 0;  // plantings per management schedule plus 1 (sizing); 1 after start-up
    int iopera = 0;  // operation rows per management schedule plus 1 (sizing, every row of the longest file); 1 after start-up
    int mhyd = 0;  // hydrograph locations (outputs, saves, transfers, plus landscape routing)
    int nstep = 0;  // sub-daily steps per day: steps plus 1 while sizing, then the step count (0 for daily runs)
    int mru = 0;  // routing units: unit commands plus 1, at least the largest unit number
    int mrg = 0;  // gauge columns of the widest weather data file (at least 1)
    int myr = 0;  // simulated years plus 2
    int mcrdb = 0;  // highest plant number in the plant database
    int mtil = 0;  // highest tillage number in the tillage database
    int mpdb = 0;  // highest pesticide number in the pesticide database
    int mfdb = 0;  // highest fertiliser number in the fertiliser database
    int mudb = 0;  // highest urban land type number in the urban database
    int msdb = 0;  // highest septic system number; 0 without a septic database
    int mrech = 0;  // hourly record files (code 6)
    int mrecm = 0;  // monthly record files (code 7)
    int mrecy = 0;  // yearly record files (code 8)
    int mrecd = 0;  // daily record files (code 10)
    int mrecc = 0;  // constant-load records (code 11)
    int mquib = 0;  // daily inflow files of the quib command (code 13); may be 0
    int mtran = 0;  // transfer commands; may be 0
    int nsave = 0;  // save commands; may be 0
    int mnr = 0;  // always 1 (first extent of phug)
    int mgr = 0;  // always 1 (second extent of phug)
    int mapp = 0;  // always 1; sizes nothing
    int mcut = 0;  // always 1; sizes nothing
    int mfcst = 0;  // forecast regions plus 1; sizes nothing
    int ils_nofig = 0;  // 1 when some HRU uses landscape routing (sizing); 0 after start-up
    int mhru1 = 0;  // pre-scan cursor: first HRU of the next subbasin file

    // --- output sizes (set by allocate_parms)
    int mvaro = 0;  // hydrograph slots per location (33)
    int mhruo = 0;  // HRU output values (78)
    int mrcho = 0;  // reach output values (62)
    int msubo = 0;  // subbasin output values (22)
    int mstdo = 0;  // basin output values (113)
    int motot = 0;  // months of the monthly deposition series (600)

    // --- count from the routing command reader
    int mhyd_bsn = 0;  // commands in the command table

    // --- arrays made by other start-up steps
    Array1<int> pstflg;  // 1 for each pesticide database number some HRU uses (made by the pre-scan)
    Array1<float> gwtmp_ann;  // groundwater temperature by simulated year, deg C (made by its reader)

    // --- where the pre-scan's counts came from (none for a record sized by
    // other means); not a variable of the model, so the census leaves it out
    std::vector<CountSource> count_sources;

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("pstflg", pstflg);
        v("gwtmp_ann", gwtmp_ann);
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        v("mhru", mhru);
        v("msub", msub);
        v("mch", mch);
        v("mres", mres);
        v("mlyr", mlyr);
        v("mpst", mpst);
        v("mcr", mcr);
        v("iopera", iopera);
        v("mhyd", mhyd);
        v("nstep", nstep);
        v("mru", mru);
        v("mrg", mrg);
        v("myr", myr);
        v("mcrdb", mcrdb);
        v("mtil", mtil);
        v("mpdb", mpdb);
        v("mfdb", mfdb);
        v("mudb", mudb);
        v("msdb", msdb);
        v("mrech", mrech);
        v("mrecm", mrecm);
        v("mrecy", mrecy);
        v("mrecd", mrecd);
        v("mrecc", mrecc);
        v("mquib", mquib);
        v("mtran", mtran);
        v("nsave", nsave);
        v("mnr", mnr);
        v("mgr", mgr);
        v("mapp", mapp);
        v("mcut", mcut);
        v("mfcst", mfcst);
        v("ils_nofig", ils_nofig);
        v("mhru1", mhru1);
        v("mvaro", mvaro);
        v("mhruo", mhruo);
        v("mrcho", mrcho);
        v("msubo", msubo);
        v("mstdo", mstdo);
        v("motot", motot);
        v("mhyd_bsn", mhyd_bsn);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
