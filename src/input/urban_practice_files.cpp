// Urban structural practice files of subbasin i, read by the pond and
// wetland reader in a sub-daily run, each from unit 104 (opened by it and
// closed here):
//
// readdpd  detention pond: start date, evaporation coefficient, weirs and
//          outlet stages (up to 10; heights and diameters m, design
//          discharges m3/s, design storms mm) or a stage-discharge relation.
// readwpd  wet pond: start date, bottom conductivity, settling terms, the
//          pool's design values or a stage-discharge relation, the outlet
//          pipe.
// readrib  retention-irrigation basins (up to 10): the urban land types they
//          do not irrigate (up to 30 codes), then per basin the share of the
//          urban runoff, the start date, area (m2), volume (m3), starting
//          water, bottom conductivity, drawdown time (h), evaporation
//          coefficient.
// readsfb  sedimentation-filtration basins (up to 10): per basin the type,
//          share of the urban runoff, start date, pond and filter geometry,
//          pipes, conductivities (mm/h) and particle terms.
//
// A value line takes its first value and ignores the rest; a line of one
// value per stage or basin takes as many values, going on over the next
// lines when one holds too few; with no stage or basin it still takes one
// line. Nothing is defaulted here (the sizing does that). A value that
// cannot be read, a real value that is not a number or outside its bound,
// or more stages, basins or land-use codes than the tables hold, ends the
// run naming the file and the line. The detention pond, wet
// pond and retention-irrigation readers return false when their file ends
// early (the values read so far stay); the sedimentation-filtration file may
// end anywhere after its basin count.

#include <string>
#include <string_view>

#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_range;
using startup_io::input_error;
using startup_io::kNoBound;

constexpr int kPracticeUnit = 104;
constexpr int kStages = 10;      // stages of a detention pond, basins of a kind
constexpr int kNoIrrCodes = 30;  // land-use codes the basins do not irrigate

// Bounds of the practices' real values, named as the tables name them. A
// value that the sizing replaces when it is too small, too large or 0
// (start months and years, evaporation and roughness coefficients, pipe
// and filter sizes, conductivities, the shares that are rescaled when they
// add up to more than 1) has no bound on that side; a value the sizing
// only switches on is held to be a number. Lengths m and mm as the tables
// say, volumes m3, flows m3/s, concentrations mg/l.
// Detention pond.
constexpr Bound kDtpEvrsv = {"DTP_EVRSV", -kNoBound, 10.0f};
constexpr Bound kDtpLwratio = {"DTP_LWRATIO", 0.0f, kNoBound};
constexpr Bound kDtpTotwrwid = {"DTP_TOTWRWID", 0.0f, 1.0e4f};
constexpr Bound kDtpIntcept = {"DTP_INTCEPT", -1.0e6f, 1.0e6f};
constexpr Bound kDtpExpont = {"DTP_EXPONT", -100.0f, 100.0f};
constexpr Bound kDtpCoef[3] = {{"DTP_COEF1", -1.0e6f, 1.0e6f}, {"DTP_COEF2", -1.0e6f, 1.0e6f},
                               {"DTP_COEF3", -1.0e6f, 1.0e6f}};
