#include "game/core/profile_limits.h"

#include <limits>

#include "engine/store/key_value_store.h"

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

}  // namespace

const std::vector<ProfileLimit>& profileLimits() {
    // Counts the player owns or has gathered can't go below 0 (a negative
    // one is what a wrapped sum leaves); booster levels, missions and the
    // run counter keep the ranges their screens give them. Keys whose readers
    // give a meaning to every value ("scrmltp" 0, "scoud" and "actcharid"
    // beyond their rows, "lan", "acsctrid") are left to them.
    static const std::vector<ProfileLimit> limits = {
        {"gold", 0, kMax},      {"pizza", 0, kMax},   {"kvtckt", 0, kMax},  {"record", 0, kMax},
        {"ttlgld", 0, kMax},    {"crryttlscr", 0, kMax}, {"countinue", 0, kMax}, {"howtimes", 0, kMax},
        {"hwtmsd", 0, kMax},    {"hgftvdyc", 0, kMax}, {"e1", 0, 5},         {"e2", 0, 5},
        {"e3", 0, 5},           {"e4", 0, 5},         {"e5", 0, 5},         {"e7", 0, 5},
        {"missid", -1, 40},     {"mm", 0, 41},        {"kvpic", 0, 799},
    };
    return limits;
}

std::vector<std::string> clampProfileValues(eng::KeyValueStore& store) {
    std::vector<std::string> notes;
    eng::StoreBatch batch(store);
    for (const ProfileLimit& limit : profileLimits()) {
        const int value = store.getInt(limit.key);
        const int kept = value < limit.min ? limit.min : value > limit.max ? limit.max : value;
        if (kept == value) continue;
        store.setInt(limit.key, kept);
        notes.push_back(std::string("profile: \"") + limit.key + "\" held " + std::to_string(value) + ", outside " +
                        std::to_string(limit.min) + ".." + std::to_string(limit.max) + "; it is now " +
                        std::to_string(kept));
    }
    return notes;
}

}  // namespace game
