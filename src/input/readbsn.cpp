// Basin file reader: basin-wide parameters and method switches, then the
// basin defaults, the two range checks, the derived values and the opening
// of the watershed water-quality file.
//
// Reads unit 103 (opened by readfile on the basin file). Writes the basin
// parameters of the record, esco and epco of every HRU, lu_nodrain,
// wtmpset and wtmppara (parameters 1-8) of every subbasin. Opens unit 101 on
// the watershed water-quality file for readwwq and names the potential
// evapotranspiration file as an input of the run. The carbon-model output
// files that czelk selects are created with the other outputs
// (open_startup_outputs).

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/caps.h"
#include "input/input.h"
#include "input/read_steps.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_range;
using startup_io::check_temperature_lag;
using startup_io::kNoBound;
using startup_io::input_error;
using startup_io::skip_line;
using startup_io::skip_line_opt;
using startup_io::terminal_line;

constexpr int kBasinUnit = 103;
constexpr int kWwqUnit = 101;
constexpr float kEps = 1.0e-6f;    // "tiny" threshold of the defaults
constexpr int kMaxTempSets = 4;    // stream temperature sets per subbasin
constexpr int kTempSetValues = 8;  // parameters of a set given in the file
constexpr int kMaxNoDrain = 30;    // land-use names of line 109

