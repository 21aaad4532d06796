// Subbasin file reader: the subbasin and, through its HRU lines, the files
// of every HRU.
//
// readsub reads unit 101, opened by the routing command reader on the
// subbasin file of subbasin i, and closes it. The header gives the area
// (km2), position, weather gauges, elevation bands, tributary channel,
// climate-change shifts and the names of the weather-generator, pond and
// wetland, water-use and elevation-band snow files; then one line per HRU
// names the HRU's files. The HRUs are numbered nhru + 1 .. nhru + hrutot(i)
// in file order.
//
// Readers, in their order: readsno (before the HRUs); per HRU readsepticbz,
// readsdr, readhru, readchm, readmgt, readsol, readgw, readops; after the
// HRUs readwgn, readpnd and readwus. Derived here: hru1, hru_sub, hru_seq,
// hrugis, ch_l1, sno_hru, snoeb and driftco of every HRU; the landscape-
// routing areas (daru_km, km2) and shares (hru_rufr), urban drainage
// (bmpdrain, sub_ha_urb and sub_ha_imp in ha, subdr_ickm in km2), sub_cn2,
// the retention-irrigation land flags (ri_luflg, ri_subkm in km2), dratio
// and the subbasin defaults; da_km (km2) gains the subbasin's area.
//
// Every line of the subbasin file is required. A subbasin area of 0 or
// below is taken as 1 km2 from the start, so that no HRU area is 0. Band
// fractions that neither are all 0 nor add up to 1 (within 0.99 .. 1.01)
// end the run.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "input/input.h"
#include "input/read_steps.h"
#include "input/unit_map.h"
#include "state/parm.h"
#include "support/caps.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

using startup_io::at_most;
using startup_io::below;
using startup_io::Bound;
using startup_io::check_bound;
using startup_io::req_bounded;
using startup_io::check_bounds;
using startup_io::check_hru_range;
using startup_io::input_error;
using startup_io::kNoBound;
using startup_io::open_named;

constexpr int kSubUnit = 101;
constexpr int kPondUnit = 104;
constexpr int kWaterUseUnit = 105;
constexpr int kChmUnit = 106;
constexpr int kSolUnit = 107;
constexpr int kHruUnit = 108;
constexpr int kMgtUnit = 109;
constexpr int kGwUnit = 110;
constexpr int kOpsUnit = 111;
constexpr int kSdrUnit = 112;
constexpr int kSepticUnit = 172;
constexpr int kInputStdUnit = 24;
constexpr int kBands = 10;
constexpr int kMonths = 12;
constexpr float kTiny = 1.0e-6f;
constexpr float kHaPerKm2 = 100.0f;
constexpr const char* kSubKind = "subbasin file";

// Bounds of the subbasin file's values, in the order of the file. A value
// that a default replaces when it is at or below a threshold, or that a
// limit takes to its range, has that side open; the upper bounds lie far
// beyond any subbasin.
struct SubBounds {
    Bound sub_km{"SUB_KM", -kNoBound, 1.0e8f};         // km2; below 1e-6 takes 1
    Bound harg_petco{"HARG_PETCO", -kNoBound, 1.0f};   // below 1e-6 takes 0.0023
    Bound cncoef{"CNCOEF", -kNoBound, 100.0f};         // at most 1e-6 takes the basin's
    Bound smfmx{"SUB_SMFMX", -kNoBound, 100.0f};       // mm/deg C/day; below 1e-6: the basin's
    Bound smfmn{"SUB_SMFMN", -kNoBound, 100.0f};       // mm/deg C/day; below 1e-6: the basin's
    Bound sftmp{"SUB_SFTMP", -100.0f, 100.0f};         // deg C
    Bound smtmp{"SUB_SMTMP", -100.0f, 100.0f};         // deg C
    Bound timp{"SUB_TIMP", -kNoBound, 1.0f};           // weight of the day; below 1e-6: the basin's
    Bound lat{"LATITUDE", -kNoBound, 90.0f};           // degrees; below 1e-4: the station's
    Bound elev{"ELEV", -1.0e4f, 1.0e4f};               // m
    Bound elevb{"ELEVB", -1.0e4f, 1.0e4f};             // m
    Bound elevb_fr{"ELEVB_FR", 0.0f, 1.0f};            // share of the subbasin
    Bound ssnoeb{"SNOEB", 0.0f, 1.0e6f};               // mm, as much as the field holds
    Bound plaps{"PLAPS", -1.0e4f, 1.0e4f};             // mm/km
    Bound tlaps{"TLAPS", -100.0f, 100.0f};             // deg C/km
    Bound sno_sub{"SNO_SUB", 0.0f, 1.0e6f};            // mm, as much as a band holds
    Bound ch_l1{"CH_L1", 0.0f, 1.0e4f};                // km
    Bound ch_s{"CH_S1", -kNoBound, 10.0f};             // m/m; <= 0 takes 0.0001
    Bound ch_w{"CH_W1", 0.0f, 1.0e4f};                 // m
    Bound ch_k{"CH_K1", 0.0f, 1.0e5f};                 // mm/h
    Bound ch_n{"CH_N1", -kNoBound, kNoBound};          // limited to 0.005 .. 0.7
    Bound co2{"CO2", -kNoBound, 1.0e6f};               // ppmv; <= 0 takes 330
    Bound rfinc{"RFINC", -100.0f, 1.0e4f};             // % of the rainfall
    Bound tmpinc{"TMPINC", -100.0f, 100.0f};           // deg C
    Bound radinc{"RADINC", -1.0e3f, 1.0e3f};           // MJ/m2
    Bound huminc{"HUMINC", -1.0f, 1.0f};               // share of saturation
};
constexpr SubBounds kSubBounds;

