// Database readers: plant growth (unit 104), tillage (105), pesticide (106),
// fertilizer (107), urban land types (108) and septic systems (171).
//
// Each entry is stored at its own number, so a later entry with the same
// number replaces an earlier one. A database ends at the end of its file or
// at an entry number of 0 (the plant database at any number below 1). An
// entry that the end of the file cuts short (a plant entry of fewer than
// its five lines, an urban entry of one line, a septic entry of one or two)
// ends it too and is not stored, whatever its number. Other numbers below 0
// or above the size of the tables end the run with a message naming the
// file and the limit.
//
// A plant entry whose curves cannot be fitted from its values is stored
// with those curves at 0 and noted in unusable_plants with its line; the
// readers of the HRU files end the run where an HRU or a planting uses it
// (startup_io::check_plant), so a project that never plants it runs. Each
// reader notes the numbers it stored in its DatabaseEntries, with the line
// of an entry number that ended the file before its last entry and of an
// entry that the end of the file cut short: a use of a number that no
// entry gave ends the run saying why (startup_io::check_database_number).

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "support/caps.h"
#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::kUnread;
using startup_io::require_existing;
using startup_io::skip_line;

constexpr int kPlantUnit = 104;
constexpr int kTillUnit = 105;
constexpr int kPestUnit = 106;
constexpr int kFertUnit = 107;
constexpr int kUrbanUnit = 108;
constexpr int kSepticUnit = 171;

constexpr float kOpen = -kNoBound;  // a default or a limit takes every value below

// Ends the run when one of the n values read lies outside its bound
// (bounds[k] for value k); `entry` names the entry of a record of several
// lines, whose last line the message names (`line`: 0 for the line last
// read).
void check_values(const Unit& u, const Bound* bounds, const float* v, int n, std::string_view entry = {},
                  int line = 0) {
    for (int k = 0; k < n; ++k) check_bound(u, bounds[k], v[k], entry, line);
}

// Ends the run when an entry number does not fit the tables, naming the
// entry's first line, which holds the number (0: the line last read).
void check_entry_number(const Unit& u, const char* what, int number, long long limit, int line = 0) {
    startup_io::check_range(u, std::string(what) + " number", number, 1, limit, "the size of the database tables",
                            line);
}

// The largest entry number a database may hold: the smaller of the
// numeric tables' size and the name table's capacity.
long long table_limit(long long numeric, long long names) { return numeric < names ? numeric : names; }

// Whether a line that is not blank follows in the file of u (the lines
// are read).
bool text_follows(Unit& u) {
    std::string_view l;
    while (u.next_line(l) == ReadStatus::ok)
        if (l.find_first_not_of(" \t\r") != std::string_view::npos) return true;
    return false;
}

// The fresh notes of a reader about to read its database.
DatabaseEntries& start_entries(DatabaseEntries& held) {
    held = DatabaseEntries{};
    held.read = true;
    return held;
}

// An entry numbered `number` at `line` ended the database: noted where an
// entry that the reader would have read comes after it.
void note_end(Unit& u, DatabaseEntries& held, int line, int number) {
    if (!text_follows(u)) return;
    held.end_line = line;
    held.end_number = number;
}

// An entry numbered `number` at `line` was cut short by the end of the
// file: noted when its number could name an entry (a number that would
// end the database, or that a whole entry would have been refused for,
// would not).
void note_cut(DatabaseEntries& held, int line, int number) {
    if (number < 1) return;
    held.cut_line = line;
    held.cut_number = number;
}

// How the read of an entry of a fixed-format database ended.
enum class EntryRead { whole, none, cut };

// Reads one fixed-format entry of `lines` lines: none at the end of the
// file, cut when the file ends within the entry (its number is then read).
// An unreadable entry number ends the run (it would otherwise end the
// database silently); an unreadable value further on leaves the rest of the
// entry as it was, and the entry's lines after it are passed over, so that
// the next entry is read from its own first line.
template <class... I>
EntryRead read_entry(Unit& u, const Layout& layout, int lines, int& number, I... items) {
    const int first = u.line_number();
    const ReadStatus s = u.read_fmt(layout, in(number), items...);
    if (s == ReadStatus::end_of_file) return u.line_number() > first ? EntryRead::cut : EntryRead::none;
    if (s == ReadStatus::bad_value) {
        if (number == kUnread) u.fail_read(ReadStatus::bad_value);
        const int left = lines - (u.line_number() - first);
        if (left > 0 && u.skip_lines(left) != ReadStatus::ok) return EntryRead::cut;
    }
    return EntryRead::whole;
}

