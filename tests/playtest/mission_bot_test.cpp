// Every mission can be won: the autopilot plays each of the forty from a
// fresh profile (mission chosen, nothing else) and must reach the success
// panel within kFrameLimit frames; "mm" moves on, the run's record and coins
// are stored, and the map then shows the next stop as the current one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/playtest/autopilot.h"
#include "app/playtest/bot_session.h"
#include "app/session.h"
#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/runflow/mission_catalogue.h"

namespace {

namespace pt = app::playtest;

// 20 minutes of play: the slowest mission (37, 2200 coins) took about 61,000
// frames with seed 1.
constexpr long long kFrameLimit = 72000;

class BotWinsMission : public ::testing::TestWithParam<int> {};

TEST_P(BotWinsMission, FromAFreshProfile) {
    const int mission = GetParam();
    eng::MemoryStore store;
    store.setInt("missid", mission);
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.seed = 1;
    sc.store = &store;
    sc.firstScene = 1;
    std::string error;
    auto session = app::Session::create(sc, error);
    ASSERT_TRUE(session) << error;
    eng::Runtime& rt = session->rt();
    pt::Autopilot bot;
    rt.addFrameObserver(bot);
    pt::BotRunOptions o;
    o.frames = kFrameLimit;
    o.mission = mission;
    const pt::BotRun run = pt::playBot(rt, o);
    rt.removeFrameObserver(bot);
    ASSERT_FALSE(run.failed) << run.failure;
    ASSERT_GE(run.wonAt, 0) << "mission " << mission << " not won in " << kFrameLimit << " frames";
    EXPECT_EQ(store.getInt("mm"), mission + 1);
    EXPECT_GT(store.getInt("record"), 0);
    EXPECT_GT(store.getInt("gold"), 0);

    // The map: this mission done, the next one current.
    rt.requestScene(4);
    rt.step();
    rt.step();
    const eng::GameObject* map = rt.world.findRoot("map");
    ASSERT_NE(map, nullptr);
    const eng::GameObject* items = map->child("items");
    const eng::GameObject* done = nullptr;
    const eng::GameObject* next = nullptr;
    for (const eng::GameObject* g : items->children()) {
        if (!done) done = g->child(std::to_string(mission - 1));
        if (!next && mission < game::kMissionCount) next = g->child(std::to_string(mission));
    }
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->child("tch")->activeInHierarchy());
    EXPECT_FALSE(done->get<eng::Animator>()->enabled());
    if (next) {
        EXPECT_TRUE(next->get<eng::Animator>()->enabled()) << "the next stop is the current one";
    }
}

INSTANTIATE_TEST_SUITE_P(AllForty, BotWinsMission, ::testing::Range(1, game::kMissionCount + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "mission" + std::to_string(i.param); });

}  // namespace
