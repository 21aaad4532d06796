// Management file reader: the 30 heading lines of an HRU's management file
// (initial land cover, curve number, support practice, filter strip, urban
// settings, irrigation source, tile drains) and its management schedule.
//
// Reads unit 109, opened by the subbasin reader on the management file of
// HRU ihru, and closes it. Writes, for HRU ihru: the header values and their
// defaults (biomix, cn2, usle_p, trapeff, fsred, irrsc, irrno, flowfr,
// ddrain, tdrain, gdrain, iurban), the initial cover (idplt, igro, phuacc,
// icr, curyr_mat, tnylda), imp_trig, the schedule rows (mgtop, idop, phu_op,
// mgt1iop .. mgt10iop) and their count nopmx, the rotation (icrmx, mcrhru,
// idplrot), hrupest; and, across HRUs, the pesticides in use (npno, nope,
// npmx).
//
// A schedule line is one operation. A code-0 line ends a year of the
// rotation and is kept as a code-17 row carrying the trigger of the row
// before it; a schedule that does not end a year gets such a row appended.
// Two code-0 lines in a row, a code-0 line after a code-17 line, or a code-0
// line first, end the schedule; a schedule line with an operation after
// that end, or a negative operation code, ends the run naming the line. A
// line that cannot be read is taken with the fields read before the
// faulty one (the others 0); when it ends the schedule so, or leaves its
// operation without the database number it needs ("1.5" or "x" where a
// tillage number goes), the faulty value is told at its line. The plant
// and urban land type numbers of the header are told at the lines that
// hold them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "support/format_read.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::register_pesticide;
using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::req_bounded;
using startup_io::check_database_number;
using startup_io::check_number;
using startup_io::check_plant;
using startup_io::check_plant_number;
using startup_io::check_range;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kMgtUnit = 109;
constexpr int kFigUnit = 102;  // the routing command file
constexpr int kEndOfYear = 17;  // operation code that ends a year of the rotation
constexpr int kSourceCodes = 5;  // irrigation sources: reach, reservoir, two aquifers, outside

// Bounds of the header's real values, in the order of the file. A value
// that a default replaces when it is at or below a threshold, or that a
// limit takes to its range, has that side open; the upper bounds lie far
// beyond any field.
struct HeaderBounds {
    Bound lai{"LAI_INIT", 0.0f, 100.0f};              // m2/m2
    Bound bio{"BIO_INIT", 0.0f, 1.0e8f};              // kg/ha
    Bound phu{"PHU_PLT", 0.0f, 1.0e6f};               // heat units
    Bound biomix{"BIOMIX", -kNoBound, 1.0f};          // <= 0 takes 0.2
    Bound cn2{"CN2", -kNoBound, kNoBound};            // limited to 35 .. 98
    Bound usle_p{"USLE_P", -kNoBound, kNoBound};      // limited to 0 .. 1
    Bound bio_min{"BIO_MIN", 0.0f, 1.0e8f};           // kg/ha
    Bound filterw{"FILTERW", -kNoBound, 1.0e4f};      // m; <= 0: no strip
    Bound flowmin{"FLOWMIN", 0.0f, 1.0e6f};           // m3/s
    Bound divmax{"DIVMAX", -1.0e6f, 1.0e6f};          // mm, or 10^4 m3 when negative
    Bound flowfr{"FLOWFR", -kNoBound, 1.0f};          // share of the flow; <= 0 takes 1
    Bound ddrain{"DDRAIN", -kNoBound, 1.0e5f};        // mm; below 1e-6 takes the basin's
    Bound tdrain{"TDRAIN", -kNoBound, 1.0e5f};        // h; at most 0.001 takes 24 under a drain
    Bound gdrain{"GDRAIN", -kNoBound, 1.0e5f};        // h; at most 0.001 takes 96 under a drain
};
constexpr HeaderBounds kHeaderBounds;

