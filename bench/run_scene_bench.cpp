// The run scene in steady play: the cost of one simulated frame with the
// rider riding through everything under a shield (so it measures riding,
// not the crash), the same with the autopilot steering instead, and the
// heap allocations a steady frame makes. The global operator new of this
// binary counts every allocation.
//
// A shield picked up on the way ends by its bar's time and sets the run
// type back to riding: the next frame puts the shield on again, but the
// rider can crash in the frame it ended. Then a new run starts and rides
// its half minute again, neither timed nor counted (the "restarts"
// counter), so the figures stay those of a riding rider.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "app/playtest/autopilot.h"
#include "app/session.h"
#include "bench/alloc_counter.h"
#include "bench/free_deletes.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"

namespace {
std::atomic<long long> gAllocations{0};
// LR_BENCH_ALLOC_STACKS=N: the stacks of the first N allocations of the
// timed frames go to stderr, to find what still allocates in steady play.
std::atomic<long long> gStacksLeft{0};
std::atomic<bool> gTracing{false};
thread_local bool tInTrace = false;

void note() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!gTracing.load(std::memory_order_relaxed) || tInTrace || gStacksLeft.fetch_sub(1) <= 0) return;
    tInTrace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    static const char kLine[] = "allocation in a steady frame:\n";
    if (write(2, kLine, sizeof kLine - 1) < 0) {}
    backtrace_symbols_fd(frames + 1, n - 1, 2);  // from the operator new on
    tInTrace = false;
}

void* counted(std::size_t n) {
    note();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* countedAligned(std::size_t n, std::align_val_t a) {
    note();
    const std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, std::align_val_t a) { return countedAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return countedAligned(n, a); }

namespace bench {
long long allocations() { return gAllocations.load(std::memory_order_relaxed); }

void traceAllocations(bool on) {
    if (on && !gTracing) {
        const char* n = std::getenv("LR_BENCH_ALLOC_STACKS");
        if (!n) return;
        void* warm[1];
        backtrace(warm, 1);  // its first call loads what it needs, allocating
        gStacksLeft = std::atoll(n);
    }
    gTracing = on;
}
}  // namespace bench

namespace {

constexpr int kRiding = 0;
constexpr int kShield = -4;
constexpr int kRideOver = -9;
constexpr int kWarmUpFrames = 1800;  // half a minute: the course has begun to recycle its segments

struct RunScene {
    eng::MemoryStore store;
    std::unique_ptr<app::Session> session;
    explicit RunScene(std::uint64_t seed) {
        app::SessionConfig sc;
        sc.dataDir = LR_DATA_DIR;
        sc.seed = seed;
        sc.store = &store;
        sc.firstScene = 1;
        std::string error;
        session = app::Session::create(sc, error);
        if (!session) std::abort();
    }
    eng::Runtime& rt() { return session->rt(); }
    game::ClassValues& values() { return rt().context<game::ClassValues>(); }
    void shield() { values().runtype = kShield; }
    bool crashed() { return values().runtype == kRideOver; }

    // A new run, ridden until the course has begun to recycle its segments.
    void startRiding() {
        rt().step();  // the rider's volume starts the run (and clears the run type)
        shield();
        for (int i = 0; i < kWarmUpFrames; ++i) rt().step();
    }
    void restart() {
        eng::DataError err;
        if (!rt().loadSceneNow(1, err)) std::abort();
        startRiding();
    }
};

// What the timed frames did besides taking their time.
struct FrameTally {
    long long allocatingFrames = 0;
    double worstSeconds = 0;  // the slowest frame: a block being laid, a hitch
    long long before = bench::allocations();
    long long restarts = 0;  // new runs after a crash, neither timed nor counted

    void restart(benchmark::State& state, RunScene& s) {
        state.PauseTiming();
        const long long a = bench::allocations();
        bench::traceAllocations(false);
        s.restart();
        bench::traceAllocations(true);
        before += bench::allocations() - a;
        ++restarts;
        state.ResumeTiming();
    }

    template <class Step>
    void frame(Step&& step) {
        const long long a = bench::allocations();
        const auto t0 = std::chrono::steady_clock::now();
        step();
        worstSeconds = std::max(worstSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        allocatingFrames += bench::allocations() != a;
    }
    void report(benchmark::State& state) const {
        const double frames = static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations() - before) / frames;
        state.counters["frames_allocating"] = static_cast<double>(allocatingFrames) / frames;
        state.counters["worst_frame_us"] = worstSeconds * 1e6;
        state.counters["restarts"] = static_cast<double>(restarts);
    }
};

// One frame of riding; the shield keeps the ride going through every obstacle.
void BM_RunSceneFrame(benchmark::State& state) {
    RunScene s(20260301);
    s.startRiding();
    FrameTally tally;
    bench::traceAllocations(true);
    for (auto _ : state) {
        if (s.crashed()) tally.restart(state, s);
        if (s.values().runtype == kRiding) s.shield();  // a shield picked up has ended
        tally.frame([&] { s.rt().step(); });
    }
    bench::traceAllocations(false);
    tally.report(state);
}
BENCHMARK(BM_RunSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same with the autopilot steering: the frame and the bot's look ahead.
void BM_RunSceneFrameWithBot(benchmark::State& state) {
    RunScene s(20260301);
    app::playtest::Autopilot bot;
    s.rt().addFrameObserver(bot);
    for (int i = 0; i < kWarmUpFrames; ++i) s.rt().step();
    FrameTally tally;
    bench::traceAllocations(true);
    for (auto _ : state) tally.frame([&] { s.rt().step(); });
    bench::traceAllocations(false);
    tally.report(state);
    state.counters["crashes"] = static_cast<double>(bot.stats(s.rt()).crashes.size());
    state.counters["searches"] = static_cast<double>(bot.planner().searches());
    state.counters["followed"] = static_cast<double>(bot.planner().followed());
    s.rt().removeFrameObserver(bot);
}
BENCHMARK(BM_RunSceneFrameWithBot)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
