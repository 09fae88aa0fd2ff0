#pragma once
// Memory kept for reuse. The world makes and deletes objects and components
// by the hundred while a run goes on (the parts of every block laid and
// passed); what a deleted one held is kept here, per size, for the next one
// of that size, so steady play does not go to the heap for them.
//
// A list per size and thread, of at most kKeptPerSize blocks; a block on the
// list holds the link to the next one. The lists are never given back: they
// are as long as the most objects of a size deleted while fewer were made.
// With AddressSanitizer nothing is kept, so a use after deletion is still
// reported instead of reading whatever was made next in the same memory.
#include <cstddef>
#include <new>

namespace eng {

#if defined(__SANITIZE_ADDRESS__)
#define LR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LR_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef LR_ADDRESS_SANITIZER
inline constexpr bool kReuseMemory = false;
#else
inline constexpr bool kReuseMemory = true;
#endif

template <std::size_t Size>
class RecycledMemory {
    static_assert(Size >= sizeof(void*), "a kept block holds the link to the next one");

public:
    // Room for a whole scene's worth of one kind: the run scene's street
    // alone is some 3,000 shapes, all deleted and made again by a reload.
    static constexpr std::size_t kKeptPerSize = 8192;

    static void* take() {
        void* p = head_;
        if (!p) return ::operator new(Size);
        head_ = *std::launder(static_cast<void**>(p));
        --kept_;
        return p;
    }

    static void give(void* p) noexcept {
        if (!kReuseMemory || kept_ >= kKeptPerSize) {
            ::operator delete(p);
            return;
        }
        ::new (p) void*(head_);
        head_ = p;
        ++kept_;
    }

private:
    // Plain values (no destructor), so nothing depends on the order of
    // destruction at exit.
    static inline thread_local void* head_ = nullptr;
    static inline thread_local std::size_t kept_ = 0;
};

}  // namespace eng
