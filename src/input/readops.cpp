// Conservation practice file: the dated practices and parameter changes of
// an HRU (terraces, tile drains, contouring, filter strips, strip cropping,
// fire, grassed waterways, plant updates, residue management, fixed
// removals).
//
// Reads unit 111, opened by the subbasin reader on the practice file of HRU
// ihru, and closes it. Writes, for HRU ihru, the rows of its practice
// schedule (iopday, iopyr, mgt_ops), the parameters of each row's practice
// and the row count iops. Each practice line is one row, in file order.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kOpsUnit = 111;

// Bounds of the real fields 7 to 13 of a practice line, by practice code.
// A field that the practice does not use need only be a finite number; a
// field that a default or a limit replaces when it is out of range has that
// side open. A curve number is any finite number (the curve-number set-up
// limits it to 1 .. 99); support practice and cover factors are shares,
// fixed removals percent.
constexpr Bound kAny = {{}, -kNoBound, kNoBound};  // named by its field
constexpr std::string_view kFieldNames[] = {"R7", "R8", "R9", "R10", "R11", "R12", "R13"};
struct PracticeBounds {
    int code;
    Bound field[7];  // fields 7 to 13
};
constexpr PracticeBounds kPracticeBounds[] = {
    {1, {kAny, {"TERR_P", 0.0f, 1.0f}, {"TERR_CN", -kNoBound, kNoBound}, {"TERR_SL", 0.0f, 1.0e5f}, kAny, kAny, kAny}},
    {2, {kAny, {"DRAIN_D", -kNoBound, 1.0e5f}, {"DRAIN_T", 0.0f, 1.0e5f}, {"DRAIN_G", -kNoBound, 1.0e5f},
         {"DRAIN_IDEP", -kNoBound, 1.0e6f}, kAny, kAny}},
    {3, {kAny, {"CONT_CN", -kNoBound, kNoBound}, {"CONT_P", 0.0f, 1.0f}, kAny, kAny, kAny, kAny}},
    {4, {{"FILTER_RATIO", -kNoBound, kNoBound}, {"FILTER_CON", -kNoBound, kNoBound},
         {"FILTER_CH", -kNoBound, kNoBound}, kAny, kAny, kAny, kAny}},
    {5, {kAny, {"STRIP_N", 0.0f, 100.0f}, {"STRIP_CN", -kNoBound, kNoBound}, {"STRIP_C", 0.0f, 1.0f},
         {"STRIP_P", 0.0f, 1.0f}, kAny, kAny}},
    {6, {kAny, {"FIRE_CN", -kNoBound, kNoBound}, kAny, kAny, kAny, kAny, kAny}},
    {7, {{"GWATN", -kNoBound, 100.0f}, {"GWATSPCON", -kNoBound, 1.0e3f}, {"GWATD", -kNoBound, 1.0e3f},
         {"GWATW", 0.0f, 1.0e4f}, {"GWATL", -kNoBound, 1.0e4f}, {"GWATS", -kNoBound, 10.0f}, kAny}},
    {8, {kAny, {"HI_UPD", 0.0f, 100.0f}, {"LAIMX_UPD", 0.0f, 100.0f}, kAny, kAny, kAny, kAny}},
    {10, {{"RO_BMP_SED", 0.0f, 100.0f}, {"RO_BMP_PP", 0.0f, 100.0f}, {"RO_BMP_SP", 0.0f, 100.0f}, kAny,
          {"RO_BMP_PN", 0.0f, 100.0f}, {"RO_BMP_SN", 0.0f, 100.0f}, {"RO_BMP_BAC", 0.0f, 100.0f}}},
};

// The 13 fields of one practice line.
struct PracticeLine {
    int month = 0;
    int day = 0;
    int year = 0;
    int code = 0;
    int i5 = 0;
    int i6 = 0;  // not used
    float r7 = 0.0f;
    float r8 = 0.0f;
    float r9 = 0.0f;
    float r10 = 0.0f;
    float r11 = 0.0f;
    float r12 = 0.0f;
    float r13 = 0.0f;
};

// Reads the next practice line into s (every field 0 first, the year
// included, so that a line never takes the year of the line before). False
// at the end of the file; a line that cannot be read keeps the fields read
// before the faulty one.
bool read_practice_line(Unit& u, PracticeLine& s) {
    static const Layout row = compile_layout(
        "(1x,i2,1x,i2,5x,i4,1x,i2,1x,i4,1x,i3,1x,f6.2,1x,f12.5,1x,f6.2,1x,f11.5,1x,f8.2,"
        "1x,f6.2,1x,f5.2)");
    s = PracticeLine{};
    return u.keep_fmt(row, s.month, s.day, s.year, s.code, s.i5, s.i6, s.r7, s.r8, s.r9, s.r10,
                      s.r11, s.r12, s.r13);
}

