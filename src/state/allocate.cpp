#include "state/allocate.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "support/fatal.h"

#include "state/zero.h"
#include "state/extents.h"
#include "state/parm.h"

namespace zelk {

void set_output_sizes(Parm& p) {
    p.mvaro = 33;   // hydrograph slots
    p.mhruo = 78;   // HRU output values
    p.mrcho = 62;   // reach output values
    p.msubo = 22;   // subbasin output values
    p.mstdo = 113;  // basin output values
    p.motot = 600;  // months of the monthly deposition series
}

void create_arrays(Parm& p, ArrayMaker& make, const Extents& e) {
    p.DimensionCounts::allocate(make, e);
    p.InitialSnapshot::allocate(make, e);
    p.UnreadVariables::allocate(make, e);
    p.OutputSums::allocate(make, e);
    p.FixedTables::allocate(make, e);
    p.RunControl::allocate(make, e);
    p.BasinParameters::allocate(make, e);
    p.LandPhaseWork::allocate(make, e);
    p.ProcessWork::allocate(make, e);
    p.SoilLayers::allocate(make, e);
    p.Schedules::allocate(make, e);
    p.Databases::allocate(make, e);
    p.HruHydrology::allocate(make, e);
    p.HruManagement::allocate(make, e);
    p.HruWaterState::allocate(make, e);
    p.HruPlantState::allocate(make, e);
    p.SubbasinArrays::allocate(make, e);
    p.WeatherStatistics::allocate(make, e);
    p.UrbanPractices::allocate(make, e);
    p.ReachArrays::allocate(make, e);
    p.ReservoirArrays::allocate(make, e);
    p.HydrographStore::allocate(make, e);
    p.RecordFiles::allocate(make, e);
    p.HruImpoundments::allocate(make, e);
    p.WeatherWork::allocate(make, e);
    p.DayWork::allocate(make, e);
    p.ObjectFiles::allocate(make, e);
}

namespace {

// Bytes the record's arrays take for the current counts.
std::int64_t planned_bytes(Parm& p) {
    ArrayMaker plan(ArrayMaker::Mode::plan);
    create_arrays(p, plan, derive_extents(p));
    return plan.bytes();
}

// "17 GB", "1.5 GB", "640 MB", "12 kB".
std::string size_text(std::int64_t bytes) {
    constexpr double kB = 1024.0, MB = kB * 1024.0, GB = MB * 1024.0;
    const double b = static_cast<double>(bytes);
    char buf[32];
    if (b >= 10.0 * GB) {
        std::snprintf(buf, sizeof buf, "%.0f GB", b / GB);
    } else if (b >= GB) {
        std::snprintf(buf, sizeof buf, "%.1f GB", b / GB);
    } else if (b >= MB) {
        std::snprintf(buf, sizeof buf, "%.0f MB", b / MB);
    } else {
        std::snprintf(buf, sizeof buf, "%.0f kB", b / kB);
    }
    return buf;
}

// The dimension count named `name`, or null.
int* dimension_count(DimensionCounts& c, const char* name) {
    int* found = nullptr;
    c.visit_scalars([&](const char* n, auto& v) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, int>) {
            if (std::strcmp(n, name) == 0) found = &v;
        }
    });
    return found;
}

// Ends the run for a record of `total` bytes, more than `limit`: names the
// inputs that drive the size most, each with the bytes it adds (the size
// with that count at 1 taken from the total).
[[noreturn]] void too_large_for_memory(Parm& p, std::int64_t total, std::int64_t limit, bool limit_set) {
    struct Share {
        const CountSource* source;
        std::int64_t bytes;
    };
    std::vector<Share> shares;
    for (const CountSource& s : p.count_sources) {
        int* count = dimension_count(p, s.count);
        if (count == nullptr || *count <= 1) continue;
        const int kept = *count;
        *count = 1;
        const std::int64_t without = planned_bytes(p);
        *count = kept;
        shares.push_back({&s, total - without});
    }
    std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.bytes > b.bytes; });
    std::string m;
    for (std::size_t k = 0; k < shares.size() && k < 3; ++k) {
        // The first input always; others when they drive a tenth of it.
        if (k > 0 && shares[k].bytes < total / 10) break;
        if (!m.empty()) m += "; ";
        m += shares[k].source->input + " need " + size_text(shares[k].bytes);
    }
    if (!m.empty()) m += ": ";
    m += "the model state needs " + size_text(total) + ", more than ";
    m += limit_set ? "the limit of " + size_text(limit) + " set for this run"
                   : "the " + size_text(limit) + " of memory of this machine";
    fatal(m);
}

}  // namespace

std::int64_t machine_memory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page = ::sysconf(_SC_PAGE_SIZE);
    std::int64_t bytes = pages > 0 && page > 0 ? static_cast<std::int64_t>(pages) * page
                                               : std::numeric_limits<std::int64_t>::max();
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit r {};
        if (::getrlimit(resource, &r) == 0 && r.rlim_cur != RLIM_INFINITY &&
            r.rlim_cur < static_cast<rlim_t>(bytes))
            bytes = static_cast<std::int64_t>(r.rlim_cur);
    }
    return bytes;
}

void allocate_parms(Parm& p, std::int64_t memory_limit) {
    set_output_sizes(p);
    const Extents e = derive_extents(p);

    // Size everything first, so that counts too large to hold end the run
    // before any storage is taken; then create.
    ArrayMaker plan(ArrayMaker::Mode::plan);
    create_arrays(p, plan, e);
    const std::int64_t limit = memory_limit > 0 ? memory_limit : machine_memory();
    if (plan.bytes() > limit) too_large_for_memory(p, plan.bytes(), limit, memory_limit > 0);
    ArrayMaker make(ArrayMaker::Mode::create);
    // The walk's worker threads hold copies of the working arrays made
    // here: they go, and come again with the new arrays at the next walk.
    p.walk_pool.reset();
    create_arrays(p, make, e);

    // Starting values (new arrays are already zero; these say so).
    p.tillage_switch.fill(0);
    p.tillage_depth.fill(0.0f);
    p.tillage_days.fill(0);
    p.tillage_factor.fill(0.0f);
    p.wtmppara.fill(0.0f);
    p.wtmpset.fill(0);
    p.basinlevelcheck = 0;
    p.tmpav_lag.fill(0.0f);
#ifndef ZELK_EARLY_VARIANT
    p.tmpav_laghru.fill(0.0f);
#endif
    p.tmpav.fill(0.0f);
    p.setnan = -1.0f;
    p.countnan.fill(0);

    zero0(p);
    zero1(p);
    zero2(p);
    zeroini(p);
    zero_urbn(p);
    collect_hru_columns(p);
}

void collect_hru_columns(Parm& p) {
    p.hru_columns.clear();
    const auto add = [&](const char*, auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (A::rank == 2) {
            if (a.created() && a.extent(2) == p.mhru && a.extent(1) >= 2 && a.extent(1) <= 32)
                p.hru_columns.push_back({reinterpret_cast<const char*>(a.data()),
                                         a.extent(1) * static_cast<std::int64_t>(sizeof(*a.data()))});
        }
    };
    p.visit_arrays(add);
    p.WeatherWork::visit_arrays(add);
    p.DayWork::visit_arrays(add);
}

}  // namespace zelk
