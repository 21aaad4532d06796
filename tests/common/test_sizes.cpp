/*
 * Gives a Parm record the counts for a small test model and, in small_record, allocates it. The
 * counts pass from SmallCounts through set_counts into the record, and allocate_parms runs after
 * that.
 */
#include "common/test_sizes.h"

#include "state/allocate.h"
#include "state/parm.h"

namespace zelk {

void set_counts(Parm& p, const SmallCounts& c) {
    p.mhru = c.mhru;
    p.msub = c.msub;
    p.mch = c.mch;
    p.mres = c.mres;
    p.mlyr = c.mlyr;
    p.mpst = c.mpst;
    p.mcr = c.mcr;
    p.iopera = c.iopera;
    p.mhyd = c.mhyd;
    p.nstep = c.nstep;
    p.mru = c.mru;
    p.mrg = c.mrg;
    p.myr = c.myr;
    p.mcrdb = c.mcrdb;
    p.mtil = c.mtil;
    p.mpdb = c.mpdb;
    p.mfdb = c.mfdb;
    p.mudb = c.mudb;
    p.msdb = c.msdb;
    p.mrech = c.mrech;
    p.mrecm = c.mrecm;
    p.mrecy = c.mrecy;
    p.mrecd = c.mrecd;
    p.mrecc = c.mrecc;
    p.mquib = c.mquib;
    p.mtran = c.mtran;
    p.nsave = c.nsave;
    // These do not come from c: a test needing other values sets them after this call.
    p.mnr = 1;
    p.mgr = 1;
    p.mapp = 1;
    p.mcut = 1;
    p.mfcst = 1;
    p.ils_nofig = 0;
}

void set_small_counts(Parm& p, int mhru, int msub, int mch, int mres, int mlyr) {
    // Counts without an argument here keep the defaults of SmallCounts, replacing whatever p held.
    SmallCounts c;
    c.mhru = mhru;
    c.msub = msub;
    c.mch = mch;
    c.mres = mres;
    c.mlyr = mlyr;
    set_counts(p, c);
}

std::unique_ptr<Parm> small_record() {
    auto p = std::make_unique<Parm>();
    set_small_counts(*p);
    allocate_parms(*p);
    return p;
}

}  // namespace zelk
