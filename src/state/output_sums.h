// Period sums of the result tables and the output column selections.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct OutputSums {

    // --- Reach sums and selection
    Array1<int> icolr;  // column of reach output value k in the printed row, 38 + 12 ×
    Array1<int> ipdvar;  // reach output variable numbers chosen in the master file
    Array2<float> rchaao;  // reach values summed over all years after the warm-up, per period slot
    Array2<float> rchdy;  // the day's reach output values, per output slot 1 to 62
    Array2<float> rchmono;  // reach values summed over the month, per period slot and reach
    Array2<float> rchyro;  // reach values summed over the year, per period slot and reach

    // --- Subbasin sums and selection
    Array2<float> submono;  // subbasin values summed over the month, per subbasin output slot 1 to 22 and subbasin
    Array2<float> subaao;  // subbasin values summed over all years after the warm-up
    Array2<float> subyro;  // subbasin values summed over the year
    Array1<int> ipdvab;  // subbasin output variable numbers chosen in the master file
    Array1<int> icolb;  // column of subbasin output value k, 35 + 10 ×

    // --- Reservoir sums
    Array1<int> icolrsv;  // column of reservoir output value k, 38 + 12 ×
    Array2<float> resoutm;  // reservoir values summed over the month, per reservoir output slot 1 to 41 and reservoir
    Array2<float> resouta;  // reservoir values summed over all years after the warm-up
    Array2<float> resouty;  // reservoir values summed over the year
    Array1<float> resdata;  // seven basin totals formed at the run end from the average-annual reservoir sums

    // --- HRU pesticide loads
    Array3<float> hrupsta;  // HRU pesticide loads summed over all years after the warm-up
    Array3<float> hrupstd;  // HRU pesticide loads of the day
    Array3<float> hrupstm;  // HRU pesticide loads summed over the month
    Array3<float> hrupsty;  // HRU pesticide loads summed over the year

    // --- HRU output selection and HRU sums
    Array1<int> icols;  // column of HRU output value k, 43 + 10 ×
    Array1<int> ipdvas;  // HRU output variable numbers chosen in the master file
    Array2<float> hrumono;  // HRU values summed over the month, per HRU period slot 1 to 73 and HRU; added by the ...
    Array2<float> hruyro;  // HRU values summed over the year
    Array2<float> hruaao;  // HRU values summed over all years after the warm-up
    Array2<float> wtrmon;  // HRU pond, wetland and pothole values summed over the month, per impoundment slot 1 to ...
    Array2<float> wtryr;  // impoundment values summed over the year
    Array2<float> wtraa;  // impoundment values summed over all years after the warm-up

    // --- Basin pesticide totals
    Array1<float> wshd_pstap;  // pesticide applied in the basin after the warm-up, kg/ha weighted by each HRU's ...
    Array1<float> wshd_pstdg;  // pesticide degraded in the basin after the warm-up, weighted by each HRU's fraction of ...

    // --- Basin sums
    Array1<float> wshdaao;  // basin values summed over all years after the warm-up, per basin output slot 1 to 113
    Array1<float> wshddayo;  // basin values of the day
    Array1<float> wshdmono;  // basin values summed over the month
    Array1<float> wshdyro;  // basin values summed over the year
    Array1<float> fcstaao;  // 16 basin water-balance depths summed over the forecast period
    Array2<float> wpstaao;  // the five basin pesticide values summed over all years after the warm-up, per pesticide ...
    Array2<float> wpstmono;  // the five basin pesticide values summed over the month
    Array2<float> wpstyro;  // the five basin pesticide values summed over the year
    Array2<float> wpstdayo;  // the day's basin pesticide values per pesticide in use, summed over the HRUs weighted ...
    Array2<float> wshd_aamon;  // per calendar month
    Array3<float> rchhr;  // reach output values per output slot, reach and sub-daily step

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("icolr", icolr);
        v("ipdvar", ipdvar);
        v("rchaao", rchaao);
        v("rchdy", rchdy);
        v("rchmono", rchmono);
        v("rchyro", rchyro);
        v("submono", submono);
        v("subaao", subaao);
        v("subyro", subyro);
        v("ipdvab", ipdvab);
        v("icolb", icolb);
        v("icolrsv", icolrsv);
        v("resoutm", resoutm);
        v("resouta", resouta);
        v("resouty", resouty);
        v("resdata", resdata);
        v("hrupsta", hrupsta);
        v("hrupstd", hrupstd);
        v("hrupstm", hrupstm);
        v("hrupsty", hrupsty);
        v("icols", icols);
        v("ipdvas", ipdvas);
        v("hrumono", hrumono);
        v("hruyro", hruyro);
        v("hruaao", hruaao);
        v("wtrmon", wtrmon);
        v("wtryr", wtryr);
        v("wtraa", wtraa);
        v("wshd_pstap", wshd_pstap);
        v("wshd_pstdg", wshd_pstdg);
        v("wshdaao", wshdaao);
        v("wshddayo", wshddayo);
        v("wshdmono", wshdmono);
        v("wshdyro", wshdyro);
        v("fcstaao", fcstaao);
        v("wpstaao", wpstaao);
        v("wpstmono", wpstmono);
        v("wpstyro", wpstyro);
        v("wpstdayo", wpstdayo);
        v("wshd_aamon", wshd_aamon);
        v("rchhr", rchhr);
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
