// The subbasin commands of a day on several threads (see parallel_walk.h).
#include "network/parallel_walk.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "management/irrigation.h"
#include "management/operatn.h"
#include "management/practices.h"
#include "network/command.h"
#include "network/saves.h"
#include "network/step_trace.h"
#include "network/subbasin.h"
#include "state/basin_sums.h"
#include "state/parm.h"
#include "support/fatal.h"
#include "support/row_capture.h"
#include "support/units.h"

namespace zelk {

namespace {

// A batch smaller than this many HRUs runs on the run's thread: handing it
// to the workers would cost more than it saves.
constexpr int kMinParallelHrus = 16;

// Most neighbouring commands a lane takes at a time (16 subbasins' values
// of a float array fill one cache line).
constexpr int kMaxBlock = 16;

int processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

int chosen_threads() {
    if (const char* env = std::getenv("ZELK_THREADS"); env != nullptr && *env != '\0') {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        if (*end != '\0' || n < 1 || n > kMaxWalkThreads)
            fatal("ZELK_THREADS: \"" + std::string(env) + "\" is not a number of threads from 1 to " +
                  std::to_string(kMaxWalkThreads));
        return static_cast<int>(n);
    }
    return std::min(processors(), kDefaultWalkThreads);
}

}  // namespace

struct WalkPool {
    struct Lane {
        explicit Lane(UnitTable& t) : capture(t) {}
        RowCapture capture;
        SumLog log;
        std::string message;  // the error that ended this lane's last command
    };

    explicit WalkPool(Parm& rec, int nthreads);
    ~WalkPool();

    void form_groups();
    int root(int s);
    bool batch_serial(int first, int last) const;
    void run(int first, int last);
    void work(int lane);
    int take_next(int& at, int& end);
    void give_up(int from, int end);
    void worker(int lane);

    Parm& p;
    std::vector<std::unique_ptr<Lane>> lanes;  // lane 0 is the run's thread
    std::vector<std::thread> threads;
    Parm::ThreadArrays run_arrays;

    // Subbasins that must run in command order among themselves (linked by
    // irrigation from another subbasin's aquifer), as a forest by subbasin.
    std::vector<int> parent;
    int groups_lup = -1;      // land-use update the groups were formed after
    bool serial_run = false;  // the practices update the plant database