constexpr Bound kDtpStage[8] = {
    {"DTP_WDRATIO", 0.0f, 1.0e4f}, {"DTP_DEPWEIR", 0.0f, 1000.0f},    {"DTP_DIAWEIR", 0.0f, 1000.0f},
    {"DTP_ADDON", 0.0f, 1000.0f},  {"DTP_FLOWRATE", -kNoBound, 1.0e7f},  // <= 0: estimated
    {"DTP_CDIS", 1.0e-6f, 100.0f},  // divides the design discharge
    {"DTP_RETPERD", 0.0f, 1.0e6f}, {"DTP_PCPRET", 0.0f, 1.0e4f},
};
// Wet pond, lines 5 to 11, 13 to 16 and 19 to 28.
constexpr Bound kWtpStart[7] = {
    {"WTP_K", -kNoBound, 1.0e4f},   {"WTP_EVRSV", -kNoBound, kNoBound}, {"WTP_HYDEFF", 0.0f, 1.0f},
    {"WTP_DP", 0.0f, 1.0e5f},    {"WTP_QI", 0.0f, 1.0e10f},    {"WTP_SEDI", 0.0f, 1.0e6f},
    {"WTP_SEDE", 0.0f, 1.0e6f},
};
constexpr Bound kWtpPool[4] = {
    {"WTP_PVOL", 0.0f, 1.0e10f}, {"WTP_PDEPTH", 0.0f, 1000.0f}, {"WTP_SDSLOPE", -kNoBound, 1.0e4f},
    {"WTP_LENWDTH", -kNoBound, 1.0e4f},
};
constexpr Bound kWtpOutlet[10] = {
    {"WTP_SDINTC", -1.0e6f, 1.0e6f}, {"WTP_SDEXP", -100.0f, 100.0f},  {"WTP_SDC1", -1.0e6f, 1.0e6f},
    {"WTP_SDC2", -1.0e6f, 1.0e6f},   {"WTP_SDC3", -1.0e6f, 1.0e6f},   {"WTP_EXTDEPTH", 0.0f, 1000.0f},
    {"WTP_PDIA", -kNoBound, 1000.0f},   {"WTP_PLEN", -kNoBound, 1.0e6f},    {"WTP_PMANN", -kNoBound, 10.0f},
    {"WTP_PLOSS", -kNoBound, 1.0e4f},
};
// Retention-irrigation basins, lines 5 to 14.
constexpr Bound kRi[10] = {
    {"RI_FR", 0.0f, 1.0e6f},      {"RI_DIM", -kNoBound, kNoBound},  {"RI_IM", -kNoBound, kNoBound},
    {"RI_IY", -kNoBound, kNoBound},     {"RI_SA", -kNoBound, 1.0e10f}, {"RI_VOL", -kNoBound, 1.0e12f},
    {"RI_QI", 0.0f, 1.0e12f},     {"RI_K", -kNoBound, 1.0e4f},   {"RI_DD", -kNoBound, 1.0e6f},  // h
    {"RI_EVRSV", -kNoBound, 10.0f},
};
// Sedimentation-filtration basins.
constexpr Bound kSfFr = {"SF_FR", 0.0f, 1.0e6f};
constexpr Bound kSfDate[2] = {{"SF_IM", -kNoBound, kNoBound}, {"SF_IY", -kNoBound, kNoBound}};
constexpr Bound kSpSa = {"SP_SA", -kNoBound, 1.0e10f};
constexpr Bound kSpPvol = {"SP_PVOL", 0.0f, 1.0e12f};
constexpr Bound kSpRest[9] = {
    {"SP_PD", -kNoBound, 1.0e5f},   {"SP_QI", 0.0f, 1.0e12f},    {"SP_BPW", 0.0f, 1.0e4f},
    {"SP_K", 0.0f, 1.0e5f},      {"SP_DP", -kNoBound, kNoBound},    {"SP_SEDI", 0.0f, 1.0e6f},
    {"SP_SEDE", 0.0f, 1.0e6f},   {"FT_SA", -kNoBound, 1.0e10f},  {"FT_FSA", 0.0f, 1.0f},
};
constexpr Bound kFtRest[10] = {
    {"FT_PD", -kNoBound, 1.0e5f},   {"FT_DEP", -kNoBound, 1.0e5f},  {"FT_BPW", -kNoBound, kNoBound},
    {"FT_K", -kNoBound, 1.0e5f},    {"FT_DP", -kNoBound, 1.0e5f},   {"FT_DC", -kNoBound, 1.0e5f},
    {"FT_H", -kNoBound, 1.0e5f},    {"FT_POR", -kNoBound, 1.0f},    {"TSS_DEN", -kNoBound, 100.0f},
    {"FT_ALP", -kNoBound, 1.0f},
};

// One value line; false at the end of the file.
template <class T>
bool value(Unit& u, T& v) {
    return u.opt_list(v);
}

// One real value line, checked once read.
bool value(Unit& u, float& v, const Bound& b) {
    if (!u.opt_list(v)) return false;
    check_bound(u, b, v);
    return true;
}

