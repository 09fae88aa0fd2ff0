/*
 * Makes the process's one social service on first use, swaps it when the shared board's switch
 * changes, and passes mission progress to it. The providers made here reach the game only through
 * callbacks over the saved store, the rider choice and the clock. The service in use and the one
 * put aside both sit in ClassValues, so whoever needs the service asks again through
 * socialService() rather than keeping a reference across a switch.
 */
#include "game/services/social_reports.h"

#include <array>
#include <memory>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/menus/chars_texts.h"
#include "game/services/social_ids.h"
#include "platform/local_social_service.h"
#include "platform/network_social_service.h"

namespace game {
namespace {

// A stored id outside 0..kCharacterCount - 1 falls back to character 0, so the table is never read
// past its ends.
std::string riderName(eng::Runtime& rt) {
    const int id = rt.store().getInt("actcharid");
    const int i = id >= 0 && id < texts::kCharacterCount ? id : 0;
    return std::string(gameText(rt, *texts::kCharacterNames[static_cast<std::size_t>(i)]));
}

// The local provider, or one built on it, with the game's storage, rider name, date and achievements.
template <class Service, class... Extra>
std::shared_ptr<plat::SocialService> makeService(eng::Runtime& rt, Extra&&... extra) {
    plat::LocalSocialService::Storage storage;
    // The callbacks hold rt by reference, so the runtime has to outlive the service. Name and date
    // are worked out at each call, and so follow a change of rider or day.
    storage.read = [&rt](const char* key) { return rt.store().getString(key); };
    storage.write = [&rt](const char* key, const std::string& value) { rt.store().setString(key, value); };
    std::vector<plat::AchievementDescription> descriptions;
    const SocialIds& ids = socialIds(rt);
    for (const std::string& id : ids.missions) descriptions.push_back({id, id, ""});
    for (const std::string& id : ids.coins) descriptions.push_back({id, id, ""});
    return std::make_shared<Service>(
        std::move(storage), [&rt] { return riderName(rt); },
        [&rt] { return rt.clock.localNow().format("yyyy-MM-dd"); }, std::move(descriptions),
        std::forward<Extra>(extra)...);
}

}  // namespace

plat::SocialService& socialService(eng::Runtime& rt) {
    ClassValues& v = rt.context<ClassValues>();
    if (!v.socialService) v.socialService = makeService<plat::LocalSocialService>(rt);
    return *v.socialService;
}

// Asking is enough to create the default provider. The cast gives nullptr for a service not built
// on the local one, such as NoSocialService.
plat::LocalSocialService* localSocialService(eng::Runtime& rt) {
    return dynamic_cast<plat::LocalSocialService*>(&socialService(rt));
}

void installNoSocialService(eng::Runtime& rt) {
    rt.context<ClassValues>().socialService = std::make_shared<plat::NoSocialService>();
}

void offerSharedBoard(eng::Runtime& rt, const std::string& url, const std::string& dataVersion) {
    ClassValues& v = rt.context<ClassValues>();
    v.boardUrl = url;
    v.boardDataVersion = dataVersion;
    // The address has to be stored before this test, because sharedBoardOn() counts the switch
    // only when boardUrl is filled.
    if (sharedBoardOn(rt)) v.socialService = makeService<plat::NetworkSocialService>(rt, url, dataVersion);
}

bool sharedBoardOffered(eng::Runtime& rt) { return !rt.context<ClassValues>().boardUrl.empty(); }

bool sharedBoardOn(eng::Runtime& rt) { return sharedBoardOffered(rt) && rt.store().getInt(kBoardOnKey) == 1; }

void setSharedBoard(eng::Runtime& rt, bool on) {
    if (!sharedBoardOffered(rt) || on == sharedBoardOn(rt)) return;
    rt.store().setInt(kBoardOnKey, on ? 1 : 0);
    ClassValues& v = rt.context<ClassValues>();
    // Taken before the swap, which also makes sure a service exists to put aside. The pointer
    // stays good afterwards because idleSocialService takes over the ownership.
    plat::LocalSocialService* was = localSocialService(rt);
    std::shared_ptr<plat::SocialService> next = std::move(v.idleSocialService);
    if (!next) {
        next = on ? makeService<plat::NetworkSocialService>(rt, v.boardUrl, v.boardDataVersion)
                  : makeService<plat::LocalSocialService>(rt);
    }
    v.idleSocialService = std::move(v.socialService);
    v.socialService = std::move(next);
    // The player stays signed in, and a script's failing sign-in or reports stay so.
    plat::LocalSocialService* now = localSocialService(rt);
    if (!was || !now) return;
    now->settings = was->settings;
    if (was->signedIn() && !now->signedIn()) now->authenticate(nullptr);
}

void pumpSocialService(eng::Runtime& rt) { socialService(rt).pump(); }

// The fraction is cut, not rounded: 10 of 15 missions is 66.67 and gives 66. The guard keeps a
// count of zero from dividing.
int missionAchievementPercent(int mm, int missions) {
    if (missions <= 0) return 0;
    return static_cast<int>(static_cast<float>(mm) / static_cast<float>(missions) * 100.0f);
}

void reportMissionAchievements(eng::Runtime& rt) {
    // Paired by position with SocialIds::missions, so both must keep the same order. With mm at 5
    // the six reports are 100, 50, 33, 25, 20 and 16.
    static constexpr std::array kMissions = {5, 10, 15, 20, 25, 30};
    const int mm = rt.store().getInt("mm");
    const SocialIds& ids = socialIds(rt);
    plat::SocialService& service = socialService(rt);
    for (std::size_t i = 0; i < kMissions.size(); ++i)
        service.reportAchievementProgress(ids.missions[i], missionAchievementPercent(mm, kMissions[i]), nullptr);
}

}  // namespace game
