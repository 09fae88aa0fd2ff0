/*
 * Produces the game's random numbers: reseed derives the state from a seed, and range and rangeF
 * both draw from next, so an added or dropped draw shifts all later results.
 */
#include "engine/time/random.h"

namespace eng {

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // The increment must be odd for the generator to run through its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t r;
    // For a span of 10 the limit is 6: draws 0..5 are thrown away and the rest divides evenly by
    // 10.
    do {
        r = next();
    } while (r < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::rangeF(float min, float max) {
    const float unit = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

}  // namespace eng
