// The HRU day into the HRU monthly sums, the basin values of the day, the
// forecast sums and the pesticide loads of the day.
//
// Reads ihru and the HRU-day values; curyr, nyskip, ffcst, iscen, npmx,
// hrupest(j), hru_ha(j) (ha), hru_dafr(j). Writes hrumono(1..71, j),
// wtrmon(1..21, j), wshddayo, fcstaao, fcstcnt, wpstdayo, hrupstd.
#include <array>
#include <cmath>
#include <string>

#include "network/sums.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

// The basin values of the day that every HRU adds to, in the order
// basin_day gives them (slot - 1 of wshddayo).
constexpr int kBasinDaySlots[] = {1,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16,  17,  18,  19,
                                  20, 21, 22, 23, 24, 25, 26, 27, 28, 33, 35, 36, 37,  38,  39,  40,
                                  41, 42, 43, 44, 45, 46, 104, 105, 106, 107, 108, 109, 110, 111, 113};
constexpr int kBasinDayCount = static_cast<int>(sizeof kBasinDaySlots / sizeof kBasinDaySlots[0]);
constexpr auto kBasinDayOffsets = [] {
    std::array<int, kBasinDayCount> o{};
    for (int k = 0; k < kBasinDayCount; ++k) o[static_cast<std::size_t>(k)] = kBasinDaySlots[k] - 1;
    return o;
}();

// Adds the values of one HRU into the basin values of the day (as one row,
// see basin_add_row); a value that is not a finite number would spoil the
// basin's day for every HRU, so it ends the run where it first appears.
class BasinDay {
public:
    BasinDay(Parm& p, int j) : p_(p), j_(j) {}
    BasinDay(const BasinDay&) = delete;
    BasinDay& operator=(const BasinDay&) = delete;
    // Adds the row once every value is in.
    void commit() { basin_add_row(p_.wshddayo.ptr(1), kBasinDayOffsets.data(), n_, row_); }

    void add(int slot, float value, const char* what) {
        if (!std::isfinite(value)) fault(slot, what);
        // The calls follow kBasinDaySlots.
        if (n_ >= kBasinDayCount || kBasinDaySlots[n_] != slot) fault_order(slot);
        row_[n_++] = value;
    }

private:
    [[noreturn]] void fault(int slot, const char* what) const {
        fatal("HRU " + std::to_string(j_) + " (subbasin " + std::to_string(p_.hru_sub(j_)) +
              "), day " + std::to_string(p_.iida) + " of " + std::to_string(p_.iyr) + ": " + what +
              " (basin value " + std::to_string(slot) + " of the day) is not a finite number");
    }
    [[noreturn]] static void fault_order(int slot) {
        fatal("internal error: basin value " + std::to_string(slot) + " of the day out of its order");
    }

    Parm& p_;
    int j_;
    int n_ = 0;
    float row_[kBasinDayCount];
};

void hru_month(Parm& p, int j) {
    auto& m = p.hrumono;
    m(1, j) += p.subp(j);
    m(2, j) += p.snofall;
    m(3, j) += p.snomlt;
    m(4, j) += p.qday;
    m(5, j) += p.latq(j);
    m(6, j) += p.gw_q(j);
    m(7, j) += p.revapday;
    m(8, j) += p.gwseep;
    m(9, j) += p.rchrg(j);
    m(10, j) += p.qdr(j);
    m(11, j) += p.sepbtm(j);
    m(12, j) += p.etday;
    m(13, j) += p.tloss;
    m(14, j) += p.hru_ha(j) > 0.0f ? p.sedyld(j) / p.hru_ha(j) : 0.0f;
    m(15, j) += p.ep_day;
    m(16, j) += p.es_day;
    m(17, j) += p.cfertn;
    m(18, j) += p.cfertp;
    m(19, j) += p.surfq(j);
    m(20, j) += p.cnday(j);
    m(21, j) += p.sol_cnsw(j);
    m(23, j) += p.shallirr(j);
    m(24, j) += p.deepirr(j);
    m(25, j) += p.pet_day;
    m(26, j) += p.grazn;
    m(27, j) += p.grazp;
    m(28, j) += p.auton;
    m(29, j) += p.autop;
    m(30, j) += p.sol_tmp(2, j);
    m(31, j) += 1.0f - p.strsw(j);
    m(32, j) += 1.0f - p.strstmp(j);
    m(33, j) += 1.0f - p.strsn(j);
    m(34, j) += 1.0f - p.strsp(j);
    m(35, j) += p.sedorgn(j);
    m(36, j) += p.sedorgp(j);
    m(37, j) += p.surqno3(j);
    m(38, j) += p.latno3(j);
    m(39, j) += p.surqsolp(j);
    m(40, j) += p.nplnt(j);
    m(41, j) += p.percn(j);
    m(42, j) += p.pplnt(j);
    m(43, j) += p.rmp1tl;
    m(44, j) += p.roctl;
    m(45, j) += p.fertn;
    m(46, j) += p.fertp;
    m(47, j) += p.fixn;
    m(48, j) += p.wdntl;
    m(49, j) += p.hmntl;
    m(50, j) += p.rwntl;
    m(51, j) += p.hmptl;
    m(52, j) += p.rmn2tl;
    m(53, j) += p.rmptl;
    m(54, j) += p.no3pcp;
    m(55, j) += p.tmx(j);
    m(56, j) += p.tmn(j);
    m(57, j) += p.tmpav(j);
    m(58, j) += p.hru_ra(j);
    m(61, j) += p.usle;
    m(62, j) += p.qtile;
    m(63, j) += p.bactrop + p.bactsedp;
    m(64, j) += p.bactrolp + p.bactsedlp;
    m(65, j) += p.no3gw(j);
    m(66, j) += p.minpgw(j);
    m(67, j) += p.sedminpa(j) + p.sedminps(j);
    m(68, j) += p.tileno3(j);
    m(69, j) += p.latno3(j);
    m(70, j) += p.gw_qdeep(j);
    m(71, j) += p.latq(j) - p.lpndloss - p.lwetloss;
}

