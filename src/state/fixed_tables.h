// Variables whose size does not depend on the project: file names, titles,
// database names, calendar tables. The name, title and land-use update
// tables are FixedTable members (1-based, held inside the record, never
// created); the eight small calendar, clock and snapshot tables are arrays
// that allocate_parms creates with fixed extents.
#pragma once

#include "state/fixed_table.h"
#include "support/array.h"
#include "support/text.h"

namespace zelk {

struct Extents;
class ArrayMaker;

struct FixedTables {
    // --- file names
    FixedTable<Text<13>, 18> rfile;  // precipitation data files (file i on unit 100 + i)
    FixedTable<Text<13>, 18> tfile;  // temperature data files (file i on unit 118 + i)
    Text<13> slrfile;  // solar radiation data file, or blank
    Text<13> rhfile;  // relative humidity data file, or blank
    Text<13> wndfile;  // wind speed data file, or blank
    Text<13> petfile;  // potential evapotranspiration data file, or blank
    Text<13> calfile;  // calibration file named by the master file (unused)
    Text<13> atmofile;  // atmospheric deposition file, or blank
    Text<13> septdb;  // septic database file (lower case), or blank
    Text<13> lucfile;  // unused file name
    Text<13> dpd_file;  // detention pond file of the subbasin being read
    Text<13> wpd_file;  // wet pond file of the subbasin being read
    Text<13> rib_file;  // retention-irrigation basin file of the subbasin being read
    Text<13> sfb_file;  // sedimentation-filtration basin file of the subbasin being read

    // --- titles
    Text<80> prog;  // program identification printed at the top of the reports
    FixedTable<Text<4>, 60> title;  // run title from the master file, 4 characters a piece
    FixedTable<Text<13>, 78> heds;  // column titles of the HRU output values
    FixedTable<Text<13>, 22> hedb;  // column titles of the subbasin output values
    FixedTable<Text<13>, 46> hedr;  // column titles of the printable reach output values
    FixedTable<Text<13>, 41> hedrsv;  // column titles of the reservoir output values
    FixedTable<Text<13>, 40> hedwtr;  // column titles of the impoundment output values

    // --- database names by record number
    FixedTable<Text<4>, 5000> cpnm;  // plant codes by plant number
    FixedTable<Text<17>, 300> pname;  // pesticide names by pesticide number
    FixedTable<Text<8>, 200> fertnm;  // fertiliser names by fertiliser number
    FixedTable<Text<8>, 550> tillnm;  // tillage names by tillage number
    FixedTable<Text<4>, 1000> urbname;  // urban land type codes by urban type number

    // --- land-use updates
    FixedTable<int, 100> ida_lup;  // day of year of each land-use update
    FixedTable<int, 100> iyr_lup;  // year of each land-use update
    FixedTable<Text<17>, 50> fname;  // land-use file of each update

    // --- date and time of the run
    Text<8> date;  // unused date field
    Text<10> time;  // unused time field
    Text<5> zone;  // unused time zone field
    Array1<int> values;  // clock at the start of the run: year, month, day, UTC offset, hour, minute, second, ms

    // --- calendar, random streams, saved scalars
    Array1<int> ndays;  // days before each month of the current year (entry 13: days of the year)
    Array1<int> ndays_leap;  // days before each month of a leap year
    Array1<int> ndays_noleap;  // days before each month of a common year
    Array1<int> idg;  // random-number stream used for each purpose
    Array1<int> ndmo;  // days of each calendar month simulated after the warm-up
    Array1<int> ivar_orig;  // saved year and weather-source switches for repeated passes
    Array1<float> rvar_orig;  // saved basin storages for repeated passes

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
