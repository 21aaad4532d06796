// The copies of the example project that the whole-run tests share (see
// copies.h).
#include "integration/copies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "integration/budget.h"
#include "integration/program_run.h"

namespace zelk::copies {

namespace fs = std::filesystem;

using budget::set_value;
using e2e::read_lines;
using e2e::set_name;
using e2e::write_lines;

namespace {

// A fixed stream of uniform numbers in (0, 1) (the minimal standard
// generator), so that every copy gets the same records.
class Stream {
public:
    // The seed must not be 0 or a multiple of 2147483647, since the state would then stay at 0 and
    // every draw would be 0.
    explicit Stream(std::uint32_t seed) : x_(seed) {}
    double next() {
        // The product is formed in 64 bits because a state near 2^31 times 48271 overflows 32.
        // Seed 7 gives state 337897 and a first draw of about 0.00016.
        x_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(x_) * 48271u) % 2147483647u);
        // The state stays within 1 to 2147483646, so the quotient is never 0 and the callers can
        // take its logarithm.
        return static_cast<double>(x_) / 2147483647.0;
    }

private:
    std::uint32_t x_;
};

constexpr int kFirstYear = 2001;
// With the leap days of 2004, 2008 and 2012 this makes 4383 days. daily_print counts on the same
// 12 years.
constexpr int kYears = 12;  // the example's period

// Seasonal wave of day d: 1 in mid July, -1 in mid January.
double season(int d) { return std::sin(2.0 * 3.14159265 * (d - 105) / 365.0); }

// The format must hold exactly one conversion for a double. Its width is a minimum, so a value too
// wide for its column pushes the later ones along.
std::string fmt(const char* f, double v) {
    char b[32];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string date(int y, int d) {
    char b[16];
    std::snprintf(b, sizeof b, "%4d%3d", y, d);
    return b;
}

// Each day of the example's period: year, day of year and the day's
// number from 0.
void each_day(const std::function<void(int y, int d, int n)>& fn) {
    int n = 0;
    // The day number runs on across the years, so the gaps taken from it do not fall on the same
    // dates each year.
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y)
        for (int d = 1; d <= days_of(y); ++d) fn(y, d, n++);
}

// Two gauges of daily precipitation (mm); every 37th day gauge 2 is
// missing (-99), which the generator fills.
void write_daily_pcp(const fs::path& f) {
    std::ofstream o(f);
    o << "Precipitation gauges of the Cedar Creek copy\nLati\nLong\nElev   " << fmt("%5.0f", 230.0) << fmt("%5.0f", 260.0)
      << '\n';
    Stream s(7);
    each_day([&](int y, int d, int n) {
        o << date(y, d);
        for (int g = 1; g <= 2; ++g) {
            const bool wet = s.next() < 0.3;
            // An exponential amount with a mean of 9 mm; a draw of 0.5 gives 6.2 mm. A dry gauge
            // takes one number from the stream and a wet one two, so changing the wet test changes
            // all later records.
            const double mm = wet ? -std::log(s.next()) * 9.0 : 0.0;
            // The amount is drawn before the gap is put in, so a missing day does not shift the
            // stream. Day 0 counts as a multiple of 37 and is missing too.
            o << fmt("%5.1f", g == 2 && n % 37 == 0 ? -99.0 : mm);
        }
        o << '\n';
    });
}

// Two gauges of highest and lowest air temperature (deg C); every 53rd
// day gauge 1 is missing.
void write_tmp(const fs::path& f) {
    std::ofstream o(f);
    o << "Temperature gauges of the Cedar Creek copy\nLati\nLong\nElev   " << fmt("%10.0f", 230.0) << fmt("%10.0f", 260.0)
      << '\n';
    Stream s(11);
    each_day([&](int y, int d, int n) {
        o << date(y, d);
        for (int g = 1; g <= 2; ++g) {
            const double mx = 18.0 + 14.0 * season(d) + 6.0 * (s.next() - 0.5) - 0.8 * g;
            // The lowest temperature lies 8 to 12 degrees under the highest, so the pair cannot
            // cross.
            const double mn = mx - 8.0 - 4.0 * s.next();
            const bool gone = g == 1 && n % 53 == 0;
            o << fmt("%5.1f", gone ? -99.0 : mx) << fmt("%5.1f", gone ? -99.0 : mn);
        }
        o << '\n';
    });
}

