// Creation of the Databases arrays.
#include "state/databases.h"

#include <algorithm>

#include "state/extents.h"

namespace zelk {

// A record that no reader filled (read false) holds every number, even one outside its tables.
// Otherwise the binary search relies on numbers being ascending, an order that add keeps.
bool DatabaseEntries::holds(int number) const {
    return !read || std::binary_search(numbers.begin(), numbers.end(), number);
}

// Finds the first stored number not below the new one and inserts there, so a repeat changes
// nothing: with 2, 5, 9 stored, 7 goes in before 9 and a second 5 is dropped. It leaves read
// alone; until the reader sets that, holds ignores the list.
void DatabaseEntries::add(int number) {
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number) numbers.insert(at, number);
}

// Scans in stored order, since nothing here keeps this list sorted, and gives the first match. The
// pointer leads into unusable_plants, so adding to that vector may leave it dangling.
const UnusablePlant* Databases::unusable_plant(int number) const {
    for (const UnusablePlant& u : unusable_plants)
        if (u.number == number) return &u;
    // Null also comes back for a number that no entry gave; whether the entry exists is for
    // plant_entries.holds to tell.
    return nullptr;
}

void Databases::allocate(ArrayMaker& make, const Extents& e) {
    // The extent is msdb + 1, so without a septic database (msdb 0) these arrays still get one
    // element.
    make(sptqs, "sptqs", e.msdb_1);
    make(sptbodconcs, "sptbodconcs", e.msdb_1);
    make(spttssconcs, "spttssconcs", e.msdb_1);
    make(spttnconcs, "spttnconcs", e.msdb_1);
    make(sptnh4concs, "sptnh4concs", e.msdb_1);
    make(sptno3concs, "sptno3concs", e.msdb_1);
    make(sptno2concs, "sptno2concs", e.msdb_1);
    make(sptorgnconcs, "sptorgnconcs", e.msdb_1);
    make(spttpconcs, "spttpconcs", e.msdb_1);
    make(sptminps, "sptminps", e.msdb_1);
    make(sptorgps, "sptorgps", e.msdb_1);
    make(sptfcolis, "sptfcolis", e.msdb_1);
    make(ap_ef, "ap_ef", e.mpdb);
    make(decay_f, "decay_f", e.mpdb);
    make(decay_s, "decay_s", e.mpdb);
    make(hlife_f, "hlife_f", e.mpdb);
    make(hlife_s, "hlife_s", e.mpdb);
    // Runs over database numbers, whereas npno below runs over the pesticides in use and leads
    // back to the database number.
    make(nope, "nope", e.mpdb);
    make(pst_wof, "pst_wof", e.mpdb);
    make(pst_wsol, "pst_wsol", e.mpdb);
    make(skoc, "skoc", e.mpdb);
    make(alai_min, "alai_min", e.mcrdb);
    make(bio_e, "bio_e", e.mcrdb);
    make(bio_leaf, "bio_leaf", e.mcrdb);
    make(bio_n1, "bio_n1", e.mcrdb);
    make(bio_n2, "bio_n2", e.mcrdb);
    make(bio_p1, "bio_p1", e.mcrdb);
    make(bio_p2, "bio_p2", e.mcrdb);
    make(blai, "blai", e.mcrdb);
    make(bm_dieoff, "bm_dieoff", e.mcrdb);
    make(bmx_trees, "bmx_trees", e.mcrdb);
    make(chtmx, "chtmx", e.mcrdb);
    make(cnyld, "cnyld", e.mcrdb);
    make(cpyld, "cpyld", e.mcrdb);
    make(cvm, "cvm", e.mcrdb);
    make(dlai, "dlai", e.mcrdb);
    make(ext_coef, "ext_coef", e.mcrdb);
    make(gsi, "gsi", e.mcrdb);
    make(hvsti, "hvsti", e.mcrdb);
    make(idc, "idc", e.mcrdb);
    make(leaf1, "leaf1", e.mcrdb);
    make(leaf2, "leaf2", e.mcrdb);
    make(mat_yrs, "mat_yrs", e.mcrdb);
    make(rdmx, "rdmx", e.mcrdb);
    make(rsdco_pl, "rsdco_pl", e.mcrdb);
    make(rsr1, "rsr1", e.mcrdb);
    make(rsr2, "rsr2", e.mcrdb);
    make(t_base, "t_base", e.mcrdb);
    make(t_opt, "t_opt", e.mcrdb);
    make(vpd2, "vpd2", e.mcrdb);
    make(wac21, "wac21", e.mcrdb);
    make(wac22, "wac22", e.mcrdb);
    make(wavp, "wavp", e.mcrdb);
    make(wsyf, "wsyf", e.mcrdb);
    make(pltnfr, "pltnfr", 3, e.mcrdb);
    make(pltpfr, "pltpfr", 3, e.mcrdb);
    make(bactkddb, "bactkddb", e.mfdb);
    make(bactlpdb, "bactlpdb", e.mfdb);
    make(bactpdb, "bactpdb", e.mfdb);
    make(fminn, "fminn", e.mfdb);
    make(fminp, "fminp", e.mfdb);
    make(fnh3n, "fnh3n", e.mfdb);
    make(forgn, "forgn", e.mfdb);
    make(forgp, "forgp", e.mfdb);
    make(curbden, "curbden", e.mudb);
    make(dirtmx, "dirtmx", e.mudb);
    make(fcimp, "fcimp", e.mudb);
    make(fimp, "fimp", e.mudb);
    make(thalf, "thalf", e.mudb);
    make(tnconc, "tnconc", e.mudb);
    make(tno3conc, "tno3conc", e.mudb);
    make(tpconc, "tpconc", e.mudb);
    make(urbcoef, "urbcoef", e.mudb);
    make(urbcn2, "urbcn2", e.mudb);
    make(deptil, "deptil", e.mtil);
    make(effmix, "effmix", e.mtil);
    make(ranrns, "ranrns", e.mtil);
    // lat_pst and pstsol are static thread_local: this creates only the calling thread's copies,
    // which all Databases records on that thread share. Another thread has to create its own
    // before using them. npno is an ordinary member of the record.
    make(lat_pst, "lat_pst", e.mpst);
    make(npno, "npno", e.mpst);
    make(pstsol, "pstsol", e.mpst);
}

}  // namespace zelk