    // The batch under way.
    int first = 0;
    int count = 0;
    std::vector<int> pred_group;  // by position: earlier command of the same group, or -1
    std::vector<int> pred_out;    // by position: earlier command with the same output location, or -1
    std::vector<int> lane_of;     // by position: lane that ran the command
    std::unique_ptr<std::atomic<int>[]> done;
    int done_size = 0;
    std::vector<int> last_of_group;  // by group root: last position seen (batch scratch)
    std::vector<int> last_of_out;    // by location: last position seen (batch scratch)
    std::atomic<int> next{0};
    int block = 1;  // commands a lane takes at a time
    std::atomic<int> stop_at{INT_MAX};
    std::atomic<unsigned> generation{0};
    std::atomic<int> busy{0};
    std::atomic<bool> quit{false};
    std::atomic<int> ready{0};  // workers that have their working arrays
    // What the walk on one thread leaves in the current-object values after
    // the batch's last command.
    int end_ihru = 0;
    int end_iihru = 0;
    int end_isub = 0;
    float end_abstinit = 0.0f;
};

WalkPool::WalkPool(Parm& rec, int nthreads) : p(rec), run_arrays(Parm::thread_arrays()) {
    for (int n = 0; n < nthreads; ++n) lanes.push_back(std::make_unique<Lane>(p.units));
    form_groups();
    threads.reserve(static_cast<std::size_t>(nthreads - 1));
    for (int n = 1; n < nthreads; ++n) threads.emplace_back([this, n] { worker(n); });
    // The workers copy this thread's working arrays before it goes on.
    for (int r = ready.load(); r != nthreads - 1; r = ready.load()) ready.wait(r);
}

WalkPool::~WalkPool() {
    quit.store(true);
    generation.fetch_add(1);
    generation.notify_all();
    for (std::thread& t : threads) t.join();
}

int WalkPool::root(int s) {
    while (parent[static_cast<std::size_t>(s)] != s) {
        int& up = parent[static_cast<std::size_t>(s)];
        up = parent[static_cast<std::size_t>(up)];
        s = up;
    }
    return s;
}

// Links every subbasin with the subbasins whose aquifers its HRUs may draw
// on: the HRU's own source, and the source of every irrigation row of its
// schedule (a row without a number draws on the HRU's default, else on its
// own subbasin).
void WalkPool::form_groups() {
    groups_lup = p.no_lup;
    parent.assign(static_cast<std::size_t>(p.msub) + 1, 0);
    for (int s = 0; s <= p.msub; ++s) parent[static_cast<std::size_t>(s)] = s;
    serial_run = false;
    auto link = [&](int j, int code, float given) {
        if (code != kSourceShallow && code != kSourceDeep) return;
        const int number = irrigation_source_number(p, j, given);
        const int a = root(p.hru_sub(j));
        if (number < 1 || number > p.msub) return;
        const int b = root(number);
        if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    };
    const int rows = static_cast<int>(p.mgtop.created() ? p.mgtop.extent(1) : 0);
    const int ops_rows = static_cast<int>(p.mgt_ops.created() ? p.mgt_ops.extent(1) : 0);
    for (int j = 1; j <= p.nhru; ++j) {
        const int s = p.hru_sub(j);
        if (s < 1 || s > p.msub) continue;
        link(j, p.irrsc(j), static_cast<float>(p.irrno(j)));
        link(j, p.irr_sc(j), static_cast<float>(p.irr_no(j)));
        link(j, p.irr_sca(j), static_cast<float>(p.irr_noa(j)));
        for (int r = 1; r <= rows; ++r) {
            const int op = p.mgtop(r, j);
            if (op != 2 && op != 10) continue;
            const int code = p.mgt2iop(r, j) < 1 ? p.irrsc(j) : p.mgt2iop(r, j);
            link(j, code, p.mgt10iop(r, j));
        }
        for (int r = 1; r <= ops_rows; ++r)
            if (p.mgt_ops(r, j) == kPlantUpdate) serial_run = true;
    }
    last_of_group.assign(static_cast<std::size_t>(p.msub) + 1, -1);
    last_of_out.assign(static_cast<std::size_t>(std::max(p.mhyd, 1)) + 1, -1);
}

bool WalkPool::batch_serial(int from, int to) const {
    if (serial_run) return true;
    int hrus = 0;
    for (int e = from; e <= to; ++e) {
        const int s = p.inum1s(e);
        if (s < 1 || s > p.msub) return true;
        if (p.ils2flag(s) > 0) return true;
        const int l = p.ihouts(e);
        if (l < 1 || l > p.mhyd) return true;
        hrus += p.hrutot(s);
    }
    return hrus < kMinParallelHrus;
}

// The next command of the lane: lanes take blocks of neighbouring commands,
// so that two threads seldom write the neighbouring subbasins' values that
// share a cache line, and each lane keeps the order of the table.
int WalkPool::take_next(int& at, int& end) {
    if (at >= end) {
        at = next.fetch_add(block);
        end = std::min(at + block, count);
    }
    return at++;
}

// Marks the commands from..end - 1 of the lane's block done without
// running them, once the run is stopping: a later command of another lane
// may wait for one of them.
void WalkPool::give_up(int from, int end) {
    for (int pos = from; pos < end; ++pos) {
        done[pos].store(1, std::memory_order_release);
        done[pos].notify_all();
    }
}

void WalkPool::work(int lane) {
    Lane& me = *lanes[static_cast<std::size_t>(lane)];
    t_sum_log = &me.log;
    RowCaptureScope capture(me.capture);
    FatalDeferral deferral;
    int at = 0;
    int end = 0;
    for (;;) {
        const int pos = take_next(at, end);
        if (pos >= count) break;
        if (pos >= stop_at.load()) {
            give_up(pos, end);
            break;
        }
        for (int w : {pred_group[static_cast<std::size_t>(pos)], pred_out[static_cast<std::size_t>(pos)]}) {
            if (w < 0) continue;
            while (done[w].load(std::memory_order_acquire) == 0) done[w].wait(0, std::memory_order_acquire);
        }
        if (pos >= stop_at.load()) {
            give_up(pos, end);
            break;
        }
        const int e = first + pos;
        lane_of[static_cast<std::size_t>(pos)] = lane;
        me.capture.mark(e);
        me.log.mark(e);
        p.idum = e;
        load_command(p, e);
        try {
            subbasin(p);
            // The command's hydrograph print, of the location as this
            // command leaves it: a later command with the same location
            // waits for this one.
            print_hyd(p);
        } catch (const DeferredFatal& f) {
            me.message = f.message;
            int seen = stop_at.load();
            while (pos < seen && !stop_at.compare_exchange_weak(seen, pos)) {
            }
        }
        if (pos == count - 1) {
            end_ihru = p.ihru;
            end_iihru = p.iihru;
            end_isub = p.isub;
            end_abstinit = p.abstinit;
        }
        done[pos].store(1, std::memory_order_release);
        done[pos].notify_all();
    }
    t_sum_log = nullptr;
}

void WalkPool::worker(int lane) {
    Parm::reset_thread_scalars();
    Parm::copy_thread_arrays(run_arrays);
    ready.fetch_add(1);
    ready.notify_all();
    unsigned seen = 0;
    for (;;) {
        generation.wait(seen);
        seen = generation.load();
        if (quit.load()) return;
        work(lane);
        if (busy.fetch_sub(1) == 1) busy.notify_all();
    }
}

void WalkPool::run(int from, int to) {
    first = from;
    count = to - from + 1;
    pred_group.assign(static_cast<std::size_t>(count), -1);
    pred_out.assign(static_cast<std::size_t>(count), -1);
    lane_of.assign(static_cast<std::size_t>(count), 0);
    if (count > done_size) {
        done = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count));
        done_size = count;
    }
    for (int pos = 0; pos < count; ++pos) {
        const int e = from + pos;
        const auto g = static_cast<std::size_t>(root(p.inum1s(e)));
        const auto l = static_cast<std::size_t>(p.ihouts(e));
        pred_group[static_cast<std::size_t>(pos)] = last_of_group[g];
        pred_out[static_cast<std::size_t>(pos)] = last_of_out[l];
        last_of_group[g] = pos;
        last_of_out[l] = pos;
        done[pos].store(0, std::memory_order_relaxed);
    }
    for (int pos = 0; pos < count; ++pos) {
        const int e = from + pos;
        last_of_group[static_cast<std::size_t>(root(p.inum1s(e)))] = -1;
        last_of_out[static_cast<std::size_t>(p.ihouts(e))] = -1;
    }
    next.store(0);
    block = std::clamp(count / (4 * static_cast<int>(lanes.size())), 1, kMaxBlock);
    stop_at.store(INT_MAX);

    // Wake the workers and take commands alongside them.
    busy.store(static_cast<int>(threads.size()));
    generation.fetch_add(1);
    generation.notify_all();
    work(0);
    for (int b = busy.load(); b != 0; b = busy.load()) busy.wait(b);

    // Hand on the rows (with the hydrograph print) and the sums of each
    // command in command order, as the walk on one thread makes them.
    const int failed = stop_at.load();
    for (int pos = 0; pos < count && pos <= failed; ++pos) {
        const int e = from + pos;
        Lane& lane = *lanes[static_cast<std::size_t>(lane_of[static_cast<std::size_t>(pos)])];
        lane.capture.replay(e);
        if (pos == failed) {
            const std::string message = lane.message;
            for (auto& l : lanes) {
                l->capture.clear();
                l->log.clear();
            }
            fatal(message);
        }
        lane.log.replay(e);
    }
    // The command values that the walk on one thread leaves.
    p.idum = to;
    load_command(p, to);
    for (auto& l : lanes) {
        l->capture.clear();
        l->log.clear();
    }
    p.ihru = end_ihru;
    p.iihru = end_iihru;
    p.isub = end_isub;
    p.abstinit = end_abstinit;
    p.irr_rch_stale = 1;
}

