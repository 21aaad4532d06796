// Variables whose size does not depend on the project: file names, titles, database names, calendar tables.
#pragma once

#include "state/fixed_table.h"
#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct FixedTables {

    // --- Input and data file names
    FixedTable<Text<13>, 18> rfile;  // precipitation data file names, master file lines 35 to 37, six names per line
    FixedTable<Text<13>, 18> tfile;  // temperature data file names, master file lines 39 to 41, six names per line
    Text<13> slrfile;  // solar radiation data file name, master file line 42
    Text<13> rhfile;  // relative humidity data file name, master file line 43
    Text<13> wndfile;  // wind speed data file name, master file line 44
    Text<13> petfile;  // potential evapotranspiration data file name, basin file line 12
    Text<13> calfile;  // calibration file name, master file line 57
    Text<13> atmofile;  // atmospheric deposition file name, master file line 73
    Text<13> septdb;  // septic database file name, master file line 78, turned to lower case and left-justified
    Text<13> lucfile;  // given no value and read by no process
    Text<13> dpd_file;  // detention pond parameter file name of the subbasin being read, pond file line 51
    Text<13> wpd_file;  // wet pond parameter file name of the subbasin being read, pond file line 53
    Text<13> rib_file;  // retention-irrigation basin parameter file name of the subbasin being read, pond file ...
    Text<13> sfb_file;  // sedimentation-filtration basin parameter file name of the subbasin being read, pond ...

    // --- Titles
    Text<80> prog;  // program identification line
    FixedTable<Text<4>, 60> title;  // run title
    FixedTable<Text<13>, 78> heds;  // column titles of the 78 HRU output values, 10 characters each, set once by the ...
    FixedTable<Text<13>, 22> hedb;  // column titles of the 22 subbasin output values, 10 characters each
    FixedTable<Text<13>, 46> hedr;  // column titles of the 46 printable reach output values, 12 characters each
    FixedTable<Text<13>, 41> hedrsv;  // column titles of the 41 reservoir output values, 12 characters each
    FixedTable<Text<13>, 40> hedwtr;  // column titles of the 40 impoundment output values, 10 characters each

    // --- Database name tables
    FixedTable<Text<4>, 5000> cpnm;  // 4-character code of each plant, read from the first line of its plant growth database ...
    FixedTable<Text<17>, 300> pname;  // name of each pesticide, read from its pesticide database line
    FixedTable<Text<8>, 200> fertnm;  // name of each fertiliser, read from its fertiliser database line
    FixedTable<Text<8>, 550> tillnm;  // name of each tillage operation, read from its tillage database line
    FixedTable<Text<4>, 1000> urbname;  // 4-character code of each urban land type, read from its urban database record

    // --- Land-use update schedule
    FixedTable<int, 100> ida_lup;  // day of year on which update k takes effect, computed from the month and day given on ...
    FixedTable<int, 100> iyr_lup;  // year in which update k takes effect
    FixedTable<Text<17>, 50> fname;  // name of the land-use file of update k

    // --- Date and time fields of the page headings
    Text<8> date;  // given no value and read by no process
    Text<10> time;  // given no value and read by no process
    Text<5> zone;  // given no value and read by no process
    Array1<int> values;  // date and time at which the run started, taken once from the system clock at start-up, ...

    // --- Calendar tables, random-number streams and scalar snapshot
    Array1<int> ndays;  // entry m
    Array1<int> ndays_leap;  // 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366
    Array1<int> ndays_noleap;  // 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365
    Array1<int> idg;  // order of the nine random-number streams
    Array1<int> ndmo;  // number of days of each calendar month simulated after the warm-up
    Array1<int> ivar_orig;  // initial-state snapshot of iyr, pcpsim, tmpsim, rhsim, slrsim and wndsim
    Array1<float> rvar_orig;  // initial-state snapshot of wshd_sw, wshd_pndv, wshd_resv and wshd_ressed

    // Creates the arrays of this group with their bounds.
    void allocate(ArrayMaker& make, const Extents& e);

    // Calls v(name, member) for every array of this group.
    template <class V>
    void visit_arrays(V&& v) {
        v("values", values);
        v("ndays", ndays);
        v("ndays_leap", ndays_leap);
        v("ndays_noleap", ndays_noleap);
        v("idg", idg);
        v("ndmo", ndmo);
        v("ivar_orig", ivar_orig);
        v("rvar_orig", rvar_orig);
    }

    // Calls v(name, member) for every scalar of this group.
    template <class V>
    void visit_scalars(V&& v) {
        v("slrfile", slrfile);
        v("rhfile", rhfile);
        v("wndfile", wndfile);
        v("petfile", petfile);
        v("calfile", calfile);
        v("atmofile", atmofile);
        v("septdb", septdb);
        v("lucfile", lucfile);
        v("dpd_file", dpd_file);
        v("wpd_file", wpd_file);
        v("rib_file", rib_file);
        v("sfb_file", sfb_file);
        v("prog", prog);
        v("date", date);
        v("time", time);
        v("zone", zone);
    }

    // Calls v(name, member) for every fixed-size table of this group.
    template <class V>
    void visit_tables(V&& v) {
        v("rfile", rfile);
        v("tfile", tfile);
        v("title", title);
        v("heds", heds);
        v("hedb", hedb);
        v("hedr", hedr);
        v("hedrsv", hedrsv);
        v("hedwtr", hedwtr);
        v("cpnm", cpnm);
        v("pname", pname);
        v("fertnm", fertnm);
        v("tillnm", tillnm);
        v("urbname", urbname);
        v("ida_lup", ida_lup);
        v("iyr_lup", iyr_lup);
        v("fname", fname);
    }
};

}  // namespace zelk
