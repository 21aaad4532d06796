// Initial values of the state record: the starting values the five routines
// give, that they cover their whole share of the record over the arrays'
// full extents, and that they leave the allocation's own values alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/zero.h"
#include "state/allocate.h"
#include "state/parm.h"
#include "common/test_sizes.h"

namespace zelk {
namespace {

// Every starting value other than 0 or blank, by variable name.
const std::map<std::string, float>& nonzero_start() {
    static const std::map<std::string, float> values = {
        // zero0
        {"co_p", 0.1f}, {"wtab", 0.8f}, {"ranrns_hru", 20.0f}, {"auto_nstrs", -1.0f},
        {"irrefm", 1.0f}, {"irr_eff", 1.0f}, {"strsw", 1.0f}, {"ioper", 1}, {"ncut", 1}, {"nair", 1},
        {"npcp", 1}, {"nro", 1}, {"ntil", 1}, {"idplrot", 1}, {"ireg", 1}, {"irelh", 1},
        {"inum8s", 1}, {"ifirstpcp", 1}, {"ifirstt", 1}, {"ifirstr", 1}, {"ifirsthr", 1},
        {"ifirsta", 1}, {"dorm_hr", -1.0f}, {"r2adj_bsn", 1.0f}, {"ifirstatmo", 1},
        {"no_lup", 1}, {"mcr", 1}, {"iopera", 1},
        // zero1
        {"phug", 300.0f}, {"pot_k", -1.0f}, {"nop", 1},
        // zero2
        {"pcf", 1.0f}, {"imp_trig", 1},
        // zeroini
        {"ifirsth", 1}, {"ifirstpet", 1}, {"ifirsts", 1}, {"ifirstw", 1}, {"npmx", 1},
        // zero_urbn
        {"iuh", 1}, {"uhalpha", 1.0f}, {"ft_por", 0.4f}, {"dtp_cdis", 1.0f},
        {"hrnopcp", 100.0f},
        // allocate_parms itself
        {"setnan", -1.0f},
    };
    return values;
}

constexpr int kLeap[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kNoLeap[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Expected start value of element k (0-based, storage order) of a variable.
float expected(std::string_view name, std::int64_t k) {
    if (name == "ndays" || name == "ndays_leap") return static_cast<float>(kLeap[k]);
    if (name == "ndays_noleap") return static_cast<float>(kNoLeap[k]);
    const auto it = nonzero_start().find(std::string(name));
    return it == nonzero_start().end() ? 0.0f : it->second;
}

template <class T>
constexpr bool is_text = requires(T t) { t.blank(); };

constexpr float kPoison = 7.0f;

template <class T>
void poison(T& e) {
    if constexpr (is_text<T>) {
        e = "xxxxxxxxxxxxxxxxx";
    } else {
        e = static_cast<T>(kPoison);
    }
}

template <class T>
bool all_blank(const T& e) {
    for (char c : e.view())
        if (c != ' ') return false;
    return true;
}

// 1 when element k holds its start value, 0 when it still holds the poison,
// -1 otherwise.
template <class T>
int state_of(std::string_view name, const T& e, std::int64_t k) {
    if constexpr (is_text<T>) {
        if (all_blank(e)) return 1;
        return e.view()[0] == 'x' ? 0 : -1;
    } else {
        if (static_cast<float>(e) == expected(name, k)) return 1;
        return static_cast<float>(e) == kPoison ? 0 : -1;
    }
}

// Outcome of a walk over the record.
struct Walk {
    int reset_arrays = 0, reset_scalars = 0, reset_tables = 0;
    std::set<std::string> untouched;  // still poisoned
    std::set<std::string> wrong;      // neither start value nor poison
};

// Classifies one variable: every element at its start value, every element
// still poisoned, or neither (with the first wrong element named).
template <class X>
int classify(const char* name, X& x, Walk& w) {
    int seen = -2;
    std::int64_t k = 0;
    for (auto& e : x) {
        const int s = state_of(name, e, k);
        if (s < 0 || (seen != -2 && s != seen)) {
            w.wrong.insert(std::string(name) + " element " + std::to_string(k + 1));
            return -1;
        }
        seen = s;
        ++k;
    }
    if (seen == 0) w.untouched.insert(name);
    return seen;
}

template <class X>
int classify_scalar(const char* name, X& x, Walk& w) {
    const int s = state_of(name, x, 0);
    if (s < 0) w.wrong.insert(name);
    if (s == 0) w.untouched.insert(name);
    return s;
}

std::set<std::string> count_names(Parm& p) {
    std::set<std::string> names;
    static_cast<DimensionCounts&>(p).visit_scalars(
        [&](const char* name, auto&) { names.insert(name); });
    return names;
}

void poison_all(Parm& p, const std::set<std::string>& skip) {
    p.visit_arrays([](const char*, auto& a) {
        if (a.created())
            for (auto& e : a) poison(e);
    });
    p.visit_tables([](const char*, auto& t) {
        for (auto& e : t) poison(e);
    });
    p.visit_scalars([&](const char* name, auto& s) {
        if (!skip.count(name)) poison(s);
    });
}

Walk walk(Parm& p, const std::set<std::string>& skip) {
    Walk w;
    p.visit_arrays([&](const char* name, auto& a) {
        if (a.created() && a.size() > 0 && classify(name, a, w) == 1) ++w.reset_arrays;
    });
    p.visit_tables([&](const char* name, auto& t) {
        if (classify(name, t, w) == 1) ++w.reset_tables;
    });
    p.visit_scalars([&](const char* name, auto& s) {
        if (!skip.count(name) && classify_scalar(name, s, w) == 1) ++w.reset_scalars;
    });
    return w;
}

std::string join(const std::set<std::string>& s) {
    std::string out;
    for (const auto& n : s) out += n + " ";
    return out;
}

// A record sized by c, with what the pre-scan would have read set by
// before(p), then allocated.
struct Sized {
    std::unique_ptr<Parm> p = std::make_unique<Parm>();
    template <class F>
    Sized(const SmallCounts& c, F before) {
        set_counts(*p, c);
        before(*p);
        allocate_parms(*p);
    }
    explicit Sized(const SmallCounts& c) : Sized(c, [](Parm&) {}) {}
};

// Right after allocation every element of every array and table, and every
// scalar but the counts and output sizes, holds its start value: 0, blank,
// or the value of the table above. The default counts leave the quib
// tables empty, which the routines must pass over.
TEST(InitialValues, EveryVariableHoldsItsStartValue) {
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    Sized s(c);
    Parm& p = *s.p;
    EXPECT_TRUE(p.ifirsta.created());
    EXPECT_EQ(p.ifirsta.size(), 0);

    std::set<std::string> skip = count_names(p);
    skip.erase("mcr");
    skip.erase("iopera");
    skip.erase("nstep");
    skip.erase("ils_nofig");
    const Walk w = walk(p, skip);
    EXPECT_TRUE(w.wrong.empty()) << join(w.wrong);

    // spot checks that read as the calendar and the flags should
    EXPECT_EQ(p.ndays(3), 60);
    EXPECT_EQ(p.ndays(13), 366);
    EXPECT_EQ(p.ndays_noleap(3), 59);
    EXPECT_EQ(p.ndays_noleap(13), 365);
    EXPECT_EQ(p.ndays.size(), 13);
    EXPECT_EQ(p.npmx, 1);
    EXPECT_EQ(p.iuh, 1);
    EXPECT_EQ(p.uhalpha, 1.0f);
    EXPECT_EQ(p.dorm_hr, -1.0f);
    EXPECT_EQ(p.mvaro, 33);
    EXPECT_EQ(p.motot, 600);
}

// With every variable of the record poisoned, the five routines must set
// exactly their share again: 1,233 arrays, 307 scalars and 10 fixed tables.
// Whatever they do not name keeps the poison, in particular the values that
// allocate_parms gives before calling them.
TEST(InitialValues, RoutinesCoverTheirShareAndNothingElse) {
    SmallCounts c;
    c.mhru = 3;
    c.msub = 2;
    c.mch = 3;
    c.mquib = 1;  // no empty dimension anywhere
    Sized s(c);
    Parm& p = *s.p;

    const std::set<std::string> none;
    poison_all(p, none);
    zero0(p);
    zero1(p);
    zero2(p);
    zeroini(p);
    zero_urbn(p);

    const Walk w = walk(p, none);
    EXPECT_TRUE(w.wrong.empty()) << join(w.wrong);
    EXPECT_EQ(w.reset_arrays, 1235) << "untouched: " << join(w.untouched);
    EXPECT_EQ(w.reset_scalars, 307) << "untouched: " << join(w.untouched);
    EXPECT_EQ(w.reset_tables, 10) << "untouched: " << join(w.untouched);

    for (const char* name : {"tillage_switch", "tillage_depth", "tillage_days", "tillage_factor",
                             "wtmppara", "wtmpset", "basinlevelcheck", "tmpav_lag", "tmpav",
                             "setnan", "countnan", "sub_hru", "idg", "heds", "lucfile", "mhru"})
        EXPECT_TRUE(w.untouched.count(name)) << name;
#ifndef ZELK_EARLY_VARIANT
    EXPECT_TRUE(w.untouched.count("tmpav_laghru"));
#endif
}

// The sizing counts mcr, iopera, ils_nofig and nstep and the pre-read
// ievent, czelk and septdb are reset, while the tables they sized keep
// their extents and are set over all of them.
TEST(InitialValues, SizingCountsResetTablesKeepExtents) {
    SmallCounts c;
    c.mcr = 3;
    c.iopera = 4;
    c.nstep = 2;
    Sized s(c, [](Parm& q) {
        q.ils_nofig = 1;
        q.ievent = 1;
        q.czelk = 1;
        q.septdb = "septwq.dat";
    });
    Parm& p = *s.p;

    EXPECT_EQ(p.mcr, 1);
    EXPECT_EQ(p.iopera, 1);
    EXPECT_EQ(p.ils_nofig, 0);
    EXPECT_EQ(p.nstep, 0);
    EXPECT_EQ(p.ievent, 0);
    EXPECT_EQ(p.czelk, 0);
    EXPECT_TRUE(all_blank(p.septdb));

    EXPECT_EQ(p.idplrot.extent(1), 3);
    EXPECT_EQ(p.idplrot(3, c.mhru), 1);
    EXPECT_EQ(p.mgtop.extent(1), 4);
    EXPECT_EQ(p.phu_op.extent(1), 4);
    EXPECT_EQ(p.hrnopcp.lbound(2), 0);
    EXPECT_EQ(p.hrnopcp.ubound(2), 2);
    EXPECT_EQ(p.hrnopcp(c.msub, 0), 100.0f);
    EXPECT_EQ(p.hrnopcp(c.msub, 2), 100.0f);
    EXPECT_EQ(p.uh.extent(2), 7);
    EXPECT_EQ(p.hqdsave.extent(2), 8);
}

}  // namespace
}  // namespace zelk