// Bounds of the real fields of a schedule line: the heat-unit fraction
// (field 3) and the parameters of fields 8 to 13, by operation code. A
// field that the operation does not use need only be a finite number, and
// so need a curve number (the curve-number set-up limits it to 1 .. 99); a
// field whose default replaces a value at or below a threshold, or that
// the operation leaves unused at or below one, has no lower bound. The
// scheduled irrigation depth, which output.mgt prints as given, goes no
// lower than the negative of its ceiling.
constexpr Bound kAny = {{}, -kNoBound, kNoBound};  // named by its field
constexpr std::string_view kFieldNames[] = {"MGT4", "MGT5", "MGT6", "MGT7", "MGT8", "MGT9"};
constexpr Bound kHusc = {"HUSC", 0.0f, 100.0f};  // share of the heat units
struct OperationBounds {
    int code;
    Bound field[6];  // fields 8 to 13 (mgt4op .. mgt9op)
};
// Grazing repeats its fields every day of the period: the manure a day
// leaves, given or 0.95 of what is eaten, is bounded at 10 t/ha (1 kg/m2),
// far above any stocking, so that a period of it stays within what the
// yearly tables can print.
constexpr OperationBounds kOperationBounds[] = {
    {1, {{"PHU_PLT", -kNoBound, 1.0e6f}, {"LAI_INIT", -kNoBound, 100.0f}, {"BIO_INIT", 0.0f, 1.0e8f},
         {"HI_TARG", -kNoBound, 100.0f}, {"BIO_TARG", -kNoBound, 1.0e5f}, {"CNOP", -kNoBound, kNoBound}}},
    {2, {{"IRR_AMT", -1.0e4f, 1.0e4f}, {"IRR_SALT", 0.0f, 1.0e6f}, {"IRR_EFM", -kNoBound, 100.0f},
         {"IRR_SQ", 0.0f, 1.0f}, kAny, kAny}},
    {3, {{"FRT_KG", 0.0f, 1.0e6f}, {"FRT_SURFACE", -kNoBound, 1.0f}, kAny, kAny, kAny, kAny}},
    {4, {{"PST_KG", 0.0f, 1.0e6f}, {"PST_DEP", -kNoBound, 1.0e4f}, kAny, kAny, kAny, kAny}},
    {5, {{"CNOP", -kNoBound, kNoBound}, {"HI_OVR", 0.0f, 100.0f}, {"FRAC_HARVK", -kNoBound, 1.0f}, kAny, kAny,
         kAny}},
    {6, {{"CNOP", -kNoBound, kNoBound}, kAny, kAny, kAny, kAny, kAny}},
    {7, {{"HARVEFF", -kNoBound, 1.0f}, {"HI_BMS", -kNoBound, 100.0f}, {"HI_RSD", -kNoBound, 100.0f}, kAny, kAny,
         kAny}},
    {9, {{"BIO_EAT", 0.0f, 1.0e4f}, {"BIO_TRMP", 0.0f, 1.0e6f}, {"MANURE_KG", -kNoBound, 1.0e4f}, kAny, kAny,
         kAny}},
    {10, {{"AUTO_WSTR", -kNoBound, 1.0e4f}, {"IRR_EFF", -kNoBound, kNoBound}, {"IRR_MX", -kNoBound, 1.0e4f},
          {"IRR_ASQ", 0.0f, 1.0f}, kAny, kAny}},
    {11, {{"AUTO_NSTRS", -kNoBound, 1.0f}, {"AUTO_NAPP", -kNoBound, 1.0e6f}, {"AUTO_NYR", -kNoBound, 1.0e6f},
          {"AUTO_EFF", -kNoBound, 100.0f}, {"AFRT_SURFACE", -kNoBound, 1.0f}, kAny}},
    {12, {{"SWEEPEFF", 0.0f, 1.0f}, kAny, kAny, kAny, kAny, kAny}},
    {14, {{"CFRT_KG", 0.0f, 1.0e6f}, kAny, kAny, kAny, kAny, kAny}},
    {15, {{"CPST_KG", 0.0f, 1.0e6f}, kAny, kAny, kAny, kAny, kAny}},
    {16, {{"BURN_FRLB", 0.0f, 1.0f}, kAny, kAny, kAny, kAny, kAny}},
};

// The 14 fields of one schedule line.
struct ScheduleLine {
    int month = 0;
    int day = 0;
    float husc = 0.0f;  // heat-unit fraction of the trigger
    int mgt_op = 0;
    int mgt1i = 0;
    int mgt2i = 0;
    int mgt3i = 0;
    float mgt4 = 0.0f;
    float mgt5 = 0.0f;
    float mgt6 = 0.0f;
    float mgt7 = 0.0f;
    float mgt8 = 0.0f;
    float mgt9 = 0.0f;
    int mgt10i = 0;
};