// Reads the entries of a fixed-format database in turn: `read` reads one
// into a fresh Entry, an entry number of 0 or the end of the file ends
// the database, a number outside 1..limit ends the run, and `store` keeps
// the entry at its number. `held` notes what the database holds.
template <class Entry, class Read, class Store>
void read_entries(Unit& u, const char* what, long long limit, DatabaseEntries& held, Read read, Store store) {
    start_entries(held);
    for (;;) {
        Entry e;
        int number = kUnread;
        const int first = u.line_number() + 1;  // the entry's first line
        const EntryRead r = read(e, number);
        if (r == EntryRead::none) break;
        if (r == EntryRead::cut) {
            note_cut(held, first, number);
            break;
        }
        if (number == 0) {
            note_end(u, held, first, number);
            break;
        }
        check_entry_number(u, what, number, limit, first);
        store(number, e);
        held.add(number);
    }
}

}  // namespace

// ---------------------------------------------------------------- plants

namespace {

// Values of one plant entry as read. Lines 1 to 4 and bio_leaf are cleared
// before each entry; idc and the rest of line 5 carry over from the entry
// before when they cannot be read.
struct PlantEntry {
    int icnum = 0;
    Text<4> code;
    int idc = 0;
    float line2[10] = {};
    float line3[10] = {};
    float line4[10] = {};
    float bio_leaf = 0.0f;
    int mat_yrs = 0;
    float bmx_thousands = 0.0f;
    float ext_coef = 0.0f;
    float bm_dieoff = 0.0f;
    float rsr1 = 0.0f;
    float rsr2 = 0.0f;

    void clear_free_lines() {
        icnum = 0;
        code.clear();
        for (float& x : line2) x = 0.0f;
        for (float& x : line3) x = 0.0f;
        for (float& x : line4) x = 0.0f;
        bio_leaf = 0.0f;
    }
};

// Bounds of the plant values, lines 2 to 4 and the reals of line 5, named
// by the database's labels. A value that a default or a limit replaces
// (BLAI and USLE_C limited, EXT_COEF, RSDCO_PL, BM_DIEOFF, RSR1 and RSR2
// when too small) has no bound on that side; a BIO_E of 0 marks a plant
// that does not grow. Shares 0 to 1; temperatures deg C; heights
// and depths m.
constexpr Bound kPlantLine2[10] = {
    {"BIO_E", 0.0f, 1000.0f},    // (kg/ha)/(MJ/m2)
    {"HVSTI", 0.0f, 10.0f},      // yield over above-ground biomass
    {"BLAI", kOpen, kNoBound},   // limited to 0 to 13
    {"FRGRW1", 0.0f, 1.0f},      // share of the season
    {"LAIMX1", 0.0f, 1.0f},      // share of the largest leaf area
    {"FRGRW2", 0.0f, 1.0f},
    {"LAIMX2", 0.0f, 1.0f},
    {"DLAI", 0.0f, 10.0f},       // share of the season
    {"CHTMX", 0.0f, 1000.0f},    // m
    {"RDMX", 0.0f, 1000.0f},     // m
};
constexpr Bound kPlantLine3[10] = {
    {"T_OPT", -100.0f, 100.0f}, {"T_BASE", -100.0f, 100.0f}, {"CNYLD", 0.0f, 1.0f}, {"CPYLD", 0.0f, 1.0f},
    {"PLTNFR1", 0.0f, 1.0f},    {"PLTNFR2", 0.0f, 1.0f},     {"PLTNFR3", 0.0f, 1.0f},
    {"PLTPFR1", 0.0f, 1.0f},    {"PLTPFR2", 0.0f, 1.0f},     {"PLTPFR3", 0.0f, 1.0f},
};
constexpr Bound kPlantLine4[10] = {
    {"WSYF", 0.0f, 10.0f},
    {"USLE_C", kOpen, kNoBound},  // limited to 0 to 1
    {"GSI", 0.0f, 10.0f},         // m/s
    {"VPDFR", 0.0f, 100.0f},      // kPa
    {"FRGMAX", 0.0f, 1.0f},
    {"WAVP", 0.0f, 1000.0f},      // RUE lost per kPa
    {"CO2HI", 0.0f, 1.0e5f},      // uL/L
    {"BIOEHI", 0.0f, 1000.0f},
    {"RSDCO_PL", kOpen, 1.0f},
    {"ALAI_MIN", 0.0f, 100.0f},
};
constexpr Bound kBioLeaf = {"BIO_LEAF", 0.0f, 1.0f};
constexpr Bound kPlantLine5[5] = {
    {"BMX_TREES", 0.0f, 1.0e4f},  // thousands
    {"EXT_COEF", kOpen, 10.0f},
    {"BM_DIEOFF", kOpen, 1.0f},
    {"RSR1", kOpen, 10.0f},
    {"RSR2", kOpen, 10.0f},
};

// The first reason an entry's curves cannot be fitted ("" while they can).
struct CurveFaults {
    std::string why;