// One gauge of a daily series: solar radiation (MJ/m2), relative humidity
// (a fraction, with a dew point in deg C on every 29th day) or wind speed
// (m/s).
enum class Series { solar, humidity, wind };

void write_series(const fs::path& f, Series kind) {
    std::ofstream o(f);
    o << "Daily series of the Cedar Creek copy\n";
    // Each series has its own seed, so that the three do not rise and fall together.
    Stream s(kind == Series::solar ? 13 : kind == Series::humidity ? 17 : 19);
    each_day([&](int y, int d, int n) {
        double v = 0;
        if (kind == Series::solar) v = 15.0 + 9.0 * season(d) + 4.0 * (s.next() - 0.5);
        // The dew points run from 2 to 18 and the fractions from 0.55 to 0.90, so the two kinds of
        // value do not overlap. A dew point day takes no number from the stream.
        if (kind == Series::humidity) v = n % 29 == 0 ? 10.0 + 8.0 * season(d) : 0.55 + 0.35 * s.next();
        if (kind == Series::wind) v = 1.0 + 4.0 * s.next();
        o << date(y, d) << fmt("%8.3f", v) << '\n';
    });
}

}  // namespace

int days_of(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365; }

void set_line(const fs::path& f, std::size_t n, const std::string& text) {
    auto lines = read_lines(f);
    // A failed assertion leaves only this function, with the file unwritten; the caller goes on.
    ASSERT_GE(lines.size(), n) << f;
    lines[n - 1] = text;
    write_lines(f, lines);
}

void each_file(const fs::path& dir, const std::string& ext, const std::function<void(const fs::path&)>& fn) {
    // The paths are gathered first because fn may rewrite files in the folder while the iterator
    // would still be walking it. Their order is whatever the file system gives.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ext) files.push_back(e.path());
    for (const auto& f : files) fn(f);
}

// The first five digits are the subbasin and the rest is ignored, so 000040004.hru gives 4.
int subbasin_of(const fs::path& f) { return std::stoi(f.filename().string().substr(0, 5)); }

void basin(const std::string& dir, const std::string& label, const std::string& value) {
    set_value(dir + "/" + kBsn, label, value);
}
void master(const std::string& dir, const std::string& label, const std::string& value) {
    set_value(dir + "/" + kCio, label, value);
}

void gauges(const std::string& dir, const std::vector<std::string>& labels) {
    each_file(dir, ".sub", [&](const fs::path& f) {
        for (const auto& l : labels) set_value(f.string(), l, subbasin_of(f) <= 2 ? "1" : "2");
    });
}

// Potential evapotranspiration of the basin (mm), one record a day.
void write_pet(const fs::path& f) {
    std::ofstream o(f);
    o << "Potential evapotranspiration of the Cedar Creek copy\n";
    // No random part: the values swing from 0.2 mm in January to 5.0 mm in July and stay above
    // zero.
    each_day([&](int y, int d, int) { o << date(y, d) << fmt("%5.1f", 2.6 + 2.4 * season(d)) << '\n'; });
}

// Two gauges of hourly precipitation (mm in the hour): storms of a few
// hours on about a quarter of the days.
void write_hourly_pcp(const fs::path& f) {
    std::ofstream o(f);
    o << "Hourly precipitation gauges of the Cedar Creek copy\nLati\nLong\nElevation   " << fmt("%5.0f", 230.0)
      << fmt("%5.0f", 260.0) << '\n';
    Stream s(23);
    each_day([&](int y, int d, int) {
        double rate[2] = {0, 0};
        // An end before the start makes an empty storm, so a gauge left dry prints 0 in all 24
        // hours.
        int from[2] = {0, 0}, to[2] = {-1, -1};
        for (int g = 0; g < 2; ++g) {
            if (s.next() >= 0.25) continue;
            from[g] = static_cast<int>(s.next() * 20.0);
            // The start is at most hour 19 and the end at most 4 hours later, so a storm ends by
            // hour 23 and never runs into the next day. Draws of 0.5 and 0.5 give hours 10 to 13.
            to[g] = from[g] + 1 + static_cast<int>(s.next() * 4.0);
            rate[g] = -std::log(s.next()) * 3.0;
        }
        // Both storms are settled before the hours are written because each line holds the two
        // gauges side by side.
        for (int h = 0; h < 24; ++h) {
            char b[32];
            std::snprintf(b, sizeof b, "%4d%3d%2d:%02d", y, d, h, 0);
            o << b;
            for (int g = 0; g < 2; ++g) o << fmt("%6.2f", h >= from[g] && h <= to[g] ? rate[g] : 0.0);
            o << '\n';
        }
    });
}

