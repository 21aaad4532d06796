// Pond and wetland file of subbasin i (unit 104, opened by the subbasin
// reader): the one pond and the one wetland that the HRUs of the subbasin
// drain into, and the names of the subbasin's four urban structural-practice
// files (detention pond, wet pond, retention-irrigation and
// sedimentation-filtration basins).
//
// Reads:  the file on unit 104; i, nhru, hrutot(i), isproj.
// Writes: for every HRU j = nhru+1 .. nhru+hrutot(i) the same pond values
//         (pnd_*, iflod1/2, ndtarg, psetlp, nsetlp, chlap, seccip,
//         velsetlp m/day, ipnd1/2, evpnd) and wetland values (wet_*,
//         psetlw, nsetlw, chlaw, secciw, evwet); dpd_file, wpd_file,
//         rib_file, sfb_file (blank when the file names none); ihru (left
//         at the subbasin's last HRU); in a sub-daily run (ievent > 0) the
//         urban structural practices of subbasin i from the files named.
// Areas stay in ha, volumes in 10^4 m3 and sediment in mg/L (the impoundment
// initialisation converts them); nutrients become kg of the whole water body
// (mg/L x 10 x volume in 10^4 m3) and settling rates m/day (read as m/year).
//
// Missing trailing lines leave 0 and then the defaults; a numeric line that
// holds no readable number ends the run naming the file and the line.

#include <iterator>
#include <string>

#include "input/initialise.h"
#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kPondUnit = 104;
constexpr float kDaysPerYear = 365.0f;
constexpr float kKgPerMgL = 10.0f;  // mg/L x 10^4 m3 -> kg

using startup_io::Bound;
using startup_io::kNoBound;

// Bounds of the file's values, in the order of the file; a whole number is
// bounded only when named: the months of the pond's flood season and of the
// mid-year settling, which may be 0 (a file that ends before them leaves
// 0; the flood season of two zeros is the whole year, a settling period of
// two zeros none) but no month past December. A value that takes its default
// when 0 or below has no lower bound, and an initial volume that is cut to
// the principal or normal volume no upper one; the other upper bounds lie
// far beyond any pond or wetland, those of the areas and volumes where the
// reservoir's lie, since a floodplain wetland of a large basin is as large
// as a lake. The principal and normal volumes are not open below: the
// initial volume and its nutrients are formed from them before their
// defaults apply. Areas in ha, volumes in 10^4 m3, concentrations in mg/L,
// settling rates in m/year.
constexpr Bound kWhole = {{}, 0.0f, 0.0f};
constexpr Bound kFloodFirst = {"IFLOD1", 0.0f, 12.0f};
constexpr Bound kFloodLast = {"IFLOD2", 0.0f, 12.0f};
constexpr Bound kSettlingMonths[] = {{"IPND1", 0.0f, 12.0f}, {"IPND2", 0.0f, 12.0f}};
constexpr float kMaxArea = 1.0e8f;     // ha
constexpr float kMaxVolume = 1.0e10f;  // 10^4 m3
constexpr Bound kPondBounds[] = {
    {"PND_FR", 0.0f, 1.0f},
    {"PND_PSA", -kNoBound, kMaxArea},
    {"PND_PVOL", 0.0f, kMaxVolume},
    {"PND_ESA", -kNoBound, kMaxArea},
    {"PND_EVOL", -kNoBound, kMaxVolume},
    {"PND_VOL", 0.0f, kNoBound},
    {"PND_SED", 0.0f, 1.0e6f},     {"PND_NSED", 0.0f, 1.0e6f},    {"PND_K", 0.0f, 1.0e5f},
    kFloodFirst,                   kFloodLast,                    kWhole,
    {"PSETLP1", 0.0f, 1.0e5f},     {"PSETLP2", 0.0f, 1.0e5f},     {"NSETLP1", 0.0f, 1.0e5f},
    {"NSETLP2", 0.0f, 1.0e5f},     {"CHLAP", -kNoBound, 100.0f},  {"SECCIP", -kNoBound, 100.0f},
    {"PND_NO3", 0.0f, 1.0e6f},     {"PND_SOLP", 0.0f, 1.0e6f},    {"PND_ORGN", 0.0f, 1.0e6f},
    {"PND_ORGP", 0.0f, 1.0e6f},
};
constexpr Bound kD50Bound = {"PND_D50", 0.0f, 1.0e5f};  // um
constexpr Bound kWetlandBounds[] = {
    {"WET_FR", 0.0f, 1.0f},
    {"WET_NSA", -kNoBound, kMaxArea},
    {"WET_NVOL", 0.0f, kMaxVolume},
    {"WET_MXSA", -kNoBound, kMaxArea},
    {"WET_MXVOL", -kNoBound, kMaxVolume},
    {"WET_VOL", 0.0f, kNoBound},
    {"WET_SED", 0.0f, 1.0e6f},     {"WET_NSED", 0.0f, 1.0e6f},    {"WET_K", 0.0f, 1.0e5f},
    {"PSETLW1", 0.0f, 1.0e5f},     {"PSETLW2", 0.0f, 1.0e5f},     {"NSETLW1", 0.0f, 1.0e5f},
    {"NSETLW2", 0.0f, 1.0e5f},     {"CHLAW", -kNoBound, 100.0f},  {"SECCIW", -kNoBound, 100.0f},
    {"WET_NO3", 0.0f, 1.0e6f},     {"WET_SOLP", 0.0f, 1.0e6f},    {"WET_ORGN", 0.0f, 1.0e6f},
    {"WET_ORGP", 0.0f, 1.0e6f},    {"PNDEVCOEFF", -kNoBound, 100.0f}, {"WETEVCOEFF", -kNoBound, 100.0f},
};

