/*
 * Gives access to the integer state by name. One table pairs each name with a pointer to the
 * member that holds it, and get, set and names walk that same table, so they agree on which names
 * exist. The table holds no values: those stay in the ClassValues object the call is made on.
 */
#include "game/core/class_values.h"

namespace game {

// A member is reachable by name only through a row here, so a new int that scripts need must be
// added by hand. The list is built on the first call and shared by every object, which works
// because a member pointer says which field, not whose.
const std::vector<ClassValues::Entry>& ClassValues::table() {
    static const std::vector<Entry> entries = {
        {"point", &ClassValues::point},
        {"collect", &ClassValues::collect},
        {"runtype", &ClassValues::runtype},
        {"gmp", &ClassValues::gmp},
        {"coinRx", &ClassValues::coinRx},
        {"scrmltp", &ClassValues::scrmltp},
        {"vState", &ClassValues::vState},
        {"vehicleState", &ClassValues::vehicleState},
        {"crashType", &ClassValues::crashType},
        {"motoSpeed", &ClassValues::motoSpeed},
        {"isMagnet", &ClassValues::isMagnet},
        {"interAdState", &ClassValues::interAdState},
        {"timeMission", &ClassValues::timeMission},
        {"runtmmssn", &ClassValues::runtmmssn},
        {"gameid", &ClassValues::gameid},
        {"videoWatched", &ClassValues::videoWatched},
        {"musicState", &ClassValues::musicState},
        {"shopSceneVideo", &ClassValues::shopSceneVideo},
        {"launchState", &ClassValues::launchState},
        {"classicGameCenterState", &ClassValues::classicGameCenterState},
        {"bonusVideo", &ClassValues::bonusVideo},
        {"barState", &ClassValues::barState},
        {"magCount", &ClassValues::magCount},
        {"gmpCount", &ClassValues::gmpCount},
        {"smpCount", &ClassValues::smpCount},
        {"lttrCount", &ClassValues::lttrCount},
        {"achCompCnt", &ClassValues::achCompCnt},
        {"dailyGiftCount", &ClassValues::dailyGiftCount},
        {"giftCount", &ClassValues::giftCount},
        {"giftVideoWatched", &ClassValues::giftVideoWatched},
        {"wordGiftCount", &ClassValues::wordGiftCount},
        {"pageState", &ClassValues::pageState},
        {"partState", &ClassValues::partState},
        {"screenType", &ClassValues::screenType},
        {"videoAdState", &ClassValues::videoAdState},
        {"splashState", &ClassValues::splashState},
        {"gameCenterState", &ClassValues::gameCenterState},
        {"pressedRh", &ClassValues::pressedRh},
        {"shopVideoState", &ClassValues::shopVideoState},
        {"videoAdReady", &ClassValues::videoAdReady},
        {"interVideoLoad", &ClassValues::interVideoLoad},
        {"watchState", &ClassValues::watchState},
        {"adShowTimer", &ClassValues::adShowTimer},
    };
    return entries;
}

// Stops at the first exact, case-sensitive match. For an unknown name out keeps what the caller
// put in it, so check the result before using out.
bool ClassValues::get(std::string_view name, int& out) const {
    for (const Entry& e : table())
        if (name == e.name) {
            out = this->*e.member;
            return true;
        }
    return false;
}

// Stores the number as given, with no range check; an unknown name changes nothing.
bool ClassValues::set(std::string_view name, int value) {
    for (const Entry& e : table())
        if (name == e.name) {
            this->*e.member = value;
            return true;
        }
    return false;
}

std::vector<std::string> ClassValues::names() {
    std::vector<std::string> out;
    for (const Entry& e : table()) out.emplace_back(e.name);
    return out;
}

}  // namespace game
