// Creation of the WeatherStatistics arrays.
#include "state/weather_stats.h"

#include "state/extents.h"

namespace zelk {

// Gives each per-subbasin weather array its bounds by passing the member, its name and its extents
// to the maker. The names match those visit_arrays reports, so a renamed or added array has to
// change in both places.
void WeatherStatistics::allocate(ArrayMaker& make, const Extents& e) {
    make(daylmn, "daylmn", e.msub);
    make(ireg, "ireg", e.msub);
    make(irelh, "irelh", e.msub);
    make(latcos, "latcos", e.msub);
    make(latsin, "latsin", e.msub);
    make(pcpdays, "pcpdays", e.msub);
    make(phutot, "phutot", e.msub);
    make(tmp_an, "tmp_an", e.msub);
    make(welev, "welev", e.msub);
    make(wlat, "wlat", e.msub);
    // Month comes first and subbasin last in these monthly statistics.
    make(amp_r, "amp_r", 12, e.msub);
    make(dewpt, "dewpt", 12, e.msub);
    make(pcf, "pcf", 12, e.msub);
    make(solarav, "solarav", 12, e.msub);
    make(tmpmn, "tmpmn", 12, e.msub);
    make(tmpmx, "tmpmx", 12, e.msub);
    make(tmpstdmn, "tmpstdmn", 12, e.msub);
    make(tmpstdmx, "tmpstdmx", 12, e.msub);
    make(wndav, "wndav", 12, e.msub);
    make(pcp_stat, "pcp_stat", 12, 3, e.msub);
    // Kind precedes month here, the reverse of pcp_stat, so indices copied from one to the other
    // would exceed the bound of 3.
    make(pr_w, "pr_w", 3, 12, e.msub);
    make(plaps, "plaps", e.msub);
    make(tlaps, "tlaps", e.msub);
    // Ten bands are reserved per subbasin, whatever number it uses.
    make(sub_sftmp, "sub_sftmp", 10, e.msub);
    make(sub_smtmp, "sub_smtmp", 10, e.msub);
    make(sub_smfmx, "sub_smfmx", 10, e.msub);
    make(sub_smfmn, "sub_smfmn", 10, e.msub);
    make(sub_timp, "sub_timp", 10, e.msub);
    make(elevb, "elevb", 10, e.msub);
    make(elevb_fr, "elevb_fr", 10, e.msub);
    // The monthly adjustments put subbasin first, unlike the statistics above.
    make(huminc, "huminc", e.msub, 12);
    make(radinc, "radinc", e.msub, 12);
    make(rfinc, "rfinc", e.msub, 12);
    make(tmpinc, "tmpinc", e.msub, 12);
}

}  // namespace zelk
