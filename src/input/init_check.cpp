// After the input finalisation no real of the record may be NaN or
// infinite: a divisor that an input file made zero would otherwise carry
// its result silently into the whole run. The first such value ends the
// run, named with its indices.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "input/initialise.h"
#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

namespace {

template <class A>
std::string element_name(const char* name, const A& a, std::int64_t offset) {
    std::string s = std::string(name) + "(";
    for (int d = 1; d <= A::rank; ++d) {
        const std::int64_t ext = a.extent(d);
        const std::int64_t idx = a.lbound(d) + offset % ext;
        offset /= ext;
        if (d > 1) s += ", ";
        s += std::to_string(idx);
    }
    return s + ")";
}

[[noreturn]] void not_finite(const std::string& what, float v) {
    fatal("after input, " + what + " is " + (std::isnan(v) ? "not a number" : "infinite") +
          ": an input value that is zero or out of range has made it; check the files of that object");
}

}  // namespace

void check_initialised(Parm& p) {
    p.visit_arrays([](const char* name, auto& a) {
        using A = std::remove_cvref_t<decltype(a)>;
        if constexpr (std::is_same_v<typename A::value_type, float>) {
            if (!a.created()) return;
            const float* v = a.data();
            for (std::int64_t k = 0; k < a.size(); ++k) {
                if (!std::isfinite(v[k])) not_finite(element_name(name, a, k), v[k]);
            }
        }
    });
    p.visit_tables([](const char* name, auto& t) {
        using T = std::remove_cvref_t<decltype(t)>;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*t.data())>, float>) {
            for (int k = 1; k <= T::count; ++k) {
                if (!std::isfinite(t(k))) not_finite(std::string(name) + "(" + std::to_string(k) + ")", t(k));
            }
        }
    });
    p.visit_scalars([](const char* name, auto& s) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(s)>, float>) {
            if (!std::isfinite(s)) not_finite(name, s);
        }
    });
}

}  // namespace zelk
