// Weather-generator statistics of one subbasin.
//
// readwgn reads unit 114 (opened by the subbasin reader, closed here) for
// subbasin i: the station position and the monthly statistics of
// temperature, rain, radiation, humidity and wind. From them it derives the
// generator's monthly parameters (wet-day probabilities and share, mean rain
// per wet day, skew floor, rain correction pcf, half-hour peak share amp_r),
// the subbasin's latitude terms, shortest day length, heat units, yearly
// mean temperature, wet days and rain region, and for every HRU
// nhru+1 .. nhru+hrutot(i) the dormancy threshold dormhr, the start soil
// temperature of each layer and the start share of field capacity ffc.
// Temperatures deg C, rain mm, day lengths h. The rain correction draws from
// a private copy of the rain-amount seed; the HRUs' own streams are left as
// they were.

#include <algorithm>
#include <cmath>
#include <string>

#include "input/input.h"
#include "input/read_steps.h"
#include "land/random.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {

namespace {

constexpr int kWgnUnit = 114;
constexpr int kMonths = 12;
constexpr int kRainDraws = 1000;      // draws behind each month's rain correction
constexpr float kDegPerRad = 57.296f;

struct WgnLayouts {
    Layout head = compile_layout("(12x,f7.2)");
    Layout month2 = compile_layout("(12f6.2)");
    Layout month1 = compile_layout("(12f6.1)");
};

// Values of the file used here only.
struct WgnLocals {
    float y = 0.0f;              // years of record of the half-hour maxima
    float pcpmm[kMonths] = {};   // mean rain of the month, mm
    float pcpd[kMonths] = {};    // mean wet days of the month
    float rainhhmx[kMonths] = {};  // largest half-hour rain of the month, mm
};

using startup_io::Bound;
using startup_io::check_bound;
using startup_io::check_months;
using startup_io::kNoBound;

// Bounds of the file's values, named by the file's labels (lines 2 to 4)
// or as the statistics are known. A value that a default replaces when it
// is too small has no lower bound: the years of record below 1, the
// wet-day probabilities (not above 0, or not rising after a wet day), the
// wet days (0 or less) and the skew (below 0.2). Temperatures deg C, rain
// mm, radiation MJ/m2 a day, wind m/s.
constexpr Bound kLatitude = {"LATITUDE", -90.0f, 90.0f};
constexpr Bound kElevation = {"ELEV", -1.0e4f, 1.0e4f};  // m
constexpr Bound kRainYears = {"RAIN_YRS", -kNoBound, 1.0e4f};
constexpr Bound kTmpMx = {"TMPMX", -100.0f, 100.0f};
constexpr Bound kTmpMn = {"TMPMN", -100.0f, 100.0f};
constexpr Bound kTmpStdMx = {"TMPSTDMX", 0.0f, 100.0f};
constexpr Bound kTmpStdMn = {"TMPSTDMN", 0.0f, 100.0f};
// The wettest month on Earth averages some 3000 mm: a mean far above it
// would also print past the fields of the yearly rain.
constexpr Bound kPcpMm = {"PCPMM", 0.0f, 5000.0f};  // mean rain of the month
constexpr Bound kPcpStd = {"PCPSTD", 0.0f, 1000.0f};  // of the rain of a wet day
constexpr Bound kPcpSkw = {"PCPSKW", -kNoBound, 100.0f};
constexpr Bound kPrW1 = {"PR_W1", -kNoBound, 1.0f};  // wet after a dry day
constexpr Bound kPrW2 = {"PR_W2", -kNoBound, 1.0f};  // wet after a wet day
constexpr Bound kPcpD = {"PCPD", -kNoBound, 31.0f};  // wet days of the month
constexpr Bound kRainHhMx = {"RAINHHMX", 0.0f, 1.0e4f};
constexpr Bound kSolarAv = {"SOLARAV", 0.0f, 1000.0f};
constexpr Bound kDewPt = {"DEWPT", -100.0f, 100.0f};  // deg C, or a share of saturation
constexpr Bound kWndAv = {"WNDAV", 0.0f, 100.0f};

void read_file(Parm& p, Unit& u, WgnLocals& w) {
    static const WgnLayouts f;
    const int i = p.i;
    u.req_skip(1);
    u.req_fmt(f.head, p.wlat(i));
    check_bound(u, kLatitude, p.wlat(i));
    u.req_fmt(f.head, p.welev(i));
    check_bound(u, kElevation, p.welev(i));
    u.req_fmt(f.head, w.y);
    check_bound(u, kRainYears, w.y);
    const struct {
        const Bound& b;
        float* v;
        int stride;
        const Layout& layout;
    } lines[] = {
        {kTmpMx, p.tmpmx.ptr(1, i), 1, f.month2},
        {kTmpMn, p.tmpmn.ptr(1, i), 1, f.month2},
        {kTmpStdMx, p.tmpstdmx.ptr(1, i), 1, f.month2},
        {kTmpStdMn, p.tmpstdmn.ptr(1, i), 1, f.month2},
        {kPcpMm, w.pcpmm, 1, f.month1},
        {kPcpStd, p.pcp_stat.ptr(1, 2, i), 1, f.month2},
        {kPcpSkw, p.pcp_stat.ptr(1, 3, i), 1, f.month2},
        {kPrW1, p.pr_w.ptr(1, 1, i), 3, f.month2},
        {kPrW2, p.pr_w.ptr(2, 1, i), 3, f.month2},
        {kPcpD, w.pcpd, 1, f.month2},
        {kRainHhMx, w.rainhhmx, 1, f.month2},
        {kSolarAv, p.solarav.ptr(1, i), 1, f.month2},
        {kDewPt, p.dewpt.ptr(1, i), 1, f.month2},
        {kWndAv, p.wndav.ptr(1, i), 1, f.month2},
    };
    for (const auto& l : lines) {
        u.req_fmt(l.layout, in_strided(l.v, kMonths, l.stride));
        check_months(u, l.b, l.v, l.stride);
    }
}

// Latitude terms and the shortest day of the year.
void latitude_terms(Parm& p, int i) {
    if (p.sub_lat(i) < 1.0e-4f) p.sub_lat(i) = p.wlat(i);
    const float x = p.sub_lat(i) / kDegPerRad;
    p.latsin(i) = std::sin(x);
    p.latcos(i) = std::cos(x);
    const float t = 0.4348f * std::abs(std::tan(x));
    p.daylmn(i) = t < 1.0f ? 7.6394f * std::acos(t) : 0.0f;
}

// Day-length threshold of dormancy, h: the basin value, or from latitude.
float dormancy_threshold(const Parm& p, int i) {
    if (p.dorm_hr >= -1.0e-6f) return p.dorm_hr;
    const float a = std::abs(p.sub_lat(i));
    if (a > 40.0f) return 1.0f;
    if (a < 20.0f) return -1.0f;
    return (a - 20.0f) / 20.0f;
}

int month_days(const Parm& p, int m) { return p.ndays(m + 1) - p.ndays(m); }

// Heat units, wet-day probabilities and counts, mean rain per wet day and
// the skew floor of each month.
void monthly_rain_terms(Parm& p, int i, WgnLocals& w) {
    p.phutot(i) = 0.0f;
    for (int m = 1; m <= kMonths; ++m) {
        const float d = static_cast<float>(month_days(p, m));
        float& pcpd = w.pcpd[m - 1];
        const float t = (p.tmpmx(m, i) + p.tmpmn(m, i)) / 2.0f;
        if (t > 0.0f) p.phutot(i) += t * d;

        float& pdry = p.pr_w(1, m, i);  // wet after a dry day
        float& pwet = p.pr_w(2, m, i);  // wet after a wet day
        if (pwet <= pdry || pdry <= 0.0f) {
            pcpd = std::max(pcpd, 0.1f);
            pdry = 0.75f * pcpd / d;
            pwet = pdry + 0.25f;
        } else {
            pcpd = d * pdry / (1.0f - pwet + pdry);
        }
        // Fewer wet days than 0.001 (none, or a wet-day probability near
        // 0) count as 0.001: the mean rain per wet day divides by them.
        if (pcpd < 0.001f) pcpd = 0.001f;
        p.pr_w(3, m, i) = pcpd / d;
        p.pcp_stat(m, 1, i) = w.pcpmm[m - 1] / pcpd;
        if (p.pcp_stat(m, 3, i) < 0.2f) p.pcp_stat(m, 3, i) = 0.2f;
    }
}

// Calendar month holding day idaf.
int start_month(const Parm& p) {
    if (p.idaf <= p.ndays(2)) return 1;
    for (int m = 2; m <= kMonths; ++m) {
        if (p.idaf > p.ndays(m) && p.idaf <= p.ndays(m + 1)) return m;
    }
    return kMonths;
}

// Rain correction of the skewed-normal amounts: the mean of many draws set
// against the mean rain per wet day. seed and u1 carry from month to month.
void rain_correction(Parm& p, int i, int m, int& seed, float& u1) {
    const float mean = p.pcp_stat(m, 1, i);
    const float sd = p.pcp_stat(m, 2, i);
    const float skew = p.pcp_stat(m, 3, i);
    const float g = skew / 6.0f;
    float sum = 0.0f;
    for (int k = 1; k <= kRainDraws; ++k) {
        const float u2 = aunif(seed);
        const float z = dstn1(u1, u2);
        u1 = u2;
        const float r = (z - g) * g + 1.0f;
        const float amount = mean + sd * 2.0f * (r * r * r - 1.0f) / skew;
        sum += std::max(amount, 0.01f);
    }
    p.pcf(m, i) = sum > 0.0f ? static_cast<float>(kRainDraws) * mean / sum : 1.0f;
}

// Share of the day's rain that falls in the wettest half hour, 0.1 .. 0.95.
// The smoothed half-hour maximum s is set against the mean rain per wet day.
float half_hour_share(const Parm& p, int i, int m, float y, float pcpd, float s) {
    const float mean = p.pcp_stat(m, 1, i);
    float a = 0.95f;
    if (mean > 1.0e-4f) {
        const float l = std::log(0.5f / (y * pcpd));
        // l of 0 (y x pcpd = 0.5) would divide by zero: the ratio is then
        // unbounded or undefined and the share takes its lower limit. So
        // does a ratio that is not negative (fewer than half a wet day
        // recorded): 1 - exp of it is not above 0, and exp could overflow.
        const float x = l != 0.0f ? s / (l * mean) : 0.0f;
        a = x < 0.0f ? p.adj_pkr * (1.0f - std::exp(x)) : 0.1f;
    }
    if (!(a >= 0.1f)) a = 0.1f;  // also catches an undefined result
    if (a > 0.95f) a = 0.95f;
    return a;
}

}  // namespace

