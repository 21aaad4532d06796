// Run-start pages: the settings page of the input echo "input.std", the
// opening page of the run summary "output.std" (and "output2.std"), the
// column heading of "hyd.out" and the opening heading of "chan.deg".
//
// Runs once per run, after every input file is read and the derived
// parameters are set. Reads: prog, values, title, nbyr, da_km, igen,
// rndseed and idg (the streams' seeds of HRU 1), pcpsim, tmpsim, ievent,
// idt, ipet, irte, ideg, isubwq, iwq, icrk, isproj. Writes units 24, 26,
// 19, 11123 and 16.
#include <string>

#include "output/headout.h"
#include "output/std_pages.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

constexpr int kSeedUses = 9;

// The seed lines, in the order of the uses of the random streams.
constexpr const char* kSeedUse[kSeedUses] = {
    "wet/dry day prob  ", "radiation         ", "precipitation     ",
    "0.5 hr rainfall   ", "wind speed        ", "irrigation        ",
    "relative humidity ", "max temperature   ", "min temperature   ",
};

std::string seed_layout(int k) {
    return std::string(k == 0 ? "(/," : "(") + "T10,'Initial random number seed: " + kSeedUse[k] +
           "',1X,I14)";
}

struct PageLayouts {
    Layout years = compile_layout(
        "(T10,'Number of years in run: ',I4,/,T10,'Area of watershed: ',F12.3,' km2')");
    Layout cycles = compile_layout("(T10,'Random number generator cycles: ',I4)");
    Layout no_cycles =
        compile_layout("(T10,'Random number generator cycles: 0, use default numbers')");
    Layout seed[kSeedUses] = {
        compile_layout(seed_layout(0)), compile_layout(seed_layout(1)),
        compile_layout(seed_layout(2)), compile_layout(seed_layout(3)),
        compile_layout(seed_layout(4)), compile_layout(seed_layout(5)),
        compile_layout(seed_layout(6)), compile_layout(seed_layout(7)),
        compile_layout(seed_layout(8)),
    };
    Layout pcp_title = compile_layout("(/,T10,'Precipitation data used in run:')");
    Layout gages_read = compile_layout("(T11,'Multiple gages read for watershed')");
    Layout gages_simulated = compile_layout("(T11,'Multiple gages simulated for watershed')");
    Layout daily_rain = compile_layout("(T14,'Daily rainfall data used')");
    Layout subdaily_rain =
        compile_layout("(T14,'Subdaily rainfall data used, summarized every ',I2,'min')");
    Layout tmp_title = compile_layout("(/,T10,'Temperature data used in run:')");
    Layout pet[4] = {
        compile_layout("(/,T10,'PET method used: Priestley-Taylor')"),
        compile_layout("(/,T10,'PET method used: Penman-Monteith')"),
        compile_layout("(/,T10,'PET method used: Hargreaves')"),
        compile_layout("(/,T10,'PET method used: read in values')"),
    };
    Layout option_title = compile_layout("(/,T10,'Rainfall/Runoff/Routing Option:')");
    Layout daily_option = compile_layout(
        "(T11,'Daily rainfall data',/,T11,'Runoff estimated with ','curve number method',/,"
        "T11,'Daily stream routing')");
    Layout subdaily_option = compile_layout(
        "(T11,'Subdaily rainfall data',/,T11,'Runoff estimated with',' Green & Ampt method',/,"
        "T11,'Hourly stream routing')");
    Layout variable_storage = compile_layout("(T12,'Variable Storage routing method')");
    Layout muskingum = compile_layout("(T12,'Muskingum routing method')");
    Layout constant_channel = compile_layout("(T12,'Channel dimensions remain constant')");
    Layout degrading_channel = compile_layout(
        "(T12,'Channel dimensions change due to deposition/degrad','ation')");
    Layout no_subwq = compile_layout("(T12,'Subbasin algae/CBOD loadings not modeled')");
    Layout subwq = compile_layout("(T12,'Subbasin algae/CBOD loadings modeled')");
    Layout no_wq = compile_layout("(T12,'In-stream nutrient transformations not modeled')");
    Layout wq = compile_layout(
        "(T12,'In-stream nutrient transformations modeled using',' QUAL2E equations')");
    Layout cracks = compile_layout("(/,T10,'Crack flow modeled')");