// The values of stages or basins 1..n of subbasin i (a row of a (subbasin,
// 10) table), from one line on; with n = 0 one line is passed over.
template <class T>
bool stages(Unit& u, Array2<T>& a, int i, int n) {
    if (n <= 0) return u.skip_lines(1) == ReadStatus::ok;
    return u.opt_list(in_strided(&a(i, 1), n, static_cast<int>(a.extent(1))));
}

// The same for a real value of each stage or basin, checked once read.
bool stages(Unit& u, Array2<float>& a, int i, int n, const Bound& b) {
    if (!stages(u, a, i, n)) return false;
    for (int k = 1; k <= n; ++k) check_bound(u, b, a(i, k), "basin or stage " + std::to_string(k));
    return true;
}

// A stage or basin count: negative counts as 0, more than the tables hold
// ends the run.
int count(const Unit& u, std::string_view what, int n) {
    if (n > kStages) check_range(u, what, n, 0, kStages);
    return n < 0 ? 0 : n;
}

bool finish(Parm& p, bool complete) {
    p.units.close(kPracticeUnit);
    return complete;
}

// Line 3 of the retention-irrigation file: the urban land types that the
// basins do not irrigate, separated by blanks or commas, each kept as its
// first 4 characters. A line shorter than 2 characters names none.
void read_no_irrigation(Parm& p, const Unit& u, int i, std::string_view line) {
    if (line.size() > 200) line = line.substr(0, 200);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.size() < 2) return;
    int n = 0;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && (line[k] == ' ' || line[k] == ',')) ++k;
        if (k >= line.size()) break;
        std::size_t e = k;
        while (e < line.size() && line[e] != ' ' && line[e] != ',') ++e;
        ++n;
        if (n > kNoIrrCodes) {
            input_error(u, "more than the " + std::to_string(kNoIrrCodes) +
                               " land-use codes the retention-irrigation tables hold");
        }
        p.ri_nirr(i, n) = Text<4>(line.substr(k, e - k));
        k = e;
    }
    p.num_noirr(i) = n;
}

}  // namespace

bool readdpd(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kPracticeUnit);
    const bool complete = [&] {
        if (u.skip_lines(1) != ReadStatus::ok) return false;
        if (!value(u, p.dtp_onoff(i)) || !value(u, p.dtp_imo(i)) || !value(u, p.dtp_iyr(i))) return false;
        if (!value(u, p.dtp_evrsv(i), kDtpEvrsv) || !value(u, p.dtp_numweir(i)) || !value(u, p.dtp_numstage(i))) {
            return false;
        }
        const int n = count(u, "number of outlet stages", p.dtp_numstage(i));
        if (!value(u, p.dtp_lwratio(i), kDtpLwratio) || !value(u, p.dtp_totwrwid(i), kDtpTotwrwid) ||
            !value(u, p.dtp_stagdis(i))) {
            return false;
        }
        if (!value(u, p.dtp_reltype(i)) || !value(u, p.dtp_intcept(i), kDtpIntcept) ||
            !value(u, p.dtp_expont(i), kDtpExpont)) {
            return false;
        }
        if (!value(u, p.dtp_coef1(i), kDtpCoef[0]) || !value(u, p.dtp_coef2(i), kDtpCoef[1]) ||
            !value(u, p.dtp_coef3(i), kDtpCoef[2])) {
            return false;
        }
        if (!stages(u, p.dtp_weirtype, i, n) || !stages(u, p.dtp_weirdim, i, n)) return false;
        int k = 0;
        for (Array2<float>* a : {&p.dtp_wdratio, &p.dtp_depweir, &p.dtp_diaweir, &p.dtp_addon, &p.dtp_flowrate,
                                 &p.dtp_cdis, &p.dtp_retperd, &p.dtp_pcpret}) {
            if (!stages(u, *a, i, n, kDtpStage[k++])) return false;
        }
        return true;
    }();
    return finish(p, complete);
}