void WalkPoolDeleter::operator()(WalkPool* pool) const { delete pool; }

void set_walk_threads(Parm& p, int n) {
    n = std::clamp(n, 1, kMaxWalkThreads);
    if (p.walk_threads != n) p.walk_pool.reset();
    p.walk_threads = n;
}

int subbasin_batch_end(const Parm& p, int e) {
    int f = e;
    while (f < p.mhyd_bsn && p.icodes(f + 1) == 1) ++f;
    return f;
}

void run_subbasin_batch(Parm& p, int first, int last) {
    if (p.walk_threads == 0) p.walk_threads = chosen_threads();
    const bool serial = p.walk_threads == 1 || first == last || p.step_trace.on != 0;
    if (!serial) {
        if (!p.walk_pool) p.walk_pool.reset(new WalkPool(p, p.walk_threads));
        WalkPool& pool = *p.walk_pool;
        if (p.no_lup != pool.groups_lup) pool.form_groups();
        if (!pool.batch_serial(first, last)) {
            pool.run(first, last);
            return;
        }
    }
    for (int e = first; e <= last; ++e) {
        p.idum = e;
        load_command(p, e);
        mark_step(p, Step::subbasin);
        subbasin(p);
        // The HRU days may have changed irrigation settings and triggers.
        p.irr_rch_stale = 1;
        mark_step(p, Step::print_hyd);
        print_hyd(p);
    }
}

}  // namespace zelk