    void note(const std::string& w) {
        if (why.empty()) why = w;
    }
    // A fitted curve that is not finite is kept at 0: the plant's data
    // cannot describe it (two equal points, or a fraction of 0 or 1).
    void check(const char* curve, float& b1, float& b2) {
        if (std::isfinite(b1) && std::isfinite(b2)) return;
        b1 = 0.0f;
        b2 = 0.0f;
        note(std::string("the values of its ") + curve + " give no curve");
    }
};

// Nitrogen or phosphorus fraction curve on fr(1..3, n), adjusted in place.
void fit_uptake_curve(Array2<float>& fr, int n, const char* curve, float& b1, float& b2, CurveFaults& faults) {
    float& em = fr(1, n);
    float& mid = fr(2, n);
    float& mat = fr(3, n);
    if (em - mid < 0.0001f) mid = em - 0.0001f;
    if (mid - mat < 0.0001f) mat = 0.75f * mat;
    const float d = em - mat;
    if (d == 0.0f) {
        b1 = 0.0f;
        b2 = 0.0f;
        faults.note(std::string("the ") + curve + " fractions at emergence and at maturity are equal");
        return;
    }
    ascrv(1.0f - (mid - mat) / d, 1.0f - 0.00001f / d, 0.5f, 1.0f, b1, b2);
    faults.check((std::string(curve) + " uptake curve").c_str(), b1, b2);
}

// Stores entry e (whose first line is `line`); an entry whose curves cannot
// be fitted is noted in unusable_plants (a later entry of the same number
// replaces the note as it replaces the values).
void store_plant(Parm& p, const Unit& u, PlantEntry& e, int line) {
    const int n = e.icnum;
    std::erase_if(p.unusable_plants, [n](const UnusablePlant& x) { return x.number == n; });
    CurveFaults faults;
    if (e.bm_dieoff <= 1.0e-6f) e.bm_dieoff = 1.0f;
    p.cpnm(n) = e.code;
    p.bio_e(n) = e.line2[0];
    p.hvsti(n) = e.line2[1];
    p.dlai(n) = e.line2[7];
    p.chtmx(n) = e.line2[8];
    p.rdmx(n) = e.line2[9];
    p.t_opt(n) = e.line3[0];
    p.t_base(n) = e.line3[1];
    p.cnyld(n) = e.line3[2];
    p.cpyld(n) = e.line3[3];
    for (int k = 1; k <= 3; ++k) {
        p.pltnfr(k, n) = e.line3[3 + k];
        p.pltpfr(k, n) = e.line3[6 + k];
    }
    p.wsyf(n) = e.line4[0];
    p.gsi(n) = e.line4[2];
    p.wavp(n) = e.line4[5];
    p.alai_min(n) = e.line4[9];
    p.bio_leaf(n) = e.bio_leaf;
    p.mat_yrs(n) = e.mat_yrs;
    p.bmx_trees(n) = e.bmx_thousands * 1000.0f;
    p.bm_dieoff(n) = e.bm_dieoff;
    p.idc(n) = e.idc;

    p.ext_coef(n) = e.ext_coef >= 1.0e-6f ? e.ext_coef : 0.65f;
    p.rsdco_pl(n) = e.line4[8] >= 1.0e-6f ? e.line4[8] : p.rsdco;
    p.blai(n) = std::min(std::max(e.line2[2], 0.0f), 13.0f);
    float usle_c = std::min(std::max(e.line4[1], 0.0f), 1.0f);
    p.rsr1(n) = e.rsr1 > 0.0f ? e.rsr1 : 0.4f;
    p.rsr2(n) = e.rsr2 > 0.0f ? e.rsr2 : 0.2f;

    if (!(p.bio_e(n) > 0.0f) || e.code == "WATR") return;

    // Leaf-area development through two points (season fraction, leaf fraction).
    ascrv(e.line2[4], e.line2[6], e.line2[3], e.line2[5], p.leaf1(n), p.leaf2(n));
    faults.check("leaf-area curve", p.leaf1(n), p.leaf2(n));

    // Radiation-use efficiency against CO2.
    float co2hi = e.line4[6];
    if (co2hi == 330.0f) co2hi = 660.0f;
    ascrv(p.bio_e(n) / 100.0f, e.line4[7] / 100.0f, 330.0f, co2hi, p.wac21(n), p.wac22(n));
    faults.check("CO2 response curve", p.wac21(n), p.wac22(n));

    if (usle_c < 0.0001f) usle_c = 0.001f;
    p.cvm(n) = std::log(usle_c);

    fit_uptake_curve(p.pltnfr, n, "nitrogen", p.bio_n1(n), p.bio_n2(n), faults);
    fit_uptake_curve(p.pltpfr, n, "phosphorus", p.bio_p1(n), p.bio_p2(n), faults);

    const float vpd = e.line4[3];
    if (vpd == 1.0f) {
        p.vpd2(n) = 0.0f;
        faults.note("the vapour-pressure deficit of its second conductance point is 1");
    } else {
        p.vpd2(n) = (1.0f - e.line4[4]) / (vpd - 1.0f);
    }
    if (!faults.why.empty()) p.unusable_plants.push_back({n, line, u.name(), faults.why});
}

}  // namespace

