// Pieces shared by the writers of the result tables: the units of the
// output files, the printed selection of a row's values, the list of HRUs to
// print and the payload of the unformatted records of the daily rows.
#pragma once

#include <bit>
#include <cstdint>

#include "support/array.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/unformatted.h"
#include "support/units.h"

namespace zelk {

struct Parm;

// Units of the result files, opened by the master-file reader.
inline constexpr int kUnitRch = 7;         // "output.rch"
inline constexpr int kUnitRch2 = 20;       // "output2.rch"
inline constexpr int kUnitRchB = 77777;    // "outputb.rch"
inline constexpr int kUnitStd = 26;        // "output.std"
inline constexpr int kUnitStd2 = 19;       // "output2.std"
inline constexpr int kUnitHru = 28;        // "output.hru"
inline constexpr int kUnitHru2 = 21;       // "output2.hru"
inline constexpr int kUnitHruB = 33333;    // "outputb.hru"
inline constexpr int kUnitSub = 31;        // "output.sub"
inline constexpr int kUnitSubB = 66666;    // "outputb.sub"
inline constexpr int kUnitPst = 30;        // "output.pst"
inline constexpr int kUnitHyd = 11123;     // "hyd.out"
inline constexpr int kUnitQst = 18;        // "zelk.qst"
inline constexpr int kUnitSeptic = 173;    // "septic.out"

// The output unit of a number.
Unit& output_unit(Parm& p, int number);

// The run summary file of the pass: "output.std" in the first pass,
// "output2.std" in later passes when isproj is 1, otherwise none (nullptr).
Unit* summary_unit(Parm& p);

// The printed values of a row: out[k-1] = vec[list(k) - 1] for k = 1..count
// (count cut to the list's size). A value number outside 1..nvec names no
// value and prints 0. Returns the number of values put in out.
int select_values(const float* vec, int nvec, const Array1<int>& list, int count, float* out);

// Whether HRU j is one of ipdhru(1..itoth).
bool hru_printed(const Parm& p, int j);

// One row of `items` laid out by `fmt`; with `with_year` the year follows
// the last value directly, after one blank, in I4.
void write_row(Unit& u, const Layout& fmt, const OutItem* items, int nitems, bool with_year,
               int year);

// Payload of an unformatted record of at most N fields of 4 bytes, built on
// the stack (no allocation per record).
template <int N>
class FieldRecord {
public:
    void put(int v) {
        if (n_ < N) store_le32(b_ + 4 * n_++, static_cast<std::uint32_t>(v));
    }
    void put(float v) {
        if (n_ < N) store_le32(b_ + 4 * n_++, std::bit_cast<std::uint32_t>(v));
    }
    void put(double) = delete;
    void put_run(const float* v, int n) {
        for (int k = 0; k < n; ++k) put(v[k]);
    }
    void write(Unit& u) const { u.write_record(b_, static_cast<std::size_t>(4 * n_)); }

private:
    unsigned char b_[4 * N];
    int n_ = 0;
};

// Unformatted daily record of a subbasin or reach: its number, GIS number,
// the day of year, its area (km2) and the n printed values.
void write_day_record(Unit& u, int number, int gis, int day, float area, const float* values,
                      int n);

}  // namespace zelk