// Weather statistics of one forecast region: a cooler, wetter Columbia.
void write_forecast(const fs::path& f) {
    std::ofstream o(f);
    o << "Forecast regions of the Cedar Creek copy\n" << fmt("%6.0f", 1.0) << '\n';
    o << "Region 1\n" << fmt("%6.0f", 1.0) << '\n';
    // The rows carry no labels, so their order below is what tells them apart.
    auto row = [&](auto value) {
        for (int m = 1; m <= 12; ++m) o << fmt("%6.2f", value(m));
        o << '\n';
    };
    // The wave is 1 in month 7 and -1 in month 1, so the highest temperature runs from 2 in
    // January to 30 in July.
    auto wave = [](int m) { return std::sin(2.0 * 3.14159265 * (m - 4) / 12.0); };
    row([&](int m) { return 16.0 + 14.0 * wave(m); });  // highest temperature
    row([&](int m) { return 4.0 + 12.0 * wave(m); });   // lowest temperature
    row([](int) { return 4.5; });
    row([](int) { return 4.0; });
    row([&](int m) { return 90.0 + 30.0 * wave(m); });  // monthly precipitation, mm
    row([](int) { return 9.0; });
    row([](int) { return 2.0; });
    row([](int) { return 0.25; });
    row([](int) { return 0.45; });
    row([](int) { return 9.0; });  // wet days
}

void measured_weather(const std::string& dir) {
    const fs::path d(dir);
    write_daily_pcp(d / "pcp1.pcp");
    write_tmp(d / "tmp1.tmp");
    write_series(d / "slr.slr", Series::solar);
    write_series(d / "hmd.hmd", Series::humidity);
    write_series(d / "wnd.wnd", Series::wind);
    for (const char* l : {"PCPSIM", "TMPSIM", "SLRSIM", "RHSIM", "WNDSIM"}) master(dir, l, "1");
    for (const char* l : {"NRGAGE", "NTGAGE", "NSTOT", "NHTOT", "NWTOT"}) master(dir, l, "1");
    for (const char* l : {"NRTOT", "NRGFIL", "NTTOT", "NTGFIL"}) master(dir, l, "2");
    // These two names are set by line number, so the lines of file.cio above them must keep their
    // count.
    set_line(d / kCio, 35, "pcp1.pcp");
    set_line(d / kCio, 39, "tmp1.tmp");
    set_name(d / kCio, "SLRFILE", "slr.slr");
    set_name(d / kCio, "RHFILE", "hmd.hmd");
    set_name(d / kCio, "WNDFILE", "wnd.wnd");
    gauges(dir, {"IRGAGE", "ITGAGE"});
    // These three series have a single gauge, so every subbasin takes number 1, unlike the two
    // gauges shared out above.
    each_file(d, ".sub", [](const fs::path& f) {
        for (const char* l : {"ISGAGE", "IHGAGE", "IWGAGE"}) set_value(f.string(), l, "1");
    });
}

void sub_daily(const std::string& dir, int minutes) {
    basin(dir, "IEVENT", "1");
    master(dir, "IDT", std::to_string(minutes));
    basin(dir, "EROS_SPL", "1.5");
    basin(dir, "RILL_MULT", "1.0");
    basin(dir, "EROS_EXPO", "1.5");
    basin(dir, "C_FACTOR", "0.03");
}

void hourly(const std::string& dir) { sub_daily(dir, 60); }

void daily_print(const std::string& dir) {
    master(dir, "IPRINT", "1");
    // Skipping 10 of the 12 years leaves the last two.
    master(dir, "NYSKIP", "10");
}

void carbon1(const std::string& dir) { basin(dir, "CZELK", "1"); }

