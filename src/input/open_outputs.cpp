// Output files created at start-up: each gets the unit number through which
// its writers address it for the whole run, and the files whose writers
// append rows under a fixed heading get that heading here. Which files are
// created follows the print switches of the master file; a switch compared
// with "= 1" opens nothing for other values, one compared with "> 0" opens
// for any positive value.
//
// Reads: isol, isnow, ia_b, ihumus, iphr, isto, itemp, imgt, iwtr, isproj.
// Writes: the unit table of the record.
#include "input/open_outputs.h"
#include "input/unit_map.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

// The heading layouts, compiled once on first use.
struct HeadingLayouts {
    Layout snu = compile_layout(
        "(T25,'SURFACE',T39,'-------  SOIL PROFILE  -------',/,T8,'DAY',T15,'GISnum',"
        "T25,'SOL_RSD',T37,'SOL_P',T48,'NO3',T57,'ORG_N',T67,'ORG_P',T80,'CN',/,"
        "T26,'(t/ha)',T35,'(kg/ha)',T45,'(kg/ha)',T55,'(kg/ha)',T66,'(kg/ha)')");
    Layout snw = compile_layout(
        "(32X,'SNOW(mm) at ELEVATION BAND (1-10)',/,1X,'DAY','   YR',T14,'GISnum',"
        "T28,'1',T36,'2',T44,'3',T52,'4',T60,'5',T68,'6',T76,'7',T84,'8',T92,'9',T99,'10')");
    Layout sed = compile_layout(
        "(T8,'RCH',T17,'GIS',T23,'MON',T31,'AREAkm2',T40,'SED_INtons',T51,'SED_OUTtons',"
        "T63,'SAND_INtons',T74,'SAND_OUTtons',T87,'SILT_INtons',T98,'SILT_OUTtons',"
        "T111,'CLAY_INtons',T122,'CLAY_OUTtons',T135,'SMAG_INtons',T146,'SMAG_OUTtons',"
        "T160,'LAG_INtons',T171,'LAG_OUTtons',T184,'GRA_INtons',T195,'GRA_OUTtons',"
        "T208,'CH_BNKtons',T220,'CH_BEDtons',T232,'CH_DEPtons',T244,'FP_DEPtons',"
        "T259,'TSSmg/L')");
    Layout a46 = compile_layout("(A46)");
    Layout wql = compile_layout(
        "(18X,'WTEMP(C)',' ALGAE_INppm','  ALGAE_Oppm','  ORGN_INppm',' ORGN_OUTppm',"
        "'   NH4_INppm','  NH4_OUTppm','   NO2_INppm','  NO2_OUTppm','   NO3_INppm',"
        "'  NO3_OUTppm','  ORGP_INppm',' ORGP_OUTppm','  SOLP_INppm',' SOLP_OUTppm',"
        "'  CBOD_INppm',' CBOD_OUTppm','   SAT_OXppm',' DISOX_INppm','  DISOX_Oppm',"
        "' H20VOLUMEm3',' TRVL_TIMEhr')");
    Layout hourq = compile_layout(
        "(T29,'TOTAL',/,T27,'WATER YLD',/,T3,'YEAR',T10,'DAY',T15,'HOUR',T22,'HYD',"
        "T29,'(m**3)')");
    Layout swr = compile_layout(
        "(T20,'Soil Storage (mm)',/,T15,'Layer #',/,T3,'Day',T13,'HRU',T28,'1',T40,'2',"
        "T52,'3',T64,'4',T76,'5',T87,'6',T100,'7',T112,'8',T124,'9',T135,'10')");
    Layout vel = compile_layout("(T17,'CH_VEL',/,T3,'Day',T7,'Year',T18,'(m/s)')");
    Layout dep = compile_layout("(T17,'AVE WATER',/,T3,'Day',T7,'Year',T18,'DEPTH(m)')");
    Layout mgt = compile_layout(management_heading());
    Layout pot = compile_layout(
        "(1X,'SUB',T6,'HRU',T12,'DAY',T17,'YEAR',T26,'VOL-I',T37,'SA-I',T46,'SPILLO',"
        "T56,'POTSEP',T66,'POTEV',T75,'SOL_SW',T85,'TILE-O',T96,'VOL-F',T106,'SA-F',/,"
        "T27,'(mm)',T37,'(ha)',T47,'(mm)',T57,'(mm)',T67,'(mm)',T77,'(mm)',T87,'(mm)',"
        "T97,'(mm)',T107,'(ha)')");
    Layout septic = compile_layout("(3A5,30A15)");
    Layout tolmen = compile_layout(
        "(3X,'yr',2X,'day',5X,'res_vol',7X,'res_no3',7X,'ressa',6X,'conc_n',4X,'con_nirr',"
        "6X,'nsetlr',5X,'theta_n',7X,'tmpav',6X,'nitrok',/,15X,'m3',12X,'kg',12X,'ha',"
        "9X,'kg/m3',5X,'kg/m3',9X,'--',9X,'--',12X,'deg c',6X,'--')");

