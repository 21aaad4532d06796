// Shared pieces of the table writers (see table_rows.h).
#include "output/table_rows.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "state/parm.h"

namespace zelk {

namespace {

constexpr int kMaxDayValues = 62;  // values of a subbasin or reach row, at most

// 1, 2, 3, ...: a selection of the first values in order.
constexpr int kCountedMax = 128;
constexpr std::array<int, kCountedMax> kCounted = [] {
    std::array<int, kCountedMax> a{};
    for (int k = 0; k < kCountedMax; ++k) a[static_cast<std::size_t>(k)] = k + 1;
    return a;
}();

const Layout& year_tail() {
    static const Layout l = compile_layout("(1X,I4)");
    return l;
}

}  // namespace

Unit& output_unit(Parm& p, int number) { return p.units.unit(UnitRole::output, number); }

Unit* summary_unit(Parm& p) {
    if (p.iscen == 1) return &output_unit(p, kUnitStd);
    if (p.isproj == 1) return &output_unit(p, kUnitStd2);
    return nullptr;
}

int select_values(const float* vec, int nvec, const Array1<int>& list, int count, float* out) {
    const int n = std::clamp<int>(count, 0, static_cast<int>(list.extent(1)));
    if (n == 0) return 0;
    const int* sel = &list(1);  // list(1 .. n), n within its extent
    // The list of every value in order (the master file's default) is a
    // plain copy.
    if (n <= nvec && n <= kCountedMax &&
        std::memcmp(sel, kCounted.data(), static_cast<std::size_t>(n) * sizeof(int)) == 0) {
        std::memcpy(out, vec, static_cast<std::size_t>(n) * sizeof(float));
        return n;
    }
    const unsigned values = nvec > 0 ? static_cast<unsigned>(nvec) : 0u;
    for (int k = 0; k < n; ++k) {
        const unsigned v = static_cast<unsigned>(sel[k]) - 1u;  // 0 .. nvec-1 names a value
        out[k] = v < values ? vec[v] : 0.0f;
    }
    return n;
}

bool hru_printed(const Parm& p, int j) {
    const int n = std::min<int>(p.itoth, static_cast<int>(p.ipdhru.extent(1)));
    // The list of all HRUs holds j at position j: no search needed.
    if (j <= n && p.ipdhru(j) == j) return true;
    for (int k = 1; k <= n; ++k)
        if (p.ipdhru(k) == j) return true;
    return false;
}

void write_row(Unit& u, const Layout& fmt, const OutItem* items, int nitems, bool with_year,
               int year) {
    if (with_year) {
        const OutItem tail[] = {out(year)};
        write_layout_then(fmt, items, nitems, year_tail(), tail, 1, u);
    } else {
        write_layout(fmt, u, items, nitems);
    }
}

void write_day_record(Unit& u, int number, int gis, int day, float area, const float* values,
                      int n) {
    FieldRecord<4 + kMaxDayValues> rec;
    rec.put(number);
    rec.put(gis);
    rec.put(day);
    rec.put(area);
    rec.put_run(values, std::min(n, kMaxDayValues));
    rec.write(u);
}

}  // namespace zelk
