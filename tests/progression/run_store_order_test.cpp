// The end of a run stores its record and coins in one transaction, and the
// achievements' totals after it in another: a process killed between the two
// keeps what the run had already stored, and the achievements miss only this
// run's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/session.h"
#include "engine/audio/audio_backend.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "tests/progression/recording_store.h"

namespace {

TEST(RunStoreOrder, TheRecordAndCoinsLandBeforeTheAchievements) {
    progtest::RecordingStore store;
    store.setInt("kvtckt", 0);  // no tickets: the continue offer runs out
    store.setInt("countinue", 1);
    eng::SilentAudio audio;
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.store = &store;
    sc.audio = &audio;
    sc.firstScene = 1;
    std::string error;
    auto session = app::Session::create(sc, error);
    ASSERT_TRUE(session) << error;
    eng::Runtime& rt = session->rt();
    rt.step();
    store.reset();
    game::ClassValues& v = rt.context<game::ClassValues>();
    v.point = 4000;
    v.collect = 30;
    eng::GameObject* collider = rt.world.findRoot("rider")->find("h/v/s/chr/col");
    ASSERT_NE(collider, nullptr);
    eng::send(collider, eng::Name("CatchWithHit"));
    for (int i = 0; i < 600 && store.getString("achvmt0").empty(); ++i) rt.step();

    const auto at = [&](const std::string& key) {
        const auto it = std::find_if(store.writes.begin(), store.writes.end(), [&](const auto& w) { return w.first == key; });
        return it == store.writes.end() ? std::pair<std::string, int>{"", 0} : *it;
    };
    const auto gold = at("gold");
    const auto record = at("record");
    const auto coinsAch = at("achvmt0");
    ASSERT_FALSE(gold.first.empty()) << "the run stored no coins";
    ASSERT_FALSE(coinsAch.first.empty()) << "the run stored no achievements";
    EXPECT_EQ(record.second, gold.second) << "the record and the coins in one transaction";
    EXPECT_GT(gold.second, 0);
    EXPECT_GT(coinsAch.second, gold.second) << "the achievements in a later transaction";
    EXPECT_EQ(at("achvmt3").second, coinsAch.second) << "all the run's achievement totals together";
    EXPECT_EQ(store.getString("achvmt0"), "0;30;100;20;");
    EXPECT_EQ(store.getInt("gold"), 30);
}

}  // namespace