// Bounds of the basin file's real values, by line, named by the file's
// labels. A value that a default replaces when it is zero, negative or
// tiny has no lower bound; the upper bounds lie far beyond any basin (they
// keep values such as 1e38 out of the day loop). Temperatures deg C, depths
// mm, rates per day unless said.
struct LineBound {
    int line;
    Bound b;
};
constexpr float kOpen = -kNoBound;  // the default takes every value below its threshold
constexpr LineBound kBsnBounds[] = {
    {4, {"SFTMP", -100.0f, 100.0f}},
    {5, {"SMTMP", -100.0f, 100.0f}},
    {6, {"SMFMX", kOpen, 100.0f}},  // mm/deg C-day
    {7, {"SMFMN", kOpen, 100.0f}},
    {8, {"TIMP", kOpen, 1.0f}},  // weight of the day's temperature
    {9, {"SNOCOVMX", kOpen, 1.0e5f}},
    {10, {"SNO50COV", kOpen, 1.0f}},  // share of SNOCOVMX
    // Copied to every HRU, whose own defaults take ESCO at or below 0 and
    // EPCO at or below 0 or above 1.
    {13, {"ESCO", kOpen, 1.0f}},
    {14, {"EPCO", kOpen, kNoBound}},
    {15, {"EVLAI", kOpen, 100.0f}},  // m2/m2
    {16, {"FFCB", kOpen, 1.0f}},     // share of field capacity; <= 0 from the rain
    {20, {"SURLAG", kOpen, 1.0e4f}},  // days
    {21, {"ADJ_PKR", kOpen, kNoBound}},  // the peak share it scales is held to 0.1 .. 0.95
    {22, {"PRF_BSN", kOpen, 100.0f}},
    {23, {"SPCON", kOpen, 1.0f}},
    {24, {"SPEXP", kOpen, 10.0f}},
    {26, {"RCN", kOpen, 100.0f}},  // mg N/l; N in rain prints up to 9999 kg/ha
    {27, {"CMN", kOpen, 1.0f}},
    {28, {"N_UPDIS", kOpen, 1000.0f}},
    {29, {"P_UPDIS", kOpen, 1000.0f}},
    {30, {"NPERCO", kOpen, 1.0f}},
    {31, {"PPERCO", kOpen, 1000.0f}},  // 10 m3/Mg
    {32, {"PHOSKD", kOpen, 1.0e5f}},   // m3/Mg
    {33, {"PSP", kOpen, 1.0f}},
    {34, {"RSDCO", kOpen, 1.0f}},
    {36, {"PERCOP", kOpen, 1.0f}},
    {40, {"WDPQ", 0.0f, 10.0f}},
    {41, {"WGPQ", 0.0f, 10.0f}},
    {42, {"WDLPQ", 0.0f, 10.0f}},
    {43, {"WGLPQ", 0.0f, 10.0f}},
    {44, {"WDPS", 0.0f, 10.0f}},
    {45, {"WGPS", 0.0f, 10.0f}},
    {46, {"WDLPS", 0.0f, 10.0f}},
    {47, {"WGLPS", 0.0f, 10.0f}},
    {48, {"BACTKDQ", kOpen, 1.0e6f}},  // m3/Mg
    {49, {"THBACT", kOpen, 2.0f}},     // factor per deg C
    {50, {"WOF_P", 0.0f, 1.0f}},
    {51, {"WOF_LP", 0.0f, 1.0f}},
    {52, {"WDPF", 0.0f, 10.0f}},
    {53, {"WGPF", 0.0f, 10.0f}},
    {54, {"WDLPF", 0.0f, 10.0f}},
    {55, {"WGLPF", 0.0f, 10.0f}},
    {59, {"MSK_CO1", kOpen, 100.0f}},  // both <= 0 take 0.75 and 0.25
    {60, {"MSK_CO2", kOpen, 100.0f}},
    {61, {"MSK_X", kOpen, 0.5f}},
    {65, {"TRNSRCH", 0.0f, 1.0f}},
    {66, {"EVRCH", kOpen, 10.0f}},
    {69, {"CNCOEF", kOpen, 10.0f}},
    {70, {"CDN", kOpen, 100.0f}},
    {71, {"SDNCO", kOpen, 10.0f}},  // share of field capacity
    {72, {"BACT_SWF", kOpen, 1.0f}},
    {73, {"BACTMX", kOpen, 1.0e4f}},  // 10 m3/Mg
    {74, {"BACTMINLP", kOpen, 1.0e20f}},  // cfu/m2
    {75, {"BACTMINP", kOpen, 1.0e20f}},
    {76, {"WDLPRCH", 0.0f, 10.0f}},
    {77, {"WDPRCH", 0.0f, 10.0f}},
    {78, {"WDLPRES", 0.0f, 10.0f}},
    {79, {"WDPRES", 0.0f, 10.0f}},
    {80, {"TB_ADJ", -1.0e4f, 1.0e4f}},  // h
    {81, {"DEPIMP_BSN", kOpen, 1.0e5f}},
    {82, {"DDRAIN_BSN", 0.0f, 1.0e5f}},
    {83, {"TDRAIN_BSN", 0.0f, 1.0e4f}},  // h
    {84, {"GDRAIN_BSN", 0.0f, 1.0e4f}},  // h
    {85, {"CN_FROZ", kOpen, 1.0f}},
    {86, {"DORM_HR", kOpen, 24.0f}},  // h; negative: from the latitude
    {87, {"SMXCO", kOpen, 10.0f}},
    {88, {"FIXCO", kOpen, 1.0f}},
    {89, {"NFIXMX", kOpen, 1000.0f}},  // kg/ha
    {90, {"ANION_EXCL_BSN", kOpen, 1.0f}},
    {91, {"CH_ONCO_BSN", kOpen, 1.0e4f}},  // mg/l
    {92, {"CH_OPCO_BSN", kOpen, 1.0e4f}},
    {93, {"HLIFE_NGW_BSN", kOpen, 1.0e6f}},  // days
    {95, {"BC1_BSN", kOpen, 10.0f}},
    {96, {"BC2_BSN", kOpen, 10.0f}},
    {97, {"BC3_BSN", kOpen, 10.0f}},
    {98, {"BC4_BSN", kOpen, 10.0f}},
    {99, {"DECR_MIN", kOpen, 1.0f}},
    {101, {"RSD_COVCO", kOpen, 10.0f}},
    {102, {"VCRIT", 0.0f, 100.0f}},  // m/s
    {104, {"RES_STLR_CO", kOpen, 100.0f}},
    // Values outside 0 to 1 are reported and kept; beyond these they are
    // no share of the rain at all.
    {105, {"BFLO_DIST", -100.0f, 100.0f}},
    {107, {"UHALPHA", 0.0f, 50.0f}},
    {111, {"EROS_SPL", 0.0f, 100.0f}},
    {112, {"RILL_MULT", 0.0f, 100.0f}},
    {113, {"EROS_EXPO", 0.0f, 10.0f}},
    {115, {"C_FACTOR", 0.0f, 100.0f}},
    {116, {"CH_D50", 0.0f, 1.0e4f}},  // mm
    {117, {"SIG_G", 0.0f, 100.0f}},
    {118, {"RE_BSN", 0.0f, 1.0e4f}},
    {119, {"SDRAIN_BSN", 0.0f, 1.0e6f}},
    {120, {"DRAIN_CO_BSN", kOpen, 1.0e4f}},  // mm/day
    {121, {"PC_BSN", 0.0f, 1.0e4f}},         // mm/h
    {122, {"LATKSATF_BSN", 0.0f, 100.0f}},
    {126, {"IABSTR", 0.0f, 1000.0f}},
    {128, {"R2ADJ_BSN", kOpen, 100.0f}},
    {129, {"SSTMAXD_BSN", kOpen, 1.0e4f}},
};