void readplant(Parm& p) {
    static const Layout line5 = compile_layout("(F8.3,I5,5F8.3)");
    Unit& u = p.units.unit(kPlantUnit);
    require_existing(u, "plant growth database");
    const long long limit = table_limit(p.mcrdb, p.cpnm.count);
    PlantEntry e;
    p.unusable_plants.clear();
    DatabaseEntries& held = start_entries(p.plant_entries);
    for (;;) {
        e.clear_free_lines();
        e.icnum = kUnread;
        const ReadStatus s1 = u.read_list(in(e.icnum), in(e.code), in(e.idc));
        if (s1 == ReadStatus::bad_value && e.icnum == kUnread) u.fail_read(ReadStatus::bad_value);
        const int line = u.list_line(1);  // the entry's first line
        // Lines 2 to 5, each read to its end (at[k]: the line read last);
        // the end of the file at any line of the entry ends the database,
        // and the entry it cuts short is neither stored nor looked at.
        int at[4] = {};
        bool whole = s1 != ReadStatus::end_of_file;
        float* const runs[3] = {e.line2, e.line3, e.line4};
        for (int k = 0; whole && k < 3; ++k) {
            whole = u.read_list(in_run(runs[k], 10)) != ReadStatus::end_of_file;
            at[k] = u.line_number();
        }
        if (whole) {
            whole = u.read_fmt(line5, in(e.bio_leaf), in(e.mat_yrs), in(e.bmx_thousands), in(e.ext_coef),
                               in(e.bm_dieoff), in(e.rsr1), in(e.rsr2)) != ReadStatus::end_of_file;
            at[3] = u.line_number();
        }
        if (!whole) {
            if (e.icnum != kUnread) note_cut(held, line, e.icnum);
            break;
        }
        if (e.icnum > 0) check_entry_number(u, "plant", e.icnum, limit, line);
        check_values(u, kPlantLine2, e.line2, 10, {}, at[0]);
        check_values(u, kPlantLine3, e.line3, 10, {}, at[1]);
        check_values(u, kPlantLine4, e.line4, 10, {}, at[2]);
        check_bound(u, kBioLeaf, e.bio_leaf, {}, at[3]);
        const float line5_reals[5] = {e.bmx_thousands, e.ext_coef, e.bm_dieoff, e.rsr1, e.rsr2};
        check_values(u, kPlantLine5, line5_reals, 5, {}, at[3]);
        if (e.icnum < 1) {  // a number below 1 ends the database
            note_end(u, held, line, e.icnum);
            break;
        }
        store_plant(p, u, e, line);
        held.add(e.icnum);
    }
    p.units.close(kPlantUnit);
}

