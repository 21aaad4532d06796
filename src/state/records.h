// Record-file, point-source and gauge tables.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct RecordFiles {

    // --- Gauge tables and weather-file flags
    Array1<int> elevp;  // Elevation of precipitation gauge g, m
    Array1<int> elevt;  // Elevation of temperature gauge g, m
    Array1<int> ifirstpcp;  // 1 until precipitation file f has been advanced to the first simulated day, then 0
    Array1<int> ifirstt;  // 1 until temperature file f has been advanced to the first simulated day, then 0

    // --- Positioning flags of the day-by-day record files
    Array1<int> ifirsthr;  // 1 until the hourly record file of a code-6 command with this file number has been ...
    Array1<int> ifirstr;  // 1 until the daily record file of a code-10 command with this file number has been ...

    // --- Daily inflow files of the quib command
    Array1<int> ifirsta;  // 1 until the file has been advanced to the first simulated day, then 0
    Array1<int> iypa;  // Year of the record read last
    Array1<int> idapa;  // Day of year of the record read last
    Array1<float> flodaya;  // Water of the record read last, m3
    Array1<float> seddaya;  // Sediment of the record read last, metric tons
    Array1<float> orgndaya;  // Organic nitrogen of the record read last, kg
    Array1<float> orgpdaya;  // Organic phosphorus of the record read last, kg
    Array1<float> no3daya;  // Nitrate nitrogen of the record read last, kg
    Array1<float> minpdaya;  // Mineral phosphorus of the record read last, kg

    // --- Constant daily loads
    Array1<float> flocnst;  // Water, m3 per day
    Array1<float> sedcnst;  // Sediment, metric tons per day
    Array1<float> orgncnst;  // Organic nitrogen, kg per day
    Array1<float> orgpcnst;  // Organic phosphorus, kg per day
    Array1<float> no3cnst;  // Nitrate nitrogen, kg per day
    Array1<float> minpcnst;  // Mineral phosphorus, kg per day
    Array1<float> nh3cnst;  // Ammonia nitrogen, kg per day
    Array1<float> no2cnst;  // Nitrite nitrogen, kg per day
    Array1<float> bactpcnst;  // Persistent bacteria, count per day
    Array1<float> bactlpcnst;  // Less-persistent bacteria, count per day
    Array1<float> cmtl1cnst;  // Conservative metal 1, kg per day
    Array1<float> cmtl2cnst;  // Conservative metal 2, kg per day
    Array1<float> cmtl3cnst;  // Conservative metal 3, kg per day
    Array1<float> chlacnst;  // Chlorophyll a, kg per day
    Array1<float> disoxcnst;  // Dissolved oxygen, kg per day
    Array1<float> cbodcnst;  // Carbonaceous biochemical oxygen demand, kg per day
    Array1<float> solpstcnst;  // Soluble pesticide, mg per day
    Array1<float> srbpstcnst;  // Sorbed pesticide, mg per day

    // --- Yearly loads
    Array2<float> floyr;  // Water, m3 per day
    Array2<float> sedyr;  // Sediment, metric tons per day
    Array2<float> orgnyr;  // Organic nitrogen, kg per day
    Array2<float> orgpyr;  // Organic phosphorus, kg per day
    Array2<float> no3yr;  // Nitrate nitrogen, kg per day
    Array2<float> minpyr;  // Mineral phosphorus, kg per day
    Array2<float> nh3yr;  // Ammonia nitrogen, kg per day
    Array2<float> no2yr;  // Nitrite nitrogen, kg per day
    Array2<float> bactpyr;  // Persistent bacteria, count per day
    Array2<float> bactlpyr;  // Less-persistent bacteria, count per day
    Array2<float> cmtl1yr;  // Conservative metal 1, kg per day
    Array2<float> cmtl2yr;  // Conservative metal 2, kg per day
    Array2<float> cmtl3yr;  // Conservative metal 3, kg per day
    Array2<float> chlayr;  // Chlorophyll a, kg per day
    Array2<float> disoxyr;  // Dissolved oxygen, kg per day
    Array2<float> cbodyr;  // Carbonaceous biochemical oxygen demand, kg per day
    Array2<float> solpstyr;  // Soluble pesticide, mg per day
    Array2<float> srbpstyr;  // Sorbed pesticide, mg per day

    // --- Monthly loads
    Array3<float> flomon;  // Water, m3 per day
    Array3<float> sedmon;  // Sediment, metric tons per day
    Array3<float> orgnmon;  // Organic nitrogen, kg per day
    Array3<float> orgpmon;  // Organic phosphorus, kg per day
    Array3<float> no3mon;  // Nitrate nitrogen, kg per day
    Array3<float> minpmon;  // Mineral phosphorus, kg per day
    Array3<float> nh3mon;  // Ammonia nitrogen, kg per day
    Array3<float> no2mon;  // Nitrite nitrogen, kg per day
    Array3<float> bactpmon;  // Persistent bacteria, count per day
    Array3<float> bactlpmon;  // Less-persistent bacteria, count per day
    Array3<float> cmtl1mon;  // Conservative metal 1, kg per day
    Array3<float> cmtl2mon;  // Conservative metal 2, kg per day
    Array3<float> cmtl3mon;  // Conservative metal 3, kg per day
    Array3<float> chlamon;  // Chlorophyll a, kg per day
    Array3<float> disoxmon;  // Dissolved oxygen, kg per day
    Array3<float> cbodmon;  // Carbonaceous biochemical oxygen demand, kg per day
    Array3<float> solpstmon;  // Soluble pesticide, mg per day
    Array3<float> srbpstmon;  // Sorbed pesticide, mg per day

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("elevp", elevp);
        v("elevt", elevt);
        v("ifirstpcp", ifirstpcp);
        v("ifirstt", ifirstt);
        v("ifirsthr", ifirsthr);
        v("ifirstr", ifirstr);
        v("ifirsta", ifirsta);
        v("iypa", iypa);
        v("idapa", idapa);
        v("flodaya", flodaya);
        v("seddaya", seddaya);
        v("orgndaya", orgndaya);
        v("orgpdaya", orgpdaya);
        v("no3daya", no3daya);
        v("minpdaya", minpdaya);
        v("flocnst", flocnst);
        v("sedcnst", sedcnst);
        v("orgncnst", orgncnst);
        v("orgpcnst", orgpcnst);
        v("no3cnst", no3cnst);
        v("minpcnst", minpcnst);
        v("nh3cnst", nh3cnst);
        v("no2cnst", no2cnst);
        v("bactpcnst", bactpcnst);
        v("bactlpcnst", bactlpcnst);
        v("cmtl1cnst", cmtl1cnst);
        v("cmtl2cnst", cmtl2cnst);
        v("cmtl3cnst", cmtl3cnst);
        v("chlacnst", chlacnst);
        v("disoxcnst", disoxcnst);
        v("cbodcnst", cbodcnst);
        v("solpstcnst", solpstcnst);
        v("srbpstcnst", srbpstcnst);
        v("floyr", floyr);
        v("sedyr", sedyr);
        v("orgnyr", orgnyr);
        v("orgpyr", orgpyr);
        v("no3yr", no3yr);
        v("minpyr", minpyr);
        v("nh3yr", nh3yr);
        v("no2yr", no2yr);
        v("bactpyr", bactpyr);
        v("bactlpyr", bactlpyr);
        v("cmtl1yr", cmtl1yr);
        v("cmtl2yr", cmtl2yr);
        v("cmtl3yr", cmtl3yr);
        v("chlayr", chlayr);
        v("disoxyr", disoxyr);
        v("cbodyr", cbodyr);
        v("solpstyr", solpstyr);
        v("srbpstyr", srbpstyr);
        v("flomon", flomon);
        v("sedmon", sedmon);
        v("orgnmon", orgnmon);
        v("orgpmon", orgpmon);
        v("no3mon", no3mon);
        v("minpmon", minpmon);
        v("nh3mon", nh3mon);
        v("no2mon", no2mon);
        v("bactpmon", bactpmon);
        v("bactlpmon", bactlpmon);
        v("cmtl1mon", cmtl1mon);
        v("cmtl2mon", cmtl2mon);
        v("cmtl3mon", cmtl3mon);
        v("chlamon", chlamon);
        v("disoxmon", disoxmon);
        v("cbodmon", cbodmon);
        v("solpstmon", solpstmon);
        v("srbpstmon", srbpstmon);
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
