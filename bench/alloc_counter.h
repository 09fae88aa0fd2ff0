#pragma once
// Heap allocations made by this process so far: the benchmark binary
// replaces the global operator new to count them (run_scene_bench.cpp).
namespace bench {

long long allocations();
// With LR_BENCH_ALLOC_STACKS=N set, the stacks of the next N allocations
// made while tracing is on are printed.
void traceAllocations(bool on);

}  // namespace bench