// Bounds of the values of a stream temperature set. The 8th, the days of
// the air temperature mean, is then held to 1 to 30 whole days by its own
// check; its bound here only keeps it a number that can be counted.
constexpr Bound kTempSetBounds[kTempSetValues] = {
    {"first day of the season", 0.0f, 366.0f},
    {"last day of the season", 0.0f, 366.0f},
    {"snowmelt coefficient", -1000.0f, 1000.0f},
    {"groundwater coefficient", -1000.0f, 1000.0f},
    {"air temperature coefficient", -1000.0f, 1000.0f},
    {"exchange coefficient", 0.0f, 1000.0f},  // per hour of travel
    {"cold-air offset", -100.0f, 100.0f},     // deg C
    {"air temperature lag", -1.0e6f, 1.0e6f},  // days
};

// Ends the run when the real value just read from `line` is outside its
// bounds. Lines without a bound (texts, switches) pass.
void check_line(const Unit& u, int line, const InItem& item) {
    if (item.kind != InItem::Kind::Real) return;
    for (const LineBound& lb : kBsnBounds) {
        if (lb.line == line) {
            check_bound(u, lb.b, *static_cast<const float*>(item.ptr));
            return;
        }
    }
}

// Values of the basin file that are not kept in the record.
struct BasinLocals {
    float esco_bsn = 0.0f;
    float epco_bsn = 0.0f;
    Text<13> wwqfile;
};

// One line of the basin file: a text line passed over, one free-format
// value, a 13-column name, or a 4-column integer.
struct BsnLine {
    enum Kind { Skip, Free, Name13, Int4 } kind;
    InItem item;
};

BsnLine skip() { return {BsnLine::Skip, InItem{InItem::Kind::Int, nullptr}}; }
BsnLine val(int& v) { return {BsnLine::Free, in(v)}; }
BsnLine val(float& v) { return {BsnLine::Free, in(v)}; }
BsnLine name13(Text<13>& t) { return {BsnLine::Name13, in(t)}; }
BsnLine int4(int& v) { return {BsnLine::Int4, in(v)}; }
template <int N>
BsnLine word(Text<N>& t) { return {BsnLine::Free, in(t)}; }

// One required line; any failure ends the run.
void read_required(Unit& u, const BsnLine& l) {
    static const Layout a13 = compile_layout("(a13)");
    static const Layout i4 = compile_layout("(i4)");
    switch (l.kind) {
        case BsnLine::Skip: skip_line(u); break;
        case BsnLine::Free: u.req_list(l.item); break;
        case BsnLine::Name13: u.req_fmt(a13, l.item); break;
        case BsnLine::Int4: u.req_fmt(i4, l.item); break;
    }
}

// One optional line: false at the end of the file; an unreadable value
// leaves its field as it was.
bool read_optional(Unit& u, const BsnLine& l) {
    if (l.kind == BsnLine::Skip) return skip_line_opt(u);
    return u.keep_list(l.item);
}

// Sub-daily runs take the channel's transport capacity from the model that
// SUBD_CHSED (line 114) selects; with any other value every reach would
// drop all of its sediment, so such a run cannot go on. Daily runs do not
// use the switch: check_basin_ranges reports it and the run goes on.
void check_subdaily_sediment(const Parm& p, const Unit& u) {
    if (p.ievent > 0) {
        check_range(u, "SUBD_CHSED", p.sed_ch, 0, 2,
                    "the channel sediment models of sub-daily runs (0 Bagnold, 1 Brownlie, 2 Yang)");
    }
}

