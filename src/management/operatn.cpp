// The management schedule driver.
//
// The schedule of HRU j is nopmx(j) rows (idop: day of year, 0 none;
// phu_op: heat-unit fraction, 0 none; mgtop: operation code; mgt1iop ..
// mgt3iop, mgt4op .. mgt9op, mgt10iop: the row's parameters), run as a
// cycle year after year; the rows of a year end with an end-of-year row
// (code 17). The cursor nop(j) is the current row; yr_skip(j) is 1 once the
// year's rows are done.
//
// Reads: the schedule, nop, yr_skip, dorm_flag, igro, phuacc, phubase,
// iida, the HRU's default irrigation source (irrsc, irrno, hru_sub), the
// database names for the records. Writes: nop, yr_skip, the state each
// operation reads (per HRU, or the operation scalars lai_init, bio_init,
// cnop, ifrttyp, frt_kg, frt_surface, ipest, pst_kg, pst_dep, hi_ovr,
// frac_harvk, idtill, harveff, hi_bms, hi_rsd, burn_frlb), phu_plt and the
// planting row's heat units, and the records of "output.mgt".
#include "management/operatn.h"

#include <string_view>

#include "land/curno.h"
#include "management/fertiliser.h"
#include "management/graze.h"
#include "management/irrigation.h"
#include "management/mgt_log.h"
#include "management/pesticide_ops.h"
#include "management/plant_ops.h"
#include "management/plantmod.h"
#include "management/tillage.h"
#include "state/parm.h"
#include "support/numeric.h"

