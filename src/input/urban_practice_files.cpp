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
// cannot be read, or more stages, basins or land-use codes than the tables
// hold, ends the run naming the file and the line. The detention pond, wet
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

using startup_io::check_range;
using startup_io::input_error;

constexpr int kPracticeUnit = 104;
constexpr int kStages = 10;      // stages of a detention pond, basins of a kind
constexpr int kNoIrrCodes = 30;  // land-use codes the basins do not irrigate

// One value line; false at the end of the file.
template <class T>
bool value(Unit& u, T& v) {
    return u.opt_list(v);
}

// The values of stages or basins 1..n of subbasin i (a row of a (subbasin,
// 10) table), from one line on; with n = 0 one line is passed over.
template <class T>
bool stages(Unit& u, Array2<T>& a, int i, int n) {
    if (n <= 0) return u.skip_lines(1) == ReadStatus::ok;
    return u.opt_list(in_strided(&a(i, 1), n, static_cast<int>(a.extent(1))));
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
        if (!value(u, p.dtp_evrsv(i)) || !value(u, p.dtp_numweir(i)) || !value(u, p.dtp_numstage(i))) return false;
        const int n = count(u, "number of outlet stages", p.dtp_numstage(i));
        if (!value(u, p.dtp_lwratio(i)) || !value(u, p.dtp_totwrwid(i)) || !value(u, p.dtp_stagdis(i))) return false;
        if (!value(u, p.dtp_reltype(i)) || !value(u, p.dtp_intcept(i)) || !value(u, p.dtp_expont(i))) return false;
        if (!value(u, p.dtp_coef1(i)) || !value(u, p.dtp_coef2(i)) || !value(u, p.dtp_coef3(i))) return false;
        if (!stages(u, p.dtp_weirtype, i, n) || !stages(u, p.dtp_weirdim, i, n)) return false;
        for (Array2<float>* a : {&p.dtp_wdratio, &p.dtp_depweir, &p.dtp_diaweir, &p.dtp_addon, &p.dtp_flowrate,
                                 &p.dtp_cdis, &p.dtp_retperd, &p.dtp_pcpret}) {
            if (!stages(u, *a, i, n)) return false;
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
        for (float* v : {&p.wtp_k(i), &p.wtp_evrsv(i), &p.wtp_hydeff(i), &p.wtp_dp(i), &p.wtp_qi(i),
                         &p.wtp_sedi(i), &p.wtp_sede(i)}) {
            if (!value(u, *v)) return false;
        }
        if (!value(u, p.wtp_dim(i))) return false;
        for (float* v : {&p.wtp_pvol(i), &p.wtp_pdepth(i), &p.wtp_sdslope(i), &p.wtp_lenwdth(i)}) {
            if (!value(u, *v)) return false;
        }
        if (!value(u, p.wtp_stagdis(i)) || !value(u, p.wtp_sdtype(i))) return false;
        for (float* v : {&p.wtp_sdintc(i), &p.wtp_sdexp(i), &p.wtp_sdc1(i), &p.wtp_sdc2(i), &p.wtp_sdc3(i),
                         &p.wtp_extdepth(i), &p.wtp_pdia(i), &p.wtp_plen(i), &p.wtp_pmann(i),
                         &p.wtp_ploss(i)}) {
            if (!value(u, *v)) return false;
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
        for (Array2<float>* a : {&p.ri_fr, &p.ri_dim, &p.ri_im, &p.ri_iy, &p.ri_sa, &p.ri_vol, &p.ri_qi,
                                 &p.ri_k, &p.ri_dd, &p.ri_evrsv}) {
            if (!stages(u, *a, i, n)) return false;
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
        if (!stages(u, p.sf_fr, i, n) || !stages(u, p.sf_typ, i, n) || !stages(u, p.sf_dim, i, n)) return;
        if (!stages(u, p.sf_ptp, i, n) || !stages(u, p.sf_im, i, n) || !stages(u, p.sf_iy, i, n)) return;
        if (!stages(u, p.sp_sa, i, n) || !stages(u, p.sp_pvol, i, n) || !stages(u, p.sp_qfg, i, n)) return;
        for (Array2<float>* a : {&p.sp_pd, &p.sp_qi, &p.sp_bpw, &p.sp_k, &p.sp_dp, &p.sp_sedi, &p.sp_sede,
                                 &p.ft_sa, &p.ft_fsa}) {
            if (!stages(u, *a, i, n)) return;
        }
        if (!stages(u, p.ft_qfg, i, n)) return;
        for (Array2<float>* a : {&p.ft_pd, &p.ft_dep, &p.ft_bpw, &p.ft_k, &p.ft_dp, &p.ft_dc, &p.ft_h,
                                 &p.ft_por, &p.tss_den, &p.ft_alp}) {
            if (!stages(u, *a, i, n)) return;
        }
    }();
    return finish(p, true);
}

}  // namespace zelk