// ---------------------------------------------------------------- tillage

namespace {
struct TillEntry {
    Text<8> name;
    float effmix = 0.0f, deptil = 0.0f, ranrns = 0.0f;
};
constexpr Bound kTillBounds[3] = {
    {"EFFMIX", 0.0f, 1.0f},     // share of the residue and nutrients mixed
    {"DEPTIL", 0.0f, 1.0e4f},   // mm
    {"RANRNS", 0.0f, 1000.0f},  // mm
};
}  // namespace

void readtill(Parm& p) {
    static const Layout layout = compile_layout("(I4,3X,A8,8X,F8.3,8X,F8.3,8X,F8.3)");
    Unit& u = p.units.unit(kTillUnit);
    require_existing(u, "tillage database");
    read_entries<TillEntry>(
        u, "tillage", table_limit(p.mtil, p.tillnm.count), p.till_entries,
        [&](TillEntry& e, int& n) { return read_entry(u, layout, 1, n, in(e.name), in(e.effmix), in(e.deptil), in(e.ranrns)); },
        [&](int n, const TillEntry& e) {
            const float v[3] = {e.effmix, e.deptil, e.ranrns};
            check_values(u, kTillBounds, v, 3);
            p.tillnm(n) = e.name;
            p.effmix(n) = e.effmix;
            p.deptil(n) = e.deptil;
            p.ranrns(n) = e.ranrns;
        });
    p.units.close(kTillUnit);
}

// ---------------------------------------------------------------- pesticides

namespace {
struct PestEntry {
    Text<17> name;
    float skoc = 0.0f, wof = 0.0f, hlf = 0.0f, hls = 0.0f, apef = 0.0f, wsol = 0.0f;
};
// A half-life of 0 or less leaves none of the pesticide after a day.
constexpr Bound kPestBounds[6] = {
    {"SKOC", 0.0f, 1.0e9f},       // ml/g
    {"WOF", 0.0f, 1.0f},          // share washed off the foliage
    {"HLIFE_F", kOpen, 1.0e6f},   // days
    {"HLIFE_S", kOpen, 1.0e6f},   // days
    {"AP_EF", 0.0f, 1.0f},        // share of the application
    {"WSOL", 0.0f, 1.0e7f},       // mg/l
};
}  // namespace

void readpest(Parm& p) {
    static const Layout layout = compile_layout("(I3,A17,F10.1,F5.2,2F8.1,F5.2,F11.3)");
    Unit& u = p.units.unit(kPestUnit);
    require_existing(u, "pesticide database");
    read_entries<PestEntry>(
        u, "pesticide", table_limit(p.mpdb, p.pname.count), p.pest_entries,
        [&](PestEntry& e, int& n) {
            return read_entry(u, layout, 1, n, in(e.name), in(e.skoc), in(e.wof), in(e.hlf), in(e.hls), in(e.apef),
                              in(e.wsol));
        },
        [&](int ip, const PestEntry& e) {
            const float v[6] = {e.skoc, e.wof, e.hlf, e.hls, e.apef, e.wsol};
            check_values(u, kPestBounds, v, 6);
            p.pname(ip) = e.name;
            p.skoc(ip) = e.skoc;
            p.pst_wof(ip) = e.wof;
            p.hlife_f(ip) = e.hlf;
            p.hlife_s(ip) = e.hls;
            p.ap_ef(ip) = e.apef;
            p.pst_wsol(ip) = e.wsol;
            p.decay_f(ip) = startup_io::day_share_left(e.hlf);
            p.decay_s(ip) = startup_io::day_share_left(e.hls);
            if (ip == p.irtpest) p.pest_sol = e.wsol * 1000.0f;
        });
    p.units.close(kPestUnit);
}

