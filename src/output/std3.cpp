// Yearly page header of the run summary.
//
// std3 runs at the start of every simulated year of every pass, warm-up
// years included, right after the yearly reset. The first pass writes to
// "output.std" (unit 26); the second pass of a run with isproj 1 writes to
// "output2.std" (unit 19); any other pass writes nothing. The page names
// the year of the run (1 to nbyr), not the calendar year, and carries the
// three-line column heading of the basin rows below it.
//
// Reads: iscen, isproj, prog, title, curyr.
#include "output/headout.h"
#include "output/std_pages.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

struct YearLayouts {
    // The program line without the date and time fields: the line ends
    // after the program line.
    Layout program = compile_layout("('1',/,T5,A80,T105,2(A2,'/'),A2,5X,2(I2,':'),I2)");
    Layout year = compile_layout("('Annual Summary for Watershed in year ',I4,' of simulation',/)");
    Layout columns = compile_layout(
        "('UNIT',T41,'PERCO',T50,'TILE',T81,'WATER',T91,'SED',T99,'NO3',T107,'NO3',T115,'NO3',"
        "T123,'NO3',T134,'N',T142,'P',T150,'P',/,"
        "'TIME',T10,'PREC',T18,'SURQ',T26,'LATQ',T35,'GWQ',T42,'LATE',T53,'Q',T59,'SW',T68,'ET',"
        "T75,'PET',T81,'YIELD',T89,'YIELD',T98,'SURQ',T106,'LATQ',T114,'PERC',T122,'CROP',"
        "T128,'ORGANIC',T136,'SOLUBLE',T144,'ORGANIC',T152,'TILENO3',/,"
        "T10,'(mm)',T18,'(mm)',T26,'(mm)',T34,'(mm)',T42,'(mm)',T50,'(mm)',T58,'(mm)',"
        "T66,'(mm)',T74,'(mm)',T82,'(mm)',T90,'(mm)',"
        "T97,'------------------(kg nutrient/ha)--------------------',T152,'(kg/ha)')");
};

const YearLayouts& layouts() {
    static const YearLayouts l;
    return l;
}

}  // namespace

void std3(Parm& p) {
    int unit = 0;
    if (p.iscen == 1)
        unit = 26;
    else if (p.isproj == 1)
        unit = 19;
    else
        return;
    const YearLayouts& l = layouts();
    Unit& u = p.units.unit(UnitRole::output, unit);
    u.write_fmt(l.program, p.prog);
    write_run_title(p, u);
    u.write_fmt(l.year, p.curyr);
    u.write_fmt(l.columns);
}

}  // namespace zelk
