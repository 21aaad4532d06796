// Weather-generator statistics, elevation bands and climate adjustments per subbasin.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct WeatherStatistics {
    // --- generator station and monthly statistics
    Array1<float> daylmn;  // shortest day length of the year, h
    Array1<int> ireg;  // precipitation region of the urban regression loads
    Array1<int> irelh;  // 1: dewpt holds relative humidity
    Array1<float> latcos;  // cosine of the latitude
    Array1<float> latsin;  // sine of the latitude
    Array1<float> pcpdays;  // mean wet days of the year
    Array1<float> phutot;  // yearly heat units, deg C day
    Array1<float> tmp_an;  // mean yearly air temperature, deg C
    Array1<float> welev;  // weather station elevation, m
    Array1<float> wlat;  // weather station latitude, degrees
    Array2<float> amp_r;  // share of the day's rain in the wettest half hour by month (month, subbasin)
    Array2<float> dewpt;  // mean dew point, deg C, or relative humidity by month (month, subbasin)
    Array2<float> pcf;  // precipitation amount correction by month (month, subbasin)
    Array2<float> solarav;  // mean solar radiation by month, MJ/m2/day (month, subbasin)
    Array2<float> tmpmn;  // mean lowest air temperature by month, deg C (month, subbasin)
    Array2<float> tmpmx;  // mean highest air temperature by month, deg C (month, subbasin)
    Array2<float> tmpstdmn;  // deviation of the lowest air temperature by month, deg C (month, subbasin)
    Array2<float> tmpstdmx;  // deviation of the highest air temperature by month, deg C (month, subbasin)
    Array2<float> wndav;  // mean wind speed by month, m/s (month, subbasin)
    Array3<float> pcp_stat;  // precipitation statistics by month (month, kind, subbasin)
    Array3<float> pr_w;  // wet-day probabilities (kind, month, subbasin)

    // --- elevation bands and snow
    Array1<float> plaps;  // precipitation lapse rate, mm/km (per wet day after input)
    Array1<float> tlaps;  // temperature lapse rate, deg C/km
    Array2<float> sub_sftmp;  // snowfall temperature by band, deg C (band, subbasin)
    Array2<float> sub_smtmp;  // snow melt base temperature by band, deg C (band, subbasin)
    Array2<float> sub_smfmx;  // largest melt factor by band, mm/deg C/day (band, subbasin)
    Array2<float> sub_smfmn;  // smallest melt factor by band, mm/deg C/day (band, subbasin)
    Array2<float> sub_timp;  // snow pack temperature lag factor by band (band, subbasin)
    Array2<float> elevb;  // mean elevation by band, m (band, subbasin)
    Array2<float> elevb_fr;  // share of the area by band (band, subbasin)

    // --- climate adjustments by month
    Array2<float> huminc;  // relative humidity change by month (subbasin, month)
    Array2<float> radinc;  // solar radiation change by month, MJ/m2/day (subbasin, month)
    Array2<float> rfinc;  // precipitation change by month, % (subbasin, month)
    Array2<float> tmpinc;  // air temperature change by month, deg C (subbasin, month)

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("daylmn", daylmn);
        v("ireg", ireg);
        v("irelh", irelh);
        v("latcos", latcos);
        v("latsin", latsin);
        v("pcpdays", pcpdays);
        v("phutot", phutot);
        v("tmp_an", tmp_an);
        v("welev", welev);
        v("wlat", wlat);
        v("amp_r", amp_r);
        v("dewpt", dewpt);
        v("pcf", pcf);
        v("solarav", solarav);
        v("tmpmn", tmpmn);
        v("tmpmx", tmpmx);
        v("tmpstdmn", tmpstdmn);
        v("tmpstdmx", tmpstdmx);
        v("wndav", wndav);
        v("pcp_stat", pcp_stat);
        v("pr_w", pr_w);
        v("plaps", plaps);
        v("tlaps", tlaps);
        v("sub_sftmp", sub_sftmp);
        v("sub_smtmp", sub_smtmp);
        v("sub_smfmx", sub_smfmx);
        v("sub_smfmn", sub_smfmn);
        v("sub_timp", sub_timp);
        v("elevb", elevb);
        v("elevb_fr", elevb_fr);
        v("huminc", huminc);
        v("radinc", radinc);
        v("rfinc", rfinc);
        v("tmpinc", tmpinc);
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        (void)v;
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        (void)v;
    }
};

}  // namespace zelk