// Reads the next schedule line into s (every field 0 first): ok, or
// end_of_file, or bad_value for a line that cannot be read, which keeps the
// fields read before the faulty one.
ReadStatus read_schedule_line(Unit& u, ScheduleLine& s) {
    static const Layout row = compile_layout(
        "(1x,i2,1x,i2,1x,f8.3,1x,i2,1x,i4,1x,i3,1x,i2,1x,f12.5,1x,f6.2,1x,f11.5,1x,f4.2,"
        "1x,f6.2,1x,f5.2,i12)");
    s = ScheduleLine{};
    return u.read_fmt(row, s.month, s.day, s.husc, s.mgt_op, s.mgt1i, s.mgt2i, s.mgt3i, s.mgt4, s.mgt5, s.mgt6,
                      s.mgt7, s.mgt8, s.mgt9, s.mgt10i);
}

// The field of a schedule line that could not be read, as a message tells
// it: `cannot read "x" (columns 2-3, the month) as an integer`.
std::string unreadable_field(const FieldReadFault& f) {
    constexpr const char* kFields[14] = {"the month", "the day", "HUSC",  "MGT_OP", "MGT1I", "MGT2I", "MGT3I",
                                         "MGT4",      "MGT5",    "MGT6",  "MGT7",   "MGT8",  "MGT9",  "MGT10I"};
    if (f.item < 1 || f.item > 14) return "cannot read the line";
    std::string_view text = f.text;
    const std::size_t a = text.find_first_not_of(' ');
    text = a == std::string_view::npos ? std::string_view() : text.substr(a, text.find_last_not_of(' ') - a + 1);
    return "cannot read \"" + std::string(text) + "\" (columns " + std::to_string(f.column) + "-" +
           std::to_string(f.column + f.width - 1) + ", " + kFields[f.item - 1] + ") as " +
           (f.kind == InItem::Kind::Int ? "an integer" : "a real number");
}

void title(Unit& u) { u.req_skip(1); }

// The number of an irrigation source given in the file (above 0) names an
// object of the project of its kind: a reach (source 1), a reservoir (2) or
// the subbasin whose aquifers give the water (3 and 4).
// A number beyond them is one the routing command file (open while the
// subbasins are read) does not hold: the message names that file too.
void check_irrigation_number(const Parm& p, const Unit& u, int code, int number) {
    if (number <= 0) return;
    const Unit* fig = p.units.find(UnitRole::plain, kFigUnit);
    const auto counted = [fig](const char* kind) {
        if (fig == nullptr || fig->name().empty()) return std::string();
        return std::string("the ") + kind + " of the routing command file \"" + fig->name() + "\"";
    };
    switch (code) {
        case 1:
            check_number(u, "irrigation source reach", number, p.ch_eqn.extent(1), counted("reaches"));
            break;
        case 2:
            check_number(u, "irrigation source reservoir", number, p.res_sub.extent(1), counted("reservoirs"));
            break;
        case 3:
        case 4:
            check_number(u, "irrigation source subbasin", number, p.hrutot.extent(1), counted("subbasins"));
            break;
        default: break;
    }
}

// What the header gives besides the values it stores: the plant number of
// the initial land cover, and the lines that held it and the urban land
// type (lines 5 and 17 of a file without blank lines among its values).
struct HeaderNumbers {
    int plant = 0;
    int plant_line = 0;
    int urblu_line = 0;
};

// Lines 1-30: one value per line, titles passed over.
HeaderNumbers read_header(Parm& p, Unit& u, int j) {
    const HeaderBounds& b = kHeaderBounds;
    HeaderNumbers h;
    title(u);
    u.req_list(p.nmgt(j));
    // The management code is the user's label of the HRU's management,
    // printed in 4 columns of the HRU tables.
    constexpr int kLargestCode = 9999;
    check_range(u, "management code NMGT", p.nmgt(j), 0, kLargestCode);
    title(u);
    u.req_list(p.igro(j));
    u.req_list(h.plant);
    h.plant_line = u.line_number();
    req_bounded(u, p.laiday(j), b.lai);
    req_bounded(u, p.bio_ms(j), b.bio);
    req_bounded(u, p.phu_plt(j), b.phu);
    title(u);
    req_bounded(u, p.biomix(j), b.biomix);
    req_bounded(u, p.cn2(j), b.cn2);
    req_bounded(u, p.usle_p(j), b.usle_p);
    req_bounded(u, p.bio_min(j), b.bio_min);
    req_bounded(u, p.filterw(j), b.filterw);
    title(u);
    u.req_list(p.iurban(j));
    u.req_list(p.urblu(j));
    h.urblu_line = u.line_number();
    title(u);
    u.req_list(p.irrsc(j));
    if (p.irrsc(j) > 0) check_range(u, "irrigation source code", p.irrsc(j), 1, kSourceCodes);
    u.req_list(p.irrno(j));
    check_irrigation_number(p, u, p.irrsc(j), p.irrno(j));
    req_bounded(u, p.flowmin(j), b.flowmin);
    req_bounded(u, p.divmax(j), b.divmax);
    req_bounded(u, p.flowfr(j), b.flowfr);
    title(u);
    req_bounded(u, p.ddrain(j), b.ddrain);
    req_bounded(u, p.tdrain(j), b.tdrain);
    req_bounded(u, p.gdrain(j), b.gdrain);
    u.req_skip(3);
    return h;
}

