// Urban structural practices of one subbasin: defaults, design sizes and
// the configuration reports.
//
// Runs for subbasin i (p.i) right after its pond and wetland file and its
// practice files have been read, in sub-daily runs only. Sizes the
// detention pond outlets from the design storm, completes the wet pond,
// rescales the runoff fractions when they add up to more than one, sizes the
// retention-irrigation and sedimentation-filtration basins from the water
// quality volume of the subbasin's urban area, and writes one block per
// basin to "bmp-ri.out" (unit 77779) and "bmp-sedfil.out" (unit 77778),
// between the title lines written at start-up and the column headings.
//
// Reads:  the practice values of subbasin i, sub_km(i) (km2), sub_ha_urb,
//         sub_ha_imp (ha), idt (min), iyr.
// Writes: the practice values of subbasin i, with dtp_wrwid, ri_dep (m),
//         ri_ndt (steps) and ri_pumpv (m3 per step).
//
// The design discharge of a detention pond stage uses the subbasin's own
// area (its drainage area is stored only after the subbasin file has been
// read). A practice that cannot be sized (a negative design storm, an
// outlet without height or discharge coefficient, a basin sized from the
// water quality volume in a subbasin without urban area draining to it, a
// drawdown time that leaves no time to pump) and a wet pond of given
// dimensions whose permanent pool its depth and side slopes cannot hold end
// the run naming the subbasin, the practice and its file.
#include <algorithm>
#include <cmath>
#include <string>

#include "input/initialise.h"
#include "input/unit_map.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"
#include "waterbodies/outlet_ponds.h"

