// The one-off bonus of a pickup: its size by the lasting score multiplier,
// the popup that takes turns in three places, and the score it adds when the
// popup's clip ends.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "game/rider/kv_score_manager.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

class BonusScoreTest : public RunFixture {
protected:
    eng::GameObject* scr() { return rt().world.findRoot("hud")->find("onfree/scr"); }
    game::KvScoreManager& manager() { return *scr()->get<game::KvScoreManager>(); }
    void bonus() { eng::send(scr(), eng::Name("AddExtraScore"), 500); }
    std::string popup() { return scr()->child("exscr")->get<eng::Text>()->text; }
};

struct MultiplierCase {
    int scrmltp;
    std::set<int> bonuses;
};

std::ostream& operator<<(std::ostream& os, const MultiplierCase& c) { return os << "scrmltp " << c.scrmltp; }

class BonusTable : public BonusScoreTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(BonusTable, ABonusIsTheBasePlusNoneOneOrTwoSteps) {
    store.setInt("scrmltp", GetParam().scrmltp);
    startRun();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        bonus();
        seen.insert(manager().exScore);
        EXPECT_EQ(popup(), "+ " + std::to_string(manager().exScore));
    }
    EXPECT_EQ(seen, GetParam().bonuses);
}

INSTANTIATE_TEST_SUITE_P(
    Multipliers, BonusTable,
    ::testing::Values(MultiplierCase{1, {100, 150, 200}},      // a fresh profile's multiplier
                      MultiplierCase{0, {100, 150, 200}},      // none stored yet: 1
                      MultiplierCase{4, {100, 150, 200}},
                      MultiplierCase{5, {300, 400, 500}},
                      MultiplierCase{12, {500, 750, 1000}},
                      MultiplierCase{45, {2000, 2500, 3000}},
                      MultiplierCase{79, {4500, 6000, 7500}},
                      MultiplierCase{80, {5000, 6500, 8000}},  // 80 and more
                      MultiplierCase{300, {5000, 6500, 8000}},
                      MultiplierCase{-5, {5000, 6500, 8000}}));

TEST_F(BonusScoreTest, AMultiplierOfNothingIsStoredAsOne) {
    store.setInt("scrmltp", 0);
    startRun();
    EXPECT_EQ(store.getInt("scrmltp"), 1);
    EXPECT_EQ(values().scrmltp, 1);
    store.setInt("scrmltp", 7);
    startRun();
    EXPECT_EQ(store.getInt("scrmltp"), 7) << "a multiplier the player has is left alone";
}

TEST_F(BonusScoreTest, PopupsTakeTurnsAndTheBonusJoinsTheScoreAtTheEndOfTheClip) {
    startRun();
    values().gameid = 2;  // the score tick holds still
    auto* anim = scr()->get<eng::Animator>();
    std::vector<std::string> states;
    for (int i = 0; i < 4; ++i) {
        bonus();
        states.push_back(anim->currentState().str());
        const int bonusShown = manager().exScore;
        const int before = values().point;
        step(53);
        EXPECT_EQ(values().point, before) << "not before the popup's end";
        step(1);  // 0.9 s
        EXPECT_EQ(values().point - before, bonusShown);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"mddl", "rght", "lft", "mddl"}));
    int dings = 0;
    for (const std::string& clip : audio.history()) dings += clip == "fx/bonus" ? 1 : 0;
    EXPECT_EQ(dings, 4);
}

// A pickup in a free run brings a bonus; it is the popup's, not the fixed 500
// the rider sends.
TEST_F(BonusScoreTest, APickupInAFreeRunBringsTheBonusOfTheMultiplier) {
    store.setInt("scrmltp", 12);
    startRun();
    eng::GameObject* magnet = rt().world.instantiate(*rt().resources.prefab("gifts/0"));
    magnet->setWorldPosition({riderX() + 150, 0, 0});
    values().gameid = 2;  // the score tick holds still
    step(15);
    EXPECT_EQ(scr()->get<eng::Animator>()->currentState().str(), "mddl");
    step(60);
    const int bonus = manager().exScore;
    EXPECT_TRUE(bonus == 500 || bonus == 750 || bonus == 1000) << bonus;
    EXPECT_EQ(values().point, bonus);
}

}  // namespace
}  // namespace ridertest
