// Period sums of the result tables and the output column selections.
#pragma once

#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct OutputSums {
    // --- reach sums and printed reach values
    Array1<int> icolr;  // print column of each reach output value
    Array1<int> ipdvar;  // reach output values chosen for printing
    Array2<float> rchaao;  // reach sums over all years, then average-annual values (slot, reach)
    Array2<float> rchdy;  // reach output values of the day (slot, reach)
    Array2<float> rchmono;  // reach sums of the month (slot, reach)
    Array2<float> rchyro;  // reach sums of the year (slot, reach)

    // --- subbasin sums and printed subbasin values
    Array2<float> submono;  // subbasin sums of the month (slot, subbasin)
    Array2<float> subaao;  // subbasin sums over all years, then average-annual values (slot, subbasin)
    Array2<float> subyro;  // subbasin sums of the year (slot, subbasin)
    Array1<int> ipdvab;  // subbasin output values chosen for printing
    Array1<int> icolb;  // print column of each subbasin output value

    // --- reservoir sums
    Array1<int> icolrsv;  // print column of each reservoir output value
    Array2<float> resoutm;  // reservoir sums of the month (slot, reservoir)
    Array2<float> resouta;  // reservoir sums over all years, then average-annual values (slot, reservoir)
    Array2<float> resouty;  // reservoir sums of the year (slot, reservoir)
    Array1<float> resdata;  // basin reservoir totals formed at the run end

    // --- HRU pesticide loads (kind 1 dissolved, 2 sorbed, 3 both, 4 lateral)
    Array3<float> hrupsta;  // HRU pesticide loads over all years, then average-annual (pesticide, kind, HRU)
    Array3<float> hrupstd;  // HRU pesticide loads of the day, kg/ha (pesticide, kind, HRU)
    Array3<float> hrupstm;  // HRU pesticide loads of the month (pesticide, kind, HRU)
    Array3<float> hrupsty;  // HRU pesticide loads of the year (pesticide, kind, HRU)

    // --- HRU sums and printed HRU values
    Array1<int> icols;  // print column of each HRU output value
    Array1<int> ipdvas;  // HRU output values chosen for printing
    Array2<float> hrumono;  // HRU sums of the month (slot, HRU)
    Array2<float> hruyro;  // HRU sums of the year (slot, HRU)
    Array2<float> hruaao;  // HRU sums over all years, then average-annual values (slot, HRU)
    Array2<float> wtrmon;  // HRU impoundment sums of the month (slot, HRU)
    Array2<float> wtryr;  // HRU impoundment sums of the year (slot, HRU)
    Array2<float> wtraa;  // HRU impoundment sums over all years, then average-annual (slot, HRU)

    // --- basin pesticide totals
    Array1<float> wshd_pstap;  // pesticide applied in the basin, kg/ha of basin
    Array1<float> wshd_pstdg;  // pesticide degraded in the basin, kg/ha of basin

    // --- basin sums
    Array1<float> wshdaao;  // basin sums over all years, then average-annual values
    Array1<float> wshddayo;  // basin output values of the day
    Array1<float> wshdmono;  // basin sums of the month
    Array1<float> wshdyro;  // basin sums of the year
    Array1<float> fcstaao;  // basin water-balance depths over the forecast period, mm
    Array2<float> wpstaao;  // basin pesticide values over all years, then average-annual (pesticide, value)
    Array2<float> wpstmono;  // basin pesticide values of the month (pesticide, value)
    Array2<float> wpstyro;  // basin pesticide values of the year (pesticide, value)
    Array2<float> wpstdayo;  // basin pesticide values of the day (pesticide, value)
    Array2<float> wshd_aamon;  // basin totals per calendar month over the printed years (month, value)
    Array3<float> rchhr;  // reach output values per sub-daily step (slot, reach, step)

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
