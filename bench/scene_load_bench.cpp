// Loading the run scene into a booted game: the course, the rider, the HUD
// and the first segments and blocks of a run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/session.h"
#include "bench/alloc_counter.h"
#include "engine/store/memory_store.h"

namespace {

void BM_LoadRunScene(benchmark::State& state) {
    eng::MemoryStore store;
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.store = &store;
    sc.firstScene = 1;
    std::string error;
    auto session = app::Session::create(sc, error);
    if (!session) std::abort();
    eng::DataError err;
    const long long before = bench::allocations();
    for (auto _ : state)
        if (!session->rt().loadSceneNow(1, err)) std::abort();
    state.counters["allocs_per_load"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadRunScene)->Unit(benchmark::kMillisecond);

}  // namespace
