// Record-file, point-source and gauge tables.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct RecordFiles {
    // --- gauges and weather files
    Array1<int> elevp;  // elevation of each precipitation gauge, m
    Array1<int> elevt;  // elevation of each temperature gauge, m
    Array1<int> ifirstpcp;  // 1 until precipitation file is positioned
    Array1<int> ifirstt;  // 1 until temperature file is positioned

    // --- day-by-day record files
    Array1<int> ifirsthr;  // 1 until the hourly record file is positioned
    Array1<int> ifirstr;  // 1 until the daily record file is positioned

    // --- quib inflow files
    Array1<int> ifirsta;  // 1 until the quib file is positioned
    Array1<int> iypa;  // year of the last quib record
    Array1<int> idapa;  // day of year of the last quib record
    Array1<float> flodaya;  // water of the last quib record, m3
    Array1<float> seddaya;  // sediment of the last quib record, t
    Array1<float> orgndaya;  // organic N of the last quib record, kg
    Array1<float> orgpdaya;  // organic P of the last quib record, kg
    Array1<float> no3daya;  // nitrate of the last quib record, kg N
    Array1<float> minpdaya;  // mineral P of the last quib record, kg P

    // --- constant loads
    Array1<float> flocnst;  // constant load: water, m3/day
    Array1<float> sedcnst;  // constant load: sediment, t/day
    Array1<float> orgncnst;  // constant load: organic N, kg/day
    Array1<float> orgpcnst;  // constant load: organic P, kg/day
    Array1<float> no3cnst;  // constant load: nitrate, kg N/day
    Array1<float> minpcnst;  // constant load: mineral P, kg P/day
    Array1<float> nh3cnst;  // constant load: ammonium, kg N/day
    Array1<float> no2cnst;  // constant load: nitrite, kg N/day
    Array1<float> bactpcnst;  // constant load: persistent bacteria, count/day
    Array1<float> bactlpcnst;  // constant load: less persistent bacteria, count/day
    Array1<float> cmtl1cnst;  // constant load: conservative metal 1, kg/day
    Array1<float> cmtl2cnst;  // constant load: conservative metal 2, kg/day
    Array1<float> cmtl3cnst;  // constant load: conservative metal 3, kg/day
    Array1<float> chlacnst;  // constant load: chlorophyll a, kg/day
    Array1<float> disoxcnst;  // constant load: dissolved oxygen, kg/day
    Array1<float> cbodcnst;  // constant load: CBOD, kg/day
    Array1<float> solpstcnst;  // constant load: soluble pesticide, mg/day
    Array1<float> srbpstcnst;  // constant load: sorbed pesticide, mg/day

    // --- yearly loads
    Array2<float> floyr;  // yearly load: water, m3/day (file, year)
    Array2<float> sedyr;  // yearly load: sediment, t/day (file, year)
    Array2<float> orgnyr;  // yearly load: organic N, kg/day (file, year)
    Array2<float> orgpyr;  // yearly load: organic P, kg/day (file, year)
    Array2<float> no3yr;  // yearly load: nitrate, kg N/day (file, year)
    Array2<float> minpyr;  // yearly load: mineral P, kg P/day (file, year)
    Array2<float> nh3yr;  // yearly load: ammonium, kg N/day (file, year)
    Array2<float> no2yr;  // yearly load: nitrite, kg N/day (file, year)
    Array2<float> bactpyr;  // yearly load: persistent bacteria, count/day (file, year)
    Array2<float> bactlpyr;  // yearly load: less persistent bacteria, count/day (file, year)
    Array2<float> cmtl1yr;  // yearly load: conservative metal 1, kg/day (file, year)
    Array2<float> cmtl2yr;  // yearly load: conservative metal 2, kg/day (file, year)
    Array2<float> cmtl3yr;  // yearly load: conservative metal 3, kg/day (file, year)
    Array2<float> chlayr;  // yearly load: chlorophyll a, kg/day (file, year)
    Array2<float> disoxyr;  // yearly load: dissolved oxygen, kg/day (file, year)
    Array2<float> cbodyr;  // yearly load: CBOD, kg/day (file, year)
    Array2<float> solpstyr;  // yearly load: soluble pesticide, mg/day (file, year)
    Array2<float> srbpstyr;  // yearly load: sorbed pesticide, mg/day (file, year)

    // --- monthly loads
    Array3<float> flomon;  // monthly load: water, m3/day (file, year, month)
    Array3<float> sedmon;  // monthly load: sediment, t/day (file, year, month)
    Array3<float> orgnmon;  // monthly load: organic N, kg/day (file, year, month)
    Array3<float> orgpmon;  // monthly load: organic P, kg/day (file, year, month)
    Array3<float> no3mon;  // monthly load: nitrate, kg N/day (file, year, month)
    Array3<float> minpmon;  // monthly load: mineral P, kg P/day (file, year, month)
    Array3<float> nh3mon;  // monthly load: ammonium, kg N/day (file, year, month)
    Array3<float> no2mon;  // monthly load: nitrite, kg N/day (file, year, month)
    Array3<float> bactpmon;  // monthly load: persistent bacteria, count/day (file, year, month)
    Array3<float> bactlpmon;  // monthly load: less persistent bacteria, count/day (file, year, month)
    Array3<float> cmtl1mon;  // monthly load: conservative metal 1, kg/day (file, year, month)
    Array3<float> cmtl2mon;  // monthly load: conservative metal 2, kg/day (file, year, month)
    Array3<float> cmtl3mon;  // monthly load: conservative metal 3, kg/day (file, year, month)
    Array3<float> chlamon;  // monthly load: chlorophyll a, kg/day (file, year, month)
    Array3<float> disoxmon;  // monthly load: dissolved oxygen, kg/day (file, year, month)
    Array3<float> cbodmon;  // monthly load: CBOD, kg/day (file, year, month)
    Array3<float> solpstmon;  // monthly load: soluble pesticide, mg/day (file, year, month)
    Array3<float> srbpstmon;  // monthly load: sorbed pesticide, mg/day (file, year, month)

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