// ---------------------------------------------------------------- fertilizers

namespace {
struct FertEntry {
    Text<8> name;
    float v[8] = {};
};
constexpr Bound kFertBounds[8] = {
    {"FMINN", 0.0f, 1.0f}, {"FMINP", 0.0f, 1.0f}, {"FORGN", 0.0f, 1.0f}, {"FORGP", 0.0f, 1.0f},  // shares
    {"FNH3N", 0.0f, 1.0f},       // share of the mineral N
    {"BACTPDB", 0.0f, 1.0e20f},  // cfu/g
    {"BACTLPDB", 0.0f, 1.0e20f},
    {"BACTKDDB", 0.0f, 1.0f},    // share in the soil solution
};
}  // namespace

void readfert(Parm& p) {
    static const Layout layout = compile_layout("(I4,1X,A8,6F8.3,2F11.0)");
    Unit& u = p.units.unit(kFertUnit);
    require_existing(u, "fertilizer database");
    read_entries<FertEntry>(
        u, "fertilizer", table_limit(p.mfdb, p.fertnm.count), p.fert_entries,
        [&](FertEntry& e, int& n) { return read_entry(u, layout, 1, n, in(e.name), in_run(e.v, 8)); },
        [&](int it, const FertEntry& e) {
            check_values(u, kFertBounds, e.v, 8);
            p.fertnm(it) = e.name;
            p.fminn(it) = e.v[0];
            p.fminp(it) = e.v[1];
            p.forgn(it) = e.v[2];
            p.forgp(it) = e.v[3];
            p.fnh3n(it) = e.v[4];
            p.bactpdb(it) = e.v[5];
            p.bactlpdb(it) = e.v[6];
            p.bactkddb(it) = e.v[7];
        });
    p.units.close(kFertUnit);
}

// ---------------------------------------------------------------- urban land types

namespace {

// Impervious fractions are kept inside (0, 1).
float impervious_fraction(float f) {
    // A share too small to divide by (the curve number of a partly
    // connected area divides by it) takes the default, as 0 does.
    if (f < 1.0e-6f) return 0.05f;
    if (f >= 1.0f) return 0.99f;
    return f;
}

struct UrbanEntry {
    Text<4> name;
    float fimp = 0.0f, fcimp = 0.0f;
    float v[7] = {};
    float urbcn2 = 0.0f;
};

// The impervious shares are limited to (0, 1), and DIRTMX, THALF and URBCN2
// of 0 or less take defaults: no bound on those sides.
constexpr Bound kUrbanLine1[2] = {{"FIMP", kOpen, kNoBound}, {"FCIMP", kOpen, kNoBound}};
constexpr Bound kUrbanLine2[8] = {
    {"CURBDEN", 0.0f, 100.0f},    // km/ha
    {"URBCOEF", 0.0f, 100.0f},    // per mm
    {"DIRTMX", kOpen, 1.0e6f},    // kg/curb km
    {"THALF", kOpen, 1.0e4f},     // days
    {"TNCONC", 0.0f, 1.0e6f},     // mg/kg
    {"TPCONC", 0.0f, 1.0e6f},
    {"TNO3CONC", 0.0f, 1.0e6f},
    {"URBCN2", kOpen, 100.0f},
};

}  // namespace

