#include "integration/budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "network/network_fixture.h"
#include "run/run.h"
#include "run/run_detail.h"

namespace zelk::budget {

namespace {

double D(float v) { return static_cast<double>(v); }

Budget* g_budget = nullptr;  // the budget of the run in progress

bool printed(const Parm& q) { return q.curyr > q.nyskip; }

// The HRU day's irrigation and pothole seepage, taken as the day's
// routines use them: the irrigation runoff by the surface step, the
// irrigation water and the seepage by the percolation.
double g_irrigation = 0;
double g_pot_seep = 0;
// The HRU day's water from the subbasin's urban practices: what the
// retention-irrigation pumps put into the soil (the change of the soil
// water over the surface step, which places it) and the practices'
// seepage that the percolation passes on.
double g_pumped = 0;
double g_bmp_recharge = 0;
double g_soil_before_surface = 0;
bool g_in_surface = false;
// The soil water of the subbasin's HRUs before a landscape crossing.
std::vector<double> g_soil_before_crossing;
int g_crossing_sub = 0;
// A reach's outflow and storage before its irrigation, its outflow before
// its consumptive use; a reservoir's volume before its irrigation.
double g_before_irrigation = 0;
float g_before_use = 0.0f;
double g_res_before_irrigation = 0;
// What left the HRU's soil and lag stores today, taken before the HRU's
// pond, wetland and pothole take their shares.
struct Left {
    double qday = 0, tloss = 0, latq = 0, qtile = 0;
} g_left;

// Water of location l today: the day's slot, or in sub-daily runs the sum
// of the steps (which the sub-daily routines route).
double water_at(const Parm& q, int l) {
    if (q.ievent == 0) return D(q.varoute(2, l));
    double w = 0;
    for (int k = 1; k <= q.nstep; ++k) w += D(q.hhvaroute(2, l, k));
    return w;
}

double soil_water(const Parm& q, int j) {
    double s = 0;
    for (int ly = 1; ly <= q.sol_nly(j); ++ly) s += D(q.sol_st(ly, j));
    return s;
}

void hru_day(Parm& q) {
    const int j = q.ihru;
    if (!printed(q)) {
        g_budget->hru_warm[j] = store_of(q, j);
        return;
    }
    HruFlows& s = g_budget->hru[j];
    s.precip += D(q.subp(j));
    s.irrigation += g_irrigation;
    s.pot_seep += g_pot_seep;
    s.pumped += g_pumped;
    s.bmp_recharge += g_bmp_recharge;
    s.et += D(q.etday);
    s.surfq += D(q.surfq(j));
    s.qday += g_left.qday;
    s.tloss += g_left.tloss;
    s.latq += g_left.latq;
    s.qtile += g_left.qtile;
    s.seep += D(q.sepbtm(j));
    s.gw_q += D(q.gw_q(j));
    s.gw_qdeep += D(q.gw_qdeep(j));
    s.revap += D(q.revapday);
    s.qdr += D(q.qdr(j));
    g_budget->hru_yield += D(q.qdr(j)) * 10.0 * D(q.hru_ha(j));
    if (q.sno_hru(j) > 1.0f) s.snow_days += 1;
    s.most_biomass = std::max(s.most_biomass, D(q.bio_ms(j)));
    s.band_snow_contrast += D(q.snoeb(3, j) - q.snoeb(1, j));
}

// Depth (mm) of `m3` spread over the HRUs of subbasin sb, added to each.
void spread(Parm& q, int sb, double m3, double HruFlows::*term) {
    const double ha = D(q.da_ha) * D(q.sub_fr(sb));
    if (!(ha > 0.0) || m3 == 0.0) return;
    const int first = q.hru1(sb);
    for (int j = first; j < first + q.hrutot(sb); ++j) g_budget->hru[j].*term += m3 / (10.0 * ha);
}

void reach_day(Parm& q) {
    const int r = q.inum1;
    if (!printed(q)) {
        g_budget->reach_warm[r] = reach_store(q, r);
        return;
    }
    ReachFlows& s = g_budget->reach[r];
    s.in += D(1.0f - q.rnum1) * water_at(q, q.inum2);
    s.out += D(q.rtwtr);
    s.evap += D(q.rtevp);
    s.loss += D(q.rttlc);
    s.bank_revap += D(q.revapday);
    if (q.rttlc > 0.0f && q.da_ha > 1.0e-9f) {
        s.to_deep += D(q.rttlc * q.trnsrch);
        spread(q, r, D(q.rttlc * q.trnsrch), &HruFlows::from_reach);
    }
}

void reservoir_day(Parm& q) {
    const int r = q.inum1;
    if (!printed(q)) {
        g_budget->res_warm[r] = D(q.res_vol(r));
        return;
    }
    ReservoirFlows& s = g_budget->res[r];
    s.in += D(q.resflwi);
    s.out += D(q.resflwo);
    s.evap += D(q.resev);
    s.seep += D(q.ressep);
    s.precip += D(q.respcp);
    spread(q, q.res_sub(r), D(q.ressep), &HruFlows::from_res);
}

// The first step after a landscape crossing: what it left in each soil.
void crossing_done(Parm& q) {
    const int first = q.hru1(g_crossing_sub);
    for (int k = 1; k <= q.hrutot(g_crossing_sub); ++k) {
        const int h = first + k - 1;
        if (printed(q)) g_budget->hru[h].run_on += soil_water(q, h) - g_soil_before_crossing[k];
    }
    g_crossing_sub = 0;
}

void day_hook(Parm& q, int step) {
    if (g_in_surface && static_cast<Step>(step) != Step::surface) {
        g_pumped += soil_water(q, q.ihru) - g_soil_before_surface;
        g_in_surface = false;
    }
    if (g_crossing_sub > 0) crossing_done(q);
    switch (static_cast<Step>(step)) {
    case Step::varinit:
        g_irrigation = 0;
        g_pot_seep = 0;
        g_pumped = 0;
        g_bmp_recharge = 0;
        break;
    case Step::surface:
        g_irrigation += D(q.qird(q.ihru));
        if (q.ri_luflg(q.ihru) == 1) {
            g_soil_before_surface = soil_water(q, q.ihru);
            g_in_surface = true;
        }
        break;
    case Step::percmain:
        g_irrigation += D(q.aird(q.ihru));
        g_pot_seep += D(q.pot_seep(q.ihru));
        if (q.ievent > 0) g_bmp_recharge += D(q.bmp_recharge(q.inum1));
        break;
    case Step::routels:
        g_crossing_sub = q.inum3;
        g_soil_before_crossing.assign(static_cast<std::size_t>(q.hrutot(q.inum3)) + 1, 0.0);
        for (int k = 1; k <= q.hrutot(q.inum3); ++k)
            g_soil_before_crossing[k] = soil_water(q, q.hru1(q.inum3) + k - 1);
        break;
    case Step::wetlan:
        g_left = {D(q.qday), D(q.tloss), D(q.latq(q.ihru)), D(q.qtile)};
        break;
    case Step::watbal:
        hru_day(q);
        break;
    case Step::irr_rch:
        g_before_irrigation = D(q.rtwtr) + D(q.rchstor(q.inum1));
        break;
    case Step::rchuse:
        if (printed(q))
            g_budget->reach[q.inum1].used += g_before_irrigation - (D(q.rtwtr) + D(q.rchstor(q.inum1)));
        g_before_use = q.rtwtr;
        break;
    case Step::rtout:
        if (printed(q)) g_budget->reach[q.inum1].used += D(g_before_use - q.rtwtr);
        reach_day(q);
        break;
    case Step::irr_res:
        g_res_before_irrigation = D(q.res_vol(q.inum1));
        break;
    case Step::res:
    case Step::reshr:
        if (printed(q)) {
            const double taken = g_res_before_irrigation - D(q.res_vol(q.inum1));
            g_budget->res[q.inum1].irrigation += taken;
            g_budget->res[q.inum1].irrigation_sediment += taken * D(q.res_sed(q.inum1));
        }
        break;
    case Step::sumhyd:
        // After a reservoir day, and the outlet's water once its day is done.
        if (q.icode == 3) reservoir_day(q);
        if (!printed(q)) break;
        if (q.icode == 6 || q.icode == 7 || q.icode == 8 || q.icode == 10 || q.icode == 11)
            g_budget->sources += water_at(q, q.ihout);
        if (q.ihout == g_budget->outlet_location) g_budget->outlet += water_at(q, q.ihout);
        break;
    case Step::print_hyd:
        // A subbasin's location once its day (and its steps) are filled.
        if (q.icode == 1 && printed(q)) g_budget->subbasins += water_at(q, q.ihout);
        break;
    default:
        break;
    }
}

}  // namespace

void set_value(const std::string& file, const std::string& label, const std::string& value) {
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    for (auto& l : lines) {
        const auto bar = l.find("| ");
        if (bar == std::string::npos || l.compare(bar + 2, label.size(), label) != 0) continue;
        const char after = bar + 2 + label.size() < l.size() ? l[bar + 2 + label.size()] : ' ';
        if (after != ' ' && after != ':') continue;
        l = std::string(16 - std::min<std::size_t>(16, value.size()), ' ') + value + "    " + l.substr(bar);
        std::ofstream out(file, std::ios::trunc);
        for (const auto& k : lines) out << k << '\n';
        return;
    }
    ADD_FAILURE() << file << " has no line " << label;
}

void muskingum(const std::string& dir) { set_value(dir + "/basins.bsn", "IRTE", "1"); }

void hourly(const std::string& dir) {
    set_value(dir + "/basins.bsn", "IEVENT", "1");
    set_value(dir + "/file.cio", "IDT", "60");
}

HruStore store_of(const Parm& p, int j) {
    HruStore s;
    for (int ly = 1; ly <= p.sol_nly(j); ++ly) s.soil += D(p.sol_st(ly, j));
    s.snow = D(p.sno_hru(j));
    s.canopy = D(p.canstor(j));
    // The runoff lag store: by the day, or as the last step left it.
    s.surface_lag = p.ievent > 0 && p.nstep > 0 ? D(p.hhsurf_bs(1, j, p.nstep)) : D(p.surf_bs(1, j));
    s.lateral_lag = D(p.bss(1, j));
    s.tile_lag = D(p.bss(3, j));
    s.shallow = D(p.shallst(j));
    s.deep = D(p.deepst(j));
    // The delay keeps a/(1 - a) times today's recharge on its way, a the
    // share of yesterday's recharge kept today.
    const double a = D(p.gw_delaye(j));
    s.recharge = a < 1.0 ? a / (1.0 - a) * D(p.rchrg(j)) : 0.0;
    return s;
}

double reach_store(const Parm& p, int r) { return D(p.rchstor(r)) + D(p.bankst(r)); }

std::unique_ptr<Parm> start_up() {
    auto rec = std::make_unique<Parm>();
    zelk::start_up(*rec);
    rec->iscen = 1;
    return rec;
}

int outlet_location(const Parm& p) {
    int last = 0;
    for (int e = 1; e <= p.mhyd_bsn && p.icodes(e) != 0; ++e) {
        const int c = p.icodes(e);
        if (c != 4 && c != 9 && c != 12 && c != 14) last = e;
    }
    return last > 0 ? p.ihouts(last) : 0;
}

Budget run(Parm& p) {
    Budget b;
    b.hru.resize(static_cast<std::size_t>(p.mhru) + 1);
    b.hru_warm.resize(b.hru.size());
    b.reach.resize(static_cast<std::size_t>(p.mch) + 1);
    b.reach_warm.resize(b.reach.size());
    b.res.resize(static_cast<std::size_t>(p.mres) + 1);
    b.res_warm.resize(b.res.size());
    for (int j = 1; j <= p.nhru; ++j) b.hru_warm[j] = store_of(p, j);
    for (int r = 1; r < static_cast<int>(b.reach.size()); ++r) b.reach_warm[r] = reach_store(p, r);
    for (int r = 1; r < static_cast<int>(b.res.size()); ++r) b.res_warm[r] = D(p.res_vol(r));
    b.outlet_location = outlet_location(p);
    g_budget = &b;
    test::start_trace(p, day_hook);
    simulate(p);
    p.step_trace.on = 0;
    g_budget = nullptr;
    return b;
}

}  // namespace zelk::budget
