/*
 * Pins what a new profile holds after the first start and when that set-up runs again. Each test
 * prepares a store in memory, calls initialiseFirstRun, then reads back the values or the log of
 * writes. The key kvbirth is the marker that decides the outcome: at 1 the profile is left alone,
 * while at the other values tried here the defaults are written over whatever is stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "game/core/first_run.h"
#include "game/core/semicolon_list.h"

namespace {

// A memory store that also notes every write, in order.
class RecordingStore final : public eng::KeyValueStore {
public:
    int getInt(std::string_view key) const override { return inner.getInt(key); }
    std::string getString(std::string_view key) const override { return inner.getString(key); }
    void setInt(std::string_view key, int value) override {
        // Numbers are noted bare, as gold=0, and texts in quotes, so the log also shows which of
        // the two setters was called.
        writes.push_back(std::string(key) + "=" + std::to_string(value));
        inner.setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key) + "=\"" + std::string(value) + "\"");
        inner.setString(key, value);
    }

    // Public so that a test can seed values here without their showing up in writes.
    eng::MemoryStore inner;
    std::vector<std::string> writes;
};

TEST(FirstRun, FreshProfileGetsTheStartingPurseAndAllCharacters) {
    eng::MemoryStore store;
    game::initialiseFirstRun(store);
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(store.getInt("pizza"), 0);
    EXPECT_EQ(store.getInt("kvtckt"), 500);
    EXPECT_EQ(store.getInt("record"), 0);
    EXPECT_EQ(store.getInt("kvbirth"), 1);
    EXPECT_EQ(game::parseIntList(store.getString("statechars"), 12), std::vector<int>(12, 1));
}

TEST(FirstRun, WritesInOrderWithTheMarkerLast) {
    // The marker goes last so a first run cut short is redone on the next start.
    RecordingStore store;
    game::initialiseFirstRun(store);
    EXPECT_EQ(store.writes, (std::vector<std::string>{
                                "record=0", "gold=0", "pizza=0", "kvtckt=500", "e1=0", "e2=0", "e3=0", "e4=0",
                                "statechars=\"1;1;1;1;1;1;1;1;1;1;1;1;\"", "kvbirth=1"}));
}

TEST(FirstRun, MarkedProfileIsNeverTouchedAgain) {
    eng::MemoryStore store;
    game::initialiseFirstRun(store);
    store.setInt("gold", 250);
    store.setInt("kvtckt", 12);
    store.setString("statechars", "1;0;0;0;0;0;0;0;0;0;0;0;");
    game::initialiseFirstRun(store);
    game::initialiseFirstRun(store);
    EXPECT_EQ(store.getInt("gold"), 250);
    EXPECT_EQ(store.getInt("kvtckt"), 12);
    EXPECT_EQ(store.getString("statechars"), "1;0;0;0;0;0;0;0;0;0;0;0;");

    // Reading values back would miss a rewrite of the marker with the same 1. An empty log rules
    // that out.
    RecordingStore recorded;
    recorded.inner.setInt("kvbirth", 1);
    recorded.inner.setInt("gold", 77);
    game::initialiseFirstRun(recorded);
    EXPECT_TRUE(recorded.writes.empty());
    EXPECT_EQ(recorded.getInt("gold"), 77);
}

TEST(FirstRun, MarkerOtherThanOneSetsTheProfileUp) {
    // Being set is not enough for the marker: with 2 or -1 the 900 gold is still reset to 0, just
    // as with 0.
    for (int marker : {0, 2, -1}) {
        RecordingStore store;
        store.inner.setInt("kvbirth", marker);
        store.inner.setInt("gold", 900);
        game::initialiseFirstRun(store);
        EXPECT_EQ(store.getInt("gold"), 0) << marker;
        EXPECT_EQ(store.getInt("kvtckt"), 500) << marker;
        EXPECT_EQ(store.getInt("kvbirth"), 1) << marker;
        // Nine numbers and the statechars text, so a stale marker leads to the full set-up and not
        // to a partial repair.
        EXPECT_EQ(store.writes.size(), 10u) << marker;
    }
}

}  // namespace
