#pragma once
// Values by a 64-bit key in a fixed number of slots, all made with the
// table: finding, adding and removing never touch the heap, so the caches
// the frame fills as it draws (glyphs, kerning pairs) allocate nothing in
// steady play however often their keys change. Open addressing with linear
// probing; the table takes keys up to three quarters of its slots, then
// insert() refuses until entries are removed or it is cleared.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fe {

template <class V>
class KeyedTable {
public:
    // `slots` is rounded up to a power of two.
    explicit KeyedTable(std::size_t slots) {
        std::size_t n = 16;
        while (n < slots) n *= 2;
        slots_.resize(n);
        mask_ = n - 1;
    }

    V* find(std::uint64_t key) {
        for (std::size_t i = home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    // Adds a key that is not in the table; null when the table is full.
    V* insert(std::uint64_t key, const V& value) {
        if (full()) return nullptr;
        std::size_t i = home(key);
        while (slots_[i].used) i = (i + 1) & mask_;
        slots_[i] = {key, value, true};
        ++size_;
        return &slots_[i].value;
    }
    // Removes every entry for which drop(key, value) holds.
    template <class Drop>
    void eraseIf(Drop drop) {
        for (Slot& s : slots_)
            if (s.used && drop(s.key, s.value)) {
                s.used = false;
                --size_;
            }
        // The entries left are seated again, starting after a free slot, so
        // none sits behind a gap its search would stop at.
        std::size_t start = 0;
        while (slots_[start].used) ++start;
        for (std::size_t n = 1; n <= mask_; ++n) {
            Slot& s = slots_[(start + n) & mask_];
            if (!s.used) continue;
            s.used = false;
            --size_;
            insert(s.key, s.value);
        }
    }
    void clear() {
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return (mask_ + 1) / 4 * 3; }
    bool full() const { return size_ >= capacity(); }

private:
    struct Slot {
        std::uint64_t key = 0;
        V value{};
        bool used = false;
    };
    std::size_t home(std::uint64_t key) const {
        // The bits mixed (splitmix64's finisher): keys that differ only in their high bits spread too.
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<std::size_t>(key) & mask_;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace fe