// Everything the file gives, as read; all 0 at the start of every call.
struct PondInput {
    // pond, lines 3-24 and 26-27
    float pnd_fr = 0.0f, pnd_psa = 0.0f, pnd_pvol = 0.0f, pnd_esa = 0.0f, pnd_evol = 0.0f;
    float pnd_vol = 0.0f, pnd_sed = 0.0f, pnd_nsed = 0.0f, pnd_k = 0.0f;
    int iflod1 = 0, iflod2 = 0, ndtarg = 0;
    float psetlp1 = 0.0f, psetlp2 = 0.0f, nsetlp1 = 0.0f, nsetlp2 = 0.0f;
    float chlap = 0.0f, seccip = 0.0f;
    float pnd_no3 = 0.0f, pnd_solp = 0.0f, pnd_orgn = 0.0f, pnd_orgp = 0.0f;
    bool d50_read = false;
    float d50 = 0.0f;  // median particle size of the pond sediment, um
    int ipnd1 = 0, ipnd2 = 0;
    // wetland, lines 29-47
    float wet_fr = 0.0f, wet_nsa = 0.0f, wet_nvol = 0.0f, wet_mxsa = 0.0f, wet_mxvol = 0.0f;
    float wet_vol = 0.0f, wet_sed = 0.0f, wet_nsed = 0.0f, wet_k = 0.0f;
    float psetlw1 = 0.0f, psetlw2 = 0.0f, nsetlw1 = 0.0f, nsetlw2 = 0.0f;
    float chlaw = 0.0f, secciw = 0.0f;
    float wet_no3 = 0.0f, wet_solp = 0.0f, wet_orgn = 0.0f, wet_orgp = 0.0f;
    // lines 48-49
    float evpnd = 0.0f, evwet = 0.0f;
    // where each practice file name was read
    std::string name_origin[4];
};

// Reads one value per line from each item in turn, a real one held to its
// bound and a whole one with a named bound (a month) to 0..12; false once
// the file ends.
bool read_values(Unit& u, const InItem* items, const Bound* bounds, int n) {
    for (int k = 0; k < n; ++k) {
        if (!u.opt_list(items[k])) return false;
        const Bound& b = bounds[k];
        if (items[k].kind == InItem::Kind::Real) {
            startup_io::check_bound(u, b, *static_cast<const float*>(items[k].ptr));
        } else if (!b.name.empty()) {
            startup_io::check_month(u, b.name, *static_cast<const int*>(items[k].ptr), 0);
        }
    }
    return true;
}

// Line 25 is a heading when its first 80 columns are blank or say only
// "Inputs used in"; else it holds d50. A line that is neither (no number
// first on it) counts as a heading too. False once the file ends.
bool read_d50(Unit& u, PondInput& v) {
    Text<80> titldum;
    if (!u.opt_line(titldum)) return false;
    bool blank = true;
    for (int c = 0; c < 80; ++c) {
        if (titldum[c] != ' ' && titldum[c] != '\t') blank = false;
    }
    if (blank || titldum == "Inputs used in") return true;
    u.backspace();
    const ReadStatus st = u.read_list(in(v.d50));
    if (st == ReadStatus::end_of_file) return false;
    v.d50_read = (st == ReadStatus::ok);
    if (!v.d50_read) v.d50 = 0.0f;
    startup_io::check_bound(u, kD50Bound, v.d50);
    return true;
}