struct SubLayouts {
    Layout proj2_snow = compile_layout("(f8.4,f4.2,5f8.3)");
    Layout a13 = compile_layout("(a13)");
    Layout bands = compile_layout("(10f8.1)");
    Layout hru_line = compile_layout("(8a13,i6)");
    Layout band_error = compile_layout(
        "('ERROR: Elevation Band Fractions in Subbasin ',i4,' do not add up to 100% of subbasin area!')");
};

const SubLayouts& layouts() {
    static const SubLayouts l;
    return l;
}

// Header values that are not stored as they are read.
struct SubHeader {
    float ssnoeb[kBands] = {};  // initial snow water of each band, mm
    float sno_sub = 0.0f;       // initial snow water of the subbasin, mm
    float ch_l1 = 0.0f;         // tributary channel length, km
};

void title(Unit& u) { u.req_skip(1); }

// Six monthly values of a subbasin's climate-change table, from month
// `first`, after their title line, each held to bound b.
void read_half_year(Unit& u, Array2<float>& a, int i, int first, const Bound& b) {
    title(u);
    u.req_fmt(layouts().bands, in_strided(&a(i, first), 6, static_cast<int>(a.extent(1))));
    check_bounds(u, b, &a(i, first), 6, "month", first, a.extent(1));
}

// Line 3 of a second-pass project: the Hargreaves and curve-number
// coefficients and the snow parameters of band 1, copied to every band.
void read_project_snow(Parm& p, Unit& u, int i) {
    u.req_fmt(layouts().proj2_snow, p.harg_petco(i), p.cncoef_sub(i), p.sub_smfmx(1, i), p.sub_smfmn(1, i),
              p.sub_sftmp(1, i), p.sub_smtmp(1, i), p.sub_timp(1, i));
    const SubBounds& b = kSubBounds;
    check_bound(u, b.harg_petco, p.harg_petco(i));
    check_bound(u, b.cncoef, p.cncoef_sub(i));
    check_bound(u, b.smfmx, p.sub_smfmx(1, i));
    check_bound(u, b.smfmn, p.sub_smfmn(1, i));
    check_bound(u, b.sftmp, p.sub_sftmp(1, i));
    check_bound(u, b.smtmp, p.sub_smtmp(1, i));
    check_bound(u, b.timp, p.sub_timp(1, i));
    for (int b = 2; b <= kBands; ++b) {
        p.sub_smfmx(b, i) = p.sub_smfmx(1, i);
        p.sub_smfmn(b, i) = p.sub_smfmn(1, i);
        p.sub_sftmp(b, i) = p.sub_sftmp(1, i);
        p.sub_smtmp(b, i) = p.sub_smtmp(1, i);
        p.sub_timp(b, i) = p.sub_timp(1, i);
    }
}

// A file name of the header (A13), lower-cased, opened on `unit`.
void open_header_file(Parm& p, Unit& u, int unit) {
    Text<13> name;
    u.req_fmt(layouts().a13, name);
    caps(name);
    open_named(p, unit, name.trimmed(), u, kSubKind);
    note_file(p.sub_files, p.i, name.trimmed());
}

