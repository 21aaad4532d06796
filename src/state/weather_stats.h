// Weather-generator statistics, elevation bands and climate adjustments per subbasin.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct WeatherStatistics {

    // --- Weather-generator station and monthly statistics
    Array1<float> daylmn;  // Shortest day length of the year at the subbasin, h
    Array1<int> ireg;  // Precipitation region of the subbasin for the urban regression loads
    Array1<int> irelh;  // 1
    Array1<float> latcos;  // Cosine of the subbasin's latitude
    Array1<float> latsin;  // Sine of the subbasin's latitude
    Array1<float> pcpdays;  // Mean number of days with precipitation in a year
    Array1<float> phutot;  // Annual heat units of the subbasin, deg C day
    Array1<float> tmp_an;  // Mean annual air temperature of the subbasin, deg C
    Array1<float> welev;  // Elevation of the weather-generator station, m
    Array1<float> wlat;  // Latitude of the weather-generator station, degrees
    Array2<float> amp_r;  // Peak-rate fraction of the month's rainfall
    Array2<float> dewpt;  // Mean dew point temperature of the month, deg C, or mean relative humidity of the month ...
    Array2<float> pcf;  // Correction factor of the skewed-normal precipitation amounts of the month
    Array2<float> solarav;  // Mean daily solar radiation of the month, MJ/m2 per day
    Array2<float> tmpmn;  // Mean daily minimum air temperature of the month, deg C; line 6
    Array2<float> tmpmx;  // Mean daily maximum air temperature of the month, deg C; line 5
    Array2<float> tmpstdmn;  // Standard deviation of the daily minimum air temperature of the month, deg C; line 8
    Array2<float> tmpstdmx;  // Standard deviation of the daily maximum air temperature of the month, deg C; line 7
    Array2<float> wndav;  // Mean daily wind speed of the month, m/s
    Array3<float> pcp_stat;  // Precipitation statistics by month
    Array3<float> pr_w;  // Wet-day probabilities by kind

    // --- Elevation bands, lapse rates and snow parameters
    Array1<float> plaps;  // Precipitation lapse rate, mm per km of elevation
    Array1<float> tlaps;  // Temperature lapse rate, deg C per km
    Array2<float> sub_sftmp;  // Snowfall temperature of each band, deg C
    Array2<float> sub_smtmp;  // Snow melt base temperature of each band, deg C; snow file line 3, or the sixth field ...
    Array2<float> sub_smfmx;  // Largest melt factor of each band, mm of water per deg C per day, reached on day 172 of ...
    Array2<float> sub_smfmn;  // Smallest melt factor of each band, mm per deg C per day, reached on day 355
    Array2<float> sub_timp;  // Snow pack temperature lag factor of each band
    Array2<float> elevb;  // Mean elevation of each band, m
    Array2<float> elevb_fr;  // Share of the subbasin area in each band

    // --- Monthly climate-change adjustments
    Array2<float> huminc;  // Change of relative humidity, fraction, added to each HRU's relative humidity of the day
    Array2<float> radinc;  // Change of solar radiation, MJ/m2 per day, added to each HRU's radiation of the day
    Array2<float> rfinc;  // Change of precipitation, %
    Array2<float> tmpinc;  // Change of air temperature, deg C, added to each HRU's maximum, minimum and mean air ...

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