// Lines 1-57 (step by step: the end of the file stops the reading there).
// The practice file names go straight into the record.
void read_file(Parm& p, Unit& u, PondInput& v) {
    static const Layout a13 = compile_layout("(a13)");
    using startup_io::skip_line_opt;

    if (!skip_line_opt(u) || !skip_line_opt(u)) return;
    const InItem pond[] = {
        in(v.pnd_fr),  in(v.pnd_psa),  in(v.pnd_pvol), in(v.pnd_esa),  in(v.pnd_evol), in(v.pnd_vol),
        in(v.pnd_sed), in(v.pnd_nsed), in(v.pnd_k),    in(v.iflod1),   in(v.iflod2),   in(v.ndtarg),
        in(v.psetlp1), in(v.psetlp2),  in(v.nsetlp1),  in(v.nsetlp2),  in(v.chlap),    in(v.seccip),
        in(v.pnd_no3), in(v.pnd_solp), in(v.pnd_orgn), in(v.pnd_orgp),
    };
    static_assert(std::size(pond) == std::size(kPondBounds));
    if (!read_values(u, pond, kPondBounds, static_cast<int>(std::size(pond)))) return;
    if (!read_d50(u, v)) return;
    const InItem months[] = {in(v.ipnd1), in(v.ipnd2)};
    if (!read_values(u, months, kSettlingMonths, 2)) return;
    if (!skip_line_opt(u)) return;
    const InItem wetland[] = {
        in(v.wet_fr),  in(v.wet_nsa),  in(v.wet_nvol), in(v.wet_mxsa), in(v.wet_mxvol), in(v.wet_vol),
        in(v.wet_sed), in(v.wet_nsed), in(v.wet_k),    in(v.psetlw1),  in(v.psetlw2),   in(v.nsetlw1),
        in(v.nsetlw2), in(v.chlaw),    in(v.secciw),   in(v.wet_no3),  in(v.wet_solp),  in(v.wet_orgn),
        in(v.wet_orgp), in(v.evpnd),   in(v.evwet),
    };
    static_assert(std::size(wetland) == std::size(kWetlandBounds));
    if (!read_values(u, wetland, kWetlandBounds, static_cast<int>(std::size(wetland)))) return;

    Text<80> label;
    Text<13>* const names[] = {&p.dpd_file, &p.wpd_file, &p.rib_file, &p.sfb_file};
    for (int k = 0; k < 4; ++k) {
        if (!u.opt_list(in(label))) return;
        Text<13> name;
        if (k < 3) {
            if (!u.opt_fmt(a13, in(name))) return;
        } else if (u.read_fmt(a13, in(name)) != ReadStatus::ok) {
            return;  // the last name may be missing
        }
        *names[k] = name;
        v.name_origin[k] = startup_io::name_origin(u, "pond and wetland file");
    }
}

// The urban structural practice files named at the end of the pond and
// wetland file, in their order, each on unit 104; a file that ends early
// stops the reading of the ones after it.
void read_practice_files(Parm& p, const PondInput& v) {
    const Text<13>* const names[] = {&p.dpd_file, &p.wpd_file, &p.rib_file, &p.sfb_file};
    bool (*const readers[])(Parm&) = {readdpd, readwpd, readrib, readsfb};
    for (int k = 0; k < 4; ++k) {
        if (names[k]->blank()) continue;
        // The name is used as written (no change of case).
        p.units.open_read(kPondUnit, names[k]->trimmed()).set_origin(v.name_origin[k]);
        if (!readers[k](p)) return;
    }
}

// Defaults and conversions of what was read.
void complete(const Parm& p, PondInput& v) {
    if (p.isproj == 2) v.wet_fr = 0.0f;
    if (v.ndtarg <= 0) v.ndtarg = 15;
    if (v.pnd_vol > v.pnd_pvol) v.pnd_vol = v.pnd_pvol;
    if (v.wet_vol > v.wet_nvol) v.wet_vol = 0.95f * v.wet_nvol;
    for (float* c : {&v.chlap, &v.seccip, &v.chlaw, &v.secciw}) {
        if (*c <= 0.0f) *c = 1.0f;
    }
    for (float* c : {&v.evpnd, &v.evwet}) {
        if (*c <= 0.0f) *c = 0.6f;
    }
    for (float* c : {&v.pnd_no3, &v.pnd_solp, &v.pnd_orgn, &v.pnd_orgp}) *c *= kKgPerMgL * v.pnd_vol;
    for (float* c : {&v.wet_no3, &v.wet_solp, &v.wet_orgn, &v.wet_orgp}) *c *= kKgPerMgL * v.wet_vol;
    for (float* r : {&v.psetlp1, &v.psetlp2, &v.nsetlp1, &v.nsetlp2, &v.psetlw1, &v.psetlw2, &v.nsetlw1,
                     &v.nsetlw2}) {
        *r /= kDaysPerYear;
    }
}