void carbon2(const std::string& dir) {
    basin(dir, "CZELK", "2");
    daily_print(dir);
}

void young_kill(const std::string& dir) {
    constexpr std::size_t kFirstRow = 31;  // the schedule's first line
    const std::string kill = "  6  5    0.000  8    0   0  0      0.00000   0.00     0.00000 0.00   0.00  0.00           0";
    each_file(dir, ".mgt", [&](const fs::path& f) {
        auto lines = read_lines(f);
        // The rows above the schedule are copied unread; the minimum keeps a shorter file from
        // being read past its end.
        std::vector<std::string> out(lines.begin(), lines.begin() + std::min(lines.size(), kFirstRow - 1));
        bool planted = false, killed = false;
        for (std::size_t n = kFirstRow - 1; n < lines.size(); ++n) {
            const std::string& l = lines[n];
            // The operation code ends at character 18, so a shorter row cannot be parsed and is
            // passed on as it is.
            if (l.size() < 18) {
                out.push_back(l);
                continue;
            }
            const int month = std::stoi(l.substr(0, 3));
            const int day = std::stoi(l.substr(3, 3));
            const int op = std::stoi(l.substr(15, 3));
            const bool year_end = op == 0;
            // The kill goes in ahead of the first row dated after 5 June, or ahead of the row that
            // closes the year (operation 0), whose own date is not relied on. After a planting on
            // 1 May (501), a row of 7 October (1007 > 605) triggers it.
            if (planted && !killed && (year_end || month * 100 + day > 605)) {
                out.push_back(kill);
                killed = true;
            }
            // This stands after the kill test, so a planting row never triggers its own kill, and
            // a crop planted after 5 June is left alone.
            if (op == 1 && month * 100 + day <= 605) planted = true;
            // Each year of a rotation starts afresh, so each can get one kill of its own.
            if (year_end) planted = killed = false;
            out.push_back(l);
        }
        write_lines(f, out);
    });
}

void septic(const std::string& dir) {
    const fs::path d(dir);
    const fs::path fixtures = fs::path(ZELK_FIXTURES) / "run" / "project";
    // Type 1: the second line's values in 8 columns after 4, ORGN the
    // eighth and MINP the tenth; ORGP the first of the third line.
    auto db = read_lines(fixtures / "septwq.dat");
    ASSERT_GE(db.size(), 7u);
    std::string& values = db[5];
    // 84 is 4 + 10 * 8, the end of the tenth column; padding to it lets both replacements below
    // fall inside the line. Each writes exactly 8 characters, so the other columns stay in place.
    values.resize(std::max<std::size_t>(values.size(), 84), ' ');
    values.replace(4 + 7 * 8, 8, "  50.000");
    values.replace(4 + 9 * 8, 8, "   5.000");
    db[6].replace(4, 8, "   2.000");
    write_lines(d / "septwq.dat", db);
    set_name(d / kCio, "SEPTDB", "septwq.dat");

    // This comes first because it creates the .sep file that the next line edits.
    septic_file(dir, "000040004");
    set_value((d / "000040004.sep").string(), "SEP_CAP", "0.100");
}

void septic_file(const std::string& dir, const std::string& hru) {
    const fs::path d(dir);
    const fs::path fixtures = fs::path(ZELK_FIXTURES) / "run" / "project";
    const std::string sep = hru + ".sep";
    fs::copy_file(fixtures / "000010002.sep", d / sep, fs::copy_options::overwrite_existing);
    // The subbasin file shares the first five digits: 000040004 leads to 000040000.sub.
    const fs::path sub = d / (hru.substr(0, 5) + "0000.sub");
    auto lines = read_lines(sub);
    bool named = false;
    for (auto& l : lines) {
        if (l.rfind(hru + ".hru", 0) != 0) continue;
        // The first 65 characters are kept and the rest is rebuilt, with the septic name starting
        // after 78. The line must have those 65 characters, or the name lands too far left.
        l = l.substr(0, 65) + std::string(13, ' ') + sep + std::string(18, ' ') + "0";
        named = true;
    }
    // If no line starts with the HRU's file name, the subbasin file is left unwritten.
    ASSERT_TRUE(named) << sub.filename().string() << " names no HRU " << hru;
    write_lines(sub, lines);
}

}  // namespace zelk::copies