    Layout hyd = compile_layout(
        "('  icode',T11,'ic',T14,'inum1',T20,'inum2',T26,'inum3',T34,'subed',T41,'recmonps',"
        "T50,'reccnstps',T61,'flow(m^3)',T73,'sed(t)',T85,'orgn(kg)',T97,'orgp(kg)',"
        "T109,'nitrate(kg)',T121,'sol.p(kg)',T133,'sol.pst(mg)',T145,'sor.pst(mg)')");
    Layout chan_deg = compile_layout(
        "(/,' Initial Dimen',' Channel Dimensions ',/,' Reach','    Depth (m)','  Width (m)',"
        "'  Slope (m/m)')");
};

const PageLayouts& layouts() {
    static const PageLayouts l;
    return l;
}

// The title block and the years-and-area lines that open "input.std",
// "output.std" and "output2.std".
void write_opening(const Parm& p, Unit& u) {
    write_title_block(p, u);
    u.write_fmt(layouts().years, p.nbyr, p.da_km);
}

// The settings page of "input.std": weather sources, seeds and methods. A
// switch with none of its listed values writes nothing.
void write_settings(const Parm& p, Unit& u) {
    const PageLayouts& l = layouts();
    if (p.igen != 0)
        u.write_fmt(l.cycles, p.igen);
    else
        u.write_fmt(l.no_cycles);
    for (int k = 1; k <= kSeedUses; ++k) u.write_fmt(l.seed[k - 1], p.rndseed(p.idg(k), 1));

    u.write_fmt(l.pcp_title);
    if (p.pcpsim == 1) {
        u.write_fmt(l.gages_read);
        if (p.ievent < 1)
            u.write_fmt(l.daily_rain);
        else
            u.write_fmt(l.subdaily_rain, p.idt);
    } else if (p.pcpsim == 2) {
        u.write_fmt(l.gages_simulated);
    }

    u.write_fmt(l.tmp_title);
    if (p.tmpsim == 1) u.write_fmt(l.gages_read);
    if (p.tmpsim == 2) u.write_fmt(l.gages_simulated);

    if (p.ipet >= 0 && p.ipet <= 3) u.write_fmt(l.pet[p.ipet]);

    u.write_fmt(l.option_title);
    if (p.ievent == 0) u.write_fmt(l.daily_option);
    if (p.ievent == 1) u.write_fmt(l.subdaily_option);
    if (p.irte == 0) u.write_fmt(l.variable_storage);
    if (p.irte == 1) u.write_fmt(l.muskingum);
    if (p.ideg == 0) u.write_fmt(l.constant_channel);
    if (p.ideg == 1) u.write_fmt(l.degrading_channel);
    if (p.isubwq == 0) u.write_fmt(l.no_subwq);
    if (p.isubwq == 1) u.write_fmt(l.subwq);
    if (p.iwq == 0) u.write_fmt(l.no_wq);
    if (p.iwq == 1) u.write_fmt(l.wq);
    if (p.icrk == 1) u.write_fmt(l.cracks);
}

}  // namespace

void std1(Parm& p) {
    UnitTable& units = p.units;
    Unit& echo = units.unit(UnitRole::output, 24);
    write_opening(p, echo);
    write_settings(p, echo);
    write_opening(p, units.unit(UnitRole::output, 26));
    if (p.isproj == 1) write_opening(p, units.unit(UnitRole::output, 19));
    units.unit(UnitRole::output, 11123).write_fmt(layouts().hyd);
    units.unit(UnitRole::output, 16).write_fmt(layouts().chan_deg);
}

}  // namespace zelk
