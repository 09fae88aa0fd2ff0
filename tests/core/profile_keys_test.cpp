/*
 * Checks the registry of saved profile keys from two sides. Known and near-miss names are looked
 * up through findProfileKey, and the whole list from profileKeys is walked to see that the lookup
 * agrees with it. Saved names must match exactly, odd spellings included.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/profile_keys.h"

namespace {

using game::findProfileKey;
using game::ProfileKind;

TEST(ProfileKeys, FindsKeysByTheirExactSavedName) {
    // A listLength above 0 marks a text holding a list of that many elements. Plain texts such as
    // wordofday have 0, and so do numbers.
    const struct {
        const char* name;
        ProfileKind kind;
        size_t listLength;
    } cases[] = {
        {"gold", ProfileKind::Int, 0},         {"kvtckt", ProfileKind::Int, 0},
        {"countinue", ProfileKind::Int, 0},    {"Music", ProfileKind::Int, 0},
        {"Fx", ProfileKind::Int, 0},           {"e7", ProfileKind::Int, 0},
        {"kvbirth", ProfileKind::Int, 0},      {"missid", ProfileKind::Int, 0},
        {"statechars", ProfileKind::Text, 12}, {"kvdlyrwrd", ProfileKind::Text, 8},
        {"kvwrdcllc", ProfileKind::Text, 6},   {"wordofday", ProfileKind::Text, 0},
        {"worddate", ProfileKind::Text, 0},    {"achvmt0", ProfileKind::Text, 4},
        {"achvmt14", ProfileKind::Text, 4},
    };
    for (const auto& c : cases) {
        const game::ProfileKey* key = findProfileKey(c.name);
        // Stops the test on a missing key, since the lines below read through the pointer.
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_EQ(key->name, c.name);
        EXPECT_EQ(key->kind, c.kind) << c.name;
        EXPECT_EQ(key->listLength, c.listLength) << c.name;
    }
}

TEST(ProfileKeys, UnknownNamesAreNotFound) {
    // Each name is close to a real one: another case, a trailing space, a letter short, a
    // separator too many, or a number beside a valid one, as e6 and e8 are to e7.
    for (const char* name : {"", "music", "GOLD", "fx", "e6", "e8", "achvmt15", "achvmt", "continue", "gold ",
                             "kvbirt", "statechars;"}) {
        EXPECT_EQ(findProfileKey(name), nullptr) << '"' << name << '"';
    }
}

TEST(ProfileKeys, RegistryHoldsEachKeyOnceWithAMeaning) {
    std::set<std::string_view> names;
    int ints = 0;
    int texts = 0;
    for (const game::ProfileKey& key : game::profileKeys()) {
        EXPECT_TRUE(names.insert(key.name).second) << "listed twice: " << key.name;
        EXPECT_FALSE(key.meaning.empty()) << key.name;
        // Compares addresses, so the lookup has to return the registry's own entry and not an
        // equal one elsewhere.
        EXPECT_EQ(findProfileKey(key.name), &key) << key.name;
        if (key.kind == ProfileKind::Int) {
            ++ints;
            EXPECT_EQ(key.listLength, 0u) << key.name;
        } else {
            ++texts;
        }
    }
    // These totals are exact, so adding or removing a key means changing them here too.
    EXPECT_EQ(ints, 47);  // with the game's own "qlty" (drawing quality), "reduceMotion" and "wordwift"
    EXPECT_EQ(texts, 26);  // with the run journal, the store's two and the local social service's two
}

}  // namespace
