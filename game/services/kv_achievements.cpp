/*
 * Fills the achievements page from the platform service and stores the achievement descriptions.
 * Both loads answer through callbacks that may come after the page has gone, so one checks a
 * component reference and the other writes only to class-wide values. fill is where an identifier
 * becomes a row: its place in the configured lists is also its index in kRows, so the two orders
 * must agree.
 */
#include "game/services/kv_achievements.h"

#include <algorithm>
#include <memory>

#include "engine/core/object_ref.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/social_service.h"

namespace game {

// The name is the row object's name and differs from the index: index 4 is row "1" with target 5,
// while row "5" is index 1.
const KvAchievements::Row KvAchievements::kRows[10] = {
    {"0", 100, false}, {"5", 500, false}, {"8", 1000, false}, {"9", 2000, false}, {"1", 5, true},
    {"2", 10, true},   {"3", 15, true},   {"4", 20, true},    {"6", 25, true},    {"7", 30, true},
};

void KvAchievements::describe(eng::ClassBuilder<KvAchievements>& b) {
    b.field("items", &KvAchievements::items);
    b.message<&KvAchievements::PressedMe>("PressedMe");
    b.message<&KvAchievements::GetAchievements>("GetAchievements");
    b.message<&KvAchievements::GetAchievementFeatures>("GetAchievementFeatures");
}

// Coins: the share of the target the percent stands for, cut; missions: the
// missions completed ("mm" is the next one to play), never below 0.
int KvAchievements::shownCount(const Row& row, int percent, int mm) {
    // With mm at 6 the count is 5; with mm unset at 0 it would be -1, which the max raises to 0.
    if (row.missions) return std::max(0, mm - 1);
    // For example, 50 percent of a target of 500 shows 250.
    return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(row.target));
}

void KvAchievements::PressedMe(const std::string& name) {
    if (name == "gamecenter") socialService(rt()).showAchievements();
}

void KvAchievements::GetAchievements() {
    // Rows the service does not know yet read 0.
    for (const std::string& id : socialIds(rt()).coins) fill(id, 0);
    for (const std::string& id : socialIds(rt()).missions) fill(id, 0);
    // The callback holds a reference it can test instead of a bare this, which would dangle if the
    // page were destroyed before the answer.
    eng::CompRef<KvAchievements> self{eng::ObjRef(&object())};
    socialService(rt()).loadAchievements([self](bool ok, const std::vector<plat::AchievementProgress>& list) {
        KvAchievements* me = self.get();
        if (!ok || !me) return;
        // Entries in the answer overwrite the zeros written above; rows it does not mention keep
        // theirs.
        for (const plat::AchievementProgress& a : list) me->fill(a.id, a.percent);
    });
}

void KvAchievements::GetAchievementFeatures() {
    ClassValues& values = rt().context<ClassValues>();
    socialService(rt()).loadAchievementDescriptions([&values](bool ok,
                                                              const std::vector<plat::AchievementDescription>& list) {
        if (ok)
            values.achievementDescriptions = std::make_shared<const std::vector<plat::AchievementDescription>>(list);
    });
}

void KvAchievements::fill(const std::string& id, int percent) {
    const SocialIds& ids = socialIds(rt());
    // Indices 0 to 3 search the coins and 4 to 9 the missions, shifted by 4: a match with
    // missions[2] gives 6, which is row "3" with target 15.
    std::size_t i = 0;
    for (; i < 10; ++i)
        if ((i < 4 ? ids.coins[i] : ids.missions[i - 4]) == id) break;
    eng::GameObject* list = items.get();
    if (i == 10 || !list) return;  // not one of ours
    eng::GameObject* row = list->find(kRows[i].name);
    if (!row) return;
    // Bar and text are looked up separately, so a row lacking one still gets the other. The clamp
    // keeps a percent above 100 at a full bar.
    if (eng::GameObject* in = row->find("bar/abar/in"))
        if (auto* img = in->get<eng::Image>()) img->fill = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
    if (eng::GameObject* txt = row->find("bar/abar/txt"))
        if (auto* t = txt->get<eng::Text>())
            t->text = std::to_string(shownCount(kRows[i], percent, rt().store().getInt("mm"))) + "/" +
                      std::to_string(kRows[i].target);
}

}  // namespace game