// Lines first .. first+n-1, each checked against its bound once read.
bool read_optional(const Parm& p, Unit& u, const BsnLine* lines, int n, int first) {
    for (int k = 0; k < n; ++k) {
        if (!read_optional(u, lines[k])) return false;
        check_line(u, first + k, lines[k].item);
        if (first + k == 114) check_subdaily_sediment(p, u);
    }
    return true;
}

// Sub-daily runs (IEVENT above 0) divide the day into steps of IDT minutes,
// read from line 15 of the master file before this file: the runoff and
// erosion of every HRU, the unit hydrographs, the channel routing and the
// urban practices all work on those steps.
void check_step_length(const Parm& p, const Unit& u) {
    constexpr int kMinutesPerDay = 1440;
    if (p.ievent <= 0 || (p.idt >= 1 && p.idt <= kMinutesPerDay)) return;
    input_error(u, "IEVENT " + std::to_string(p.ievent) + " asks for sub-daily time steps, but file.cio line 15 gives "
                   "IDT " + std::to_string(p.idt) + ": the runoff, erosion and routing of a sub-daily run need steps "
                   "of 1 to 1440 minutes (IEVENT 0 runs on days)");
}

// The land-use names of line 109: runs of characters other than commas
// and blanks, separated by one or more commas and/or blanks. A line of 3
// characters or fewer holds none. Calls f(k, name) for the k-th name and
// returns the count.
template <class F>
int for_each_name(std::string_view line, F&& f) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.size() <= 3) return 0;
    int n = 0;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && (line[k] == ',' || line[k] == ' ')) ++k;
        const std::size_t start = k;
        while (k < line.size() && line[k] != ',' && line[k] != ' ') ++k;
        if (k > start) {
            ++n;
            f(n, line.substr(start, k - start));
        }
    }
    return n;
}

// Two free-format lines on the terminal naming the working directory.
void report_working_directory() {
    std::error_code ec;
    const std::string cwd = std::filesystem::current_path(ec).string();
#ifdef ZELK_EARLY_VARIANT
    terminal_line("Current Working Directory is");
#else
    terminal_line("Current working directory is");
#endif
    terminal_line(cwd);
}

// Line 109: the land-use names whose HRUs do not drain to the subbasin's
// structural practices, each cut or padded to 4 characters. The names are
// taken as the line is split, so that two commas in a row do not lose one.
void read_no_drain_names(Parm& p, Unit& u) {
    Text<130> tlu;
    u.req_line(tlu);
    const int n = for_each_name(tlu.view(), [](int, std::string_view) {});
    if (n > kMaxNoDrain) {
        input_error(u, "holds " + std::to_string(n) + " land-use names; at most " +
                           std::to_string(kMaxNoDrain) + " are allowed");
    }
    for_each_name(tlu.view(), [&](int k, std::string_view name) { p.lu_nodrain(k).assign(name); });
}

// Lines 132 on: the stream temperature sets, given for subbasin 1 and
// copied to every subbasin.
void read_temperature_sets(Parm& p, Unit& u) {
    int n = 0;
    if (!u.keep_list(in(n))) return;
    p.wtmpset(1) = n;
    if (n == 0) return;
    if (n > kMaxTempSets) {
        input_error(u, "gives " + std::to_string(n) + " stream temperature parameter sets; at most " +
                           std::to_string(kMaxTempSets) + " are allowed");
    }
    // A negative count names no set; the run could not go on with it.
    if (n < 0)
        input_error(u, "gives " + std::to_string(n) + " stream temperature parameter sets; the count cannot be negative");
    if (n > 0) {
        p.basinlevelcheck = 1;
        const int stride = static_cast<int>(p.wtmppara.extent(1) * p.wtmppara.extent(2));
        for (int k = 1; k <= n; ++k) {
            u.req_list(in_strided(p.wtmppara.ptr(1, k, 1), kTempSetValues, stride));
            const std::string set = "set " + std::to_string(k);
            for (int m = 1; m <= kTempSetValues; ++m) check_bound(u, kTempSetBounds[m - 1], p.wtmppara(1, k, m), set);
            check_temperature_lag(u, k, p.wtmppara(1, k, 8));
        }
    }
    for (int j = 1; j <= p.msub; ++j) {
        p.wtmpset(j) = n;
        for (int k = 1; k <= n; ++k) {
            for (int m = 1; m <= kTempSetValues; ++m) p.wtmppara(j, k, m) = p.wtmppara(1, k, m);
        }
    }
}

