// The fixed table under the glyph and kerning caches: entries stay found
// after others around them go, and a full table refuses instead of growing.
#include <gtest/gtest.h>

#include <cstdint>

#include "frontend/keyed_table.h"

namespace {

TEST(KeyedTableTest, RemovingEntriesKeepsEveryOtherFound) {
    // 16 slots take 12 keys: many of them share a run of slots, so an entry
    // removed from the middle of a run would hide the ones after it.
    fe::KeyedTable<int> table(16);
    for (std::uint64_t k = 0; k < 12; ++k) ASSERT_NE(table.insert(k * 977, static_cast<int>(k)), nullptr);
    table.eraseIf([](std::uint64_t key, int) { return key / 977 % 3 == 0; });
    EXPECT_EQ(table.size(), 8u);
    for (std::uint64_t k = 0; k < 12; ++k) {
        const int* v = table.find(k * 977);
        if (k % 3 == 0) {
            EXPECT_EQ(v, nullptr) << "key " << k << " was removed";
        } else {
            ASSERT_NE(v, nullptr) << "key " << k << " lost after the removal";
            EXPECT_EQ(*v, static_cast<int>(k));
        }
    }
    // The freed slots take new keys.
    for (std::uint64_t k = 100; k < 104; ++k) EXPECT_NE(table.insert(k, 1), nullptr);
    EXPECT_TRUE(table.full());
}

TEST(KeyedTableTest, AFullTableRefusesUntilCleared) {
    fe::KeyedTable<float> table(10);  // rounded up to 16 slots: 12 keys
    EXPECT_EQ(table.capacity(), 12u);
    for (std::uint64_t k = 1; k <= 12; ++k) ASSERT_NE(table.insert(k << 40, 0.5f), nullptr);
    EXPECT_EQ(table.insert(99, 1.0f), nullptr);
    EXPECT_EQ(table.find(99), nullptr);
    ASSERT_NE(table.find(std::uint64_t{7} << 40), nullptr);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(std::uint64_t{7} << 40), nullptr);
    EXPECT_NE(table.insert(99, 1.0f), nullptr);
}

}  // namespace