// Line 34: the elevation-band snow file, unless the line is blank or says
// "Climate Change".
void snow_file(Parm& p, Unit& u) {
    Text<80> snofile;
    u.req_line(snofile);
    if (snofile.blank() || snofile == "Climate Change") return;
    // Opened under the name as written; lower case only for the record.
    const unit_map::UnitAddress a = unit_map::snow_file();
    unit_map::open_read(p.units, a, snofile.trimmed()).set_origin(startup_io::name_origin(u, kSubKind));
    readsno(p);
}

// Lines 1-61.
void read_header(Parm& p, Unit& u, SubHeader& h) {
    const SubLayouts& f = layouts();
    const SubBounds& b = kSubBounds;
    const int i = p.i;
    title(u);
    req_bounded(u, p.sub_km(i), b.sub_km);
    // The area every later value is measured by: at least something (one
    // too small to divide by takes the default, as 0 does).
    below(p.sub_km(i), kTiny, 1.0f);
    if (p.isproj == 2) {
        read_project_snow(p, u, i);
    } else {
        title(u);
    }
    title(u);
    req_bounded(u, p.sub_lat(i), b.lat);
    req_bounded(u, p.sub_elev(i), b.elev);
    u.req_list(p.irgage(i));
    u.req_list(p.itgage(i));
    u.req_list(p.isgage(i));
    u.req_list(p.ihgage(i));
    u.req_list(p.iwgage(i));
    open_header_file(p, u, unit_map::weather_generator_file().number);
    u.req_list(p.fcst_reg(i));
    title(u);
    title(u);
    u.req_fmt(f.bands, in_run(p.elevb.ptr(1, i), kBands));
    check_bounds(u, b.elevb, p.elevb.ptr(1, i), kBands, "band");
    title(u);
    u.req_fmt(f.bands, in_run(p.elevb_fr.ptr(1, i), kBands));
    check_bounds(u, b.elevb_fr, p.elevb_fr.ptr(1, i), kBands, "band");
    title(u);
    u.req_fmt(f.bands, in_run(h.ssnoeb, kBands));
    check_bounds(u, b.ssnoeb, h.ssnoeb, kBands, "band");
    req_bounded(u, p.plaps(i), b.plaps);
    req_bounded(u, p.tlaps(i), b.tlaps);
    req_bounded(u, h.sno_sub, b.sno_sub);
    title(u);
    req_bounded(u, h.ch_l1, b.ch_l1);
    req_bounded(u, p.ch_s(1, i), b.ch_s);
    req_bounded(u, p.ch_w(1, i), b.ch_w);
    req_bounded(u, p.ch_k(1, i), b.ch_k);
    req_bounded(u, p.ch_n(1, i), b.ch_n);
    title(u);
    open_header_file(p, u, kPondUnit);
    title(u);
    open_header_file(p, u, kWaterUseUnit);
    snow_file(p, u);
    req_bounded(u, p.co2(i), b.co2);
    const std::pair<Array2<float>*, const Bound*> shifts[] = {
        {&p.rfinc, &b.rfinc}, {&p.tmpinc, &b.tmpinc}, {&p.radinc, &b.radinc}, {&p.huminc, &b.huminc}};
    for (const auto& [a, bound] : shifts) {
        read_half_year(u, *a, i, 1, *bound);
        read_half_year(u, *a, i, 7, *bound);
    }
    title(u);
    u.req_list(p.hrutot(i));
    startup_io::check_range(u, "number of HRUs", p.hrutot(i), 0, p.hru_sub.extent(1));
    u.req_skip(8);
}

// The eight file names of an HRU line.
struct HruFiles {
    Text<13> hru, mgt, sol, chm, gw, ops, sep, sdr;
};

// Whether the urban land type `lu` is in the basin's list of types that do
// not drain to the practices (the list ends at its first blank code).
bool no_drain(const Parm& p, int lu) {
    const Text<4>& name = p.urbname(lu);
    for (int k = 1; k <= p.lu_nodrain.extent(1); ++k) {
        if (p.lu_nodrain(k).blank()) break;
        if (p.lu_nodrain(k) == name) return true;
    }
    return false;
}

