// One durable profile write: SqliteStore::setInt on a profile file in a
// temporary folder, on disk (its write-ahead log) when the call returns.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/store/sqlite_store.h"

namespace {

void BM_ProfileWrite(benchmark::State& state) {
    char folder[] = "/tmp/lanerider-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    std::string error;
    {
        auto store = eng::SqliteStore::open(std::string(folder) + "/profile.db", std::cerr, error);
        if (!store) std::abort();
        int value = 0;
        for (auto _ : state) store->setInt("gold", ++value);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProfileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
