// Output files created at start-up: each gets the unit number through which
// its writers address it for the whole run, and the files whose writers
// append rows under a fixed heading get that heading here. Which files are
// created follows the print switches of the master file and the basin
// file's carbon model; a switch compared with "= 1" opens nothing for other
// values, one compared with "> 0" opens for any positive value.
//
// Before any file is created, every output that the run will open (and the
// end marker "fin.fin") is checked against the input files of the project
// (those named by the master and basin files and those already read), so
// that a clash ends the run naming where the input was named and no file
// is emptied.
//
// Reads: isol, isnow, ia_b, ihumus, iphr, isto, itemp, imgt, iwtr, isproj,
// czelk. Writes: the unit table of the record.
#include "input/open_outputs.h"
#include "input/unit_map.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "state/parm.h"
#include "support/fatal.h"
#include "support/format_write.h"
#include "support/list_write.h"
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
    Layout carbon_layers = compile_layout("(3A5,30A15)");
    Layout carbon_daily = compile_layout("(A4,A4,A8,48A16)");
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
Unit& create(Parm& p, int unit, const char* name) {
    return unit_map::open_write(p.units, unit_map::output(unit), name);
}

void sedfil_heading(Unit& u) {
    u.write_fmt(layouts().a46, "Sed-Fil Basins Configuration");
    u.write_fmt(layouts().a46, "");
}

void ri_heading(Unit& u) {
    u.write_fmt(layouts().a46, "Retention-Irrigation Basins Configuration");
    u.write_fmt(layouts().a46, "");
}

void septic_heading(Unit& u) {
    const Layout& f = layouts().septic;
    u.write_fmt(f, "HRU", "YEAR", "DAY", "Precip", "PERC", "sol_ul", "sol_st", "sol_fc", "nh3init", "nh3bgn",
                "nh3end", "no3init", "no3bgn", "no3end", "nitrN", "denitrN", "solpinit", "solpbgn", "solpend",
                "solpconc");
    u.write_fmt(f, "#", "", "", "(mm)", "(m3)", "(mm)", "(mm)", "(mm)", "(kg/ha)", "(kg/ha)", "(kg/ha)",
                "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(mg/l)");
}

void carbon_profile_heading(Unit& u) {
    write_list(u, "year", ";", "day", ";", "hru", ";", "cmass", ";", "sol_rsd", ";", "mancmass");
}

void carbon_layers_heading(Unit& u) {
    u.write_fmt(layouts().carbon_layers, "year", "day", "lay", "hru", "sol_mass", "sol_cmass", "sol_nmass",
                "sol_LS", "sol_LM", "sol_LSC", "sol_LMC", "sol_HSC", "sol_HPC", "sol_BMC", "sol_LSN", "sol_LMN",
                "sol_HPN", "sol_HSN", "sol_BMN", "sol_no3", "sol_fop", "sol_orgp", "sol_actp", "sol_stap",
                "sol_solp");
}

void carbon_daily_heading(Unit& u) {
    u.write_fmt(layouts().carbon_daily, "year", "day", "hru", "rsdc", "sedc", "percc", "latc", "emitc",
                "grainc", "surfq_c", "stoverc", "NPPC", "foc", "rspc", "tot_mass", "tot_cmass", "tot_nmass",
                "tot_LSC", "tot_LMC", "tot_HSC", "tot_HPC", "tot_BMC", "Biom_C", "rwtf", "tot_no3_nh3", "wdntl",
                "ET", "Tillfactor", "SW1", "SW2", "SW3", "SW4", "SW5", "SW6", "SW7", "SW8", "SW9", "SW10",
                "SW11", "WFSC1", "WFSC2", "WFSC3", "WFSC4", "WFSC5", "WFSC6", "WFSC7", "WFSC8", "WFSC9",
                "WFSC10", "WFSC11");
}

// One output file of the start-up: its unit and name, whether this run
// makes it, the heading written at once (none when null) and whether it is
// one of the files that nothing writes to (created only when absent).
struct StartupOutput {
    int unit;
    const char* name;
    bool (*wanted)(const Parm&);
    void (*heading)(Unit&);
    bool unwritten;
};

bool always(const Parm&) { return true; }