// Pond, wetland and pothole values of the day (m3 and t of the HRU, mm of
// the pothole) as depths (mm) and yields (t/ha); an HRU without area holds
// no impoundment water.
void impoundment_month(Parm& p, int j) {
    const float ha = p.hru_ha(j);
    const bool area = ha > 0.0f;
    auto mm = [&](float m3) { return area ? m3 / (10.0f * ha) : 0.0f; };
    auto tha = [&](float t) { return area ? t / ha : 0.0f; };
    auto& w = p.wtrmon;
    w(1, j) += mm(p.pndev);
    w(2, j) += mm(p.pndsep);
    w(3, j) += mm(p.pndpcp);
    w(4, j) += mm(p.pndflwi);
    w(5, j) += tha(p.pndsedin);
    w(6, j) += mm(p.pndflwo);
    w(7, j) += tha(p.pndsedo);
    w(8, j) += mm(p.wetpcp);
    w(9, j) += mm(p.wetflwi);
    w(10, j) += tha(p.wetsedi);
    w(11, j) += mm(p.wetev);
    w(12, j) += mm(p.wetsep);
    w(13, j) += mm(p.wetflwo);
    w(14, j) += tha(p.wetsedo);
    w(15, j) += p.potpcpmm;
    w(16, j) += p.potevmm;
    w(17, j) += p.potsepmm;
    w(18, j) += p.potflwo;
    w(19, j) += mm(p.potflwi(j));
    w(20, j) += tha(p.potsedi(j));
    w(21, j) += tha(p.potsedo);
}

