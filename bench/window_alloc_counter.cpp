// Preloaded into the window build by bench/window_allocs: counts the calls
// of operator new between two drawn frames (frames are counted at
// SDL_GL_SwapWindow) and writes each one's backtrace to stderr, so an
// allocation in steady play can be told to be the game's or the driver's.
// LR_ALLOC_FROM and LR_ALLOC_TO: the first and last frame counted.
#include <SDL.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "bench/free_deletes.h"

namespace {

std::atomic<long> frame{0};
std::atomic<long> counted{0};
long from = -1, to = -1;
thread_local bool inside = false;

void note(std::size_t n) {
    const long f = frame.load(std::memory_order_relaxed);
    if (inside || from < 0 || f < from || f > to) return;
    inside = true;
    counted.fetch_add(1, std::memory_order_relaxed);
    void* trace[24];
    const int depth = backtrace(trace, 24);
    std::fprintf(stderr, "alloc frame %ld size %zu\n", f, n);
    backtrace_symbols_fd(trace, depth, 2);
    std::fprintf(stderr, "end\n");
    inside = false;
}

void* take(std::size_t n) {
    note(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* takeAligned(std::size_t n, std::align_val_t a) {
    note(n);
    const std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

struct Report {
    Report() {
        if (const char* v = std::getenv("LR_ALLOC_FROM")) from = std::atol(v);
        if (const char* v = std::getenv("LR_ALLOC_TO")) to = std::atol(v);
    }
    ~Report() {
        if (from >= 0)
            std::fprintf(stderr, "allocations: %ld in frames %ld to %ld (%ld frames drawn)\n", counted.load(), from, to,
                         frame.load());
    }
} report;

}  // namespace

void* operator new(std::size_t n) { return take(n); }
void* operator new[](std::size_t n) { return take(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    note(n);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    note(n);
    return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return takeAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return takeAligned(n, a); }

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    frame.fetch_add(1, std::memory_order_relaxed);
}
