// Formatting a typical daily table row: one A, a few I, 60 F10.3 and 10
// E10.3 values, through the compiled layout and, as the baseline, through
// snprintf doing the same work one value at a time. The values are random
// (-400 .. 1600, their digit counts changing from one field to the next: the
// hard case for the digit loops) or like those of a daily HRU table (more
// than half of them zero, most of the rest below 10, a few up to 10^4; each
// column of one kind).
// The single-field benchmarks write the table-like values one at a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "support/format_write.h"
#include "support/layout.h"
#include "support/text.h"

namespace {

constexpr int kRows = 512;  // distinct rows, cycled
constexpr int kF = 60;
constexpr int kE = 10;

// Collects output the way a buffered output file does.
struct BufferSink : zelk::TextSink {
    std::vector<char> buf = std::vector<char>(1 << 20);
    std::size_t n = 0;
    std::size_t total = 0;
    void put(std::string_view t) override {
        if (n + t.size() > buf.size()) n = 0;
        std::memcpy(buf.data() + n, t.data(), t.size());
        n += t.size();
        total += t.size();
    }
};

struct Rows {
    std::vector<float> f = std::vector<float>(static_cast<std::size_t>(kRows) * kF);
    std::vector<float> e = std::vector<float>(static_cast<std::size_t>(kRows) * kE);
    // table-like values
    std::vector<float> tf = std::vector<float>(static_cast<std::size_t>(kRows) * kF);
    std::vector<float> te = std::vector<float>(static_cast<std::size_t>(kRows) * kE);
    Rows() {
        unsigned s = 12345u;
        auto next = [&s] {
            s = s * 1103515245u + 12345u;
            return static_cast<float>((s >> 8) & 0xffffu) / 65536.0f;
        };
        for (auto& v : f) v = (next() - 0.2f) * 2000.0f * next() * next();  // -400 .. 1600, many small
        for (auto& v : e) v = (next() + 0.01f) * 1.0e6f * next() * next();
        for (std::size_t k = 0; k < tf.size(); ++k) {
            const std::size_t kind = (k % kF) % 11;
            const float u = next();
            if (kind <= 5) {
                tf[k] = 0.0f;
            } else if (kind <= 8) {
                tf[k] = 10.0f * u;
            } else if (kind == 9) {
                tf[k] = 1000.0f * u * u;
            } else {
                tf[k] = next() < 0.25f ? 0.0f : 10000.0f * u * u;
            }
        }
        for (std::size_t k = 0; k < te.size(); ++k) {
            const std::size_t kind = (k % kE) % 4;
            const float u = next();
            te[k] = kind == 0 ? 0.0f : kind == 1 ? 11.84f : kind == 2 ? 1.0e-2f * u : 1.0e5f * u;
        }
    }
};

const Rows& rows() {
    static const Rows r;
    return r;
}

void layout_rows(benchmark::State& state, const std::vector<float>& f, const std::vector<float>& e) {
    const zelk::Layout lay = zelk::compile_layout("(A4,I5,1X,I8,1X,I4,60F10.3,10E10.3)");
    const zelk::Text<4> name("HRU ");
    BufferSink sink;
    long k = 0;
    for (auto _ : state) {
        const int row = static_cast<int>(k % kRows);
        const zelk::OutItem items[] = {
            zelk::out(name), zelk::out(row + 1), zelk::out(123456), zelk::out(2012),
            zelk::out_run(f.data() + static_cast<std::ptrdiff_t>(row) * kF, kF),
            zelk::out_run(e.data() + static_cast<std::ptrdiff_t>(row) * kE, kE)};
        zelk::write_layout(lay, sink, items, 6);
        ++k;
    }
    benchmark::DoNotOptimize(sink.buf.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.total));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(k), benchmark::Counter::kIsRate);
}
void BM_LayoutRow(benchmark::State& state) { layout_rows(state, rows().f, rows().e); }
BENCHMARK(BM_LayoutRow);

void BM_TableRow(benchmark::State& state) { layout_rows(state, rows().tf, rows().te); }
BENCHMARK(BM_TableRow);

// One field at a time, the table-like values in turn: F10.3 and E10.3.
template <class Put>
void one_field(benchmark::State& state, const std::vector<float>& v, Put put) {
    char out[16];
    std::size_t k = 0;
    for (auto _ : state) {
        put(out, v[k]);
        benchmark::DoNotOptimize(out);
        if (++k == v.size()) k = 0;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 10);
}

void BM_FixedField(benchmark::State& state) {
    one_field(state, rows().tf, [](char* o, float x) { zelk::put_fixed(o, 10, 3, x); });
}
BENCHMARK(BM_FixedField);

void BM_ExpField(benchmark::State& state) {
    one_field(state, rows().te, [](char* o, float x) { zelk::put_exp(o, 10, 3, 0, false, x); });
}
BENCHMARK(BM_ExpField);

void BM_SnprintfRow(benchmark::State& state) {
    const Rows& r = rows();
    BufferSink sink;
    char line[1024];
    long k = 0;
    for (auto _ : state) {
        const int row = static_cast<int>(k % kRows);
        int n = std::snprintf(line, sizeof line, "%4s%5d %8d %4d", "HRU ", row + 1, 123456, 2012);
        const float* f = r.f.data() + static_cast<std::ptrdiff_t>(row) * kF;
        for (int i = 0; i < kF; ++i) {
            n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%10.3f",
                               static_cast<double>(f[i]));
        }
        const float* e = r.e.data() + static_cast<std::ptrdiff_t>(row) * kE;
        for (int i = 0; i < kE; ++i) {
            n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%10.3E",
                               static_cast<double>(e[i]));
        }
        line[n++] = '\n';
        sink.put(std::string_view(line, static_cast<std::size_t>(n)));
        ++k;
    }
    benchmark::DoNotOptimize(sink.buf.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.total));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(k), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SnprintfRow);

}  // namespace
