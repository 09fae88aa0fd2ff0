/*
 * Replaces the global new and delete with malloc and free, and counts the allocations made while a
 * flag is on. Each new form goes through one helper, which reads the flag and adds to the counter;
 * startCounting and stopCounting set and read that shared state. Both are process-wide, so other
 * threads' allocations between the two calls count too.
 */
#include "tests/support/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// Kept out of line with new and delete, so the compiler does not pair the
// malloc and free inside them with new and delete.
void* counted(std::size_t size) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which new would take for lack of memory, so an empty request asks
    // for one byte.
    return std::malloc(size ? size : 1);
}
}  // namespace

namespace testsupport {

void startCounting() {
    // Starting again drops the earlier count, so counted stretches cannot nest.
    gAllocations = 0;
    gCounting = true;
}

long stopCounting() {
    gCounting = false;
    return gAllocations.load();
}

}  // namespace testsupport

__attribute__((noinline)) void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
