#include "game/services/social_reports.h"

#include <array>
#include <memory>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "platform/social_service.h"

namespace game {

plat::SocialService& socialService(eng::Runtime& rt) {
    ClassValues& v = rt.context<ClassValues>();
    if (!v.socialService) v.socialService = std::make_shared<plat::LocalSocialService>();
    return *v.socialService;
}

plat::LocalSocialService* localSocialService(eng::Runtime& rt) {
    return dynamic_cast<plat::LocalSocialService*>(&socialService(rt));
}

int missionAchievementPercent(int mm, int missions) {
    if (missions <= 0) return 0;
    return static_cast<int>(static_cast<float>(mm) / static_cast<float>(missions) * 100.0f);
}

void reportMissionAchievements(eng::Runtime& rt, std::span<const std::string> achievements) {
    static constexpr std::array kMissions = {5, 10, 15, 20, 25, 30};
    const int mm = rt.store().getInt("mm");
    plat::SocialService& service = socialService(rt);
    for (std::size_t i = 0; i < achievements.size() && i < kMissions.size(); ++i)
        service.reportAchievementProgress(achievements[i], missionAchievementPercent(mm, kMissions[i]), nullptr);
}

}  // namespace game
