#pragma once
// Heap allocations made by this process so far: the benchmark binary
// replaces the global operator new to count them (run_scene_bench.cpp).
namespace bench {

long long allocations();

}  // namespace bench