// Lines 1 to 132 and the stream temperature sets, stopping where the file
// may end.
void read_basin_lines(Parm& p, Unit& u, BasinLocals& b) {
    const BsnLine required[] = {
        skip(), skip(), skip(),                                               // 1-3
        val(p.sftmp), val(p.smtmp), val(p.smfmx), val(p.smfmn), val(p.timp),  // 4-8
        val(p.snocovmx), val(p.sno50cov), val(p.ipet), name13(p.petfile),     // 9-12
        val(b.esco_bsn), val(b.epco_bsn), val(p.evlai), val(p.ffcb), skip(),  // 13-17
        val(p.ievent), val(p.icrk), val(p.surlag_bsn), val(p.adj_pkr),        // 18-21
        val(p.prf_bsn), val(p.spcon_bsn), val(p.spexp_bsn), skip(),           // 22-25
        val(p.rcn_sub_bsn), val(p.cmn_bsn), val(p.n_updis), val(p.p_updis),   // 26-29
        val(p.nperco_bsn), val(p.pperco_bsn), val(p.phoskd_bsn),              // 30-32
        val(p.psp_bsn), val(p.rsdco), skip(), val(p.percop), skip(),          // 33-37
        val(p.isubwq), skip(),                                                // 38-39
        val(p.wdpq), val(p.wgpq), val(p.wdlpq), val(p.wglpq),                 // 40-43
        val(p.wdps), val(p.wgps), val(p.wdlps), val(p.wglps),                 // 44-47
        val(p.bactkdq), val(p.thbact), val(p.wof_p), val(p.wof_lp),           // 48-51
        val(p.wdpf), val(p.wgpf), val(p.wdlpf), val(p.wglpf),                 // 52-55
        int4(p.ised_det), skip(), val(p.irte), val(p.msk_co1),                // 56-59
        val(p.msk_co2), val(p.msk_x), val(p.ideg), val(p.iwq),                // 60-63
        name13(b.wwqfile), val(p.trnsrch), val(p.evrch),                      // 64-66
        val(p.irtpest), val(p.icn), val(p.cncoef), val(p.cdn_bsn),            // 67-70
        val(p.sdnco_bsn), val(p.bact_swf),                                    // 71-72
    };
    static_assert(sizeof(required) / sizeof(required[0]) == 72);
    int line = 0;
    for (const BsnLine& l : required) {
        read_required(u, l);
        check_line(u, ++line, l.item);
        if (line == 18) {
            check_range(u, "IEVENT", p.ievent, 0, INT_MAX, "0 daily, above 0 sub-daily steps");
            check_step_length(p, u);
        }
        // The pesticide routed in the channels: 0 or below for none, else
        // a number of the pesticide database, read after this file.
        if (line == 67 && p.irtpest > 0) {
            startup_io::check_number(u, "IRTPEST", p.irtpest, p.nope.extent(1),
                                     database_entries(p, BasinFile::pest, "pesticide"));
        }
    }

    const BsnLine to_107[] = {
        val(p.bactmx), val(p.bactminlp), val(p.bactminp), val(p.wdlprch),          // 73-76
        val(p.wdprch), val(p.wdlpres), val(p.wdpres), val(p.tb_adj),               // 77-80
        val(p.depimp_bsn), val(p.ddrain_bsn), val(p.tdrain_bsn),                   // 81-83
        val(p.gdrain_bsn), val(p.cn_froz), val(p.dorm_hr), val(p.smxco),           // 84-87
        val(p.fixco), val(p.nfixmx), val(p.anion_excl_bsn), val(p.ch_onco_bsn),    // 88-91
        val(p.ch_opco_bsn), val(p.hlife_ngw_bsn), skip(),                          // 92-94
        val(p.bc1_bsn), val(p.bc2_bsn), val(p.bc3_bsn), val(p.bc4_bsn),            // 95-98
        val(p.decr_min), val(p.icfac), val(p.rsd_covco), val(p.vcrit),             // 99-102
        val(p.czelk), val(p.res_stlr_co), val(p.bf_flg), val(p.iuh),               // 103-106
        val(p.uhalpha),                                                            // 107
    };
    static_assert(sizeof(to_107) / sizeof(to_107[0]) == 35);
    if (!read_optional(p, u, to_107, 35, 73)) return;

    Text<80> ignored;  // lines 108 and 110: one word each
    if (!u.keep_list(in(ignored))) return;
    read_no_drain_names(p, u);  // line 109

    const BsnLine to_130[] = {
        word(ignored),                                                            // 110
        val(p.eros_spl), val(p.rill_mult), val(p.eros_expo), val(p.sed_ch),      // 111-114
        val(p.c_factor), val(p.ch_d50), val(p.sig_g), val(p.re_bsn),             // 115-118
        val(p.sdrain_bsn), val(p.drain_co_bsn), val(p.pc_bsn),                   // 119-121
        val(p.latksatf_bsn), val(p.itdrn), val(p.iwtdn), val(p.sol_p_model),     // 122-125
        val(p.iabstr), val(p.iatmodep), val(p.r2adj_bsn), val(p.sstmaxd_bsn),    // 126-129
        val(p.ismax),                                                            // 130
    };
    static_assert(sizeof(to_130) / sizeof(to_130[0]) == 21);
    if (!read_optional(p, u, to_130, 21, 110)) return;
    const bool have_131 = u.keep_list(in(p.iroutunit));

    report_working_directory();
    if (!have_131) return;
    read_temperature_sets(p, u);
}