void readurban(Parm& p) {
    static const Layout layout = compile_layout("(I3,1X,A4,56X,2F8.3,/,4X,7F8.3,F6.1)");
    Unit& u = p.units.unit(kUrbanUnit);
    require_existing(u, "urban database");
    read_entries<UrbanEntry>(
        u, "urban land type", table_limit(p.mudb, p.urbname.count), p.urban_entries,
        [&](UrbanEntry& e, int& n) {
            return read_entry(u, layout, 2, n, in(e.name), in(e.fimp), in(e.fcimp), in_run(e.v, 7), in(e.urbcn2));
        },
        [&](int iu, const UrbanEntry& e) {
            // Read as one record: the type names the entry, its last line is the line.
            const std::string entry = "urban type " + std::to_string(iu);
            const float first[2] = {e.fimp, e.fcimp};
            check_values(u, kUrbanLine1, first, 2, entry);
            const float second[8] = {e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5], e.v[6], e.urbcn2};
            check_values(u, kUrbanLine2, second, 8, entry);
            p.urbname(iu) = e.name;
            p.fimp(iu) = impervious_fraction(e.fimp);
            p.fcimp(iu) = impervious_fraction(e.fcimp);
            p.curbden(iu) = e.v[0];
            p.urbcoef(iu) = e.v[1];
            p.dirtmx(iu) = e.v[2] <= 0.0f ? 1000.0f : e.v[2];
            p.thalf(iu) = e.v[3] <= 0.0f ? 1.0f : e.v[3];
            p.tnconc(iu) = e.v[4];
            p.tpconc(iu) = e.v[5];
            p.tno3conc(iu) = e.v[6];
            p.urbcn2(iu) = e.urbcn2 <= 0.0f ? 98.0f : e.urbcn2;
        });
    p.units.close(kUrbanUnit);
}

// ---------------------------------------------------------------- septic systems

namespace {
struct SepticEntry {
    Text<4> code;
    Text<70> description;
    int unused = 0;
    float v[10] = {};
    float orgps = 0.0f, fcolis = 0.0f;
};
// Concentrations mg/l, the flow m3 a day per person.
constexpr Bound kSepticLine2[10] = {
    {"SPTQ", 0.0f, 1000.0f},   {"BOD", 0.0f, 1.0e6f},  {"TSS", 0.0f, 1.0e6f},  {"TN", 0.0f, 1.0e6f},
    {"NH4", 0.0f, 1.0e6f},     {"NO3", 0.0f, 1.0e6f},  {"NO2", 0.0f, 1.0e6f},  {"ORGN", 0.0f, 1.0e6f},
    {"TP", 0.0f, 1.0e6f},      {"MINP", 0.0f, 1.0e6f},
};
constexpr Bound kSepticLine3[2] = {{"ORGP", 0.0f, 1.0e6f}, {"FCOLI", 0.0f, 1.0e20f}};  // cfu/100 ml
}  // namespace

void readseptwq(Parm& p) {
    if (p.septdb.blank()) return;
    static const Layout layout = compile_layout("(I3,1X,A4,1X,A70,I4,/,4X,10F8.3,/,4X,F8.3,F11.1)");
    Unit& u = p.units.open_read(kSepticUnit, p.septdb.trimmed());
    require_existing(u, "septic database");
    for (int k = 0; k < 4; ++k) skip_line(u);
    read_entries<SepticEntry>(
        u, "septic system type", p.sptqs.extent(1), p.septic_entries,
        [&](SepticEntry& e, int& n) {
            return read_entry(u, layout, 3, n, in(e.code), in(e.description), in(e.unused), in_run(e.v, 10),
                              in(e.orgps), in(e.fcolis));
        },
        [&](int is, SepticEntry& e) {
            const std::string entry = "septic type " + std::to_string(is);
            check_values(u, kSepticLine2, e.v, 10, entry);
            const float last[2] = {e.orgps, e.fcolis};
            check_values(u, kSepticLine3, last, 2, entry);
            float& tn = e.v[3];
            float& nh4 = e.v[4];
            float& no3 = e.v[5];
            float& tp = e.v[8];
            float& minp = e.v[9];
            if (nh4 == 0.0f && no3 == 0.0f) {
                nh4 = 0.8f * tn;
                no3 = 0.2f * tn;
            }
            if (tp == 0.0f && minp == 0.0f && e.orgps == 0.0f) {
                minp = 5.1f;
                e.orgps = 0.9f;
            }
            p.sptqs(is) = e.v[0];
            p.sptbodconcs(is) = e.v[1];
            p.spttssconcs(is) = e.v[2];
            p.spttnconcs(is) = tn;
            p.sptnh4concs(is) = nh4;
            p.sptno3concs(is) = no3;
            p.sptno2concs(is) = e.v[6];
            p.sptorgnconcs(is) = e.v[7];
            p.spttpconcs(is) = tp;
            p.sptminps(is) = minp;
            p.sptorgps(is) = e.orgps;
            p.sptfcolis(is) = e.fcolis;
        });
    p.units.close(kSepticUnit);
}

}  // namespace zelk