// The subbasin's values into HRU j.
void store(Parm& p, const PondInput& v, float velsetlp, int j) {
    p.pnd_fr(j) = v.pnd_fr;
    p.pnd_psa(j) = v.pnd_psa;
    p.pnd_pvol(j) = v.pnd_pvol;
    p.pnd_esa(j) = v.pnd_esa;
    p.pnd_evol(j) = v.pnd_evol;
    p.pnd_vol(j) = v.pnd_vol;
    p.pnd_sed(j) = v.pnd_sed;
    p.pnd_nsed(j) = v.pnd_nsed;
    p.pnd_k(j) = v.pnd_k;
    p.iflod1(j) = v.iflod1;
    p.iflod2(j) = v.iflod2;
    p.ndtarg(j) = v.ndtarg;
    p.psetlp(1, j) = v.psetlp1;
    p.psetlp(2, j) = v.psetlp2;
    p.nsetlp(1, j) = v.nsetlp1;
    p.nsetlp(2, j) = v.nsetlp2;
    p.chlap(j) = v.chlap;
    p.seccip(j) = v.seccip;
    p.pnd_no3(j) = v.pnd_no3;
    p.pnd_solp(j) = v.pnd_solp;
    p.pnd_orgn(j) = v.pnd_orgn;
    p.pnd_orgp(j) = v.pnd_orgp;
    p.velsetlp(j) = velsetlp;
    p.ipnd1(j) = v.ipnd1;
    p.ipnd2(j) = v.ipnd2;
    p.evpnd(j) = v.evpnd;

    p.wet_fr(j) = v.wet_fr;
    p.wet_nsa(j) = v.wet_nsa;
    p.wet_nvol(j) = v.wet_nvol;
    p.wet_mxsa(j) = v.wet_mxsa;
    p.wet_mxvol(j) = v.wet_mxvol;
    p.wet_vol(j) = v.wet_vol;
    p.wet_sed(j) = v.wet_sed;
    p.wet_nsed(j) = v.wet_nsed;
    p.wet_k(j) = v.wet_k;
    p.psetlw(1, j) = v.psetlw1;
    p.psetlw(2, j) = v.psetlw2;
    p.nsetlw(1, j) = v.nsetlw1;
    p.nsetlw(2, j) = v.nsetlw2;
    p.chlaw(j) = v.chlaw;
    p.secciw(j) = v.secciw;
    p.wet_no3(j) = v.wet_no3;
    p.wet_solp(j) = v.wet_solp;
    p.wet_orgn(j) = v.wet_orgn;
    p.wet_orgp(j) = v.wet_orgp;
    p.evwet(j) = v.evwet;
}

}  // namespace

void readpnd_file(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kPondUnit);
    const int n = p.hrutot(i);

    // Each subbasin names its own practice files: no name is left over from
    // the subbasin read before.
    for (Text<13>* name : {&p.dpd_file, &p.wpd_file, &p.rib_file, &p.sfb_file}) name->clear();

    PondInput v;
    read_file(p, u, v);
    startup_io::check_hru_range(u, i, p.nhru + 1, n, p.pnd_fr.ubound(1));
    p.units.close(kPondUnit);

    if (p.ievent > 0) read_practice_files(p, v);

    complete(p, v);
    // Settling velocity from the median particle size (um -> mm).
    const float d50mm = v.d50 / 1000.0f;
    const float velsetlp = v.d50_read ? 9864.0f * d50mm * d50mm : 0.0f;

    for (int j = p.nhru + 1; j <= p.nhru + n; ++j) {
        store(p, v, velsetlp, j);
        p.ihru = j;
    }
}

void readpnd(Parm& p) {
    readpnd_file(p);
    if (p.ievent > 0) bmpinit(p);  // sizing of the subbasin's urban structural practices
}

}  // namespace zelk
