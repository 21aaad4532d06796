// Creation of the DayWork arrays.
#include "state/day_work.h"

#include <type_traits>

#include "state/extents.h"
#include "state/parm.h"

namespace zelk {

void DayWork::allocate(ArrayMaker& make, const Extents& e) {
    make(irr_rch_first, "irr_rch_first", e.mch + 1);
    make(irr_rch_hru, "irr_rch_hru", e.mhru);
}

void list_hru_columns(Parm& p) {
    constexpr std::int64_t kLine = 64;  // bytes of a cache line
    const std::int64_t mhru = p.mhru;
    // Bytes between the HRUs of array a; 0 for an array that is not an HRU
    // array (or has no elements).
    const auto stride = [mhru](const auto& a) -> std::int64_t {
        using A = std::decay_t<decltype(a)>;
        constexpr int R = A::rank;
        if (!a.created() || a.size() == 0 || a.extent(R) != mhru || a.lbound(R) != 1) return 0;
        std::int64_t s = static_cast<std::int64_t>(sizeof(typename A::value_type));
        for (int d = 1; d < R; ++d) s *= a.extent(d);
        return s;
    };
    int values = 0;
    int columns = 0;
    p.visit_arrays([&](const char*, const auto& a) {
        const std::int64_t s = stride(a);
        if (s > 0 && s <= 8) ++values;
        if (s > 8 && s <= kLine) ++columns;
    });
    p.hru_values.create("hru_values", values);
    p.hru_columns.create("hru_columns", columns);
    values = 0;
    columns = 0;
    p.visit_arrays([&](const char*, const auto& a) {
        const std::int64_t s = stride(a);
        const HruColumn c{reinterpret_cast<const char*>(a.data()), s};
        if (s > 0 && s <= 8) p.hru_values(++values) = c;
        if (s > 8 && s <= kLine) p.hru_columns(++columns) = c;
    });
}

}  // namespace zelk
