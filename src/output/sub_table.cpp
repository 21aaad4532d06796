// The subbasin table: one row per subbasin and day (subday), month
// (submon), year (subyr) and for the pass (subaa), in every pass.
//
// A row holds "BIGSUB", the subbasin number, its GIS number, the period
// field, the area (km2) and the printed values. The 22 subbasin values are
// numbered as their column titles; ipdvab(1..itotb) picks the printed ones,
// the k-th printed value taking the k-th value field of the layout.
//
// Daily values are the subbasin's day values (precipitation, snowmelt, PET,
// ET, soil water, percolation, surface runoff, groundwater flow and water
// yield in mm; sediment in t/ha; nutrients in kg/ha; chlorophyll-a, CBOD and
// oxygen per ha); period values come from the subbasin sums (submono,
// subyro, subaao) with the soil water as it stands when the row is written
// and no algae or oxygen values. A subbasin of no area prints 0 for the
// values per ha that its area would divide.
#include "output/sub_table.h"

#include <algorithm>

#include "output/finite_rows.h"
#include "output/table_rows.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"

namespace zelk {

namespace {

constexpr int kValues = 22;  // subbasin output values

struct SubLayouts {
    Layout day = compile_layout("('BIGSUB',I4,1X,I8,1X,I4,E10.5,18E10.3,1X,E10.5,3E10.3)");
    Layout calendar = compile_layout(
        "('BIGSUB',I4,1X,I8,1X,I2,1X,I2,1X,I4,1X,E10.5,18E10.3,1X,E10.5,3E10.3)");
    Layout number_tail = compile_layout("(I6)");
    // The closing I6 of the period rows receives no value.
    Layout period = compile_layout("('BIGSUB',I4,1X,I8,1X,I4,E10.5,18F10.3,1X,E10.5,3E10.3,I6)");
    Layout average =
        compile_layout("('BIGSUB',I4,1X,I8,1X,F4.1,E10.5,18F10.3,1X,E10.5,3E10.3,I6)");
};

const SubLayouts& layouts() {
    static const SubLayouts l;
    return l;
}

// Slot of the subbasin sums behind each value (0: not a sum).
constexpr int kPeriodSlot[kValues] = {1, 2, 5, 6, 0, 13, 3, 12, 4, 7, 8,
                                      9, 10, 11, 14, 15, 16, 17, 0, 0, 0, 18};

// Subbasin area, ha.
float area_ha(const Parm& p, int sb) { return p.da_ha * p.sub_fr(sb); }

float per_area(float x, float area) { return area > 0.0f ? x / area : 0.0f; }

void day_values(const Parm& p, int sb, float* v) {
    const float a = area_ha(p, sb);
    v[0] = p.sub_subp(sb);
    v[1] = p.sub_snom(sb);
    v[2] = p.sub_pet(sb);
    v[3] = p.sub_etday(sb);
    v[4] = p.sub_sw(sb);
    v[5] = p.sub_sep(sb);
    v[6] = p.sub_qd(sb);
    v[7] = p.sub_gwq(sb);
    v[8] = p.sub_wyld(sb);
    v[9] = per_area(p.sub_sedy(sb), a);
    v[10] = p.sub_yorgn(sb);
    v[11] = p.sub_yorgp(sb);
    v[12] = p.sub_no3(sb);
    v[13] = p.sub_solp(sb);
    v[14] = p.sub_sedpa(sb) + p.sub_sedps(sb);
    v[15] = p.sub_latq(sb);
    v[16] = p.sub_latno3(sb);
    v[17] = p.sub_gwno3(sb);
    v[18] = per_area(p.sub_chl(sb), a);
    v[19] = per_area(p.sub_cbod(sb), a);
    v[20] = per_area(p.sub_dox(sb), a);
    v[21] = p.sub_tileno3(sb);
}

// The printed values of subbasin sb's row must be finite numbers.
void check_sub_row(const Parm& p, int sb, const float* shown, int n) {
    check_row(p, ObjectKind::subbasin, sb, RowNames{"output.sub", &p.ipdvab, p.hedb.data(), kValues}, shown, n);
}

void write_period_rows(Parm& p, const Array2<float>& sums, OutItem period, const Layout& fmt) {
    Unit& u = output_unit(p, kUnitSub);
    const int last = std::min<int>(p.subtot, static_cast<int>(sums.extent(2)));
    for (int sb = 1; sb <= last; ++sb) {
        float v[kValues];
        for (int n = 0; n < kValues; ++n) v[n] = kPeriodSlot[n] > 0 ? sums(kPeriodSlot[n], sb) : 0.0f;
        v[4] = p.sub_sw(sb);
        float shown[kValues];
        const int n = select_values(v, kValues, p.ipdvab, p.itotb, shown);
        check_sub_row(p, sb, shown, n);
        const OutItem items[] = {out(sb), out(p.subgis(sb)), period, out(p.sub_km(sb)),
                                 out_run(shown, n)};
        write_layout(fmt, u, items, static_cast<int>(sizeof items / sizeof items[0]));
    }
}

}  // namespace

void subday(Parm& p) {
    const int sb = p.hru_sub(p.ihru);
    float v[kValues];
    day_values(p, sb, v);
    float shown[kValues];
    const int n = select_values(v, kValues, p.ipdvab, p.itotb, shown);
    check_sub_row(p, sb, shown, n);

    const SubLayouts& l = layouts();
    Unit& u = output_unit(p, kUnitSub);
    if (p.icalen == 0) {
        const OutItem items[] = {out(sb), out(p.subgis(sb)), out(p.iida), out(p.sub_km(sb)),
                                 out_run(shown, n)};
        write_layout(l.day, u, items, static_cast<int>(sizeof items / sizeof items[0]));
    } else if (p.icalen == 1) {
        const OutItem items[] = {out(sb),    out(p.subgis(sb)), out(p.i_mo), out(icl(p, p.iida)),
                                 out(p.iyr), out(p.sub_km(sb)), out_run(shown, n)};
        const OutItem tail[] = {out(sb)};
        write_layout_then(l.calendar, items, static_cast<int>(sizeof items / sizeof items[0]),
                          l.number_tail, tail, 1, u);
    }
    if (p.ia_b == 1) {
        write_day_record(output_unit(p, kUnitSubB), sb, p.subgis(sb), p.iida, p.sub_km(sb), shown, n);
    }
}

void submon(Parm& p) { write_period_rows(p, p.submono, out(p.mo_chk), layouts().period); }

void subyr(Parm& p) { write_period_rows(p, p.subyro, out(p.iyr), layouts().period); }

void subaa(Parm& p, float years) { write_period_rows(p, p.subaao, out(years), layouts().average); }

}  // namespace zelk
