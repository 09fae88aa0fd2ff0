#pragma once
// The one seeded random source of the game (PCG32). Same seed, same numbers,
// on every build and platform.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // An integer from min (inclusive) to max (exclusive); min when the range is empty.
    int range(int min, int max);
    // A number from min to max, both inclusive.
    float rangeF(float min, float max);
    float value() { return rangeF(0.0f, 1.0f); }

    std::uint32_t next();
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t seed_ = 1;
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 1;
};

}  // namespace eng