// Defaults of the basin values, in the order that they are applied.
void apply_basin_defaults(Parm& p) {
    below(p.r2adj_bsn, kEps, 1.0f);
    below(p.drain_co_bsn, kEps, 10.0f);
    below(p.sstmaxd_bsn, kEps, 20.0f);
    below(p.res_stlr_co, kEps, 0.184f);
    below(p.depimp_bsn, kEps, 6000.0f);
    below(p.bact_swf, kEps, 0.15f);
    at_most(p.adj_pkr, 0.0f, 1.0f);
    at_most(p.spcon_bsn, 0.0f, 0.0001f);
    at_most(p.spexp_bsn, 0.0f, 1.0f);
    below(p.prf_bsn, kEps, 1.0f);  // the sub-daily sediment travel time divides by the peak rate
    at_most(p.percop, 0.0f, 0.5f);
    // The uptake profiles and the P leaching and partition divide by
    // n_updis, p_updis, pperco_bsn and phoskd_bsn: a tiny value takes the
    // default as 0 does.
    below(p.n_updis, kEps, 20.0f);
    below(p.p_updis, kEps, 20.0f);
    at_most(p.nperco_bsn, 0.0f, 0.2f);
    below(p.pperco_bsn, kEps, 10.0f);
    at_most(p.rsdco, 0.0f, 0.05f);
    below(p.phoskd_bsn, kEps, 175.0f);
    at_most(p.psp_bsn, 0.0f, 0.4f);
    at_most(p.cmn_bsn, 0.0f, 0.0003f);
    at_most(p.smfmx, 0.0f, 4.5f);
    at_most(p.smfmn, 0.0f, 4.5f);
    at_most(p.timp, 0.0f, 1.0f);
    at_most(p.snocovmx, 0.0f, 1.0f);
    at_most(p.sno50cov, 0.0f, 0.5f);
    at_most(p.surlag_bsn, 0.0f, 4.0f);
    at_most(p.evrch, 0.0f, 0.6f);
    below(p.bactkdq, kEps, 75.0f);  // the bacteria partitions divide by it and by bactmx
    at_most(p.thbact, 0.0f, 1.07f);
    at_most(p.msk_x, 0.0f, 0.2f);
    if (p.msk_co1 <= 0.0f && p.msk_co2 <= 0.0f) {
        p.msk_co1 = 0.75f;
        p.msk_co2 = 0.25f;
    }
    at_most(p.evlai, 0.0f, 3.0f);
    at_most(p.cncoef, 0.0f, 1.0f);
    at_most(p.cdn_bsn, 0.0f, 1.4f);
    at_most(p.sdnco_bsn, 0.0f, 1.3f);
    below(p.bactmx, kEps, 10.0f);
    below(p.bactminlp, 0.0f, 0.0f);
    below(p.bactminp, 0.0f, 0.0f);
    at_most(p.cn_froz, 0.0f, 0.000862f);
    at_most(p.smxco, 0.0f, 1.0f);
    at_most(p.fixco, 0.0f, 0.5f);
    at_most(p.nfixmx, 0.0f, 20.0f);
    at_most(p.anion_excl_bsn, kEps, 0.2f);
    at_most(p.ch_onco_bsn, kEps, 0.0f);
    at_most(p.ch_opco_bsn, kEps, 0.0f);
    at_most(p.hlife_ngw_bsn, kEps, 5.0f);
    at_most(p.rcn_sub_bsn, kEps, 1.0f);
    at_most(p.bc1_bsn, kEps, 0.1f);
    at_most(p.bc2_bsn, kEps, 0.1f);
    at_most(p.bc3_bsn, kEps, 0.02f);
    at_most(p.bc4_bsn, kEps, 0.35f);
    at_most(p.decr_min, kEps, 0.01f);
    if (p.iuh != 1 && p.iuh != 2) p.iuh = 1;
}