// Rows of the practice schedule: the smaller of the dated rows (iopday,
// iopyr, mgt_ops) and the parameter tables.
std::int64_t row_limit(const Parm& p) {
    return std::min({p.iopday.extent(1), p.iopyr.extent(1), p.mgt_ops.extent(1),
                     p.terr_p.extent(1)});
}

// The real fields of a practice line within the bounds of its practice.
void check_values(const Unit& u, const PracticeLine& s) {
    const Bound* bounds = nullptr;
    for (const PracticeBounds& b : kPracticeBounds) {
        if (b.code == s.code) bounds = b.field;
    }
    const float v[] = {s.r7, s.r8, s.r9, s.r10, s.r11, s.r12, s.r13};
    for (int k = 0; k < 7; ++k) {
        Bound b = bounds != nullptr ? bounds[k] : kAny;
        if (b.name.empty()) b.name = kFieldNames[k];
        check_bound(u, b, v[k]);
    }
}

void store_parameters(Parm& p, int k, int j, const PracticeLine& s) {
    switch (s.code) {
        case 1:
            p.terr_p(k, j) = s.r8;
            p.terr_cn(k, j) = s.r9;
            p.terr_sl(k, j) = s.r10;
            break;
        case 2:
            p.drain_d(k, j) = s.r8;
            p.drain_t(k, j) = s.r9;
            p.drain_g(k, j) = s.r10;
            p.drain_idep(k, j) = s.r11;
            below(p.drain_idep(k, j), 1.0e-6f, 6000.0f);
            break;
        case 3:
            p.cont_cn(k, j) = s.r8;
            p.cont_p(k, j) = s.r9;
            break;
        case 4:
            p.filter_i(k, j) = static_cast<float>(s.i5);
            p.filter_ratio(k, j) = s.r7;
            p.filter_con(k, j) = s.r8;
            p.filter_ch(k, j) = s.r9;
            break;
        case 5:
            p.strip_n(k, j) = s.r8;
            p.strip_cn(k, j) = s.r9;
            p.strip_c(k, j) = s.r10;
            p.strip_p(k, j) = s.r11;
            break;
        case 6:
            p.fire_cn(k, j) = s.r8;
            break;
        case 7:
            p.gwati(k, j) = static_cast<float>(s.i5);
            p.gwatn(k, j) = s.r7;
            p.gwatspcon(k, j) = s.r8;
            p.gwatd(k, j) = s.r9;
            p.gwatw(k, j) = s.r10;
            p.gwatl(k, j) = s.r11;
            p.gwats(k, j) = s.r12;
            at_most(p.gwatn(k, j), 0.0f, 0.35f);
            at_most(p.gwatspcon(k, j), 0.0f, 0.005f);
            at_most(p.gwatd(k, j), 0.0f, s.r10 * 3.0f / 64.0f);
            at_most(p.gwatl(k, j), 0.0f, std::sqrt(p.hru_km(j)));
            at_most(p.gwats(k, j), 0.0f, p.hru_slp(j) * 0.75f);
            break;
        case 8:
            p.cropno_upd(k, j) = static_cast<float>(s.i5);
            p.hi_upd(k, j) = s.r8;
            p.laimx_upd(k, j) = s.r9;
            break;
        case 10:
            p.ro_bmp_flag(k, j) = s.i5;
            p.ro_bmp_sed(k, j) = s.r7;
            p.ro_bmp_pp(k, j) = s.r8;
            p.ro_bmp_sp(k, j) = s.r9;
            p.ro_bmp_pn(k, j) = s.r11;
            p.ro_bmp_sn(k, j) = s.r12;
            p.ro_bmp_bac(k, j) = s.r13;
            break;
        default:  // residue management, code 0 and codes above 10: the date only
            break;
    }
}

}  // namespace

void readops(Parm& p) {
    Unit& u = p.units.unit(kOpsUnit);
    const int j = p.ihru;
    std::string title;
    if (!u.opt_line(title)) {  // an empty file: nothing scheduled
        p.units.close(kOpsUnit);
        return;
    }
    p.iops = 0;
    const std::int64_t limit = row_limit(p);
    PracticeLine s;
    while (read_practice_line(u, s)) {
        if (p.iops + 1 > limit) {
            input_error(u, "more practice lines than the " + std::to_string(limit) +
                               " rows of the practice schedule");
        }
        // A date that can never come and a plant outside the plant
        // database are refused, as in a management line.
        startup_io::check_date(u, s.month, s.day, 0);
        if (s.code == 8) startup_io::check_plant_number(p, u, "plant number", s.i5);
        check_values(u, s);
        p.iops += 1;
        const int k = p.iops;
        p.iopday(k, j) = jdt(p.ndays, s.day, s.month);
        p.iopyr(k, j) = s.year;
        p.mgt_ops(k, j) = s.code;
        store_parameters(p, k, j, s);
    }
    p.units.close(kOpsUnit);
}

}  // namespace zelk
