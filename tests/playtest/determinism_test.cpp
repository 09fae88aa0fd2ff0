// Same seed, same keys: the same run, frame for frame, in one process. A
// stored hash would break with every change to the course, so two runs are
// compared with each other, and a second seed must give another run.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/playtest/run_hash.h"
#include "app/session.h"
#include "engine/store/memory_store.h"

namespace {

// Keys a player might press, by frame.
const std::map<int, eng::Key> kKeys = {{40, eng::Key::A},  {100, eng::Key::W}, {170, eng::Key::D}, {240, eng::Key::D},
                                      {300, eng::Key::S}, {420, eng::Key::A}, {560, eng::Key::W}, {700, eng::Key::A}};
constexpr int kFrames = 1200;
constexpr int kEvery = 100;

// The run's hash every 100 frames.
std::vector<std::uint64_t> ride(std::uint64_t seed) {
    eng::MemoryStore store;
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.seed = seed;
    sc.store = &store;
    sc.firstScene = 1;
    std::string error;
    auto session = app::Session::create(sc, error);
    EXPECT_TRUE(session) << error;
    std::vector<std::uint64_t> hashes;
    if (!session) return hashes;
    eng::Runtime& rt = session->rt();
    for (int f = 1; f <= kFrames; ++f) {
        if (auto it = kKeys.find(f); it != kKeys.end()) rt.input.pressKey(it->second);
        rt.step();
        if (f % kEvery == 0) hashes.push_back(app::playtest::runHash(rt));
    }
    return hashes;
}

TEST(Determinism, TheSameSeedAndKeysGiveTheSameRun) {
    const std::vector<std::uint64_t> first = ride(20260301);
    const std::vector<std::uint64_t> second = ride(20260301);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kFrames / kEvery));
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "at frame " << (i + 1) * kEvery;

    // Another seed lays other blocks: the course differs once it is laid.
    const std::vector<std::uint64_t> other = ride(7);
    EXPECT_NE(other.front(), first.front());
    EXPECT_NE(other.back(), first.back());
}

}  // namespace