    // Five lines: three of column titles, a rule of 293 underscores and an
    // empty line.
    static std::string management_heading() {
        std::string s =
            "(2X,'Sub',2X,'Hru',2X,'Year',3X,'Mon',3X,'Day','   AREAkm2',3X,'crop/fert/pest',"
            "4X,'Operation',4X,'phubase',3X,'phuacc',4X,'sol_sw',4X,'bio_ms',3X,'sol_rsd',"
            "7X,'sol',7X,'sol',5X,'yield',3X,'irr amt',5X,'amt',5X,'mix eff',5X,'strsn',"
            "5X,'strsp',3X,'strstmp',5X,'strsw',5X,'strsa',2X,'irrsc',2X,'irrno',5X,'grain',"
            "3X,'biomass',5X,'tuber',3X,'residue',7X,'nit',6X,'phos',/,"
            "111X,' sumno3',2X,' sumsolp',23X,'frt-kg',17X,' sum',6X,' sum',6X,' sum',"
            "6X,' sum',6X,' sum',20X,'yld',6X,'yld',8X,'yld',6X,'yld',9X,'yld',6X,'yld',/,"
            "85X,'mm',6X,'kg/ha',5X,'kg/ha',5X,'kg/ha',5X,'kg/ha',5X,'kg/ha',5X,'mm',"
            "4X,'or dwfert',3X,'frac',6X,'fertno3',7X,'nh3',6X,'orgn',6X,'solp',6X,'orgp',"
            "19X,'kg/ha',4X,'kg/ha',6X,'kg/ha',4X,'kg/ha',7X,'kg/ha',5X,'kg/ha',/,'";
        s.append(293, '_');
        s += "',/)";
        return s;
    }
};

const HeadingLayouts& layouts() {
    static const HeadingLayouts l;
    return l;
}

// Output units are kept for the whole run, apart from the plain units that
// readers open and close; the writers find them as (UnitRole::output, unit).
// Line lengths noted below are the widest lines a file's writers may write.
Unit& create(Parm& p, int unit, const char* name) {
    return unit_map::open_write(p.units, unit_map::output(unit), name);
}

// A file that no writer of the run writes to: created empty when absent,
// otherwise left as it was.
void create_unwritten(Parm& p, int unit, const char* name) {
    std::error_code ec;
    if (!std::filesystem::exists(name, ec)) create(p, unit, name);
}

}  // namespace

void open_soil_nutrient_output(Parm& p) {
    if (p.isol != 1) return;
    create(p, 121, "output.snu").write_fmt(layouts().snu);
}

void open_snow_output(Parm& p) {
    if (p.isnow != 1) return;
    create(p, 115, "output.snw").write_fmt(layouts().snw);
}

void open_main_outputs(Parm& p) {
    const HeadingLayouts& h = layouts();
    create(p, 24, "input.std");
    create(p, 26, "output.std");
    create(p, 28, "output.hru");  // lines of up to 1500 characters
    if (p.ia_b == 1) create(p, 33333, "outputb.hru");
    create(p, 30, "output.pst");  // 600
    create(p, 31, "output.sub");  // 600
    if (p.ia_b == 1) create(p, 66666, "outputb.sub");
    create(p, 7, "output.rch");    // 800
    create(p, 8, "output.rsv");    // 800
    if (p.ia_b == 1) create(p, 77777, "outputb.rch");
    create(p, 84, "output.sed").write_fmt(h.sed);  // 800

    Unit& sedfil = create(p, 77778, "bmp-sedfil.out");
    sedfil.write_fmt(h.a46, "Sed-Fil Basins Configuration");
    sedfil.write_fmt(h.a46, "");
    Unit& ri = create(p, 77779, "bmp-ri.out");
    ri.write_fmt(h.a46, "Retention-Irrigation Basins Configuration");
    ri.write_fmt(h.a46, "");

    if (p.ihumus == 1) create(p, 82, "output.wql").write_fmt(h.wql);
    if (p.iphr > 0) create(p, 83, "hourq.out").write_fmt(h.hourq);
    create_unwritten(p, 11, "rch.dat");
    create_unwritten(p, 12, "hru.dat");
    create_unwritten(p, 13, "sub.dat");
    create_unwritten(p, 14, "rsv.dat");
    create(p, 11123, "hyd.out");
    create(p, 16, "chan.deg");
    create(p, 18, "zelk.qst");
    if (p.isto > 0) create(p, 129, "output.swr").write_fmt(h.swr);
    if (p.itemp == 1) {
        create(p, 141, "output.vel").write_fmt(h.vel);
        create(p, 142, "output.dep").write_fmt(h.dep);
    }
}

void open_management_output(Parm& p) {
    if (p.imgt != 1) return;
    create(p, 143, "output.mgt").write_fmt(layouts().mgt);  // 600
}

void open_impoundment_outputs(Parm& p) {
    if (p.iwtr != 1) return;
    create(p, 29, "output.wtr");  // 800
    create(p, 125, "output.pot").write_fmt(layouts().pot);
}

void open_last_outputs(Parm& p) {
    const HeadingLayouts& h = layouts();
    if (p.isproj == 1) {
        create(p, 19, "output2.std");
        create(p, 20, "output2.rch");  // 600
        create(p, 21, "output2.hru");  // full HRU rows
        create(p, 22, "output2.rsv");  // 800
    }
    Unit& septic = create(p, 173, "septic.out");
    septic.write_fmt(h.septic, "HRU", "YEAR", "DAY", "Precip", "PERC", "sol_ul", "sol_st",
                     "sol_fc", "nh3init", "nh3bgn", "nh3end", "no3init", "no3bgn", "no3end",
                     "nitrN", "denitrN", "solpinit", "solpbgn", "solpend", "solpconc");
    septic.write_fmt(h.septic, "#", "", "", "(mm)", "(m3)", "(mm)", "(mm)", "(mm)",
                     "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)",
                     "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(mg/l)");
    create(p, 2222, "tolmen.out").write_fmt(h.tolmen);  // 800
}

}  // namespace zelk
