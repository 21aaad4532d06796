// The run-end summary of a pass (stdaa): the closing pages of "output.std"
// (first pass) or "output2.std" (later passes of a two-pass run).
//
// Sections, in order: final values heading; irrigation of each irrigated
// HRU (only when some HRU was irrigated); mean yield and harvested biomass
// of each crop of every HRU's rotation (kg/ha per harvest); HRU statistics
// (average-annual water, sediment, nutrient and plant values with the HRU's
// soil, area, curve number, available water and slope-length factor);
// average monthly basin values; basin stress days; average-annual basin
// water and sediment; impounded water; nutrients with the initial and final
// soil stocks; bacteria; septic loads. Everything is printed as writeaa left
// it; nothing of the record changes.
#include <algorithm>
#include <utility>
#include <vector>

#include "output/finite_rows.h"
#include "output/headout.h"
#include "output/summary.h"
#include "output/table_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"

namespace zelk {

namespace {

constexpr float kMinIrrigation = 0.0001f;  // mm a year: an HRU below it has no row

// Whether v, rounded to one decimal, fits 8 columns (with its sign).
bool fits_f8_1(float v) { return v < 999999.95f && v > -99999.95f; }

// Fields and values are matched by position, so the arguments of a write must follow its layout in
// number, order and type. A field added, dropped or moved in a string here needs the same change
// in the function that writes it, and a table's heading layout has to keep its columns above those
// of the row layout.
struct SummaryLayouts {
    // Page header: "1" and the program line (the date and time fields get
    // no value), then the run title.
    Layout page = compile_layout("('1',/,T5,A80,T105,2(A2,'/'),A2,5X,2(I2,':'),I2)");
    Layout final_values = compile_layout("(T5,'FINAL VALUES',/)");
    Layout irr_heading = compile_layout(
        "(/,/,T21,'IRRIGATION - AVE. ANNUAL',/,T14,'HRU',T27,'NO.OF ',T44,'VOLUME',/,T14,'NO.',"
        "T24,'APPLICATIONS',T42,'APPLIED(MM)',/)");
    Layout irr_row = compile_layout("(11X,I6,9X,I4,13X,F8.3)");
    Layout plant_heading = compile_layout("(44X,'Average Plant Values (kg/ha)',/)");
    Layout bare = compile_layout("(1X,' HRU ',I7,A)");
    // Each crop takes three items (code, yield, biomass), and the group has room for six crops on
    // a line. The two integers in front are the HRU and its subbasin.
    Layout crops = compile_layout(
        "(1X,' HRU ',I7,' SUB',I4,1X,6(A4,'  Yld =',F8.1,1X,'BIOM = ',F8.1,2X))");
    // Form for the second file: it has no subbasin field and no labels, so the item list must
    // leave the subbasin number out.
    Layout crops2 = compile_layout("(1X,'HRU ',I6,1X,6(A4,2F8.1,2X))");
    Layout hru_heading = compile_layout("(/,T5,'HRU STATISTICS',/,/,T17,'AVE ANNUAL VALUES',/)");
    Layout hru_columns = compile_layout(
        "(3X,'HRU',T8,' SUB',T14,'SOIL',T25,'AREAkm2',T36,'CN',T43,'AWCmm',T51,'USLE_LS',T60,"
        "'IRRmm',T67,'AUTONkh ',T75,'AUTOPkh ',T84,'MIXEF',T90,'PRECmm',T97,'SURQGENmm',T109,"
        "'GWQmm',T118,'ETmm',T125,'SEDth ',T132,'NO3kgh ',T140,'ORGNkgh ',T148,'BIOMth',T157,"
        "'YLDth',T164,'SURQmm')");
    // The area has an exponent field of its own because small HRUs would vanish in F8.2: 0.0042
    // km2 prints as .420E-02 instead of 0.00. The 17 fields after it match the 17 entries of the
    // values array in hru_statistics.
    Layout hru_row = compile_layout("(I7,I4,3X,A8,3X,E8.3,17F8.2)");
    Layout month_heading = compile_layout(
        "(/,/,/,T17,'AVE MONTHLY BASIN VALUES',/,T20,'SNOW',T46,'WATER',T66,'SED',/,T3,'MON',"
        "T11,'RAIN',T20,'FALL',T27,'SURF Q',T37,'LAT Q',T46,'YIELD',T58,'ET',T64,'YIELD',T75,"
        "'PET',/,T11,'(MM)',T20,'(MM)',T29,'(MM)',T38,'(MM)',T47,'(MM)',T56,'(MM)',T63,"
        "'(T/HA)',T74,'(MM)')");
    // Only eight of the 14 value fields are filled, one for each title of the month heading; the
    // row ends after the eighth.
    Layout month_row = compile_layout("(I5,14F9.2)");
    Layout stress = compile_layout(
        "(/,T5,' AVE ANNUAL BASIN STRESS DAYS',/,T15,' WATER STRESS DAYS = ',F8.2,/,T15,"
        "' TEMPERATURE STRESS DAYS = ',F8.2,/,T15,' NITROGEN STRESS DAYS = ',F8.2,/,T15,"
        "' PHOSPHORUS STRESS DAYS = ',F8.2,/,T15,' AERATION STRESS DAYS = ',F8.2)");
    Layout water = compile_layout(
        "(T10,'AVE ANNUAL BASIN VALUES',/,/,T15,'PRECIP = ',F8.1,' MM',/,T15,'SNOW FALL =',F8.2,"
        "' MM',/,T15,'SNOW MELT = ',F8.2,' MM',/,T15,'SUBLIMATION = ',F8.2,' MM',/,T15,"
        "'SURFACE RUNOFF Q = ',F8.2,' MM',/,T15,'LATERAL SOIL Q =',F8.2,' MM',/,T15,"
        "'TILE Q = ',F8.2,' MM',/,T15,'GROUNDWATER (SHAL AQ) Q = ',F8.2,' MM',/,T15,"
        "'GROUNDWATER (DEEP AQ) Q = ',F8.2,' MM',/,T15,'REVAP (SHAL AQ => SOIL/PLANTS) =',F8.2,"
        "' MM',/,T15,'DEEP AQ RECHARGE = ',F8.2,' MM',/,T15,'TOTAL AQ RECHARGE =',F8.2,' MM',/,"
        "T15,'TOTAL WATER YLD = ',F8.2,' MM',/,T15,'PERCOLATION OUT OF SOIL =',F8.2,' MM',/,T15,"
        "'ET = ',F8.1,' MM',/,T15,'PET = ',F8.1,'MM',/,T15,'TRANSMISSION LOSSES = ',F8.2,' MM',/,"
        "T15,'SEPTIC INFLOW = ',F10.2,' MM',/,T15,'TOTAL SEDIMENT LOADING =  ',F8.3,' T/HA')");
    Layout impounded = compile_layout(
        "(T15,'TILE FROM IMPOUNDED WATER =  ',F8.3,' (MM)',/,T15,"
        "'EVAPORATION FROM IMPOUNDED WATER =  ',F8.3,' (MM)',/,T15,"
        "'SEEPAGE INTO SOIL FROM IMPOUNDED WATER = ',F8.3,' (MM)',/,T15,"
        "'OVERFLOW FROM IMPOUNDED WATER = ',F8.3,' (MM)')");
    Layout nutrients_heading = compile_layout("(T15,'AVE ANNUAL BASIN VALUES')");
    Layout nutrients = compile_layout(
        "(/,/,T15,'NUTRIENTS',/,T20,'ORGANIC N =  ',F8.3,' (KG/HA)',/,T20,'ORGANIC P =  ',F8.3,"
        "' (KG/HA)',/,T20,'NO3 YIELD (SQ) =  ',F8.3,' (KG/HA)',/,T20,'NO3 YIELD (LAT) = ',F8.3,"
        "' (KG/HA)',/,T20,'NO3 YIELD (TILE) = ',F8.3,' (KG/HA)',/,T20,'SOLP YIELD (TILE) = ',"
        "F8.3,'(KG/HA)',/,T20,'SOLP YIELD (SURF INLET RISER) = ',F8.3,' (KG/HA)',/,T20,"
        "'SOL P YIELD = ',F8.3,' (KG/HA)',/,T20,'NO3 LEACHED =  ',F8.3,' (KG/HA)',/,T20,"
        "'P LEACHED =  ',F8.3,' (KG/HA)',/,T20,'N UPTAKE =  ',F8.3,' (KG/HA)',/,T20,"
        "'P UPTAKE = ',F8.3,' (KG/HA)',/,T20,'NO3 YIELD (GWQ) =  ',F8.3,' (KG/HA)')");
    Layout p_flows = compile_layout(
        "(T20,'ACTIVE TO SOLUTION P FLOW =  ',F12.3,' (KG/HA)',/,T20,"
        "'ACTIVE TO STABLE P FLOW =  ',F12.3,' (KG/HA)',/,T20,'N FERTILIZER APPLIED = ',F9.3,"
        "' (KG/HA)',/,T20,'P FERTILIZER APPLIED = ',F9.3,' (KG/HA)',/,T20,'N FIXATION = ',F9.3,"
        "' (KG/HA)',/,T20,'DENITRIFICATION = ',F9.3,' (KG/HA)')");
    Layout humus = compile_layout(
        "(T20,'HUMUS MIN ON ACTIVE ORG N =  ',F8.3,' (KG/HA)',/,T20,"
        "'ACTIVE TO STABLE ORG N =  ',F8.3,' (KG/HA)',/,T20,'HUMUS MIN ON ACTIVE ORG P = ',F8.3,"
        "' (KG/HA)',/,T20,'MIN FROM FRESH ORG N = ',F8.3,' (KG/HA)',/,T20,"
        "'MIN FROM FRESH ORG P = ',F8.3,' (KG/HA)')");
    Layout stocks = compile_layout(
        "(T20,'NO3 IN RAINFALL =  ',F8.3,' (KG/HA)',/,T20,'INITIAL NO3 IN SOIL =  ',F10.3,"
        "' (KG/HA)',/,T20,'FINAL NO3 IN SOIL =  ',F12.3,' (KG/HA)',/,T20,"
        "'INITIAL ORG N IN SOIL =  ',F10.3,' (KG/HA)',/,T20,'FINAL ORG N IN SOIL =  ',F12.3,"
        "' (KG/HA)',/,T20,'INITIAL MIN P IN SOIL =  ',F10.3,' (KG/HA)',/,T20,"
        "'FINAL MIN P IN SOIL =  ',F12.3,' (KG/HA)',/,T20,'INITIAL ORG P IN SOIL =  ',F10.3,"
        "' (KG/HA)',/,T20,'FINAL ORG P IN SOIL =  ',F10.3,' (KG/HA)',/,T20,'NO3 IN FERT =  ',"
        "F8.3,' (KG/HA)',/,T20,'AMMONIA IN FERT =  ',F8.3,' (KG/HA)',/,T20,'ORG N IN FERT =  ',"
        "F8.3,' (KG/HA)',/,T20,'MINERAL P IN FERT =  ',F8.3,' (KG/HA)',/,T20,"
        "'ORG P IN FERT =  ',F8.3,' (KG/HA)',/,T20,'N REMOVED IN YIELD =  ',F8.3,' (KG/HA)',/,"
        "T20,'P REMOVED IN YIELD =  ',F8.3,' (KG/HA)',/,T20,'AMMONIA VOLATILIZATION =  ',F8.3,"
        "' (KG/HA)',/,T20,'AMMONIA NITRIFICATION = ',F10.3,' (KG/HA)',/,T20,"
        "'NO3 EVAP-LAYER 2 TO 1 = ',F8.3)");
    // Bacteria: an empty line, a line per count, an empty line. A count
    // too wide for F8.1 (counts per ha run into millions) takes the
    // exponent form of the same width rather than a field of asterisks.
    Layout bacteria_gap = compile_layout("(A)");
    Layout bacteria_fixed = compile_layout("(T20,A,F8.1,' (No/HA)')");
    // ES8.1 still fits the width with a minus sign: -2.5E+06 takes exactly 8 columns.
    Layout bacteria_exponent = compile_layout("(T20,A,ES8.1,' (No/HA)')");
    Layout septic = compile_layout(
        "(T20,'NITRATE SEPTIC = ',F12.2,' (kg/ha)',/,T20,'AMMONIA SEPTIC = ',F12.2,' (kg/ha)',/,"
        "T20,'ORG N SEPTIC = ',F12.2,' (kg/ha)',/,T20,'FRESH ORGN SEPTIC = ',F12.2,' (kg/ha)',/,"
        "T20,'ORG P SEPTIC = ',F12.2,' (kg/ha)',/,T20,'FRESH ORGP SEPTIC = ',F12.2,' (kg/ha)',/,"
        "T20,'SOL P SEPTIC = ',F12.2,' (kg/ha)',/,T20,'BOD SEPTIC = ',F12.2,' (kg/ha)')");
};

// The layouts are compiled once, on the first call, and reused by later writes and later passes; a
// static local also makes that first call thread-safe.
const SummaryLayouts& layouts() {
    static const SummaryLayouts l;
    return l;
}

// Starts a new page: the leading "1" is the Fortran carriage control for a page break. stdaa calls
// this twice and basin_values twice, so a summary has four pages.
void page_header(const Parm& p, Unit& u) {
    u.write_fmt(layouts().page, p.prog);
    write_run_title(p, u);
}

// The total over the HRUs is taken first because the heading must not appear when nothing was
// irrigated. Nothing is written in that case, and the caller goes on with the next page.
void irrigation(const Parm& p, Unit& u) {
    float total = 0.0f;
    for (int j = 1; j <= p.nhru; ++j) total += p.aairr(j);
    if (total <= 0.0f) return;
    const SummaryLayouts& l = layouts();
    u.write_fmt(l.irr_heading);
    // The row test is stricter than the heading test: with a single HRU at 0.00005 mm the total is
    // above zero, so the heading is printed with no row under it.
    for (int j = 1; j <= p.nhru; ++j)
        if (p.aairr(j) > kMinIrrigation) u.write_fmt(l.irr_row, j, p.irn(j), p.aairr(j));
}

// Plant code of crop slot k of HRU j's rotation ("NOCR" for a slot without
// a plant).
OutItem crop_code(const Parm& p, int k, int j) {
    // The slot holds a plant number that indexes the plant table from 1. The range test comes
    // before the lookup, so a zero or a number past the table's count gives the four-letter
    // filler, which fills the A4 field like a real code.
    const int plant = p.idplrot(k, j);
    if (plant >= 1 && plant <= p.cpnm.count) return out(p.cpnm(plant));
    return out("NOCR");
}

// Writes one record per HRU, building its items in the order in which the chosen layout consumes
// them. first_file decides both the layout and whether the subbasin number is among the items; the
// two choices must stay together.
void plant_values(const Parm& p, Unit& u, bool first_file) {
    const SummaryLayouts& l = layouts();
    u.write_fmt(l.plant_heading);
    // Upper bound for the crop slots, so that k stays inside both the rotation and the yield array
    // even when an HRU's crop count is larger.
    const int crops = static_cast<int>(std::min(p.idplrot.extent(1), p.yldn.extent(1)));
    std::vector<OutItem> items;
    for (int j = 1; j <= p.nhru; ++j) {
        const int slots = std::min(p.mcrhru(j), crops);
        // An HRU without crops still gets a line, in the same form in both files, so the list has
        // no gaps in its HRU numbers.
        if (slots < 1) {
            u.write_fmt(l.bare, j, " BARE");
            continue;
        }
        // The vector is shared by the HRUs to reuse its memory; without the clear, the crops of
        // the HRU before would be printed again.
        items.clear();
        items.push_back(out(j));
        // In the second file this integer would land on the A4 field of the first crop code and
        // shift the items after it.
        if (first_file) items.push_back(out(p.hru_sub(j)));
        for (int k = 1; k <= slots; ++k) {
            const float crop[] = {p.yldn(k, j), p.bio_aahv(k, j)};
            check_row(p, ObjectKind::hru, j, RowNames{"output.std (crop yields)"}, crop, 2);
            items.push_back(crop_code(p, k, j));
            items.push_back(out(p.yldn(k, j)));
            items.push_back(out(p.bio_aahv(k, j)));
        }
        // The item count varies with the rotation: two crops make 2 + 2*3 = 8 items in the first
        // file and 1 + 2*3 = 7 in the second.
        u.write_items(first_file ? l.crops : l.crops2, items.data(), static_cast<int>(items.size()));
    }
}

// Prints one row per HRU, bare ones included, mixing fixed properties such as curve number and
// area with the average-annual sums.
void hru_statistics(const Parm& p, Unit& u) {
    const SummaryLayouts& l = layouts();
    u.write_fmt(l.hru_heading);
    u.write_fmt(l.hru_columns);
    for (int j = 1; j <= p.nhru; ++j) {
        const auto a = [&](int s) { return p.hruaao(s, j); };
        // The order is that of the titles in hru_columns, from CN to SURQmm. Two columns add a
        // pair of slots: GWQmm is 5 plus 6, and NO3 is 37 plus 38.
        const float values[] = {p.cn2(j),  p.sol_sumfc(j), p.usle_ls(j), a(22),
                                a(28),     a(29),          p.sumix(j),   a(1),
                                a(19),     a(5) + a(6),    a(12),        a(14),
                                a(37) + a(38), a(35),      p.bio_aams(j), p.yldaa(j),
                                a(4)};
        const int n = static_cast<int>(sizeof values / sizeof values[0]);
        // The row is checked before it is written, under the HRU's number and the table's name, so
        // that a bad value can be traced to its source.
        check_row(p, ObjectKind::hru, j, RowNames{"output.std (HRU statistics)"}, values, n);
        const OutItem items[] = {out(j), out(p.hru_sub(j)), out(p.snam(j)), out(p.hru_km(j)), out_run(values, n)};
        u.write_items(l.hru_row, items, static_cast<int>(sizeof items / sizeof items[0]));
    }
}

void monthly_basin_values(const Parm& p, Unit& u) {
    const SummaryLayouts& l = layouts();
    u.write_fmt(l.month_heading);
    for (int m = 1; m <= 12; ++m) {
        // The months run along the first index, so the eight values of one month lie 12 floats
        // apart. For March they sit at offsets 2, 14, 26 and so on to 86 from the start of the
        // array; changing the first extent means changing this stride.
        const OutItem items[] = {out(m), out_strided(&p.wshd_aamon(m, 1), 8, 12)};
        u.write_items(l.month_row, items, 2);
    }
}

// The stress days go under the monthly table on the current page; water with impounded water, and
// then nutrients with bacteria and septic loads, each open a page of their own.
void basin_values(const Parm& p, Unit& u) {
    const SummaryLayouts& l = layouts();
    // Basin slots are numbered differently from HRU slots: 12 is sediment here but
    // evapotranspiration in hru_statistics, so slot numbers can't be carried from one to the
    // other.
    const auto a = [&](int s) { return p.wshdaao(s); };
    u.write_fmt(l.stress, p.wshd_wstrs, p.wshd_tstrs, p.wshd_nstrs, p.wshd_pstrs, p.wshd_astrs);
    page_header(p, u);
    // The slots are out of numeric order because they follow the printed lines: 39, 36 and 37 are
    // snowfall, snowmelt and sublimation, and 6, the water yield, comes before 5, the percolation.
    u.write_fmt(l.water, a(1), a(39), a(36), a(37), a(3), a(4), a(109), a(104), a(113), a(105),
                a(106), a(107), a(6), a(5), a(7), a(108), a(38), p.wshd_sepmm, a(12));
    u.write_fmt(l.impounded, p.spadyo, p.spadyev, p.spadysp, p.spadyosp);
    page_header(p, u);
    u.write_fmt(l.nutrients_heading);
    u.write_fmt(l.nutrients, a(40), a(41), a(42), a(45), a(111), p.wshd_ptile, p.wshd_pinlet,
                a(43), a(46), p.wshd_plch, a(44), p.wshd_pup, a(110));
    u.write_fmt(l.p_flows, p.wshd_pal, p.wshd_pas, p.wshd_ftotn, p.wshd_ftotp, p.wshd_fixn,
                p.wshd_dnit);
    u.write_fmt(l.humus, p.wshd_hmn, p.wshd_rwn, p.wshd_hmp, p.wshd_rmn, p.wshd_rmp);
    // Initial and final stocks alternate for nitrate, organic N, mineral P and organic P; swapping
    // two arguments would still print, under the wrong label.
    u.write_fmt(l.stocks, p.wshd_raino3, p.basno3i, p.basno3f, p.basorgni, p.basorgnf, p.basminpi,
                p.basminpf, p.basorgpi, p.basorgpf, p.wshd_fno3, p.wshd_fnh3, p.wshd_forgn,
                p.wshd_fminp, p.wshd_forgp, p.wshd_yldn, p.wshd_yldp, p.wshd_voln, p.wshd_nitn,
                p.sno3up);
    const std::pair<const char*, float> counts[] = {
        {"DIE-GRO P Q =  ", p.sdiegropq},    {"DIE-GRO LP Q =  ", p.sdiegrolpq},
        {"DIE-GRO P SED = ", p.sdiegrops},   {"DIE-GRO LP SED = ", p.sdiegrolps},
        {"BACT P RUNOFF = ", p.sbactrop},    {"BACT LP RUNOFF = ", p.sbactrolp},
        {"BACT P SEDIMENT = ", p.sbactsedp}, {"BACT LP SEDIMENT = ", p.sbactsedlp},
        {"BACT P INCORP = ", p.sbactlchp},   {"BACT LP INCORP = ", p.sbactlchlp}};
    u.write_fmt(l.bacteria_gap, "");
    // The form is chosen per count, so one wide value leaves the other lines alone: 1200 prints as
    // 1200.0, while 2500000 would need nine columns in fixed form and prints as 2.5E+06.
    for (const auto& [label, v] : counts)
        u.write_fmt(fits_f8_1(v) ? l.bacteria_fixed : l.bacteria_exponent, label, v);
    u.write_fmt(l.bacteria_gap, "");
    u.write_fmt(l.septic, p.wshd_sepno3, p.wshd_sepnh3, p.wshd_seporgn, p.wshd_sepfon,
                p.wshd_seporgp, p.wshd_sepfop, p.wshd_sepsolp, p.wshd_sepbod);
}

}  // namespace

// Expects the averages to be in place already, since it divides nothing by the years. The calls
// below fix the page order, and each section writes straight after the one before it.
void stdaa(Parm& p) {
    Unit* u = summary_unit(p);
    // A pass after the first in a run without isproj 1 has no summary file, so nothing is written.
    if (u == nullptr) return;
    page_header(p, *u);
    u->write_fmt(layouts().final_values);
    irrigation(p, *u);
    // This page starts even when no irrigation was printed; the first page then holds just the
    // final values heading. The HRU and monthly tables follow the plant values without a header of
    // their own.
    page_header(p, *u);
    // The same test on iscen makes summary_unit pick the first file, so the crop layout and the
    // file it goes to agree; a change to one needs the other.
    plant_values(p, *u, p.iscen == 1);
    hru_statistics(p, *u);
    monthly_basin_values(p, *u);
    basin_values(p, *u);
}

}  // namespace zelk