void readwgn(Parm& p) {
    const int i = p.i;
    Unit& u = p.units.unit(kWgnUnit);
    WgnLocals w;
    read_file(p, u, w);

    const int first = p.nhru + 1;
    const int last = p.nhru + p.hrutot(i);
    startup_io::check_hru_range(u, i, first, p.hrutot(i), p.sol_nly.ubound(1));

    for (int m = 1; m <= kMonths; ++m) {
        const float h = p.dewpt(m, i);
        if (h < 0.0f || h > 1.0f) p.irelh(i) = 0;
    }

    latitude_terms(p, i);
    const float dorm = dormancy_threshold(p, i);

    float s[kMonths];
    for (int m = 0; m < kMonths; ++m) {
        const int before = (m + kMonths - 1) % kMonths;
        const int after = (m + 1) % kMonths;
        s[m] = (w.rainhhmx[before] + w.rainhhmx[m] + w.rainhhmx[after]) / 3.0f;
    }

    monthly_rain_terms(p, i, w);

    float tx = 0.0f;
    float tn = 0.0f;
    float wet_days = 0.0f;
    float rain = 0.0f;
    for (int m = 1; m <= kMonths; ++m) {
        tx += p.tmpmx(m, i);
        tn += p.tmpmn(m, i);
        wet_days += w.pcpd[m - 1];
        rain += w.pcpmm[m - 1];
    }
    p.tmp_an(i) = (tx + tn) / 24.0f;
    p.pcpdays(i) = wet_days;

    const int m0 = start_month(p);
    const float soil_start = (p.tmpmx(m0, i) + p.tmpmn(m0, i)) / 2.0f;

    // The rain-amount stream of the HRU numbered like the subbasin; a
    // subbasin numbered past the HRU table uses HRU 1's.
    const int col = i <= p.rndseed.ubound(2) ? i : 1;
    int seed = p.rndseed(p.idg(3), col);
    float u1 = aunif(seed);
    if (w.y < 1.0f) w.y = 10.0f;
    for (int m = 1; m <= kMonths; ++m) {
        if (p.idist == 0) rain_correction(p, i, m, seed, u1);
        p.amp_r(m, i) = half_hour_share(p, i, m, w.y, w.pcpd[m - 1], s[m - 1]);
    }

    if (rain > 1016.0f) {
        p.ireg(i) = 3;
    } else if (rain > 508.0f) {
        p.ireg(i) = 2;
    }

    const float f = p.ffcb > 0.0f ? p.ffcb : rain / (rain + std::exp(9.043f - 0.002135f * rain));

    for (int h = first; h <= last; ++h) {
        p.ihru = h;
        const int nly = std::min(p.sol_nly(h), static_cast<int>(p.sol_tmp.ubound(1)));
        for (int ly = 1; ly <= nly; ++ly) p.sol_tmp(ly, h) = soil_start;
        p.ffc(h) = f;
        p.dormhr(h) = dorm;
    }

    p.units.close(kWgnUnit);
}

}  // namespace zelk