bool readwpd(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kPracticeUnit);
    const bool complete = [&] {
        if (u.skip_lines(1) != ReadStatus::ok) return false;
        if (!value(u, p.wtp_onoff(i)) || !value(u, p.wtp_imo(i)) || !value(u, p.wtp_iyr(i))) return false;
        int k = 0;
        for (float* v : {&p.wtp_k(i), &p.wtp_evrsv(i), &p.wtp_hydeff(i), &p.wtp_dp(i), &p.wtp_qi(i),
                         &p.wtp_sedi(i), &p.wtp_sede(i)}) {
            if (!value(u, *v, kWtpStart[k++])) return false;
        }
        if (!value(u, p.wtp_dim(i))) return false;
        k = 0;
        for (float* v : {&p.wtp_pvol(i), &p.wtp_pdepth(i), &p.wtp_sdslope(i), &p.wtp_lenwdth(i)}) {
            if (!value(u, *v, kWtpPool[k++])) return false;
        }
        if (!value(u, p.wtp_stagdis(i)) || !value(u, p.wtp_sdtype(i))) return false;
        k = 0;
        for (float* v : {&p.wtp_sdintc(i), &p.wtp_sdexp(i), &p.wtp_sdc1(i), &p.wtp_sdc2(i), &p.wtp_sdc3(i),
                         &p.wtp_extdepth(i), &p.wtp_pdia(i), &p.wtp_plen(i), &p.wtp_pmann(i),
                         &p.wtp_ploss(i)}) {
            if (!value(u, *v, kWtpOutlet[k++])) return false;
        }
        return true;
    }();
    return finish(p, complete);
}

bool readrib(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kPracticeUnit);
    const bool complete = [&] {
        if (u.skip_lines(1) != ReadStatus::ok) return false;
        if (!value(u, p.num_ri(i))) return false;
        const int n = count(u, "number of retention-irrigation basins", p.num_ri(i));
        std::string_view line;
        if (u.next_line(line) != ReadStatus::ok) return false;
        read_no_irrigation(p, u, i, line);
        u.skip_lines(1);  // heading; the file may end here
        int k = 0;
        for (Array2<float>* a : {&p.ri_fr, &p.ri_dim, &p.ri_im, &p.ri_iy, &p.ri_sa, &p.ri_vol, &p.ri_qi,
                                 &p.ri_k, &p.ri_dd, &p.ri_evrsv}) {
            if (!stages(u, *a, i, n, kRi[k++])) return false;
        }
        return true;
    }();
    return finish(p, complete);
}

bool readsfb(Parm& p) {
    static const Layout a20 = compile_layout("(a20)");
    const int i = p.i;
    Unit& u = p.units.unit(kPracticeUnit);
    Text<20> title;
    if (!u.opt_fmt(a20, title) || !value(u, p.num_sf(i))) return finish(p, false);
    const int n = count(u, "number of sedimentation-filtration basins", p.num_sf(i));
    // From here on the file may end anywhere: the values not read keep their
    // initial values.
    [&] {
        if (u.skip_lines(1) != ReadStatus::ok) return;
        if (!stages(u, p.sf_fr, i, n, kSfFr) || !stages(u, p.sf_typ, i, n) || !stages(u, p.sf_dim, i, n)) return;
        if (!stages(u, p.sf_ptp, i, n) || !stages(u, p.sf_im, i, n, kSfDate[0]) ||
            !stages(u, p.sf_iy, i, n, kSfDate[1])) {
            return;
        }
        if (!stages(u, p.sp_sa, i, n, kSpSa) || !stages(u, p.sp_pvol, i, n, kSpPvol) ||
            !stages(u, p.sp_qfg, i, n)) {
            return;
        }
        int k = 0;
        for (Array2<float>* a : {&p.sp_pd, &p.sp_qi, &p.sp_bpw, &p.sp_k, &p.sp_dp, &p.sp_sedi, &p.sp_sede,
                                 &p.ft_sa, &p.ft_fsa}) {
            if (!stages(u, *a, i, n, kSpRest[k++])) return;
        }
        if (!stages(u, p.ft_qfg, i, n)) return;
        k = 0;
        for (Array2<float>* a : {&p.ft_pd, &p.ft_dep, &p.ft_bpw, &p.ft_k, &p.ft_dp, &p.ft_dc, &p.ft_h,
                                 &p.ft_por, &p.tss_den, &p.ft_alp}) {
            if (!stages(u, *a, i, n, kFtRest[k++])) return;
        }
    }();
    return finish(p, true);
}

}  // namespace zelk