void basin_day(Parm& p, int j) {
    BasinDay b(p, j);
    const float f = p.hru_dafr(j);
    b.add(1, p.subp(j) * f, "precipitation");
    b.add(3, p.surfq(j) * f, "surface runoff");
    b.add(4, p.latq(j) * f, "lateral flow");
    b.add(5, p.sepbtm(j) * f, "percolation below the profile");
    b.add(6, p.qdr(j) * f, "water yield");
    b.add(7, p.etday * f, "evapotranspiration");
    b.add(8, p.tmx(j) * f, "highest air temperature");
    b.add(9, p.tmn(j) * f, "lowest air temperature");
    b.add(12, p.sedyld(j), "sediment yield");
    b.add(13, p.pndsedin, "sediment into the pond");
    b.add(14, p.pndsedo, "sediment out of the pond");
    b.add(15, p.pndsedc, "sediment settled in the pond");
    b.add(16, p.wetsedi, "sediment into the wetland");
    b.add(17, p.wetsedo, "sediment out of the wetland");
    b.add(18, p.wetsedc, "sediment settled in the wetland");
    b.add(19, p.pndev, "pond evaporation");
    b.add(20, p.pndsep, "pond seepage");
    b.add(21, p.pndpcp, "pond precipitation");
    b.add(22, p.pndflwi, "pond inflow");
    b.add(23, p.pndflwo, "pond outflow");
    b.add(24, p.wetev, "wetland evaporation");
    b.add(25, p.wetsep, "wetland seepage");
    b.add(26, p.wetpcp, "wetland precipitation");
    b.add(27, p.wetflwi, "wetland inflow");
    b.add(28, p.wetflwo, "wetland outflow");
    b.add(33, p.pndflwi - p.pndflwo, "pond storage change");
    b.add(35, p.sol_sw(j) * f, "soil water");
    b.add(36, p.snomlt * f, "snowmelt");
    b.add(37, p.snoev * f, "sublimation");
    b.add(38, p.tloss * f, "transmission losses");
    b.add(39, p.snofall * f, "snowfall");
    b.add(40, p.sedorgn(j) * f, "organic nitrogen on sediment");
    b.add(41, p.sedorgp(j) * f, "organic phosphorus on sediment");
    b.add(42, p.surqno3(j) * f, "nitrate in surface runoff");
    b.add(43, p.surqsolp(j) * f, "soluble phosphorus in surface runoff");
    b.add(44, p.nplnt(j) * f, "plant nitrogen uptake");
    b.add(45, p.latno3(j) * f, "nitrate in lateral flow");
    b.add(46, p.percn(j) * f, "nitrate leached");
    b.add(104, p.gw_q(j) * f, "groundwater flow");
    b.add(105, p.revapday * f, "revap");
    b.add(106, p.gwseep * f, "seepage to the deep aquifer");
    b.add(107, p.rchrg(j) * f, "aquifer recharge");
    b.add(108, p.pet_day * f, "potential evapotranspiration");
    b.add(109, p.qtile * f, "tile flow");
    b.add(110, p.no3gw(j) * f, "nitrate in groundwater flow");
    b.add(111, p.tileno3(j) * f, "nitrate in tile flow");
    b.add(113, p.gw_qdeep(j) * f, "deep groundwater flow");
    b.commit();
}

void forecast_day(Parm& p, int j) {
    if (j == 1) p.fcstcnt += 1;
    const float f = p.hru_dafr(j);
    auto& s = p.fcstaao;
    basin_add(s(1), p.subp(j) * f);
    basin_add(s(2), p.snofall * f);
    basin_add(s(3), p.snomlt * f);
    basin_add(s(4), p.snoev * f);
    basin_add(s(5), (p.qday + p.tloss) * f);
    basin_add(s(6), p.latq(j) * f);
    basin_add(s(7), p.qtile * f);
    basin_add(s(8), p.gw_q(j) * f);
    basin_add(s(9), p.revapday * f);
    basin_add(s(10), p.gwseep * f);
    basin_add(s(11), p.rchrg(j) * f);
    basin_add(s(12), p.qdr(j) * f);
    basin_add(s(13), p.sepbtm(j) * f);
    basin_add(s(14), p.etday * f);
    basin_add(s(15), p.pet_day * f);
    basin_add(s(16), p.tloss * f);
}

// Pesticide loads of the day: basin values (mg per watershed hectare) and
// the HRU's loads (mg).
void pesticide_day(Parm& p, int j) {
    if (p.hrupest(j) != 1 || p.npmx < 1) return;
    const float f = p.hru_dafr(j);
    const float ha = p.hru_ha(j);
    for (int k = 1; k <= p.npmx; ++k) {
        basin_add(p.wpstdayo(k, 1), p.pst_surq(k, j) * 1.0e6f * f);
        basin_add(p.wpstdayo(k, 2), p.pst_sed(k, j) * 1.0e6f * f);
        basin_add(p.wpstdayo(k, 3), p.pstsol(k) * f);
        basin_add(p.wpstdayo(k, 4), p.lat_pst(k) * f);
        p.hrupstd(k, 1, j) = ha * 1.0e6f * p.pst_surq(k, j);
        p.hrupstd(k, 2, j) = ha * 1.0e6f * p.pst_sed(k, j);
        p.hrupstd(k, 4, j) = ha * 1.0e6f * p.lat_pst(k);
    }
}

}  // namespace

void sumv(Parm& p) {
    if (p.curyr <= p.nyskip) return;
    const int j = p.ihru;
    hru_month(p, j);
    impoundment_month(p, j);
    // Every pass sums its own basin day (the restart clears the sums), so
    // the second run summary of a projection run gets rows of its own.
    if (p.ffcst == 0) basin_day(p, j);
    if (p.ffcst == 1) forecast_day(p, j);
    pesticide_day(p, j);
}

}  // namespace zelk
