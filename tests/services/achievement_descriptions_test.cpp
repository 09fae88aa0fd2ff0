// The achievements page of the social service loads the achievements'
// descriptions as it opens and keeps them for the process; a service that
// fails leaves nothing to see and keeps what an earlier load gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/messages.h"
#include "game/core/class_values.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/local_social_service.h"
#include "tests/support/session_fixture.h"

namespace {

class AchievementDescriptions : public lrtest::SessionFixture {
protected:
    plat::LocalSocialService* local() { return game::localSocialService(rt()); }
    eng::GameObject* page() { return rt().world.find("social/achs"); }
    // Opens the service's achievements screen as the "gamecenter" button does.
    void openPage(bool loadsOk) {
        local()->settings.reportsOk = loadsOk;
        local()->closePage();
        step(2);
        local()->showAchievements();
        step(3);
        ASSERT_TRUE(shown(page()));
    }
    std::vector<std::string> keptIds() {
        std::vector<std::string> ids;
        if (const auto& d = values().achievementDescriptions)
            for (const auto& one : *d) ids.push_back(one.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(AchievementDescriptions, ThePageLoadsThemAsItOpensAndAFailedLoadKeepsTheLast) {
    startSession(0);
    step();
    store.setInt("gold", 321);
    openPage(false);
    EXPECT_EQ(values().achievementDescriptions, nullptr) << "a failed load keeps nothing";

    openPage(true);
    std::vector<std::string> expected;
    for (const std::string& id : game::socialIds(rt()).coins) expected.push_back(id);
    for (const std::string& id : game::socialIds(rt()).missions) expected.push_back(id);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keptIds(), expected);

    openPage(false);
    EXPECT_EQ(keptIds(), expected) << "the earlier descriptions stay";
    EXPECT_EQ(store.getInt("gold"), 321);
}

TEST_F(AchievementDescriptions, WithoutAServiceTheLoadDoesNothing) {
    startSession(0);
    game::installNoSocialService(rt());
    step();
    eng::GameObject* achs = page();
    ASSERT_NE(achs, nullptr);
    achs->setActive(true);
    step();
    eng::send(achs, eng::Name("GetAchievementFeatures"));
    step(3);
    EXPECT_EQ(values().achievementDescriptions, nullptr);
}

}  // namespace
