// The coins of a rocket ride: handed to the course when the ride's start is
// laid, they come alive only once the camera is within 6000 of them.
#include <gtest/gtest.h>

#include <utility>

#include "game/rider/coin_header.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

TEST_F(WorldTest, RideCoinsComeAliveWithinSightOfTheCamera) {
    startCourse();
    const int withCoins = nextHighBlockWithRideCoins();
    ASSERT_GE(withCoins, 0);
    tm().AddHighBlock(40000, 1);
    eng::GameObject* coins = road_->child("hCoins");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->get<game::CoinHeader>(), nullptr);
    const float x = coins->worldPosition().x;

    // The group also holds its end volume, which is always on.
    const auto coinsOn = [&] {
        int on = 0, all = 0;
        for (const eng::GameObject* c : coins->children()) {
            if (!c->hasTag("gold")) continue;
            ++all;
            if (c->activeSelf()) ++on;
        }
        return std::pair{on, all};
    };
    eng::GameObject* cmr = riderAt({x - 6500, 0, 0});
    rt_.step();
    EXPECT_EQ(coinsOn().first, 0);
    cmr->setWorldPosition({x - 5900, 0, 0});
    rt_.step();
    EXPECT_EQ(coinsOn().first, coinsOn().second);
    EXPECT_GT(coinsOn().second, 10);
}

}  // namespace
}  // namespace worldtest