// Range checks: the values are kept; the messages go to the terminal.
void check_basin_ranges(Parm& p) {
    if (p.bf_flg > 1.0f || p.bf_flg < 0.0f) {
        terminal_line("The range of BFLO_DIST in bsn file should be 0-1");
    }
    // A sub-daily run has ended at line 114 on such a value.
    if (p.sed_ch > 2 || p.sed_ch < 0) {
        terminal_line("Error in choosing channel erosion model: \t 0-Bagnold, 1-Brownlie, 2-Yang");
        terminal_line("Check *.bsn file to correct the error");
    }
    if (p.icfac < 0) p.icfac = 0;
    at_most(p.rsd_covco, kEps, 0.3f);
}

void derive_basin_values(Parm& p) {
    p.ubw = 10.0f;
    p.uobw = 0.9999546f;
    p.uobn = 1.0f - std::exp(-p.n_updis);
    p.uobp = 1.0f - std::exp(-p.p_updis);
    ascrv(0.5f, 0.95f, p.sno50cov, 0.95f, p.snocov1, p.snocov2);
    if (!std::isfinite(p.snocov1) || !std::isfinite(p.snocov2)) {
        fatal("basin file \"" + p.units.unit(kBasinUnit).name() + "\": sno50cov of " + std::to_string(p.sno50cov) +
              " gives no snow cover curve (the 50% point must differ from the 95% point, 0.95)");
    }
    p.abstinit = p.iabstr;
    p.sub_abstinit.fill(p.iabstr);  // each subbasin starts with the whole abstraction
    p.nactfr = 0.02f;
    p.wp20p_plt = p.wdpf - p.wgpf;
    p.wp20lp_plt = p.wdlpf - p.wglpf;
    p.wpq20 = p.wdpq - p.wgpq;
    p.wlpq20 = p.wdlpq - p.wglpq;
    p.wps20 = p.wdps - p.wgps;
    p.wlps20 = p.wdlps - p.wglps;
}

}  // namespace

void readbsn(Parm& p) {
    BasinLocals b;
    p.r2adj_bsn = 0.0f;
    Unit& u = p.units.unit(kBasinUnit);
    read_basin_lines(p, u, b);

    for (int j = 1; j <= p.mhru; ++j) {
        p.esco(j) = b.esco_bsn;
        p.epco(j) = b.epco_bsn;
    }
    apply_basin_defaults(p);
    check_basin_ranges(p);

    caps(p.petfile);
    caps(b.wwqfile);
    // The evapotranspiration file is read later, by the weather files'
    // opener: named now, so that no output of the run can be it.
    const std::string basin = "basin file \"" + u.name() + "\" line ";
    if (!p.petfile.blank()) p.units.name_input(p.petfile.trimmed(), basin + "12");
    p.units.open_read(kWwqUnit, b.wwqfile.trimmed(), basin + "64");
    note_file(p.basin_files, b.wwqfile.trimmed());

    derive_basin_values(p);
    p.units.close(kBasinUnit);
}

}  // namespace zelk