// One more planting in the rotation of HRU j.
void add_planting(Parm& p, const Unit& u, int j, int plant) {
    if (p.icrmx(j) + 1 > p.idplrot.extent(1)) {
        input_error(u, "more plantings than the rotation table holds (" +
                           std::to_string(p.idplrot.extent(1)) + ")");
    }
    p.icrmx(j) += 1;
    p.idplrot(p.icrmx(j), j) = plant;
    p.mcrhru(j) += 1;
}

// Lines 1-30 done: defaults, initial cover, curve number, filter strip.
// The database numbers of the header are told at the lines that hold them.
void header_values(Parm& p, const Unit& u, int j, const HeaderNumbers& h) {
    const int plant = h.plant;
    p.imp_trig(j) = 0;
    // The urban land type names an entry of the urban database.
    const std::string urban_db = database_named(p, BasinFile::urban, "urban");
    if (p.urblu(j) != 0) {
        check_database_number(p, u, BasinFile::urban, "urban land type", p.urblu(j), p.fimp.extent(1), h.urblu_line);
    }
    p.usle_p(j) = std::min(1.0f, std::max(0.0f, p.usle_p(j)));
    at_most(p.biomix(j), 0.0f, 0.2f);
    if (p.urblu(j) == 0) p.iurban(j) = 0;
    if (p.irrsc(j) <= 0) p.irrsc(j) = 5;
    if (p.irrno(j) <= 0) p.irrno(j) = j;
    at_most(p.flowfr(j), 0.0f, 1.0f);

    below(p.ddrain(j), 1.0e-6f, p.ddrain_bsn);
    if (p.ddrain(j) > 0.001f) {
        at_most(p.tdrain(j), 0.001f, 24.0f);
        at_most(p.gdrain(j), 0.001f, 96.0f);
    }

    p.idplt(j) = plant;
    // The cover's curves serve its growth and, growing or not, its canopy
    // conductance: a number of the plant tables must be a plant of the
    // database, and a growing cover must have one.
    constexpr std::string_view kCover = "the plant number of the initial land cover";
    if ((plant >= 1 && plant <= p.bio_e.extent(1)) || p.igro(j) == 1) {
        check_plant_number(p, u, kCover, plant, h.plant_line);
        check_plant(p, u, plant, "the initial land cover", h.plant_line);
    }
    if (p.igro(j) == 1) {
        p.phuacc(j) = 0.1f;
        add_planting(p, u, j, plant);
        p.icr(j) = 1;
        p.curyr_mat(j) = p.mat_yrs(plant);
        const float k = p.hvsti(plant) < 1.0f ? 350.0f : 1000.0f;
        p.tnylda(j) = k * p.cnyld(plant) * p.bio_e(plant);
    }

    float c = std::min(98.0f, std::max(35.0f, p.cn2(j)));
    if (p.iurban(j) > 0) {
        const int lu = p.urblu(j);
        // Every entry of the urban database has a solids capacity above 0;
        // an entry without one was never read.
        if (!(p.dirtmx(lu) > 0.0f)) {
            input_error(u, "urban land type " + std::to_string(lu) + " is not in " +
                               (urban_db.empty() ? std::string("the urban database") : urban_db),
                        h.urblu_line);
        }
        const float f = p.fimp(lu);
        const float fc = p.fcimp(lu);
        const float ucn = p.urbcn2(lu);
        // With no impervious area the land keeps its own curve number (the
        // partly connected form would divide by zero).
        if (f < 0.3f && f != 0.0f) {
            c = c + (ucn - c) * f * (1.0f - (f - fc) / (2.0f * f));
        } else {
            c = c + (ucn - c) * f;
        }
    }
    p.cn2(j) = c;

    if (p.filterw(j) > 0.0f) {
        p.trapeff(j) = 0.367f * std::pow(p.filterw(j), 0.2967f);
        p.fsred(j) = 1.0f - (4.5f * p.filterw(j) + 12.0f) / 100.0f;
    } else {
        p.trapeff(j) = 0.0f;
        p.fsred(j) = 1.0f;
    }
    p.trapeff(j) = std::min(1.0f, std::max(0.0f, p.trapeff(j)));
    p.fsred(j) = std::min(1.0f, std::max(0.0f, p.fsred(j)));
}

