// Rows of the impoundment table.
//
// Reads: iwtr, ihru, inum1, iida, mo_chk, iyr, nhru; per HRU pnd_fr,
// wet_fr, pot_fr, hru_ha (ha), hru_km (km2), hru_sub, nmgt, idplt, cpnm,
// subnum, hruno; the pond and wetland states pnd_vol, wet_vol (m3) with
// their pools (kg) and Secchi depths (m), pot_vol (mm), potsa (ha); the day
// values of the pond (pndpcp, pndflwi, pndev, pndsep, pndflwo in m3;
// pndsedin, pndsedo in t), the wetland (wetpcp, wetflwi, wetev, wetsep,
// wetflwo; wetsedi, wetsedo) and the pothole (potpcpmm, potevmm, potsepmm,
// potflwo in mm; potflwi in m3; potsedi, potsedo in t), qday, tloss,
// ep_day, es_day (mm); the sums wtrmon, wtryr, wtraa, hrumono, hruyro,
// hruaao. Writes: the rows to unit 29. Changes nothing in the record.
#include "output/impound_rows.h"

#include <array>

#include "output/finite_rows.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/hru_ponds.h"

namespace zelk {

namespace {

constexpr int kUnitWtr = 29;  // "output.wtr"
constexpr int kValues = 40;
using Row = std::array<float, kValues>;

struct WtrLayouts {
    Layout row = compile_layout(
        "(A4,I5,1X,A5,A4,1X,I4,1X,I4,1X,I4,8F10.3,E10.4,13F10.3,E10.4,13F10.3,E10.4,5F10.3)");
    Layout row_aa = compile_layout(
        "(A4,I5,1X,A5,A4,1X,I4,1X,I4,1X,F4.1,8F10.3,E10.4,13F10.3,E10.4,13F10.3,E10.4,5F10.3)");
};

const WtrLayouts& layouts() {
    static const WtrLayouts l;
    return l;
}

// Row value k (1-40) is element k - 1.
float& at(Row& v, int k) { return v[static_cast<std::size_t>(k - 1)]; }

// Storage (m3) and water quality of a pond or wetland from value `first`
// on: the storage, organic N, nitrate, organic P, mineral P and
// chlorophyll a (mg/L, above 1 m3 of storage only) and the Secchi depth.
void water_body(Row& v, int first, float vol, float orgn, float no3, float orgp, float minp, float chla,
                float seci) {
    at(v, first) = vol;
    if (vol > 1.0f) {
        at(v, first + 1) = 1000.0f * orgn / vol;
        at(v, first + 2) = 1000.0f * no3 / vol;
        at(v, first + 3) = 1000.0f * orgp / vol;
        at(v, first + 4) = 1000.0f * minp / vol;
        at(v, first + 5) = 1000.0f * chla / vol;
    }
    at(v, first + 6) = seci;
}

// The storages and the water quality of HRU j (values 8-14, 22-28, 36, 37).
void states(const Parm& p, int j, Row& v) {
    water_body(v, 8, p.pnd_vol(j), p.pnd_orgn(j), p.pnd_no3(j) + p.pnd_no3s(j) + p.pnd_no3g(j), p.pnd_orgp(j),
               p.pnd_solp(j) + p.pnd_psed(j) + p.pnd_solpg(j), p.pnd_chla(j), p.pnd_seci(j));
    water_body(v, 22, p.wet_vol(j), p.wet_orgn(j), p.wet_no3(j) + p.wet_no3s(j) + p.wet_no3g(j), p.wet_orgp(j),
               p.wet_solp(j) + p.wet_solpg(j) + p.wet_psed(j), p.wet_chla(j), p.wet_seci(j));
    at(v, 36) = p.pot_vol(j);
    at(v, 37) = p.potsa(j);
}

// The row values that come from the impoundment sums (slot of each value).
constexpr std::array<std::pair<int, int>, 21> kSumSlots = {{
    {1, 3},   {2, 4},   {3, 5},   {4, 1},   {5, 2},   {6, 6},   {7, 7},
    {15, 8},  {16, 9},  {17, 10}, {18, 11}, {19, 12}, {20, 13}, {21, 14},
    {29, 15}, {30, 19}, {31, 20}, {32, 16}, {33, 17}, {34, 18}, {35, 21},
}};

Row period_row(const Parm& p, int j, const Array2<float>& sums, const Array2<float>& hru) {
    Row v{};
    for (const auto& [k, slot] : kSumSlots) at(v, k) = sums(slot, j);
    states(p, j, v);
    at(v, 38) = hru(4, j);
    at(v, 39) = hru(15, j);
    at(v, 40) = hru(16, j);
    return v;
}

Row day_row(const Parm& p, int j) {
    Row v{};
    const float h = p.hru_ha(j);
    const float mm = 1.0f / (10.0f * h);
    at(v, 1) = p.pndpcp * mm;
    at(v, 2) = p.pndflwi * mm;
    at(v, 3) = p.pndsedin / h;
    at(v, 4) = p.pndev * mm;
    at(v, 5) = p.pndsep * mm;
    at(v, 6) = p.pndflwo * mm;
    at(v, 7) = p.pndsedo / h;
    at(v, 15) = p.wetpcp * mm;
    at(v, 16) = p.wetflwi * mm;
    at(v, 17) = p.wetsedi / h;
    at(v, 18) = p.wetev * mm;
    at(v, 19) = p.wetsep * mm;
    at(v, 20) = p.wetflwo * mm;
    at(v, 21) = p.wetsedo / h;
    at(v, 29) = p.potpcpmm;
    at(v, 30) = p.potflwi(j) * mm;
    at(v, 31) = p.potsedi(j) / h;
    at(v, 32) = p.potevmm;
    at(v, 33) = p.potsepmm;
    at(v, 34) = p.potflwo;
    at(v, 35) = p.potsedo / h;
    states(p, j, v);
    at(v, 38) = p.qday + p.tloss;
    at(v, 39) = p.ep_day;
    at(v, 40) = p.es_day;
    return v;
}

Text<4> land_cover(const Parm& p, int j) {
    const int plant = p.idplt(j);
    return plant < 1 ? Text<4>("BARR") : p.cpnm(plant);
}

// HRU j's row, whose values must be finite numbers.
void check_wtr_row(const Parm& p, int j, const Row& v) {
    check_row(p, ObjectKind::hru, j, RowNames{"output.wtr", nullptr, p.hedwtr.data(), kValues}, v.data(), kValues);
}

void write_row(Parm& p, int j, int sub, int period, const Row& v) {
    check_wtr_row(p, j, v);
    p.units.unit(UnitRole::output, kUnitWtr)
        .write_fmt(layouts().row, land_cover(p, j), j, p.subnum(j), p.hruno(j), sub, p.nmgt(j), period,
                   p.hru_km(j), out_run(v.data(), kValues));
}

void period_rows(Parm& p, int period, const Array2<float>& sums, const Array2<float>& hru) {
    if (p.iwtr != 1) return;
    for (int j = 1; j <= p.nhru; ++j) {
        if (!has_impoundment(p, j)) continue;
        write_row(p, j, p.hru_sub(j), period, period_row(p, j, sums, hru));
    }
}

}  // namespace

bool has_impoundment(const Parm& p, int j) {
    return p.hru_ha(j) > 0.0f && (p.pot_fr(j) > 0.0f || has_wetland(p, j) || has_pond(p, j));
}

void impndday(Parm& p) {
    const int j = p.ihru;
    if (p.iwtr != 1 || !has_impoundment(p, j)) return;
    write_row(p, j, p.inum1, p.iida, day_row(p, j));
}

void impndmon(Parm& p) { period_rows(p, p.mo_chk, p.wtrmon, p.hrumono); }

void impndyr(Parm& p) { period_rows(p, p.iyr, p.wtryr, p.hruyro); }

void impndaa(Parm& p, float years) {
    if (p.iwtr != 1) return;
    for (int j = 1; j <= p.nhru; ++j) {
        if (!has_impoundment(p, j)) continue;
        const Row v = period_row(p, j, p.wtraa, p.hruaao);
        check_wtr_row(p, j, v);
        p.units.unit(UnitRole::output, kUnitWtr)
            .write_fmt(layouts().row_aa, land_cover(p, j), j, p.subnum(j), p.hruno(j), p.hru_sub(j), p.nmgt(j),
                       years, p.hru_km(j), out_run(v.data(), kValues));
    }
}

}  // namespace zelk
