// Test support for the daily weather: a record sized for a few HRUs and
// subbasins with the streams seeded, a weather station's statistics, the
// clock of one day, and a temporary project folder for gauge files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "land/random.h"
#include "state/allocate.h"
#include "state/calendar.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk::weather_test {

namespace fs = std::filesystem;

// A record for HRUs whose subbasins are `subs` (HRU j in subbasin
// subs[j-1], numbered consecutively), nstep sub-daily steps (0: daily run)
// and mrg gauge columns; streams seeded with generator offset 0.
inline std::unique_ptr<Parm> weather_record(const std::vector<int>& subs, int nstep = 0, int mrg = 4) {
    auto p = std::make_unique<Parm>();
    SmallCounts c;
    c.mhru = static_cast<int>(subs.size());
    c.msub = 1;
    for (int s : subs) c.msub = std::max(c.msub, s);
    c.mch = c.msub + 1;
    c.nstep = nstep > 0 ? nstep + 1 : 2;
    c.mrg = mrg;
    set_counts(*p, c);
    allocate_parms(*p);
    p->nstep = nstep;
    p->idt = nstep > 0 ? 1440 / nstep : 0;
    p->nhru = c.mhru;
    for (int j = 1; j <= c.mhru; ++j) p->hru_sub(j) = subs[static_cast<std::size_t>(j - 1)];
    for (int s = 1; s <= c.msub; ++s) p->sub_hru(s) = c.mhru + 1;
    for (int j = c.mhru; j >= 1; --j) p->sub_hru(p->hru_sub(j)) = j;
    p->igen = 0;
    gcycl(*p);
    p->rcor = 1.0f;
    p->pcf.fill(1.0f);
    p->npcp.fill(1);
    return p;
}

// The generator statistics of a mid-latitude station for subbasin s (the
// same for every month unless a test changes them): wet-day chain, skewed
// rain amounts, temperatures, radiation, dew point and wind.
inline void station(Parm& p, int s, float lat_deg = 40.0f) {
    for (int m = 1; m <= 12; ++m) {
        p.tmpmx(m, s) = 20.0f;
        p.tmpmn(m, s) = 8.0f;
        p.tmpstdmx(m, s) = 4.0f;
        p.tmpstdmn(m, s) = 3.0f;
        p.pr_w(1, m, s) = 0.2f;
        p.pr_w(2, m, s) = 0.5f;
        p.pr_w(3, m, s) = 0.2f / (1.0f - 0.5f + 0.2f);
        p.pcp_stat(m, 1, s) = 8.0f;
        p.pcp_stat(m, 2, s) = 3.0f;
        p.pcp_stat(m, 3, s) = 0.5f;
        p.solarav(m, s) = 18.0f;
        p.dewpt(m, s) = 6.0f;
        p.wndav(m, s) = 3.0f;
        p.amp_r(m, s) = 0.5f;
    }
    p.irelh(s) = 0;  // dewpt holds dew points
    const float x = lat_deg / 57.296f;
    p.latsin(s) = std::sin(x);
    p.latcos(s) = std::cos(x);
}

// The clock of day `day` of year `year`, the first simulated year and day
// being `first_year` and `id1`.
inline void set_day(Parm& p, int year, int day, int first_year = 0, int id1 = 1) {
    if (first_year == 0) first_year = year;
    p.iyr = year;
    p.curyr = year - first_year + 1;
    p.ndays.copy_from(year % 4 == 0 ? p.ndays_leap : p.ndays_noleap);
    p.leapyr = year % 4 == 0 ? 0 : 1;
    p.id1 = id1;
    p.i = day;
    p.iida = day;
    xmon(p);
}

// A temporary folder made the working folder for the test's life.
class TempFolder {
public:
    TempFolder() : old_(fs::current_path()) {
        std::string tmpl = (fs::temp_directory_path() / "zelk-weather-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        fs::current_path(dir_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(dir_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    static void write(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(name, std::ios::trunc);
        for (const std::string& s : lines) out << s << '\n';
    }

private:
    fs::path old_;
    fs::path dir_;
};

}  // namespace zelk::weather_test