// Row n of HRU j must fit the schedule tables.
void check_row(const Parm& p, const Unit& u, int n) {
    if (n > p.mgtop.extent(1)) {
        input_error(u, "the management schedule needs more than the " +
                           std::to_string(p.mgtop.extent(1)) + " rows of its table");
    }
}

// Row n ends a year of the rotation with the trigger of the row before it.
void end_of_year_row(Parm& p, const Unit& u, int j, int n) {
    check_row(p, u, n);
    p.mgtop(n, j) = kEndOfYear;
    p.idop(n, j) = p.idop(n - 1, j);
    p.phu_op(n, j) = p.phu_op(n - 1, j);
    p.nopmx(j) += 1;
}

// The fields of a schedule line (from 1, as FieldReadFault counts them)
// that hold database numbers.
constexpr int kMgt1iField = 5;
constexpr int kMgt2iField = 6;
constexpr int kScheduleFields = 14;

// The database numbers an operation refers to must be entries of their
// database, so that the operation never looks outside it. The message names
// the database, since an entry numbered 0 there ends it early. A number in
// a field from `unread` on was not read (the line could not be read there,
// and such fields are 0): the message tells what could not be read.
void check_row_numbers(const Parm& p, const Unit& u, const ScheduleLine& s, int unread) {
    const auto require_read = [&](int field, std::string_view what) {
        if (field < unread) return;
        input_error(u, unreadable_field(u.fmt_fault()) + ": read up to it, the line gives no " + std::string(what));
    };
    const auto plant = [&](int n) {
        require_read(kMgt1iField, "plant number");
        check_plant_number(p, u, "plant number", n);
    };
    const auto fertilizer = [&](std::string_view what, int field, int n) {
        require_read(field, what);
        check_database_number(p, u, BasinFile::fert, what, n, p.fminn.extent(1));
    };
    const auto pesticide = [&](int n) {
        require_read(kMgt1iField, "pesticide number");
        check_database_number(p, u, BasinFile::pest, "pesticide number", n, p.nope.extent(1));
    };
    switch (s.mgt_op) {
        case 1: plant(s.mgt1i); break;
        case 3: fertilizer("fertilizer number", kMgt1iField, s.mgt1i); break;
        case 4: pesticide(s.mgt1i); break;
        case 6:
            require_read(kMgt1iField, "tillage number");
            check_database_number(p, u, BasinFile::till, "tillage number", s.mgt1i, p.deptil.extent(1));
            break;
        case 9:  // grazing that leaves manure (given, or 0.95 of what is eaten)
            if (s.mgt6 > 0.0f || s.mgt4 > 0.0f) fertilizer("manure fertilizer number", kMgt2iField, s.mgt2i);
            break;
        case 14: fertilizer("fertilizer number", kMgt2iField, s.mgt2i); break;
        case 15: pesticide(s.mgt1i); break;
        default: break;
    }
}

// The real fields of a schedule line within the bounds of its operation.
void check_row_values(const Unit& u, const ScheduleLine& s) {
    check_bound(u, kHusc, s.husc);
    const Bound* bounds = nullptr;
    for (const OperationBounds& o : kOperationBounds) {
        if (o.code == s.mgt_op) bounds = o.field;
    }
    const float v[] = {s.mgt4, s.mgt5, s.mgt6, s.mgt7, s.mgt8, s.mgt9};
    for (int k = 0; k < 6; ++k) {
        Bound b = bounds != nullptr ? bounds[k] : kAny;
        if (b.name.empty()) b.name = kFieldNames[k];
        check_bound(u, b, v[k]);
    }
}

