#pragma once
// A fast 64-bit hash of bytes, eight at a time: names kept pictures by what
// they were drawn from, and tells a whole kept picture from a damaged one.
// Not for security, nor stable across byte orders.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fe {

class ContentHash {
public:
    ContentHash& bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        std::uint64_t tail = n;  // the length of the tail keeps "ab" apart from "ab\0"
        for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | p[i];
        mix(tail);
        return *this;
    }
    ContentHash& text(std::string_view s) { return bytes(s.data(), s.size()).number(s.size()); }
    ContentHash& number(std::uint64_t v) {
        mix(v);
        return *this;
    }
    std::uint64_t value() const {
        std::uint64_t h = h_;  // a final avalanche, so near inputs give far values
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }

private:
    void mix(std::uint64_t word) {
        h_ += word * 0xc2b2ae3d27d4eb4full;
        h_ = (h_ << 31 | h_ >> 33) * 0x9e3779b185ebca87ull;
    }
    std::uint64_t h_ = 0x27d4eb2f165667c5ull;
};

}  // namespace fe