// The files of HRU j, read in their order.
void read_hru_files(Parm& p, Unit& u, int j) {
    HruFiles n;
    u.req_fmt(layouts().hru_line, n.hru, n.mgt, n.sol, n.chm, n.gw, n.ops, n.sep, n.sdr, p.ils2(j));
    // 0 sends the HRU's water to the subbasin, above 0 over the landscape
    // (the sizing counts only those); a negative flag is neither.
    if (p.ils2(j) < 0) {
        input_error(u, "landscape-routing flag " + std::to_string(p.ils2(j)) + " of HRU " + std::to_string(j) +
                           " is negative");
    }
    for (Text<13>* name : {&n.hru, &n.mgt, &n.sol, &n.chm, &n.gw}) caps(*name);
    p.ihru = j;

    if (!n.sep.blank()) {
        caps(n.sep);
        Unit& s = open_named(p, kSepticUnit, n.sep.trimmed(), u, kSubKind);
        if (s.missing()) s.fail_read(ReadStatus::end_of_file);  // the septic file must exist
        p.isep_hru(j) = 1;
        readsepticbz(p);
    }
    if (!n.sdr.blank()) {
        caps(n.sdr);
        open_named(p, kSdrUnit, n.sdr.trimmed(), u, kSubKind);
        readsdr(p);
    }
    open_named(p, kChmUnit, n.chm.trimmed(), u, kSubKind);
    open_named(p, kSolUnit, n.sol.trimmed(), u, kSubKind);
    open_named(p, kHruUnit, n.hru.trimmed(), u, kSubKind);
    open_named(p, kMgtUnit, n.mgt.trimmed(), u, kSubKind);
    open_named(p, kGwUnit, n.gw.trimmed(), u, kSubKind);
    readhru(p);
    readchm(p);
    readmgt(p);
    readsol(p);
    readgw(p);
    if (!n.ops.blank()) {
        caps(n.ops);
        open_named(p, kOpsUnit, n.ops.trimmed(), u, kSubKind);
        readops(p);
    }
    for (const Text<13>* f : {&n.hru, &n.mgt, &n.sol, &n.chm, &n.gw, &n.ops, &n.sep, &n.sdr})
        note_file(p.hru_files, j, f->trimmed());
}

// What HRU j adds to its subbasin: landscape-routing area, urban drainage,
// impervious drainage area and curve number.
void add_to_subbasin(Parm& p, int i, int j) {
    int route_class = 1;
    if (p.ils2(j) != 0) {
        route_class = 2;
        p.ils2flag(i) = 1;
    }
    p.daru_km(i, route_class) += p.sub_km(i) * p.hru_fr(j);

    const int lu = p.urblu(j);
    if (lu > 0) {
        if (no_drain(p, lu)) {
            p.bmpdrain(j) = 0;
        } else {
            p.bmpdrain(j) = 1;
            p.sub_ha_imp(i) += p.fimp(lu) * p.hru_ha(j);
            p.sub_ha_urb(i) += p.hru_ha(j);
        }
    }
    if (p.iurban(j) > 0) p.subdr_ickm(i) += p.hru_km(j) * p.fimp(lu);
    p.sub_cn2(i) += p.cn2(j) * p.hru_fr(j);
}

// Share of routing unit 2 in each routed HRU of the subbasin.
void routing_shares(Parm& p, int i) {
    if (p.ils2flag(i) != 1) return;
    const float area = p.daru_km(i, 2);
    for (int k = 1; k <= p.hrutot(i); ++k) {
        const int j = p.nhru + k;
        if (p.ils2(j) != 0) p.hru_rufr(2, k) = p.hru_fr(j) * p.sub_km(i) / area;
    }
}

void drainage_defaults(Parm& p, int j) {
    at_most(p.re(j), 0.0f, p.re_bsn);
    at_most(p.sdrain(j), 0.0f, p.sdrain_bsn);
    at_most(p.drain_co(j), 0.0f, p.drain_co_bsn);
    at_most(p.pc(j), 0.0f, p.pc_bsn);
    at_most(p.latksatf(j), 0.0f, p.latksatf_bsn);
    at_most(p.sstmaxd(j), 0.0f, p.sstmaxd_bsn);
}

void subbasin_defaults(Parm& p, int i) {
    below(p.harg_petco(i), kTiny, 0.0023f);
    if (p.cncoef_sub(i) <= kTiny) p.cncoef_sub(i) = p.cncoef > kTiny ? p.cncoef : 1.0f;
    if (p.fcst_reg(i) < 1) p.fcst_reg(i) = 1;
    at_most(p.co2(i), 0.0f, 330.0f);
    at_most(p.ch_s(1, i), 0.0f, 0.0001f);
    p.ch_n(1, i) = std::min(0.7f, std::max(0.005f, p.ch_n(1, i)));
}