namespace zelk {

namespace {

using startup_io::terminal_line;

constexpr int kSedfilUnit = 77778;
constexpr int kRiUnit = 77779;
constexpr float kFt2PerHa = 107639.1f;
constexpr float kM3PerFt3 = 0.028317f;
constexpr float kAutoRiDepth = 1.5f;  // m, depth of an automatically sized basin
constexpr float kDrawdownLag = 12.0f; // h of the drawdown time before pumping starts

struct ReportLayouts {
    Layout title = compile_layout("(a11,i5)");
    Layout blank46 = compile_layout("(a46)");
    Layout number = compile_layout("(a10,i5)");
    Layout volume = compile_layout("(a17,f10.1,a4)");
    Layout length = compile_layout("(a17,f10.1,a3)");
    Layout blank17 = compile_layout("(a17)");
    Layout text = compile_layout("(a)");
    Layout full = compile_layout("(a37)");
    Layout partial = compile_layout("(a40)");
    Layout pond_only = compile_layout("(a43)");
    Layout pond = compile_layout("(a18)");
    Layout filter = compile_layout("(a11)");
};

const ReportLayouts& layouts() {
    static const ReportLayouts l;
    return l;
}

std::string quoted(const Text<13>& name) { return "\"" + std::string(name.trimmed()) + "\""; }

// Drain pipe diameter (mm) of a surface of s m2.
float pipe_diameter(float s) { return 1000.0f * std::sqrt(s * 9.797959f / 459010.97f / 3.14159f); }

// Water quality volume of a basin, ft3 and m3.
struct Wqv {
    float ft3 = 0.0f;
    float m3 = 0.0f;
};

// The urban area the volume is taken from; a basin sized from it needs one.
float urban_area(const Parm& p, int i, const char* what, int k, const Text<13>& file) {
    const float a = p.sub_ha_urb(i);
    if (!(a > 0.0f)) {
        fatal("subbasin " + std::to_string(i) + ": " + what + " " + std::to_string(k) + " of file " + quoted(file) +
              " is sized from the water quality volume, but no urban area of the subbasin drains to the practices");
    }
    return a;
}

Wqv ri_wqv(const Parm& p, int i, int k) {
    const float a = urban_area(p, i, "retention-irrigation basin", k, p.rib_file);
    Wqv w;
    w.ft3 = p.ri_fr(i, k) * a * kFt2PerHa * (0.6f + 1.8f * p.sub_ha_imp(i) / a) / 12.0f;
    w.m3 = kM3PerFt3 * w.ft3;
    return w;
}

Wqv sf_wqv(const Parm& p, int i, int k) {
    const float a = urban_area(p, i, "sedimentation-filtration basin", k, p.sfb_file);
    Wqv w;
    w.ft3 = p.sf_fr(i, k) * a * kFt2PerHa * (p.sub_ha_imp(i) / a + 0.3f) / 12.0f;
    w.m3 = kM3PerFt3 * w.ft3;
    return w;
}

// A count of stages or basins that the tables cannot hold.
int checked_count(int n, std::int64_t room, const char* what, int i, const Text<13>& file) {
    if (n > room) {
        fatal("subbasin " + std::to_string(i) + ": file " + quoted(file) + " gives " + std::to_string(n) + " " + what +
              "; the practice tables hold " + std::to_string(room));
    }
    return std::max(n, 0);
}

// Start month and year of a basin: a month out of 0..12 and a year from 1
// to 999 mean "from the start"; a negative year stays.
void start_date(float& im, float& iy, int iyr) {
    if (im < 0.0f || im > 12.0f) im = 0.0f;
    if (iy < 1000.0f) iy = std::min(0.0f, iy);
    if (iy == 0.0f) iy = static_cast<float>(iyr);
    if (im == 0.0f) im = 1.0f;
}

[[noreturn]] void stage_error(int i, int k, const std::string& what, const Parm& p) {
    fatal("subbasin " + std::to_string(i) + ": detention pond stage " + std::to_string(k) + " of file " +
          quoted(p.dpd_file) + " " + what);
}

void detention_pond(Parm& p, int i) {
    if (p.dtp_onoff(i) != 1) return;
    if (p.dtp_imo(i) <= 0) p.dtp_imo(i) = 1;
    if (p.dtp_iyr(i) <= 1000) p.dtp_iyr(i) = p.iyr;
    if (p.dtp_evrsv(i) <= 0.0f) p.dtp_evrsv(i) = 0.1f;
    // The pond's shape divides by its length-to-width ratio: a ratio not
    // given (0 or below) is the largest, a square pond.
    if (p.dtp_lwratio(i) > 1.0f || !(p.dtp_lwratio(i) > 0.0f)) p.dtp_lwratio(i) = 1.0f;
    if (p.dtp_numweir(i) <= 0) p.dtp_numweir(i) = 1;
    if (p.dtp_numstage(i) <= 0) p.dtp_numstage(i) = 1;
    const int n = checked_count(p.dtp_numstage(i), p.dtp_flowrate.extent(2), "outlet stages", i, p.dpd_file);

    // Design discharge: half of the storm depth over the subbasin in one step.
    for (int k = 1; k <= n; ++k) {
        if (p.dtp_flowrate(i, k) > 0.0f) continue;
        p.dtp_flowrate(i, k) = 500.0f * p.sub_km(i) * p.dtp_pcpret(i, k) / (60.0f * static_cast<float>(p.idt));
        if (p.dtp_flowrate(i, k) < 0.0f) {
            terminal_line("Error.. Could not estimate emergency spillway volume");
            terminal_line("Please enter necessary data in *.pnd input file");
            terminal_line("for subbasin : " + std::to_string(i));
            stage_error(i, k, "has a design storm depth of " + std::to_string(p.dtp_pcpret(i, k)) +
                                  " mm: no design discharge can be estimated", p);
        }
    }
    for (int k = 2; k <= n; ++k) p.dtp_flowrate(i, k) /= static_cast<float>(p.dtp_numweir(i));

    for (int k = 1; k <= n; ++k) {
        const float cdis = p.dtp_cdis(i, k);
        if (p.dtp_weirdim(i, k) == 0) {
            if (!(cdis > 0.0f)) stage_error(i, k, "needs a discharge coefficient above 0 to size its outlet", p);
            if (p.dtp_weirtype(i, k) == 2) {
                p.dtp_diaweir(i, k) = std::pow(0.479081f * p.dtp_flowrate(i, k) / cdis, 0.4f);
                continue;
            }
            if (!(p.dtp_depweir(i, k) > 0.0f)) stage_error(i, k, "needs a height above 0 to size its weir", p);
            // The lower weirs already pass part of the discharge at the top of
            // this stage (a head of 0 or less passes nothing).
            for (int m = 1; m < k; ++m) {
                float h = 0.0f;
                for (int s = m; s <= k; ++s) h += p.dtp_depweir(i, s);
                h = std::max(h, 0.0f);
                p.dtp_flowrate(i, k) =
                    std::max(0.0f, p.dtp_flowrate(i, k) - 1.84f * cdis * p.dtp_wrwid(i, m) * std::pow(h, 1.5f));
            }
            p.dtp_wrwid(i, k) = p.dtp_flowrate(i, k) / (1.84f * cdis * std::pow(p.dtp_depweir(i, k), 1.5f));
        } else if (p.dtp_weirtype(i, k) == 1) {
            p.dtp_wrwid(i, k) = p.dtp_wdratio(i, k) * p.dtp_depweir(i, k);
        }
    }

    if (n >= 2) {
        for (int k = 2; k <= n; ++k) p.dtp_addon(i, k) = p.dtp_addon(i, k - 1) + p.dtp_depweir(i, k - 1);
        for (int k = n - 1; k >= 1; --k) p.dtp_depweir(i, k) += p.dtp_depweir(i, k + 1);
    }
}

void wet_pond(Parm& p, int i) {
    if (p.wtp_onoff(i) != 1) return;
    if (p.wtp_imo(i) <= 0) p.wtp_imo(i) = 1;
    if (p.wtp_iyr(i) <= 1000) p.wtp_iyr(i) = p.iyr;
    if (p.wtp_k(i) <= 0.0f) p.wtp_k(i) = 0.01f;
    if (p.wtp_evrsv(i) <= 0.0f) p.wtp_evrsv(i) = 0.01f;
    if (p.wtp_evrsv(i) > 1.0f) p.wtp_evrsv(i) = 0.99f;
    if (p.wtp_sdslope(i) < 3.0f) p.wtp_sdslope(i) = 3.0f;
    if (p.wtp_lenwdth(i) < 2.0f) p.wtp_lenwdth(i) = 2.0f;
    if (p.wtp_pdia(i) <= 0.0f) p.wtp_pdia(i) = 0.1524f;
    if (p.wtp_plen(i) < 2.0f) p.wtp_plen(i) = 2.0f;
    if (p.wtp_pmann(i) <= 0.0f) p.wtp_pmann(i) = 0.012f;
    if (p.wtp_ploss(i) < 0.0f) p.wtp_ploss(i) = 0.0f;
    // A pond of given dimensions needs a permanent pool that its depth and
    // side slopes can hold (a design pond is shaped when it runs).
    if (p.wtp_dim(i) != 0 && !(wtp_width(p, i) > 0.0f)) {
        fatal("subbasin " + std::to_string(i) + ": the wet pond of file " + quoted(p.wpd_file) +
              " has a permanent pool of " + std::to_string(p.wtp_pvol(i)) + " m3 and " +
              std::to_string(p.wtp_pdepth(i)) + " m, which no pond of side slope " +
              std::to_string(p.wtp_sdslope(i)) + " can hold");
    }
}

// Fractions of the urban runoff that add up to more than one are rescaled
// (both kinds of basin). A kind whose fractions add up to 0 keeps them.
void runoff_fractions(Parm& p, int i, int nsf, int nri) {
    float ssf = 0.0f;
    float sri = 0.0f;
    for (int k = 1; k <= nsf; ++k) ssf += p.sf_fr(i, k);
    for (int k = 1; k <= nri; ++k) sri += p.ri_fr(i, k);
    if (!(ssf > 1.0f || sri > 1.0f)) return;
    terminal_line("");
    terminal_line("Urban BMP Warning!!");
    terminal_line("In subbasin " + std::to_string(i));
    terminal_line("The fraction runoff draining to urban BMPs");
    terminal_line(" are larger than one, so the fraction values");
    terminal_line(" were automatically reassigned");
    terminal_line("");
    if (ssf > 0.0f) {
        for (int k = 1; k <= nsf; ++k) p.sf_fr(i, k) /= ssf;
    }
    if (sri > 0.0f) {
        for (int k = 1; k <= nri; ++k) p.ri_fr(i, k) /= sri;
    }
}

void write_head(Unit& u, int i, const char* kind, int k) {
    const ReportLayouts& f = layouts();
    u.write_fmt(f.title, "Subbasin #:", i);
    u.write_fmt(f.blank46, "");
    u.write_fmt(f.number, kind, k);
}

void retention_irrigation(Parm& p, int i, int nri) {
    const ReportLayouts& f = layouts();
    for (int k = 1; k <= nri; ++k) {
        if (p.ri_fr(i, k) == 0.0f) continue;
        if (p.ri_dim(i, k) == 0.0f) {
            const float v = ri_wqv(p, i, k).m3;
            p.ri_vol(i, k) = v;
            p.ri_dep(i, k) = kAutoRiDepth;
            p.ri_sa(i, k) = v / kAutoRiDepth;
            p.ri_dd(i, k) = 60.0f;
            p.ri_k(i, k) = 2.5f;
            p.ri_evrsv(i, k) = 0.6f;
        } else {
            // A basin given without area or volume takes the volume and the
            // depth of the automatic size.
            if (p.ri_sa(i, k) < 1.0f || p.ri_vol(i, k) < 1.0f) {
                p.ri_vol(i, k) = ri_wqv(p, i, k).m3;
                p.ri_sa(i, k) = p.ri_vol(i, k) / kAutoRiDepth;
            }
            if (p.ri_dd(i, k) <= 0.0f) p.ri_dd(i, k) = 72.0f;
            if (p.ri_k(i, k) <= 0.0f) p.ri_k(i, k) = 2.5f;
            if (p.ri_evrsv(i, k) <= 0.0f) p.ri_evrsv(i, k) = 0.1f;
            p.ri_dep(i, k) = std::max(1.0f, p.ri_vol(i, k) / p.ri_sa(i, k));
        }
        if (!(p.ri_dd(i, k) > kDrawdownLag)) {
            fatal("subbasin " + std::to_string(i) + ": retention-irrigation basin " + std::to_string(k) + " of file " +
                  quoted(p.rib_file) + " has a drawdown time of " + std::to_string(p.ri_dd(i, k)) +
                  " h; it must be above 12 h to leave time for pumping");
        }
        p.ri_ndt(i, k) = (p.ri_dd(i, k) - kDrawdownLag) * 60.0f / static_cast<float>(p.idt);
        p.ri_pumpv(i, k) = p.ri_vol(i, k) / p.ri_ndt(i, k);
        start_date(p.ri_im(i, k), p.ri_iy(i, k), p.iyr);

        Unit& u = unit_map::unit(p.units, unit_map::output(kRiUnit));
        write_head(u, i, "RI #:", k);
        u.write_fmt(f.volume, "Total volume =", p.ri_vol(i, k), "m^3");
        u.write_fmt(f.volume, "Surface area =", p.ri_sa(i, k), "m^2");
        u.write_fmt(f.length, "Drawdown time =", p.ri_dd(i, k), "hr");
        u.write_fmt(f.blank17, "");
    }
}

void size_sedfil(Parm& p, int i, int k, Unit& u) {
    const int typ = p.sf_typ(i, k);
    if (p.sf_dim(i, k) == 0) {
        u.write_fmt(layouts().text, "This SED-FIL size is automatically estimated based on WQV.");
        const Wqv w = sf_wqv(p, i, k);
        if (typ == 1 || typ == 3) {
            p.sp_pvol(i, k) = w.m3;
            p.sp_sa(i, k) = w.m3 / kAutoRiDepth;
            p.sp_pd(i, k) = pipe_diameter(p.sp_sa(i, k));
            p.ft_sa(i, k) = 0.093f * w.ft3 / 16.32f;
            p.ft_fsa(i, k) = 1.0f;
        } else {
            p.ft_sa(i, k) = w.m3;
        }
        p.sp_bpw(i, k) = 10.0f;
        p.ft_pd(i, k) = 1524.0f;
        p.ft_dep(i, k) = 420.0f;
        p.ft_h(i, k) = 1200.0f;
        return;
    }
    if (p.sf_typ(i, k) > 3) p.sf_typ(i, k) = 1;
    if (p.sp_sa(i, k) < 1.0f) {
        const float v = sf_wqv(p, i, k).m3;
        p.sp_pvol(i, k) = v;
        p.sp_sa(i, k) = v / kAutoRiDepth;
    }
    if (p.sp_pd(i, k) < 0.1f) p.sp_pd(i, k) = 152.4f;
    if (p.ft_h(i, k) < 5.0f) p.ft_h(i, k) = 1200.0f;
    if (p.ft_sa(i, k) < 1.0f) {
        const Wqv w = sf_wqv(p, i, k);
        if (p.sf_typ(i, k) == 1) {
            p.ft_sa(i, k) = 0.093f * w.ft3 / (7.0f + 2.33f * p.ft_h(i, k) / 304.8f);
            p.ft_fsa(i, k) = 1.0f;
        } else {
            p.ft_sa(i, k) = w.m3;
            p.ft_fsa(i, k) = 1.0f / (4.0f + 1.33f * p.ft_h(i, k) / 304.8f);
        }
    }
}

void sedimentation_filtration(Parm& p, int i, int nsf) {
    const ReportLayouts& f = layouts();
    Unit& u = unit_map::unit(p.units, unit_map::output(kSedfilUnit));
    for (int k = 1; k <= nsf; ++k) {
        write_head(u, i, "SED-FIL #:", k);
        size_sedfil(p, i, k, u);

        const float dp = p.sp_qfg(i, k) == 0 ? pipe_diameter(p.sp_sa(i, k)) : p.sp_pd(i, k);
        const float df = p.ft_qfg(i, k) == 0 ? pipe_diameter(p.ft_sa(i, k)) : p.ft_pd(i, k);
        p.ft_pd(i, k) = std::min(254.0f, std::max(dp, df));
        p.sp_pd(i, k) = std::max(10.0f, std::min(254.0f, dp));

        if (p.ft_dep(i, k) < 100.0f) p.ft_dep(i, k) = 100.0f;
        if (p.sf_ptp(i, k) > 0) p.sf_ptp(i, k) = 1;
        if (p.ft_k(i, k) < 1.0f) p.ft_k(i, k) = 1.0f;
        if (p.ft_dp(i, k) < 0.0001f) p.ft_dp(i, k) = 0.02f;
        if (p.ft_dc(i, k) < 0.01f) p.ft_dc(i, k) = 0.762f;
        if (p.ft_por(i, k) < 0.1f) p.ft_por(i, k) = 0.45f;
        if (p.ft_alp(i, k) < 0.1f) p.ft_alp(i, k) = 0.1f;
        if (p.tss_den(i, k) < 0.5f) p.tss_den(i, k) = 0.5f;
        start_date(p.sf_im(i, k), p.sf_iy(i, k), p.iyr);
        if (p.ft_fsa(i, k) == 0.0f) p.ft_fsa(i, k) = 0.85f;
        const int typ = p.sf_typ(i, k);
        if (typ == 1) p.ft_fsa(i, k) = 1.0f;

        if (typ == 1) {
            u.write_fmt(f.full, "Full type sed-fil selected");
        } else if (typ == 2) {
            u.write_fmt(f.partial, "Partial type sed-fil selected");
        } else {
            u.write_fmt(f.pond_only, "Sedimentation pond only selected");
        }
        if (typ == 1 || typ == 3) {
            u.write_fmt(f.pond, "Sedimentation pond");
            u.write_fmt(f.volume, "Total volume =", p.sp_pvol(i, k), "m^3");
            u.write_fmt(f.volume, "Surface area =", p.sp_sa(i, k), "m^2");
            u.write_fmt(f.length, "Drain Pipe Dia =", p.sp_pd(i, k), "mm");
            u.write_fmt(f.blank17, "");
        }
        if (typ == 1 || typ == 2) {
            u.write_fmt(f.filter, "Sand Filter");
            u.write_fmt(f.volume, "Surface area =", p.ft_sa(i, k), "m^2");
            u.write_fmt(f.length, "Max ponding =", p.ft_h(i, k), "mm");
            u.write_fmt(f.length, "Filter depth =", p.ft_dep(i, k), "mm");
            u.write_fmt(f.length, "Drain Pipe Dia =", p.ft_pd(i, k), "mm");
            u.write_fmt(f.blank17, "");
        }
    }
}

}  // namespace

void bmpinit(Parm& p) {
    const int i = p.i;
    // The basin file's reader has refused sub-daily runs without a step.
    if (p.idt <= 0) {
        fatal("urban structural practices need a sub-daily time step: file.cio line 15 gives IDT " +
              std::to_string(p.idt));
    }
    detention_pond(p, i);
    wet_pond(p, i);
    const int nsf = checked_count(p.num_sf(i), p.sf_fr.extent(2), "sedimentation-filtration basins", i, p.sfb_file);
    const int nri = checked_count(p.num_ri(i), p.ri_fr.extent(2), "retention-irrigation basins", i, p.rib_file);
    runoff_fractions(p, i, nsf, nri);
    retention_irrigation(p, i, nri);
    sedimentation_filtration(p, i, nsf);
}

}  // namespace zelk
