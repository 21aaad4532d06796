// Creation of the RecordFiles arrays.
#include "state/records.h"

#include "state/extents.h"

namespace zelk {

// Gives the arrays of RecordFiles their bounds, one call to make per member, taking the sizes from
// Extents. Each call passes the member, its name as text and one bound per dimension, and the
// element type comes from the member's declaration. The calls run from gauges and daily records
// through constant loads to yearly and monthly ones, in the order visit_arrays uses and with the
// same names. The compiler can't check the text against the member, so a new array needs matching
// entries in the header, here and in visit_arrays.
void RecordFiles::allocate(ArrayMaker& make, const Extents& e) {
    make(elevp, "elevp", e.mrg);
    make(elevt, "elevt", e.mrg);
    make(ifirstpcp, "ifirstpcp", e.mrg);
    make(ifirstt, "ifirstt", e.mrg);
    // Hourly and daily record files have separate limits, so these two flag arrays can differ in
    // length.
    make(ifirsthr, "ifirsthr", e.mrech);
    make(ifirstr, "ifirstr", e.mrecd);
    // The position flag, last date and last loads of a quib file share one bound, so a single file
    // number indexes all nine arrays.
    make(ifirsta, "ifirsta", e.mquib);
    make(iypa, "iypa", e.mquib);
    make(idapa, "idapa", e.mquib);
    make(flodaya, "flodaya", e.mquib);
    make(seddaya, "seddaya", e.mquib);
    make(orgndaya, "orgndaya", e.mquib);
    make(orgpdaya, "orgpdaya", e.mquib);
    make(no3daya, "no3daya", e.mquib);
    make(minpdaya, "minpdaya", e.mquib);
    make(flocnst, "flocnst", e.mrecc);
    make(sedcnst, "sedcnst", e.mrecc);
    make(orgncnst, "orgncnst", e.mrecc);
    make(orgpcnst, "orgpcnst", e.mrecc);
    make(no3cnst, "no3cnst", e.mrecc);
    make(minpcnst, "minpcnst", e.mrecc);
    make(nh3cnst, "nh3cnst", e.mrecc);
    make(no2cnst, "no2cnst", e.mrecc);
    make(bactpcnst, "bactpcnst", e.mrecc);
    make(bactlpcnst, "bactlpcnst", e.mrecc);
    make(cmtl1cnst, "cmtl1cnst", e.mrecc);
    make(cmtl2cnst, "cmtl2cnst", e.mrecc);
    make(cmtl3cnst, "cmtl3cnst", e.mrecc);
    make(chlacnst, "chlacnst", e.mrecc);
    make(disoxcnst, "disoxcnst", e.mrecc);
    make(cbodcnst, "cbodcnst", e.mrecc);
    make(solpstcnst, "solpstcnst", e.mrecc);
    make(srbpstcnst, "srbpstcnst", e.mrecc);
    // File comes first, then year, and both yearly and monthly loads share the year bound.
    make(floyr, "floyr", e.mrecy, e.myr);
    make(sedyr, "sedyr", e.mrecy, e.myr);
    make(orgnyr, "orgnyr", e.mrecy, e.myr);
    make(orgpyr, "orgpyr", e.mrecy, e.myr);
    make(no3yr, "no3yr", e.mrecy, e.myr);
    make(minpyr, "minpyr", e.mrecy, e.myr);
    make(nh3yr, "nh3yr", e.mrecy, e.myr);
    make(no2yr, "no2yr", e.mrecy, e.myr);
    make(bactpyr, "bactpyr", e.mrecy, e.myr);
    make(bactlpyr, "bactlpyr", e.mrecy, e.myr);
    make(cmtl1yr, "cmtl1yr", e.mrecy, e.myr);
    make(cmtl2yr, "cmtl2yr", e.mrecy, e.myr);
    make(cmtl3yr, "cmtl3yr", e.mrecy, e.myr);
    make(chlayr, "chlayr", e.mrecy, e.myr);
    make(disoxyr, "disoxyr", e.mrecy, e.myr);
    make(cbodyr, "cbodyr", e.mrecy, e.myr);
    make(solpstyr, "solpstyr", e.mrecy, e.myr);
    make(srbpstyr, "srbpstyr", e.mrecy, e.myr);
    // Month is the last index: with mrecm 3 and myr 10, each array covers 3 x 10 x 12 = 360 file,
    // year and month combinations.
    make(flomon, "flomon", e.mrecm, e.myr, 12);
    make(sedmon, "sedmon", e.mrecm, e.myr, 12);
    make(orgnmon, "orgnmon", e.mrecm, e.myr, 12);
    make(orgpmon, "orgpmon", e.mrecm, e.myr, 12);
    make(no3mon, "no3mon", e.mrecm, e.myr, 12);
    make(minpmon, "minpmon", e.mrecm, e.myr, 12);
    make(nh3mon, "nh3mon", e.mrecm, e.myr, 12);
    make(no2mon, "no2mon", e.mrecm, e.myr, 12);
    make(bactpmon, "bactpmon", e.mrecm, e.myr, 12);
    make(bactlpmon, "bactlpmon", e.mrecm, e.myr, 12);
    make(cmtl1mon, "cmtl1mon", e.mrecm, e.myr, 12);
    make(cmtl2mon, "cmtl2mon", e.mrecm, e.myr, 12);
    make(cmtl3mon, "cmtl3mon", e.mrecm, e.myr, 12);
    make(chlamon, "chlamon", e.mrecm, e.myr, 12);
    make(disoxmon, "disoxmon", e.mrecm, e.myr, 12);
    make(cbodmon, "cbodmon", e.mrecm, e.myr, 12);
    make(solpstmon, "solpstmon", e.mrecm, e.myr, 12);
    make(srbpstmon, "srbpstmon", e.mrecm, e.myr, 12);
}

}  // namespace zelk