// Band snow parameters not given take the basin values. A band temperature
// of 0 counts as not given; a real sub-zero temperature is kept.
void band_defaults(Parm& p, int i) {
    for (int b = 1; b <= kBands; ++b) {
        if (p.sub_smtmp(b, i) == 0.0f) p.sub_smtmp(b, i) = p.smtmp;
        if (p.sub_sftmp(b, i) == 0.0f) p.sub_sftmp(b, i) = p.sftmp;
        below(p.sub_smfmx(b, i), kTiny, p.smfmx);
        below(p.sub_smfmn(b, i), kTiny, p.smfmn);
        below(p.sub_timp(b, i), kTiny, p.timp);
    }
}

// Band fractions either all 0 (no bands) or adding up to the whole area.
void check_band_fractions(Parm& p, const Unit& u, int i) {
    float s = 0.0f;
    for (int b = 1; b <= kBands; ++b) s += p.elevb_fr(b, i);
    if (s <= 1.0e-5f || (s >= 0.99f && s <= 1.01f)) return;
    if (p.units.find(UnitRole::output, kInputStdUnit) != nullptr &&
        p.units.is_open(UnitRole::output, kInputStdUnit)) {
        p.units.unit(UnitRole::output, kInputStdUnit).write_fmt(layouts().band_error, i);
    }
    fatal("ERROR: Elevation Band Fractions in Subbasin " + std::to_string(i) +
          " do not add up to 100% of subbasin area! (subbasin file \"" + u.name() + "\", line 18)");
}

// The values every HRU of the subbasin takes from the subbasin file.
void hru_values(Parm& p, int i, const SubHeader& h) {
    // Pesticide drift coefficient of the tributary channel width.
    const float d = 0.005f * (std::pow(10.0f, -0.05623559653759003f * p.ch_w(1, i) - 2.588900089263916f) +
                              0.2267f);
    for (int k = 1; k <= p.hrutot(i); ++k) {
        const int j = p.nhru + k;
        p.driftco(j) = d;
        p.hru_sub(j) = i;
        for (int b = 1; b <= kBands; ++b) p.snoeb(b, j) = h.ssnoeb[b - 1];
        p.hrugis(j) = p.subgis(i);
        p.ch_l1(j) = h.ch_l1;
        p.sno_hru(j) = h.sno_sub;
        p.hru_seq(j) = k;
    }
    p.ihru = p.hrutot(i) >= 1 ? p.nhru + p.hrutot(i) : 1;
}

// Urban HRUs on deep, permeable, gentle land take water from the
// subbasin's retention-irrigation basins, unless their land type is listed
// as not irrigated.
void irrigation_flags(Parm& p, int i) {
    if (p.num_ri(i) < 1) return;
    for (int k = 1; k <= p.hrutot(i); ++k) {
        const int j = p.nhru + k;
        const int lu = p.urblu(j);
        if (lu <= 0) continue;
        if (p.sol_z(p.sol_nly(j), j) > 300.0f && p.sol_k(1, j) > 0.76f && p.hru_slp(j) < 0.1f) {
            p.ri_luflg(j) = 1;
        }
        for (int n = 1; n <= p.num_noirr(i); ++n) {
            if (p.ri_nirr(i, n) == p.urbname(lu)) p.ri_luflg(j) = 0;
        }
        if (p.ri_luflg(j) == 1) p.ri_subkm(i) += p.hru_km(j) * (1.0f - p.fimp(lu));
    }
}

}  // namespace

void readsub(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kSubUnit);
    SubHeader h;
    read_header(p, u, h);

    const int n = p.hrutot(i);
    check_hru_range(u, i, p.nhru + 1, n, p.hru_sub.extent(1));
    if (n >= 1) p.hru1(i) = p.nhru + 1;
    for (int k = 1; k <= n; ++k) {
        const int j = p.nhru + k;
        read_hru_files(p, u, j);
        add_to_subbasin(p, i, j);
    }

    routing_shares(p, i);
    for (int k = 1; k <= n; ++k) drainage_defaults(p, p.nhru + k);
    subbasin_defaults(p, i);
    band_defaults(p, i);
    check_band_fractions(p, u, i);
    hru_values(p, i, h);
    p.da_km += p.sub_km(i);

    readwgn(p);
    // The lapse rate per wet day of the generator (every month of which has
    // at least 0.001 wet days).
    p.plaps(i) /= p.pcpdays(i);
    readpnd(p);
    irrigation_flags(p, i);
    readwus(p);
    p.dratio(i) = std::min(0.9f, 0.42f * std::pow(p.sub_km(i), -0.125f));
    p.units.close(kSubUnit);
}

}  // namespace zelk
