// After the input finalisation no real of the record may be NaN or
// infinite: a divisor that an input file made zero would otherwise carry
// its result silently into the whole run. The first such value ends the
// run, named with its indices and the files of the object it belongs to:
// the HRU, subbasin, reach or reservoir that an index of the array counts
// (by the extent of that index; the last such index of the array), and the
// basin-wide files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "input/initialise.h"
#include "state/object_files.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

// An element of an array: its name with its indices, and where to look
// for its cause.
struct Element {
    std::string name;
    std::string files;
};

// The objects an index of `extent` may count: those whose tables have that
// many entries (several when the counts are equal).
std::string objects_counted(const Parm& p, std::int64_t extent, std::int64_t idx) {
    const int n = static_cast<int>(idx);
    std::string s;
    auto add = [&](ObjectKind kind) {
        const std::string f = files_of(p, kind, n);
        if (f.empty()) return;
        s += s.empty() ? f : " (or " + f + ")";
    };
    // Tables of max(msub, mch) + 1 entries serve subbasin and reach numbers alike.
    const std::int64_t shared = std::max(p.msub, p.mch) + 1;
    if (extent == p.mhru) add(ObjectKind::hru);
    if (extent == p.msub || extent == shared) add(ObjectKind::subbasin);
    if (extent == p.mch || extent == shared) add(ObjectKind::reach);
    if (extent == p.mres) add(ObjectKind::reservoir);
    return s;
}

template <class A>
Element element_of(const Parm& p, const char* name, const A& a, std::int64_t offset) {
    Element e{std::string(name) + "(", {}};
    std::int64_t ext[A::rank];
    std::int64_t idx[A::rank];
    for (int d = 1; d <= A::rank; ++d) {
        ext[d - 1] = a.extent(d);
        idx[d - 1] = a.lbound(d) + offset % ext[d - 1];
        offset /= ext[d - 1];
        if (d > 1) e.name += ", ";
        e.name += std::to_string(idx[d - 1]);
    }
    e.name += ")";
    for (int d = A::rank; d >= 1 && e.files.empty(); --d) e.files = objects_counted(p, ext[d - 1], idx[d - 1]);
    return e;
}

[[noreturn]] void not_finite(const Parm& p, const Element& e, float v) {
    const std::string basin = basin_wide_files(p);
    fatal("after input, " + e.name + " is " + (std::isnan(v) ? "not a number" : "infinite") +
          ": an input value that is zero or out of range has made it; check " +
          (e.files.empty() ? "the basin-wide files: " + basin : e.files + "; and the basin-wide files: " + basin));
}

}  // namespace

void check_initialised(Parm& p) {
    p.visit_arrays([&p](const char* name, auto& a) {
        using A = std::remove_cvref_t<decltype(a)>;
        if constexpr (std::is_same_v<typename A::value_type, float>) {
            if (!a.created()) return;
            const float* v = a.data();
            for (std::int64_t k = 0; k < a.size(); ++k) {
                if (!std::isfinite(v[k])) not_finite(p, element_of(p, name, a, k), v[k]);
            }
        }
    });
    p.visit_tables([&p](const char* name, auto& t) {
        using T = std::remove_cvref_t<decltype(t)>;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*t.data())>, float>) {
            for (int k = 1; k <= T::count; ++k) {
                if (!std::isfinite(t(k))) not_finite(p, {std::string(name) + "(" + std::to_string(k) + ")", {}}, t(k));
            }
        }
    });
    p.visit_scalars([&p](const char* name, auto& s) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(s)>, float>) {
            if (!std::isfinite(s)) not_finite(p, {name, {}}, s);
        }
    });
}

}  // namespace zelk