// Every output file of the start-up, in the order the files are created.
// Line lengths noted are the widest lines a file's writers may write.
const StartupOutput kOutputs[] = {
    {121, "output.snu", [](const Parm& p) { return p.isol == 1; }, [](Unit& u) { u.write_fmt(layouts().snu); }, false},
    {115, "output.snw", [](const Parm& p) { return p.isnow == 1; }, [](Unit& u) { u.write_fmt(layouts().snw); }, false},
    {24, "input.std", always, nullptr, false},
    {26, "output.std", always, nullptr, false},
    {28, "output.hru", always, nullptr, false},  // lines of up to 1500 characters
    {33333, "outputb.hru", [](const Parm& p) { return p.ia_b == 1; }, nullptr, false},
    {30, "output.pst", always, nullptr, false},  // 600
    {31, "output.sub", always, nullptr, false},  // 600
    {66666, "outputb.sub", [](const Parm& p) { return p.ia_b == 1; }, nullptr, false},
    {7, "output.rch", always, nullptr, false},  // 800
    {8, "output.rsv", always, nullptr, false},  // 800
    {77777, "outputb.rch", [](const Parm& p) { return p.ia_b == 1; }, nullptr, false},
    {84, "output.sed", always, [](Unit& u) { u.write_fmt(layouts().sed); }, false},  // 800
    {77778, "bmp-sedfil.out", always, sedfil_heading, false},
    {77779, "bmp-ri.out", always, ri_heading, false},
    {82, "output.wql", [](const Parm& p) { return p.ihumus == 1; }, [](Unit& u) { u.write_fmt(layouts().wql); }, false},
    {83, "hourq.out", [](const Parm& p) { return p.iphr > 0; }, [](Unit& u) { u.write_fmt(layouts().hourq); }, false},
    {11, "rch.dat", always, nullptr, true},
    {12, "hru.dat", always, nullptr, true},
    {13, "sub.dat", always, nullptr, true},
    {14, "rsv.dat", always, nullptr, true},
    {11123, "hyd.out", always, nullptr, false},
    {16, "chan.deg", always, nullptr, false},
    {18, "zelk.qst", always, nullptr, false},
    {129, "output.swr", [](const Parm& p) { return p.isto > 0; }, [](Unit& u) { u.write_fmt(layouts().swr); }, false},
    {141, "output.vel", [](const Parm& p) { return p.itemp == 1; }, [](Unit& u) { u.write_fmt(layouts().vel); }, false},
    {142, "output.dep", [](const Parm& p) { return p.itemp == 1; }, [](Unit& u) { u.write_fmt(layouts().dep); }, false},
    {143, "output.mgt", [](const Parm& p) { return p.imgt == 1; }, [](Unit& u) { u.write_fmt(layouts().mgt); }, false},  // 600
    {29, "output.wtr", [](const Parm& p) { return p.iwtr == 1; }, nullptr, false},  // 800
    {125, "output.pot", [](const Parm& p) { return p.iwtr == 1; }, [](Unit& u) { u.write_fmt(layouts().pot); }, false},
    {19, "output2.std", [](const Parm& p) { return p.isproj == 1; }, nullptr, false},
    {20, "output2.rch", [](const Parm& p) { return p.isproj == 1; }, nullptr, false},  // 600
    {21, "output2.hru", [](const Parm& p) { return p.isproj == 1; }, nullptr, false},  // full HRU rows
    {22, "output2.rsv", [](const Parm& p) { return p.isproj == 1; }, nullptr, false},  // 800
    {173, "septic.out", always, septic_heading, false},
    {2222, "tolmen.out", always, [](Unit& u) { u.write_fmt(layouts().tolmen); }, false},  // 800
    // Carbon-model files, by the basin file's czelk.
    {100, "czelk_profile.txt", [](const Parm& p) { return p.czelk == 1; }, carbon_profile_heading, false},
    {98, "czelk_profile.txt", [](const Parm& p) { return p.czelk == 2; }, carbon_layers_heading, false},
    {1001, "czelk_daily.txt", [](const Parm& p) { return p.czelk == 2; }, carbon_daily_heading, false},
};

// A file that nothing of the run writes to is made only when absent; one
// that is an input of the project is left alone as well.
bool leave_alone(const Parm& p, const StartupOutput& o) {
    std::error_code ec;
    return std::filesystem::exists(o.name, ec) || p.units.input_file(o.name).has_value();
}

// Ends the run when an input of the project is the file `output`.
void check_not_input(const Parm& p, const char* output) {
    const std::optional<UnitTable::InputFile> in = p.units.input_file(output);
    if (!in) return;
    std::string m = in->origin.empty() ? "the input file \"" + in->name + "\" (read by this run)"
                                       : in->origin + ": the input file \"" + in->name + "\"";
    m += " is the output file \"";
    m += output;
    m += "\" of this run; an input must not be one of the outputs";
    fatal(m);
}

}  // namespace

void check_output_names(const Parm& p) {
    for (const StartupOutput& o : kOutputs) {
        if (o.wanted(p) && !o.unwritten) check_not_input(p, o.name);
    }
    check_not_input(p, "fin.fin");
}

void open_startup_outputs(Parm& p) {
    check_output_names(p);
    for (const StartupOutput& o : kOutputs) {
        if (!o.wanted(p) || (o.unwritten && leave_alone(p, o))) continue;
        Unit& u = create(p, o.unit, o.name);
        if (o.heading != nullptr) o.heading(u);
    }
}

}  // namespace zelk
