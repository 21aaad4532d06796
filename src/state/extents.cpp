/*
 * Turns the dimension counts into 64-bit array extents, with counts below 1 made empty, and keeps
 * the running byte total of the arrays, ending the run when that total overflows.
 */
#include "state/extents.h"

#include <algorithm>
#include <string>

#include "state/dimensions.h"
#include "support/fatal.h"

namespace zelk {

namespace {
// The empty-dimension rule: an extent below 1 gives an empty dimension.
std::int64_t ext(std::int64_t n) { return n < 1 ? 0 : n; }
}  // namespace

Extents derive_extents(const DimensionCounts& c) {
    using I = std::int64_t;
    Extents e;
    e.mhru = ext(c.mhru);
    e.msub = ext(c.msub);
    e.mch = ext(c.mch);
    e.mres = ext(c.mres);
    e.mlyr = ext(c.mlyr);
    e.mpst = ext(c.mpst);
    e.mcr = ext(c.mcr);
    e.iopera = ext(c.iopera);
    e.mhyd = ext(c.mhyd);
    e.nstep = ext(c.nstep);
    e.mru = ext(c.mru);
    e.mrg = ext(c.mrg);
    e.myr = ext(c.myr);
    e.mcrdb = ext(c.mcrdb);
    e.mtil = ext(c.mtil);
    e.mpdb = ext(c.mpdb);
    e.mfdb = ext(c.mfdb);
    e.mudb = ext(c.mudb);
    e.mrech = ext(c.mrech);
    e.mrecm = ext(c.mrecm);
    e.mrecy = ext(c.mrecy);
    e.mrecd = ext(c.mrecd);
    e.mrecc = ext(c.mrecc);
    e.mquib = ext(c.mquib);
    e.mnr = ext(c.mnr);
    e.mgr = ext(c.mgr);
    e.mvaro = ext(c.mvaro);
    e.mhruo = ext(c.mhruo);
    e.mrcho = ext(c.mrcho);
    e.msubo = ext(c.msubo);
    e.mstdo = ext(c.mstdo);
    e.motot = ext(c.motot);

    // The combined extents start from the raw counts, widened before the arithmetic, so a count of
    // 2147483647 plus 1 does not overflow an int.
    e.msdb_1 = ext(I{c.msdb} + 1);
    e.msub_mch_1 = ext(std::max(I{c.msub}, I{c.mch}) + 1);
    e.mhru_mch = ext(std::max(I{c.mhru}, I{c.mch}));
    // Needs no ext, being at least 20.
    e.mhru_20 = std::max(I{c.mhru}, I{20});
    // With nstep 25 these three give 26, 100 and 76; with nstep 0 they give 1, 0 and 1.
    e.nstep_1 = ext(I{c.nstep} + 1);
    e.nstep_4 = ext(4 * I{c.nstep});
    e.nstep_3_1 = ext(3 * I{c.nstep} + 1);
    return e;
}

// The builtin stores the wrapped sum in bytes_ even when it reports overflow, so the total is
// meaningless once fatal is reached.
void ArrayMaker::add_bytes(const char* name, std::int64_t n) {
    if (__builtin_add_overflow(bytes_, n, &bytes_))
        fatal(std::string("array size overflow: the model state does not fit in memory (at array ") +
              name + ")");
}

}  // namespace zelk