namespace zelk {

namespace {

constexpr int kEndOfYear = 17;
constexpr float kDefaultHeatUnits = 1700.0f;

// The rows of HRU j; a cursor past the schedule table reads as a row with
// no operation and no trigger.
struct Row {
    const Parm& p;
    int j;
    bool inside() const { return p.nop(j) >= 1 && p.nop(j) <= p.mgtop.extent(1); }
    int date() const { return inside() ? p.idop(p.nop(j), j) : 0; }
    float heat_units() const { return inside() ? p.phu_op(p.nop(j), j) : 0.0f; }
    int code() const { return inside() ? p.mgtop(p.nop(j), j) : 0; }
};

// Heat-unit index of HRU j: the plant's while one grows, else the base
// index; every pending row is due when dorm_flag is 1.
float heat_unit_index(const Parm& p, int j) {
    if (p.dorm_flag == 1) return 999.0f;
    return p.igro(j) != 0 ? p.phuacc(j) : p.phubase(j);
}


// Name of entry n of a database name table; blank for a number outside it.
template <class Table>
std::string_view entry_name(const Table& names, int n) {
    return n >= 1 && n <= Table::count ? names(n).view() : std::string_view();
}

// The plant record of HRU j when it has one (0 when it has none).
int plant_if_any(const Parm& p, int j) {
    const int k = p.idplt(j);
    return k >= 1 && k <= p.idc.extent(1) && k <= p.cpnm.count ? k : 0;
}

std::string_view plant_name(const Parm& p, int j) {
    const int k = plant_if_any(p, j);
    return k > 0 ? p.cpnm(k).view() : std::string_view();
}

void plant(Parm& p, int j, int r) {
    p.idplt(j) = p.mgt1iop(r, j);
    p.curyr_mat(j) = p.mgt3iop(r, j);
    if (p.curyr_mat(j) == 0) p.igrotree(j) = 1;
    p.mgt4op(r, j) = planting_heat_units(p, r, j);
    p.phu_plt(j) = p.mgt4op(r, j);
    p.lai_init = p.mgt5op(r, j);
    p.bio_init = p.mgt6op(r, j);
    p.hi_targ(j) = p.mgt7op(r, j);
    // A target of 0 or less is no target (growth heeds one above 0.01
    // kg/ha), and 1000 times a large negative one would overflow.
    p.bio_targ(j) = p.mgt8op(r, j) > 0.0f ? 1000.0f * p.mgt8op(r, j) : 0.0f;
    p.cnop = p.mgt9op(r, j);
    p.igro(j) = 1;
    plantop(p);
    mgt_log(p, j, p.cpnm(plant_record(p, j)).view(), " PLANT");
}

void scheduled_irrigation(Parm& p, int j, int r) {
    p.irr_sc(j) = p.mgt2iop(r, j) < 1 ? p.irrsc(j) : p.mgt2iop(r, j);
    p.irr_no(j) = irrigation_source_number(p, j, p.mgt10iop(r, j));
    p.irramt(j) = p.mgt4op(r, j);
    p.irrefm(j) = p.mgt6op(r, j) < 0.000001f ? 1.0f : p.mgt6op(r, j);
    p.irrsq(j) = p.mgt7op(r, j);
    p.irr_flag(j) = 1;
    if (p.irr_sc(j) > 2) irrsub(p, j);
    // Sources 1 (reach) and 2 (reservoir) are served by their drivers today.
    mgt_log_irrigate(p, j, p.irramt(j), p.irr_sc(j), p.irr_no(j));
}

void fertilise(Parm& p, int j, int r) {
    p.ifrttyp = p.mgt1iop(r, j);
    p.frt_kg = p.mgt4op(r, j);
    p.frt_surface = p.mgt5op(r, j) <= 0.000001f ? 0.2f : p.mgt5op(r, j);
    fert(p, j);
    mgt_log_fert(p, j, entry_name(p.fertnm, p.ifrttyp), "   FERT", p.frt_kg, p.fertno3, p.fertnh3, p.fertorgn,
                 p.fertsolp, p.fertorgp);
}

void pesticide(Parm& p, int j, int r) {
    p.ipest = p.mgt1iop(r, j);
    p.pst_kg = p.mgt4op(r, j);
    p.pst_dep = p.mgt5op(r, j);
    p.hrupest(j) = 1;
    apply(p, j);
    mgt_log_amount(p, j, entry_name(p.pname, p.ipest), "   PEST", p.pst_kg);
}

void harvest_and_kill(Parm& p, int j, int r) {
    p.cnop = p.mgt4op(r, j);
    p.hi_ovr = p.mgt5op(r, j);
    p.frac_harvk = p.mgt6op(r, j);
    const float before = p.bio_ms(j);
    if (plant_if_any(p, j) > 0) {
        harvkillop(p);
    } else {
        // Nothing was ever planted: nothing to harvest, but the row's
        // curve number still applies.
        p.yield = 0.0f;
        if (p.cnop > 0.0f) curno(p, p.cnop, j);
    }
    mgt_log_harvkill(p, j, plant_name(p, j), before);
    p.phubase(j) = 0.0f;
    p.phuacc(j) = 0.0f;
}

void tillage(Parm& p, int j, int r) {
    p.idtill = p.mgt1iop(r, j);
    p.cnop = p.mgt4op(r, j);
    newtillmix(p, j, 0.0f);
    const float mixing = p.idtill >= 1 && p.idtill <= p.effmix.extent(1) ? p.effmix(p.idtill) : 0.0f;
    mgt_log_tillage(p, j, entry_name(p.tillnm, p.idtill), mixing);
}

void harvest_only(Parm& p, int j, int r) {
    p.harveff = p.mgt4op(r, j) <= 0.0f ? 1.0f : p.mgt4op(r, j);
    p.hi_bms = p.mgt5op(r, j);
    p.hi_rsd = p.mgt6op(r, j);
    if (plant_if_any(p, j) > 0) {
        harvestop(p);
    } else {
        p.yield = p.yieldgrn = p.yieldbms = p.yieldtbr = p.yieldrsd = p.yieldn = p.yieldp = 0.0f;
    }
    mgt_log_harvest(p, j, plant_name(p, j));
}

void kill(Parm& p, int j) {
    killop(p);
    mgt_log(p, j, "", "    KILL");
    p.phubase(j) = 0.0f;
    p.phuacc(j) = 0.0f;
}

void graze_start(Parm& p, int j, int r) {
    p.grz_days(j) = p.mgt1iop(r, j);
    p.manure_id(j) = p.mgt2iop(r, j);
    p.bio_eat(j) = p.mgt4op(r, j);
    p.bio_trmp(j) = p.mgt5op(r, j);
    p.manure_kg(j) = p.mgt6op(r, j) <= 0.0f ? 0.95f * p.mgt4op(r, j) : p.mgt6op(r, j);
    p.ndeat(j) = 0;
    // The HRU day grazes every day of the period, this one included, so a
    // period of n days grazes n times; a period of no days grazes none.
    p.igrz(j) = p.grz_days(j) >= 1 ? 1 : 0;
    mgt_log_amount(p, j, "", "   GRAZE", p.manure_kg(j));
}

void auto_irrigation(Parm& p, int j, int r) {
    p.wstrs_id(j) = p.mgt1iop(r, j) < 1 ? 1 : p.mgt1iop(r, j);
    p.irr_sca(j) = p.mgt2iop(r, j) < 1 ? p.irrsc(j) : p.mgt2iop(r, j);
    p.auto_wstr(j) = p.mgt4op(r, j);
    const float eff = p.mgt5op(r, j);
    // An efficiency of 0 or below would take nothing, or add water, at the source.
    p.irr_eff(j) = eff <= 0.0f || eff > 1.0f ? 1.0f : eff;
    p.irr_mx(j) = p.mgt6op(r, j) < 0.000001f ? 25.4f : p.mgt6op(r, j);
    p.irr_asq(j) = p.mgt7op(r, j);
    p.irr_noa(j) = irrigation_source_number(p, j, p.mgt10iop(r, j));
    mgt_log(p, j, "", "SCHED AUTORR");
}

void auto_fertilisation(Parm& p, int j, int r) {
    p.iafrttyp(j) = p.mgt1iop(r, j);
    p.nstress(j) = p.mgt2iop(r, j);
    p.auto_nstrs(j) = p.mgt4op(r, j);
    p.auto_napp(j) = p.mgt5op(r, j) < 0.000001f ? 250.0f : p.mgt5op(r, j);
    p.auto_nyr(j) = p.mgt6op(r, j) < 0.000001f ? 350.0f : p.mgt6op(r, j);
    p.auto_eff(j) = p.mgt7op(r, j) <= 0.0f ? 1.3f : p.mgt7op(r, j);
    p.afrt_surface(j) = p.mgt8op(r, j) <= 0.000001f ? 0.8f : p.mgt8op(r, j);
    const int k = plant_if_any(p, j);
    if (p.tnylda(j) < 0.000001f && k > 0) p.tnylda(j) = 150.0f * p.cnyld(k) * p.bio_e(k);
}

void continuous_fertiliser(Parm& p, int j, int r) {
    p.fert_days(j) = p.mgt1iop(r, j);
    p.cfrt_id(j) = static_cast<float>(p.mgt2iop(r, j));
    p.ifrt_freq(j) = p.mgt3iop(r, j);
    p.cfrt_kg(j) = p.mgt4op(r, j);
    p.icfrt(j) = 1;
    p.ndcfrt(j) = 0;
    p.iday_fert(j) = p.mgt3iop(r, j);
}

void continuous_pesticide(Parm& p, int j, int r) {
    p.cpst_id(j) = static_cast<float>(p.mgt1iop(r, j));
    p.pest_days(j) = p.mgt2iop(r, j);
    p.ipst_freq(j) = p.mgt3iop(r, j);
    p.cpst_kg(j) = p.mgt4op(r, j);
    p.icpst(j) = 1;
    p.ndcpst(j) = 0;
    p.iday_pest(j) = p.mgt3iop(r, j);
}

void burn(Parm& p, int j, int r) {
    p.burn_frlb = p.mgt4op(r, j);
    burnop(p, j);
    mgt_log(p, j, "", "      BURN");
}

}  // namespace

void sched_mgt(Parm& p) {
    const int j = p.ihru;
    const Row row{p, j};
    if (!row.inside()) return;
    const int r = p.nop(j);

    switch (p.mgtop(r, j)) {
        case 1: plant(p, j, r); break;
        case 2: scheduled_irrigation(p, j, r); break;
        case 3: fertilise(p, j, r); break;
        case 4: pesticide(p, j, r); break;
        case 5: harvest_and_kill(p, j, r); break;
        case 6: tillage(p, j, r); break;
        case 7: harvest_only(p, j, r); break;
        case 8: kill(p, j); break;
        case 9: graze_start(p, j, r); break;
        case 10: auto_irrigation(p, j, r); break;
        case 11: auto_fertilisation(p, j, r); break;
        case 12: mgt_log(p, j, "", "STREET SWEEP"); break;
        case 13:
            p.imp_trig(j) = p.mgt1iop(r, j);
            mgt_log(p, j, "", "RELEASE/IMPOUND");
            break;
        case 14: continuous_fertiliser(p, j, r); break;
        case 15: continuous_pesticide(p, j, r); break;
        case 16: burn(p, j, r); break;
        case kEndOfYear: p.yr_skip(j) = 1; break;
        default: break;  // not an operation: passed over
    }

    // The cursor moves on, but stays on an end-of-year row.
    if (p.mgtop(p.nop(j), j) != kEndOfYear) p.nop(j) += 1;
    if (p.nop(j) > p.nopmx(j)) p.nop(j) = 1;
}

void operatn(Parm& p) {
    const int j = p.ihru;
    const Row row{p, j};
    // Each loop takes at most one pass over the schedule: a schedule always
    // holds an end-of-year row, which ends both loops; the bound keeps one
    // that lacks it from running forever.
    const int most = p.nopmx(j) + 1;

    // Rows dated today, in file order.
    if (row.date() > 0) {
        for (int n = 0; n < most; ++n) {
            if (row.date() != p.iida) break;
            sched_mgt(p);
            if (row.code() == kEndOfYear) sched_mgt(p);
            if (p.yr_skip(j) == 1 || row.date() <= 0) break;
        }
    }

    // Rows whose heat-unit fraction the index has passed.
    float h = heat_unit_index(p, j);
    if (row.heat_units() > 0.0f) {
        for (int n = 0; n < most; ++n) {
            if (h <= row.heat_units()) break;
            sched_mgt(p);
            h = heat_unit_index(p, j);
            if (row.code() == kEndOfYear) sched_mgt(p);
            if (p.yr_skip(j) == 1 || row.heat_units() <= 0.0f) break;
        }
    }
}

float planting_heat_units(const Parm& p, int r, int j) {
    return p.mgt4op(r, j) < 700.0f ? kDefaultHeatUnits : p.mgt4op(r, j);
}

int irrigation_source_number(const Parm& p, int j, float p10) {
    int n = itrunc(p10);
    if (n < 1) n = p.irrno(j);
    if (n < 1) n = p.hru_sub(j);
    return n;
}

}  // namespace zelk
