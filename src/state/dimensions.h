// Dimension counts of the record: set by the pre-scan (and by allocate_parms for the output sizes) before any array is created.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct DimensionCounts {

    // --- Dimension variables set by the sizing pre-scan
    int mhru = 0;  // number of HRUs
    int msub = 0;  // number of subbasins
    int mch = 0;  // number of reaches
    int mres = 0;  // number of reservoirs
    int mlyr = 0;  // the largest number of soil layers of any HRU's soil file, plus 4
    int mpst = 0;  // number of pesticides in use plus 1
    int mcr = 0;  // the largest number of planting operations in any HRU's management file plus 1, at least 2
    int iopera = 0;  // the largest number of operation lines in any HRU's management file plus 1
    int mhyd = 0;  // number of hydrograph locations
    int nstep = 0;  // while sizing
    int mru = 0;  // number of routing units
    int mrg = 0;  // the largest number of gauge columns of any kind of measured weather
    int myr = 0;  // number of simulated years plus 2
    int mcrdb = 0;  // size of the plant growth database
    int mtil = 0;  // size of the tillage database
    int mpdb = 0;  // size of the pesticide database
    int mfdb = 0;  // size of the fertiliser database
    int mudb = 0;  // size of the urban database
    int msdb = 0;  // size of the septic database
    int mrech = 0;  // hourly record files
    int mrecm = 0;  // monthly record files
    int mrecy = 0;  // yearly record files
    int mrecd = 0;  // daily record files
    int mrecc = 0;  // constant-load records
    int mquib = 0;  // daily inflow files of the quib command
    int mtran = 0;  // number of transfer commands
    int nsave = 0;  // number of save commands
    int mnr = 0;  // always 1
    int mgr = 0;  // always 1
    int mapp = 0;  // always 1
    int mcut = 0;  // always 1
    int mfcst = 0;  // number of forecast regions plus 1
    int ils_nofig = 0;  // 1 when some HRU line of a subbasin file gives a positive landscape-routing number, else 0
    int mhru1 = 0;  // the pre-scan's cursor

    // --- Output sizes
    int mvaro = 0;  // 33
    int mhruo = 0;  // 78
    int mrcho = 0;  // 62
    int msubo = 0;  // 22
    int mstdo = 0;  // 113
    int motot = 0;  // 600

    // --- Count set by the input readers
    int mhyd_bsn = 0;  // number of commands in the command table, counted by the routing command file reader

    // --- Arrays created outside allocate_parms
    Array1<int> pstflg;  // 1 for every pesticide database number that some HRU uses
    Array1<float> gwtmp_ann;  // groundwater temperature of each simulated year, read from "gwtmp.dat"; created with ...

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