// Row n from line s, whose fields from `unread` on could not be read.
void store_row(Parm& p, const Unit& u, int j, int n, const ScheduleLine& s, int unread) {
    check_row(p, u, n);
    // The values first: the numbers' checks compare some of them.
    check_row_values(u, s);
    check_row_numbers(p, u, s, unread);
    // A row without a month runs by heat units, whatever its day.
    startup_io::check_date(u, s.month, s.day, 0);
    p.idop(n, j) = jdt(p.ndays, s.day, s.month);
    p.phu_op(n, j) = s.husc;
    p.mgtop(n, j) = s.mgt_op;
    p.mgt1iop(n, j) = s.mgt1i;
    p.mgt2iop(n, j) = s.mgt2i;
    p.mgt3iop(n, j) = s.mgt3i;
    p.mgt4op(n, j) = s.mgt4;
    p.mgt5op(n, j) = s.mgt5;
    p.mgt6op(n, j) = s.mgt6;
    p.mgt7op(n, j) = s.mgt7;
    p.mgt8op(n, j) = s.mgt8;
    p.mgt9op(n, j) = s.mgt9;
    p.mgt10iop(n, j) = static_cast<float>(s.mgt10i);

    if (s.mgt_op == 1) {
        check_plant(p, u, s.mgt1i, "the planting");
        p.idplt(j) = s.mgt1i;
        add_planting(p, u, j, s.mgt1i);
    }
    if (s.mgt_op == 4 || s.mgt_op == 15) {
        p.hrupest(j) = 1;
        register_pesticide(p, u, s.mgt1i);
    }
    p.nopmx(j) += 1;
}

// The schedule has ended (a line without an operation right after another
// one, or after a code-17 line): a line with an operation after it would be
// lost, so it ends the run. When the line that ended it could not be read
// (`unreadable`: what could not, else empty), the value that left it
// without an operation is told at its line.
void refuse_rows_after_the_end(Unit& u, const std::string& unreadable) {
    const int end_line = u.line_number();
    std::string_view line;
    while (u.next_line(line) == ReadStatus::ok) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!unreadable.empty()) {
            input_error(u, unreadable + ": read up to it, the line has no operation and ends the schedule, and " +
                               "line " + std::to_string(u.line_number()) + " after it would be lost",
                        end_line);
        }
        input_error(u, "a schedule line after the end of the schedule (a line without an operation "
                       "after another one, or after an end-of-year line, ends it)");
    }
}

// Lines 31 on, until the end of the file or the end of the schedule.
void read_schedule(Parm& p, Unit& u, int j) {
    int n = 0;
    int prev = 0;
    ScheduleLine s;
    for (;;) {
        const ReadStatus st = read_schedule_line(u, s);
        if (st == ReadStatus::end_of_file) {
            if (prev != 0 && prev != kEndOfYear) end_of_year_row(p, u, j, n + 1);
            return;
        }
        const int op = s.mgt_op;
        if (op < 0) input_error(u, "operation code " + std::to_string(op) + " is not an operation");
        if ((prev == 0 || prev == kEndOfYear) && op == 0) {
            refuse_rows_after_the_end(u, st == ReadStatus::bad_value ? unreadable_field(u.fmt_fault()) : std::string());
            return;
        }
        if (op == 2 || op == 10) {
            if (s.mgt2i > 0) check_range(u, "irrigation source code", s.mgt2i, 1, kSourceCodes);
            check_irrigation_number(p, u, s.mgt2i > 0 ? s.mgt2i : p.irrsc(j), s.mgt10i);
            if (s.mgt2i <= 0) s.mgt2i = p.irrsc(j);
            if (s.mgt10i <= 0) s.mgt10i = p.irrno(j);
        }
        n += 1;
        prev = op;
        if (op == 0) {
            end_of_year_row(p, u, j, n);
        } else {
            store_row(p, u, j, n, s, st == ReadStatus::bad_value ? u.fmt_fault().item : kScheduleFields + 1);
        }
    }
}

}  // namespace

void readmgt(Parm& p) {
    const int j = p.ihru;
    Unit& u = p.units.unit(kMgtUnit);
    const HeaderNumbers h = read_header(p, u, j);
    header_values(p, u, j, h);
    read_schedule(p, u, j);
    p.units.close(kMgtUnit);
}

}  // namespace zelk
