/*
 * Checks two guards on stored numbers: sums and products that stop at the ends of int instead of
 * wrapping, and the clamp that brings stored profile values back into each key's range and reports
 * what it changed.
 */
#include "game/core/profile_limits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/store/memory_store.h"
#include "game/core/saturating.h"

namespace {

TEST(SaturatingSums, StopAtTheEndsOfTheRange) {
    EXPECT_EQ(game::addSaturated(INT_MAX - 1, 3), INT_MAX);
    EXPECT_EQ(game::addSaturated(INT_MIN + 1, -3), INT_MIN);
    EXPECT_EQ(game::addSaturated(40, 7), 47);
    // INT_MAX / 2 + 1 is 1073741824. Doubled, it is 2147483648, one more than an int can hold.
    EXPECT_EQ(game::mulSaturated(INT_MAX / 2 + 1, 2), INT_MAX);
    EXPECT_EQ(game::mulSaturated(-5, 3), -15);
}

// Values left out of range (a wrapped sum of an older build, a hand edit) are
// brought back into range once, with a note; values in range are untouched.
TEST(ProfileLimits, OutOfRangeValuesAreClampedWithANoteAndOthersLeftAlone) {
    // The cases share this store. Each must leave its key in range, or the next case would get a
    // second note.
    eng::MemoryStore store;
    const struct {
        const char* key;
        int stored;
        int kept;
    } cases[] = {
        {"gold", -2147483647, 0}, {"pizza", -1, 0}, {"kvtckt", 500, 500}, {"record", INT_MAX, INT_MAX},
        {"kvpic", INT_MAX, 799},  {"kvpic", 799, 799}, {"e1", 9, 5},      {"e4", -2, 0},
        {"missid", -1, -1},       {"missid", 77, 40},  {"scrmltp", 0, 0}, {"scoud", 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store.setInt(c.key, c.stored);
        const auto notes = game::clampProfileValues(store);
        EXPECT_EQ(store.getInt(c.key), c.kept);
        if (c.kept == c.stored) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u);
            // The key is searched for with its quotes, so e1 cannot match inside a longer name.
            EXPECT_NE(notes[0].find(std::string("\"") + c.key + "\""), std::string::npos) << notes[0];
            // The note must carry the old value, which the store no longer holds after the clamp.
            EXPECT_NE(notes[0].find(std::to_string(c.stored)), std::string::npos) << notes[0];
        }
    }
}

}  // namespace
